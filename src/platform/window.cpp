/*
 * Runs a window's life: build fills it from its table through WindowBuilder, raises the Open
 * events and shows it; closing takes it out of the registry, tells the controls, hides the frame
 * and leaves deletion to the event loop. Events from the frame and surface widgets arrive here and
 * become calls of the overridable Event_ methods. The flags m_built, m_closing and m_closed gate
 * many of these steps, because a handler may close the window in the middle of one. Handlers reach
 * their controls by name through control(), which throws when nothing matches.
 */
#include "platform/window.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/nilobjectexception.h"
#include "platform/paintergraphicsbackend.h"
#include "platform/windowbuilder.h"
#include "platform/windowframe.h"
#include "platform/windowregistry.h"
#include "platform/windowsurface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace tq {

Window::Window() : m_frame(std::make_unique<WindowFrame>(*this)) {
    m_surface = m_frame->surface();
}

Window::~Window() {
    m_closed = true; // no events reach a window on its way out
    // Also covers a window deleted without a close; after closeWithoutAsking there is no entry
    // left to remove.
    WindowRegistry::remove(this);
    // Controls go before the widgets they watch.
    m_controls.clear();
}

QWidget* Window::surface() const {
    return m_surface;
}

// ---- building ----------------------------------------------------------------------

void Window::build() {
    if (m_built)
        return;
    // windowLayout() is pure virtual, so the table can be read only once the subclass is
    // constructed, not in the constructor above.
    WindowBuilder::build(*this, windowLayout());
    // Set before the Open events, as activation, painting and mouse presses reach no handler until
    // then.
    m_built = true;
    for (Control* c : controls()) {
        // An Open handler may have closed the window. The remaining controls then get no Open
        // event, and the window is neither opened nor shown.
        if (m_closing || m_closed)
            return;
        c->raise(ControlEvent::Open);
    }
    if (m_closing || m_closed)
        return;
    Event_Open();
    if (!m_closing && !m_closed && m_settings.Visible)
        Show();
}

void Window::applySettings(const WindowSettings& s) {
    m_settings = s;
    m_frame->setWindowTitle(s.Title);

    // CustomizeWindowHint turns off the default title bar buttons, so the ones wanted are added
    // one by one below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (s.Frame) {
    case FrameKind::MovableModal:
    case FrameKind::ModalDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case FrameKind::Floating:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case FrameKind::PlainBox:
    case FrameKind::ShadowedBox:
        flags = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    // These keep the plain window flags set above.
    case FrameKind::Document:
    case FrameKind::Rounded:
        break;
    }
    if (s.CloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (s.MinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    // A window of fixed size has nothing to zoom to.
    if (s.MaximizeButton && s.Resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    m_frame->setWindowFlags(flags);
    // Qt applies a change of modality only when a window is next shown, so it is set here, before
    // the first Show.
    if (s.Frame == FrameKind::MovableModal || s.Frame == FrameKind::ModalDialog)
        m_frame->setWindowModality(Qt::ApplicationModal);

    // The reference size: surfaceResized reports later sizes as differences from it, so it is set
    // before the surface is resized below.
    m_builtSize = QSize(s.Width, s.Height);
    if (s.Resizable) {
        m_surface->setMinimumSize(s.MinWidth, s.MinHeight);
        m_surface->setMaximumSize(s.MaxWidth, s.MaxHeight);
    } else {
        m_surface->setFixedSize(m_builtSize);
    }
    m_backColor = s.BackColor;
    // Decoded at the first paint, not while the window is being built.
    m_backdrop.setSupplier(s.Backdrop);
    // Comes before the frame is measured, so that its size hint counts the menu bar's height.
    if (s.MenuBarVisible)
        setMenuBar(Application::instance().makeMenuBar(*this));
    m_surface->resize(m_builtSize);
    // One measure of the frame (menu bar and surface) gives its size.
    m_frame->resize(m_frame->sizeHint().expandedTo(m_builtSize));
    // The frame, not only the content, keeps the table's size: the window system can
    // neither resize nor maximise a window whose least and greatest sizes are equal.
    m_frame->holdSize(!s.Resizable);
}

void Window::setMenuBar(QMenuBar* menuBar) {
    if (menuBar)
        m_frame->setMenuBar(menuBar);
}

void Window::addControl(std::unique_ptr<Control> control) {
    m_controls.push_back(std::move(control));
}

// ---- the framework's operations ----------------------------------------------------

void Window::Show() {
    if (m_closing || m_closed)
        return;
    // Only the first Show places the window; one that was hidden comes back without being centred
    // again.
    if (!m_placed) {
        place();
        m_placed = true;
    }
    // A window shown for the first time comes up in front already.
    const bool wasShown = m_frame->isVisible();
    m_frame->show();
    if (wasShown)
        m_frame->raise();
    m_frame->activateWindow();
}

void Window::Hide() {
    m_frame->hide();
}

void Window::Close() {
    if (m_closing || m_closed)
        return;
    if (Event_CancelClose(Application::instance().isQuitting()))
        return;
    closeWithoutAsking();
}

void Window::closeBoxClicked() {
    Close();
}

// The order matters. m_closing goes up first, so that a Close from a handler below does nothing.
// The registry then forgets the window, so that a lookup during Event_Close no longer finds it.
// Event_Close runs while the controls still exist, so it can read their values. deleteLater keeps
// the object alive for handlers still on the stack.
void Window::closeWithoutAsking() {
    // Checked again after Close did, since Event_CancelClose may itself have closed the window,
    // and since a quit comes here directly.
    if (m_closing || m_closed)
        return;
    m_closing = true;
    WindowRegistry::remove(this);
    for (Control* c : controls())
        c->windowClosing();
    m_frame->hide();
    Event_Close();
    m_closed = true;
    deleteLater();
}

void Window::Refresh(bool eraseBackground) {
    Q_UNUSED(eraseBackground); // every repaint starts from the background
    m_surface->update();
    for (Control* c : controls())
        c->Refresh();
}

bool Window::Visible() const {
    return m_frame->isVisible();
}

QString Window::Title() const {
    return m_frame->windowTitle();
}

void Window::SetTitle(const QString& title) {
    m_frame->setWindowTitle(title);
}

// Placement codes: 1 over the parent window, 2 centred on the main screen, 3 centred on
// the parent window's screen; 0 and 4 leave the place to the window system.
void Window::place() {
    // The active window stands in for the parent. The frame does not count as its own parent;
    // without another one, codes 1 and 3 fall back to the main screen.
    QWidget* parent = QApplication::activeWindow();
    if (parent == m_frame.get())
        parent = nullptr;
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    QRect area;
    switch (m_settings.Placement) {
    case 1:
        if (parent)
            area = parent->frameGeometry();
        else if (screen)
            area = screen->availableGeometry();
        break;
    case 2:
        if (QScreen* primary = QGuiApplication::primaryScreen())
            area = primary->availableGeometry();
        break;
    case 3:
        if (screen)
            area = screen->availableGeometry();
        break;
    default:
        return;
    }
    // Neither a parent nor a screen gave an area, so the window system chooses the place.
    if (area.isEmpty())
        return;
    const QSize size = m_frame->frameGeometry().size();
    // An area of 1000 by 800 at (0, 0) has its QRect centre at (499, 399), so a frame of 400 by
    // 300 goes to (299, 249).
    m_frame->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// ---- controls ----------------------------------------------------------------------

Control* Window::findControl(const QString& name, int index) const {
    for (const auto& c : m_controls) {
        // Both must match: with the default index of -1, a member of a control array is not found
        // by its name alone.
        if (c->Index() == index && c->Name() == name)
            return c.get();
    }
    return nullptr;
}

Control& Window::control(const QString& name, int index) const {
    if (Control* c = findControl(name, index))
        return *c;
    // An index of 0 or more is written after the name, as in ImageWell1(3); -1 leaves the bare
    // name.
    const QString what = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
    throw NilObjectException(
        QStringLiteral("no control %1 on %2").arg(what, metaObject()->className()).toStdString());
}

void Window::wrongKind(const QString& name, int index) const {
    const QString what = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
    // The second lookup succeeds, because controlAs comes here only after control() has found the
    // name.
    throw NilObjectException(QStringLiteral("%1 is a %2")
                                 .arg(what, controlKindName(control(name, index).kind()))
                                 .toStdString());
}

// Returns a copy of the pointers, so that loops which run handlers do not walk m_controls itself.
// The window keeps ownership.
std::vector<Control*> Window::controls() const {
    std::vector<Control*> all;
    all.reserve(m_controls.size());
    for (const auto& c : m_controls)
        all.push_back(c.get());
    return all;
}

// These accessors are defined here because the qobject_cast in controlAs needs complete control
// types, and the header only declares them.
PushButton& Window::pushButton(const QString& n, int i) const {
    return controlAs<PushButton>(n, i);
}
TextField& Window::textField(const QString& n, int i) const {
    return controlAs<TextField>(n, i);
}
TextArea& Window::textArea(const QString& n, int i) const {
    return controlAs<TextArea>(n, i);
}
StaticText& Window::staticText(const QString& n, int i) const {
    return controlAs<StaticText>(n, i);
}
CheckBox& Window::checkBox(const QString& n, int i) const {
    return controlAs<CheckBox>(n, i);
}
RadioButton& Window::radioButton(const QString& n, int i) const {
    return controlAs<RadioButton>(n, i);
}
PopupMenu& Window::popupMenu(const QString& n, int i) const {
    return controlAs<PopupMenu>(n, i);
}
Canvas& Window::canvas(const QString& n, int i) const {
    return controlAs<Canvas>(n, i);
}
ImageWell& Window::imageWell(const QString& n, int i) const {
    return controlAs<ImageWell>(n, i);
}
ScrollBar& Window::scrollBar(const QString& n, int i) const {
    return controlAs<ScrollBar>(n, i);
}
UpDownArrows& Window::upDownArrows(const QString& n, int i) const {
    return controlAs<UpDownArrows>(n, i);
}
Timer& Window::timer(const QString& n, int i) const {
    return controlAs<Timer>(n, i);
}
Rectangle& Window::rectangle(const QString& n, int i) const {
    return controlAs<Rectangle>(n, i);
}
SpriteSurface& Window::spriteSurface(const QString& n, int i) const {
    return controlAs<SpriteSurface>(n, i);
}

// ---- keys ----------------------------------------------------------------------------

bool Window::pressDefaultButton() {
    const auto all = controls();
    // Goes from the last built control back, so of two default buttons the one lying on top wins.
    // Disabled or unseen buttons are passed over; false lets the frame treat the key as an
    // ordinary one.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* b = qobject_cast<PushButton*>(*it);
        if (b && b->Default() && b->Enabled() && b->isShownInWindow()) {
            b->Push();
            return true;
        }
    }
    return false;
}

bool Window::pressCancelButton() {
    const auto all = controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        auto* b = qobject_cast<PushButton*>(*it);
        if (b && b->Cancel() && b->Enabled() && b->isShownInWindow()) {
            b->Push();
            return true;
        }
    }
    return false;
}

// ---- events from the widgets ---------------------------------------------------------

void Window::activationChanged(bool active) {
    // Hiding the frame during a close can change the activation too; that change must not reach
    // the handlers.
    if (m_closing || m_closed || !m_built)
        return;
    if (active)
        Event_Activate();
    else
        Event_Deactivate();
}

void Window::surfaceResized() {
    // Measured from the built size, not from the previous one, so errors cannot add up over many
    // resizes. Built 400 wide, a surface now 450 wide gives dw = 50, and at 380 it gives -20.
    const int dw = m_surface->width() - m_builtSize.width();
    const int dh = m_surface->height() - m_builtSize.height();
    for (Control* c : controls())
        c->followWindowResize(dw, dh);
}

void Window::paintSurface(QPainter& painter) {
    // Painted from the bottom up: the colour, the backdrop over it, then whatever Event_Paint
    // draws.
    if (m_backColor)
        painter.fillRect(m_surface->rect(), *m_backColor);
    const QImage& backdrop = m_backdrop.get();
    if (!backdrop.isNull())
        painter.drawImage(0, 0, backdrop);
    // Until the table is built only the background is drawn, since Event_Paint may ask for
    // controls that do not exist yet.
    if (m_built && !m_closed) {
        Graphics g = makePainterGraphics(painter, m_surface->width(), m_surface->height());
        Event_Paint(g);
    }
}

bool Window::surfaceMouseDown(int x, int y) {
    if (!m_built || m_closed)
        return false;
    m_mouseUpPending = Event_MouseDown(x, y);
    return m_mouseUpPending;
}

void Window::surfaceMouseUp(int x, int y) {
    if (!m_mouseUpPending)
        return;
    // Cleared before the handler runs, so that one press gives at most one Event_MouseUp, even if
    // the handler runs an event loop of its own.
    m_mouseUpPending = false;
    Event_MouseUp(x, y);
}

} // namespace tq
