/*
 * Exercises windows that are built from layout tables, checking where their controls stand, when
 * they show, which events reach them and when they are destroyed. The small window classes
 * describe themselves in windowLayout(), and a test gets one through instance(), which builds it
 * on demand. Their event handlers write to one shared journal, so a test compares the order of
 * events as a list of strings. Since journal, windows and loop-end hook are shared by the whole
 * run, cleanup() clears them after each test. The static counters and refuse flags are not cleared
 * there, so tests that count opens or quit set them first.
 */
#include "platform/application.h"
#include "support/stateprobe.h"
#include "support/controlprobe.h"
#include "platform/controls.h"
#include "platform/nilobjectexception.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "support/loopendhook.h"

#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace tq;

namespace {

// Everything the test windows do lands here, in order.
QStringList& journal() {
    // Created on the first call and kept until the program ends, so an entry outlives the window
    // that wrote it. Tests compare the whole list, which is why it has to be empty when a test
    // starts.
    static QStringList log;
    return log;
}

// A window with one control of nearly every kind, a control array, a rectangle holding a
// child and a tab panel holding one control per tab.
class LayoutWindow : public Window {
public:
    static LayoutWindow* instance() { return windowInstance<LayoutWindow>(); }
    static inline int builds = 0;
    int serial = ++builds;

protected:
    // The rows of controlsStandWhereTheTableSays_data() repeat these rectangles, so a change here
    // needs the same change there. Starting hidden matters too: visibleIsTheControlsOwnFlag()
    // checks the controls before the first Show().
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("Layout").size(640, 480).hidden();
        // Positions are in window coordinates even for a control with a parent: Inside is given as
        // 240, 30, not as 6, 10 from the corner of Frame. The Wells entries share one name and are
        // told apart by the index that follows it.
        l.controls = {
            ctl::StaticText("Caption", 10, 12, 200, 20).text("Hello").font("Helvetica", 14),
            ctl::PushButton("OKButton", 591 - 100, 379 - 100, 76, 20).caption("OK"),
            ctl::TextField("NameField", 231, 180, 380, 24).limit(40),
            ctl::TextArea("Notes", 20, 300, 200, 80),
            ctl::RadioButton("RadioButton1", 150, 136, 18, 18),
            ctl::CheckBox("EasyCkBox", 214, 107, 20, 20),
            ctl::PopupMenu("PopupMenu1", 33, 60, 170, 20).items({"One", "Two"}).listIndex(0),
            ctl::Canvas("Canvas1", 238, 290, 283, 31),
            ctl::ImageWell("Wells", 1, 208, 420, 32, 32),
            ctl::ImageWell("Wells", 2, 265, 420, 32, 32),
            ctl::ImageWell("Wells", 3, 321, 420, 32, 32),
            ctl::ScrollBar("ScrollBar1", 610, 174, 16, 200).range(0, 200),
            ctl::UpDownArrows("LittleArrows1", 70, 200, 13, 23),
            ctl::Separator("Separator1", 10, 250, 300, 4),
            ctl::Line("Stroke", 400, 40, 500, 60).border(2).lineColor(hex(0xFF0000)),
            ctl::Rectangle("Frame", 234, 20, 120, 60).fill(hex(0xFFFFFF)).border(3),
            ctl::StaticText("Inside", 240, 30, 60, 20).text("in").parent("Frame"),
            ctl::Timer("Timer1", 0, 1000),
            ctl::TabPanel("Tabs", 360, 100, 260, 150).items({"First", "Second"}),
            ctl::StaticText("OnFirst", 370, 140, 80, 20).text("1").parent("Tabs").onTab(1),
            ctl::StaticText("OnSecond", 370, 170, 80, 20).text("2").parent("Tabs").onTab(2),
        };
        return l;
    }
};

// Counts its openings, closings and constructions, so a test can tell a reused window from a newly
// built one, and has a button whose handler closes the window it belongs to.
class CountingWindow : public Window {
public:
    static CountingWindow* instance() { return windowInstance<CountingWindow>(); }
    static inline int opens = 0;
    static inline int closes = 0;
    static inline int builds = 0;
    // Identifies the object better than its address, which the allocator may hand out again once
    // an earlier window is deleted. The count is never reset, so no two windows of this class
    // share a serial.
    int serial = ++builds;

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("Counting").size(200, 100).hidden();
        l.controls = {
            ctl::PushButton("CloseButton", 10, 10, 80, 20).caption("Close"),
            ctl::StaticText("Note", 10, 40, 100, 20),
        };
        // Ties a control's name and an event's name to a member function. Both names are plain
        // strings, so the compiler cannot catch a misspelt one.
        l.bindings = {{"CloseButton", "Action", &CountingWindow::CloseButton_Action}};
        return l;
    }
    // Runs while instance() is still building the window, so opens has already gone up when the
    // accessor returns.
    void Event_Open() override {
        ++opens;
        // The controls exist by now, with their table's settings.
        journal() << "open:" + pushButton("CloseButton").Caption();
    }
    void Event_Close() override { ++closes; }

private:
    // Closing its own window, then working on: the rest of the handler must run safely.
    void CloseButton_Action() {
        CountingWindow::instance()->Close();
        // Goes through this object's own controls, not through instance(): after Close() the
        // accessor would build a second window, and the text would land there.
        staticText("Note").SetText("after close");
        journal() << "handler ran on:" + staticText("Note").Text();
    }
};

// Windows that take part in a quit; one of them can be told to refuse.
template <int N> class QuitWindow : public Window {
public:
    static QuitWindow* instance() { return windowInstance<QuitWindow>(); }
    // Every N is a class of its own, so each has a separate flag as well as a separate window. The
    // flag outlives the window and keeps its value from one test to the next.
    static inline bool refuse = false;

protected:
    // Without hidden() the window is shown as soon as instance() has built it; the quit test
    // relies on that when it checks Visible().
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title(QStringLiteral("Quit %1").arg(N)).size(150, 80);
        return l;
    }
    // Returning true keeps the window open. The flag is logged as 1 when the whole program is
    // quitting and as 0 when just this window is closing, so "cancelclose2:1" and "cancelclose2:0"
    // tell the two cases apart.
    bool Event_CancelClose(bool appQuitting) override {
        journal() << QStringLiteral("cancelclose%1:%2").arg(N).arg(appQuitting);
        return refuse;
    }
    // For window 1 this runs in the middle of an outer Quit, so the nested call must neither ask
    // the windows again nor replace the outer exit code.
    void Event_Close() override {
        journal() << QStringLiteral("close%1").arg(N);
        // The home window ends the program when it closes: a Quit inside a Quit.
        if (N == 1)
            Quit(0);
    }
};

// A save-changes style dialog used to check modality and the default and cancel keys.
class ModalWindow : public Window {
public:
    static ModalWindow* instance() { return windowInstance<ModalWindow>(); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("TermoQuill Test")
            .frame(FrameKind::MovableModal)
            .size(430, 122)
            .placement(3)
            .closeButton(false)
            .hidden();
        l.controls = {
            ctl::StaticText("QuitDialogText", 57, 11, 352, 38).multiline().font("System", 12),
            ctl::PushButton("DontSavebutton", 57, 85, 88, 20).caption("Don't Save").tab(0),
            ctl::PushButton("CancelButton", 221, 85, 78, 20)
                .caption("Cancel")
                .cancelButton()
                .tab(4),
            ctl::PushButton("SaveButton", 311, 85, 88, 20).caption("Save").defaultButton().tab(1),
        };
        // DontSavebutton has no handler on purpose of the key test: a Return that pressed it
        // instead of SaveButton would leave no entry, and the journal comparison would fail.
        l.bindings = {
            {"CancelButton", "Action", &ModalWindow::CancelButton_Action},
            {"SaveButton", "Action", &ModalWindow::SaveButton_Action},
        };
        return l;
    }

private:
    void CancelButton_Action() { journal() << "Cancel"; }
    void SaveButton_Action() { journal() << "Save"; }
};

class ActiveWindow : public Window {
public:
    static ActiveWindow* instance() { return windowInstance<ActiveWindow>(); }

protected:
    // Not hidden, so instance() alone puts it on screen and the activation test needs no Show().
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(100, 80);
        return l;
    }
    void Event_Activate() override { journal() << "activate"; }
    void Event_Deactivate() override { journal() << "deactivate"; }
};

// A handler of the wrong shape for its event.
class MisboundWindow : public Window {
public:
    static MisboundWindow* instance() { return windowInstance<MisboundWindow>(); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(100, 100).hidden();
        l.controls = {ctl::TextField("Field", 0, 0, 50, 20)};
        // Field_Action takes no arguments, which does not fit KeyDown. The table accepts it at
        // compile time; the mismatch comes to light at run time, while the window is being built.
        l.bindings = {{"Field", "KeyDown", &MisboundWindow::Field_Action}};
        return l;
    }

private:
    void Field_Action() {}
};

class AnchoredWindow : public Window {
public:
    static AnchoredWindow* instance() { return windowInstance<AnchoredWindow>(); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        // The starting height equals the minimum height, so the test stretches the window first
        // and then returns to 605, never going below it.
        l.window.size(822, 605).minSize(800, 605).resizable().hidden();
        // One control for each case: Paper is held at top and bottom and stretches, Print is held
        // at the bottom and moves, Heading has no anchor and stays put.
        l.controls = {
            ctl::Canvas("Paper", 27, 174, 582, 327).anchorTopBottom(),
            ctl::PushButton("Print", 668, 185, 120, 20).anchorBottom(),
            ctl::StaticText("Heading", 326, 10, 171, 23),
        };
        return l;
    }
};

class MouseWindow : public Window {
public:
    static MouseWindow* instance() { return windowInstance<MouseWindow>(); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(200, 150);
        l.controls = {ctl::PushButton("Button", 100, 100, 80, 20)};
        return l;
    }
    // The coordinates are relative to the window's content area, the same system the layout table
    // uses.
    bool Event_MouseDown(int x, int y) override {
        journal() << QStringLiteral("down:%1,%2").arg(x).arg(y);
        return true;
    }
    void Event_MouseUp(int x, int y) override {
        journal() << QStringLiteral("up:%1,%2").arg(x).arg(y);
    }
};

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    // Redirects the standard paths to test locations, so a run does not touch the user's own
    // settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs after every test and every data row. The order matters: discarded windows may still
    // wait for a deferred delete, which is forced here, and the journal is emptied afterwards so
    // that anything written on the way out is dropped as well. The hook has to go because tests
    // install lambdas that capture their own local variables by reference.
    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        journal().clear();
        LoopEndHook::set(nullptr);
    }

    // Supplies the rows for the test of the same name. An index of -1 stands for a control outside
    // any array. Stroke has no row; lineKeepsItsEndPoints() checks it by its end points instead.
    void controlsStandWhereTheTableSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("rect");
        const auto row = [](const char* tag, const char* name, int index, ControlKind kind,
                            QRect rect) {
            QTest::newRow(tag) << QString::fromLatin1(name) << index << int(kind) << rect;
        };
        row("label", "Caption", -1, ControlKind::StaticText, {10, 12, 200, 20});
        // The table writes this position as 591 - 100 and 379 - 100, which gives 491 and 279.
        row("button", "OKButton", -1, ControlKind::PushButton, {491, 279, 76, 20});
        row("field", "NameField", -1, ControlKind::TextField, {231, 180, 380, 24});
        row("text area", "Notes", -1, ControlKind::TextArea, {20, 300, 200, 80});
        row("radio button", "RadioButton1", -1, ControlKind::RadioButton, {150, 136, 18, 18});
        row("check box", "EasyCkBox", -1, ControlKind::CheckBox, {214, 107, 20, 20});
        row("popup", "PopupMenu1", -1, ControlKind::PopupMenu, {33, 60, 170, 20});
        row("canvas", "Canvas1", -1, ControlKind::Canvas, {238, 290, 283, 31});
        row("well 1", "Wells", 1, ControlKind::ImageWell, {208, 420, 32, 32});
        row("well 3", "Wells", 3, ControlKind::ImageWell, {321, 420, 32, 32});
        row("scroll bar", "ScrollBar1", -1, ControlKind::ScrollBar, {610, 174, 16, 200});
        row("arrows", "LittleArrows1", -1, ControlKind::UpDownArrows, {70, 200, 13, 23});
        row("separator", "Separator1", -1, ControlKind::Separator, {10, 250, 300, 4});
        row("rectangle", "Frame", -1, ControlKind::Rectangle, {234, 20, 120, 60});
        row("child of rectangle", "Inside", -1, ControlKind::StaticText, {240, 30, 60, 20});
        row("tab panel", "Tabs", -1, ControlKind::TabPanel, {360, 100, 260, 150});
        row("on a tab", "OnSecond", -1, ControlKind::StaticText, {370, 170, 80, 20});
    }
    void controlsStandWhereTheTableSays() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QRect, rect);
        LayoutWindow* w = LayoutWindow::instance();
        Control& c = w->control(name, index);
        QCOMPARE(c.Name(), name);
        QCOMPARE(c.Index(), index);
        QCOMPARE(int(c.kind()), kind);
        // geometry() is relative to the widget's Qt parent, while the mapTo() check below is
        // relative to the content area. Both can hold only if that parent's origin coincides with
        // the content area's, so Inside must report 240, 30 here and not an offset within Frame.
        QCOMPARE(c.widget()->geometry(), rect);
        // Window coordinates, whatever the parent control: the widget sits there in the
        // window's content area.
        QCOMPARE(c.widget()->mapTo(w->surface(), QPoint(0, 0)), rect.topLeft());
    }

    void controlArrayMembersByIndexOnly() {
        LayoutWindow* w = LayoutWindow::instance();
        QCOMPARE(w->imageWell("Wells", 2).widget()->x(), 265);
        // The array runs from 1 to 3, so 0 and 4 probe just outside both ends. findControl()
        // answers a miss with null, whereas control() throws.
        QVERIFY(!w->findControl("Wells", 0));
        QVERIFY(!w->findControl("Wells", 4));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, w->control("Wells"));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, w->control("NoSuchControl"));
        // Asked as the wrong kind, a control is as good as missing.
        QVERIFY_THROWS_EXCEPTION(NilObjectException, w->pushButton("NameField"));
    }

    void lineKeepsItsEndPoints() {
        Line& l = LayoutWindow::instance()->controlAs<Line>("Stroke");
        QCOMPARE(QList<int>({StateProbe::X1(l), StateProbe::Y1(l), StateProbe::X2(l), StateProbe::Y2(l)}), QList<int>({400, 40, 500, 60}));
        QCOMPARE(StateProbe::BorderWidth(l), 2);
        QCOMPARE(StateProbe::LineColor(l), QColor(255, 0, 0));
        // Its widget covers both ends.
        const QRect covered = l.widget()->geometry();
        // QRect::contains() counts the right and bottom edges as width - 1 and height - 1. A 100
        // by 20 widget at 400, 40 would end at 499, 59 and miss the second point, so the widget
        // must be at least one pixel larger each way.
        QVERIFY(covered.contains(400, 40) && covered.contains(500, 60));
    }

    // Keeps two things apart: Visible() is the flag set on the control, while
    // widget()->isVisible() also depends on the window being shown.
    void visibleIsTheControlsOwnFlag() {
        LayoutWindow* w = LayoutWindow::instance(); // built hidden
        QVERIFY(!w->Visible());
        Control& button = w->control("OKButton");
        QVERIFY(button.Visible()); // unlike a widget of a hidden window
        QVERIFY(!button.widget()->isVisible());
        button.SetVisible(false);
        QVERIFY(!button.Visible());
        // The flag was turned off while the window was hidden; showing the window must not bring
        // the button back.
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        QVERIFY(!button.widget()->isVisible());
        button.SetVisible(true);
        QVERIFY(button.widget()->isVisible());
        w->Hide();
        QVERIFY(button.Visible());
    }

    // Inside is on screen only while its own flag and Frame's are both on. The steps turn off
    // first one and then the other, checking that neither change overwrites the other's flag.
    void childFollowsItsParentButKeepsItsFlag() {
        LayoutWindow* w = LayoutWindow::instance();
        w->Show();
        Control& frame = w->control("Frame");
        Control& inside = w->control("Inside");
        QVERIFY(inside.widget()->isVisible());
        frame.SetVisible(false);
        QVERIFY(inside.Visible());
        QVERIFY(!inside.widget()->isVisible());
        // Showing the rectangle shows only what is set visible on it.
        inside.SetVisible(false);
        frame.SetVisible(true);
        QVERIFY(!inside.widget()->isVisible());
        inside.SetVisible(true);
        QVERIFY(inside.widget()->isVisible());
    }

    void controlsOnATabShowWithTheirTab() {
        LayoutWindow* w = LayoutWindow::instance();
        w->Show();
        TabPanel& tabs = w->controlAs<TabPanel>("Tabs");
        // Value() counts tabs from 0 while onTab() counts from 1, so OnFirst, placed with
        // onTab(1), shows at value 0.
        QCOMPARE(tabs.Value(), 0);
        QCOMPARE(tabsOf(tabs)->tabText(1), QString("Second"));
        QVERIFY(w->control("OnFirst").widget()->isVisible());
        QVERIFY(!w->control("OnSecond").widget()->isVisible());
        QVERIFY(w->control("OnSecond").Visible());
        // Switches the tab on the Qt widget itself, as a user's click would, so the controls must
        // follow the widget's own change.
        tabsOf(tabs)->setCurrentIndex(1);
        QVERIFY(!w->control("OnFirst").widget()->isVisible());
        QVERIFY(w->control("OnSecond").widget()->isVisible());
    }

    void accessorBuildsOnceAndAfreshAfterClose() {
        // The counters are static and other tests open and close this window too, so they start
        // from zero here.
        CountingWindow::opens = 0;
        CountingWindow::closes = 0;
        CountingWindow* first = CountingWindow::instance();
        QCOMPARE(CountingWindow::opens, 1);
        QCOMPARE(journal(), QStringList({"open:Close"}));
        QCOMPARE(CountingWindow::instance(), first);
        QCOMPARE(CountingWindow::instance()->serial, first->serial);
        QCOMPARE(CountingWindow::opens, 1);
        QVERIFY(windowIsLive<CountingWindow>());

        first->Close();
        QCOMPARE(CountingWindow::closes, 1);
        // Asked through windowIsLive() because instance() would answer by building a new window.
        QVERIFY(!windowIsLive<CountingWindow>());
        CountingWindow* second = CountingWindow::instance();
        QVERIFY(second->serial != first->serial);
        QCOMPARE(CountingWindow::opens, 2);
        QVERIFY(!second->isClosed());
    }

    void closingInsideItsOwnHandlerIsSafe() {
        CountingWindow* w = CountingWindow::instance();
        // A QPointer turns null when its object is destroyed, which lets the test see the exact
        // point of deletion without touching a dead window.
        QPointer<Window> guard(w);
        // mouseClick() delivers press and release directly, so the handler has finished by the
        // time it returns, with no deferred delete processed in between.
        QTest::mouseClick(w->pushButton("CloseButton").widget(), Qt::LeftButton);
        // The handler ran to its end on the closed window ...
        QCOMPARE(journal().last(), QString("handler ran on:after close"));
        QVERIFY(guard);
        QVERIFY(guard->isClosed());
        // ... which goes once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void quitStoppedByOneWindowClosesNothing() {
        int loopEnds = 0;
        LoopEndHook::set([&](int) { ++loopEnds; });
        QuitWindow<1>::refuse = false;
        QuitWindow<2>::refuse = true;
        QuitWindow<3>::refuse = false;
        QuitWindow<1>::instance();
        QuitWindow<2>::instance();
        QuitWindow<3>::instance();
        Quit(0);
        // Windows are asked in the order they were built, and the first refusal ends the asking:
        // window 3 has no entry. Window 1 had agreed, yet it stays open too.
        QCOMPARE(journal(), QStringList({"cancelclose1:1", "cancelclose2:1"}));
        QVERIFY(windowIsLive<QuitWindow<1>>());
        QVERIFY(windowIsLive<QuitWindow<2>>());
        QVERIFY(windowIsLive<QuitWindow<3>>());
        QVERIFY(QuitWindow<1>::instance()->Visible());
        QCOMPARE(loopEnds, 0);
        // A refused quit must also take back the quitting state, or the program would go on as if
        // it were still shutting down.
        QVERIFY(!Application::instance().isQuitting());
    }

    void quitAskedByAllClosesAllAndEndsTheLoop() {
        QList<int> codes;
        LoopEndHook::set([&](int code) { codes << code; });
        QuitWindow<1>::refuse = false;
        QuitWindow<2>::refuse = false;
        QuitWindow<3>::refuse = false;
        QuitWindow<1>::instance();
        QuitWindow<2>::instance();
        QuitWindow<3>::instance();
        Quit(3);
        // Two full passes: every window is asked before the first one closes. The Quit(0) made by
        // window 1 as it closes adds no second round of questions.
        QCOMPARE(journal(), QStringList({"cancelclose1:1", "cancelclose2:1", "cancelclose3:1",
                                         "close1", "close2", "close3"}));
        QVERIFY(!windowIsLive<QuitWindow<1>>());
        QVERIFY(!windowIsLive<QuitWindow<2>>());
        QVERIFY(!windowIsLive<QuitWindow<3>>());
        // One entry means the loop was ended once, and the 3 shows that the outer code won over
        // the nested Quit(0).
        QCOMPARE(codes, QList<int>({3}));
    }

    void closeBoxAsksCancelCloseFirst() {
        QuitWindow<2>::refuse = true;
        QuitWindow<2>* w = QuitWindow<2>::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        // Closes the Qt window directly, the route a click on the close box takes, instead of
        // calling the framework's Close().
        w->surface()->window()->close();
        QCOMPARE(journal(), QStringList({"cancelclose2:0"}));
        QVERIFY(!w->isClosed());
        QuitWindow<2>::refuse = false;
        // Close() from code asks as well, hence a second "cancelclose2:0"; this time the answer is
        // no refusal and the window closes.
        w->Close();
        QCOMPARE(journal(), QStringList({"cancelclose2:0", "cancelclose2:0", "close2"}));
        QVERIFY(w->isClosed());
    }

    void movableModalShowIsModalAndReturns() {
        ModalWindow* w = ModalWindow::instance();
        QVERIFY(!w->Visible());
        w->Show(); // would never come back here if it ran a modal loop
        QVERIFY(w->Visible());
        QCOMPARE(w->surface()->window()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(w->Title(), QString("TermoQuill Test"));
        QCOMPARE(w->surface()->size(), QSize(430, 122));
        QVERIFY(!(w->surface()->window()->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(w->pushButton("SaveButton").Default());
        QVERIFY(w->pushButton("CancelButton").Cancel());
        // Return presses Save and Escape presses Cancel, wherever the focus is.
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        // The key goes to a button that is not the default one, and still has to end up at
        // SaveButton.
        QTest::keyClick(w->pushButton("DontSavebutton").widget(), Qt::Key_Return);
        QTest::keyClick(w->surface()->window(), Qt::Key_Escape);
        QCOMPARE(journal(), QStringList({"Save", "Cancel"}));
    }

    void activationEventsFollowTheActiveWindow() {
        ActiveWindow* w = ActiveWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        QApplication::setActiveWindow(w->surface()->window());
        // Activation arrives through the event loop, so this keeps processing events until the
        // entry appears or the wait times out.
        QTRY_VERIFY(journal().contains("activate"));
        journal().clear();
        // This window logs nothing when it opens or becomes active, so the only entry expected is
        // the "deactivate" of the one losing focus.
        QuitWindow<3>* other = QuitWindow<3>::instance();
        QVERIFY(QTest::qWaitForWindowExposed(other->surface()->window()));
        QApplication::setActiveWindow(other->surface()->window());
        QTRY_COMPARE(journal(), QStringList({"deactivate"}));
    }

    void handlerOfTheWrongShapeStopsTheBuild() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MisboundWindow::instance());
        // The failed build must leave nothing registered, or a later instance() could return a
        // half-built window.
        QVERIFY(!windowIsLive<MisboundWindow>());
    }

    void anchoredControlsFollowTheWindowsHeight() {
        AnchoredWindow* w = AnchoredWindow::instance();
        // Qt holds back the resize event of a widget that is not visible, so the window is shown
        // before its size changes.
        w->Show();
        // The height grows by 100, from 605 to 705. Paper goes from 327 to 427 high with its top
        // still at 174, and Print moves from 185 to 285 at its old height.
        w->surface()->resize(822, 705);
        QCOMPARE(w->canvas("Paper").Height(), 427);
        QCOMPARE(w->canvas("Paper").widget()->y(), 174);
        QCOMPARE(w->pushButton("Print").widget()->y(), 285);
        QCOMPARE(w->pushButton("Print").Height(), 20);
        QCOMPARE(w->staticText("Heading").widget()->y(), 10);
        // Height is back to 605 and only the width differs, 900 against 822. No control is
        // anchored sideways, so Paper's width and Print's left edge stay as in the table.
        w->surface()->resize(900, 605);
        QCOMPARE(w->canvas("Paper").Width(), 582);
        QCOMPARE(w->pushButton("Print").widget()->x(), 668);
    }

    void windowMouseDownAndUp() {
        MouseWindow* w = MouseWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        // The point 20, 30 lies clear of the button, which starts at 100, 100, so the window
        // itself gets both press and release.
        QTest::mouseClick(w->surface(), Qt::LeftButton, {}, QPoint(20, 30));
        QCOMPARE(journal(), QStringList({"down:20,30", "up:20,30"}));
        // A press on a control is the control's.
        QTest::mouseClick(w->pushButton("Button").widget(), Qt::LeftButton);
        QCOMPARE(journal().size(), 2);
    }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
