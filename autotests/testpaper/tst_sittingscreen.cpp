// A candidate's sitting as the screen shows it: the paper and the marked script in their
// inks, the question, hint and answer canvases with nothing stale in any activity, and
// the paper drawn in the candidate's order and scrolled by rows.

#include "sittingfixture.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "support/recordinggraphicsbackend.h"
#include "testpaper/paperview.h"
#include "windowpixels.h"

#include <QImage>
#include <QTest>
#include <memory>

using namespace tq;

namespace {

// What the question (Canvas4), hint (Canvas3) and answer (Canvas5) canvases draw.
enum class CanvasLook {
    Answering,  // the question and the typed answer in their frames, the hint inked
    EmptyBoxes, // before Start: the white boxes in their frames, empty, and no hint
    Outside,    // outside the sitting: no question, no hint, the answer without a frame
    Unlooked,   // only that nothing stale is on screen
};

// The stages of one run, from a sitting to the next candidate's and on to preparing.
struct CanvasStage {
    const char* name;
    CanvasLook look;
    const char* shot; // the screenshot's name, or none
};
constexpr CanvasStage CanvasStages[] = {
    {"sitting", CanvasLook::Answering, "1-sitting"},
    {"handed up", CanvasLook::Unlooked, nullptr},
    {"the paper opened again", CanvasLook::EmptyBoxes, nullptr},
    {"checking, no script", CanvasLook::Outside, nullptr},
    {"checking a script", CanvasLook::Outside, "2-checking"},
    {"the next candidate's paper", CanvasLook::EmptyBoxes, "3-next-candidate"},
    {"preparing", CanvasLook::Outside, "4-preparing"},
    {"preparing, shown again", CanvasLook::Unlooked, nullptr},
};

} // namespace

class TestSittingScreen : public QObject, public SittingFixture {
    Q_OBJECT

private:
    // The question, hint and answer canvases on screen against a fresh paint of the
    // whole window: "" when they agree, else where they differ.
    QString staleCanvases(TestWindow* w, const QString& when) {
        QWidget* frame = w->surface()->window();
        const QImage screen = pixels::onScreen(frame).convertToFormat(QImage::Format_RGB32);
        const QImage fresh = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != fresh.size())
            return when + QStringLiteral(": the screen is not the window's size");
        for (const char* name : {"Canvas4", "Canvas3", "Canvas5"}) {
            QWidget* c = w->canvas(QString::fromUtf8(name)).widget();
            const int differ =
                pixels::differing(screen, fresh, QRect(c->mapTo(frame, QPoint(0, 0)), c->size()));
            if (differ)
                return QStringLiteral("%1: %2 pixels of %3 are stale").arg(when).arg(differ).arg(name);
        }
        return QString();
    }

    // Takes the window of a started sitting to stage `stage` of CanvasStages from the
    // stage before it.
    void passCanvasStage(TestWindow* w, int stage) {
        Module1& m = module1();
        const QString paper = path(QStringLiteral("Algebra.tqt"));
        const QString script = path(QStringLiteral("Algebra(Ann Lee).tqt"));
        auto dontSave = [] {
            if (windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible())
                QuitDialogBox3::instance()->DontSavebutton_Action();
        };
        switch (stage) {
        case 0: // a wrong answer marked, the next one typed, the window on screen
            answer(w, QStringLiteral("9z"));
            QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
            type(w, QStringLiteral("3a^2b"));
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
            break;
        case 1:
            m_dialogs.saveAnswer = FolderItem(script);
            tick(w, 605);
            w->HandUp_Action();
            QCOMPARE(m.FileStatus, PaperStatus::AScript);
            break;
        case 2: // for the next candidate, still in the sitting
            m_dialogs.openAnswer = FolderItem(paper);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
            break;
        case 3:
            ActivitySwitch::Choose(SwitchCommand::CheckAScripts);
            dontSave();
            QCOMPARE(w->activity(), ActivityMode::CheckAScripts);
            break;
        case 4:
            m_dialogs.openAnswer = FolderItem(script);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.NameSp, QStringLiteral("Ann Lee"));
            break;
        case 5:
            ActivitySwitch::Choose(SwitchCommand::SitTest);
            QCOMPARE(w->activity(), ActivityMode::SitTest);
            m_dialogs.openAnswer = FolderItem(paper);
            ActivitySwitch::Choose(SwitchCommand::FileOpen);
            QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
            break;
        case 6: // the candidate's order drawn for the paper is a change the examiner may drop
            ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            dontSave();
            QCOMPARE(w->activity(), ActivityMode::PrepareTest);
            break;
        default:
            w->Hide();
            w->Show();
            QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
            break;
        }
    }

private slots:
    void initTestCase() { beginSuite(); }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

    // A sitting as the candidate sees it: the paper drawn, the question and the typed
    // answer under it.  With TQ_SCREENSHOT_DIR set the window is saved there as PNG.
    void lookOfASitting() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        for (int p = 1; p <= 3; ++p) {
            answer(w, p == 2 ? QStringLiteral("9z") : m_accepted.at(SittingMarker::ShownSum(m)).first());
            QTest::keyClick(lineEditOf(w->textField("Answer1")), Qt::Key_Up);
        }
        type(w, QStringLiteral("3a^2b"));
        tick(w, 754 - 600);
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        // Pixels of the paper canvas: black text on white, and once the script is marked
        // its score and marks in red.
        const QRect paper(27 + 40, 174 + 10, 500, 300);
        auto countIn = [&](const QImage& shot, auto&& pick) {
            int n = 0;
            for (int y = paper.top(); y < paper.bottom(); y += 2)
                for (int x = paper.left(); x < paper.right(); x += 2)
                    if (pick(shot.pixel(x, y)))
                        ++n;
            return n;
        };
        auto dark = [](QRgb c) { return qGray(c) < 100; };
        auto red = [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; };
        QImage shot;
        auto grabbed = [&] {
            shot = w->surface()->window()->grab().toImage();
            return !shot.isNull();
        };
        auto save = [&](const QString& name) {
            const QByteArray dir = qgetenv("TQ_SCREENSHOT_DIR");
            if (!dir.isEmpty())
                shot.save(QString::fromLocal8Bit(dir) + u'/' + name);
        };
        QTRY_VERIFY(grabbed() && countIn(shot, dark) > 200);
        QCOMPARE(countIn(shot, red), 0); // no verdict is shown while the paper is sat
        save(QStringLiteral("sitting.png"));
        // Handed up: the marked script with its score line, ticks and crosses.
        tick(w, 605);
        QVERIFY(w->textField("Answer1").Enabled());
        m_dialogs.saveAnswer = FolderItem(path(QStringLiteral("shot.tqt")));
        w->HandUp_Action();
        QCOMPARE(m.FileStatus, PaperStatus::AScript);
        QTRY_VERIFY(grabbed() && countIn(shot, dark) > 200 && countIn(shot, red) > 20);
        save(QStringLiteral("handed-up.png"));
    }

    // What the screen holds of the question, hint and answer canvases is what a fresh paint
    // of the window gives, in every activity: after a sitting and its hand-up, in Check
    // Answer Scripts with and without a script, back in the sitting with another
    // candidate, and in Prepare Test Paper, also after the window is hidden and shown.
    // The screen is read from the window's backing store, where a canvas left unpainted
    // keeps whatever it showed before.  Each row runs the stages up to its own, with
    // nothing stale on screen at any of them (what one stage leaves on screen is what a
    // canvas left unpainted at the next would show), and looks at its own.
    void canvasesShowNothingStale_data() {
        QTest::addColumn<int>("stage");
        for (int i = 0; i < int(std::size(CanvasStages)); ++i)
            QTest::newRow(CanvasStages[i].name) << i;
    }

    void canvasesShowNothingStale() {
        QFETCH(int, stage);
        TestWindow* w = startSitting();
        QVERIFY(w);
        for (int i = 0; i <= stage; ++i) {
            passCanvasStage(w, i);
            if (QTest::currentTestFailed())
                return;
            const QString found = staleCanvases(w, QString::fromUtf8(CanvasStages[i].name));
            QVERIFY2(found.isEmpty(), qPrintable(found));
        }
        const CanvasStage& at = CanvasStages[stage];
        auto look = [w](const char* name) {
            return pixels::painted(w->canvas(QString::fromUtf8(name)).widget());
        };
        switch (at.look) {
        case CanvasLook::Answering:
            QVERIFY(pixels::framed(look("Canvas4")));
            QVERIFY(pixels::inked(look("Canvas4")));
            QVERIFY(pixels::inked(look("Canvas3")));
            QVERIFY(pixels::unframed(look("Canvas3")));
            QVERIFY(pixels::framed(look("Canvas5")));
            QVERIFY(pixels::inked(look("Canvas5")));
            break;
        case CanvasLook::EmptyBoxes:
            for (const char* name : {"Canvas4", "Canvas5"}) {
                QVERIFY2(pixels::framed(look(name)), name);
                QVERIFY2(!pixels::inked(look(name)), name);
            }
            QVERIFY(pixels::blank(look("Canvas3")));
            break;
        case CanvasLook::Outside:
            QVERIFY(pixels::blank(look("Canvas4")));
            QVERIFY(pixels::blank(look("Canvas3")));
            QVERIFY(pixels::unframed(look("Canvas5")));
            break;
        case CanvasLook::Unlooked:
            break;
        }
        if (at.shot)
            pixels::keep(pixels::onScreen(w->surface()->window()), QString::fromUtf8(at.shot));
    }

    // The paper on screen: drawn on the recording surface in the candidate's order while
    // sitting, in the chosen order while checking; the scroll bar moves it by rows.
    void paperOnScreenAndItsOrder() {
        TestWindow* w = startSitting();
        QVERIFY(w);
        Module1& m = module1();
        auto rowsDrawn = [&](ActivityMode mode, int listIndex) {
            auto backend = std::make_shared<RecordingGraphicsBackend>(582, 327);
            Graphics g(backend);
            PaperViewInput in;
            in.activity = mode;
            in.displayListIndex = listIndex;
            in.maxMarks = QString();
            PaperView::paint(g, m, PaperView::layOut(g, m, in));
            QStringList questions;
            for (const auto& op : backend->strings())
                if (op.x == 126 && op.style.italic)
                    questions << op.text;
            return questions;
        };
        m.yDocFirstLine = 48;
        // A known candidate's order: the paper backwards.
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).QOrder = m.N + 1 - i;
        QStringList expected, own;
        for (int i = 1; i <= m.N; ++i) {
            const SumSlot& s = m.slot(m.slot(i).QOrder);
            if (s.Topic == ExpressionsTopicCode)
                expected << s.Q1;
            if (m.slot(i).Topic == ExpressionsTopicCode)
                own << m.slot(i).Q1;
        }
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected != own);
        QCOMPARE(rowsDrawn(ActivityMode::SitTest, 0), expected);
        QCOMPARE(rowsDrawn(ActivityMode::CheckAScripts, 0), expected);
        QCOMPARE(rowsDrawn(ActivityMode::CheckAScripts, 1), own);
        QCOMPARE(rowsDrawn(ActivityMode::PrepareTest, 0), own);

        // Scrolling: the paper taller than the view ends 15 pixels above its bottom edge;
        // each step of the bar moves the paper up by the mean row height.
        w->ActivateScrollBar();
        QVERIFY(w->scrollBar("ScrollBar1").Enabled());
        {
            Canvas& view = w->canvas("Canvas1");
            const double r = view.Graphics().StringHeight(m.Instructions, view.Width() - 52) +
                             120 + 32.0 * m.N;
            QVERIFY(r > view.Height());
            QCOMPARE(m.AveHeight, r / m.N);
            QCOMPARE(m.yDocFirstLine, ToInteger(view.Height() - r - 15));
            QCOMPARE(w->scrollBar("ScrollBar1").Value(),
                     ToInteger(m.N - view.Height() / m.AveHeight + 1));
        }
        QVERIFY(m.AveHeight > 0);
        const int step = w->scrollBar("ScrollBar1").Value() == 5 ? 6 : 5;
        w->scrollBar("ScrollBar1").SetValue(step);
        QCOMPARE(m.yDocFirstLine, ToInteger(48 - m.AveHeight * step));
        // Moving to the last position brings its row into view: the paper's end 15
        // pixels below the canvas's bottom edge, at most.
        w->textField("TextField1").SetText(Str(m.N));
        const int h = w->canvas("Canvas1").Height();
        const double bottom = PaperView::heightTo(w->canvas("Canvas1").Graphics(), m,
                                                  w->canvas("Canvas1").Width(), m.N);
        QCOMPARE(m.yDocFirstLine, ToInteger(h - bottom + 15));
        // The checker's choice of order repaints from the top.
        w->DisplayPopUp_Change();
        QCOMPARE(m.yDocFirstLine, 48);
        QCOMPARE(w->scrollBar("ScrollBar1").Value(), 0);
    }
};

QTEST_MAIN(TestSittingScreen)
#include "tst_sittingscreen.moc"
