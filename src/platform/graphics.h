#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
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
    virtual void clearRect(double x, double y, double w, double h) = 0;
    virtual void drawCautionIcon(double x, double y) = 0;
    virtual void drawPicture(const QImage& picture, double x, double y) = 0;
    // Printer pages only; elsewhere a no-op that reports false.
    virtual bool nextPage() { return false; }
    // What the print dialog chose; a surface that is no printer page prints one copy of
    // everything.
    virtual int copies() const { return 1; }
    virtual int firstPage() const { return 1; }
    virtual int lastPage() const { return AllPages; }
    virtual double width() const = 0;
    virtual double height() const = 0;
    // The part of the surface that is printed on, in its own coordinates: on a printer
    // page the paper chosen less the margins the printer keeps; elsewhere all of it.
    virtual QRectF pageRect() const { return QRectF(0, 0, width(), height()); }

    // The last page number of "all pages".
    static constexpr int AllPages = 9999;
};

// A drawing surface: settings stay in force for every later call until set again.
// Members are named as the drawing routines of the program speak of them.
//
// DrawString takes the left end of the text's BASELINE; a wrap width > 0 breaks the text
// into lines at blanks (a word wider than the width is cut between characters), each
// following line one TextHeight lower.  StringWidth counts blanks at either end, and an
// underline runs under the whole advance, blanks included, so an underlined "  x  " is a
// fraction bar as wide as StringWidth("  x  ").  StringHeight is the number of lines the
// text takes at that wrap width (hard line breaks included; "" takes none) times
// TextHeight.  An empty text draws nothing.  A TextSize of 0 or less means 12.
// UseOldRenderer is carried to the backend but changes nothing in how text is set.
// PenWidth is the thickness of DrawLine; FillRect and the text use ForeColor.
//
// A Graphics is a value: copies share the surface but each keeps its own settings.
class Graphics {
public:
    // A null backend gives a surface that measures with the real fonts and draws nothing.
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
    void ClearRect(double x, double y, double w, double h);
    void DrawCautionIcon(double x, double y);
    void DrawPicture(const QImage& picture, double x, double y);
    bool NextPage();
    int Copies() const;
    int FirstPage() const;
    int LastPage() const;
    double Width() const;
    double Height() const;
    QRectF PageRect() const;

    TextStyle style() const;
    GraphicsBackend& backend() { return *m_backend; }
    std::shared_ptr<GraphicsBackend> backendPtr() const { return m_backend; }
    // Moves this Graphics to another surface; its settings stay as they are.  A null
    // backend gives the measure-only surface.
    void setBackend(std::shared_ptr<GraphicsBackend> backend);

private:
    std::shared_ptr<GraphicsBackend> m_backend;
};

// Each part is held to 0..255.
QColor RGB(int r, int g, int b);

} // namespace tq
