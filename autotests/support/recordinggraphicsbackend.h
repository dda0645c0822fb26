#pragma once

#include "platform/metricsbackend.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tq {

// A Graphics surface for tests: it draws nothing and keeps a record of every call with the
// settings in force.  It measures as MetricsBackend does: with the real fonts by default
// (the same numbers as a canvas or printer page), or with a fixed metric that makes widths
// exact:
//     auto rec = std::make_shared<RecordingGraphicsBackend>();
//     rec->setFixedMetrics(6);             // every character 6 wide, blanks too
//     Graphics g(rec);
//     routine(g);
//     QCOMPARE(rec->texts(), QStringList{...});    // on failure, print rec->dump()
// As a printer page it has a page size, counts pages (NextPage adds a record and
// reports true) and answers Copies, FirstPage and LastPage as set.
class RecordingGraphicsBackend : public MetricsBackend {
public:
    enum class Op {
        DrawString,
        DrawLine,
        FillRect,
        ClearRect,
        DrawCautionIcon,
        DrawPicture,
        NextPage,
    };

    struct Record {
        Op op = Op::DrawString;
        QString text;   // DrawString
        double x = 0;   // where it starts: a text's baseline, a line's first end, a corner
        double y = 0;
        double x2 = 0;  // DrawLine's other end
        double y2 = 0;
        double w = 0;   // rectangles; DrawPicture: the picture's size
        double h = 0;
        double wrap = 0;
        int penWidth = 0; // DrawLine
        int page = 1;     // the page it was drawn on
        TextStyle style;  // DrawString: the settings in force; other drawing: its colour
    };

    // A US Letter page in points unless told otherwise.
    explicit RecordingGraphicsBackend(double width = 612, double height = 792)
        : MetricsBackend(width, height) {}

    QList<Record> records;

    // ---- pages ----
    // The printed part of the page, as a printer's margins leave it (unset: the whole page).
    void setPageRect(const QRectF& rect) { m_pageRect = rect; }
    void setPrintChoice(int copies, int firstPage, int lastPage);
    int pageCount() const { return m_page; }

    // ---- reading the record ----
    QList<Record> strings() const; // the DrawString records with a non-empty text
    QStringList texts() const;     // their texts, in order
    QList<Record> ofKind(Op op) const;
    QString dump() const;          // one readable line per record
    static QString describe(const Record& record);
    static QString opName(Op op);
    void clear();                  // forgets the records; the page count starts again

    void drawString(const TextStyle& style, const QString& text, double x, double y,
                    double wrapWidth) override;
    void drawLine(const QColor& color, int penWidth, double x1, double y1, double x2,
                  double y2) override;
    void fillRect(const QColor& color, double x, double y, double w, double h) override;
    void clearRect(double x, double y, double w, double h) override;
    void drawCautionIcon(double x, double y) override;
    void drawPicture(const QImage& picture, double x, double y) override;
    bool nextPage() override;
    int copies() const override { return m_copies; }
    int firstPage() const override { return m_firstPage; }
    int lastPage() const override { return m_lastPage; }
    QRectF pageRect() const override {
        return m_pageRect.isNull() ? QRectF(0, 0, width(), height()) : m_pageRect;
    }

private:
    Record& add(Op op, double x, double y);

    QRectF m_pageRect;
    int m_page = 1;
    int m_copies = 1;
    int m_firstPage = 1;
    int m_lastPage = AllPages;
};

} // namespace tq
