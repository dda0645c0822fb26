// What a pupil meets around the sums: the window keeps its size, a pasted or dropped
// answer passes the same key filter as a typed one, a dash typed or pasted is a minus,
// and a print that does not happen leaves the window as it was.

#include "practice/typing.h"
#include "support/controlprobe.h"
#include "practice/window1support.h"

#include "platform/printservice.h"
#include "support/recordingprintservice.h"
#include "support/scopedprintservice.h"
#include "support/scopedrandomsource.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

using namespace tq;

// Drives the practice window with real key, clipboard, drag and resize events and checks the field
// text, the mark or the frame size that follows. Tests that start a session install a seeded
// random source first, because the start draws a sum, and the seed makes that draw repeat from run
// to run. The paste and drop tests reach the field through answerField(), while the others work on
// the window itself. The fixture is reset before each test and torn down after it, so the module
// state set by one test does not serve the next.
class TestWindow1Usability : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void windowKeepsItsSize();
    void pastedAnswerIsFiltered_data();
    void pastedAnswerIsFiltered();
    void droppedAnswerIsFiltered();
    void dashIsMarkedAsAMinus_data();
    void dashIsMarkedAsAMinus();
    void unprintedReportLeavesTheWindowAsItWas_data();
    void unprintedReportLeavesTheWindowAsItWas();

private:
    // Starts a session, so a ScopedRandomSource must already be in place when this is called. The
    // returned edit belongs to the window and must not be deleted by the caller.
    QLineEdit* answerField() {
        Window1* w = fx.ready(QStringLiteral("Ann"), 1, 1);
        fx.clickStart();
        QLineEdit* edit = lineEditOf(w->textField("Answer1"));
        edit->setFocus();
        return edit;
    }

    Window1Fixture fx;
};

void TestWindow1Usability::windowKeepsItsSize() {
    Window1* w = fx.open();
    QWidget* frame = w->surface()->window();
    QCOMPARE(w->surface()->width(), 733);
    QCOMPARE(w->surface()->height(), 550);
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what hold the frame: Qt clamps a resize to that range,
    // so asking for 120 by 90 more changes nothing.
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    const QSize size = frame->size();
    frame->resize(size + QSize(120, 90));
    QCOMPARE(frame->size(), size);
    frame->showMaximized();
    // A change of window state can arrive as events, so these are handled before the size is
    // compared.
    QCoreApplication::processEvents();
    QCOMPARE(frame->size(), size);
    QCOMPARE(w->surface()->width(), 733);
    QCOMPARE(w->surface()->height(), 550);
}

void TestWindow1Usability::pastedAnswerIsFiltered_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::newRow("en dash read as minus") << QStringLiteral("\u20138x") << "-8x";
    QTest::newRow("minus sign read as minus") << QStringLiteral("\u22123x+1/4") << "-3x+1/4";
    // The filter drops single characters and keeps the rest of the paste: four brackets go and
    // 2x+1/3 stays, instead of the whole text being refused.
    QTest::newRow("square and curly brackets kept out") << "[2x]+{1}/3" << "2x+1/3";
    QTest::newRow("line break kept out") << "x+1\n/4" << "x+1/4";
}

void TestWindow1Usability::pastedAnswerIsFiltered() {
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    SeededRandomSource source(5);
    ScopedRandomSource scoped(source);
    QLineEdit* edit = answerField();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), field);
    // Pasted after typed text, at the cursor.
    edit->clear();
    // The typed 2 must survive the second paste, so the first row ends as 2-8x. Shift+Insert
    // covers the other paste shortcut.
    QTest::keyClicks(edit, QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(edit->text(), QStringLiteral("2") + field);
}

void TestWindow1Usability::droppedAnswerIsFiltered() {
    SeededRandomSource source(6);
    ScopedRandomSource scoped(source);
    QLineEdit* edit = answerField();
    QMimeData data;
    data.setText(QStringLiteral("\u20138x{}"));
    // A real drag enters a widget before it drops, so both events are sent in that order. They
    // only point at `data`, which lives on the stack until both synchronous sends are done.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &drop);
    QCOMPARE(edit->text(), QStringLiteral("-8x"));
}

// The pupil copies the question's minus, an en dash, or types one (or a minus sign) on a
// keyboard that has it, and the answer is still right.
void TestWindow1Usability::dashIsMarkedAsAMinus_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("entered");
    for (const bool typed : {false, true}) {
        const QByteArray how = typed ? "typed " : "pasted ";
        QTest::newRow(how + "en dash") << typed << QStringLiteral("\u20138x/5");
        QTest::newRow(how + "minus sign") << typed << QStringLiteral("\u22128x/5");
    }
}

void TestWindow1Usability::dashIsMarkedAsAMinus() {
    QFETCH(bool, typed);
    QFETCH(QString, entered);
    SeededRandomSource source(7);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready(QStringLiteral("Ann"), 1, 1);
    fx.clickStart();
    Module1& m = module1();
    // The model answer is replaced after the sum is drawn, so the verdict does not hang on what
    // the seed produced. `m` refers to the live module state, which the OK press reads.
    m.slot(m.N).An1 = QStringLiteral("-8x/5");
    QLineEdit* edit = lineEditOf(w->textField("Answer1"));
    edit->setFocus();
    typing::enter(edit, entered, typed);
    QCOMPARE(edit->text(), QStringLiteral("-8x/5"));
    QTest::mouseClick(buttonOf(w->pushButton("OKButton")), Qt::LeftButton);
    QCOMPARE(m.slot(m.N).RorW, QStringLiteral("correct."));
}

void TestWindow1Usability::unprintedReportLeavesTheWindowAsItWas_data() {
    Window1Fixture::unprintedRunRows();
}

void TestWindow1Usability::unprintedReportLeavesTheWindowAsItWas() {
    QFETCH(bool, cancel);
    SeededRandomSource source(8);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready(QStringLiteral("Ann"), 0, 1);
    fx.clickStart();
    fx.answer(QStringLiteral("999z"));
    QCOMPARE(module1().slot(1).RorW, QStringLiteral("wrong."));

    const QStringList watched{"ContinueButton", "QuitButton", "PrintButton", "OKButton"};
    // Flattens what the pupil sees into strings, so that two snapshots can be compared as lists.
    // `watched` is captured by reference and must outlive the lambda.
    auto look = [w, &watched] {
        QStringList out;
        for (const QString& name : watched)
            out << QStringLiteral("%1 %2 %3")
                       .arg(name)
                       .arg(w->pushButton(name).Visible())
                       .arg(w->pushButton(name).Enabled());
        const StaticText& status = w->staticText("RorWStaticText");
        out << QStringLiteral("StaticText12 %1").arg(w->staticText("StaticText12").Visible())
            << QStringLiteral("status %1 %2").arg(status.Text(), status.TextColor().name())
            << QStringLiteral("score %1").arg(w->staticText("ScoreText").Text());
        return out;
    };
    // The correction has to be on show before the print, or the snapshots could not reveal that it
    // was lost.
    QVERIFY(w->staticText("StaticText12").Visible());
    fx.printNothing(w->pushButton("PrintButton"), cancel, look);
}

QTEST_MAIN(TestWindow1Usability)
#include "tst_window1usability.moc"
