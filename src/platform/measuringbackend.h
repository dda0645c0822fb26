#pragma once

#include "platform/graphics.h"

#include <memory>

namespace tq {

// A surface over another that measures, sizes and reports the print choice exactly as
// that one does and draws nothing: the pages of a print job outside the chosen range are
// laid out on it, so they take their true room and never reach the printer or the file.
class MeasuringBackend final : public GraphicsBackend {
public:
    explicit MeasuringBackend(std::shared_ptr<GraphicsBackend> measured);

    void drawString(const TextStyle&, const QString&, double, double, double) override {}
    double stringWidth(const TextStyle& style, const QString& text) override;
    double stringHeight(const TextStyle& style, const QString& text, double wrapWidth) override;
    double textAscent(const TextStyle& style) override;
    double textHeight(const TextStyle& style) override;
    void drawLine(const QColor&, int, double, double, double, double) override {}
    void fillRect(const QColor&, double, double, double, double) override {}
    void clearRect(double, double, double, double) override {}
    void drawCautionIcon(double, double) override {}
    void drawPicture(const QImage&, double, double) override {}
    // No page is fed: the next page is laid out in the same place.
    bool nextPage() override { return true; }
    int copies() const override;
    int firstPage() const override;
    int lastPage() const override;
    double width() const override;
    double height() const override;
    QRectF pageRect() const override;

private:
    std::shared_ptr<GraphicsBackend> m_measured;
};

} // namespace tq
