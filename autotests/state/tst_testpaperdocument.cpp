/*
 * Pins down the binary layout of a saved test paper and checks what its reader accepts and
 * refuses. A sample paper is filled into a Module1 and turned into bytes by encode; the bytes are
 * compared with golden files or handWritten, or go back through readDocument, in some tests after
 * a patch. The size and offset helpers compute positions from the texts in a module, so they need
 * the same contents that were encoded. Sums count from 1 in Module1 but from 0 in the document's
 * sums. Tests build their own modules and share only the golden files, which initTestCase can
 * rewrite first.
 */
#include "papersamples.h"

#include "platform/binarystream.h"
#include "platform/text.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "support/bytearraystream.h"
#include "support/documentbytes.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>

using namespace tq;

// QTest::addColumn and QFETCH carry these two enum-like types through QVariant, which needs them
// declared as metatypes; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TestPaperDocument::ReadError)
Q_DECLARE_METATYPE(PaperStatus)

namespace {

// A new module per call, owned by the caller, so slots filled by one test cannot show up in
// another.
std::unique_ptr<Module1> freshModule() { return std::make_unique<Module1>(); }

// The document written field by field in the documented order, independently of the
// codec's field tables: if the tables are reordered or an encoding changes, the golden
// comparison below fails.
QByteArray handWritten(const Module1& m) {
    QByteArray b;
    ByteArrayStream sink(b);
    BinaryStream& o = *sink;
    // WritePString puts one length byte before the UTF-8 text, so the magic takes 11 bytes: 0x0a
    // for the length 10, then the ten letters.
    o.WritePString(QStringLiteral("TermoQuill"));
    o.WriteShort(m.TQVerNo);
    o.WritePString(TestPaperDocument::StatusText(m.FileStatus));
    o.WritePString(m.School);
    o.WritePString(m.WSTitle);
    o.WritePString(m.Instructions);
    o.WritePString(m.NameSp);
    o.WritePString(m.ClassSp);
    o.WritePString(m.DateSp);
    // N precedes the records because it is what tells a reader how many of them follow; the loop
    // below writes exactly that many, from slot 1.
    o.WriteShort(m.N);
    o.WriteShort(m.RnQOrderRec);
    o.WriteShort(m.RvtQOrderRec);
    o.WriteShort(m.PAnsKeyRec);
    o.WriteShort(m.Dura);
    o.WriteLong(m.ElapsedTime);
    o.WriteShort(m.Score);
    // score1 can hold a fraction in memory but is a four-byte whole number in the file, so it goes
    // through ToInteger first; A1d in the records is treated likewise, as a short.
    o.WriteLong(ToInteger(m.score1));
    o.WriteShort(m.Score2);
    o.WriteSingle(m.TotalMarks);
    o.WriteSingle(m.MxMarks);
    o.WriteShort(m.yDocFirstLine);
    for (int i = 1; i <= m.N; ++i) {
        const SumSlot& s = m.slot(i);
        o.WriteShort(ToInteger(s.A1d));
        o.WritePString(s.Af1);
        o.WritePString(s.Af2);
        o.WritePString(s.Ans10);
        o.WritePString(s.Ans20);
        o.WritePString(s.APow1);
        o.WritePString(s.APow2);
        o.WritePString(s.Cf1);
        o.WritePString(s.Cf2);
        o.WriteShort(s.dist1);
        o.WriteShort(s.dist2);
        o.WriteShort(s.dp1);
        o.WriteSingle(s.Marks);
        o.WritePString(s.MarksIndi);
        o.WritePString(s.Q);
        o.WritePString(s.Q1);
        o.WriteShort(s.QHeight1);
        o.WriteShort(s.QHeight2);
        o.WritePString(s.QPow1);
        o.WritePString(s.QPow2);
        o.WritePString(s.sd1);
        o.WritePString(s.sd2);
        o.WritePString(s.sdist1);
        o.WritePString(s.sdist2);
        o.WriteShort(s.Topic);
        o.WritePString(s.tq1);
        o.WritePString(s.tq2);
        o.WritePString(s.xsign1);
        o.WritePString(s.xsign2);
        for (int k = 1; k <= 8; ++k)
            o.WritePString(s.An(k));
        o.WritePString(s.Tick);
        o.WritePString(s.Ans11);
        o.WritePString(s.Ans22);
        o.WritePString(s.YA);
        o.WriteShort(s.QOrder);
    }
    Q_ASSERT(o.ok());
    return b;
}

// Only for papers that can be written, since the result is dereferenced directly. The test of
// refused values calls documentBytes itself and looks at the empty result.
QByteArray encode(const Module1& m) {
    const auto bytes = documentBytes(TestPaperDocument::FromPaper(m));
    Q_ASSERT(bytes);
    return *bytes;
}

// Lengths in the file count encoded bytes, not characters: "÷" is one QChar but two bytes, so
// QString::size() would put later offsets wrong.
int u8(const QString& s) { return int(s.toUtf8().size()); }

// The constant 42 is the part that does not depend on the texts: 8 length bytes, 9 shorts (18
// bytes), 2 longs (8) and 2 singles (8). An empty paper adds only the ten letters of the magic,
// which gives 52.
int headerSize(const Module1& m) {
    int texts = u8(QStringLiteral("TermoQuill")) + u8(TestPaperDocument::StatusText(m.FileStatus));
    for (const QString* t : {&m.School, &m.WSTitle, &m.Instructions, &m.NameSp, &m.ClassSp,
                             &m.DateSp})
        texts += u8(*t);
    return 42 + texts;
}

// The constant 53 is made of 33 length bytes, 8 shorts (16 bytes) and the single for Marks (4). A
// text field added to the format needs both an entry in this list and one more in the constant.
int recordSize(const SumSlot& s) {
    int texts = 0;
    for (const QString* t :
         {&s.Af1, &s.Af2, &s.Ans10, &s.Ans20, &s.APow1, &s.APow2, &s.Cf1, &s.Cf2, &s.MarksIndi,
          &s.Q, &s.Q1, &s.QPow1, &s.QPow2, &s.sd1, &s.sd2, &s.sdist1, &s.sdist2, &s.tq1, &s.tq2,
          &s.xsign1, &s.xsign2, &s.An1, &s.An2, &s.An3, &s.An4, &s.An5, &s.An6, &s.An7, &s.An8,
          &s.Tick, &s.Ans11, &s.Ans22, &s.YA})
        texts += u8(*t);
    return 53 + texts;
}

// Where header field `number` starts in the small paper's bytes.
int headerOffset(const Module1& m, int number) {
    const int status = u8(TestPaperDocument::StatusText(m.FileStatus));
    // Magic with its length byte (11), version (2), then seven length bytes, for the status and
    // the six texts after it, plus the texts themselves. The sum is the position of N.
    const int afterTexts = 11 + 2 + 7 + status + u8(m.School) + u8(m.WSTitle) +
                           u8(m.Instructions) + u8(m.NameSp) + u8(m.ClassSp) + u8(m.DateSp);
    switch (number) {
    // A text field's offset is that of its length byte, so School starts after magic, version and
    // the status with its own length byte. Add 1 to reach the first character.
    case 4: return 11 + 2 + 1 + status;
    case 5: return headerOffset(m, 4) + 1 + u8(m.School);
    case 10: return afterTexts;
    // From N to TotalMarks lie five shorts (N to Dura), the long ElapsedTime, the short Score, the
    // long score1 and the short Score2: 10 + 4 + 2 + 4 + 2 = 22 bytes.
    case 19: return afterTexts + 2 * 5 + 4 + 2 + 4 + 2;
    // Only the fields the tests patch are worked out; another number gives -1, which damagedValues
    // refuses before it touches the bytes.
    default: return -1;
    }
}

// Where field `number` of record `sum` starts.
int recordOffset(const Module1& m, int sum, int number) {
    // Records vary in length with their texts, so the start of record `sum` is found by adding up
    // those before it. `sum` counts from 1; for the first record the loop adds nothing.
    int at = headerSize(m);
    for (int i = 1; i < sum; ++i)
        at += recordSize(m.slot(i));
    const SumSlot& s = m.slot(sum);
    // Walks the codec's own field table up to the wanted number, adding each earlier field's size.
    // Field 3 of the first record lies at headerSize + 2 for the short A1d + 1 + the bytes of Af1.
    // Unlike handWritten, this follows the table if it is reordered.
    for (const auto& f : TestPaperDocument::Records) {
        if (f.number == number)
            return at;
        at += f.encoding == TestPaperDocument::Encoding::PString ? 1 + u8(s.*f.text)
              : f.encoding == TestPaperDocument::Encoding::Short ? 2
                                                                  : 4;
    }
    return -1;
}

// Overwrites two bytes in place, high byte first, and leaves the array's size alone; `at` and `at
// + 1` must both lie inside it.
void putShort(QByteArray& b, int at, int value) {
    qToBigEndian(qint16(value), b.data() + at);
}

} // namespace

// Each slot pair with and without _data is one test: QTest calls the _data slot once for the rows,
// then the test itself once for each row.
class TestTestPaperDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Sends QStandardPaths to separate test locations, so that a run does not touch the
        // settings or data of the person running it.
        QStandardPaths::setTestModeEnabled(true);
        // Rewrites the golden files from the current writer; run once by hand after a
        // deliberate change of the format, never in CI.
        if (qEnvironmentVariableIsSet("TQ_REGENERATE_GOLDEN")) {
            // One module serves both samples here, while the comparing tests start from a new one,
            // so smallPaper must set whatever emptyPaper has set. As this slot runs before the
            // tests, the golden comparisons of such a run only set the writer against itself; the
            // hand-built layouts remain as independent checks.
            auto m = freshModule();
            samples::emptyPaper(*m);
            writeGolden(QStringLiteral("empty-paper.tqt"), encode(*m));
            samples::smallPaper(*m);
            writeGolden(QStringLiteral("small-paper.tqt"), encode(*m));
        }
    }

    void emptyPaperIs52Bytes() {
        auto m = freshModule();
        samples::emptyPaper(*m);
        const QByteArray bytes = encode(*m);
        // Spelled out byte by byte: 11 for the magic, 2 for version 500 (0x01f4), 7 empty texts, 5
        // shorts from N to Dura, 4 for the elapsed time, then 18 from Score to yDocFirstLine. That
        // makes 11 + 2 + 7 + 10 + 4 + 18 = 52.
        const QByteArray expected = QByteArray("\x0aTermoQuill", 11) +
                                    QByteArray::fromHex("01f4") + QByteArray(7, '\0') +
                                    QByteArray(5 * 2, '\0') + QByteArray(4, '\0') +
                                    QByteArray(2 + 4 + 2 + 4 + 4 + 2, '\0');
        QCOMPARE(bytes.size(), 52);
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
        QCOMPARE(bytes.toHex(' '), samples::readData(QStringLiteral("empty-paper.tqt")).toHex(' '));
    }

    void smallPaperMatchesGoldenAndFieldOrder() {
        auto m = freshModule();
        samples::smallPaper(*m);
        const QByteArray bytes = encode(*m);
        // Compared first with the bytes written by hand, so a wrong field order shows up even if
        // the golden file was regenerated with the same mistake.
        QCOMPARE(bytes, handWritten(*m));
        const QByteArray golden = samples::readData(QStringLiteral("small-paper.tqt"));
        QVERIFY2(!golden.isEmpty(), "autotests/data/small-paper.tqt is missing");
        QCOMPARE(bytes, golden);
    }

    void sizeIsHeaderPlusRecords_data() {
        QTest::addColumn<int>("sums");
        QTest::newRow("no sums") << 0;
        QTest::newRow("three sums") << 3;
        QTest::newRow("200 sums") << 200;
    }
    void sizeIsHeaderPlusRecords() {
        QFETCH(int, sums);
        auto m = freshModule();
        samples::smallPaper(*m);
        m->N = sums;
        // smallPaper has already filled slots 1 to 3, so filling starts at 4. For the row without
        // sums, N = 0 leaves those three slots filled but out of the file.
        for (int i = 4; i <= sums; ++i)
            samples::fillSum(m->slot(i), i, 2);
        qint64 expected = headerSize(*m);
        for (int i = 1; i <= sums; ++i)
            expected += recordSize(m->slot(i));
        QCOMPARE(qint64(encode(*m).size()), expected);
    }

    void roundTripKeepsEverySavedField() {
        auto m = freshModule();
        samples::smallPaper(*m);
        const auto read = readDocument(encode(*m));
        QVERIFY2(readOk(read), qPrintable(read.detail));
        auto back = freshModule();
        // Set to a value the file does not hold, so that the check below can tell an untouched
        // clock from one that was overwritten on loading.
        back->ElapsedTime = 55;
        read.document.LoadInto(*back);

        QCOMPARE(back->FileStatus, m->FileStatus);
        QCOMPARE(back->School, m->School);
        QCOMPARE(back->WSTitle, QStringLiteral("Algebra – Test 1"));
        QCOMPARE(back->Instructions, QStringLiteral("Answer all the questions.\nUse ÷ for division."));
        QCOMPARE(back->NameSp, m->NameSp);
        QCOMPARE(back->ClassSp, m->ClassSp);
        QCOMPARE(back->DateSp, m->DateSp);
        QCOMPARE(back->N, 3);
        QCOMPARE(back->RnQOrderRec, 1);
        QCOMPARE(back->RvtQOrderRec, 1);
        QCOMPARE(back->PAnsKeyRec, 1);
        QCOMPARE(back->Dura, 8400);
        QCOMPARE(back->RecElapsedT, 1234); // the time used reappears here ...
        QCOMPARE(back->ElapsedTime, 55);   // ... and the clock itself is not touched
        QCOMPARE(back->Score, 7);
        QCOMPARE(back->score1, 87.0); // stored as a whole number
        QCOMPARE(back->Score2, 2);
        QCOMPARE(back->TotalMarks, 2.8);
        QCOMPARE(back->MxMarks, 10.5);
        QCOMPARE(back->yDocFirstLine, 48);

        for (int i = 1; i <= 3; ++i) {
            const SumSlot& want = m->slot(i);
            const SumSlot& got = back->slot(i);
            for (const auto& f : TestPaperDocument::Records) {
                const QByteArray where = QByteArray("sum ") + QByteArray::number(i) + ' ' + f.name;
                // A table row points to its member through text, whole or real, and a null pointer
                // means the member is not of that type. The last branch takes real for granted.
                // Values are compared exactly, so the sample's A1d has to be a whole number,
                // because its fraction would not survive the file.
                if (f.text)
                    QVERIFY2(got.*f.text == want.*f.text, where.constData());
                else if (f.whole)
                    QVERIFY2(got.*f.whole == want.*f.whole, where.constData());
                else
                    QVERIFY2(got.*f.real == want.*f.real, where.constData());
            }
            // These members are not part of the record, so they must be empty in a paper loaded
            // into a fresh module.
            QVERIFY(got.tq3.isEmpty());
            QCOMPARE(got.dist3, 0);
            QVERIFY(got.As1.isEmpty());
            QVERIFY(got.RorW.isEmpty());
        }
        // 2.5 is exact as a four-byte single while 0.2 and 0.3 are not, so both kinds of value are
        // checked after the trip.
        QCOMPARE(back->slot(1).Marks, 2.5);
        QCOMPARE(back->slot(2).Marks, 0.2);
        QCOMPARE(back->slot(3).Marks, 0.3);
        QCOMPARE(back->slot(2).Q, QStringLiteral("(3a – 2b) ÷ 4c2"));
    }

    // The status is a text in the file: each of the four, in any letter case, is read as
    // its kind, any other text as Other, and a document read and written again holds the
    // status in the very words it was read with.  A test paper is told by its status
    // alone too (PeekStatus).
    void statusIsReadAsItsKindAndWrittenInItsWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PaperStatus>("kind");
        QTest::newRow("being prepared") << "" << PaperStatus::Preparing;
        QTest::newRow("final paper") << "ReadyTest" << PaperStatus::ReadyTest;
        QTest::newRow("partly answered") << "PartAScpt" << PaperStatus::PartAScpt;
        QTest::newRow("answer script") << "AScript" << PaperStatus::AScript;
        QTest::newRow("answer script, lower case") << "ascript" << PaperStatus::AScript;
        QTest::newRow("final paper, upper case") << "READYTEST" << PaperStatus::ReadyTest;
        QTest::newRow("partly answered, mixed") << "partAScpt" << PaperStatus::PartAScpt;
        QTest::newRow("another word") << "Draft" << PaperStatus::Other;
        QTest::newRow("a blank after") << "AScript " << PaperStatus::Other;
        QTest::newRow("a blank alone") << " " << PaperStatus::Other;
        // 11 characters but 14 bytes, since the dash takes three bytes and "ä" two; this row fails
        // if the length byte counts characters.
        QTest::newRow("not ASCII") << "Entwurf – ä" << PaperStatus::Other;
    }
    void statusIsReadAsItsKindAndWrittenInItsWords() {
        QFETCH(QString, text);
        QFETCH(PaperStatus, kind);
        auto m = freshModule();
        samples::smallPaper(*m);
        // Gives the status an empty text, so that it fills exactly one byte in `plain`, the zero
        // length at offset 13. The splice below depends on that.
        m->FileStatus = PaperStatus::Preparing;
        // The status spliced in by hand: magic and version, then the status's text.
        const QByteArray plain = encode(*m);
        const QByteArray words = text.toUtf8();
        // Keeps the first 13 bytes, puts in the new length and text, and goes on from offset 14,
        // past the old zero length. For "AScript" the insert is the byte 7 and seven letters. The
        // length must fit in one byte.
        const QByteArray file = plain.left(13) + char(words.size()) + words + plain.mid(14);
        const auto read = readDocument(file);
        QVERIFY2(readOk(read), qPrintable(read.detail));
        QVERIFY(read.statusKnown);
        QCOMPARE(read.status.kind(), kind);
        QCOMPARE(read.document.FileStatus, read.status);
        // A document that cannot be written turns into an empty array here and fails the
        // comparison, instead of dereferencing an empty optional.
        QCOMPARE(documentBytes(read.document).value_or(QByteArray()), file);
        // Through the paper in memory, as a checked script is saved back.
        auto back = freshModule();
        read.document.LoadInto(*back);
        QCOMPARE(back->FileStatus.kind(), kind);
        // Only the status with its length byte is compared. Whole files need not match on this
        // path, because the saved time is loaded into RecElapsedT while ElapsedTime is what gets
        // written.
        QCOMPARE(encode(*back).mid(13, 1 + words.size()), file.mid(13, 1 + words.size()));

        QBuffer buffer;
        buffer.setData(file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        BinaryStream in(&buffer);
        const auto peeked = TestPaperDocument::PeekStatus(in);
        QVERIFY(peeked);
        QCOMPARE(peeked->kind(), kind);
    }

    void fractionsOfIntegerFieldsAreDropped() {
        auto m = freshModule();
        samples::smallPaper(*m);
        // Fractions are cut towards zero: 123.9 becomes 123 and -12.7 becomes -12. Rounding would
        // give 124 and -13, and rounding down would give -13 for the negative value.
        m->slot(1).A1d = 123.9;
        m->score1 = -12.7;
        const auto read = readDocument(encode(*m));
        QVERIFY(readOk(read));
        QCOMPARE(read.document.sums[0].A1d, 123.0);
        QCOMPARE(read.document.score1, -12.0);
    }

    void loadingReplacesThePaperWhole() {
        auto m = freshModule();
        samples::smallPaper(*m);
        TestPaperDocument one = TestPaperDocument::FromPaper(*m);
        // Cutting the list is enough to make this a paper of one sum, as the N that LoadInto
        // stores follows from it.
        one.sums.resize(1);

        auto target = freshModule();
        target->N = 5;
        // Fills the slots beyond the loaded paper, and slot 0 as well, so that anything LoadInto
        // leaves behind is visible.
        for (int i = 0; i <= 5; ++i)
            samples::fillSum(target->slot(i), i + 10, 2);
        target->TextHasChanged = true;
        one.LoadInto(*target);

        QCOMPARE(target->N, 1);
        QCOMPARE(target->slot(1).Q, m->slot(1).Q);
        QVERIFY(target->slot(0).Q.isEmpty()); // the editor's undo slot goes too
        for (int i = 2; i <= 5; ++i)
            QVERIFY(target->slot(i).Q.isEmpty());
        QVERIFY(!target->TextHasChanged);
    }

    void versionAndMagic_data() {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<TestPaperDocument::ReadError>("error");
        using E = TestPaperDocument::ReadError;
        const QByteArray magic("\x0aTermoQuill", 11);
        QTest::newRow("version 500") << magic + QByteArray::fromHex("01f4") << E::None;
        QTest::newRow("version 499") << magic + QByteArray::fromHex("01f3") << E::None;
        QTest::newRow("version 0") << magic + QByteArray::fromHex("0000") << E::None;
        QTest::newRow("version 501") << magic + QByteArray::fromHex("01f5") << E::NewerVersion;
        QTest::newRow("version 32767") << magic + QByteArray::fromHex("7fff") << E::NewerVersion;
        // Same length as the real magic with only the last letter changed, so the text itself has
        // to be compared and not just its length byte.
        QTest::newRow("other magic")
            << QByteArray("\x0aTermoQuilt", 11) + QByteArray::fromHex("01f4") << E::NotADocument;
        QTest::newRow("empty file") << QByteArray() << E::NotADocument;
        QTest::newRow("text file") << QByteArray("Hello, this is text.\n") << E::NotADocument;
        QTest::newRow("magic not UTF-8")
            << QByteArray("\x0a\xffTermoQuil", 11) + QByteArray::fromHex("01f4") << E::NotADocument;
        // With the magic complete the file counts as a test paper, so a missing version is damage
        // and not a foreign file.
        QTest::newRow("magic only") << magic << E::Damaged;
    }
    void versionAndMagic() {
        QFETCH(QByteArray, prefix);
        QFETCH(TestPaperDocument::ReadError, error);
        auto m = freshModule();
        samples::emptyPaper(*m);
        QByteArray bytes = prefix;
        // Just the rows made of magic and version, 11 + 2 bytes, get the rest of a paper. The
        // shorter and longer ones are read as they stand.
        if (prefix.size() == 13)
            bytes += encode(*m).mid(13); // the rest of an empty paper
        const auto read = readDocument(bytes);
        QCOMPARE(read.error, error);
    }

    // Every prefix of a valid document is refused: no length of cut gives a paper.
    void everyTruncationIsRefused() {
        auto m = freshModule();
        samples::smallPaper(*m);
        const QByteArray bytes = encode(*m);
        for (int size = 0; size < bytes.size(); ++size) {
            const auto read = readDocument(bytes.left(size));
            QVERIFY2(!readOk(read), qPrintable(QStringLiteral("cut at %1").arg(size)));
            // The magic ends at byte 11: a shorter cut cannot be recognised as a test paper, while
            // a cut from there on can, and is then reported as damaged.
            QCOMPARE(read.error, size < 11 ? TestPaperDocument::ReadError::NotADocument
                                           : TestPaperDocument::ReadError::Damaged);
            // A refused read must hand back a default document, with none of the fields that were
            // read before the cut.
            QCOMPARE(read.document, TestPaperDocument());
        }
        QVERIFY(readOk(readDocument(bytes)));
    }

    void damagedValues_data() {
        QTest::addColumn<int>("at");     // where to patch (-1: header N)
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<bool>("loads");

        auto m = freshModule();
        samples::smallPaper(*m);
        const int nAt = headerOffset(*m, 10);
        auto shortBytes = [](int v) {
            QByteArray b(2, '\0');
            qToBigEndian(qint16(v), b.data());
            return b;
        };
        auto floatBytes = [](float v) {
            QByteArray b(4, '\0');
            qToBigEndian(v, b.data());
            return b;
        };
        QTest::newRow("N negative") << nAt << shortBytes(-1) << false;
        QTest::newRow("N -32768") << nAt << shortBytes(-32768) << false;
        QTest::newRow("N 4 with 3 records") << nAt << shortBytes(4) << false;
        QTest::newRow("N 201 with 3 records") << nAt << shortBytes(201) << false;
        QTest::newRow("N 32767 with 3 records") << nAt << shortBytes(32767) << false;
        // Fewer sums than records is accepted: reading stops after N records and the bytes left
        // over are ignored. More than there are records runs out of data and is refused.
        QTest::newRow("N 2 of 3 records") << nAt << shortBytes(2) << true;
        const int topic = recordOffset(*m, 2, 25);
        QTest::newRow("topic 0") << topic << shortBytes(0) << false;
        QTest::newRow("topic 3") << topic << shortBytes(3) << false;
        QTest::newRow("topic -2") << topic << shortBytes(-2) << false;
        QTest::newRow("topic 8") << topic << shortBytes(8) << true;
        const int order = recordOffset(*m, 3, 42);
        QTest::newRow("order -1") << order << shortBytes(-1) << false;
        QTest::newRow("order 201") << order << shortBytes(201) << false;
        QTest::newRow("order 200") << order << shortBytes(200) << true;
        const int marks = recordOffset(*m, 1, 13);
        QTest::newRow("marks nan") << marks << floatBytes(std::numeric_limits<float>::quiet_NaN())
                                   << false;
        QTest::newRow("marks infinite")
            << marks << floatBytes(std::numeric_limits<float>::infinity()) << false;
        QTest::newRow("total marks nan")
            << headerOffset(*m, 19) << floatBytes(std::numeric_limits<float>::quiet_NaN()) << false;
        QTest::newRow("school not UTF-8") << headerOffset(*m, 4) + 1 << QByteArray("\xff") << false;
        // The + 1 steps over the length byte into the text. 0xc3 opens a two-byte UTF-8 sequence,
        // and 0x28 cannot continue it; the length stays as it was, so only the encoding is at
        // fault.
        QTest::newRow("answer not UTF-8")
            << recordOffset(*m, 2, 41) + 1 << QByteArray("\xc3\x28") << false;
        QTest::newRow("title length overstated")
            << headerOffset(*m, 5) << QByteArray("\xff") << false;
        // A title read as one byte leaves its other bytes to be taken for the fields that follow,
        // so the error appears later in the file than the patch.
        QTest::newRow("title length understated")
            << headerOffset(*m, 5) << QByteArray("\x01") << false;
    }
    void damagedValues() {
        QFETCH(int, at);
        QFETCH(QByteArray, patch);
        QFETCH(bool, loads);
        auto m = freshModule();
        samples::smallPaper(*m);
        QByteArray bytes = encode(*m);
        QVERIFY(at >= 0);
        // Replaces as many bytes as the patch holds, so the file keeps its size and later fields
        // keep their places.
        bytes.replace(at, patch.size(), patch);
        const auto read = readDocument(bytes);
        QCOMPARE(readOk(read), loads);
        if (!loads) {
            QCOMPARE(read.error, TestPaperDocument::ReadError::Damaged);
            QVERIFY(!read.detail.isEmpty());
            QCOMPARE(read.document, TestPaperDocument());
        }
    }

    void moreThan200SumsAreClamped_data() {
        QTest::addColumn<int>("declared");
        QTest::addColumn<int>("present");
        QTest::newRow("250 declared, 250 present") << 250 << 250;
        // Loads although 50 declared records are absent, because the count is limited to 200
        // before the records are read. The limit does not excuse a shorter file: 201 declared with
        // 3 records is refused in damagedValues.
        QTest::newRow("250 declared, 200 present") << 250 << 200;
        QTest::newRow("32767 declared, 201 present") << 32767 << 201;
    }
    void moreThan200SumsAreClamped() {
        QFETCH(int, declared);
        QFETCH(int, present);
        auto m = freshModule();
        samples::smallPaper(*m);
        m->N = 200;
        for (int i = 1; i <= 200; ++i)
            samples::fillSum(m->slot(i), i, 10);
        QByteArray bytes = encode(*m);
        putShort(bytes, headerOffset(*m, 10), declared);
        // A copy of the first record, appended as often as needed to bring the file to `present`
        // records; with 200 present the loop adds none.
        const QByteArray extra = bytes.mid(recordOffset(*m, 1, 1), recordSize(m->slot(1)));
        for (int i = 201; i <= present; ++i)
            bytes += extra;
        const auto read = readDocument(bytes);
        QVERIFY2(readOk(read), qPrintable(read.detail));
        // declaredSums keeps the number found in the header, so a caller can tell that sums were
        // left out, while N() gives those that were kept.
        QCOMPARE(read.declaredSums, declared);
        QCOMPARE(read.document.N(), 200);
        QCOMPARE(read.document.sums[199].Q, m->slot(200).Q);
    }

    void valuesThatDoNotFitAreNotWritten_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("title of 256 bytes") << QStringLiteral("WSTitle");
        // 128 characters, but "÷" takes two bytes in UTF-8, so the text comes to 256 bytes, one
        // more than a length byte can state.
        QTest::newRow("instructions of 128 division signs") << QStringLiteral("Instructions");
        QTest::newRow("duration 40000 s") << QStringLiteral("Dura");
        QTest::newRow("score 40000") << QStringLiteral("Score");
        QTest::newRow("typed answer of 300 bytes") << QStringLiteral("YA");
        QTest::newRow("marks not a number") << QStringLiteral("Marks");
        QTest::newRow("printed width 40000") << QStringLiteral("A1d");
    }
    void valuesThatDoNotFitAreNotWritten() {
        QFETCH(QString, field);
        auto m = freshModule();
        samples::smallPaper(*m);
        // The row's name picks the value to spoil and is also the field name expected in the
        // problem. The numbers of 40000 are above 32767, the largest value of a short.
        if (field == QLatin1String("WSTitle"))
            m->WSTitle = QString(256, u'a');
        else if (field == QLatin1String("Instructions"))
            m->Instructions = QString(128, u'÷');
        else if (field == QLatin1String("Dura"))
            m->Dura = 40000;
        else if (field == QLatin1String("Score"))
            m->Score = 40000;
        else if (field == QLatin1String("YA"))
            m->slot(2).YA = QString(300, u'y');
        else if (field == QLatin1String("Marks"))
            m->slot(3).Marks = std::nan("");
        else if (field == QLatin1String("A1d"))
            m->slot(1).A1d = 40000.0;
        TestPaperDocument::WriteProblem problem;
        QVERIFY(!documentBytes(TestPaperDocument::FromPaper(*m), &problem));
        QCOMPARE(problem.field, field);
        QVERIFY(problem.message.startsWith(QStringLiteral("The paper cannot be saved: ")));
    }

private:
    // Must return void, because QVERIFY leaves a function with a plain return. A failure ends this
    // call only, so initTestCase still goes on to its next step.
    static void writeGolden(const QString& name, const QByteArray& bytes) {
        QFile f(samples::dataPath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTestPaperDocument)
#include "tst_testpaperdocument.moc"
