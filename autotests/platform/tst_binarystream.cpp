/*
 * Tests the binary stream behind the documents, and the limiter that keeps a text within what the
 * stream can store. Most tests write into a byte array or read from one, then look at the bytes,
 * the value and the status. The file tests add the rule that new content takes the place of the
 * old only at a successful Close. Throughout, a stream that has failed stays failed: later reads
 * give no value, later writes add nothing and Close reports false.
 */
#include "platform/binarystream.h"
#include "platform/utf8limiter.h"
#include "support/bytearraystream.h"
#include "support/nonregularfile.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>

using namespace tq;

// The documents are read by this stream on any machine, so the byte layout is fixed:
// big-endian numbers, texts as one length byte and UTF-8.  A read past the end or a
// malformed text must never produce a value.
class TestBinaryStream : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at test folders, so nothing here can touch the user's own settings or
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every number travels as a double, which holds each short, long and float value used here
    // exactly; kind decides which method it is handed to.
    void writesBigEndianLayout_data() {
        QTest::addColumn<int>("kind"); // 0 PString, 1 Short, 2 Long, 3 Single
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty text") << 0 << QString() << 0.0 << QByteArray::fromHex("00");
        // The size is given outright: one length byte, 0a for ten letters, and the ten letters
        // make 11.
        QTest::newRow("magic") << 0 << QStringLiteral("TermoQuill") << 0.0
                               << QByteArray("\x0aTermoQuill", 11);
        QTest::newRow("division sign is two bytes")
            << 0 << QStringLiteral("÷") << 0.0 << QByteArray::fromHex("02c3b7");
        QTest::newRow("en dash is three bytes")
            << 0 << QStringLiteral("–") << 0.0 << QByteArray::fromHex("03e28093");
        // Six characters but a length byte of 7, because the division sign takes two bytes.
        // fromHex() skips the spaces.
        QTest::newRow("mixed text") << 0 << QStringLiteral("2a ÷ b") << 0.0
                                    << QByteArray::fromHex("07 32 61 20 c3 b7 20 62");
        QTest::newRow("short 500") << 1 << QString() << 500.0 << QByteArray::fromHex("01f4");
        QTest::newRow("short -1") << 1 << QString() << -1.0 << QByteArray::fromHex("ffff");
        QTest::newRow("short min") << 1 << QString() << -32768.0 << QByteArray::fromHex("8000");
        QTest::newRow("short max") << 1 << QString() << 32767.0 << QByteArray::fromHex("7fff");
        QTest::newRow("long 8400") << 2 << QString() << 8400.0 << QByteArray::fromHex("000020d0");
        QTest::newRow("long -2") << 2 << QString() << -2.0 << QByteArray::fromHex("fffffffe");
        // 2.5 is 1.25 x 2^1: sign 0, exponent 1 + 127 = 128 and fraction 0.25 give 40200000.
        // Likewise -0.75 is -1.5 x 2^-1, which gives bf400000.
        QTest::newRow("single 2.5") << 3 << QString() << 2.5 << QByteArray::fromHex("40200000");
        QTest::newRow("single -0.75") << 3 << QString() << -0.75 << QByteArray::fromHex("bf400000");
        QTest::newRow("single 0.1 rounds to float")
            << 3 << QString() << 0.1 << QByteArray::fromHex("3dcccccd");
    }
    void writesBigEndianLayout() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QByteArray, bytes);

        QByteArray written;
        {
            ByteArrayStream sink(written);
            BinaryStream& out = *sink;
            bool ok = false;
            switch (kind) {
            case 0: ok = out.WritePString(text); break;
            case 1: ok = out.WriteShort(int(number)); break;
            case 2: ok = out.WriteLong(qint32(number)); break;
            default: ok = out.WriteSingle(number); break;
            }
            QVERIFY(ok);
            // Closed and checked before the bytes are compared, so a failure that shows only at
            // Close is not taken for a wrong layout.
            QVERIFY(out.Close());
        }
        QCOMPARE(written.toHex(' '), bytes.toHex(' '));

        // Reads the row's expected bytes and not the ones just written, so a fault shared by
        // writer and reader cannot cancel itself out.
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        switch (kind) {
        case 0: QCOMPARE(in.ReadPString().value(), text); break;
        case 1: QCOMPARE(in.ReadShort().value(), qint16(number)); break;
        case 2: QCOMPARE(in.ReadLong().value(), qint32(number)); break;
        default: QCOMPARE(BinaryStream::SingleToDouble(in.ReadSingle().value()), number); break;
        }
        QVERIFY(in.ok());
        // The reader must use up exactly the bytes of its value; one left over would shift every
        // later value in a document.
        QVERIFY(in.atEnd());
    }

    // 255 bytes is the most a length byte can say; one more must be refused whole, never
    // written with a wrapped length byte.
    void textLimitIs255Bytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("255 ascii") << QString(255, u'a') << true;
        QTest::newRow("256 ascii") << QString(256, u'a') << false;
        QTest::newRow("127 division signs (254 bytes)") << QString(127, u'÷') << true;
        QTest::newRow("128 division signs (256 bytes)") << QString(128, u'÷') << false;
        QTest::newRow("85 en dashes (255 bytes)") << QString(85, u'–') << true;
        QTest::newRow("86 en dashes (258 bytes)") << QString(86, u'–') << false;
    }
    void textLimitIs255Bytes() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QByteArray written;
        ByteArrayStream sink(written);
        BinaryStream& out = *sink;
        QCOMPARE(out.WritePString(text), fits);
        if (fits) {
            // The length byte counts bytes and not itself: 255 letters give 256 bytes beginning
            // with 255, and 127 division signs give 255 bytes beginning with 254.
            QCOMPARE(quint8(written.at(0)), quint8(written.size() - 1));
            BinaryStream in = BinaryStream::ReadFrom(written);
            QCOMPARE(in.ReadPString().value(), text);
        } else {
            QVERIFY(written.isEmpty());
            QCOMPARE(out.status(), BinaryStream::Status::TextTooLong);
            // The failure sticks: nothing more is written after it.
            QVERIFY(!out.WriteShort(1));
            QVERIFY(written.isEmpty());
        }
    }

    void numbersThatDoNotFitAreRefused_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("short 32768") << 1 << 32768.0;
        QTest::newRow("short -32769") << 1 << -32769.0;
        QTest::newRow("single nan") << 3 << std::nan("");
        QTest::newRow("single infinity") << 3 << std::numeric_limits<double>::infinity();
        QTest::newRow("single beyond float") << 3 << 1e39;
        // This value lies exactly halfway between the largest float, 0x1.fffffep127, and 2^128.
        // Rounding to even takes it up to 2^128, which a float can hold only as infinity, so a
        // value that looks barely too big must still be refused.
        QTest::newRow("single rounding to infinity") << 3 << 0x1.ffffffp127;
    }
    void numbersThatDoNotFitAreRefused() {
        QFETCH(int, kind);
        QFETCH(double, value);
        QByteArray written;
        ByteArrayStream sink(written);
        BinaryStream& out = *sink;
        // Only the chosen arm is evaluated, so NaN, infinity and 1e39 are never cast to int, which
        // would be undefined. The two short values fit an int, so it is WriteShort that has to
        // notice they are out of range.
        QVERIFY(kind == 1 ? !out.WriteShort(int(value)) : !out.WriteSingle(value));
        QCOMPARE(out.status(), BinaryStream::Status::ValueOutOfRange);
        QVERIFY(written.isEmpty());
    }

    // The largest floats, read back as their shortest decimals, lie a little beyond the
    // float range as doubles; they must still write back to themselves.
    void extremeSinglesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The largest float is about 3.40282347e38, and its shortest decimal is 3.4028235e38,
        // slightly more. A range check on the double itself would refuse it; the value has to be
        // judged after rounding to float.
        QTest::newRow("largest") << QByteArray::fromHex("7f7fffff");
        QTest::newRow("most negative") << QByteArray::fromHex("ff7fffff");
        QTest::newRow("smallest normal") << QByteArray::fromHex("00800000");
        QTest::newRow("smallest subnormal") << QByteArray::fromHex("00000001");
        QTest::newRow("negative zero") << QByteArray::fromHex("80000000");
    }
    void extremeSinglesRoundTrip() {
        QFETCH(QByteArray, bytes);
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        const double value = BinaryStream::SingleToDouble(in.ReadSingle().value());
        QByteArray written;
        ByteArrayStream sink(written);
        BinaryStream& out = *sink;
        QVERIFY(out.WriteSingle(value));
        // Compared as bytes because -0.0 equals 0.0 as a number: a lost sign would pass a
        // comparison of values but shows here as 00000000.
        QCOMPARE(written.toHex(), bytes.toHex());
    }

    void truncatedReadsGiveNothing_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no length byte") << 0 << QByteArray();
        // The length byte announces five bytes and three follow. The text must be refused whole,
        // not handed back as abc.
        QTest::newRow("length beyond end") << 0 << QByteArray::fromHex("05616263");
        QTest::newRow("255 announced, 254 there") << 0 << (QByteArray(1, '\xff') + QByteArray(254, 'a'));
        QTest::newRow("short of one byte") << 1 << QByteArray::fromHex("01");
        QTest::newRow("long of three bytes") << 2 << QByteArray::fromHex("000000");
        QTest::newRow("single of two bytes") << 3 << QByteArray::fromHex("4020");
    }
    void truncatedReadsGiveNothing() {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        bool got = true;
        switch (kind) {
        case 0: got = in.ReadPString().has_value(); break;
        case 1: got = in.ReadShort().has_value(); break;
        case 2: got = in.ReadLong().has_value(); break;
        default: got = in.ReadSingle().has_value(); break;
        }
        QVERIFY(!got);
        QCOMPARE(in.status(), BinaryStream::Status::ReadPastEnd);
        // Once failed, even a read that would fit gives nothing.
        QVERIFY(!in.ReadShort().has_value());
    }

    // The length byte is right in every row, so the refusal can come only from the text itself and
    // must be reported as InvalidText, not ReadPastEnd.
    void malformedUtf8IsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lone continuation byte") << QByteArray::fromHex("0180");
        QTest::newRow("cut two-byte sequence") << QByteArray::fromHex("01c3");
        // c0 af would decode to U+002F, a plain slash, spelt in two bytes where one is required;
        // UTF-8 forbids such long forms.
        QTest::newRow("overlong slash") << QByteArray::fromHex("02c0af");
        // ed a0 80 would be U+D800, half of a UTF-16 pair, which is no character by itself.
        QTest::newRow("encoded surrogate") << QByteArray::fromHex("03eda080");
        // Replaces the last of the four letters by e9, an accented e in Latin-1. In UTF-8 that
        // byte opens a three-byte sequence, and nothing follows it.
        QTest::newRow("latin-1 e acute") << QByteArray::fromHex("0463616665").replace(4, 1, "\xe9");
        // f4 90 80 80 works out as U+110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << QByteArray::fromHex("04f4908080");
    }
    void malformedUtf8IsRefused() {
        QFETCH(QByteArray, bytes);
        BinaryStream in = BinaryStream::ReadFrom(bytes);
        QVERIFY(!in.ReadPString().has_value());
        QCOMPARE(in.status(), BinaryStream::Status::InvalidText);
    }

    // A decoder that takes a leading U+FEFF for an encoding mark would drop it and give back just
    // x. Here it is part of the text: three bytes, so the length byte is 4.
    void byteOrderMarkIsKept() {
        const QString text = QString(QChar(0xFEFF)) + QStringLiteral("x");
        QByteArray written;
        ByteArrayStream sink(written);
        BinaryStream& out = *sink;
        QVERIFY(out.WritePString(text));
        BinaryStream in = BinaryStream::ReadFrom(written);
        QCOMPARE(in.ReadPString().value(), text);
    }

    void singleWidening_data() {
        QTest::addColumn<double>("typed");
        QTest::newRow("0.1") << 0.1;
        QTest::newRow("2.5") << 2.5;
        QTest::newRow("0.3") << 0.3;
        QTest::newRow("12.75") << 12.75;
        QTest::newRow("1234567.8") << 1234567.8;
        QTest::newRow("-7.2") << -7.2;
    }
    // Marks typed with a few digits come back as the double that was typed, so totals and
    // comparisons after a reload agree with those before it.
    void singleWidening() {
        QFETCH(double, typed);
        // Plain widening of float(0.1) gives 0.100000001490116, and the float nearest 1234567.8 is
        // 1234567.75; both must come back as typed. QCOMPARE lets doubles differ by about one part
        // in 10^12, far less than a float's rounding error, so plain widening would still fail.
        QCOMPARE(BinaryStream::SingleToDouble(float(typed)), typed);
    }

    void createdFileReplacesOnlyOnClose() {
        QTemporaryDir dir;
        const FolderItem file(dir.filePath(QStringLiteral("a.bin")));
        {
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            QVERIFY(out.WritePString(QStringLiteral("old text that is long")));
            QVERIFY(out.Close());
        }
        {
            // Abandoned without Close: the old file stays.
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            QVERIFY(out.WritePString(QStringLiteral("new")));
        }
        {
            BinaryStream in = BinaryStream::Open(file);
            QCOMPARE(in.ReadPString().value(), QStringLiteral("old text that is long"));
            // Nothing follows the old text, so the abandoned write was not added to the end of it
            // either.
            QVERIFY(in.atEnd());
        }
        {
            // A failed write is not committed either.
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            QVERIFY(out.WritePString(QStringLiteral("new")));
            // 300 letters are over the 255-byte limit. The text before it was accepted, yet Close
            // must now refuse the whole file: a document that lacks one value would be misread
            // from there on.
            QVERIFY(!out.WritePString(QString(300, u'x')));
            QVERIFY(!out.Close());
        }
        {
            BinaryStream in = BinaryStream::Open(file);
            QCOMPARE(in.ReadPString().value(), QStringLiteral("old text that is long"));
        }
        {
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            QVERIFY(out.WritePString(QStringLiteral("new")));
            QVERIFY(out.Close());
        }
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read as raw bytes: the file is exactly four bytes long, so no tail of the longer old
        // text is left behind the new one.
        QCOMPARE(f.readAll(), QByteArray("\x03new"));
    }

    // The rows fix an order of choice. A full disk or a used-up quota gets its own sentence
    // whatever the device says; otherwise the device's text is used if it tells anything; then the
    // system's text for the error number; and with error 0 a fixed sentence.
    void writeFailureReason_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << int(ENOSPC) << "Unknown error" << "The disk is full.";
        QTest::newRow("quota") << int(EDQUOT) << "" << "The disk is full.";
        QTest::newRow("device says why") << int(EIO) << "Input/output error"
                                         << "Input/output error";
        QTest::newRow("device says nothing") << int(EFBIG) << "Unknown error"
                                             << "File too large";
        QTest::newRow("nobody says anything") << 0 << "Unknown error"
                                              << "The system gave no reason.";
    }
    void writeFailureReason() {
        QFETCH(int, error);
        QFETCH(QString, device);
        QFETCH(QString, reason);
        QCOMPARE(BinaryStream::writeFailureReason(error, device), reason);
    }

    // A full disk shows only when the buffered bytes are flushed at Close; the old file
    // must survive it whole (the process's file-size limit stands in for the full disk).
    void fullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        const FolderItem file(dir.filePath(QStringLiteral("a.bin")));
        {
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            QVERIFY(out.WritePString(QStringLiteral("old")));
            QVERIFY(out.Close());
        }
        // Starts as true, so the test can pass only if Close really ran and reported failure.
        bool closed = true;
        {
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            // Going over the limit raises SIGXFSZ, which by default ends the process. With the
            // signal ignored the write fails with an error instead, as it does on a full disk.
            auto handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit cap = old;
            // Lowers the soft limit alone. The hard limit stays as it was, so the old value can be
            // put back without special rights. Ten texts of 201 bytes make 2010, well over the 100
            // allowed.
            cap.rlim_cur = 100;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &cap) == 0);
            BinaryStream out = BinaryStream::CreateBinaryFile(file);
            for (int i = 0; i < 10; ++i)
                out.WritePString(QString(200, u'n'));
            closed = out.Close();
            // Lifted before the result is checked: a failed QVERIFY leaves the test at once, and
            // the limit would then stay on for the tests that follow.
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, handler);
        }
        QVERIFY(!closed);
        QFile f(file.path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\x03old"));
        // The failed write must not leave a temporary file beside the document.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.bin")});
    }

    void missingFileIsNotOpen() {
        QTemporaryDir dir;
        BinaryStream in = BinaryStream::Open(FolderItem(dir.filePath(QStringLiteral("none"))));
        QCOMPARE(in.status(), BinaryStream::Status::NotOpen);
        QVERIFY(!in.ReadShort().has_value());
        BinaryStream folder = BinaryStream::Open(FolderItem(dir.path()));
        QCOMPARE(folder.status(), BinaryStream::Status::NotOpen);
        // The parent folder does not exist, so creating must fail at once and show in the status,
        // before anything is written.
        BinaryStream created =
            BinaryStream::CreateBinaryFile(FolderItem(dir.filePath(QStringLiteral("no/such/x"))));
        QCOMPARE(created.status(), BinaryStream::Status::NotOpen);
        QVERIFY(!created.WriteShort(1));
    }

    // Only a regular file is opened: anything else, or a link to it, is NotOpen at once,
    // never waiting for a pipe's writer nor reading what a device gives.
    void onlyARegularFileIsOpened_data() {
        QTest::addColumn<int>("kind");
        // The rows come from the helper's own list, so a kind added there is tested here without a
        // change.
        for (const auto& [kind, name] : NonRegularFile::kinds())
            QTest::newRow(name) << int(kind);
    }
    void onlyARegularFileIsOpened() {
        QFETCH(int, kind);
        QTemporaryDir dir;
        NonRegularFile special(NonRegularFile::Kind(kind), dir.filePath(QStringLiteral("x.tqt")));
        QVERIFY2(special.ok(), qPrintable(special.why()));
        // status and valueRead start with the values that would fail the checks, so the test
        // passes only if the code below ran and set them.
        BinaryStream::Status status = BinaryStream::Status::Ok;
        bool valueRead = true;
        QString why;
        const bool unaided = special.endsUnaided([&] {
            BinaryStream in = BinaryStream::Open(FolderItem(special.path()));
            status = in.status();
            why = in.errorString();
            valueRead = in.ReadShort().has_value();
        });
        QVERIFY2(status == BinaryStream::Status::NotOpen,
                 unaided ? "opened" : "opened once the wait for the pipe's writer was ended");
        QVERIFY(!valueRead);
        // A refusal has to come with a text that can be shown to the user.
        QVERIFY(!why.isEmpty());
    }

    // A document text may hold 255 bytes of UTF-8: the limit counts bytes, so a character
    // outside ASCII uses up two or three of them.
    void limiterCountsBytesNotCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("255 letters") << QString(255, u'a') << true;
        QTest::newRow("256 letters") << QString(256, u'a') << false;
        QTest::newRow("127 division signs") << QString(127, u'÷') << true;
        QTest::newRow("128 division signs") << QString(128, u'÷') << false;
        // 252 single bytes and the three of the dash make exactly 255; one letter more makes 256,
        // although the text has just 254 characters.
        QTest::newRow("252 letters and an en dash (255 bytes)")
            << QString(252, u'a') + QStringLiteral("–") << true;
        QTest::newRow("253 letters and an en dash (256 bytes)")
            << QString(253, u'a') + QStringLiteral("–") << false;
    }
    void limiterCountsBytesNotCharacters() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(Utf8Limiter::Fits(text), fits);
        // The length is measured against Qt's own UTF-8 conversion, also for texts over the limit,
        // where the count must not stop at 255.
        QCOMPARE(Utf8Limiter::ByteLength(text), int(text.toUtf8().size()));
    }

    // The cut is the longest beginning that fits without dividing a character, so it may use fewer
    // bytes than allowed: with 2 bytes for a÷b, the letter takes one and the sign would need two
    // more, which leaves a.
    void limiterCutsAtCharacterBoundaries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << QStringLiteral("a÷b") << 4 << QStringLiteral("a÷b");
        QTest::newRow("division sign not split") << QStringLiteral("a÷b") << 2 << QStringLiteral("a");
        QTest::newRow("en dash not split") << QStringLiteral("x–y") << 3 << QStringLiteral("x");
        // The letter beyond U+FFFF takes four bytes in UTF-8 and two units in a QString. With the
        // a it needs 5 bytes, so at 4 the whole pair goes and no half of it stays.
        QTest::newRow("surrogate pair not split")
            << (QStringLiteral("a") + QString::fromUcs4(U"\U0001D465")) << 4 << QStringLiteral("a");
        // n and e would fit in 3 bytes, but the accent after the e takes two more. Cutting between
        // them would change the letter, so the e goes with its accent and n is left.
        QTest::newRow("accent stays with its letter")
            << QStringLiteral("ne\u0301e") << 3 << QStringLiteral("n");
        QTest::newRow("255 of 300") << QString(300, u'a') << 255 << QString(255, u'a');
        QTest::newRow("nothing allowed") << QStringLiteral("abc") << 0 << QString();
    }
    void limiterCutsAtCharacterBoundaries() {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(QString, expected);
        const QString cut = Utf8Limiter::Cut(text, maxBytes);
        QCOMPARE(cut, expected);
        QVERIFY(cut.toUtf8().size() <= maxBytes);
        QCOMPARE(Utf8Limiter::ByteLength(cut), int(cut.toUtf8().size()));
    }
};

// No window is needed, so the test runs on a plain QCoreApplication and works without a display.
QTEST_GUILESS_MAIN(TestBinaryStream)
#include "tst_binarystream.moc"
