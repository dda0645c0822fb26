/*
 * Passes measurements, sizes and print choices on to another backend, while the drawing calls have
 * empty bodies. Nothing is cached, so each answer is the one the other backend gives at that
 * moment, and layout code gets the same numbers as if it ran on that backend directly.
 */
#include "platform/measuringbackend.h"

#include <utility>

namespace tq {

// Shares ownership, so the measured backend lives at least as long as this one. It must not be
// null, as the methods below use it unchecked.
MeasuringBackend::MeasuringBackend(std::shared_ptr<GraphicsBackend> measured)
    : m_measured(std::move(measured)) {}

double MeasuringBackend::stringWidth(const TextStyle& style, const QString& text) {
    return m_measured->stringWidth(style, text);
}

double MeasuringBackend::stringHeight(const TextStyle& style, const QString& text,
                                      double wrapWidth) {
    return m_measured->stringHeight(style, text, wrapWidth);
}

double MeasuringBackend::textAscent(const TextStyle& style) {
    return m_measured->textAscent(style);
}

double MeasuringBackend::textHeight(const TextStyle& style) {
    return m_measured->textHeight(style);
}

int MeasuringBackend::copies() const { return m_measured->copies(); }

int MeasuringBackend::firstPage() const { return m_measured->firstPage(); }

int MeasuringBackend::lastPage() const { return m_measured->lastPage(); }

double MeasuringBackend::width() const { return m_measured->width(); }

double MeasuringBackend::height() const { return m_measured->height(); }

QRectF MeasuringBackend::pageRect() const { return m_measured->pageRect(); }

} // namespace tq
