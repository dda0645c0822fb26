#pragma once

#include "state/documentstatus.h"
#include "state/sumslot.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <array>

namespace tq {

class BinaryStream;
class Module1;

// A test paper or answer script as it is stored on disk, held apart from the paper in
// memory so that a document is read whole and checked before anything in Module1
// changes.
//
// Layout (big-endian, no padding, nothing after the last record):
//   header   21 fields: magic "TermoQuill", version, status, school, title,
//            instructions, candidate name, class and date, the number of sums N, three
//            options, duration, elapsed time, score, percentage, sums right, total
//            marks, maximum marks, first line of the paper view
//   records  N records of 42 fields, one per sum, in sum order
// Texts are length-prefixed UTF-8 of at most 255 bytes; the encodings of each field are
// in the two field tables of the .cpp, which the reader and the writer both walk.
//
// Marks and the two totals are stored as 32-bit floats: marks with up to about seven
// significant digits (2.5, 0.25, 12.75, 0.1) come back as typed; more digits than that
// are rounded.  The percentage is stored as a whole number (87.5 comes back as 87), the
// printed width of a question (A1d) likewise.
class TestPaperDocument {
public:
    static constexpr int CurrentVersion = 500;
    static constexpr int MaxSums = 200;
    static constexpr int HeaderFieldCount = 21;
    static constexpr int RecordFieldCount = 42;
    // The longest duration a paper can hold: its 16-bit field counts seconds.
    static constexpr int MaxDurationSeconds = 32767;
    static QString Magic();

    enum class Encoding { PString, Short, Long, Single };
    // Values a record field may hold; anything else marks the document as damaged.
    enum class Check { None, TopicCode, OrderPosition };

    // One field of a sum's record: which member of SumSlot it stores and how.
    struct RecordField {
        int number;
        const char* name;
        Encoding encoding;
        QString SumSlot::*text;
        int SumSlot::*whole;
        double SumSlot::*real;
        Check check;
    };
    // The fields of a record in their order; the reader and the writer both walk it.
    static const std::array<RecordField, RecordFieldCount> Records;

    // ---- the header ----
    int version = CurrentVersion;
    DocumentStatus FileStatus;
    QString School;
    QString WSTitle;
    QString Instructions;
    QString NameSp;
    QString ClassSp;
    QString DateSp;
    int RnQOrderRec = 0;
    int RvtQOrderRec = 0;
    int PAnsKeyRec = 0;
    int Dura = 0;
    int ElapsedTime = 0;
    int Score = 0;
    double score1 = 0.0;
    int Score2 = 0;
    double TotalMarks = 0.0;
    double MxMarks = 0.0;
    int yDocFirstLine = 0;
    // Sum i is sums[i - 1]; only the 42 saved fields of each are used.
    QList<SumSlot> sums;

    int N() const { return int(sums.size()); }

    // The paper in memory: the header properties and slots 1 to N.
    static TestPaperDocument FromPaper(const Module1& m);
    // Replaces the paper in memory by this one: slots from the old N down to 0 are
    // cleared first (the editor's undo slot included), then the header and slots 1 to N
    // are filled.  The elapsed time goes to RecElapsedT, where a resumed sitting counts
    // on from; ElapsedTime is left alone.
    void LoadInto(Module1& m) const;

    // ---- writing ----
    struct WriteProblem {
        QString field;   // the field that could not be written, "" for a device failure
        QString message; // the alert for the user, lines joined with EndOfLine
    };
    // Writes the whole document, or stops at the first value that its field cannot hold
    // (a text over 255 bytes, a number beyond 16 bits, marks that are not a number) or at
    // a device failure, and says which.  Nothing is ever cut or wrapped.
    std::optional<WriteProblem> Write(BinaryStream& out) const;

    // ---- reading ----
    enum class ReadError {
        None,
        Unreadable,   // the file could not be opened
        NotADocument, // the first text is not the magic (or not even a text)
        NewerVersion, // written by a newer version of the program
        Damaged,      // truncated, or a value no document of ours can hold
    };
    struct ReadResult;
    // Reads a whole document.  The number of sums is clamped to 200 (records behind the
    // 200th are ignored); a negative number, a record cut short, a text that is not
    // UTF-8, a topic other than 2, 8 or 10, an order position outside 0..200, marks
    // that are not a finite number, a shuffle option other than 0 or 1 and a negative
    // duration make the document Damaged.  So does, in a document that is not a paper
    // (IsPaperStatus), a stored question order (StoresQuestionOrder) that is not an
    // order of the sums 1 to N.
    static ReadResult Read(BinaryStream& in);

    // A paper being prepared or ready to sit: not yet sat, so it holds no candidate's order.
    static bool IsPaperStatus(const DocumentStatus& status);
    // The first sum's order position is not 0: a candidate's order was drawn, and every
    // position i shows sum QOrder of i.  With 0 there, no order is stored and the other
    // positions are never read.
    bool StoresQuestionOrder() const;
    // Every order position back to 0: no candidate's order.
    void DropQuestionOrder();
    // The status of the document `in` holds, reading no further than the status itself;
    // nothing when it is not one of our documents.
    static std::optional<DocumentStatus> PeekStatus(BinaryStream& in);

    // The status as a document stores it (header field 3), and back.  Letter case aside,
    // "" is Preparing, "ReadyTest", "PartAScpt" and "AScript" their own kinds, any other
    // text Other; words other than the kind's own are kept, and written back as read.
    static DocumentStatus StatusFromText(const QString& text);
    static QString StatusText(const DocumentStatus& status);

    static QString DurationTooLongMessage();

    bool operator==(const TestPaperDocument&) const = default;
};

struct TestPaperDocument::ReadResult {
    ReadError error = ReadError::None;
    QString detail;          // what was wrong and where, in the developer's words
    bool statusKnown = false; // the status (header field 3) was read
    DocumentStatus status;
    int declaredSums = 0;    // N as the header gives it, before the clamp to 200
    TestPaperDocument document;
};

} // namespace tq
