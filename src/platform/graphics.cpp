/*
 * Forwards drawing, measuring and page calls to a backend, adding the settings in force at that
 * moment. Text calls pass a whole TextStyle from style(), while lines and rectangles pass just the
 * colour and pen they need. The backend is shared between copies of a Graphics, but the settings
 * are not.
 */
#include "platform/graphics.h"

#include "platform/paintergraphicsbackend.h"

#include <algorithm>

namespace tq {

namespace {

// Puts a backend with no painter and no size in place of null, so the forwarding methods can use
// m_backend without checking it.
std::shared_ptr<GraphicsBackend> orMeasureOnly(std::shared_ptr<GraphicsBackend> backend) {
    if (backend)
        return backend;
    return std::make_shared<PainterGraphicsBackend>(nullptr, 0.0, 0.0);
}

} // namespace

Graphics::Graphics(std::shared_ptr<GraphicsBackend> backend)
    : m_backend(orMeasureOnly(std::move(backend))) {}

// Only this Graphics moves; copies made earlier keep drawing on the old backend.
void Graphics::setBackend(std::shared_ptr<GraphicsBackend> backend) {
    m_backend = orMeasureOnly(std::move(backend));
}

// Built afresh for each text call, so a setting changed between two calls affects the second
// alone. A new text setting must be copied here to reach the backend.
TextStyle Graphics::style() const {
    TextStyle s;
    s.font = TextFont;
    s.size = TextSize;
    s.bold = Bold;
    s.italic = Italic;
    s.underline = Underline;
    s.color = ForeColor;
    s.oldRenderer = UseOldRenderer;
    return s;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth) {
    m_backend->drawString(style(), text, x, y, wrapWidth);
}

double Graphics::StringWidth(const QString& text) { return m_backend->stringWidth(style(), text); }

double Graphics::StringHeight(const QString& text, double wrapWidth) {
    // Uses the same style and wrap width as DrawString(), so set the font before measuring, not
    // between measuring and drawing.
    return m_backend->stringHeight(style(), text, wrapWidth);
}

double Graphics::TextAscent() { return m_backend->textAscent(style()); }

double Graphics::TextHeight() { return m_backend->textHeight(style()); }

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    m_backend->drawLine(ForeColor, PenWidth, x1, y1, x2, y2);
}

void Graphics::FillRect(double x, double y, double w, double h) {
    m_backend->fillRect(ForeColor, x, y, w, h);
}

void Graphics::ClearRect(double x, double y, double w, double h) {
    // No colour is passed: what a cleared area looks like is up to the backend.
    m_backend->clearRect(x, y, w, h);
}

void Graphics::DrawCautionIcon(double x, double y) { m_backend->drawCautionIcon(x, y); }

void Graphics::DrawPicture(const QImage& picture, double x, double y) {
    m_backend->drawPicture(picture, x, y);
}

bool Graphics::NextPage() { return m_backend->nextPage(); }

int Graphics::Copies() const { return m_backend->copies(); }

int Graphics::FirstPage() const { return m_backend->firstPage(); }

int Graphics::LastPage() const { return m_backend->lastPage(); }

double Graphics::Width() const { return m_backend->width(); }

double Graphics::Height() const { return m_backend->height(); }

QRectF Graphics::PageRect() const { return m_backend->pageRect(); }

QColor RGB(int r, int g, int b) {
    // QColor treats parts outside 0..255 as an invalid colour, so they are clamped first: RGB(300,
    // -5, 128) gives 255, 0, 128.
    const auto part = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(part(r), part(g), part(b));
}

} // namespace tq
