/*
 * Checks the menu rules as plain functions from a MenuSnapshot to an activity and to a map of item
 * plans, without starting the program or opening its windows. Small builders make a typical
 * snapshot for each situation, and the data tables change single fields to reach the edge cases.
 * Two readers turn the optional parts of an ItemPlan into text, so that "left alone" can be
 * compared like any other result. The expected strings of the large table depend on the order of
 * the Items list.
 */
#include "app/menuplan.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// Lets QTest keep snapshots in its data tables, which store values as QVariant. The macro has to
// stand outside any namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(tq::MenuSnapshot)

namespace {

// The situations of the enabling rules, each a snapshot as the windows would give it.
MenuSnapshot practice(int n = 0) {
    // The start-up look of practice: the help button reads "Teach Me" and is enabled. Rows for a
    // sum in progress change the caption to "Help Me" themselves.
    MenuSnapshot s;
    s.practiceShown = true;
    s.practiceHelpCaption = "Teach Me";
    s.practiceHelpEnabled = true;
    s.candidateNameShown = true;
    s.N = n;
    return s;
}

// Each activity is marked by what the test window shows: the topic choice for preparing, the
// question number for sitting, and a missing candidate name for checking. Because check is
// inverted, test(false, false, false) shows the name and so matches no activity.
MenuSnapshot test(bool prepare, bool sit, bool check, int n = 0) {
    MenuSnapshot s;
    s.testShown = true;
    s.selectTopicShown = prepare;
    s.questionNumberShown = sit;
    s.candidateNameShown = !check;
    s.N = n;
    return s;
}

MenuSnapshot preparing(int n = 0) { return test(true, false, false, n); }
MenuSnapshot sitting(int n = 0) { return test(false, true, false, n); }
MenuSnapshot checking(int n = 0) { return test(false, false, true, n); }

MenuSnapshot twoPlayers() {
    MenuSnapshot s;
    s.twoPlayersShown = true;
    // N is above 0 on purpose: the print caption must still be left alone here, although practice
    // with N at 2 sets it.
    s.N = 3;
    return s;
}

// "on", "off" or "-" (left alone) for an item's enabling in a plan.
QString enabling(const std::map<QString, ItemPlan>& plan, const QString& item) {
    const auto it = plan.find(item);
    // Two cases give "-": the item has no entry in the plan, or it has one that sets only
    // something else, such as its caption or visibility.
    if (it == plan.end() || !it->second.enabled)
        return "-";
    return *it->second.enabled ? "on" : "off";
}

QString caption(const std::map<QString, ItemPlan>& plan, const QString& item) {
    const auto it = plan.find(item);
    // As with enabling, a missing entry and an entry without a caption both read as "-".
    return it == plan.end() || !it->second.caption ? QString("-") : *it->second.caption;
}

// The order here is the column order of every expected string in enablingMatrix_data. Adding,
// removing or moving an item shifts the columns, so all rows must change with it.
const QStringList Items = {"FileNew",   "FileOpen",    "FileSave",     "FileSaveAs",
                           "FilePageSetup", "FilePrint", "FileQuit",    "EditMenu",
                           "EditUndo",  "EditAdd",     "EditDelete",   "EditCut",
                           "EditCopy",  "Practice",    "Teach",        "Help",
                           "Cont",      "SitTest",     "HandUpPaper",  "PrepareTest",
                           "UpdatePart", "CheckAScripts", "AboutTermoQuill"};

} // namespace

// The menu enabling, decided from a snapshot alone: the activity, then each item's
// enabling and caption in that activity, the edge cases of every rule.
class TestMenuPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The activity is the first test that holds, in the order practice, preparing,
    // checking, sitting, two players.
    void activityOfASnapshot_data() {
        QTest::addColumn<MenuSnapshot>("snapshot");
        // The activity travels as an int, so the enum needs no metatype of its own.
        QTest::addColumn<int>("activity");
        QTest::newRow("practice") << practice() << int(MenuActivity::Practice);
        QTest::newRow("preparing") << preparing() << int(MenuActivity::PrepareTest);
        QTest::newRow("sitting") << sitting() << int(MenuActivity::SitTest);
        QTest::newRow("checking") << checking() << int(MenuActivity::CheckAScripts);
        QTest::newRow("two players") << twoPlayers() << int(MenuActivity::TwoPlayers);
        QTest::newRow("no work window") << MenuSnapshot{} << int(MenuActivity::None);
        // The topic choice still counts as shown in this snapshot, but with testShown false it
        // must not decide the activity.
        MenuSnapshot hiddenTest = preparing();
        hiddenTest.testShown = false;
        QTest::newRow("labels of a hidden test window") << hiddenTest << int(MenuActivity::None);
        QTest::newRow("test window in no activity")
            << test(false, false, false) << int(MenuActivity::None);
        // Both windows are shown and the test window would qualify as preparing, so only the order
        // of the tests makes practice the answer.
        MenuSnapshot both = practice();
        both.testShown = true;
        both.selectTopicShown = true;
        QTest::newRow("practice shown first wins") << both << int(MenuActivity::Practice);
    }
    void activityOfASnapshot() {
        QFETCH(MenuSnapshot, snapshot);
        QFETCH(int, activity);
        QCOMPARE(int(MenuPlan::ActivityOf(snapshot)), activity);
    }

    // Every item in every activity: on, off, or left alone ("-", so disabled by the
    // pass's starting state), one row per situation, the items in a fixed order.
    void enablingMatrix_data() {
        QTest::addColumn<MenuSnapshot>("snapshot");
        QTest::addColumn<QString>("expected");
        // Order: New Open Save SaveAs PageSetup Print Quit EditMenu Undo Add Delete Cut Copy
        //        Practice Teach Help Cont Sit HandUp Prepare Particulars Check About
        QTest::newRow("practice at start-up")
            << practice()
            << "off off off off on - on off off - - - - - on - - on - on - on on";
        // An OK button on show means an answer is still due, so Print stays "-" although N is 1;
        // the next row has no OK button and gets "on".
        MenuSnapshot waiting = practice(1);
        waiting.practiceOKShown = true;
        waiting.practiceHelpCaption = "Help Me";
        QTest::newRow("practice, sum awaiting its answer")
            << waiting << "off off off off on - on off off - - - - - - on - on - on - on on";
        MenuSnapshot answered = practice(1);
        answered.practiceContinueShown = true;
        answered.practiceHelpCaption = "Help Me";
        QTest::newRow("practice, sum answered")
            << answered << "off off off off on on on off off - - - - - - on on on - on - on on";
        // A disabled help button leaves Help alone, while Print is on because no answer is
        // awaited.
        MenuSnapshot info = practice(1);
        info.practiceHelpCaption = "Help Me";
        info.practiceHelpEnabled = false;
        QTest::newRow("practice, info window open")
            << info << "off off off off on on on off off - - - - - - - - on - on - on on";
        // The second player's OK button holds Print back in the same way as the practice window's
        // own, even with N at 2.
        MenuSnapshot twoWaiting = practice(2);
        twoWaiting.twoPlayersOK2Shown = true;
        QTest::newRow("practice, a two-player answer awaited")
            << twoWaiting << "off off off off on - on off off - - - - - on - - on - on - on on";
        QTest::newRow("preparing, empty paper")
            << preparing() << "on on off off on off on - off - - on on on off off off on off off on on on";
        QTest::newRow("preparing, saved sums")
            << preparing(3) << "on on - on on on on - off - - on on on off off off on off off on on on";
        // Save has three outcomes while preparing: "off" with N at 0, "-" with N at 3 and no
        // changes, and "on" here, once the text has changed.
        MenuSnapshot changed = preparing(3);
        changed.textHasChanged = true;
        changed.addEnabled = true;
        changed.deleteEnabled = true;
        QTest::newRow("preparing, unsaved sums, add and delete possible")
            << changed << "on on on on on on on - off on on on on on off off off on off off on on on";
        QTest::newRow("checking, no script")
            << checking() << "off on off off on off on - off - - off off on off off off on off on off - on";
        QTest::newRow("checking, a script")
            << checking(4) << "off on off on on on on - off - - off off on off off off on off on off - on";
        QTest::newRow("sitting, nothing typed")
            << sitting(5) << "off on off off on off on - off - - - - on off off off off off on off on on";
        // Typing turns on Save but not Save As or Print, and Hand Up follows its own flag.
        MenuSnapshot typed = sitting(5);
        typed.textHasChanged = true;
        typed.handUpEnabled = true;
        QTest::newRow("sitting, answers typed")
            << typed << "off on on off on off on - off - - - - on off off off off on on off on on";
        // The AScript status alone turns Print on: the same paper without it, two rows up, has
        // Print off.
        MenuSnapshot script = sitting(5);
        script.fileStatus = PaperStatus::AScript;
        QTest::newRow("sitting, a handed-up script")
            << script << "off on off off on on on - off - - - - on off off off off off on off on on";
        // N at 0 outweighs both flags: Save and Hand Up stay off despite the changed text and the
        // enabled button. The lambda is called on the spot to build the snapshot inside the row.
        QTest::newRow("sitting, empty paper with hand-up enabled") << [] {
            MenuSnapshot s = sitting(0);
            s.handUpEnabled = true;
            s.textHasChanged = true;
            return s;
        }() << "off on off off on off on - off - - - - on off off off off off on off on on";
        QTest::newRow("two players")
            << twoPlayers() << "off off off off on - on - off - - - - - - - - off - off off off on";
        QTest::newRow("no work window")
            << MenuSnapshot{} << "- - - - on - on - off - - - - on - - - - - - - - on";
    }
    void enablingMatrix() {
        QFETCH(MenuSnapshot, snapshot);
        QFETCH(QString, expected);
        const auto plan = MenuPlan::Plan(snapshot);
        QStringList got;
        for (const QString& item : Items)
            got << enabling(plan, item);
        // The whole row is compared as one string, so a failure prints all 23 items side by side.
        QCOMPARE(got.join(' '), expected);
    }

    // The captions that change with the activity; elsewhere the item keeps its last one.
    void captionsByActivity_data() {
        QTest::addColumn<MenuSnapshot>("snapshot");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("print");
        QTest::newRow("practice, nothing to print") << practice() << "-" << "-";
        MenuSnapshot answered = practice(2);
        QTest::newRow("practice, results to print") << answered << "-" << "Print results...";
        // The test activities set both captions even with N at 0, when Print itself is off; in
        // practice the print caption waits for something to print.
        QTest::newRow("preparing, empty") << preparing() << "Open Test Paper..."
                                          << "Print Test Paper...";
        QTest::newRow("sitting") << sitting(2) << "Open Test Paper..."
                                 << "Print Answer Script...";
        QTest::newRow("checking") << checking() << "Open Answer Script..."
                                  << "Print Answer Script...";
        QTest::newRow("two players") << twoPlayers() << "-" << "-";
    }
    void captionsByActivity() {
        QFETCH(MenuSnapshot, snapshot);
        QFETCH(QString, open);
        QFETCH(QString, print);
        const auto plan = MenuPlan::Plan(snapshot);
        QCOMPARE(caption(plan, "FileOpen"), open);
        QCOMPARE(caption(plan, "FilePrint"), print);
    }

    // While a paper is prepared the Edit menu's add item reads as the add button does.
    void addItemFollowsTheAddButton() {
        MenuSnapshot s = preparing(3);
        s.addEnabled = true;
        s.addCaption = QStringLiteral("Add New Sums");
        QCOMPARE(caption(MenuPlan::Plan(s), "EditAdd"), QStringLiteral("Add New Sums"));
        // A second text shows that the caption is copied from the snapshot, which one fixed string
        // in the plan could not satisfy.
        s.addCaption = QStringLiteral("Add New Sum");
        QCOMPARE(caption(MenuPlan::Plan(s), "EditAdd"), QStringLiteral("Add New Sum"));
    }

    // Undo follows the undo state in every activity, tested 2, 3, 1.
    void undoByState_data() {
        QTest::addColumn<MenuSnapshot>("snapshot");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        // Three places with five states each make 15 rows. The snapshots carry no undo state yet;
        // undoByState puts it in from the state column.
        const std::pair<const char*, MenuSnapshot> places[] = {
            {"practice", practice()}, {"preparing", preparing(2)}, {"sitting", sitting(2)}};
        for (const auto& [place, snap] : places) {
            QTest::addRow("%s, delete", place) << snap << 2 << "Undo Delete" << true;
            QTest::addRow("%s, add", place) << snap << 3 << "Undo Add" << true;
            QTest::addRow("%s, typing", place) << snap << 1 << "Undo Typing" << true;
            QTest::addRow("%s, nothing", place) << snap << 0 << "Can't Undo" << false;
            // No named undo state is expected for 7, so it must fall back to the disabled "Can't
            // Undo", just as 0 does.
            QTest::addRow("%s, out of range", place) << snap << 7 << "Can't Undo" << false;
        }
    }
    void undoByState() {
        QFETCH(MenuSnapshot, snapshot);
        QFETCH(int, state);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        snapshot.undMenuActive = UndoKind(state);
        // EditUndo needs an entry with both caption and enabling in every row: at() throws if the
        // entry is missing, and the optionals are dereferenced unchecked. The fetched caption
        // hides the helper of that name, so the plan is read directly.
        const ItemPlan undo = MenuPlan::Plan(snapshot).at("EditUndo");
        QCOMPARE(*undo.caption, caption);
        QCOMPARE(*undo.enabled, enabled);
    }

    // Teach Me shows in practice while the help button reads "Teach Me" and is enabled;
    // the test activities hide it; elsewhere its visibility is left as it was.
    void teachVisibility() {
        // Comparing with a filled optional also fails when visible was never set, so "left alone"
        // cannot pass for shown or hidden.
        QCOMPARE(MenuPlan::Plan(practice()).at("Teach").visible, std::optional<bool>(true));
        MenuSnapshot helpMe = practice(1);
        helpMe.practiceHelpCaption = "Help Me";
        // With "Help Me" on the button the plan holds no Teach entry at all, which is different
        // from the explicit false the test activities give.
        QVERIFY(!MenuPlan::Plan(helpMe).count("Teach"));
        for (const MenuSnapshot& s : {preparing(), sitting(), checking()})
            QCOMPARE(MenuPlan::Plan(s).at("Teach").visible, std::optional<bool>(false));
        QVERIFY(!MenuPlan::Plan(twoPlayers()).count("Teach"));
    }
};

QTEST_MAIN(TestMenuPlan)
#include "tst_menuplan.moc"
