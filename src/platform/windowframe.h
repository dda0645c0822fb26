#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;
class QVBoxLayout;

namespace tq {

class Window;
class WindowSurface;

// The top-level widget of a Window: an optional menu bar over the content area.  It hands
// the close box, activation and the keys nobody else took to its Window.
class WindowFrame : public QWidget {
    Q_OBJECT

public:
    explicit WindowFrame(Window& window);
    WindowSurface* surface() const { return m_surface; }
    void setMenuBar(QMenuBar* menuBar);
    // On: the frame is held at the size of its menu bar and content, whatever the window
    // system asks (no resizing, no maximising).  Off: it follows the content's limits.
    void holdSize(bool fixed);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<Window> m_window;
    bool m_holdSize = false;
    QVBoxLayout* m_layout;
    WindowSurface* m_surface;
};

} // namespace tq
