// A document the program refuses, chosen over every state of the test window by every way
// a document is opened: the refusal's message is all that happens.  The window looks as
// it did; the paper, the sitting with its clock, and every control are as they were; and
// what is saved afterwards is its own candidate's script, or the examiner's paper.  And
// every way back to a sitting once a script is over leads to a blank paper, never to a
// sitting that writes into that script's file.

#include "../state/fakefiledialogs.h"
#include "platform/controls.h"
#include "platform/windowregistry.h"
#include "sittingfixture.h"
#include "sittingpaper.h"
#include "state/module1.h"
#include "state/openthefile.h"
#include "support/controlprobe.h"
#include "support/fakeclock.h"
#include "support/loopendhook.h"
#include "support/nonregularfile.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "support/scopedclock.h"
#include "support/scopedfiledialogs.h"
#include "support/stateprobe.h"
#include "testpaper/activityswitch.h"
#include "testpaper/confirmhandup.h"
#include "testpaper/quitdialogbox3.h"
#include "testpaper/sittingmarker.h"
#include "testpaper/testwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

// What the window holds when the document is chosen.
enum class Held {
    FreshSitting,   // started, two sums answered, an answer typed at the third, no OK
    ResumedSitting, // a partly answered script opened again and answered on at sum 6
    HandedUp,       // the script handed up and saved
    TimeUp,         // the clock past the duration and its grace, nothing saved
    Preparing,      // a paper being prepared, Final ticked, its title edited
    Checking,       // the handed-up script opened for checking and scrolled
};

// How a refused document is refused; Cancelled is the open dialog cancelled, NotAFile a
// path that names something other than a regular file (a named pipe, a folder, a socket,
// a device), refused as a file that cannot be read.
enum class Refusal { Magic, Version, CutShort, Unreadable, Status, Cancelled, NotAFile };

const QString PaperName = QStringLiteral("Algebra.tqt");
const QString ScriptName = QStringLiteral("Algebra(Ann Lee).tqt");
const QString DraftName = QStringLiteral("Draft.tqt");
// An answer every topic takes, and marks wrong.
const QString WrongAnswer = QStringLiteral("9z");

ActivityMode activityOf(Held held) {
    switch (held) {
    case Held::Preparing:
        return ActivityMode::PrepareTest;
    case Held::Checking:
        return ActivityMode::CheckAScripts;
    default:
        return ActivityMode::SitTest;
    }
}

// Every field of the store an open, a sitting or its clock touches, as text.
QStringList storeFields(const Module1& m) {
    QStringList f;
    auto add = [&f](const char* name, const QVariant& v) {
        f << QString::fromUtf8(name) + u'=' + v.toString();
    };
    add("N", m.N);
    add("FileStatus", TestPaperDocument::StatusText(m.FileStatus));
    add("Document", m.Document.path());
    add("WSTitle", m.WSTitle);
    add("School", m.School);
    add("Instructions", m.Instructions);
    add("NameSp", m.NameSp);
    add("ClassSp", m.ClassSp);
    add("DateSp", m.DateSp);
    add("RnQOrderRec", m.RnQOrderRec);
    add("RvtQOrderRec", m.RvtQOrderRec);
    add("PAnsKeyRec", m.PAnsKeyRec);
    add("Dura", m.Dura);
    add("ElapsedTime", m.ElapsedTime);
    add("RecElapsedT", m.RecElapsedT);
    add("DuraUp", m.DuraUp);
    add("TotalMarks", m.TotalMarks);
    add("MxMarks", m.MxMarks);
    add("Score", m.Score);
    add("Score2", m.Score2);
    add("score1", m.score1);
    add("yDocFirstLine", m.yDocFirstLine);
    add("yDocLastLine", m.yDocLastLine);
    add("AveHeight", m.AveHeight);
    add("vScroll", m.vScroll);
    add("TextHasChanged", m.TextHasChanged);
    add("HandUpFlag", m.HandUpFlag);
    add("SaveCancelled", m.SaveCancelled);
    add("UndMenuActive", int(m.UndMenuActive));
    add("KeepStartNr", m.KeepStartNr);
    add("HoldYAns", m.HoldYAns);
    add("ActiveNr", m.ActiveNr);
    add("Y1", m.Y1);
    add("w", m.w);
    add("Level", m.Level);
    return f;
}

// Every control of the window as text: shown, enabled, its text and colour, and what its
// kind holds besides (read only, ticked, chosen row, scroll position, timer).
QStringList controlStates(TestWindow* w) {
    QStringList states;
    for (Control* c : w->controls()) {
        QString s = c->Name() + (c->Index() >= 0 ? QStringLiteral("(%1)").arg(c->Index()) : QString()) +
                    QStringLiteral(" shown=%1 enabled=%2").arg(c->Visible()).arg(c->Enabled());
        if (qobject_cast<TextField*>(c) || qobject_cast<StaticText*>(c) ||
            qobject_cast<PushButton*>(c) || qobject_cast<CheckBox*>(c) ||
            qobject_cast<RadioButton*>(c) || qobject_cast<PopupMenu*>(c))
            s += QStringLiteral(" text=\"%1\" colour=%2").arg(c->Text(), c->TextColor().name());
        if (auto* f = qobject_cast<TextField*>(c))
            s += QStringLiteral(" readOnly=%1").arg(lineEditOf(*f)->isReadOnly());
        if (auto* b = qobject_cast<PushButton*>(c))
            s += QStringLiteral(" default=%1").arg(b->Default());
        if (auto* b = qobject_cast<CheckBox*>(c))
            s += QStringLiteral(" ticked=%1").arg(b->Value());
        if (auto* b = qobject_cast<RadioButton*>(c))
            s += QStringLiteral(" chosen=%1").arg(b->Value());
        if (auto* p = qobject_cast<PopupMenu*>(c))
            s += QStringLiteral(" row=%1").arg(p->ListIndex());
        if (auto* bar = qobject_cast<ScrollBar*>(c))
            s += QStringLiteral(" value=%1 of %2")
                     .arg(bar->Value())
                     .arg(qobject_cast<QScrollBar*>(bar->widget())->maximum());
        if (auto* t = qobject_cast<Timer*>(c))
            s += QStringLiteral(" mode=%1 running=%2").arg(StateProbe::Mode(*t)).arg(timerRunning(*t));
        if (auto* canvas = qobject_cast<Canvas*>(c))
            s += QStringLiteral(" backdrop=%1").arg(!StateProbe::Backdrop(*canvas).isNull());
        states << s;
    }
    QString focus = QStringLiteral("focus: none");
    const QWidget* focused = QApplication::focusWidget();
    for (Control* c : w->controls())
        if (c->widget() && (c->widget() == focused || c->widget()->isAncestorOf(focused)))
            focus = QStringLiteral("focus: ") + c->Name();
    states << focus;
    return states;
}

// The window as the user sees it and as the program holds it.
struct Seen {
    QImage look;
    std::unique_ptr<Module1> store;
    QStringList controls;
    QString title;
};

} // namespace

Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Refusal)

class TestOpenRefusal : public QObject, public SittingFixture {
    Q_OBJECT

private:
    // What the window's own candidate or examiner has in the document, as built.
    int m_elapsed = 0;
    QStringList m_answers;
    QStringList m_ticks;

    TestWindow* window() { return TestWindow::instance(); }

    // The paper of every topic and level, shuffled for the candidate, 600 s long, with
    // the given status.
    bool writePaper(const QString& name, PaperStatus status) {
        Module1 paper;
        sitting::makePaper(paper, 11);
        paper.Dura = 600;
        paper.RnQOrderRec = 1;
        paper.FileStatus = status;
        return sitting::writePaper(paper, path(name));
    }
    // A document of a status the activity takes, its bytes changed as `refusal` needs
    // them (a status it refuses would be refused for that first).
    QString writeRefused(Refusal refusal, Held held) {
        const QString name = QStringLiteral("refused.tqt");
        if (refusal == Refusal::Unreadable)
            return path(QStringLiteral("gone.tqt"));
        const PaperStatus status = activityOf(held) == ActivityMode::PrepareTest
                                       ? PaperStatus::Preparing
                                   : activityOf(held) == ActivityMode::CheckAScripts
                                       ? PaperStatus::AScript
                                       : PaperStatus::ReadyTest;
        if (!writePaper(name, status))
            return QString();
        QFile f(path(name));
        if (!f.open(QIODevice::ReadWrite))
            return QString();
        QByteArray bytes = f.readAll();
        if (refusal == Refusal::Magic)
            bytes.replace(1, 10, "TermoQuilt");
        else if (refusal == Refusal::Version)
            bytes.replace(11, 2, QByteArray::fromHex("01f5"));
        else
            bytes.chop(1);
        f.resize(0);
        f.write(bytes);
        return f.fileName();
    }
    // A document that the activity refuses for its status.  In the sitting over a
    // handed-up script it is that very script, picked by the next candidate by mistake;
    // while preparing, the final paper itself.
    QString writeStatusRefused(Held held) {
        switch (held) {
        case Held::HandedUp:
            return path(ScriptName);
        case Held::Preparing:
            return path(PaperName);
        default:
            break;
        }
        const PaperStatus status = held == Held::ResumedSitting ? PaperStatus::Preparing
                                   : held == Held::Checking     ? PaperStatus::PartAScpt
                                                                : PaperStatus::AScript;
        const QString name = QStringLiteral("Algebra(Bo Chan).tqt");
        return writePaper(name, status) ? path(name) : QString();
    }
    QString expectedMessage(Refusal refusal, Held held, const QString& file) {
        switch (refusal) {
        case Refusal::Magic:
            return NotADocumentMessage();
        case Refusal::Version:
            return NewerVersionMessage();
        case Refusal::CutShort:
            return DamagedMessage();
        case Refusal::Unreadable:
        case Refusal::NotAFile:
            return UnreadableMessage(QFileInfo(file).fileName());
        case Refusal::Status: {
            Module1 doc;
            if (!sitting::readPaper(doc, file))
                return QString();
            return StatusRefusal(activityOf(held), doc.FileStatus.kind()).value_or(QString());
        }
        case Refusal::Cancelled:
            break;
        }
        return QString();
    }

    // ---- driving the window ----------------------------------------------------------

    // A save-changes prompt, where one is asked, answered with `button`.
    void answerPrompt(const char* button) {
        if (windowIsLive<QuitDialogBox3>() && QuitDialogBox3::instance()->Visible())
            QuitDialogBox3::instance()->pushButton(QString::fromUtf8(button)).Push();
    }
    void fileOpen(const QString& file) {
        m_dialogs.openAnswer = file.isEmpty() ? FolderItem() : FolderItem(file);
        ActivitySwitch::Choose(SwitchCommand::FileOpen);
        answerPrompt("DontSavebutton");
    }
    void fromFileManager(const QString& file) {
        module1().Document2 = FolderItem(file);
        ActivitySwitch::Choose(SwitchCommand::OpenDocument);
        answerPrompt("DontSavebutton");
    }
    void save(const QString& dialogAnswer) {
        m_dialogs.saveAnswer = FolderItem(path(dialogAnswer));
        ActivitySwitch::Save(false);
    }
    QLineEdit* edit(const char* field) {
        return lineEditOf(window()->textField(QString::fromUtf8(field)));
    }
    // Answered at the sum shown, confirmed with OK, and on to the next.
    void answerAndGoOn(const QString& text) {
        type(window(), text);
        window()->pushButton("OKButton1").Push();
        QTest::keyClick(edit("Answer1"), Qt::Key_Up);
    }
    // The candidate's answers and marks as the store holds them.
    void keepAnswers() {
        const Module1& m = module1();
        m_answers.clear();
        m_ticks.clear();
        for (int i = 1; i <= m.N; ++i) {
            m_answers << m.slot(i).YA;
            m_ticks << m.slot(i).Tick;
        }
    }

    // ---- the states --------------------------------------------------------------------

    void sitFor(const QString& name) {
        ActivitySwitch::Choose(SwitchCommand::SitTest);
        answerPrompt("DontSavebutton");
        window()->Show();
        fileOpen(path(PaperName));
        QTest::keyClicks(edit("NameSpField"), name);
        window()->textField("ClassSpField").SetText(QStringLiteral("2B"));
        window()->pushButton("StartButton").Push();
    }
    // Ann starts and answers the first two sums.
    void startAndAnswerTwo() {
        sitFor(QStringLiteral("Ann Lee"));
        answerAndGoOn(WrongAnswer);
        answerAndGoOn(WrongAnswer);
    }
    bool build(Held held) {
        Module1& m = module1();
        if (!writePaper(PaperName, PaperStatus::ReadyTest) ||
            !writePaper(DraftName, PaperStatus::Preparing))
            return false;
        switch (held) {
        case Held::FreshSitting:
            startAndAnswerTwo();
            tick(window(), 40);
            type(window(), WrongAnswer);
            m_elapsed = 40;
            keepAnswers();
            // The typed answer is the candidate's too: a save enters it.
            m_answers[SittingMarker::ShownSum(m) - 1] = WrongAnswer;
            m_ticks[SittingMarker::ShownSum(m) - 1] = QStringLiteral("Cross");
            break;
        case Held::ResumedSitting:
            startAndAnswerTwo();
            tick(window(), 120);
            save(ScriptName);
            fileOpen(path(ScriptName));
            if (m.FileStatus != PaperStatus::PartAScpt || m.RecElapsedT != 120)
                return false;
            for (int i = 1; i < 6; ++i)
                QTest::keyClick(edit("Answer1"), Qt::Key_Up);
            answerAndGoOn(WrongAnswer);
            QTest::keyClick(edit("Answer1"), Qt::Key_Down);
            tick(window(), 60);
            m_elapsed = 180;
            keepAnswers();
            break;
        case Held::HandedUp:
        case Held::Checking:
            startAndAnswerTwo();
            tick(window(), 200);
            m_dialogs.saveAnswer = FolderItem(path(ScriptName));
            window()->HandUp_Action();
            ConfirmHandUp::instance()->pushButton("HandupButton").Push();
            if (window()->staticText("AlertText").Text() != MarkedText)
                return false;
            m_elapsed = 200;
            keepAnswers();
            if (held == Held::Checking) {
                ActivitySwitch::Choose(SwitchCommand::CheckAScripts);
                fileOpen(path(ScriptName));
                window()->popupMenu("DisplayPopUp").SetListIndex(1);
                window()->scrollBar("ScrollBar1").SetValue(2);
            }
            break;
        case Held::TimeUp:
            startAndAnswerTwo();
            tick(window(), 640);
            if (window()->textField("Answer1").Enabled())
                return false;
            m_elapsed = 640;
            keepAnswers();
            break;
        case Held::Preparing:
            ActivitySwitch::Choose(SwitchCommand::PrepareTest);
            window()->Show();
            fileOpen(path(DraftName));
            QTest::mouseClick(window()->checkBox("CkBoxFinal").widget(), Qt::LeftButton);
            QTest::keyClicks(edit("WSTField"), QStringLiteral(" II"));
            m_elapsed = 0;
            keepAnswers();
            break;
        }
        m_dialogs.openCalls = m_dialogs.saveCalls = 0;
        m_alerts.messages.clear();
        return activityOf(held) == window()->activity() && m.N >= 12;
    }

    // Looked at as the user looks at it: the window active (activation is the window
    // system's, and comes back to it when a prompt or dialog closes), its focus where the
    // program put it.
    Seen see() {
        Seen s;
        QWidget* frame = window()->surface()->window();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame))
            return s;
        s.look = frame->grab().toImage();
        s.store = std::make_unique<Module1>(module1());
        s.controls = controlStates(window());
        s.title = window()->Title();
        return s;
    }
    void screenshot(const QImage& image, const QString& name) {
        const QByteArray dir = qgetenv("TQ_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    }
    void compareSeen(const Seen& before, const Seen& after) {
        QCOMPARE(after.title, before.title);
        QCOMPARE(storeFields(*after.store), storeFields(*before.store));
        for (int i = 0; i < Module1::SlotCount; ++i)
            QVERIFY2(after.store->slot(i) == before.store->slot(i),
                     qPrintable(QStringLiteral("slot %1").arg(i)));
        QCOMPARE(after.controls, before.controls);
        int differ = 0;
        if (after.look.size() == before.look.size())
            for (int y = 0; y < before.look.height(); ++y)
                for (int x = 0; x < before.look.width(); ++x)
                    differ += after.look.pixel(x, y) != before.look.pixel(x, y);
        QVERIFY2(after.look.size() == before.look.size() && differ == 0,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
    }

    // The status a save of the state writes, and the file it goes into.
    static PaperStatus savedStatus(Held held) {
        switch (held) {
        case Held::FreshSitting:
        case Held::ResumedSitting:
            return PaperStatus::PartAScpt;
        case Held::Preparing:
            return PaperStatus::ReadyTest;
        default:
            return PaperStatus::AScript;
        }
    }
    static QString savedFile(Held held) {
        return held == Held::Preparing ? DraftName : ScriptName;
    }
    // A sitting not yet saved asks where to save its script; everything else was read
    // from its file or saved before and goes back into it.
    static bool savesThroughTheDialog(Held held) {
        return held == Held::FreshSitting || held == Held::TimeUp;
    }

private slots:
    void initTestCase() {
        // A blinking text cursor would make two looks at one window differ.
        QApplication::setCursorFlashTime(0);
        beginSuite();
    }
    void cleanupTestCase() { endSuite(); }
    void init() { beginTest(); }

    // Each kind of refused document over each state, by File > Open (through the save
    // prompt's "Don't Save" where the window holds unsaved work) and from the file
    // manager, which refuses no document for its status: the message is shown and
    // nothing else changes, not a pixel of the window, not a field of the store, not a
    // control, and the clock counts on as it did.  A path that is no regular file is
    // refused at once: nothing waits for a named pipe's writer.  Saved afterwards, the
    // document holds its own candidate's status, time and answers, in its own file.
    void refusedOpenChangesNothing_data() {
        QTest::addColumn<Held>("held");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<bool>("fileManager");
        QTest::addColumn<int>("notAFile"); // the kind of NonRegularFile, for NotAFile
        const std::pair<Held, const char*> states[] = {
            {Held::FreshSitting, "fresh sitting"}, {Held::ResumedSitting, "resumed sitting"},
            {Held::HandedUp, "handed-up script"}, {Held::TimeUp, "time up"},
            {Held::Preparing, "preparing, Final ticked"}, {Held::Checking, "checking a script"}};
        const std::pair<Refusal, const char*> refusals[] = {
            {Refusal::Magic, "not a document"}, {Refusal::Version, "version 501"},
            {Refusal::CutShort, "cut short"}, {Refusal::Unreadable, "unreadable"},
            {Refusal::Status, "status"}, {Refusal::Cancelled, "dialog cancelled"}};
        for (const auto& [held, state] : states)
            for (const auto& [refusal, kind] : refusals)
                for (const bool fileManager : {false, true}) {
                    // The file manager has no dialog, and its document chooses the
                    // activity instead of being refused for its status.
                    if (fileManager && (refusal == Refusal::Status || refusal == Refusal::Cancelled))
                        continue;
                    QTest::addRow("%s, %s, %s", state, kind,
                                  fileManager ? "file manager" : "File > Open")
                        << held << refusal << fileManager << -1;
                }
        for (const auto& [held, state] : states)
            for (const auto& [kind, name] : NonRegularFile::kinds())
                for (const bool fileManager : {false, true})
                    QTest::addRow("%s, %s, %s", state, name,
                                  fileManager ? "file manager" : "File > Open")
                        << held << Refusal::NotAFile << fileManager << int(kind);
    }
    void refusedOpenChangesNothing() {
        QFETCH(Held, held);
        QFETCH(Refusal, refusal);
        QFETCH(bool, fileManager);
        QFETCH(int, notAFile);
        QVERIFY(build(held));
        Module1& m = module1();
        std::unique_ptr<NonRegularFile> special;
        if (refusal == Refusal::NotAFile) {
            special = std::make_unique<NonRegularFile>(NonRegularFile::Kind(notAFile),
                                                       path(QStringLiteral("special.tqt")));
            QVERIFY2(special->ok(), qPrintable(special->why()));
        }
        const QString file = refusal == Refusal::Status      ? writeStatusRefused(held)
                             : refusal == Refusal::Cancelled ? QString()
                             : special                       ? special->path()
                                                             : writeRefused(refusal, held);
        QVERIFY(refusal == Refusal::Cancelled || !file.isEmpty());
        const QString message = expectedMessage(refusal, held, file);
        QVERIFY(refusal == Refusal::Cancelled || !message.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(window()->surface()->window()));
        const Seen before = see();
        QVERIFY(before.store);

        auto open = [&] {
            if (fileManager)
                fromFileManager(file);
            else
                fileOpen(file);
        };
        // Were the open to wait for a named pipe's writer, the wait is ended for it to
        // fail on what it then says.
        if (!special)
            open();
        else if (!special->endsUnaided(open))
            qWarning("the open waited for the named pipe's writer");
        QCOMPARE(m_dialogs.openCalls, fileManager ? 0 : 1);
        QCOMPARE(m_alerts.messages,
                 refusal == Refusal::Cancelled ? QStringList() : QStringList{message});
        const Seen after = see();
        QVERIFY(after.store);
        screenshot(before.look, QStringLiteral("refusal-before"));
        screenshot(after.look, QStringLiteral("refusal-after"));
        compareSeen(before, after);

        // The clock counts on from where it was: no time is given back, none taken.
        if (timerRunning(window()->timer("Timer3"))) {
            m_clock.advanceSeconds(30);
            window()->Timer3_Action();
            QCOMPARE(m.ElapsedTime, before.store->ElapsedTime + 30);
            m_elapsed += 30;
        }

        // Saved: the candidate's own script, or the examiner's own paper, in its own file.
        save(savedFile(held));
        QCOMPARE(m_dialogs.saveCalls, savesThroughTheDialog(held) ? 1 : 0);
        QCOMPARE(m_alerts.messages.size(), refusal == Refusal::Cancelled ? 0 : 1);
        QCOMPARE(window()->Title(), savedFile(held));
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(savedFile(held))));
        QCOMPARE(back.FileStatus, savedStatus(held));
        QCOMPARE(back.RecElapsedT, m_elapsed);
        if (activityOf(held) != ActivityMode::PrepareTest)
            QCOMPARE(back.NameSp, QStringLiteral("Ann Lee"));
        QCOMPARE(back.N, before.store->N);
        QStringList answers, ticks;
        for (int i = 1; i <= back.N; ++i) {
            answers << back.slot(i).YA;
            ticks << back.slot(i).Tick;
        }
        QCOMPARE(answers, m_answers);
        QCOMPARE(ticks, m_ticks);
    }

    // Once a script is over (handed up, or its time up and then saved as it is left, or
    // opened for checking) every way back to a sitting leads to a blank paper in the
    // sitting, or, for the script itself picked again by mistake, to the script as it
    // was: nothing of it can be answered on.  The next candidate opens the paper and
    // sits it, and the first save of that sitting asks where to put the new script; the
    // first script's file is not touched.
    void noSittingOverAScriptThatIsOver_data() {
        QTest::addColumn<Held>("held");
        QTest::addColumn<QString>("road");
        const std::pair<Held, const char*> states[] = {{Held::HandedUp, "handed up"},
                                                       {Held::TimeUp, "time up"},
                                                       {Held::Checking, "checked"}};
        for (const auto& [held, state] : states)
            for (const char* road : {"Sit for Test", "File > New, Sit for Test",
                                     "practice, Sit for Test"})
                QTest::addRow("%s, %s", state, road) << held << QString::fromUtf8(road);
        QTest::newRow("handed up, the script opened by mistake")
            << Held::HandedUp << QStringLiteral("by mistake");
    }
    void noSittingOverAScriptThatIsOver() {
        QFETCH(Held, held);
        QFETCH(QString, road);
        QVERIFY(build(held));
        Module1& m = module1();
        // Where the window asks to save first, the script is saved as it is left.
        m_dialogs.saveAnswer = FolderItem(path(ScriptName));
        if (road == QStringLiteral("by mistake")) {
            fileOpen(path(ScriptName));
            QCOMPARE(m_alerts.messages, QStringList{StatusRefusal(ActivityMode::SitTest,
                                                                  PaperStatus::AScript)
                                                        .value()});
        } else {
            if (road.startsWith(QStringLiteral("File > New")))
                ActivitySwitch::Choose(SwitchCommand::FileNew);
            else if (road.startsWith(QStringLiteral("practice")))
                ActivitySwitch::Choose(SwitchCommand::Practice);
            answerPrompt("SaveButton");
            ActivitySwitch::Choose(SwitchCommand::SitTest);
            answerPrompt("SaveButton");
            QCOMPARE(m_alerts.messages, QStringList());
        }
        QFile first(path(ScriptName));
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = first.readAll();
        first.close();
        Module1 back;
        QVERIFY(sitting::readPaper(back, path(ScriptName)));
        QCOMPARE(back.FileStatus, PaperStatus::AScript);
        QCOMPARE(back.RecElapsedT, m_elapsed);

        TestWindow* w = window();
        QCOMPARE(w->activity(), ActivityMode::SitTest);
        QVERIFY(!w->textField("Answer1").Enabled());
        QVERIFY(!w->pushButton("OKButton1").Enabled());
        QVERIFY(!w->pushButton("StartButton").Enabled());
        QVERIFY(!timerRunning(w->timer("Timer3")));
        if (road == QStringLiteral("by mistake")) {
            QCOMPARE(w->Title(), ScriptName);
            QCOMPARE(m.FileStatus, PaperStatus::AScript);
            QVERIFY(lineEditOf(w->textField("NameSpField"))->isReadOnly());
            QCOMPARE(w->staticText("AlertText").Text(), MarkedText);
        } else {
            QCOMPARE(w->Title(), TestWindow::UntitledTitle());
            QVERIFY(m.Document.isNull());
            QCOMPARE(m.N, 0);
            QVERIFY(!m.HandUpFlag);
        }

        // The next candidate.
        m_alerts.messages.clear();
        m_dialogs.saveCalls = 0;
        fileOpen(path(PaperName));
        QCOMPARE(m.FileStatus, PaperStatus::ReadyTest);
        QCOMPARE(m.ElapsedTime, 0);
        QTest::keyClicks(edit("NameSpField"), QStringLiteral("Bo Chan"));
        w->pushButton("StartButton").Push();
        answerAndGoOn(WrongAnswer);
        tick(window(), 30);
        const QString second = QStringLiteral("Algebra(Bo Chan).tqt");
        m_dialogs.saveAnswer = FolderItem(path(second));
        ActivitySwitch::Save(false);
        QCOMPARE(m_dialogs.saveCalls, 1);
        QCOMPARE(m_dialogs.proposedName, second);
        QCOMPARE(m_alerts.messages, QStringList());

        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), firstBytes);
        QVERIFY(sitting::readPaper(back, path(second)));
        QCOMPARE(back.NameSp, QStringLiteral("Bo Chan"));
        QCOMPARE(back.FileStatus, PaperStatus::PartAScpt);
        QCOMPARE(back.RecElapsedT, 30);
    }
};

QTEST_MAIN(TestOpenRefusal)
#include "tst_openrefusal.moc"
