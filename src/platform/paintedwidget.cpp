/*
 * Runs the control's paint function on a fresh painter at each paint event, and paints nothing
 * while none is set.
 */
#include "platform/paintedwidget.h"

#include <QPainter>

namespace tq {

PaintedWidget::PaintedWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!m_paint)
        return;
    QPainter painter(this);
    m_paint(painter);
}

} // namespace tq
