/*
 * Gives controls their common behaviour on top of a Qt widget that the derived class supplies
 * through setWidget. configure copies the table row into fields and applies them to the widget;
 * later setters change a field and apply it again. Whether a control shows is worked out from its
 * own flag, its parent and its tab page, and the answer is refreshed down through the children. Qt
 * events come in through the event filter and leave as calls to the handlers that setHandler
 * stored, with Return and Escape falling back to the window's default and cancel buttons.
 */
#include "platform/control.h"

#include "platform/fontmapper.h"
#include "platform/keycodes.h"
#include "platform/nilobjectexception.h"
#include "platform/programpalette.h"
#include "platform/tabpanel.h"
#include "platform/window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <stdexcept>

namespace tq {

Control::Control(Window& window, const ControlSettings& settings)
    : m_window(&window), m_name(settings.Name), m_index(settings.Index), m_kind(settings.Kind) {}

// Unlinks in both directions, so that parent and children may be destroyed in either order: the
// parent's list keeps no dead child, and no child asks a dead parent whether it is shown.
Control::~Control() {
    if (m_parentControl) {
        auto& siblings = m_parentControl->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Control* child : m_children)
        child->m_parentControl = nullptr;
}

QWidget* Control::surface() const {
    return m_window->surface();
}

// Has to come before configure and setHandler: without a widget, configure has nothing to apply
// geometry or font to, and the base supportsEvent refuses every event.
void Control::setWidget(QWidget* widget) {
    m_widget = widget;
    if (widget)
        watch(widget);
}

void Control::setBuiltGeometry(const QRect& rect) {
    // Later window resizes start from this rectangle, not from where the widget stands.
    m_builtRect = rect;
    if (m_widget)
        m_widget->setGeometry(rect);
}

void Control::watch(QObject* object) {
    object->installEventFilter(this);
}

// ---- geometry ----------------------------------------------------------------------

int Control::Width() const {
    return m_widget ? m_widget->width() : m_builtRect.width();
}
int Control::Height() const {
    return m_widget ? m_widget->height() : m_builtRect.height();
}

// dw and dh are the window's total change since the control's rectangle was built, because each
// call starts again from m_builtRect. With left and right both locked the width changes: 100
// becomes 130 for dw = 30 and stops at 0 for dw = -120. With only the right locked the control
// moves by dw and keeps its width. Top and bottom work the same way with dh.
void Control::followWindowResize(int dw, int dh) {
    if (!m_widget)
        return;
    QRect r = m_builtRect;
    if (m_lockRight && m_lockLeft)
        r.setWidth(std::max(0, r.width() + dw));
    else if (m_lockRight)
        r.translate(dw, 0);
    if (m_lockBottom && m_lockTop)
        r.setHeight(std::max(0, r.height() + dh));
    else if (m_lockBottom)
        r.translate(0, dh);
    m_widget->setGeometry(r);
}

// ---- flags -------------------------------------------------------------------------

void Control::SetVisible(bool visible) {
    if (m_visible == visible)
        return;
    m_visible = visible;
    updateShown();
}

bool Control::isShownInWindow() const {
    if (!m_visible)
        return false;
    // The question goes up the whole chain, so a control under a hidden grandparent stays hidden
    // although its own flag is true.
    if (m_parentControl && !m_parentControl->isShownInWindow())
        return false;
    // m_tabPanelIndex counts from 1 and Value() from 0: a control on panel 2 shows while Value()
    // is 1. An index of 0 shows on every panel.
    if (m_tabHost && m_tabPanelIndex > 0 && m_tabHost->Value() != m_tabPanelIndex - 1)
        return false;
    return true;
}

void Control::updateShown() {
    if (m_widget)
        m_widget->setVisible(isShownInWindow());
    // Children are visited even when this control has no widget, since their answer depends on its
    // flag.
    for (Control* child : m_children)
        child->updateShown();
}

void Control::SetEnabled(bool enabled) {
    m_enabled = enabled;
    applyEnabled();
}

void Control::applyEnabled() {
    if (m_widget)
        m_widget->setEnabled(m_enabled);
}

void Control::SetFocus() {
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    if (m_widget)
        m_widget->update();
}

void Control::SetHelpTag(const QString& tag) {
    if (m_widget)
        m_widget->setToolTip(tag);
}

// ---- text and font -----------------------------------------------------------------

QString Control::Text() const {
    // Kinds that have a text override both accessors, as ButtonControl does.
    throw NilObjectException(
        QStringLiteral("%1 (%2) has no text").arg(m_name, controlKindName(m_kind)).toStdString());
}

void Control::SetText(const QString&) {
    throw NilObjectException(
        QStringLiteral("%1 (%2) has no text").arg(m_name, controlKindName(m_kind)).toStdString());
}

void Control::SetTextSize(int pixels) {
    m_textSize = pixels;
    applyFont();
}
void Control::SetTextColor(const QColor& color) {
    m_textColor = color;
    applyColors();
}

void Control::applyFont() {
    if (m_widget)
        m_widget->setFont(FontMapper::font(m_font, m_textSize, m_bold, m_italic, m_underline));
}

void Control::applyColors() {
    if (!m_widget)
        return;
    // Starts from the widget's present palette, so that entries setControlText does not touch are
    // kept.
    QPalette pal = m_widget->palette();
    ProgramPalette::setControlText(pal, m_textColor);
    m_widget->setPalette(pal);
}

// ---- building ----------------------------------------------------------------------

void Control::configure(const ControlSettings& s) {
    // The fields are filled first because the apply steps below read them, not the row.
    m_builtRect = QRect(s.Left, s.Top, s.Width, s.Height);
    m_lockLeft = s.LockLeft;
    m_lockTop = s.LockTop;
    m_lockRight = s.LockRight;
    m_lockBottom = s.LockBottom;
    m_tabIndex = s.TabIndex;
    m_tabStop = s.TabStop;
    m_font = s.TextFont;
    m_textSize = s.TextSize;
    m_bold = s.Bold;
    m_italic = s.Italic;
    m_underline = s.Underline;
    m_textColor = s.TextColor;
    m_visible = s.Visible;
    m_enabled = s.Enabled;
    if (m_widget) {
        m_widget->setGeometry(m_builtRect);
        // A kind that declines tab focus can still be focused by a click, but a widget that takes
        // no focus at all is left so.
        if (!wantsTabFocus() && m_widget->focusPolicy() != Qt::NoFocus)
            m_widget->setFocusPolicy(Qt::ClickFocus);
    }
    applyFont();
    applyColors();
    // The kind's own settings go in before updateShown decides whether the widget is visible.
    applySettings(s);
    SetHelpTag(s.HelpTag);
    applyEnabled();
    updateShown();
}

void Control::applySettings(const ControlSettings&) {}

void Control::setParentControl(Control* parent) {
    m_parentControl = parent;
    // The link is needed both ways: the child asks its parent whether it is shown, and the
    // parent's updateShown walks this list.
    if (parent)
        parent->m_children.push_back(this);
    updateShown();
}

// The host's Value() is read whenever updateShown runs, so a change of panel takes effect here
// only at the next such call.
void Control::setTabHost(TabPanel* host, int tabPanelIndex) {
    m_tabHost = host;
    m_tabPanelIndex = tabPanelIndex;
    updateShown();
}

// ---- events ------------------------------------------------------------------------

bool Control::supportsEvent(ControlEvent event) const {
    switch (event) {
    case ControlEvent::Open:
    case ControlEvent::MouseEnter:
    case ControlEvent::MouseExit:
    case ControlEvent::MouseDown:
    case ControlEvent::MouseUp:
    case ControlEvent::GotFocus:
    case ControlEvent::LostFocus:
    case ControlEvent::KeyDown:
        // The common events need a widget; other events are for the kinds to accept in their
        // overrides, as Canvas does with Paint.
        return m_widget != nullptr;
    default:
        return false;
    }
}

void Control::setHandler(ControlEvent event, const EventHandler& handler) {
    if (!supportsEvent(event)) {
        throw std::invalid_argument(
            QStringLiteral("%1 (%2) has no %3 event")
                .arg(m_name, controlKindName(m_kind), controlEventName(event))
                .toStdString());
    }
    // The shape is settled here because most raise functions use std::get, which would throw on a
    // mismatch in the middle of an event.
    if (handler.index() != handlerShapeOf(event)) {
        throw std::invalid_argument(QStringLiteral("the handler for %1_%2 has the wrong shape")
                                        .arg(m_name, controlEventName(event))
                                        .toStdString());
    }
    // A second handler for the same event replaces the first.
    m_handlers[std::size_t(event)] = handler;
    const bool mouse = event == ControlEvent::MouseEnter || event == ControlEvent::MouseExit ||
                       event == ControlEvent::MouseDown || event == ControlEvent::MouseUp;
    if (mouse && m_widget) {
        // Labels and shapes let clicks through unless they listen to the mouse themselves.
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_widget->setAttribute(Qt::WA_Hover, true);
    }
}

bool Control::hasHandler(ControlEvent event) const {
    return m_handlers[std::size_t(event)].has_value();
}

const EventHandler* Control::handler(ControlEvent event) const {
    const auto& h = m_handlers[std::size_t(event)];
    // Points into m_handlers, so it is valid no longer than the control.
    return h ? &*h : nullptr;
}

void Control::raise(ControlEvent event) {
    if (const EventHandler* h = handler(event)) {
        // A handler of another shape is passed over here without an error.
        if (const auto* plain = std::get_if<PlainHandler>(h))
            (*plain)();
    }
}

bool Control::raiseKeyDown(const QString& key) {
    if (const EventHandler* h = handler(ControlEvent::KeyDown))
        return std::get<KeyDownHandler>(*h)(key);
    return false;
}

bool Control::raiseMouseDown(int x, int y) {
    if (const EventHandler* h = handler(ControlEvent::MouseDown))
        return std::get<MouseDownHandler>(*h)(x, y);
    return false;
}

void Control::raiseMouseUp(int x, int y) {
    if (const EventHandler* h = handler(ControlEvent::MouseUp))
        std::get<MouseUpHandler> (*h)(x, y);
}

void Control::raisePaint(Graphics& g) {
    if (const EventHandler* h = handler(ControlEvent::Paint))
        std::get<PaintHandler> (*h)(g);
}

void Control::raiseCollision(const Sprite& first, const Sprite& second) {
    if (const EventHandler* h = handler(ControlEvent::Collision))
        std::get<CollisionHandler>(*h)(first, second);
}

// Returning true keeps the event from the watched widget. Focus, enter and leave events are
// reported and then go on to it.
bool Control::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString key = handlerKey(*ke);
        // The window's handler is asked before the default and cancel buttons; a key it reports as
        // handled reaches neither them nor the widget.
        if (!key.isEmpty() && hasHandler(ControlEvent::KeyDown) && raiseKeyDown(key))
            return true;
        const bool isReturn = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        // A control that takes Return itself keeps it, and when the window presses no button the
        // key goes on to the widget.
        if (isReturn && !takesReturnKey() && m_window->pressDefaultButton())
            return true;
        if (ke->key() == Qt::Key_Escape && m_window->pressCancelButton())
            return true;
        break;
    }
    case QEvent::FocusIn:
        raise(ControlEvent::GotFocus);
        break;
    case QEvent::FocusOut:
        raise(ControlEvent::LostFocus);
        break;
    case QEvent::Enter:
        raise(ControlEvent::MouseEnter);
        break;
    case QEvent::Leave:
        raise(ControlEvent::MouseExit);
        break;
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double click as its own event type, so it has to be named
    // here to raise MouseDown as well.
    case QEvent::MouseButtonDblClick: {
        if (!hasHandler(ControlEvent::MouseDown) || !m_widget || !m_widget->isEnabled())
            break;
        auto* me = static_cast<QMouseEvent*>(event);
        // The position is relative to the watched widget, which must be m_widget or lie inside it;
        // handlers get coordinates relative to m_widget.
        const QPoint p = static_cast<QWidget*>(watched)->mapTo(m_widget, me->position().toPoint());
        // MouseUp is owed only when the MouseDown handler returned true; otherwise the widget gets
        // both press and release.
        m_mouseUpPending = raiseMouseDown(p.x(), p.y());
        if (m_mouseUpPending)
            return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_mouseUpPending)
            break;
        // Cleared before the handler runs, so that events processed inside it find no release
        // pending.
        m_mouseUpPending = false;
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint p = static_cast<QWidget*>(watched)->mapTo(m_widget, me->position().toPoint());
        raiseMouseUp(p.x(), p.y());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tq
