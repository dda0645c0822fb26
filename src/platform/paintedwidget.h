#pragma once

#include <QWidget>
#include <functional>

namespace tq {

// The widget of the controls that draw themselves (labels, canvases, image wells, shapes):
// it paints through a function its control gives it.  It fills no background of its own,
// so whatever lies under it shows through.
class PaintedWidget : public QWidget {
    Q_OBJECT

public:
    using PaintFunction = std::function<void(QPainter&)>;
    explicit PaintedWidget(QWidget* parent);
    void setPaintFunction(PaintFunction paint) { m_paint = std::move(paint); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintFunction m_paint;
};

} // namespace tq
