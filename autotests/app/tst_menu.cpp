/*
 * Checks the application's menu bar against expected tables and drives it through real Qt menus
 * and windows. Each test, and each row of a data-driven test, runs between init() and cleanup(),
 * which start and finalise a fresh program, so the tests share only the alert sink and the
 * process-wide set-up. Expected values sit in the _data() slots and local lists; the tests reach
 * the items through the bar's lookups or the accessor functions and compare both the item and its
 * QAction. The later tests put items into a known wrong state first, so that a correct result can
 * only come from the enabling pass.
 */
#include "app/app.h"
#include "app/menu.h"
#include "support/menuitems.h"
#include "app/startup.h"
#include "platform/application.h"
#include "platform/menuenabling.h"
#include "platform/nilobjectexception.h"
#include "support/controlprobe.h"
#include "support/recordingalertsink.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "platform/window.h"
#include "platform/windowregistry.h"
#include "practice/window1.h"
#include "state/module1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace tq;

namespace {

// A second document window and a dialog, to see which windows show the bar.
class OtherDocument : public Window {
    Q_OBJECT
public:
    static OtherDocument* instance() { return windowInstance<OtherDocument>(); }

protected:
    // The Document frame is what matters here: everyDocumentWindowShowsTheOneBar() expects a
    // window with this frame to carry a menu bar.
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("Other").frame(FrameKind::Document).size(200, 100).hidden();
        return l;
    }
};

// The counterpart of OtherDocument: the same size and also hidden, but with a MovableModal frame,
// for which the test expects no menu bar at all.
class SomeDialog : public Window {
    Q_OBJECT
public:
    static SomeDialog* instance() { return windowInstance<SomeDialog>(); }

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("Dialog").frame(FrameKind::MovableModal).size(200, 100).hidden();
        return l;
    }
};

// What the menu shows for an item, read from its Qt action: its caption, or "-" for a
// separator; and whether its shortcut is the key given as portable text ("" for none;
// the letter's case does not matter: "Ctrl+x" is Ctrl+X).
QString captionOf(const MenuItem& item) {
    // The separator flag is tested first, so a separator yields "-" whatever text its action
    // holds, matching the caption column of the tables.
    return item.action()->isSeparator() ? QStringLiteral("-") : item.action()->text();
}
bool hasShortcut(const MenuItem& item, const QString& shortcut) {
    // Comparing key sequences rather than strings is what makes case irrelevant. An empty text
    // parses to an empty sequence, which equals that of an action without a shortcut.
    return item.action()->shortcut() == QKeySequence(shortcut, QKeySequence::PortableText);
}

using Accessor = MenuItem& (*)();
// Has exactly the Accessor signature, whatever reference type FileQuit() itself returns.
// Accessor(...) in the table below is a cast that would also accept a function with another return
// type, and calling through such a pointer is undefined.
MenuItem& fileQuitItem() {
    return FileQuit();
}
MenuItem& aboutItem() {
    return AboutTermoQuill();
}

} // namespace

// Lets QTest store a function pointer in a data column. It must stand at global scope and before
// the first use of Accessor as a column type.
Q_DECLARE_METATYPE(Accessor)

class TestMenu : public QObject {
    Q_OBJECT

private:
    // Registered by address in initTestCase(), so it has to live as long as it is the sink. Being
    // declared before m_program, it is also destroyed after it.
    RecordingAlertSink m_alerts;
    // Holds a program only between init() and cleanup(); it is null outside a test.
    std::unique_ptr<Startup> m_program;

private slots:
    // Runs once, before the first init(). Test mode makes QStandardPaths return separate test
    // locations, so it has to be on before any program starts and asks for a path.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        setAlertSink(&m_alerts);
        LoopEndHook::set([](int) {});
    }
    // Unregisters the sink while m_alerts still exists, so no dangling pointer is left behind when
    // the test object goes.
    void cleanupTestCase() { setAlertSink(nullptr); }
    // QtTest calls this before every test function and every data row. If startUp() returns false,
    // the QVERIFY fails and the test that would follow is not run.
    void init() {
        m_program = std::make_unique<Startup>();
        m_program->initialise();
        QVERIFY(m_program->startUp());
        // Set after startUp(), so nothing done during the start can overwrite the value the test
        // begins with.
        module1().switch_ = true;
    }
    // finalise() needs the live object, so it comes before the reset that destroys it.
    void cleanup() {
        m_program->finalise();
        m_program.reset();
    }

    // The three lists run in parallel, indexed by position in the bar. A failed QCOMPARE returns
    // from the test, so the size check also keeps titles[i] in range.
    void titlesInBarOrder() {
        const Menu& bar = Menu::instance();
        const QStringList names{"FileMenu", "EditMenu", "Activity", "HelpMenu"};
        const QStringList captions{"File", "&Edit", "Activity", "Help"};
        const QList<bool> autoEnable{false, true, false, true};
        const std::vector<MenuItem*> titles = menuTitles(bar);
        QCOMPARE(int(titles.size()), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(titles[i]->Name(), names[i]);
            QCOMPARE(captionOf(*titles[i]), captions[i]);
            QCOMPARE(titles[i]->AutoEnable(), autoEnable[i]);
            QVERIFY(hasShortcut(*titles[i], QString()));
            QVERIFY(titles[i]->action()->menu<QMenu*>());
        }
    }

    // Every entry of every menu, in order: name, caption, shortcut, automatic enabling and
    // class.  Shortcuts are Ctrl with the entry's letter.
    void entriesOfEachMenu_data() {
        // The columns must be declared in the order in which each row streams its values, and
        // under the names that QFETCH uses.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("autoEnable");
        QTest::addColumn<QString>("kind");
        struct Row {
            const char *title, *name, *caption, *shortcut;
            bool autoEnable;
            const char* kind;
        };
        // clang-format off
        const Row rows[] = {
            {"FileMenu", "FileNew", "New Test Paper", "", false, "MenuItem"},
            {"FileMenu", "FileOpen", "Open Test Paper...", "", false, "MenuItem"},
            {"FileMenu", "UntitledSeparator1", "-", "", true, "separator"},
            {"FileMenu", "FileSave", "Save", "", false, "MenuItem"},
            {"FileMenu", "FileSaveAs", "Save As...", "", false, "MenuItem"},
            {"FileMenu", "UntitledSeparator2", "-", "", true, "separator"},
            {"FileMenu", "FilePageSetup", "Page Setup...", "", false, "MenuItem"},
            {"FileMenu", "FilePrint", "Print Results...", "Ctrl+P", false, "MenuItem"},
            {"FileMenu", "FileQuit", "Quit", "Ctrl+Q", false, "QuitMenuItem"},
            {"EditMenu", "EditUndo", "Undo", "Ctrl+Z", false, "MenuItem"},
            {"EditMenu", "UntitledSeparator3", "-", "", true, "separator"},
            {"EditMenu", "EditAdd", "Add New Sum", "Ctrl+E", false, "MenuItem"},
            {"EditMenu", "EditDelete", "Delete Last Sum", "Ctrl+L", false, "MenuItem"},
            {"EditMenu", "UntitledSeparator4", "-", "", true, "separator"},
            {"EditMenu", "EditCut", "Cu&t", "Ctrl+x", true, "MenuItem"},
            {"EditMenu", "EditCopy", "&Copy", "Ctrl+c", true, "MenuItem"},
            {"EditMenu", "EditPaste", "&Paste", "Ctrl+v", true, "MenuItem"},
            {"Activity", "Info", "Info...", "Ctrl+I", true, "MenuItem"},
            {"Activity", "UntitledMenu1", "-", "", true, "separator"},
            {"Activity", "Practice", "Practice/Tutorial", "", false, "MenuItem"},
            {"Activity", "Teach", "Teach Me (Tutorial)...", "Ctrl+T", false, "MenuItem"},
            {"Activity", "UntitledMenu0", "-", "", true, "separator"},
            {"Activity", "Help", "Help Me...", "Ctrl+H", false, "MenuItem"},
            {"Activity", "Cont", "Continue (Next Sum)", "Ctrl+N", false, "MenuItem"},
            {"Activity", "UntitledSeparator", "-", "", true, "separator"},
            {"Activity", "SitTest", "Sit for Test", "", false, "MenuItem"},
            {"Activity", "HandUpPaper", "Hand Up Paper (Completed)...", "", false, "MenuItem"},
            {"Activity", "UntitledSeparator0", "-", "", true, "separator"},
            {"Activity", "PrepareTest", "Prepare Test Paper", "", false, "MenuItem"},
            {"Activity", "UpdatePart", "Update Particulars...", "", false, "MenuItem"},
            {"Activity", "CheckAScripts", "Check Answer Scripts", "", false, "MenuItem"},
            {"HelpMenu", "ProgHelp", "TermoQuill Help...", "Ctrl+?", true, "MenuItem"},
            {"HelpMenu", "AboutTermoQuill", "About TermoQuill...", "", false, "AppleMenuItem"},
        };
        // clang-format on
        QHash<QString, int> position;
        // Positions are counted per menu instead of being written in the table: position[title]
        // starts at 0 and grows by one per row, separators included. FileNew gets 0, FileOpen 1,
        // UntitledSeparator1 2 and FileSave 3, while EditUndo starts again at 0. The order of rows
        // within a menu is therefore part of the expectation.
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.title << position[r.title]++ << r.name << r.caption
                                  << r.shortcut << r.autoEnable << r.kind;
    }
    void entriesOfEachMenu() {
        QFETCH(QString, title);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, autoEnable);
        QFETCH(QString, kind);
        // The title is found by name and the entry by its zero-based position, so a misplaced
        // entry shows up as a wrong name.
        MenuItem* menu = Menu::instance().Child(title);
        QVERIFY(menu);
        MenuItem* item = menu->Item(position);
        QVERIFY(item);
        QCOMPARE(item->Name(), name);
        QCOMPARE(captionOf(*item), caption);
        QVERIFY2(hasShortcut(*item, shortcut), qPrintable(item->action()->shortcut().toString()));
        QCOMPARE(item->AutoEnable(), autoEnable);
        QCOMPARE(item->parentItem(), menu);
        // "separator" is a marker, not a class name; both the item and its action must agree that
        // it is one.
        if (kind == "separator") {
            QVERIFY(item->isSeparator());
            QVERIFY(item->action()->isSeparator());
        } else {
            QVERIFY(!item->isSeparator());
            // className() includes the namespace and names the object's most derived class having
            // Q_OBJECT, so "tq::QuitMenuItem" is not satisfied by a plain MenuItem.
            QCOMPARE(QString::fromLatin1(item->metaObject()->className()), "tq::" + kind);
            QCOMPARE(item->action()->text(), caption);
            QCOMPARE(item->action()->shortcut(),
                     shortcut.isEmpty() ? QKeySequence() : QKeySequence(shortcut));
        }
    }

    void menusHoldNothingElse() {
        // Separators count as entries: File, for example, has seven commands and two separators,
        // giving 9. The table test would not notice surplus items at the end of a menu; these
        // totals do.
        const QList<int> counts{9, 8, 14, 2};
        const std::vector<MenuItem*> titles = menuTitles(Menu::instance());
        QCOMPARE(int(titles.size()), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(titles[i]->Count(), counts[i]);
        // entries() covers the titles as well as what is under them: 4 + 33 = 37.
        QCOMPARE(int(Menu::instance().entries().size()), 4 + 9 + 8 + 14 + 2);
    }

    // The 23 accessors find their items by name anywhere on the bar.
    void accessorsFindTheirItems_data() {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        // clang-format off
        QTest::newRow("FileNew") << Accessor(&FileNew) << "FileNew" << "FileMenu";
        QTest::newRow("FileOpen") << Accessor(&FileOpen) << "FileOpen" << "FileMenu";
        QTest::newRow("FileSave") << Accessor(&FileSave) << "FileSave" << "FileMenu";
        QTest::newRow("FileSaveAs") << Accessor(&FileSaveAs) << "FileSaveAs" << "FileMenu";
        QTest::newRow("FilePageSetup") << Accessor(&FilePageSetup) << "FilePageSetup" << "FileMenu";
        QTest::newRow("FilePrint") << Accessor(&FilePrint) << "FilePrint" << "FileMenu";
        QTest::newRow("FileQuit") << Accessor(&fileQuitItem) << "FileQuit" << "FileMenu";
        QTest::newRow("EditMenu, the title") << Accessor(&EditMenu) << "EditMenu" << "";
        QTest::newRow("EditUndo") << Accessor(&EditUndo) << "EditUndo" << "EditMenu";
        QTest::newRow("EditAdd") << Accessor(&EditAdd) << "EditAdd" << "EditMenu";
        QTest::newRow("EditDelete") << Accessor(&EditDelete) << "EditDelete" << "EditMenu";
        QTest::newRow("EditCut") << Accessor(&EditCut) << "EditCut" << "EditMenu";
        QTest::newRow("EditCopy") << Accessor(&EditCopy) << "EditCopy" << "EditMenu";
        QTest::newRow("Practice") << Accessor(&Practice) << "Practice" << "Activity";
        QTest::newRow("Teach") << Accessor(&Teach) << "Teach" << "Activity";
        // The accessor Help() means the entry in Activity, not the bar title named HelpMenu.
        QTest::newRow("Help, in Activity") << Accessor(&Help) << "Help" << "Activity";
        QTest::newRow("Cont") << Accessor(&Cont) << "Cont" << "Activity";
        QTest::newRow("SitTest") << Accessor(&SitTest) << "SitTest" << "Activity";
        QTest::newRow("HandUpPaper") << Accessor(&HandUpPaper) << "HandUpPaper" << "Activity";
        QTest::newRow("PrepareTest") << Accessor(&PrepareTest) << "PrepareTest" << "Activity";
        QTest::newRow("UpdatePart") << Accessor(&UpdatePart) << "UpdatePart" << "Activity";
        QTest::newRow("CheckAScripts") << Accessor(&CheckAScripts) << "CheckAScripts" << "Activity";
        QTest::newRow("AboutTermoQuill") << Accessor(&aboutItem) << "AboutTermoQuill" << "HelpMenu";
        // clang-format on
    }
    void accessorsFindTheirItems() {
        QFETCH(Accessor, accessor);
        QFETCH(QString, name);
        QFETCH(QString, menu);
        MenuItem& item = accessor();
        QCOMPARE(item.Name(), name);
        // A row without a menu stands for a title: it has no parent item and is a direct child of
        // the bar. For the others the parent's name is checked.
        if (menu.isEmpty()) {
            QVERIFY(item.parentItem() == nullptr);
            QCOMPARE(Menu::instance().Child(name), &item);
        } else {
            QVERIFY(item.parentItem());
            QCOMPARE(item.parentItem()->Name(), menu);
        }
        // Found again after its caption has changed.
        const QString caption = captionOf(item);
        item.SetText(caption + " (changed)");
        // Compares addresses: the very same item must come back, which shows that the lookup does
        // not depend on the caption.
        QCOMPARE(&accessor(), &item);
        item.SetText(caption);
    }

    // qobject_cast gives null for an object of another class, so these checks fail if an entry was
    // built as a plain MenuItem. The captions tell the two similarly named Help items apart.
    void quitAndAboutHaveTheirClasses() {
        QVERIFY(qobject_cast<QuitMenuItem*>(&FileQuit()));
        QVERIFY(qobject_cast<AppleMenuItem*>(&AboutTermoQuill()));
        QCOMPARE(captionOf(Help()), QStringLiteral("Help Me..."));
        QCOMPARE(captionOf(*Menu::instance().Child("HelpMenu")), QStringLiteral("Help"));
        QCOMPARE(EditMenu().Count(), 8);
    }

    void accessorsNeedTheApplication() {
        // Leaves no application object registered, so each access must throw instead of using an
        // earlier one. Nothing registers it again here, so cleanup() calls finalise() in this
        // state.
        RuntimeRegisterAppObject(nullptr);
        QVERIFY_THROWS_EXCEPTION(NilObjectException, FileNew());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, AboutTermoQuill());
        QVERIFY_THROWS_EXCEPTION(NilObjectException, App::instance());
    }

    // The bar is built once; asking again gives the same bar with the captions it has now.
    void barIsBuiltOnce() {
        Menu& first = Menu::instance();
        // The changed caption serves as a marker: a bar rebuilt by the next instance() call would
        // show "Add New Sum" again. The count of 37 would reveal entries added a second time.
        EditAdd().SetText("Add New Sums");
        QCOMPARE(&Menu::instance(), &first);
        QCOMPARE(captionOf(EditAdd()), QStringLiteral("Add New Sums"));
        QCOMPARE(int(first.entries().size()), 37);
    }

    // Before each pass: titles enabled, every item whose AutoEnable is false disabled;
    // captions and visibility kept.  The pass then enables what the application says:
    // with no work window shown, only the items of every activity and Practice.
    void passStartsFromTheResetState() {
        Window1::instance()->Hide();
        // Sets the opposite of the reset state, titles off and entries on, so that every enabling
        // checked below must have been changed by the pass.
        for (MenuItem* e : Menu::instance().entries())
            e->SetEnabled(e->parentItem() == nullptr ? false : true);
        // One changed caption and one hidden item show that the pass touches neither text nor
        // visibility.
        FileOpen().SetText("Open Answer Script...");
        Teach().SetVisible(false);
        EnableMenuItems();
        for (MenuItem* e : Menu::instance().entries()) {
            if (e->parentItem() == nullptr) {
                QVERIFY2(e->action()->isEnabled(), qPrintable(e->Name()));
                continue;
            }
            if (e->isSeparator() || e->AutoEnable())
                continue;
            // These four are the entries without automatic enabling that stay on with the work
            // window hidden. FileQuit must be on, for instance, while FileOpen must have gone from
            // on to off.
            const bool alwaysOn = e->Name() == "FilePageSetup" || e->Name() == "FileQuit" ||
                                  e->Name() == "AboutTermoQuill" || e->Name() == "Practice";
            QCOMPARE(e->action()->isEnabled(), alwaysOn);
        }
        QCOMPARE(captionOf(FileOpen()), QStringLiteral("Open Answer Script..."));
        QVERIFY(!Teach().action()->isVisible());
        // Items with automatic enabling: those with a handler are on; Cut and Copy need a
        // selection in a focused text field.
        QVERIFY(Menu::instance().FindItem("Info")->action()->isEnabled());
        QVERIFY(Menu::instance().FindItem("ProgHelp")->action()->isEnabled());
        Teach().SetVisible(true);
    }

    // A menu raises the pass before it opens, and a press on a bar before the bar takes it.
    void passBeforeAMenuOpens() {
        // The window has to be active before menus and mouse events are tried on it, hence the
        // wait.
        QWidget* frame = Window1::instance()->surface()->window();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        FileNew().SetEnabled(true);
        QMenu* file = Menu::instance().Child("FileMenu")->action()->menu<QMenu*>();
        // popup() emits aboutToShow before the menu appears and returns without waiting for a
        // choice, so the result of the pass can be checked on the next line.
        file->popup(frame->mapToGlobal(QPoint(10, 10)));
        QVERIFY(!FileNew().action()->isEnabled());
        // An open popup would take the mouse input, so it is closed before the bar is pressed.
        file->close();

        QMenuBar* bar = frame->findChild<QMenuBar*>();
        QVERIFY(bar);
        // (The Activity title: in practice the pass itself disables the Edit menu.)
        MenuItem& activity = *Menu::instance().FindItem("Activity");
        // The title is switched off by hand; finding it on right after the press proves that the
        // pass ran. The press need not hit this title, since the pass resets all of them.
        activity.SetEnabled(false);
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(activity.action()->isEnabled());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, 2));
        // The press may have opened a menu. Escape goes to that popup if there is one and
        // otherwise to the bar, because keyClick() needs a widget in either case.
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : static_cast<QWidget*>(bar),
                        Qt::Key_Escape);
    }

    // One bar for every document window: each shows the same menus, so a caption or an
    // enabling set through an item shows in every window.  Dialogs show none.
    void everyDocumentWindowShowsTheOneBar() {
        QMenuBar* practiceBar = Window1::instance()->surface()->window()->findChild<QMenuBar*>();
        QMenuBar* otherBar = OtherDocument::instance()->surface()->window()->findChild<QMenuBar*>();
        QVERIFY(practiceBar);
        QVERIFY(otherBar);
        QVERIFY(practiceBar != otherBar);
        // The bars are two separate widgets, but the lists compare QAction pointers, so both hold
        // the same action objects. That sharing is why one SetText() or SetEnabled() reaches both
        // windows.
        QCOMPARE(otherBar->actions(), practiceBar->actions());
        FilePrint().SetText("Print results...");
        FilePrint().SetEnabled(true);
        for (QMenuBar* b : {practiceBar, otherBar}) {
            QMenu* file = b->actions().first()->menu();
            QVERIFY(file);
            // Index 7 is FilePrint's place in the File menu with separators counted: FileNew is 0,
            // FilePageSetup 6, FilePrint 7.
            QAction* print = file->actions()[7];
            QCOMPARE(print->text(), QStringLiteral("Print results..."));
            QVERIFY(print->isEnabled());
        }
        // The search covers all descendants of the dialog's top-level widget, so a bar nested
        // deeper would be found too.
        QVERIFY(!SomeDialog::instance()->surface()->window()->findChild<QMenuBar*>());
        OtherDocument::instance()->Close();
        SomeDialog::instance()->Close();
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included after it because classes with Q_OBJECT are defined in a source file, and it needs their
// full definitions.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
