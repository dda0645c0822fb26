#pragma once

#include "platform/canvasgraphics.h"
#include "platform/control.h"

#include <QImage>

namespace tq {

class PaintedWidget;

// A drawing surface.  Each paint lets what lies under it show (the background is erased),
// draws the Backdrop picture when there is one, then raises Paint with a fresh Graphics.
// Graphics() is the canvas's own: reachable at any time for measuring, its settings kept
// from one use to the next, and drawing on the canvas while a Paint is under way.
class Canvas : public Control {
    Q_OBJECT

public:
    Canvas(Window& window, const ControlSettings& settings);

    tq::Graphics& Graphics() { return m_own.graphics(); }

    // Setting it (to a picture or to none) makes the canvas draw afresh through Paint.
    void SetBackdrop(const QImage& picture);

    bool supportsEvent(ControlEvent event) const override;

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StateProbe; // the tests' reads

    void paint(QPainter& painter);

    PaintedWidget* m_surface;
    CanvasGraphics m_own;
    QImage m_backdrop;
};

} // namespace tq
