/*
 * Answers text measurements from one replaceable width function and one line height setting.
 * Widths come from the widest line of the text, heights from the number of lines LineBreaker makes
 * times lineHeightOf. Either setting can be changed between measurements, as no result is kept.
 */
#include "platform/metricsbackend.h"

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"

#include <algorithm>

namespace tq {

MetricsBackend::MetricsBackend(double width, double height)
    : m_widthOf([](const TextStyle& style, const QString& text) {
          return FontMapper::width(style, text);
      }),
      m_width(width), m_height(height) {}

void MetricsBackend::setFixedMetrics(double charWidth, double lineHeight) {
    m_widthOf = [charWidth](const TextStyle&, const QString& text) {
        return double(text.size()) * charWidth;
    };
    // A value below zero would select the real font metrics, so a negative height becomes 0, which
    // selects the text size.
    m_fixedLineHeight = std::max(0.0, lineHeight);
}

void MetricsBackend::setWidthFunction(WidthFunction width) {
    // An empty function is ignored, since calling one would throw at the next measurement.
    if (width)
        m_widthOf = std::move(width);
}

double MetricsBackend::lineHeightOf(const TextStyle& style) const {
    if (m_fixedLineHeight < 0)
        return FontMapper::lineHeight(style);
    if (m_fixedLineHeight > 0)
        return m_fixedLineHeight;
    return double(style.size > 0 ? style.size : FontMapper::DefaultSize);
}

double MetricsBackend::stringWidth(const TextStyle& style, const QString& text) {
    if (text.isEmpty())
        return 0.0;
    return LineBreaker::widestLine(
        text, [this, &style](const QString& line) { return m_widthOf(style, line); });
}

double MetricsBackend::stringHeight(const TextStyle& style, const QString& text,
                                    double wrapWidth) {
    // Pieces are measured by stringWidth, so wrapping agrees with the widths reported. Three lines
    // at a fixed height of 12 give 36.
    const QStringList lines = LineBreaker::lines(
        text, wrapWidth, [this, &style](const QString& piece) { return stringWidth(style, piece); });
    return double(lines.size()) * lineHeightOf(style);
}

double MetricsBackend::textAscent(const TextStyle& style) {
    if (m_fixedLineHeight < 0)
        return FontMapper::ascent(style);
    // A fixed height of 10 gives an ascent of 8.
    return lineHeightOf(style) * 0.8;
}

double MetricsBackend::textHeight(const TextStyle& style) { return lineHeightOf(style); }

} // namespace tq
