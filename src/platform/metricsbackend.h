#pragma once

#include "platform/graphics.h"

#include <functional>

namespace tq {

// A surface that draws nothing and only measures: with the real fonts through FontMapper
// (the same numbers as a canvas or a printer page), or by a rule that makes widths exact
// whatever fonts are installed:
//     auto backend = std::make_shared<MetricsBackend>();
//     backend->setFixedMetrics(7);          // every character 7 wide, blanks too
//     Graphics measurer(backend);
// It is one page of width x height (a US Letter page in points unless told otherwise).
class MetricsBackend : public GraphicsBackend {
public:
    using WidthFunction = std::function<double(const TextStyle&, const QString&)>;

    explicit MetricsBackend(double width = 612, double height = 792);

    // Every character `charWidth` wide, blanks counted; lines `lineHeight` high (0: the
    // text size) with an ascent of 4/5 of that.
    void setFixedMetrics(double charWidth, double lineHeight = 0);
    // Any width rule; heights stay as they were.
    void setWidthFunction(WidthFunction width);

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
    double width() const override { return m_width; }
    double height() const override { return m_height; }

private:
    double lineHeightOf(const TextStyle& style) const;

    WidthFunction m_widthOf;
    double m_fixedLineHeight = -1; // < 0: real metrics; 0: the text size; > 0: as given
    double m_width;
    double m_height;
};

} // namespace tq
