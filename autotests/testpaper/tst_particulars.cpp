/*
 * Tests how a small settings file of two length-prefixed texts and three 16-bit options is
 * written, read and rejected, and how two windows use it. Helpers build the expected bytes by
 * hand, so the format is checked independently of ParticularsFile::Save. Tests usually put a file
 * or folder state in place, call a window's instance() to make it load, then compare the shared
 * module1() state, the controls, the recorded alerts or the bytes on disk. All tests share one
 * folder, one Module1 and one alert sink, so init() must reset these before each.
 */
#include "platform/application.h"
#include "platform/controls.h"
#include "support/recordingalertsink.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "platform/text.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "testpaper/partwindow.h"
#include "testpaper/particularsfile.h"
#include "testpaper/testwindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

using Particulars = ParticularsFile::Particulars;

// A file that cannot be opened gives an empty array, the same as an empty file. A test that needs
// the file to be absent must therefore ask QFile::exists instead.
QByteArray fileBytes() {
    QFile f(ParticularsFile::location().path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes raw bytes without going through Save, so that damaged contents can reach the readers. A
// failing QVERIFY here returns from this helper only: the test is marked failed, but its caller
// runs on.
void putFile(const QByteArray& bytes) {
    PreferencesFolder().CreateAsFolder();
    QFile f(ParticularsFile::location().path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The file as the program saves it.
void putParticulars(const Particulars& p) {
    QCOMPARE(ParticularsFile::Save(p), ParticularsFile::Status::Written);
}

// A PString field: its length byte, then the text.
QByteArray pstring(const QByteArray& utf8) { return char(utf8.size()) + utf8; }
// Each option takes two bytes, high byte first: 1 becomes 00 01 and -1 becomes FF FF.
QByteArray shorts(int a, int b, int c) {
    const char bytes[] = {char(a >> 8), char(a), char(b >> 8), char(b), char(c >> 8), char(c)};
    return QByteArray(bytes, 6);
}

} // namespace

// The particulars file and the particulars window: the file byte for byte, what each
// reader takes from it (a missing folder, a missing file, a damaged file), and the
// window's OK.
class TestParticulars : public QObject {
    Q_OBJECT

    RecordingAlertSink m_alerts;
    // Holds the scope from initTestCase to cleanupTestCase. It is built on m_alerts and declared
    // after it, so it is also destroyed first.
    std::unique_ptr<ScopedAlertSink> m_alertScope;

private slots:
    void initTestCase() {
        // Test mode switches QStandardPaths to test locations, so it has to be set before any path
        // is asked for; cleanupTestCase deletes the whole preferences folder.
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(m_alerts);
        LoopEndHook::set([](int) {});
    }
    void cleanupTestCase() {
        WindowRegistry::discardAll();
        m_alertScope.reset();
        QDir(PreferencesFolder().path()).removeRecursively();
    }
    void init() {
        // Windows left by the previous test go first, so that the next instance() call starts from
        // the fresh Module1 and from whatever file the test provides.
        WindowRegistry::discardAll();
        module1() = Module1();
        m_alerts.messages.clear();
        PreferencesFolder().CreateAsFolder();
        QFile::remove(ParticularsFile::location().path());
    }

    // The worked example: a three-byte school and the five default lines make 253 bytes,
    // saved and read back whole.
    void theExampleFileByteForByte() {
        const QString lines = ParticularsFile::DefaultInstructions();
        QCOMPARE(lines.toUtf8().size(), 242);
        const Particulars p{"ABC", lines, 1, 0, 1};
        QCOMPARE(ParticularsFile::Save(p), ParticularsFile::Status::Written);
        const QByteArray bytes = fileBytes();
        QCOMPARE(bytes.size(), 253);
        // 1 + 3 bytes for the school, 1 + 242 for the lines and 3 x 2 for the options make the
        // 253.
        QCOMPARE(bytes, pstring("ABC") + pstring(lines.toUtf8()) + shorts(1, 0, 1));
        Particulars back;
        QCOMPARE(ParticularsFile::Load(&back), ParticularsFile::Status::Read);
        QCOMPARE(back, p);
    }

    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        // 4 + 8 + 6 = 18 bytes, valid as it stands, so each row derived from it is wrong in one
        // respect only.
        const QByteArray whole = pstring("ABC") + pstring("Do all.") + shorts(1, 1, 0);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short by one byte") << whole.left(whole.size() - 1);
        // Five bytes hold the school and the second length byte, which promises 7 bytes that do
        // not follow.
        QTest::newRow("cut inside a text") << whole.left(5);
        QTest::newRow("one byte too long") << whole + char(0);
        // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The lengths are right,
        // so only the text check can reject this row.
        QTest::newRow("not UTF-8") << pstring("\xC3\x28") + pstring("x") + shorts(0, 0, 0);
        // The literal is split so that the hex escape does not swallow the letters. The length
        // byte claims 255 bytes and three follow.
        QTest::newRow("a length past the end") << QByteArray("\xFF" "abc", 4);
        // Two texts of at most 255 bytes plus the options can never exceed 256 + 256 + 6 = 518
        // bytes.
        QTest::newRow("far too large") << QByteArray(4096, 'x');
        // New papers take the shuffle option, and a paper's is 0 or 1.
        QTest::newRow("shuffle option 2") << pstring("ABC") + pstring("Do all.") + shorts(2, 0, 0);
        QTest::newRow("shuffle option -1")
            << pstring("ABC") + pstring("Do all.") + shorts(-1, 1, 1);
    }
    // A damaged file gives the defaults and a message, never part of its contents.
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        putFile(bytes);
        Module1& m = module1();
        // A marker value: the school has no default to fall back on, so a damaged file must leave
        // it untouched.
        m.School = "kept";
        QVERIFY(!ParticularsFile::FromBytes(bytes));
        TestWindow::instance();
        QCOMPARE(m.School, QString("kept"));
        QCOMPARE(m.InstructForNew, ParticularsFile::DefaultInstructions());
        QCOMPARE(m.Instructions, ParticularsFile::DefaultInstructions());
        QCOMPARE(m.RdmQOrder + m.RevertQOrder + m.PAnsKey, 0);
        QCOMPARE(m_alerts.messages, QStringList{ParticularsFile::DamagedMessage()});
    }

    void missingFileGivesTheDefaults() {
        Module1& m = module1();
        TestWindow::instance();
        QCOMPARE(m.InstructForNew, ParticularsFile::DefaultInstructions());
        QCOMPARE(m.Instructions, m.InstructForNew);
        QVERIFY(m.School.isEmpty());
        QVERIFY(m_alerts.messages.isEmpty());
    }

    void missingFolderReadsNothing() {
        // Undoes the folder init() has just made. Without a folder even the default instructions
        // are not filled in, unlike the case where only the file is missing.
        QDir(PreferencesFolder().path()).removeRecursively();
        Module1& m = module1();
        TestWindow::instance();
        QVERIFY(m.InstructForNew.isEmpty());
        QVERIFY(m_alerts.messages.isEmpty());
        // OK writes nothing and reports nothing, but the paper takes the values.
        PartWindow* p = PartWindow::instance();
        p->textField("SchoolField").SetText("Hill School");
        p->pushButton("PushButton1").Push();
        QVERIFY(!QFile::exists(ParticularsFile::location().path()));
        QCOMPARE(m.School, QString("Hill School"));
        QVERIFY(m_alerts.messages.isEmpty());
    }

    void testWindowReadsTheFile() {
        putParticulars({"Hill School", "Do all.\nNo books.", 1, 1, 0});
        Module1& m = module1();
        TestWindow::instance();
        QCOMPARE(m.School, QString("Hill School"));
        QCOMPARE(m.InstructForNew, QString("Do all.\nNo books."));
        QCOMPARE(m.Instructions, m.InstructForNew);
        QCOMPARE(m.RnQOrderRec, 1);
        QCOMPARE(m.RvtQOrderRec, 1);
        QCOMPARE(m.PAnsKeyRec, 0);
    }

    void windowWithoutAFile() {
        PartWindow* p = PartWindow::instance();
        QVERIFY(p->textField("SchoolField").Text().isEmpty());
        // The field may hold either line ending, so both are brought to "\n" and then to
        // EndOfLine() before comparing.
        QCOMPARE(p->textArea("InstrField").Text().replace("\r", "\n").replace("\n", EndOfLine()),
                 ParticularsFile::DefaultInstructions());
        for (const char* b : {"CheckBox1", "CheckBox2", "CheckBox3"})
            QVERIFY(!p->checkBox(b).Value());
        QVERIFY(!p->checkBox("CheckBox2").Visible());
        p->checkBox("CheckBox1").SetValue(true);
        QVERIFY(p->checkBox("CheckBox2").Visible());
        p->checkBox("CheckBox2").SetValue(true);
        p->checkBox("CheckBox1").SetValue(false);
        QVERIFY(!p->checkBox("CheckBox2").Visible());
        // Hiding the box does not clear it within the same window, and OK saves the hidden value.
        QVERIFY(p->checkBox("CheckBox2").Value());
    }

    // Options 1, 1, 0: clearing the first and OK writes 0, 1, 0; reopened, the first is
    // clear and the second hidden; ticking the first shows the second clear; OK writes
    // 1, 0, 0.  The file round-trips byte for byte.
    void okKeepsTheOriginalOrderOption() {
        putParticulars({"Hill", "Do all.", 1, 1, 0});
        PartWindow* p = PartWindow::instance();
        QVERIFY(p->checkBox("CheckBox1").Value());
        QVERIFY(p->checkBox("CheckBox2").Visible() && p->checkBox("CheckBox2").Value());
        p->checkBox("CheckBox1").SetValue(false);
        p->pushButton("PushButton1").Push();
        QCOMPARE(fileBytes(), pstring("Hill") + pstring("Do all.") + shorts(0, 1, 0));
        // OK closes the window, so the old pointer must not be used again; a new instance loads
        // the file just written.
        p = PartWindow::instance();
        QVERIFY(!p->checkBox("CheckBox1").Value());
        QVERIFY(!p->checkBox("CheckBox2").Visible() && !p->checkBox("CheckBox2").Value());
        p->checkBox("CheckBox1").SetValue(true);
        QVERIFY(p->checkBox("CheckBox2").Visible() && !p->checkBox("CheckBox2").Value());
        p->pushButton("PushButton1").Push();
        QCOMPARE(fileBytes(), pstring("Hill") + pstring("Do all.") + shorts(1, 0, 0));
    }

    void okTrimsAndAppliesToThePaper() {
        Module1& m = module1();
        TestWindow::instance();
        PartWindow* p = PartWindow::instance();
        p->textField("SchoolField").SetText("  Hill School \t");
        // Trimming takes blanks and line ends from both ends of the whole text, while the line
        // break between the two lines stays.
        p->textArea("InstrField").SetText("\n Line one.\nLine two. \n\n");
        p->checkBox("CheckBox3").SetValue(true);
        // Set beforehand so that the check after OK shows the flag being cleared, not merely never
        // set.
        m.TextHasChanged = true;
        p->pushButton("PushButton1").Push();
        QCOMPARE(m.School, QString("Hill School"));
        QCOMPARE(m.InstructForNew, QString("Line one.\nLine two."));
        QCOMPARE(m.Instructions, m.InstructForNew);
        QCOMPARE(m.PAnsKeyRec, 1);
        QCOMPARE(m.yDocFirstLine, 48);
        QVERIFY(!m.TextHasChanged); // an empty paper
        QCOMPARE(TestWindow::instance()->textField("SchoolField").Text(), QString("Hill School"));
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into further macro arguments.
        QCOMPARE(*ParticularsFile::FromBytes(fileBytes()),
                 (Particulars{"Hill School", "Line one.\nLine two.", 0, 0, 1}));
        QVERIFY(!windowIsLive<PartWindow>());

        // With this value the same OK sets TextHasChanged, where before it cleared it, and the
        // save button becomes enabled.
        m.N = 2;
        PartWindow::instance()->pushButton("PushButton1").Push();
        QVERIFY(m.TextHasChanged);
        QVERIFY(TestWindow::instance()->pushButton("SaveButton").Enabled());
    }

    // Texts too long for the file are cut between whole characters, and the user is told.
    void tooLongTextsAreCutAndTold() {
        PartWindow* p = PartWindow::instance();
        // The length byte allows 255 bytes and each of these characters takes two, so 127 fit in
        // 254 bytes; filling the last byte would split a character. The paper gets the same cut
        // text as the file.
        p->textField("SchoolField").SetText(QString(200, QChar(0xE9))); // 400 bytes
        p->pushButton("PushButton1").Push();
        QCOMPARE(module1().School, QString(127, QChar(0xE9)));
        QCOMPARE(m_alerts.messages, QStringList{PartWindow::CutMessage()});
        QCOMPARE(ParticularsFile::FromBytes(fileBytes())->school, module1().School);
    }
};

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file, so moc's output must be compiled together with it.
QTEST_MAIN(TestParticulars)
#include "tst_particulars.moc"
