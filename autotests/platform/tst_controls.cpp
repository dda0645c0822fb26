/*
 * Drives a window of real widgets through keys, mouse, input method, clipboard and calls from
 * code, and checks which events the controls raise and in what order. FormWindow describes its
 * controls and binds their events to handlers, and each handler writes a line to one of two shared
 * logs, which the tests compare with the expected lines. Before each test a window is built, shown
 * and made active, and then the logs and the set of swallowed keys are emptied. After each test
 * the window is discarded, so no control state carries over. References to controls hold only as
 * long as the window they came from.
 */
#include "platform/controls.h"
#include "support/controlprobe.h"
#include "platform/keycodes.h"
#include "platform/window.h"
#include "platform/windowregistry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace tq;

namespace {

// The handlers append here, and tests add marks of their own such as "before" and "after" to show
// whether an event came inside a call or later. The list outlives the windows, so a test that
// builds a second window still finds the earlier entries unless it clears them.
QStringList& journal() {
    static QStringList log;
    return log;
}

// Focus and pointer events come with every click and focus change; they go to a log of
// their own so that the journal holds only what a test does on purpose.
QStringList& focusAndPointer() {
    static QStringList log;
    return log;
}

// A practice-like window: fields with key filters and limits, two default buttons of
// which one is hidden, a cancel button, a check box, radio groups and a popup.
class FormWindow : public Window {
public:
    // Hands back the live window or builds one if there is none, so a call made after the window
    // was closed or discarded starts again from the layout below.
    static FormWindow* instance() { return windowInstance<FormWindow>(); }
    // Keys the answer field's KeyDown swallows.
    static inline QStringList swallowed;

protected:
    // The tests rely on these numbers: the limit of 5, the tab indexes 10 to 13, the scroll range
    // ending at 200 and the starting states, such as OKButton hidden and PushButton1 disabled.
    // Change one and the matching expectations must change too. InnerRadio has Canvas2 as its
    // parent, which puts it in another radio group than the other two.
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.title("Form").size(700, 500);
        l.controls = {
            ctl::TextField("NameField", 231, 180, 380, 24).limit(5).tab(10),
            ctl::TextField("ClassField", 421, 220, 120, 22).tab(11),
            ctl::TextField("DateField", 267, 220, 86, 22).tab(12),
            ctl::PushButton("StartButton", 578, 245, 98, 20)
                .caption("Practise Now")
                .defaultButton()
                .tab(13),
            ctl::TextField("Answer1", 232, 376, 287, 26).font("Helvetica", 15).bold().tab(15),
            ctl::PushButton("OKButton", 591, 379, 76, 20)
                .caption("OK")
                .defaultButton()
                .hidden()
                .tab(43),
            ctl::PushButton("QuitButton", 588, 50, 76, 20).caption("Quit").cancelButton(),
            ctl::PushButton("PushButton1", 64, 245, 89, 20).caption("2 Players").disabled(),
            ctl::CheckBox("EasyCkBox", 214, 107, 20, 20),
            ctl::RadioButton("RadioButton1", 150, 136, 18, 18),
            ctl::RadioButton("RadioButton2", 150, 165, 18, 18),
            ctl::Canvas("Canvas2", 28, 300, 117, 88),
            ctl::RadioButton("InnerRadio", 120, 310, 18, 18).parent("Canvas2"),
            ctl::PopupMenu("PopupMenu1", 33, 106, 170, 20)
                .items({"Algebraic Expressions", "Algebraic Fractions"})
                .listIndex(0),
            ctl::TextArea("Notes", 20, 420, 200, 60),
            ctl::ScrollBar("ScrollBar1", 650, 100, 16, 200).range(0, 200),
            ctl::UpDownArrows("LittleArrows1", 70, 200, 13, 23),
            ctl::TextField("MinusField", 232, 440, 287, 26).minusAsHyphen().tab(50),
        };
        // Handlers are bound by control name and event name, so a renamed control needs its rows
        // here changed as well. Answer1 and MinusField share one KeyDown handler, and therefore
        // the same set of swallowed keys.
        l.bindings = {
            {"NameField", "TextChange", &FormWindow::NameField_TextChange},
            {"NameField", "GotFocus", &FormWindow::NameField_GotFocus},
            {"NameField", "LostFocus", &FormWindow::NameField_LostFocus},
            {"Answer1", "KeyDown", &FormWindow::Answer1_KeyDown},
            {"MinusField", "KeyDown", &FormWindow::Answer1_KeyDown},
            {"StartButton", "Action", &FormWindow::StartButton_Action},
            {"OKButton", "Action", &FormWindow::OKButton_Action},
            {"QuitButton", "Action", &FormWindow::QuitButton_Action},
            {"PushButton1", "Action", &FormWindow::PushButton1_Action},
            {"PushButton1", "MouseEnter", &FormWindow::PushButton1_MouseEnter},
            {"PushButton1", "MouseExit", &FormWindow::PushButton1_MouseExit},
            {"EasyCkBox", "Action", &FormWindow::EasyCkBox_Action},
            {"RadioButton1", "Action", &FormWindow::RadioButton1_Action},
            {"RadioButton2", "Action", &FormWindow::RadioButton2_Action},
            {"InnerRadio", "Action", &FormWindow::InnerRadio_Action},
            {"PopupMenu1", "Change", &FormWindow::PopupMenu1_Change},
            {"PopupMenu1", "Open", &FormWindow::PopupMenu1_Open},
            {"ScrollBar1", "ValueChanged", &FormWindow::ScrollBar1_ValueChanged},
            {"ScrollBar1", "MouseDown", &FormWindow::ScrollBar1_MouseDown},
            {"LittleArrows1", "Up", &FormWindow::LittleArrows1_Up},
            {"LittleArrows1", "Down", &FormWindow::LittleArrows1_Down},
            {"Notes", "TextChange", &FormWindow::Notes_TextChange},
        };
        return l;
    }

private:
    // Reads the text back from the field instead of receiving it, so the entry also proves that
    // the new text is in place by the time the event is raised.
    void NameField_TextChange() { journal() << "TextChange:" + textField("NameField").Text(); }
    void NameField_GotFocus() { focusAndPointer() << "GotFocus"; }
    void NameField_LostFocus() { focusAndPointer() << "LostFocus"; }
    // Returning true keeps the key from the field. The key is logged before that decision, so
    // swallowed keys show in the journal too. The string must not be empty, since its first
    // character is read.
    bool Answer1_KeyDown(const QString& key) {
        journal() << QStringLiteral("KeyDown:%1").arg(key.at(0).unicode());
        return swallowed.contains(key);
    }
    void StartButton_Action() { journal() << "StartButton"; }
    void OKButton_Action() { journal() << "OKButton"; }
    void QuitButton_Action() { journal() << "QuitButton"; }
    void PushButton1_Action() { journal() << "PushButton1"; }
    void PushButton1_MouseEnter() { focusAndPointer() << "MouseEnter"; }
    void PushButton1_MouseExit() { focusAndPointer() << "MouseExit"; }
    void EasyCkBox_Action() {
        // The Boolean is formatted as a number, so the entries read "EasyCkBox:1" and
        // "EasyCkBox:0".
        journal() << QStringLiteral("EasyCkBox:%1").arg(checkBox("EasyCkBox").Value());
    }
    void RadioButton1_Action() { journal() << "RadioButton1"; }
    void RadioButton2_Action() { journal() << "RadioButton2"; }
    void InnerRadio_Action() { journal() << "InnerRadio"; }
    void PopupMenu1_Change() {
        journal() << QStringLiteral("Change:%1").arg(popupMenu("PopupMenu1").ListIndex());
    }
    void PopupMenu1_Open() { journal() << "PopupMenu1_Open"; }
    void ScrollBar1_ValueChanged() {
        journal() << QStringLiteral("ValueChanged:%1").arg(scrollBar("ScrollBar1").Value());
    }
    // False lets the press go on to the scroll bar; the handler merely notes that it was asked
    // first.
    bool ScrollBar1_MouseDown(int, int) {
        journal() << "ScrollBar1_MouseDown";
        return false;
    }
    void LittleArrows1_Up() { journal() << "Up"; }
    void LittleArrows1_Down() { journal() << "Down"; }
    void Notes_TextChange() { journal() << "Notes:" + textArea("Notes").Text(); }
};

// Looks the control up afresh on each call and goes through instance(), so it can build a window
// as a side effect. Don't keep the pointer beyond that window.
QWidget* widgetOf(const QString& name) {
    return FormWindow::instance()->control(name).widget();
}

// Waits while events are processed, because focus may arrive later than the request. If it never
// comes, QTRY_VERIFY records the failure and returns from this helper alone; the calling test
// carries on.
void focusOn(const QString& name) {
    QWidget* w = widgetOf(name);
    w->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->hasFocus());
}

} // namespace

// Qt Test runs each private slot as a test, apart from the set-up and clean-up slots; a slot
// ending in _data supplies the rows for the test of the same name.
class TestControls : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard paths at separate test folders, so the user's own settings and
    // data are left alone. It has to be on before the first window is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The order matters: a widget has the keyboard focus only in the active window, so the window
    // must be exposed and active before a test sends keys. The logs are cleared last because
    // building the window already logs "PopupMenu1_Open", and activation can move the focus.
    void init() {
        FormWindow* w = FormWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w->surface()->window()));
        QApplication::setActiveWindow(w->surface()->window());
        QTRY_VERIFY(w->surface()->window()->isActiveWindow());
        journal().clear();
        focusAndPointer().clear();
        FormWindow::swallowed.clear();
    }

    void cleanup() {
        WindowRegistry::discardAll();
        // Objects given to deleteLater() normally wait for the event loop. Sending their deletion
        // events here removes them before the next test builds its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openHandlersRanOnceAtBuild() {
        // The window from init() has already run its Open handlers and the journal was cleared
        // since, so a second build is needed to see what building logs.
        WindowRegistry::discardAll();
        journal().clear();
        FormWindow::instance();
        // The popup's first row was chosen before its handlers were bound: no Change.
        QCOMPARE(journal(), QStringList({"PopupMenu1_Open"}));
    }

    void pushRunsActionEvenHiddenAndDisabled() {
        PushButton& b = FormWindow::instance()->pushButton("PushButton1");
        // The layout already disables this button, so hiding it gives both conditions at once.
        // Push() still runs the handler, and does so before it returns.
        b.SetVisible(false);
        QVERIFY(!b.Enabled());
        b.Push();
        QCOMPARE(journal(), QStringList({"PushButton1"}));
        // The user cannot click it.
        b.SetVisible(true);
        // The button is visible again but still disabled, so the click adds nothing and the
        // journal keeps its single entry from Push(). Once enabled, the same click adds the
        // second.
        QTest::mouseClick(b.widget(), Qt::LeftButton);
        QCOMPARE(journal(), QStringList({"PushButton1"}));
        b.SetEnabled(true);
        QTest::mouseClick(b.widget(), Qt::LeftButton);
        QCOMPARE(journal(), QStringList({"PushButton1", "PushButton1"}));
    }

    void settingTextRaisesTextChangeNested() {
        TextField& f = FormWindow::instance()->textField("NameField");
        // The marks around SetText() show that the handler runs inside the call: an event
        // delivered later would land after "after".
        journal() << "before";
        f.SetText("Ann");
        journal() << "after";
        QCOMPARE(journal(), QStringList({"before", "TextChange:Ann", "after"}));
        // The same text again changes nothing and raises nothing.
        f.SetText("Ann");
        QCOMPARE(journal().size(), 3);
        f.SetText("");
        QCOMPARE(journal().last(), QString("TextChange:"));
    }

    void typingRaisesTextChangePerKey() {
        focusOn("NameField");
        journal().clear();
        // Two keys give two events, each carrying the whole text so far and not just the new
        // character.
        QTest::keyClicks(widgetOf("NameField"), "Bo");
        QCOMPARE(journal(), QStringList({"TextChange:B", "TextChange:Bo"}));
    }

    void limitTextBoundsTyping() {
        TextField& f = FormWindow::instance()->textField("NameField");
        focusOn("NameField");
        // The limit is 5, so of these eight keys a to e are taken and f, g and h are refused.
        QTest::keyClicks(f.widget(), "abcdefgh");
        QCOMPARE(f.Text(), QString("abcde"));
        // Code may set a longer text; the user can still shorten it, not lengthen it.
        f.SetText("abcdefgh");
        QCOMPARE(f.Text(), QString("abcdefgh"));
        // Backspace takes the text from 8 characters to 7, which is still over the limit of 5 but
        // shorter than before, so it is allowed. The "z" would make it 8 again and is refused.
        QTest::keyClick(f.widget(), Qt::Key_Backspace);
        QCOMPARE(f.Text(), QString("abcdefg"));
        QTest::keyClicks(f.widget(), "z");
        QCOMPARE(f.Text(), QString("abcdefg"));
    }

    // The line edit checks its limit on every edit and on focus-out, also while the window
    // closes and the field's control is already gone: the limit lives with the line edit.
    void limitOutlivesTheFieldControl() {
        TextField& f = FormWindow::instance()->textField("NameField");
        f.SetText("abcdefgh");
        // The QPointer turns null if the line edit is destroyed, which lets the check below tell
        // survival from a dangling pointer. After discardAll() the reference f must no longer be
        // used; the rest works on the line edit alone.
        QPointer<QLineEdit> edit = lineEditOf(f);
        edit->setParent(nullptr); // keep it past the window
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(edit);
        QVERIFY(edit->validator());
        edit->setText("ab");
        // From "ab" three more characters fit: c, d and e bring it to 5, and f, g and h are
        // refused though the window is gone.
        QTest::keyClicks(edit, "cdefgh");
        QCOMPARE(edit->text(), QString("abcde"));
        // Without a parent nothing else deletes the line edit, so the test has to.
        delete edit;
    }

    void closingWithAFocusedLimitedField() {
        FormWindow* w = FormWindow::instance();
        focusOn("NameField");
        QTest::keyClicks(widgetOf("NameField"), "abc");
        w->Close();
        // Carries out the pending deletions while the field was the last to hold the focus. From
        // here on w is no longer valid, and focusOn() below builds the new window through
        // instance().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!windowIsLive<FormWindow>());
        // A fresh window still bounds typing.
        focusOn("NameField");
        QTest::keyClicks(widgetOf("NameField"), "abcdefgh");
        QCOMPARE(FormWindow::instance()->textField("NameField").Text(), QString("abcde"));
    }

    void keyDownSwallowsOrPasses_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("swallow");
        QTest::addColumn<QString>("after"); // from "ab" with the cursor at its end
        QTest::addColumn<int>("cursor");
        // "typed" is the text the key event carries, and "code" is the character number the
        // handler must see. They differ for keys without text: Left has an empty text and still
        // gives 28. "cursor" tells a passed Left, which moves it from 2 to 1, from a swallowed
        // one, as the text is "ab" in both.
        const auto row = [](const char* tag, Qt::Key key, const char* typed, int code, bool swallow,
                            const char* after, int cursor) {
            QTest::newRow(tag) << int(key) << QString::fromLatin1(typed) << code << swallow
                               << QString::fromLatin1(after) << cursor;
        };
        // Both rows for code 13 are swallowed, so the test can demand a journal of exactly one
        // entry: the KeyDown, with no default button pressed after it.
        row("return swallowed", Qt::Key_Return, "\r", 13, true, "ab", 2);
        row("enter is 13 too", Qt::Key_Enter, "\r", 13, true, "ab", 2);
        row("left swallowed", Qt::Key_Left, "", 28, true, "ab", 2);
        row("left passed", Qt::Key_Left, "", 28, false, "ab", 1);
        row("backspace swallowed", Qt::Key_Backspace, "", 8, true, "ab", 2);
        row("backspace passed", Qt::Key_Backspace, "", 8, false, "a", 1);
        row("letter swallowed", Qt::Key_X, "x", 'x', true, "ab", 2);
        row("letter passed", Qt::Key_X, "x", 'x', false, "abx", 3);
        row("caret passed", Qt::Key_AsciiCircum, "^", '^', false, "ab^", 3);
        row("slash passed", Qt::Key_Slash, "/", '/', false, "ab/", 3);
    }
    void keyDownSwallowsOrPasses() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(int, code);
        QFETCH(bool, swallow);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        TextField& f = FormWindow::instance()->textField("Answer1");
        f.SetText("ab");
        focusOn("Answer1");
        // Set after the focus has arrived, so that the cursor stands at the end of "ab" whatever
        // gaining the focus did to it.
        f.SetSelStart(2);
        if (swallow)
            FormWindow::swallowed << QString(QChar(code));
        journal().clear();
        // Built by hand so that the event carries exactly the row's text, including an empty one.
        // sendEvent() delivers it at once, so the results can be checked without waiting.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(f.widget(), &press);
        QCOMPARE(journal().first(), QStringLiteral("KeyDown:%1").arg(code));
        QCOMPARE(f.Text(), after);
        QCOMPARE(f.SelStart(), cursor);
        // Return the handler does not swallow presses the default button.
        if (code == 13)
            QCOMPARE(journal().size(), 1);
    }

    // A field that reads dashes as minus signs reads them so however they come in: a key
    // that types one, an input method that composes one, a paste.  The key filter then
    // sees "-", and what it swallows stays out.
    void typedDashComesInAsAMinus_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("dash");
        QTest::addColumn<bool>("swallowMinus");
        QTest::addColumn<QString>("after"); // from "ab" with the cursor at its end
        const QString enDash(QChar(0x2013));
        const QString minusSign(QChar(0x2212));
        // Three ways in times four cases make twelve rows. In the swallowed case the filter is set
        // to "-" while an en dash is sent, so the text stays "ab" only if the dash is turned into
        // a hyphen before the filter looks at it.
        for (const char* how : {"key", "input method", "paste"}) {
            const QByteArray tag(how);
            const QString h = QString::fromLatin1(how);
            QTest::newRow(tag + ", en dash") << h << enDash << false << QStringLiteral("ab-");
            QTest::newRow(tag + ", minus sign") << h << minusSign << false << QStringLiteral("ab-");
            QTest::newRow(tag + ", en dash, minus swallowed")
                << h << enDash << true << QStringLiteral("ab");
            QTest::newRow(tag + ", hyphen")
                << h << QStringLiteral("-") << false << QStringLiteral("ab-");
        }
    }
    void typedDashComesInAsAMinus() {
        QFETCH(QString, how);
        QFETCH(QString, dash);
        QFETCH(bool, swallowMinus);
        QFETCH(QString, after);
        TextField& f = FormWindow::instance()->textField("MinusField");
        f.SetText("ab");
        focusOn("MinusField");
        f.SetSelStart(2);
        if (swallowMinus)
            FormWindow::swallowed << "-";
        journal().clear();
        if (how == u"key") {
            // With Key_unknown the key itself says nothing, so the dash can only come from the
            // event's text.
            QTest::sendKeyEvent(QTest::Click, f.widget(), Qt::Key_unknown, dash, Qt::NoModifier);
        } else if (how == u"input method") {
            QInputMethodEvent composed;
            composed.setCommitString(dash);
            QApplication::sendEvent(f.widget(), &composed);
        } else {
            // Replaces whatever the clipboard held. The paste then goes through the normal Ctrl+V
            // shortcut.
            QGuiApplication::clipboard()->setText(dash);
            QTest::keyClick(f.widget(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(f.Text(), after);
        // 45 is the code of "-", so an entry with 8211 or 8722 would mean the dash reached the
        // handler unchanged. For a paste the single entry also shows that Ctrl+V itself raises no
        // KeyDown. A plain hyphen from an input method is checked by its text alone.
        if (how != u"input method" || dash != u"-")
            QCOMPARE(journal(), QStringList({"KeyDown:45"}));
    }

    void handlerKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Here Backspace carries "\b", while the rows of keyDownSwallowsOrPasses_data() send it
        // with an empty text; both must come out as 8.
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << QString(QChar(8));
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << QString(QChar(9));
        QTest::newRow("return") << int(Qt::Key_Return) << "\r" << QString(QChar(13));
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << QString(QChar(13));
        QTest::newRow("left") << int(Qt::Key_Left) << "" << QString(QChar(28));
        QTest::newRow("right") << int(Qt::Key_Right) << "" << QString(QChar(29));
        QTest::newRow("up") << int(Qt::Key_Up) << "" << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << "" << QString(QChar(31));
        QTest::newRow("forward delete") << int(Qt::Key_Delete) << "\x7f" << QString(QChar(127));
        QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << QString(QChar(27));
        QTest::newRow("digit") << int(Qt::Key_7) << "7"
                               << "7";
        // Qt gives the same key for "a" and "A", so the case has to come from the typed text.
        QTest::newRow("capital") << int(Qt::Key_A) << "A"
                                 << "A";
        QTest::newRow("blank") << int(Qt::Key_Space) << " "
                               << " ";
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << ""
                                     << "";
        // Ctrl+C carries the control character 3 as its text. It must yield an empty string, as
        // Shift alone does, meaning there is no character for a handler.
        QTest::newRow("control letter") << int(Qt::Key_C) << "\x03"
                                        << "";
    }
    void handlerKeyCodes() {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(handlerKey(key, typed), expected);
    }

    void returnPressesTheShownDefaultButton() {
        FormWindow* w = FormWindow::instance();
        focusOn("ClassField");
        // Both StartButton and OKButton are default buttons, but OKButton starts hidden, so Return
        // goes to StartButton. ClassField has no KeyDown handler that could get in the way.
        QTest::keyClick(widgetOf("ClassField"), Qt::Key_Return);
        QCOMPARE(journal(), QStringList({"StartButton"}));
        // With the OK button shown it is the one pressed; a disabled default presses nothing.
        w->control("OKButton").SetVisible(true);
        QTest::keyClick(widgetOf("ClassField"), Qt::Key_Enter);
        QCOMPARE(journal().last(), QString("OKButton"));
        // Now OKButton is shown but disabled and StartButton is enabled but hidden, so neither can
        // be pressed and Return must leave the journal empty.
        w->control("OKButton").SetEnabled(false);
        w->control("StartButton").SetVisible(false);
        journal().clear();
        QTest::keyClick(widgetOf("ClassField"), Qt::Key_Return);
        QCOMPARE(journal(), QStringList());
        // Escape presses the cancel button.
        QTest::keyClick(widgetOf("ClassField"), Qt::Key_Escape);
        QCOMPARE(journal(), QStringList({"QuitButton"}));
    }

    void returnInATextAreaIsALineBreak() {
        focusOn("Notes");
        QTest::keyClicks(widgetOf("Notes"), "a");
        QTest::keyClick(widgetOf("Notes"), Qt::Key_Return);
        QVERIFY(!journal().contains("StartButton"));
        QCOMPARE(FormWindow::instance()->textArea("Notes").Text(), QString("a\n"));
        // Text set from code with CR line breaks reads back with the editor's line feeds.
        journal().clear();
        // Setting the whole text raises one TextChange, and the handler already reads the line
        // break as a line feed.
        FormWindow::instance()->textArea("Notes").SetText("x\ry");
        QCOMPARE(journal(), QStringList({"Notes:x\ny"}));
    }

    void tabOrderFollowsTabIndex() {
        focusOn("NameField");
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            // The key goes to whichever widget has the focus now, so each pass steps on from the
            // last. Starting at index 10, three Tabs reach 11, 12 and 13.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (Control* c : FormWindow::instance()->controls()) {
                // A control may have no widget, hence the check before asking for the focus.
                if (c->widget() && c->widget()->hasFocus())
                    order << c->Name();
            }
        }
        // DateField stands left of ClassField on the screen but comes after it.
        QCOMPARE(order, QStringList({"ClassField", "DateField", "StartButton"}));
    }

    void focusEventsAndSetFocus() {
        FormWindow* w = FormWindow::instance();
        // Starting from another field makes the move to NameField a real change of focus.
        // ClassField and DateField have no focus handlers, so the log holds just the two entries
        // of NameField.
        focusOn("ClassField");
        journal().clear();
        focusAndPointer().clear();
        w->control("NameField").SetFocus();
        QTRY_VERIFY(w->control("NameField").widget()->hasFocus());
        w->control("DateField").SetFocus();
        QTRY_COMPARE(focusAndPointer(), QStringList({"GotFocus", "LostFocus"}));
    }

    void mouseEnterAndExitReachADisabledButton() {
        FormWindow* w = FormWindow::instance();
        QWidget* button = widgetOf("PushButton1");
        QVERIFY(!button->isEnabled());
        // Parks the pointer away from the button, which lies at 64, 245. If it were already over
        // the button, moving onto it would raise no MouseEnter.
        QTest::mouseMove(w->surface(), QPoint(5, 5));
        focusAndPointer().clear();
        QTest::mouseMove(button, QPoint(10, 10));
        QTRY_COMPARE(focusAndPointer(), QStringList({"MouseEnter"}));
        QTest::mouseMove(w->surface(), QPoint(5, 5));
        QTRY_COMPARE(focusAndPointer(), QStringList({"MouseEnter", "MouseExit"}));
    }

    void checkBoxRaisesActionOnlyOnChange() {
        CheckBox& box = FormWindow::instance()->checkBox("EasyCkBox");
        // The box starts unchecked, so this sets the value it already has and must log nothing.
        box.SetValue(false);
        QCOMPARE(journal(), QStringList());
        journal() << "before";
        box.SetValue(true);
        journal() << "after";
        QCOMPARE(journal(), QStringList({"before", "EasyCkBox:1", "after"}));
        box.SetValue(true);
        QCOMPARE(journal().size(), 3);
        QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(journal().last(), QString("EasyCkBox:0"));
        QCOMPARE(journal().size(), 4);
    }

    void radioButtonsFormGroupsByParent() {
        FormWindow* w = FormWindow::instance();
        RadioButton& r1 = w->radioButton("RadioButton1");
        RadioButton& r2 = w->radioButton("RadioButton2");
        RadioButton& inner = w->radioButton("InnerRadio");
        // Choosing RadioButton1 next must leave InnerRadio chosen, since a choice clears only
        // buttons with the same parent.
        inner.SetValue(true);
        r1.SetValue(true);
        QVERIFY(r1.Value() && !r2.Value() && inner.Value());
        // Chosen again from code: Action again.
        r1.SetValue(true);
        QCOMPARE(journal(), QStringList({"InnerRadio", "RadioButton1", "RadioButton1"}));
        QTest::mouseClick(r2.widget(), Qt::LeftButton, {}, QPoint(9, 9));
        QVERIFY(!r1.Value() && r2.Value() && inner.Value());
        // A click on the chosen button keeps it chosen.
        QTest::mouseClick(r2.widget(), Qt::LeftButton, {}, QPoint(9, 9));
        QVERIFY(r2.Value());
        // The first three entries came from code, so mid(3) leaves those of the two clicks: the
        // second click changes no value and still raises Action.
        QCOMPARE(journal().mid(3), QStringList({"RadioButton2", "RadioButton2"}));
    }

    void popupChangeOnEveryNewChoice() {
        PopupMenu& p = FormWindow::instance()->popupMenu("PopupMenu1");
        QCOMPARE(p.ListIndex(), 0);
        QCOMPARE(p.Text(), QString("Algebraic Expressions"));
        // The layout already chose row 0, so choosing it again is no change and raises nothing.
        p.SetListIndex(0);
        QCOMPARE(journal(), QStringList());
        p.SetListIndex(1);
        QCOMPARE(journal(), QStringList({"Change:1"}));
        QCOMPARE(p.Text(), QString("Algebraic Fractions"));
    }

    void scrollBarAndArrowsRaiseTheirEvents() {
        FormWindow* w = FormWindow::instance();
        ScrollBar& bar = w->scrollBar("ScrollBar1");
        bar.SetValue(7);
        // 500 lies above the range and is cut to 200 before the event is raised, so the handler
        // reports 200.
        bar.SetValue(500);
        QCOMPARE(bar.Value(), 200);
        QCOMPARE(journal(), QStringList({"ValueChanged:7", "ValueChanged:200"}));
        journal().clear();
        // The press handler returns false, so the bar still scrolls.
        QTest::mouseClick(bar.widget(), Qt::LeftButton, {}, QPoint(8, 100));
        QCOMPARE(journal().first(), QString("ScrollBar1_MouseDown"));
        // The bar stands at 200, the end of its range, so a click halfway along can still move it.
        // How many steps follow is left open: one press entry and at least one ValueChanged are
        // enough.
        QVERIFY(journal().size() >= 2);
        journal().clear();
        UpDownArrows& arrows = w->upDownArrows("LittleArrows1");
        // Two passes fix the order of the clicks, up and then down, without relying on the order
        // in which findChildren() returns the arrows.
        for (QToolButton* arrow : arrows.widget()->findChildren<QToolButton*>())
            if (arrow->arrowType() == Qt::UpArrow)
                QTest::mouseClick(arrow, Qt::LeftButton);
        for (QToolButton* arrow : arrows.widget()->findChildren<QToolButton*>())
            if (arrow->arrowType() == Qt::DownArrow)
                QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(journal(), QStringList({"Up", "Down"}));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
