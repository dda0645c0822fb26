#pragma once

// Pixels of the test window, for the suites that look at it as the user does: what the
// screen holds, what a canvas's paint alone draws, and what lies in a painted image.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace tq::pixels {

// The window as the screen holds it: the backing store, where a widget left unpainted
// keeps whatever it showed before.
inline QImage onScreen(QWidget* frame) {
    QCoreApplication::processEvents();
    return frame->screen()->grabWindow(frame->winId()).toImage();
}

// How many pixels of `area` differ between two images of one size.
inline int differing(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The widget painted alone onto a clear image: what its own paint draws.
inline QImage painted(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Nothing drawn at all.
inline bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)))
                return false;
    return true;
}

// A dark frame on the left and top edges, or none there at all.
inline bool framed(const QImage& image) {
    const QRgb left = image.pixel(1, image.height() / 2);
    const QRgb top = image.pixel(image.width() / 2, 0);
    return qAlpha(left) == 255 && qGray(left) < 60 && qAlpha(top) == 255 && qGray(top) < 60;
}
inline bool unframed(const QImage& image) {
    return !qAlpha(image.pixel(1, image.height() / 2)) &&
           !qAlpha(image.pixel(image.width() / 2, 0));
}

// Ink within the frame: anything neither clear nor white.
inline bool inked(const QImage& image) {
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (qAlpha(image.pixel(x, y)) && image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// With TQ_SCREENSHOT_DIR set, the image is saved there as `name`.png.
inline void keep(const QImage& image, const QString& name) {
    const QByteArray dir = qgetenv("TQ_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

} // namespace tq::pixels
