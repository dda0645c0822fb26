#pragma once

#include "platform/lazypicture.h"
#include "platform/windowlayout.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QMenuBar;
class QWidget;

namespace tq {

class Canvas;
class CheckBox;
class Control;
class Graphics;
class ImageWell;
class PopupMenu;
class PushButton;
class RadioButton;
class Rectangle;
class ScrollBar;
class SpriteSurface;
class StaticText;
class TextArea;
class TextField;
class Timer;
class UpDownArrows;
class WindowFrame;
class WindowSurface;

// A window of the program: built from its table (windowLayout()), with one instance per
// class reached through windowInstance<T>() (see windowregistry.h).  A subclass gives its
// table and its handlers and overrides the Event_ methods it needs:
//
//   class InfoBox : public tq::Window {
//   public:
//       static InfoBox* instance() { return tq::windowInstance<InfoBox>(); }
//   protected:
//       tq::WindowLayout windowLayout() const override;
//       void Event_Open() override;
//   private:
//       void PushButton1_Action();
//   };
//
// Handlers find controls by name: control("OKButton"), pushButton("OKButton"),
// imageWell("ImageWell1", 3).  A name that is not there throws NilObjectException.
class Window : public QObject {
    Q_OBJECT

public:
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // ---- the framework's window operations --------------------------------------------
    // Shows the window and brings it to the front; a movable modal window is modal while
    // shown (Show returns at once).
    void Show();
    void Hide();
    // Asks Event_CancelClose, then closes: Event_Close runs, the window leaves the screen,
    // and the next accessor call builds a fresh one.  The object itself stays valid until
    // control returns to the event loop, so a handler that closes its own window runs on
    // to its end.
    void Close();
    // Draws the whole window again (at the next paint).
    void Refresh(bool eraseBackground = true);
    bool Visible() const;
    QString Title() const;
    void SetTitle(const QString& title);
    FrameKind Frame() const { return m_settings.Frame; }
    // Close has run (the object awaits deletion) or is running.
    bool isClosed() const { return m_closing || m_closed; }

    // ---- controls -----------------------------------------------------------------------
    // By name (and, for a member of a control array, index); throws NilObjectException.
    Control& control(const QString& name, int index = -1) const;
    Control* findControl(const QString& name, int index = -1) const;
    // Of one kind; throws NilObjectException when missing or of another kind.
    template <class C> C& controlAs(const QString& name, int index = -1) const {
        C* c = qobject_cast<C*>(&control(name, index));
        if (!c)
            wrongKind(name, index);
        return *c;
    }
    PushButton& pushButton(const QString& name, int index = -1) const;
    TextField& textField(const QString& name, int index = -1) const;
    TextArea& textArea(const QString& name, int index = -1) const;
    StaticText& staticText(const QString& name, int index = -1) const;
    CheckBox& checkBox(const QString& name, int index = -1) const;
    RadioButton& radioButton(const QString& name, int index = -1) const;
    PopupMenu& popupMenu(const QString& name, int index = -1) const;
    Canvas& canvas(const QString& name, int index = -1) const;
    ImageWell& imageWell(const QString& name, int index = -1) const;
    ScrollBar& scrollBar(const QString& name, int index = -1) const;
    UpDownArrows& upDownArrows(const QString& name, int index = -1) const;
    Timer& timer(const QString& name, int index = -1) const;
    Rectangle& rectangle(const QString& name, int index = -1) const;
    SpriteSurface& spriteSurface(const QString& name, int index = -1) const;
    // Every control, in creation order.
    std::vector<Control*> controls() const;

    // ---- window events (override what the window handles) -------------------------------
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // True keeps the window open (and stops a quit in progress).
    virtual bool Event_CancelClose(bool appQuitting) {
        Q_UNUSED(appQuitting);
        return false;
    }
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Paint(tq::Graphics& g) { Q_UNUSED(g); }
    // A press on the window itself (not on a control); true makes Event_MouseUp follow.
    virtual bool Event_MouseDown(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return false;
    }
    virtual void Event_MouseUp(int x, int y) {
        Q_UNUSED(x);
        Q_UNUSED(y);
    }

    // ---- the framework's side -------------------------------------------------------------
    // Builds the window from its table, runs the controls' Open handlers and Event_Open,
    // then shows it when its settings say so.  Called once, by the accessor.
    void build();
    // The content area that holds the controls; its window() is the top-level widget.
    QWidget* surface() const;
    // Return and Escape: press the default or cancel button when one is shown and enabled.
    bool pressDefaultButton();
    bool pressCancelButton();
    // For Quit: the close after every window agreed (no second Event_CancelClose).
    void closeWithoutAsking();
    // The window's close box was clicked.
    void closeBoxClicked();
    void activationChanged(bool active);
    void surfaceResized();
    void paintSurface(QPainter& painter);
    bool surfaceMouseDown(int x, int y);
    void surfaceMouseUp(int x, int y);
    // Building: applies the window's own settings / takes a control built from its row.
    void applySettings(const WindowSettings& settings);
    void addControl(std::unique_ptr<Control> control);
    void setMenuBar(QMenuBar* menuBar);

protected:
    Window();
    // The window's table: its settings, its controls in creation order, its bindings.
    virtual WindowLayout windowLayout() const = 0;

private:
    friend class StateProbe; // the tests' reads

    [[noreturn]] void wrongKind(const QString& name, int index) const;
    void place();

    WindowSettings m_settings;
    std::unique_ptr<WindowFrame> m_frame;
    WindowSurface* m_surface = nullptr;
    std::vector<std::unique_ptr<Control>> m_controls;
    LazyPicture m_backdrop;
    std::optional<QColor> m_backColor;
    QSize m_builtSize;
    bool m_built = false;
    bool m_placed = false;
    bool m_closing = false;
    bool m_closed = false;
    bool m_mouseUpPending = false;
};

} // namespace tq
