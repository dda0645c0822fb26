#pragma once

#include <QPointer>
#include <QWidget>

namespace tq {

class Window;

// The content area of a Window: its background colour and backdrop picture, the window's
// own Paint and MouseDown, and the parent of every control's widget.
class WindowSurface : public QWidget {
    Q_OBJECT

public:
    WindowSurface(Window& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<Window> m_window;
};

} // namespace tq
