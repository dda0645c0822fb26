#pragma once

#include "platform/controlevent.h"
#include "platform/controlkind.h"
#include "platform/controlsettings.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace tq {

class Graphics;
class Sprite;
class TabPanel;
class Window;

// A control of a window: the framework's view of one widget (or, for a Timer, of none).
// The window builds it from a row of its table and owns it; handlers reach it by name
// through the window.  Properties are read and set in pairs: `Visible()` and
// `SetVisible(bool)`, `Text()` and `SetText(...)`.
class Control : public QObject {
    Q_OBJECT

public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return m_name; }
    int Index() const { return m_index; } // -1 unless a member of a control array
    ControlKind kind() const { return m_kind; }
    Window& window() const { return *m_window; }
    // The widget that shows the control; null for a Timer.
    QWidget* widget() const { return m_widget; }

    // Size as the window now has it.
    int Width() const;
    int Height() const;

    // The control's own visibility flag.  It reads as set even while its window, its parent
    // control or its tab is hidden; what is on the screen follows all of them.
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);
    // Whether the control is on the screen of its window (own flag, parents and tab).
    bool isShownInWindow() const;

    void SetFocus();
    virtual void Refresh();

    void SetHelpTag(const QString& tag);
    int TabIndex() const { return m_tabIndex; }

    // Text of labels and fields, caption of buttons and boxes.  Kinds without a text throw
    // NilObjectException.
    virtual QString Text() const;
    virtual void SetText(const QString& text);

    QString TextFont() const { return m_font; }
    int TextSize() const { return m_textSize; }
    void SetTextSize(int pixels);
    bool Bold() const { return m_bold; }
    bool Italic() const { return m_italic; }
    bool Underline() const { return m_underline; }
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color);

    // ---- events ---------------------------------------------------------------------
    // Installs `handler` for `event`; throws std::invalid_argument when the handler's
    // shape does not fit the event or the control has no such event.
    void setHandler(ControlEvent event, const EventHandler& handler);
    bool hasHandler(ControlEvent event) const;
    virtual bool supportsEvent(ControlEvent event) const;

    // Raising an event runs its handler at once (nothing when none is bound).
    void raise(ControlEvent event);
    bool raiseKeyDown(const QString& key);
    bool raiseMouseDown(int x, int y);
    void raiseMouseUp(int x, int y);
    void raisePaint(Graphics& g);
    void raiseCollision(const Sprite& first, const Sprite& second);

    // ---- building (the window builder's side) ---------------------------------------
    // Applies the table row: geometry, font, colours, flags and the kind's own settings.
    void configure(const ControlSettings& settings);
    void setParentControl(Control* parent);
    Control* parentControl() const { return m_parentControl; }
    void setTabHost(TabPanel* host, int tabPanelIndex);
    // Recomputes what is on the screen after a flag of this control or an ancestor changed.
    void updateShown();
    // The window's content area changed size by (dw, dh) from its built size.
    void followWindowResize(int dw, int dh);
    // The window is closing: stop whatever runs on its own (timers).
    virtual void windowClosing() {}
    // Whether Return typed into the control belongs to it rather than to the default button.
    virtual bool takesReturnKey() const { return false; }

protected:
    Control(Window& window, const ControlSettings& settings);

    void setWidget(QWidget* widget);
    // Where the control stands in the window as built (what resizing moves it from).
    void setBuiltGeometry(const QRect& rect);
    // Kind-specific part of configure().
    virtual void applySettings(const ControlSettings& settings);
    virtual void applyFont();
    virtual void applyColors();
    virtual void applyEnabled();
    // Whether `widget` takes the keyboard focus by Tab.
    virtual bool wantsTabFocus() const { return m_tabStop; }
    QWidget* surface() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where key, mouse and focus events of the control arrive (the widget by default).
    void watch(QObject* object);

private:
    const EventHandler* handler(ControlEvent event) const;

    Window* m_window;
    QString m_name;
    int m_index;
    ControlKind m_kind;
    QPointer<QWidget> m_widget;
    QRect m_builtRect;
    bool m_lockLeft = true;
    bool m_lockTop = true;
    bool m_lockRight = false;
    bool m_lockBottom = false;

    bool m_visible = true;
    bool m_enabled = true;
    int m_tabIndex = 0;
    bool m_tabStop = true;

    QString m_font;
    int m_textSize = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_textColor = Qt::black;

    Control* m_parentControl = nullptr;
    std::vector<Control*> m_children;
    TabPanel* m_tabHost = nullptr;
    int m_tabPanelIndex = 0;

    std::array<std::optional<EventHandler>, ControlEventCount> m_handlers;
    bool m_mouseUpPending = false;
};

} // namespace tq
