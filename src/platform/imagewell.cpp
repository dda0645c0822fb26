/*
 * Paints one picture at its own size through a PaintedWidget that calls back into paint.
 * applySettings only stores the supplier; it runs at the first get(), normally during painting.
 * SetImage replaces it and asks for a repaint.
 */
#include "platform/imagewell.h"

#include "platform/paintedwidget.h"

#include <QPainter>

namespace tq {

ImageWell::ImageWell(Window& window, const ControlSettings& settings)
    : Control(window, settings), m_well(new PaintedWidget(surface())) {
    m_well->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_well->setPaintFunction([this](QPainter& p) { paint(p); });
    setWidget(m_well);
}

void ImageWell::applySettings(const ControlSettings& s) {
    m_image.setSupplier(s.Picture);
}

void ImageWell::SetImage(const QImage& picture) {
    m_image.set(picture);
    m_well->update();
}

void ImageWell::paint(QPainter& painter) {
    const QImage& image = m_image.get();
    if (image.isNull())
        return;
    // A picture larger than the well sticks out equally on both sides: 120 wide in 100 starts at x
    // = -10.
    const int x = (m_well->width() - image.width()) / 2;
    const int y = (m_well->height() - image.height()) / 2;
    painter.drawImage(x, y, image);
}

} // namespace tq
