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
    if (s.Picture)
        m_image = s.Picture();
}

void ImageWell::SetImage(const QImage& picture) {
    m_image = picture;
    m_well->update();
}

void ImageWell::paint(QPainter& painter) {
    if (m_image.isNull())
        return;
    const int x = (m_well->width() - m_image.width()) / 2;
    const int y = (m_well->height() - m_image.height()) / 2;
    painter.drawImage(x, y, m_image);
}

} // namespace tq
