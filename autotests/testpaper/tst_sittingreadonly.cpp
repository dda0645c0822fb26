// Keys pressed in the fields of the test window that the user cannot edit, over a sitting,
// a handed-up script, an empty Sit for Test and preparing: nothing of the paper changes.

#include "sittingfixture.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

using namespace tq;

// Each data row brings the test window to a named state, presses one key in one field and compares
// the field and the paper's changed flag with what the row expects. The state is reached mostly
// through the window's own buttons and commands, with the file dialog's answer put in m_dialogs
// before the step that asks for it. The paper from module1() is shared with the window, so its
// flag shows what the key did. Read-only rows then leave the window, which must raise no prompt.
class TestSittingReadOnly : public QObject, public SittingFixture {
    Q_OBJECT

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

    // A key pressed in a field the user cannot edit changes nothing of the paper; one in
    // a field the user can edit marks it changed.  Then, where nothing was marked: after
    // a hand-up the quit ends the program at once, and elsewhere a switch asks nothing.
    void keyInReadOnlyField_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("readOnly");
        const int letter = Qt::Key_K, digit = Qt::Key_7;
        struct Row {
            const char* state;
            const char* field;
            int key;
            bool readOnly;
        };
        // The rows with false are the counterpart: they show that a key sent this way does reach a
        // field and set the flag, without which the read-only rows could pass on a lost key.
        const Row rows[] = {
            {"handed up", "NameSpField", letter, true},
            {"handed up", "NameSpField", Qt::Key_Backspace, true},
            {"handed up", "DurationHr", digit, true},
            {"handed up", "DurationMin", digit, true},
            {"handed up", "TimerHr", digit, true},
            {"handed up", "TimerMin", digit, true},
            {"handed up", "ClassSpField", letter, false},
            {"resumed script handed up", "NameSpField", letter, true},
            {"resumed script handed up", "ClassSpField", letter, true},
            {"resumed script handed up", "DateSpField", letter, true},
            {"resumed script handed up", "DateSpField", Qt::Key_Delete, true},
            {"empty Sit for Test", "NameSpField", letter, true},
            {"empty Sit for Test", "DurationHr", digit, true},
            {"empty Sit for Test", "DurationMin", digit, true},
            {"paper before Start", "NameSpField", letter, false},
            {"paper before Start", "DurationMin", digit, true},
            {"preparing", "WSTField", letter, false},
            {"preparing", "NameSpField", letter, false},
            {"preparing", "DurationHr", digit, false},
        };
        for (const Row& r : rows)
            QTest::addRow("%s: %s, %s", r.state, r.field,
                          qPrintable(QKeySequence(r.key).toString()))
                << QString::fromUtf8(r.state) << QString::fromUtf8(r.field) << r.key
                << r.readOnly;
    }

    void keyInReadOnlyField() {
        QFETCH(QString, state);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(bool, readOnly);
        Module1& m = module1();
        // True for "resumed script handed up" too, but not for "empty Sit for Test", which also
        // hands up yet is left by a switch.
        const bool handedUp = state.contains(QStringLiteral("handed up"));
        TestWindow* w = nullptr;
        if (state == QStringLiteral("preparing")) {
            w = TestWindow::instance();
            w->setUp(ActivityMode::PrepareTest);
        } else if (state == QStringLiteral("paper before Start")) {
            w = openPaper(600, 0);
        } else {
            w = startSitting(600, 0);
        }
        w = shownOnScreen(w);
        QVERIFY(w);
        if (state == QStringLiteral("resumed script handed up")) {
            // Saved part-way and opened again: the candidate goes on with the script.
            const QString script = path(QStringLiteral("part.tqt"));
            m_dialogs.saveAnswer = FolderItem(script);
            QCOMPARE(w->saveFile(false), SaveResult::Saved);
            m.Document2 = FolderItem(script);
            // No earlier pending action may be carried into the open.
            m.flag2 = PendingAction::None;
            QVERIFY(w->openTheFile());
            QCOMPARE(alert(w), QStringLiteral("Please continue with the test."));
        }
        // The hand-up is offered once a sum is answered with OK, hence the typed 9z. With a
        // duration of 600 and no time ticked away, HandUp asks for confirmation first.
        if (handedUp || state == QStringLiteral("empty Sit for Test")) {
            type(w, QStringLiteral("9z"));
            click(w->pushButton("OKButton1"));
            m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("script.tqt")));
            click(w->pushButton("HandUp"));
            click(ConfirmHandUp::instance()->pushButton("HandupButton"));
            QCOMPARE(m.FileStatus, PaperStatus::AScript);
            QCOMPARE(alert(w), MarkedText);
        }
        // Choosing the sitting again after the hand-up drops the saved script without asking and
        // leaves a paper of no sums.
        if (state == QStringLiteral("empty Sit for Test")) {
            ActivitySwitch::Choose(SwitchCommand::SitTest);
            QVERIFY(!promptShown());
            QCOMPARE(m.N, 0);
            QCOMPARE(w->activity(), ActivityMode::SitTest);
        }
        // The flag must be clear here, or its value after the key would prove nothing.
        QVERIFY(!m.TextHasChanged);
        // Getting to the state may already have asked for a save file, so the final count is
        // compared with this one and not with zero.
        const int saves = m_dialogs.saveCalls;
        TextField& f = w->textField(field);
        QCOMPARE(f.ReadOnly(), readOnly);
        const QString text = f.Text();
        QLineEdit* edit = lineEditOf(f);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(m.TextHasChanged, !readOnly);
        // An editable field has now changed the paper, so leaving would rightly ask to save.
        if (!readOnly)
            return;
        QCOMPARE(f.Text(), text);
        if (handedUp) {
            click(w->pushButton("CandidateQuit"));
            QCOMPARE(m_loopEnds.size(), 1);
            QVERIFY(!handUpShown());
        } else {
            ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            QCOMPARE(w->activity(), ActivityMode::PrepareTest);
        }
        QVERIFY(!promptShown());
        QCOMPARE(m_dialogs.saveCalls, saves);
    }
};

QTEST_MAIN(TestSittingReadOnly)
#include "tst_sittingreadonly.moc"
