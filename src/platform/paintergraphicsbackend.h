#pragma once

#include "platform/graphics.h"

#include <QColor>
#include <memory>

class QPainter;

namespace tq {

// A Graphics surface over a QPainter: a canvas's Paint, a QImage, or a printer page.
// Text is set in the fonts FontMapper picks and measured with FontMapper's metrics, so
// what is measured anywhere is what is drawn here.  Coordinates are the painter's logical
// units (pixels on screen; a printer page scales its painter so that a unit is a point).
//
// With no painter the surface still measures but draws nothing, which is what a canvas's
// own Graphics is outside its Paint (see CanvasGraphics).
//
// A printer page gives NextPage by subclassing (override nextPage()); without that,
// NextPage reports false.
class PainterGraphicsBackend : public GraphicsBackend {
public:
    // Draws on `painter`, which the caller owns and keeps alive; null measures only.
    PainterGraphicsBackend(QPainter* painter, double width, double height);
    PainterGraphicsBackend(const PainterGraphicsBackend&) = delete;
    PainterGraphicsBackend& operator=(const PainterGraphicsBackend&) = delete;

    QPainter* painter() const { return m_painter; }
    // Lends another painter (not owned; null detaches).
    void setPainter(QPainter* painter);
    void setSize(double width, double height);

    void drawString(const TextStyle& style, const QString& text, double x, double y,
                    double wrapWidth) override;
    double stringWidth(const TextStyle& style, const QString& text) override;
    double stringHeight(const TextStyle& style, const QString& text, double wrapWidth) override;
    double textAscent(const TextStyle& style) override;
    double textHeight(const TextStyle& style) override;
    void drawLine(const QColor& color, int penWidth, double x1, double y1, double x2,
                  double y2) override;
    void fillRect(const QColor& color, double x, double y, double w, double h) override;
    void clearRect(double x, double y, double w, double h) override;
    // A 32 x 32 yellow warning triangle with "!", its top left corner at (x, y).
    void drawCautionIcon(double x, double y) override;
    // At its own size, its top left corner at (x, y).
    void drawPicture(const QImage& picture, double x, double y) override;
    double width() const override { return m_width; }
    double height() const override { return m_height; }

    static constexpr int CautionIconSize = 32;

private:
    QPainter* m_painter = nullptr;
    double m_width = 0;
    double m_height = 0;
    // What ClearRect paints with.
    QColor m_background = Qt::white;
};

// The Graphics a canvas's Paint event hands its handler: fresh default settings, drawing
// on `painter` (which must outlive it) within width x height.
Graphics makePainterGraphics(QPainter& painter, double width, double height);

} // namespace tq
