// The test window's share of the examiner's editor: the editor object it owns, and the
// binding of the editor's handlers to the window's controls.

#include "testpaper/papereditor.h"
#include "testpaper/testwindow.h"

namespace tq {

// Makes the editor on first use and returns the same one afterwards. make_shared stores how to
// destroy a PaperEditor here, where the type is complete, so the header manages with a forward
// declaration.
PaperEditor& TestWindow::editor() {
    if (!m_editor)
        m_editor = std::make_shared<PaperEditor>(*this);
    return *m_editor;
}

// Appends the editor's rows to the list from windowLayout. That method is const, so this one is
// too, and the cast is needed because handlers change the window. They keep a plain pointer to it,
// so they must not run after the window is gone.
void TestWindow::bindEditor(std::vector<Binding>& bindings) const {
    // The window is being built from this table: its handlers reach the editor of the
    // window built, made on first use.
    TestWindow* self = const_cast<TestWindow*>(this);
    using E = PaperEditor;
    // Wraps an editor method without arguments. editor() is called when the event arrives, not
    // while the table is built, so building the window creates no editor.
    const auto plain = [self](void (E::*handler)()) {
        return EventHandler(PlainHandler([self, handler] { (self->editor().*handler)(); }));
    };
    // Passes the pressed key on and hands the method's bool back to the caller of the handler.
    const auto key = [self](bool (E::*handler)(const QString&)) {
        return EventHandler(KeyDownHandler(
            [self, handler](const QString& k) { return (self->editor().*handler)(k); }));
    };
    // The fields whose key handler marks the paper changed, told which field it is.
    const auto keyIn = [self](const char* field,
                              bool (E::*handler)(const QString&, const QString&)) {
        // The handler keeps its own copy of the name, so one method can serve several fields:
        // ChangingKeyDown gets "WSTField" from one row and "DateSpField" from another.
        const QString name = QString::fromUtf8(field);
        return EventHandler(KeyDownHandler([self, name, handler](const QString& k) {
            return (self->editor().*handler)(name, k);
        }));
    };
    // Fixes the button's number when the row is made: an Action of RadioButton2 calls
    // RadioButton_Action(2).
    const auto typed = [self](int k, void (E::*handler)(int)) {
        return EventHandler(PlainHandler([self, k, handler] { (self->editor().*handler)(k); }));
    };
    // Most text fields have two rows, KeyDown for the key and TextChange for the resulting text.
    // MouseExit uses plain, as its method takes no button number.
    const std::vector<Binding> rows = {
        {"EditField4", "KeyDown", key(&E::EditField4_KeyDown)},
        {"EditField4", "TextChange", plain(&E::EditField4_TextChange)},
        {"AddButton", "Action", plain(&E::AddButton_Action)},
        {"DeleteButton", "Action", plain(&E::DeleteButton_Action)},
        {"MarksField", "KeyDown", key(&E::MarksField_KeyDown)},
        {"MarksField", "TextChange", plain(&E::MarksField_TextChange)},
        {"MxMkField", "KeyDown", key(&E::MxMkField_KeyDown)},
        {"MxMkField", "TextChange", plain(&E::MxMkField_TextChange)},
        {"EditField3", "KeyDown", key(&E::EditField3_KeyDown)},
        {"EditField3", "TextChange", plain(&E::EditField3_TextChange)},
        {"EditField1", "KeyDown", key(&E::EditField1_KeyDown)},
        {"EditField1", "TextChange", plain(&E::EditField1_TextChange)},
        {"EditButton", "Action", plain(&E::EditButton_Action)},
        {"PopupMenu1", "Change", plain(&E::PopupMenu1_Change)},
        {"RadioButton1", "Action", typed(1, &E::RadioButton_Action)},
        {"RadioButton2", "Action", typed(2, &E::RadioButton_Action)},
        {"RadioButton3", "Action", typed(3, &E::RadioButton_Action)},
        {"RadioButton1", "MouseEnter", typed(1, &E::RadioButton_MouseEnter)},
        {"RadioButton2", "MouseEnter", typed(2, &E::RadioButton_MouseEnter)},
        {"RadioButton3", "MouseEnter", typed(3, &E::RadioButton_MouseEnter)},
        {"RadioButton1", "MouseExit", plain(&E::RadioButton_MouseExit)},
        {"RadioButton2", "MouseExit", plain(&E::RadioButton_MouseExit)},
        {"RadioButton3", "MouseExit", plain(&E::RadioButton_MouseExit)},
        {"WSTField", "Open", plain(&E::WSTField_Open)},
        {"WSTField", "KeyDown", keyIn("WSTField", &E::ChangingKeyDown)},
        {"WSTField", "TextChange", plain(&E::refreshPaper)},
        {"NameSpField", "KeyDown", keyIn("NameSpField", &E::ChangingKeyDown)},
        {"NameSpField", "TextChange", plain(&E::NameSpField_TextChange)},
        {"ClassSpField", "KeyDown", keyIn("ClassSpField", &E::ChangingKeyDown)},
        {"ClassSpField", "TextChange", plain(&E::refreshPaper)},
        {"DateSpField", "KeyDown", keyIn("DateSpField", &E::ChangingKeyDown)},
        {"DateSpField", "TextChange", plain(&E::refreshPaper)},
        {"SchoolField", "TextChange", plain(&E::SchoolField_TextChange)},
        {"DurationHr", "KeyDown", keyIn("DurationHr", &E::Duration_KeyDown)},
        {"DurationHr", "TextChange", plain(&E::DurationHr_TextChange)},
        {"DurationHr", "GotFocus", plain(&E::DurationHr_GotFocus)},
        {"DurationMin", "KeyDown", keyIn("DurationMin", &E::Duration_KeyDown)},
        {"DurationMin", "TextChange", plain(&E::DurationMin_TextChange)},
        {"DurationMin", "GotFocus", plain(&E::DurationMin_GotFocus)},
    };
    // Inserted at the end, so the rows windowLayout has already listed stay in place.
    bindings.insert(bindings.end(), rows.begin(), rows.end());
}

} // namespace tq
