/*
 * Ties a menu entry to one QAction, and to a QMenu once it holds items. The text and shortcut are
 * stored, and updateAction derives the action's state from them, because being a separator depends
 * on text and menu together. A triggered action leads to choose, which asks the application object
 * first and Action second. Action and automaticEnabling both judge the standard edit items by
 * focusedEditAbilities, so what is offered and what is carried out follow one rule.
 */
#include "platform/menuitem.h"

#include "platform/applicationobject.h"
#include "platform/menuenabling.h"
#include "platform/unhandledexception.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tq {

namespace {

const QString SeparatorText = QStringLiteral("-");
const QString CutName = QStringLiteral("EditCut");
const QString CopyName = QStringLiteral("EditCopy");
const QString PasteName = QStringLiteral("EditPaste");

bool clipboardHasText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

// What the focused widget allows: cut, copy, paste.
struct EditAbilities {
    bool cut = false;
    bool copy = false;
    bool paste = false;
};

// Tries three kinds of text widget in turn. With no focus, or another kind of widget in focus, the
// casts give null and the abilities stay false.
EditAbilities focusedEditAbilities() {
    QWidget* focus = QApplication::focusWidget();
    EditAbilities a;
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        // A field that hides its input, such as a password box, gives nothing to copy or cut but
        // can still take a paste.
        const bool plain = line->echoMode() == QLineEdit::Normal;
        a.copy = plain && line->hasSelectedText();
        a.cut = a.copy && !line->isReadOnly();
        a.paste = !line->isReadOnly() && clipboardHasText();
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        a.copy = text->textCursor().hasSelection();
        a.cut = a.copy && !text->isReadOnly();
        a.paste = !text->isReadOnly() && text->canPaste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        a.copy = plain->textCursor().hasSelection();
        a.cut = a.copy && !plain->isReadOnly();
        a.paste = !plain->isReadOnly() && plain->canPaste();
    }
    return a;
}

} // namespace

MenuItem::MenuItem() : m_action(new QAction(this)) {
    // With the default role, Qt on macOS may move an action to the application menu because of its
    // text.
    m_action->setMenuRole(QAction::NoRole);
    connect(m_action, &QAction::triggered, this, &MenuItem::choose);
}

// Defined here, where QMenu is a complete type, as the unique_ptr to it requires.
MenuItem::~MenuItem() = default;

void MenuItem::SetName(const QString& name) {
    m_name = name;
    m_action->setObjectName(name);
}

void MenuItem::SetText(const QString& text) {
    m_text = text;
    updateAction();
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut) {
    m_shortcut = shortcut;
    updateAction();
}

void MenuItem::SetEnabled(bool on) {
    m_action->setEnabled(on);
}
void MenuItem::SetVisible(bool on) {
    m_action->setVisible(on);
}

bool MenuItem::isSeparator() const {
    return m_text == SeparatorText && !m_menu;
}

// Run after a change of text, shortcut or menu. With the text "-" and no menu, the action loses
// its caption and shortcut, but the stored values stay: setting the text to "Print" later brings a
// stored "Ctrl+P" back.
void MenuItem::updateAction() {
    const bool separator = isSeparator();
    m_action->setSeparator(separator);
    m_action->setText(separator ? QString() : m_text);
    if (m_menu)
        m_menu->setTitle(m_text);
    m_action->setShortcut(separator || m_shortcut.isEmpty()
                              ? QKeySequence()
                              : QKeySequence(m_shortcut, QKeySequence::PortableText));
}

MenuItem* MenuItem::Append(std::unique_ptr<MenuItem> item) {
    if (!item)
        return nullptr;
    MenuItem* raw = item.release();
    raw->setParent(this);
    raw->m_parent = this;
    m_children.push_back(raw);
    ensureMenu()->addAction(raw->action());
    return raw;
}

MenuItem* MenuItem::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_children[std::size_t(index)];
}

MenuItem* MenuItem::FindItem(const QString& name) {
    if (m_name == name)
        return this;
    for (MenuItem* c : m_children)
        if (MenuItem* found = c->FindItem(name))
            return found;
    return nullptr;
}

QMenu* MenuItem::ensureMenu() {
    if (!m_menu) {
        // Parentless: the menu is shown by every window's bar and belongs to none.
        m_menu = std::make_unique<QMenu>();
        m_menu->setTitle(m_text);
        m_action->setMenu(m_menu.get());
        connect(m_menu.get(), &QMenu::aboutToShow, this, [] { MenuEnabling::raiseGuarded(); });
        // Having a menu ends being a separator, so an entry with the text "-" gets its caption and
        // shortcut back here.
        updateAction();
    }
    return m_menu.get();
}

bool MenuItem::isStandardEditName(const QString& name) {
    return name == CutName || name == CopyName || name == PasteName;
}

bool MenuItem::Action() {
    if (!isStandardEditName(m_name))
        return false;
    QWidget* focus = QApplication::focusWidget();
    const EditAbilities can = focusedEditAbilities();
    const char* slot = nullptr;
    if (m_name == CutName && can.cut)
        slot = "cut";
    else if (m_name == CopyName && can.copy)
        slot = "copy";
    else if (m_name == PasteName && can.paste)
        slot = "paste";
    // A slot is chosen only when an ability is true, which needs a focused text widget, so focus
    // is not null when it is used. The call goes by name, and cut, copy and paste are slots in all
    // three widget classes.
    return slot && QMetaObject::invokeMethod(focus, slot);
}

bool MenuItem::automaticEnabling() const {
    if (m_menu)
        return true;
    if (isStandardEditName(m_name)) {
        const EditAbilities can = focusedEditAbilities();
        return m_name == CutName ? can.cut : m_name == CopyName ? can.copy : can.paste;
    }
    const ApplicationObject* app = getAppObject();
    return app && app->hasMenuHandler(m_name);
}

void MenuItem::choose() {
    // This runs from a Qt signal, and exceptions must not travel through Qt's event handling, so
    // they are caught here.
    try {
        bool handled = false;
        if (ApplicationObject* app = getAppObject())
            handled = app->HandleMenuCommand(m_name);
        if (!handled)
            Action();
    } catch (...) {
        RuntimeUnhandledException(std::current_exception());
    }
    // What the command did may change what the bar should offer.
    MenuEnabling::schedule();
}

} // namespace tq
