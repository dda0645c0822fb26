/*
 * Moves a test paper between Module1, a TestPaperDocument and the binary file. The tables kHeader
 * and kRecord list the fields in file order, and Write and Read both walk them, so one entry
 * governs how a value is stored and how it is recovered. A save runs FromPaper and then Write; an
 * open runs Read and then LoadInto. Read works on its own document and never touches Module1, so a
 * refused file leaves the paper in memory as it was.
 */
#include "state/testpaperdocument.h"

#include "platform/binarystream.h"
#include "platform/text.h"
#include "state/module1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tq {

namespace {

using Doc = TestPaperDocument;
using Enc = TestPaperDocument::Encoding;
using Check = TestPaperDocument::Check;
using RecordField = TestPaperDocument::RecordField;

// Value fields are copied through a member pointer. The others need code of their own in Write and
// Read: the mark is compared, the version limited, the status translated, and the count decides
// how many records follow.
enum class Role { Magic, Version, Status, Count, Value };

// For a Value field exactly one of text, whole and real is set, and the code picks the member by
// which pointer is not null. The encoding must suit it: PString with anything but text would make
// writeValue follow a null pointer.
struct HeaderField {
    int number;
    const char* name;
    Enc encoding;
    Role role;
    QString Doc::*text;
    int Doc::*whole;
    double Doc::*real;
    const char* what; // how the user knows the field, for the write alerts
};

// The three helpers below each fill one member pointer and null the other two, which keeps that
// rule for the Value rows of the table.
constexpr HeaderField text(int n, const char* name, QString Doc::*m, const char* what) {
    return {n, name, Enc::PString, Role::Value, m, nullptr, nullptr, what};
}
constexpr HeaderField whole(int n, const char* name, Enc e, int Doc::*m, const char* what) {
    return {n, name, e, Role::Value, nullptr, m, nullptr, what};
}
// A real member may still have a whole-number encoding: score1 is a double stored as Long, so its
// fraction is lost in the file.
constexpr HeaderField real(int n, const char* name, Enc e, double Doc::*m, const char* what) {
    return {n, name, e, Role::Value, nullptr, nullptr, m, what};
}

// The file holds no field names or tags, so position alone identifies a value. Moving, inserting
// or re-encoding a row makes existing documents read wrongly. The number and name serve messages
// and lookups, not the layout.
constexpr std::array<HeaderField, Doc::HeaderFieldCount> kHeader{{
    {1, "magic", Enc::PString, Role::Magic, nullptr, nullptr, nullptr, "the document's mark"},
    {2, "version", Enc::Short, Role::Version, nullptr, nullptr, nullptr, "the version"},
    {3, "FileStatus", Enc::PString, Role::Status, nullptr, nullptr, nullptr, "the paper's status"},
    text(4, "School", &Doc::School, "the school name"),
    text(5, "WSTitle", &Doc::WSTitle, "the title of the paper"),
    text(6, "Instructions", &Doc::Instructions, "the instructions"),
    text(7, "NameSp", &Doc::NameSp, "the candidate's name"),
    text(8, "ClassSp", &Doc::ClassSp, "the candidate's class"),
    text(9, "DateSp", &Doc::DateSp, "the date"),
    {10, "N", Enc::Short, Role::Count, nullptr, nullptr, nullptr, "the number of sums"},
    whole(11, "RnQOrderRec", Enc::Short, &Doc::RnQOrderRec, "the shuffle option"),
    whole(12, "RvtQOrderRec", Enc::Short, &Doc::RvtQOrderRec, "the original-order option"),
    whole(13, "PAnsKeyRec", Enc::Short, &Doc::PAnsKeyRec, "the answer-key option"),
    whole(14, "Dura", Enc::Short, &Doc::Dura, "the duration"),
    whole(15, "ElapsedTime", Enc::Long, &Doc::ElapsedTime, "the time used"),
    whole(16, "Score", Enc::Short, &Doc::Score, "the score"),
    real(17, "score1", Enc::Long, &Doc::score1, "the percentage"),
    whole(18, "Score2", Enc::Short, &Doc::Score2, "the number of sums right"),
    real(19, "TotalMarks", Enc::Single, &Doc::TotalMarks, "the total marks"),
    real(20, "MxMarks", Enc::Single, &Doc::MxMarks, "the maximum marks"),
    whole(21, "yDocFirstLine", Enc::Short, &Doc::yDocFirstLine, "the position of the paper view"),
}};

constexpr RecordField pstr(int n, const char* name, QString SumSlot::*m) {
    return {n, name, Enc::PString, m, nullptr, nullptr, Check::None};
}
// Only whole-number fields can carry a check, since Read applies passes to the whole member alone.
constexpr RecordField shrt(int n, const char* name, int SumSlot::*m, Check c = Check::None) {
    return {n, name, Enc::Short, nullptr, m, nullptr, c};
}

// The order of this table is the order of the fields in every record.
constexpr std::array<RecordField, Doc::RecordFieldCount> kRecord{{
    {1, "A1d", Enc::Short, nullptr, nullptr, &SumSlot::A1d, Check::None},
    pstr(2, "Af1", &SumSlot::Af1),
    pstr(3, "Af2", &SumSlot::Af2),
    pstr(4, "Ans10", &SumSlot::Ans10),
    pstr(5, "Ans20", &SumSlot::Ans20),
    pstr(6, "APow1", &SumSlot::APow1),
    pstr(7, "APow2", &SumSlot::APow2),
    pstr(8, "Cf1", &SumSlot::Cf1),
    pstr(9, "Cf2", &SumSlot::Cf2),
    shrt(10, "dist1", &SumSlot::dist1),
    shrt(11, "dist2", &SumSlot::dist2),
    shrt(12, "dp1", &SumSlot::dp1),
    {13, "Marks", Enc::Single, nullptr, nullptr, &SumSlot::Marks, Check::None},
    pstr(14, "MarksIndi", &SumSlot::MarksIndi),
    pstr(15, "Q", &SumSlot::Q),
    pstr(16, "Q1", &SumSlot::Q1),
    shrt(17, "QHeight1", &SumSlot::QHeight1),
    shrt(18, "QHeight2", &SumSlot::QHeight2),
    pstr(19, "QPow1", &SumSlot::QPow1),
    pstr(20, "QPow2", &SumSlot::QPow2),
    pstr(21, "sd1", &SumSlot::sd1),
    pstr(22, "sd2", &SumSlot::sd2),
    pstr(23, "sdist1", &SumSlot::sdist1),
    pstr(24, "sdist2", &SumSlot::sdist2),
    shrt(25, "Topic", &SumSlot::Topic, Check::TopicCode),
    pstr(26, "tq1", &SumSlot::tq1),
    pstr(27, "tq2", &SumSlot::tq2),
    pstr(28, "xsign1", &SumSlot::xsign1),
    pstr(29, "xsign2", &SumSlot::xsign2),
    pstr(30, "An1", &SumSlot::An1),
    pstr(31, "An2", &SumSlot::An2),
    pstr(32, "An3", &SumSlot::An3),
    pstr(33, "An4", &SumSlot::An4),
    pstr(34, "An5", &SumSlot::An5),
    pstr(35, "An6", &SumSlot::An6),
    pstr(36, "An7", &SumSlot::An7),
    pstr(37, "An8", &SumSlot::An8),
    pstr(38, "Tick", &SumSlot::Tick),
    pstr(39, "Ans11", &SumSlot::Ans11),
    pstr(40, "Ans22", &SumSlot::Ans22),
    pstr(41, "YA", &SumSlot::YA),
    shrt(42, "QOrder", &SumSlot::QOrder, Check::OrderPosition),
}};

// Topic codes of test-paper sums: expressions, indices, fractions.
constexpr std::array<int, 3> kTopicCodes{2, 8, 10};

// Judges one number by itself. OrderPosition is therefore only a coarse range, with 0 allowed for
// "no order drawn"; whether the positions form a true order is left to wrongPick, which needs all
// the records.
bool passes(Check check, int value) {
    switch (check) {
    case Check::None:
        return true;
    case Check::TopicCode:
        return std::find(kTopicCodes.begin(), kTopicCodes.end(), value) != kTopicCodes.end();
    case Check::OrderPosition:
        return value >= 0 && value <= Doc::MaxSums;
    }
    return false;
}

// A stored number that the program picks or indexes by and that no document of ours
// holds: the shuffle option (the sitting and the paper view tell 0 from 1 by different
// tests, so another value would show one sum at a position and mark another), a
// negative duration (every save would hand the script up), and a candidate's order
// that is not an order of the sums 1 to N (one sum shown twice, another never).  A
// paper (not yet sat) holds no candidate's order; what it stores there is left from an
// earlier sitting and is not checked here.
std::optional<QString> wrongPick(const Doc& d) {
    if (d.RnQOrderRec != 0 && d.RnQOrderRec != 1)
        return QStringLiteral("shuffle option %1 in header field 11 (RnQOrderRec)")
            .arg(d.RnQOrderRec);
    if (d.Dura < 0)
        return QStringLiteral("a negative duration (%1) in header field 14 (Dura)").arg(d.Dura);
    // Past this line the status is that of a script, or one not recognised, and its first sum has
    // a position, so a complete order is required.
    if (!d.StoresQuestionOrder() || Doc::IsPaperStatus(d.FileStatus))
        return std::nullopt;
    // One element more than there are sums, so that sum numbers 1 to N index it directly; element
    // 0 stays unused.
    QList<bool> seen(d.N() + 1, false);
    for (int i = 1; i <= d.N(); ++i) {
        const int s = d.sums[i - 1].QOrder;
        // The range tests must come before seen[s], which they keep within the list. N different
        // numbers from 1 to N use each once, so no second pass is needed: for three sums, 2, 3, 2
        // fails at position 3.
        if (s < 1 || s > d.N() || seen[s])
            return QStringLiteral("question order %1 at position %2 of %3 sums")
                .arg(s)
                .arg(i)
                .arg(d.N());
        seen[s] = true;
    }
    return std::nullopt;
}

// Copies just the fields in Records. The target keeps whatever it held in the others, so a slot
// being reused has to be emptied beforehand if old values must not show through.
void copySaved(const SumSlot& from, SumSlot& to) {
    for (const RecordField& f : Doc::Records) {
        if (f.text)
            to.*f.text = from.*f.text;
        else if (f.whole)
            to.*f.whole = from.*f.whole;
        else
            to.*f.real = from.*f.real;
    }
}

// Matches on the table's field names, so renaming a row there changes the alert. Fields the user
// does not type or recognise fall back to "a part of sum 4".
QString recordWhat(const RecordField& f, int sum) {
    const QString name = QString::fromLatin1(f.name);
    QString what;
    if (name == QLatin1String("YA"))
        what = QStringLiteral("the answer typed for sum %1");
    else if (name == QLatin1String("Marks") || name == QLatin1String("MarksIndi"))
        what = QStringLiteral("the marks of sum %1");
    else if (name == QLatin1String("Q") || name == QLatin1String("Q1"))
        what = QStringLiteral("the question of sum %1");
    else
        what = QStringLiteral("a part of sum %1");
    return what.arg(sum);
}

// The fields whose name for the user is a plural ("the instructions are too long").
bool namedInThePlural(const QString& field) {
    // Must agree with the wording in kHeader and recordWhat, since the verb is joined to their
    // phrase.
    return field == QLatin1String("Instructions") || field == QLatin1String("Marks") ||
           field == QLatin1String("MarksIndi");
}

// The stream's status tells a value that does not fit from a failure to write. Only the first kind
// fills in the field; SaveFile relies on an empty field to mean that the stream itself failed, and
// then builds its own alert.
Doc::WriteProblem problemFor(const BinaryStream& out, const QString& field, const QString& what) {
    Doc::WriteProblem p;
    const QString is = namedInThePlural(field) ? QStringLiteral("are") : QStringLiteral("is");
    switch (out.status()) {
    case BinaryStream::Status::TextTooLong:
        p.field = field;
        p.message = QStringLiteral("The paper cannot be saved: %1 %2 too long.").arg(what, is) +
                    EndOfLine() + QStringLiteral("Please shorten it and save again.");
        break;
    case BinaryStream::Status::ValueOutOfRange:
        p.field = field;
        p.message = QStringLiteral("The paper cannot be saved: %1 %2 too large to be stored.")
                        .arg(what, is);
        // Dura is the one field whose limit can be told in the user's terms, so the alert adds it.
        if (field == QLatin1String("Dura"))
            p.message += EndOfLine() + TestPaperDocument::DurationTooLongMessage();
        break;
    default:
        p.message = QStringLiteral("The paper could not be written.");
        if (!out.errorString().isEmpty())
            p.message += EndOfLine() + out.errorString();
        break;
    }
    return p;
}

// Writes one value by its encoding; a `real` value goes to an integer field truncated
// toward zero (ToInteger).
bool writeValue(BinaryStream& out, Enc e, const QString* t, const int* w, const double* r) {
    // The caller passes one non-null pointer. Where an encoding can take either kind of number, w
    // is preferred for the integer forms and r for Single; an A1d of 84.9 is stored as 84.
    switch (e) {
    case Enc::PString:
        return out.WritePString(*t);
    case Enc::Short:
        return out.WriteShort(w ? *w : ToInteger(*r));
    case Enc::Long:
        return out.WriteLong(w ? *w : ToInteger(*r));
    case Enc::Single:
        return out.WriteSingle(r ? *r : double(*w));
    }
    return false;
}

QString describe(BinaryStream::Status s) {
    // Each phrase is the start of a sentence that Read finishes with the place, as in "the data
    // ends inside header field 5 (WSTitle)".
    switch (s) {
    case BinaryStream::Status::ReadPastEnd:
        return QStringLiteral("the data ends inside");
    case BinaryStream::Status::InvalidText:
        return QStringLiteral("not UTF-8 text in");
    default:
        return QStringLiteral("cannot read");
    }
}

// Reads one value by its encoding into whichever member is given.  False on a stream
// failure or a single-precision field that is not a finite number.
bool readValue(BinaryStream& in, Enc e, QString* t, int* w, double* r, bool& notFinite) {
    // The target is assigned only after a successful read, so on failure it keeps its value. A
    // whole number may land in a double, as A1d does.
    switch (e) {
    case Enc::PString:
        if (auto v = in.ReadPString()) {
            *t = *v;
            return true;
        }
        return false;
    case Enc::Short:
        if (auto v = in.ReadShort()) {
            if (w)
                *w = *v;
            else
                *r = *v;
            return true;
        }
        return false;
    case Enc::Long:
        if (auto v = in.ReadLong()) {
            if (w)
                *w = *v;
            else
                *r = *v;
            return true;
        }
        return false;
    case Enc::Single:
        if (auto v = in.ReadSingle()) {
            // NaN and the infinities are readable bytes, so the stream reports no error for them;
            // notFinite tells the caller why the read was refused. Let through, they would spread
            // into any sum of marks.
            if (!std::isfinite(*v)) {
                notFinite = true;
                return false;
            }
            if (r)
                *r = BinaryStream::SingleToDouble(*v);
            else
                *w = ToInteger(double(*v));
            return true;
        }
        return false;
    }
    return false;
}

struct StatusWords {
    PaperStatus kind;
    const char* text;
};

// The statuses a document of ours is saved with, in their own words.
constexpr std::array<StatusWords, 4> kStatusWords{{
    {PaperStatus::Preparing, ""},
    {PaperStatus::ReadyTest, "ReadyTest"},
    {PaperStatus::PartAScpt, "PartAScpt"},
    {PaperStatus::AScript, "AScript"},
}};

} // namespace

// kRecord is local to this source file; this member makes the same table available outside it.
const std::array<RecordField, Doc::RecordFieldCount> TestPaperDocument::Records = kRecord;

// An exact match needs no text kept. A match under TextEq alone carries the spelling found, and an
// unknown status becomes Other with its text, so that StatusText can write either back as it was
// read. An unknown status is not an error here.
DocumentStatus TestPaperDocument::StatusFromText(const QString& text) {
    for (const StatusWords& w : kStatusWords) {
        const QString own = QString::fromLatin1(w.text);
        if (text == own)
            return DocumentStatus(w.kind);
        if (!own.isEmpty() && TextEq(text, own))
            return DocumentStatus(w.kind, text);
    }
    return DocumentStatus(PaperStatus::Other, text);
}

QString TestPaperDocument::StatusText(const DocumentStatus& status) {
    // Kept text comes before the table, or a save would respell a status that was read in another
    // form.
    if (!status.keptText().isEmpty())
        return status.keptText();
    for (const StatusWords& w : kStatusWords)
        if (w.kind == status.kind())
            return QString::fromLatin1(w.text);
    return QString();
}

QString TestPaperDocument::Magic() { return QStringLiteral("TermoQuill"); }

// The result is a copy, so SaveFile can change its status without touching the paper.
TestPaperDocument TestPaperDocument::FromPaper(const Module1& m) {
    TestPaperDocument d;
    // The version is the running program's, not that of the file opened: LoadInto does not carry a
    // document's version into Module1.
    d.version = m.TQVerNo;
    d.FileStatus = m.FileStatus;
    d.School = m.School;
    d.WSTitle = m.WSTitle;
    d.Instructions = m.Instructions;
    d.NameSp = m.NameSp;
    d.ClassSp = m.ClassSp;
    d.DateSp = m.DateSp;
    d.RnQOrderRec = m.RnQOrderRec;
    d.RvtQOrderRec = m.RvtQOrderRec;
    d.PAnsKeyRec = m.PAnsKeyRec;
    d.Dura = m.Dura;
    d.ElapsedTime = m.ElapsedTime;
    d.Score = m.Score;
    d.score1 = m.score1;
    d.Score2 = m.Score2;
    d.TotalMarks = m.TotalMarks;
    d.MxMarks = m.MxMarks;
    d.yDocFirstLine = m.yDocFirstLine;
    // Every sum the paper holds, also beyond what a document may store: Write then
    // refuses the paper whole rather than the file quietly losing its last sums.
    const int n = std::clamp(m.N, 0, Module1::StagingMaxSlot);
    // The list counts from 0 and the slots from 1, so sums[i - 1] belongs to slot i here, in
    // LoadInto and in Write.
    d.sums.resize(n);
    for (int i = 1; i <= n; ++i)
        copySaved(m.slot(i), d.sums[i - 1]);
    return d;
}

void TestPaperDocument::LoadInto(Module1& m) const {
    // Has to run before m.N is replaced, because it goes by the old paper's count, and before the
    // new sums are copied in. It works down to slot 0 and passes each number to ClearArrayN
    // through NumToClean.
    for (int i = std::clamp(m.N, 0, MaxSums); i >= 0; --i) {
        m.NumToClean = i;
        m.ClearArrayN();
    }
    m.FileStatus = FileStatus;
    m.School = School;
    m.WSTitle = WSTitle;
    m.Instructions = Instructions;
    m.NameSp = NameSp;
    m.ClassSp = ClassSp;
    m.DateSp = DateSp;
    m.RnQOrderRec = RnQOrderRec;
    m.RvtQOrderRec = RvtQOrderRec;
    m.PAnsKeyRec = PAnsKeyRec;
    m.Dura = Dura;
    // The stored time goes to RecElapsedT, whereas FromPaper saves from ElapsedTime. ElapsedTime
    // itself is not set here.
    m.RecElapsedT = ElapsedTime;
    m.Score = Score;
    m.score1 = score1;
    m.Score2 = Score2;
    m.TotalMarks = TotalMarks;
    m.MxMarks = MxMarks;
    m.yDocFirstLine = yDocFirstLine;
    // Read already keeps to this limit, but sums can also be filled by FromPaper, which allows
    // more.
    const int n = std::min(N(), MaxSums);
    m.N = n;
    for (int i = 1; i <= n; ++i)
        copySaved(sums[i - 1], m.slot(i));
}

std::optional<TestPaperDocument::WriteProblem> TestPaperDocument::Write(BinaryStream& out) const {
    // Tested before the first byte goes out. Naming a field makes SaveFile show this message
    // rather than the one for a failed stream.
    if (N() > MaxSums) {
        WriteProblem p;
        p.field = QStringLiteral("N");
        p.message = QStringLiteral("The paper cannot be saved: it has more than %1 sums.")
                        .arg(MaxSums);
        return p;
    }
    for (const HeaderField& f : kHeader) {
        bool written = false;
        switch (f.role) {
        case Role::Magic:
            written = out.WritePString(Magic());
            break;
        case Role::Version:
            written = out.WriteShort(version);
            break;
        case Role::Status:
            written = out.WritePString(StatusText(FileStatus));
            break;
        case Role::Count:
            written = out.WriteShort(N());
            break;
        case Role::Value:
            // A null member pointer may not be applied to an object, so each address is formed
            // only when its pointer is set.
            written = writeValue(out, f.encoding, f.text ? &(this->*f.text) : nullptr,
                                 f.whole ? &(this->*f.whole) : nullptr,
                                 f.real ? &(this->*f.real) : nullptr);
            break;
        }
        // Returns at the first failure, while the stream's status still describes this field.
        if (!written)
            return problemFor(out, QString::fromLatin1(f.name), QString::fromLatin1(f.what));
    }
    // Records follow the header with no separator or length, so their number must equal the count
    // written in header field 10.
    for (int i = 1; i <= N(); ++i) {
        const SumSlot& s = sums[i - 1];
        for (const RecordField& f : Doc::Records) {
            if (!writeValue(out, f.encoding, f.text ? &(s.*f.text) : nullptr,
                            f.whole ? &(s.*f.whole) : nullptr, f.real ? &(s.*f.real) : nullptr))
                return problemFor(out, QString::fromLatin1(f.name), recordWhat(f, i));
        }
    }
    // Catches a stream that is in error although each write reported success. With no field to
    // blame, the name is left empty.
    if (!out.ok())
        return problemFor(out, QString(), QString());
    return std::nullopt;
}

TestPaperDocument::ReadResult TestPaperDocument::Read(BinaryStream& in) {
    ReadResult r;
    TestPaperDocument& d = r.document;
    // Refuses the document as damaged, dropping whatever of it was read.
    auto damaged = [&r](const QString& detail) {
        // Only the document is reset. The status and declaredSums stay in the result if they were
        // read before the damage, so the caller can still tell what kind of document it was.
        r.error = ReadError::Damaged;
        r.detail = detail;
        r.document = TestPaperDocument();
        return r;
    };
    // A value that could not be read at `where`: not a number, or the stream says why.
    auto unread = [&in, &damaged](const QString& where, bool notFinite = false) {
        return damaged(notFinite ? QStringLiteral("not a number in ") + where
                                 : describe(in.status()) + u' ' + where);
    };
    // Asked first, because a file that could not be opened would otherwise fail at the mark and be
    // reported as NotADocument.
    if (in.status() == BinaryStream::Status::NotOpen) {
        r.error = ReadError::Unreadable;
        r.detail = in.errorString();
        return r;
    }
    int count = 0;
    for (const HeaderField& f : kHeader) {
        const QString where = QStringLiteral("header field %1 (%2)").arg(f.number).arg(f.name);
        switch (f.role) {
        case Role::Magic: {
            const auto magic = in.ReadPString();
            // A mark that cannot be read at all counts the same as a wrong one: the file is not
            // ours, rather than damaged.
            if (!magic || !TextEq(*magic, Magic())) {
                r.error = ReadError::NotADocument;
                r.detail = QStringLiteral("no \"%1\" at the start").arg(Magic());
                return r;
            }
            break;
        }
        case Role::Version: {
            const auto v = in.ReadShort();
            if (!v)
                return unread(where);
            // Stops before any later field is interpreted. A lower version passes and is read with
            // the same tables.
            if (*v > CurrentVersion) {
                r.error = ReadError::NewerVersion;
                r.detail = QStringLiteral("version %1").arg(*v);
                return r;
            }
            d.version = *v;
            break;
        }
        case Role::Status: {
            const auto status = in.ReadPString();
            if (!status)
                return unread(where);
            d.FileStatus = StatusFromText(*status);
            // Recorded in the result as well as in the document, because damaged() discards the
            // document.
            r.statusKnown = true;
            r.status = d.FileStatus;
            break;
        }
        case Role::Count: {
            const auto n = in.ReadShort();
            if (!n)
                return unread(where);
            if (*n < 0)
                return damaged(QStringLiteral("a negative number of sums (%1)").arg(*n));
            // Keeps the number as stored, while count is capped for reading. With a limit of 200,
            // a document declaring 250 yields 200 sums and declaredSums 250, which lets the caller
            // notice the difference.
            r.declaredSums = *n;
            count = std::min(int(*n), MaxSums);
            break;
        }
        case Role::Value: {
            bool notFinite = false;
            if (!readValue(in, f.encoding, f.text ? &(d.*f.text) : nullptr,
                           f.whole ? &(d.*f.whole) : nullptr, f.real ? &(d.*f.real) : nullptr,
                           notFinite))
                return unread(where, notFinite);
            break;
        }
        }
    }
    d.sums.reserve(count);
    for (int i = 1; i <= count; ++i) {
        // A new slot for each record, so the fields that are not saved start at their defaults.
        SumSlot s;
        for (const RecordField& f : Doc::Records) {
            const QString where =
                QStringLiteral("record %1 field %2 (%3)").arg(i).arg(f.number).arg(f.name);
            bool notFinite = false;
            if (!readValue(in, f.encoding, f.text ? &(s.*f.text) : nullptr,
                           f.whole ? &(s.*f.whole) : nullptr, f.real ? &(s.*f.real) : nullptr,
                           notFinite))
                return unread(where, notFinite);
            // Runs straight after the read, so the message can name the exact record and field.
            if (f.whole && !passes(f.check, s.*f.whole))
                return damaged(QStringLiteral("value %1 out of range in ").arg(s.*f.whole) + where);
        }
        d.sums.append(s);
    }
    // These rules compare fields and records with one another, so they wait until everything is
    // read.
    if (auto wrong = wrongPick(d))
        return damaged(*wrong);
    return r;
}

bool TestPaperDocument::IsPaperStatus(const DocumentStatus& status) {
    return status == PaperStatus::Preparing || status == PaperStatus::ReadyTest;
}

// The first sum speaks for the whole list: 0 there means that no order was drawn. A first position
// above 0 with a gap later on is caught by wrongPick when a script is read.
bool TestPaperDocument::StoresQuestionOrder() const {
    return !sums.isEmpty() && sums.first().QOrder != 0;
}

// Clears every sum, not just the first, so that no leftover position can mix with an order drawn
// later.
void TestPaperDocument::DropQuestionOrder() {
    for (SumSlot& s : sums)
        s.QOrder = 0;
}

// Takes the first three header fields by hand and must follow their order and encodings in
// kHeader. The version only has to be readable; its value is not compared, so a paper from a newer
// program is still recognised and HoldsTestPaper protects it too. The stream is left after the
// status, so Read needs one at the start.
std::optional<DocumentStatus> TestPaperDocument::PeekStatus(BinaryStream& in) {
    const auto magic = in.ReadPString();
    if (!magic || !TextEq(*magic, Magic()) || !in.ReadShort())
        return std::nullopt;
    const auto status = in.ReadPString();
    if (!status)
        return std::nullopt;
    return StatusFromText(*status);
}

QString TestPaperDocument::DurationTooLongMessage() {
    // 9 hours 6 minutes is 32,760 seconds, the last full minute within 32,767, the most a signed
    // 16-bit field such as Dura's can hold. A change of that encoding needs a change here.
    return QStringLiteral("A test paper can last at most 9 hours 6 minutes.");
}

} // namespace tq
