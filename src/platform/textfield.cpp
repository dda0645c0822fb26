/*
 * Wraps a QLineEdit and steers user input that the line edit would otherwise insert by itself.
 * eventFilter catches paste keys, drops, middle clicks, the context menu and typed dashes, and
 * sends their text through pasteText to TypeText, which offers each character to KeyDown before
 * inserting it. Text set from code skips that path and goes straight to the line edit. Both ways
 * end in textChanged, which updates the limit's validator and raises TextChange.
 */
#include "platform/textfield.h"

#include "platform/programpalette.h"
#include "platform/textlimitvalidator.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace tq {

namespace {

bool holdsMinusLookAlike(const QString& text) {
    return text.contains(QChar(0x2013)) || text.contains(QChar(0x2212));
}

} // namespace

TextField::TextField(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_edit(new QLineEdit(surface())),
      m_limit(new TextLimitValidator(m_edit)) {
    // The line edit owns the validator and keeps it up to date: it outlives this control
    // while the window closes.
    m_edit->setValidator(m_limit);
    // Must be connected before the lambda that raises TextChange, as slots run in the order of
    // connection. If a handler set the text again, a later accept would get the outer, older text
    // and leave the validator with a stale length.
    connect(m_edit, &QLineEdit::textChanged, m_limit, &TextLimitValidator::accept);
    m_edit->setAttribute(Qt::WA_Hover, true);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { raise(ControlEvent::TextChange); });
    setWidget(m_edit);
}

void TextField::applySettings(const ControlSettings& s) {
    m_limit->setLimit(s.LimitText);
    m_minusAsHyphen = s.MinusAsHyphen;
    m_edit->setReadOnly(s.ReadOnly);
    m_back = s.BackColor;
    SetTextAlign(s.TextAlign);
    applyColors();
    // The text comes last because it can raise TextChange at once; the limit, alignment and
    // colours are then already in place.
    m_edit->setText(s.Text);
}

QString TextField::Text() const {
    return m_edit->text();
}

void TextField::SetText(const QString& text) {
    m_edit->setText(text);
}

void TextField::SetTextAlign(int align) {
    m_align = align;
    // setAlignment replaces both directions, so the vertical centring is given again each time.
    // Values other than 1 and 2 mean left.
    const Qt::Alignment h = align == 1   ? Qt::AlignHCenter
                            : align == 2 ? Qt::AlignRight
                                         : Qt::AlignLeft;
    m_edit->setAlignment(h | Qt::AlignVCenter);
}

void TextField::SetReadOnly(bool on) {
    m_edit->setReadOnly(on);
}

bool TextField::ReadOnly() const {
    return m_edit->isReadOnly();
}

void TextField::applyColors() {
    QPalette pal = m_edit->palette();
    const QColor ground = m_back.value_or(QColor(Qt::white));
    pal.setColor(QPalette::Base, ground);
    pal.setColor(QPalette::Disabled, QPalette::Base, ProgramPalette::disabledField(ground));
    ProgramPalette::setText(pal, QPalette::Text, TextColor(), QPalette::Base);
    m_edit->setPalette(pal);
}

int TextField::SelStart() const {
    // With a selection the cursor may stand at either end, so the start is asked for separately.
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void TextField::SetSelStart(int position) {
    m_edit->deselect();
    m_edit->setCursorPosition(position);
}

void TextField::TypeText(const QString& text) {
    // QLineEdit::insert would also change a read-only or disabled field, so both are checked here.
    if (m_edit->isReadOnly() || !m_edit->isEnabled())
        return;
    // Going by code points keeps a character made of two UTF-16 units in one piece.
    for (const char32_t c : text.toUcs4()) {
        // A line break or other control character is no key that types text.
        if (c < 0x20 || c == 0x7F)
            continue;
        const QString key = QString::fromUcs4(&c, 1);
        if (hasHandler(ControlEvent::KeyDown) && raiseKeyDown(key))
            continue;
        // The validator judges every character alone, so text fills the room that is left: with a
        // limit of 5 and "abc" in the field, "1234" adds "12". The first insert also replaces any
        // selection.
        m_edit->insert(key);
    }
}

void TextField::pasteText(QString text) {
    if (m_minusAsHyphen) {
        text.replace(QChar(0x2013), QLatin1Char('-'));
        text.replace(QChar(0x2212), QLatin1Char('-'));
    }
    TypeText(text);
}

bool TextField::typeMinusAsHyphen(const QString& typed) {
    if (!m_minusAsHyphen || !holdsMinusLookAlike(typed))
        return false;
    // The event counts as handled even when KeyDown drops the character; otherwise the line edit
    // would still insert the original dash.
    pasteText(typed);
    return true;
}

void TextField::showContextMenu(const QPoint& globalPos) {
    QMenu* menu = m_edit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // Without this the menu's Paste would still run the line edit's own paste beside
        // pasteText, past KeyDown and the dash replacement.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { pasteText(QGuiApplication::clipboard()->text()); });
    }
    // popup returns while the menu is still open, so the menu, which belongs to the caller, has to
    // delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                pasteText(QGuiApplication::clipboard()->text());
                return true;
            }
            // A dash typed on the keyboard comes in as a pasted one does.
            if (typeMinusAsHyphen(key->text()))
                return true;
            break;
        }
        case QEvent::InputMethod: {
            // So does one that an input method composes, once the composing is done.
            auto* im = static_cast<QInputMethodEvent*>(event);
            // TypeText can only insert at the cursor, so a commit that replaces surrounding text
            // is left to the line edit.
            if (im->preeditString().isEmpty() && im->replacementLength() == 0 &&
                typeMinusAsHyphen(im->commitString()))
                return true;
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData() || !drop->mimeData()->hasText())
                break;
            // Clears the selection so that the dropped text is added at the drop point instead of
            // replacing it.
            m_edit->deselect();
            m_edit->setCursorPosition(m_edit->cursorPositionAt(drop->position().toPoint()));
            pasteText(drop->mimeData()->text());
            // Reporting a copy keeps the drag source from removing its text, part of which may
            // have been refused here.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            QClipboard* clipboard = QGuiApplication::clipboard();
            // Middle-click paste exists only where the platform has a selection clipboard.
            // Handling the release here stops the line edit from pasting too.
            if (me->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
                m_edit->setCursorPosition(m_edit->cursorPositionAt(me->position().toPoint()));
                pasteText(clipboard->text(QClipboard::Selection));
                return true;
            }
            break;
        }
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            break;
        }
    }
    return Control::eventFilter(watched, event);
}

bool TextField::supportsEvent(ControlEvent event) const {
    return event == ControlEvent::TextChange || Control::supportsEvent(event);
}

} // namespace tq
