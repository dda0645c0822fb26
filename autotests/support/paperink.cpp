/*
 * Works out from recorded drawing calls where text puts its ink, and which pieces run into each
 * other or leave a given area. itemsOf numbers the records by what belongs together, inkOf turns
 * them into boxes for words and underlines that carry those numbers, and faults compares the
 * boxes, passing over pairs of one item. For a finer answer, clearPixelsBetween and
 * sharedInkPixels draw two records on separate images and compare pixels. Records must be in
 * drawing order, because itemsOf and signBeforeBar look at neighbours.
 */
#include "support/paperink.h"

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
#include "platform/paintergraphicsbackend.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>

namespace tq::paperink {

using Record = RecordingGraphicsBackend::Record;

namespace {

// The pixels the text of `r` inks when drawn alone, within `area`.
QList<QPoint> inkPixels(const Record& r, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        // Shifts page coordinates so that the area's corner lands on pixel (0,0); the loop below
        // adds the corner back, so the points returned are page coordinates again.
        painter.translate(-area.topLeft());
        PainterGraphicsBackend surface(&painter, area.right() + 1, area.bottom() + 1);
        surface.drawString(r.style, r.text, r.x, r.y, r.wrap);
    }
    QList<QPoint> ink;
    // Only pixels darker than gray 192 count, which leaves out the faint edges of antialiased
    // glyphs.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 192)
                ink << area.topLeft() + QPoint(x, y);
    return ink;
}

// The pixels each of two texts inks, drawn alone, around both.
std::pair<QList<QPoint>, QList<QPoint>> inkPixelsOfBoth(const Record& a, const Record& b) {
    QRectF around;
    for (const Ink& ink : inkOf({a, b}))
        around |= ink.box;
    // The margin of 4 catches pixels that fall just outside the measured boxes. Both texts use the
    // same area, so their points can be compared directly.
    const QRect area = around.toAlignedRect().adjusted(-4, -4, 4, 4);
    return {inkPixels(a, area), inkPixels(b, area)};
}

} // namespace

// A record starts as an item of its own, numbered by its index. Groups take numbers from ranges
// above that, so they cannot clash: with 40 records, an "Ans: " at index 12 gives question 52 and
// answer 92, and a key row starting at index 9 gives 129.
QList<int> itemsOf(const QList<Record>& records) {
    QList<int> item(records.size());
    int rowStart = -1;
    for (int r = 0; r < records.size(); ++r) {
        item[r] = r;
        const QString& text = records[r].text;
        static const QRegularExpression number(QStringLiteral("^\\d+\\. $"));
        // A key cell stands to the right of the row's number on the same page, at most 10 units
        // above or below it, in type larger than 8.
        const bool keyCell = rowStart >= 0 && records[r].page == records[rowStart].page &&
                             records[r].x > records[rowStart].x &&
                             std::abs(records[r].y - records[rowStart].y) <= 10 &&
                             records[r].style.size > 8;
        if (number.match(text).hasMatch()) {
            rowStart = r;
        } else if (keyCell && r > rowStart + 1 && item[r - 1] == records.size() * 3 + rowStart) {
            // A key row carries on only while the record just before belongs to it, so one record
            // that does not fit ends the row.
            item[r] = records.size() * 3 + rowStart;
        } else if (keyCell && r == rowStart + 1 && text != QStringLiteral("Simplify ")) {
            // The record right after the number decides the kind of row: "Simplify " marks a
            // question, other text in a key cell's place starts a key row.
            item[r] = records.size() * 3 + rowStart;
        } else if (text.startsWith(QStringLiteral("Ans: ")) && rowStart >= 0) {
            // The end of "Ans: " divides question from answer. If it is drawn at x 300 and is 30
            // wide, dotsX is 330: a black record at x 250, no lower than "Ans: ", is question, and
            // one at x 335 is answer.
            const double dotsX =
                records[r].x + FontMapper::width(records[r].style, QStringLiteral("Ans: "));
            const int question = records.size() + r;
            const int answer = 2 * records.size() + r;
            // Starts two past the number, so the number and the record after it keep their own
            // items, as do records that are not black.
            for (int k = rowStart + 2; k < r; ++k)
                if (records[k].style.color == QColor(0, 0, 0))
                    item[k] = records[k].x < dotsX - 0.5 && records[k].y <= records[r].y ? question
                                                                                         : answer;
            // An answer moved below the leader is drawn after it.
            static const QRegularExpression rule(QStringLiteral("^-{100,}$"));
            for (int k = r + 1;
                 k < records.size() && records[k].y > records[r].y &&
                 records[k].page == records[r].page && !rule.match(records[k].text).hasMatch() &&
                 !number.match(records[k].text).hasMatch();
                 ++k)
                if (records[k].style.color == QColor(0, 0, 0))
                    item[k] = answer;
            rowStart = -1;
        }
    }
    return item;
}

// Breaks each record into lines with the same font widths that place the words. y is the first
// line's baseline: with y 100 and a line height of 12, the third line sits at 124.
QList<Ink> inkOf(const QList<Record>& records) {
    const QList<int> items = itemsOf(records);
    QList<Ink> out;
    for (int r = 0; r < records.size(); ++r) {
        const Record& rec = records[r];
        const TextStyle& style = rec.style;
        const QFontMetricsF metrics(FontMapper::font(style));
        const auto width = [&style](const QString& s) { return FontMapper::width(style, s); };
        const QStringList lines = LineBreaker::lines(rec.text, rec.wrap, width);
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const double baseline = rec.y + i * FontMapper::lineHeight(style);
            int start = 0;
            while (start < line.size()) {
                // Spaces get no box, so a gap between words is free for other ink; only an
                // underline covers it.
                if (line[start] == u' ') {
                    ++start;
                    continue;
                }
                int end = start;
                while (end < line.size() && line[end] != u' ')
                    ++end;
                const QString word = line.mid(start, end - start);
                const QRectF glyphs = metrics.tightBoundingRect(word);
                // Measures the whole text before the word, spaces included, to find its left edge.
                // The tight box is relative to the baseline origin, hence the shift by left and
                // baseline.
                const double left = rec.x + width(line.left(start));
                out << Ink{glyphs.translated(left, baseline), items[r], rec.page, word};
                start = end;
            }
            // The underline is a box of its own across the full line, under the same item as its
            // words, so faults does not set them against each other.
            if (style.underline && !line.isEmpty())
                out << Ink{QRectF(rec.x, baseline + FontMapper::underlineOffset(style), width(line),
                                  FontMapper::underlineThickness(style)),
                           items[r], rec.page, QStringLiteral("underline of ") + line};
        }
    }
    return out;
}

// Finds the first "-" whose next record is underlined and returns its index, or -1. Page 0
// searches all pages.
int signBeforeBar(const QList<Record>& records, int page) {
    for (int r = 0; r + 1 < records.size(); ++r)
        if ((page == 0 || records[r].page == page) && records[r].text == QStringLiteral("-") &&
            records[r + 1].style.underline)
            return r;
    return -1;
}

int clearPixelsBetween(const Record& a, const Record& b) {
    const auto [inkA, inkB] = inkPixelsOfBoth(a, b);
    // -1 tells "no ink to compare" apart from 0, which means touching or overlapping.
    if (inkA.isEmpty() || inkB.isEmpty())
        return -1;
    int nearest = INT_MAX;
    // Distance is the larger of the x and y steps, so diagonal neighbours count as touching.
    // Pixels at (10,5) and (14,7) are 4 apart, which leaves 3 clear.
    for (const QPoint& p : inkA)
        for (const QPoint& q : inkB)
            nearest = std::min(nearest, std::max(std::abs(p.x() - q.x()), std::abs(p.y() - q.y())));
    return std::max(0, nearest - 1);
}

// Each text is drawn alone, since on one image the shared pixels could not be told apart.
int sharedInkPixels(const Record& a, const Record& b) {
    const auto [inkA, inkB] = inkPixelsOfBoth(a, b);
    const QSet<QPoint> inB(inkB.begin(), inkB.end());
    return int(std::count_if(inkA.begin(), inkA.end(),
                             [&inB](const QPoint& p) { return inB.contains(p); }));
}

QString where(const Ink& ink) {
    const QRectF& b = ink.box;
    return QStringLiteral("\"%1\" p%2 (%3,%4)-(%5,%6)")
        .arg(ink.text)
        .arg(ink.page)
        .arg(b.left(), 0, 'f', 1)
        .arg(b.top(), 0, 'f', 1)
        .arg(b.right(), 0, 'f', 1)
        .arg(b.bottom(), 0, 'f', 1);
}

bool collide(const QRectF& a, const QRectF& b) {
    // An overlap of up to 1 in either direction is let pass: widths 0 to 10 and 9 to 20 do not
    // collide, 0 to 10 and 8.5 to 20 do if the heights also overlap by more than 1.
    const QRectF both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

QStringList faults(const QList<Ink>& ink, const QRectF& inside) {
    QStringList out;
    // Half a unit of slack on each side: with a right edge at 500, ink reaching 500.4 passes and
    // 500.6 is reported.
    const QRectF within = inside.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int a = 0; a < ink.size(); ++a) {
        if (!within.contains(ink[a].box))
            out << QStringLiteral("off the printed part: ") + where(ink[a]);
        // Starting at a + 1 compares each pair once, so a collision is reported a single time.
        for (int b = a + 1; b < ink.size(); ++b)
            if (ink[a].item != ink[b].item && ink[a].page == ink[b].page &&
                collide(ink[a].box, ink[b].box))
                out << where(ink[a]) + QStringLiteral(" meets ") + where(ink[b]);
    }
    return out;
}

} // namespace tq::paperink
