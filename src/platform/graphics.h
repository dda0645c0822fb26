#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

namespace tq {

// The text settings in force for one drawing or measuring call.
struct TextStyle {
    QString font;      // the program's font name ("Times", "Helvetica", "Geneva", ...)
    int size = 12;     // pixels (1 point = 1 pixel on screen; printer pages are in points)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    bool oldRenderer = false;
    bool operator==(const TextStyle&) const = default;
};

// What a Graphics draws on: a canvas, an image, a printer page, or a recorder for tests.
class GraphicsBackend {
public:
    virtual ~GraphicsBackend() = default;
    virtual void drawString(const TextStyle& style, const QString& text, double x, double y,
                            double wrapWidth) = 0;
    virtual double stringWidth(const TextStyle& style, const QString& text) = 0;
    virtual double stringHeight(const TextStyle& style, const QString& text, double wrapWidth) = 0;
    virtual double textAscent(const TextStyle& style) = 0;
    virtual double textHeight(const TextStyle& style) = 0;
    virtual void drawLine(const QColor& color, int penWidth, double x1, double y1, double x2,
                          double y2) = 0;
    virtual void fillRect(const QColor& color, double x, double y, double w, double h) = 0;
    virtual void drawRect(const QColor& color, int penWidth, double x, double y, double w,
                          double h) = 0;
    virtual void clearRect(double x, double y, double w, double h) = 0;
    virtual void drawCautionIcon(double x, double y) = 0;
    virtual void drawPicture(const QImage& picture, double x, double y) = 0;
    // Printer pages only; elsewhere a no-op that reports false.
    virtual bool nextPage() { return false; }
    virtual double width() const = 0;
    virtual double height() const = 0;
};

// The framework's Graphics: settings stay in force for every later call until set again.
// Members carry the framework's names so that routines read as they are specified.
class Graphics {
public:
    explicit Graphics(std::shared_ptr<GraphicsBackend> backend);

    QString TextFont = QStringLiteral("System");
    int TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = Qt::black;
    bool UseOldRenderer = false;
    int PenWidth = 1;
    int PenHeight = 1;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
    double StringWidth(const QString& text);
    double StringHeight(const QString& text, double wrapWidth);
    double TextAscent();
    double TextHeight();
    void DrawLine(double x1, double y1, double x2, double y2);
    void FillRect(double x, double y, double w, double h);
    void DrawRect(double x, double y, double w, double h);
    void ClearRect(double x, double y, double w, double h);
    void DrawCautionIcon(double x, double y);
    void DrawPicture(const QImage& picture, double x, double y);
    bool NextPage();
    double Width() const;
    double Height() const;

    TextStyle style() const;
    GraphicsBackend& backend() { return *m_backend; }
    std::shared_ptr<GraphicsBackend> backendPtr() const { return m_backend; }

private:
    std::shared_ptr<GraphicsBackend> m_backend;
};

QColor RGB(int r, int g, int b);

} // namespace tq
