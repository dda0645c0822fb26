/*
 * Runs App's menu commands inside a started program and checks what they leave behind. Each test
 * gets a fresh Startup from init and gives it up in cleanup, while one recording print service and
 * one alert sink stay installed for the whole suite. A test calls the command directly on
 * App::instance(), then reads the outcome from module1(), the windows or the recorder's log. The
 * recorder also plays the user, so its cancel flags and page choice have to be set before the
 * command runs.
 */
#include "app/app.h"
#include "support/stateprobe.h"
#include "app/startup.h"
#include "help/aboutbox.h"
#include "help/mainhelp.h"
#include "platform/controls.h"
#include "platform/printservice.h"
#include "support/recordingalertsink.h"
#include "support/recordingprintservice.h"
#include "support/scopedalertsink.h"
#include "support/scopedprintservice.h"
#include "platform/windowregistry.h"
#include "practice/infobox.h"
#include "practice/window1.h"
#include "practice/window2.h"
#include "state/module1.h"

#include <QPageLayout>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace tq;

// The simple menu commands of practice: they press the practice window's own buttons,
// print even while the print button is disabled, and keep a page setup only when the
// dialog was confirmed.
class TestMenuHandlers : public QObject {
    Q_OBJECT

private:
    RecordingAlertSink m_alerts;
    RecordingPrintService m_print;
    std::unique_ptr<ScopedPrintService> m_usePrint;
    std::unique_ptr<Startup> m_program;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        setAlertSink(&m_alerts);
        m_usePrint = std::make_unique<ScopedPrintService>(m_print);
    }
    void cleanupTestCase() {
        setAlertSink(nullptr);
        m_usePrint.reset();
    }
    void init() {
        // The recorder outlives the single test, so its log and prepared answers are reset here;
        // exact counts such as 1 print or 4 setups hold only from an empty log.
        m_print.log.clear();
        m_print.cancelPageSetup = false;
        m_print.cancelPrint = false;
        m_print.pageSetupChoice.reset();
        m_program = std::make_unique<Startup>();
        m_program->initialise();
        QVERIFY(m_program->startUp());
    }
    void cleanup() {
        module1().switch_ = true; // close without the quit question
        m_program->finalise();
        m_program.reset();
    }

    void pageSetupKeepsOnlyAConfirmedSetup() {
        // Cancelling on a fresh program has to leave PageSetup empty. The later steps build on the
        // state left by the earlier ones, so their order matters.
        m_print.cancelPageSetup = true;
        App::instance().FilePageSetup_Action();
        QCOMPARE(module1().PageSetup, QString());

        m_print.cancelPageSetup = false;
        m_print.pageSetupChoice = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                              QMarginsF());
        App::instance().FilePageSetup_Action();
        const QString first = module1().PageSetup;
        QVERIFY(!first.isEmpty());

        // Now there is a stored setup to lose, and cancelling must leave its text as the confirmed
        // A5 landscape choice made it.
        m_print.cancelPageSetup = true;
        App::instance().FilePageSetup_Action();
        QCOMPARE(module1().PageSetup, first);

        m_print.cancelPageSetup = false;
        m_print.pageSetupChoice = QPageLayout(QPageSize(QPageSize::Letter),
                                              QPageLayout::Portrait, QMarginsF());
        App::instance().FilePageSetup_Action();
        QVERIFY(module1().PageSetup != first);
        // Cancelled dialogs are logged too: two cancelled and two confirmed calls make 4.
        QCOMPARE(m_print.log.count("setup"), 4);
    }

    void printWorksWhileThePrintButtonIsDisabled() {
        Module1& m = module1();
        // State goes straight into module1(), with N at 1 to match the one filled slot, so no sum
        // has to be played through the window first.
        m.N = 1;
        m.slot(1).Q = m.slot(1).Q1 = "3x + 2x";
        m.slot(1).YA = "5x";
        m.slot(1).Tick = m.Tik;
        PushButton& print = Window1::instance()->pushButton("PrintButton");
        print.SetEnabled(false);
        m_print.cancelPrint = true; // the dialog opens; the pupil cancels
        App::instance().FilePrint_Action();
        QCOMPARE(m_print.log.size(), 1);
        QVERIFY(m_print.log.first().startsWith("print:"));
        QVERIFY(!Window1::instance()->pushButton("PrintButton").Enabled());
    }

    // Once two players have drawn sums, File > Print prints their reports, even while the
    // button is disabled; the menus never build the two-player window themselves.
    void printGivesTheTwoPlayerReports() {
        Window1* w1 = Window1::instance();
        w1->textField("NameField").SetText("Ann");
        w1->radioButton("RadioButton1").SetValue(true);
        w1->RadioButton1_Action();
        App::instance().Event_EnableMenuItems();
        // Checked after the enabling pass and before the push below, so a two-player window found
        // here could only come from the steps above.
        QVERIFY(!windowIsLive<Window2>());
        w1->pushButton("PushButton1").Push();
        Window2* w = Window2::instance();
        w->textField("NameField2").SetText("Bob");
        w->pushButton("PushButton5").Push();
        w->pushButton("StartButton").Push();
        for (const char* ok : {"OKButton1", "OKButton2"}) {
            // Index 8 is the last character of the name: "OKButton2"[8] is '2', and '2' - '0'
            // gives player 2.
            const int player = ok[8] - '0';
            // Both players type the An1 of the slot they are on, looked up just before their own
            // push, so they finish level and the report names a draw.
            w->textField(player == 1 ? "Answer1" : "Answer2")
                .SetText(module1().slot(StateProbe::side(*w, player).currentSlot()).An1);
            w->pushButton(ok).Push();
        }
        w->pushButton("PrintButton").SetEnabled(false);
        App::instance().FilePrint_Action();
        // Tested first because QVERIFY returns from the test on failure, which keeps the next
        // lines from dereferencing an empty lastPage.
        QVERIFY(m_print.lastPage);
        QVERIFY(m_print.lastPage->texts().contains("Name: Bob"));
        QVERIFY(m_print.lastPage->texts().contains("Winner: Draw (No Winner)"));
        QCOMPARE(module1().flag2, PendingAction::ReportPrinted);
        QVERIFY(!w->pushButton("PrintButton").Enabled());
    }

    void infoPressesTheInfoButton() {
        QVERIFY(!windowIsLive<InfoBox>());
        App::instance().Info_Action();
        QVERIFY(windowIsLive<InfoBox>());
        InfoBox::instance()->Close();
    }

    // The Help menu opens the help window and the about box, one of each however often
    // it is chosen.
    void helpMenuOpensItsWindows() {
        QVERIFY(!windowIsLive<MainHelp>());
        App::instance().ProgHelp_Action();
        MainHelp* help = MainHelp::instance();
        QVERIFY(help->Visible());
        App::instance().ProgHelp_Action();
        // Equal pointers show that the second command reused the open window instead of building
        // another.
        QCOMPARE(MainHelp::instance(), help);
        help->Close();
        QVERIFY(!windowIsLive<AboutBox>());
        App::instance().AboutTermoQuill_Action();
        AboutBox* about = AboutBox::instance();
        QVERIFY(about->Visible());
        App::instance().AboutTermoQuill_Action();
        QCOMPARE(AboutBox::instance(), about);
        about->Close();
    }
};

// Creates the application object and runs the private slots as tests. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMenuHandlers)
#include "tst_menuhandlers.moc"
