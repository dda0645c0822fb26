// Draws every picture the program uses and writes each under the exact file name the
// program looks it up by.  Files named ".gif" are GIFs and ".jpg" JPEGs; the others
// (no extension, or ".pict", a format nothing here reads) hold PNG data, which the
// picture reader recognises by content.
//
// Sizes follow the places the pictures are shown in: award wells 32 x 32; the practice
// window's backdrop 733 x 550, with light boxes where that window draws black text; the
// type selector 120 x 91 with its three rows 29 pixels apart, level with the radio buttons
// that stand at its right edge; tiles that fit a 30 x 26 cell (28 x 22 here), the
// explosion frames the size of a tile; running totals that fit right of x 192 on a
// 240-pixel surface; a dog that hops 30 pixels at a time.

#include "gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Qt substitutes another family when one of these is not installed, so the look and width of the
// lettering depend on the machine that draws the pictures.
const QString SansFamily = QStringLiteral("DejaVu Sans");
const QString NarrowFamily = QStringLiteral("Nimbus Sans Narrow");

// A new QImage holds undefined pixels, so the fill is needed even for a transparent picture.
QImage blank(int w, int h, const QColor& fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The size is in pixels rather than points, so the lettering does not change with the resolution
// of the screen.
QFont font(const QString& family, int pixels, bool bold = true, bool italic = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The largest font of `family`, at most `pixels` high, whose `text` fits `width`.
QFont fitted(const QString& family, int pixels, const QString& text, int width) {
    // Sizes from `pixels` down to 7 are measured, in the bold face that font() gives by default.
    // If none fits, 6 is returned without measuring, so a very long text can still be wider than
    // `width`.
    for (int px = pixels; px > 6; --px) {
        const QFont f = font(family, px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            return f;
    }
    return font(family, 6);
}

// The painter keeps this font and pen afterwards; a caller that goes on to draw outlines has to
// set its own pen again.
void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                 const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// ---------------------------------------------------------------- award wells ----

QImage wellBackground(const QColor& colour) {
    QImage img = blank(32, 32);
    // The painter is declared after the image and so is destroyed before it, as Qt requires of a
    // painter and the device it draws on. The other drawing functions keep the same order.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(g);
    // The half-pixel inset centres the 1-pixel outline on the outermost pixels: it covers 0 to 1
    // and 31 to 32, so nothing is cut off at the border.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    // A faint empty ring: the place an award will take.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5, Qt::DashLine));
    p.drawEllipse(QRectF(8, 8, 16, 16));
    return img;
}

// Walks round the centre, taking the outer and inner radius in turn. The first corner is at -90
// degrees, which is straight up because y grows downwards. With 5 points there are 10 corners 36
// degrees apart: outer at -90, inner at -54, outer at -18 and so on.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -Pi / 2 + i * Pi / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QImage star() {
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the star's own, so the light seems to come from
    // that side; medal and bomb are lit the same way.
    QRadialGradient g(QPointF(13, 12), 18);
    g.setColorAt(0, QColor(255, 250, 190));
    g.setColorAt(0.5, QColor(255, 214, 40));
    g.setColorAt(1, QColor(226, 150, 0));
    p.setPen(QPen(QColor(160, 100, 0), 1.2));
    p.setBrush(g);
    // The centre is one pixel low because a five-pointed star reaches further up than down: the
    // tip is at y 2 and the lower points near y 29.
    p.drawPath(starPath(QPointF(16, 17), 15, 6.2));
    return img;
}

QImage medal() {
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ribbon.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 200));
    QPolygonF left{{6, 0}, {13, 0}, {19, 14}, {13, 15}};
    p.drawPolygon(left);
    p.setBrush(QColor(210, 40, 50));
    // This strip mirrors the left one about x 16 and crosses over it. Both end at y 14 to 15,
    // where the disc, drawn next from y 11 down, hides their ends.
    QPolygonF right{{26, 0}, {19, 0}, {13, 14}, {19, 15}};
    p.drawPolygon(right);
    // Disc.
    QRadialGradient g(QPointF(14, 18), 12);
    g.setColorAt(0, QColor(255, 246, 180));
    g.setColorAt(0.6, QColor(240, 190, 40));
    g.setColorAt(1, QColor(190, 130, 10));
    p.setPen(QPen(QColor(140, 90, 0), 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 21), 10, 10);
    p.setBrush(QColor(255, 230, 120));
    p.setPen(QPen(QColor(170, 110, 0), 0.8));
    p.drawPath(starPath(QPointF(16, 21.5), 6, 2.6));
    return img;
}

QImage cup() {
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Gradient points are picture coordinates, not relative to each shape, so bowl, stem and upper
    // base share one highlight, at x 4 + 0.35 * 24 = 12.4.
    QLinearGradient g(4, 0, 28, 0);
    g.setColorAt(0, QColor(200, 140, 10));
    g.setColorAt(0.35, QColor(255, 236, 140));
    g.setColorAt(1, QColor(190, 125, 5));
    const QPen edge(QColor(130, 85, 0), 1.2);
    // Handles.
    p.setPen(QPen(QColor(200, 140, 10), 2.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
    // handle runs from the top through the left to the bottom; the other starts at the bottom and
    // runs through the right.
    p.drawArc(QRectF(2, 5, 9, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(21, 5, 9, 11), -90 * 16, 180 * 16);
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(7, 3);
    bowl.lineTo(25, 3);
    bowl.cubicTo(25, 15, 21, 19, 16, 19);
    bowl.cubicTo(11, 19, 7, 15, 7, 3);
    bowl.closeSubpath();
    p.setPen(edge);
    p.setBrush(g);
    p.drawPath(bowl);
    // Stem and base.
    p.drawRect(QRectF(14, 19, 4, 5));
    p.drawRoundedRect(QRectF(9, 24, 14, 3), 1, 1);
    p.setBrush(QColor(110, 70, 30));
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.drawRoundedRect(QRectF(7, 27, 18, 4), 1, 1);
    return img;
}

QImage bomb() {
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(11, 16), 14);
    g.setColorAt(0, QColor(120, 120, 130));
    g.setColorAt(0.5, QColor(45, 45, 52));
    g.setColorAt(1, QColor(10, 10, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(14, 19), 11.5, 11.5);
    p.setBrush(QColor(60, 60, 66));
    // Drawn after the body so that the neck sits on top of it; the fuse then starts at (20, 6),
    // the middle of the neck's upper edge.
    p.drawRect(QRectF(17, 6, 6, 5));
    // Fuse and spark.
    p.setPen(QPen(QColor(150, 110, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath fuse;
    fuse.moveTo(20, 6);
    fuse.cubicTo(22, 1, 26, 4, 27, 3);
    p.drawPath(fuse);
    p.setPen(QPen(QColor(255, 150, 0), 1.2));
    // Eight rays 45 degrees apart, from 1.2 to 3.6 pixels out, leave a gap in the middle that the
    // bright dot below fills.
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        p.drawLine(QPointF(27.5 + 1.2 * std::cos(a), 3 + 1.2 * std::sin(a)),
                   QPointF(27.5 + 3.6 * std::cos(a), 3 + 3.6 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(27.5, 3), 1.3, 1.3);
    // Shine.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(9.5, 14), 3, 2);
    return img;
}

// ------------------------------------------------------------- type selector ----

// The three kinds of sums, rows 29 pixels apart with centres at y 15, 44 and 73; the
// radio buttons stand over the light spots at x 92 to 110.
void drawSelector(QPainter& p, QPointF origin, bool onDark) {
    // Saving here and restoring at the end undoes the shift of origin as well as pen, brush and
    // font, so practiceBackdrop can go on in its own coordinates after the call.
    p.save();
    p.translate(origin);
    p.setRenderHint(QPainter::Antialiasing);
    // On the dark backdrop the panel is a thin white veil that lets the squared paper show
    // through; on the light card it is an opaque tint.
    const QColor panel = onDark ? QColor(255, 255, 255, 28) : QColor(226, 234, 250);
    p.setPen(onDark ? QPen(QColor(255, 255, 255, 70), 1) : QPen(QColor(140, 160, 205), 1));
    p.setBrush(panel);
    p.drawRoundedRect(QRectF(0.5, 0.5, 119, 90), 8, 8);
    const QString symbols[] = {QStringLiteral("+  \u2212"), QStringLiteral("\u00d7  \u00f7"),
                               QStringLiteral("Mixed")};
    const QColor chips[] = {QColor(46, 139, 87), QColor(52, 101, 190), QColor(176, 78, 40)};
    for (int row = 0; row < 3; ++row) {
        const double cy = 15 + 29 * row;
        QLinearGradient g(0, cy - 10, 0, cy + 10);
        g.setColorAt(0, chips[row].lighter(125));
        g.setColorAt(1, chips[row].darker(110));
        p.setPen(QPen(chips[row].darker(150), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(8, cy - 10, 74, 20), 6, 6);
        // The word in the last row is wider than the pairs of signs, so it gets the smaller font
        // to stay inside the 74-pixel chip.
        centredText(p, QRectF(8, cy - 10, 74, 20), symbols[row],
                    font(SansFamily, row == 2 ? 12 : 15), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(onDark ? QColor(255, 255, 255, 60) : QColor(255, 255, 255));
        // The spot reaches from x 90.5 to 111.5, a little beyond the radio button on both sides.
        p.drawEllipse(QPointF(101, cy), 10.5, 10.5);
    }
    p.restore();
}

QImage selectType() {
    // The fill shows at the corners outside the rounded panel. It has to be opaque, since this
    // picture is saved as a JPEG, which has no transparency.
    QImage img = blank(120, 91, QColor(246, 248, 253));
    QPainter p(&img);
    drawSelector(p, QPointF(0, 0), false);
    return img.convertToFormat(QImage::Format_RGB32);
}

// ------------------------------------------------------------------ backdrop ----

void panel(QPainter& p, const QRectF& r, int alpha = 34) {
    // The outline is always 30 steps more opaque than the fill, 64 against the default 34, so
    // `alpha` must not exceed 225 or the colour becomes invalid.
    p.setPen(QPen(QColor(255, 255, 255, alpha + 30), 1));
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawRoundedRect(r, 10, 10);
}

// The fill is opaque, so black text reads the same whatever lies beneath. It must be drawn after
// the panel it stands on, or the panel's veil would tint it.
void lightBox(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(20, 40, 80), 1));
    p.setBrush(QColor(250, 250, 240));
    p.drawRoundedRect(r, 4, 4);
}

QImage practiceBackdrop() {
    constexpr int W = 733;
    constexpr int H = 550;
    QImage img = blank(W, H, Qt::black);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(24, 62, 112));
    sky.setColorAt(1, QColor(10, 28, 58));
    p.fillRect(img.rect(), sky);
    // Squared paper, as in an exercise book.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // The grid comes before antialiasing is switched on: a 1-pixel line at whole coordinates would
    // otherwise be spread over two pixels at half strength.
    for (int x = 0; x < W; x += 16)
        p.drawLine(x, 0, x, H);
    for (int y = 0; y < H; y += 16)
        p.drawLine(0, y, W, y);
    p.setRenderHint(QPainter::Antialiasing);

    // Title.
    centredText(p, QRectF(200, 8, 333, 44), QStringLiteral("TermoQuill"),
                font(QStringLiteral("DejaVu Serif"), 34, true, true), QColor(255, 236, 120));
    // Both title boxes run from x 200 to 533, which centres them on 366.5, half the width of the
    // backdrop.
    centredText(p, QRectF(200, 52, 333, 22), QStringLiteral("Algebra practice"),
                font(SansFamily, 14, false), QColor(205, 220, 245));
    // A quill under the title.
    p.setPen(QPen(QColor(255, 236, 120, 160), 2));
    QPainterPath quill;
    quill.moveTo(268, 78);
    quill.cubicTo(330, 84, 400, 84, 465, 74);
    p.setBrush(Qt::NoBrush);
    p.drawPath(quill);

    // Topic and type of sums (left).
    panel(p, QRectF(22, 78, 196, 160));
    // The shift puts the light spots at x 159 and y 145, 174 and 203. The selector ends at x 178
    // and y 221, inside the panel drawn just before. A change to the origin moves the places where
    // the radio buttons have to stand.
    drawSelector(p, QPointF(58, 130), true);

    // Name, date and class.
    panel(p, QRectF(222, 148, 400, 106), 22);

    // Scoreboard and timer (right).
    panel(p, QRectF(562, 94, 130, 70));
    lightBox(p, QRectF(590, 125, 70, 29));
    panel(p, QRectF(572, 290, 110, 56));
    lightBox(p, QRectF(588, 319, 76, 23));

    // Question, answer and messages.
    panel(p, QRectF(22, 262, 540, 148), 18);
    panel(p, QRectF(40, 415, 653, 66), 14);
    // The pupil's answer is drawn in black once marked: it stands on paper.
    lightBox(p, QRectF(229.5, 368.5, 294, 41));
    // The status line speaks in white, yellow and red: a band dark enough for all three.
    p.setPen(Qt::NoPen);
    // No alpha is given, so the band hides the panel and the squared paper under it. It covers
    // only the upper part of that panel, y 417 to 444 of 415 to 481.
    p.setBrush(QColor(6, 10, 22));
    p.drawRoundedRect(QRectF(46, 417, 641, 27), 6, 6);

    // Awards shelf.
    panel(p, QRectF(74, 485, 462, 46), 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Each x is the left edge of a 32-pixel award well; the dark slot adds 3 pixels on either
    // side, so the first runs from 205 to 243. These numbers have to follow the places where the
    // program shows the wells.
    for (int x : {208, 265, 321, 378, 434, 491})
        p.drawRoundedRect(QRectF(x - 3, 487, 38, 38), 6, 6);
    // Painting is ended explicitly so that the image is complete and no longer in use by the
    // painter when it is converted. The result has no alpha channel, as the backdrop covers its
    // whole area.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// -------------------------------------------------------------------- icon ----

QImage icon() {
    // White stays visible outside the rounded square, because the icon too is saved as a JPEG.
    QImage img = blank(48, 48, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(38, 86, 150));
    g.setColorAt(1, QColor(14, 36, 74));
    p.setPen(QPen(QColor(10, 24, 50), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 45, 45), 9, 9);
    centredText(p, QRectF(2, 6, 44, 30), QStringLiteral("TQ"),
                font(QStringLiteral("DejaVu Serif"), 22, true, true), QColor(255, 236, 120));
    // The quill.
    QPainterPath feather;
    // Two curves, out to (41, 30) and back to the start, enclose a narrow leaf shape. It is drawn
    // after the letters and so lies over them where they meet.
    feather.moveTo(10, 41);
    feather.cubicTo(18, 34, 30, 30, 41, 30);
    feather.cubicTo(34, 36, 24, 40, 10, 41);
    p.setPen(QPen(QColor(255, 255, 255), 1));
    p.setBrush(QColor(230, 238, 255));
    p.drawPath(feather);
    return img.convertToFormat(QImage::Format_RGB32);
}

// ------------------------------------------------------------ sprite pictures ----

struct TileStyle {
    // The ends of the vertical gradient, the outline and the label. The styles below are filled by
    // position, so the order of these fields must not change.
    QColor top, bottom, edge, text;
};

const TileStyle GainA{QColor(92, 200, 104), QColor(40, 140, 58), QColor(24, 96, 38), Qt::white};
// The Counted styles pair a pale fill with dark lettering, the reverse of the plain ones. In main
// they go to the file names that end in 2.
const TileStyle GainACounted{QColor(214, 244, 214), QColor(178, 226, 180), QColor(92, 160, 98),
                             QColor(30, 110, 44)};
const TileStyle LossA{QColor(238, 102, 92), QColor(184, 40, 32), QColor(120, 24, 18), Qt::white};
const TileStyle LossACounted{QColor(250, 214, 210), QColor(240, 180, 174), QColor(190, 100, 92),
                             QColor(150, 30, 24)};
const TileStyle GainB{QColor(72, 184, 176), QColor(30, 122, 116), QColor(16, 80, 76), Qt::white};
const TileStyle GainBCounted{QColor(206, 240, 236), QColor(170, 222, 216), QColor(80, 150, 144),
                             QColor(16, 96, 90)};
const TileStyle LossB{QColor(224, 96, 152), QColor(164, 40, 96), QColor(110, 20, 60), Qt::white};
const TileStyle LossBCounted{QColor(248, 212, 228), QColor(236, 178, 204), QColor(180, 96, 136),
                             QColor(140, 30, 80)};

// Tiles and explosion frames share this size, so a frame can take the place of a tile without any
// shift.
constexpr int TileW = 28;
constexpr int TileH = 22;

QImage tile(const TileStyle& s, const QString& label) {
    QImage img = blank(TileW, TileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, TileH);
    g.setColorAt(0, s.top);
    g.setColorAt(1, s.bottom);
    p.setPen(QPen(s.edge, 1.2));
    p.setBrush(g);
    // The inset is half the pen width, which brings the outer edge of the outline exactly to the
    // border of the picture.
    p.drawRoundedRect(QRectF(0.6, 0.6, TileW - 1.2, TileH - 1.2), 4.5, 4.5);
    centredText(p, QRectF(0, 0, TileW, TileH - 1), label, font(SansFamily, 12), s.text);
    return img;
}

// Frame `n` (1 to 14) of a tile bursting: a flash, then sparks that fly apart and fade.
QImage explosion(int n) {
    // Time runs from 0 in frame 1 to 1 in frame 14; everything below is derived from it. Frame 8,
    // for example, is at 7/13, about 0.54.
    const double t = (n - 1) / 13.0;
    QImage img = blank(TileW, TileH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(TileW / 2.0, TileH / 2.0);
    // What is left of the tile, shrinking.
    const double left = std::max(0.0, 1.0 - t * 3.0);
    // The remnant shrinks to nothing at a third of the time, so it shows in frames 1 to 5: 26 x 20
    // pixels at first, about 2 x 1.5 in the fifth.
    if (left > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 60, 40));
        p.drawRoundedRect(QRectF(c.x() - 13 * left, c.y() - 10 * left, 26 * left, 20 * left), 3, 3);
    }
    // The flash.
    const double flash = 3 + 9 * std::sin(Pi * std::min(1.0, t * 1.8));
    // The radius grows from 3 to 12 at about t 0.28 and is back at 3 by 0.56, where the limit on
    // the sine's argument stops it from going negative. The flash is drawn in frames 1 to 8.
    if (t < 0.6) {
        QRadialGradient g(c, flash);
        g.setColorAt(0, QColor(255, 255, 230));
        g.setColorAt(0.5, QColor(255, 214, 60));
        g.setColorAt(1, QColor(255, 120, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, flash, flash * 0.85);
    }
    // Sparks.
    const QColor sparkColours[] = {QColor(255, 200, 40), QColor(255, 120, 20), QColor(230, 50, 30)};
    for (int k = 0; k < 12; ++k) {
        // Twelve sparks stand 30 degrees apart, and the term in `n` turns the whole ring a little
        // from frame to frame.
        const double a = k * Pi / 6 + n * 0.07;
        const double d = 2 + 13 * t;
        // Sparks fade by shrinking, from radius 3.4 to 0.8, and by turning grey from frame 11 on.
        // Alpha would not serve, since a GIF pixel is either opaque or fully transparent.
        const double size = 2.6 * (1 - t) + 0.8;
        const QPointF at(c.x() + d * std::cos(a), c.y() + d * 0.8 * std::sin(a));
        QColor colour = t > 0.75 ? QColor(150, 150, 150) : sparkColours[k % 3];
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(at, size, size);
    }
    return img;
}

// A running total: the sum counted so far, on a small white sign.
QImage runningTotal(const QString& text, bool gain) {
    QImage img = blank(48, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = gain ? QColor(26, 120, 44) : QColor(176, 36, 28);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(QColor(255, 255, 250));
    p.drawRoundedRect(QRectF(1, 1, 46, 24), 5, 5);
    // Short totals keep the full 15 pixels, while longer ones such as "4a + 2b" are made smaller
    // if needed to fit 42 pixels, which leaves room for the outline.
    centredText(p, QRectF(1, 1, 46, 23), text, fitted(NarrowFamily, 15, text, 42), ink);
    return img;
}

// The small label that rides with two joining tiles.
QImage joinLabel(const QString& text, bool gain) {
    QImage img = blank(30, 11);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no background here, so the soft edges of the letters are settled by gifFileBytes:
    // pixels less than half opaque vanish and the rest are blended with white.
    centredText(p, QRectF(0, 0, 30, 11), text, font(SansFamily, 10),
                gain ? QColor(26, 120, 44) : QColor(176, 36, 28));
    return img;
}

QImage banner(const QString& text) {
    QImage img = blank(180, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 20);
    g.setColorAt(0, QColor(255, 244, 150));
    g.setColorAt(1, QColor(255, 208, 60));
    p.setPen(QPen(QColor(190, 120, 0), 1.2));
    p.setBrush(g);
    QPainterPath ribbon;
    // Both ends are notched 6 pixels deep at mid-height, at x 7 and 173. The text box from 8 to
    // 172 keeps clear of the notches, and the 160-pixel limit leaves 2 more pixels on each side.
    ribbon.moveTo(1, 1);
    ribbon.lineTo(179, 1);
    ribbon.lineTo(173, 10);
    ribbon.lineTo(179, 19);
    ribbon.lineTo(1, 19);
    ribbon.lineTo(7, 10);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    centredText(p, QRectF(8, 0, 164, 20), text, fitted(SansFamily, 12, text, 160),
                QColor(150, 30, 20));
    return img;
}

QImage dog() {
    QImage img = blank(26, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fur(176, 118, 62);
    const QColor dark(110, 66, 30);
    p.setPen(QPen(dark, 1));
    p.setBrush(fur);
    // Tail, legs, body.
    p.drawLine(QPointF(3, 11), QPointF(1, 6));
    // The legs come before the body, whose ellipse reaches down to y 19 and hides their tops at y
    // 16. Further parts follow from back to front, so the order of these calls matters.
    for (double x : {6.0, 9.5, 15.5, 19.0})
        p.drawRoundedRect(QRectF(x, 16, 2.6, 8), 1, 1);
    p.drawEllipse(QRectF(3, 9, 19, 10));
    // Head, ear, snout, eye and nose.
    p.drawEllipse(QRectF(15, 3, 10, 9));
    p.setBrush(dark);
    p.drawEllipse(QRectF(15.5, 3, 4, 7));
    p.setBrush(fur.lighter(115));
    p.drawEllipse(QRectF(20, 7, 6, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(21.3, 6), 1.1, 1.1);
    p.drawEllipse(QPointF(25, 8.3), 1.1, 1);
    // Collar.
    p.setBrush(QColor(210, 40, 40));
    // Drawn last and without an outline, so the collar lies over the join of head and body.
    p.drawRect(QRectF(16.5, 11, 4.5, 1.8));
    return img;
}

// ------------------------------------------------------------------- output ----

bool write(const QDir& dir, const QString& fileName, const QImage& img) {
    // The picture is encoded in memory before the file is opened, so an encoding failure leaves a
    // file already on disk as it was.
    QByteArray bytes;
    // The ending alone picks the format, and the comparison is case-sensitive: "Star.pict" and
    // "Bomb" both become PNG, and so would a name ending in ".GIF".
    if (fileName.endsWith(QLatin1String(".gif"))) {
        bytes = gifFileBytes(img);
    } else {
        const char* format = fileName.endsWith(QLatin1String(".jpg")) ? "JPEG" : "PNG";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // 92 is the JPEG quality, high enough to keep lettering fairly clean; -1 asks Qt for the
        // format's default.
        if (!img.save(&buffer, format, format[0] == 'J' ? 92 : -1))
            return false;
    }
    QFile f(dir.filePath(fileName));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Taking fewer bytes than were given counts as a failure too, not just an error result of -1.
    return f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a running QGuiApplication, so it must exist before any picture is drawn. It also
    // removes the options meant for Qt from argc and argv, which is why the count is checked only
    // afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <resources folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The folder is never created here; a mistyped path ends with status 2 before anything is
    // drawn.
    if (!dir.exists()) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 2;
    }

    // The real minus sign, as wide as a plus, is used in the labels instead of a hyphen. File
    // names stay plain ASCII.
    const QString minus = QStringLiteral("\u2212");
    // All pictures are drawn and held in memory before the first is written. Each name is a key
    // the program looks up, so renaming one here breaks that lookup.
    std::vector<std::pair<QString, QImage>> pictures{
        {QStringLiteral("Bomb"), bomb()},
        {QStringLiteral("Cup"), cup()},
        {QStringLiteral("Star.pict"), star()},
        {QStringLiteral("Medal.pict"), medal()},
        {QStringLiteral("Incol1"), wellBackground(QColor(206, 70, 70))},
        {QStringLiteral("Incol2"), wellBackground(QColor(224, 138, 44))},
        {QStringLiteral("Incol3"), wellBackground(QColor(214, 190, 40))},
        {QStringLiteral("Incol4"), wellBackground(QColor(60, 160, 80))},
        {QStringLiteral("Incol5"), wellBackground(QColor(56, 110, 200))},
        {QStringLiteral("Incol6"), wellBackground(QColor(140, 80, 190))},
        {QStringLiteral("TQ Back4"), practiceBackdrop()},
        {QStringLiteral("TQ Icon.jpg"), icon()},
        {QStringLiteral("TQ Select Type.jpg"), selectType()},
        {QStringLiteral("white.gif"), blank(260, 60, Qt::white)},
        {QStringLiteral("Dog.gif"), dog()},
        {QStringLiteral("APositive.gif"), tile(GainA, QStringLiteral("+a"))},
        {QStringLiteral("ANegative.gif"), tile(LossA, minus + QStringLiteral("a"))},
        {QStringLiteral("BPositive.gif"), tile(GainB, QStringLiteral("+b"))},
        {QStringLiteral("BNegative.gif"), tile(LossB, minus + QStringLiteral("b"))},
        {QStringLiteral("APositive2.gif"), tile(GainACounted, QStringLiteral("+a"))},
        {QStringLiteral("ANegative2.gif"), tile(LossACounted, minus + QStringLiteral("a"))},
        {QStringLiteral("BPositive2.gif"), tile(GainBCounted, QStringLiteral("+b"))},
        {QStringLiteral("BNegative2.gif"), tile(LossBCounted, minus + QStringLiteral("b"))},
        {QStringLiteral("Pa.gif"), joinLabel(QStringLiteral("+a"), true)},
        {QStringLiteral("P2a.gif"), joinLabel(QStringLiteral("+2a"), true)},
        {QStringLiteral("P2b.gif"), joinLabel(QStringLiteral("+2b"), true)},
        {QStringLiteral("N2a.gif"), joinLabel(minus + QStringLiteral("2a"), false)},
        {QStringLiteral("N2b.gif"), joinLabel(minus + QStringLiteral("2b"), false)},
        {QStringLiteral("Pos4a1b.gif"), runningTotal(QStringLiteral("4a + b"), true)},
        {QStringLiteral("Pos4a2b.gif"), runningTotal(QStringLiteral("4a + 2b"), true)},
        {QStringLiteral("Neg5a1b.gif"),
         runningTotal(minus + QStringLiteral("5a ") + minus + QStringLiteral(" b"), false)},
        {QStringLiteral("Neg5a2b.gif"),
         runningTotal(minus + QStringLiteral("5a ") + minus + QStringLiteral(" 2b"), false)},
        {QStringLiteral("Banner.gif"),
         banner(QStringLiteral("+4a and ") + minus + QStringLiteral("4a cancel out!"))},
        {QStringLiteral("Banner2.gif"), banner(minus + QStringLiteral("2a and +2a cancel out!"))},
    };
    // A coefficient of 1 is left out of the label but kept in the file name: "Pos1a.gif" shows
    // "+a" and "Pos2a.gif" shows "+2a". The negative totals below follow the same rule.
    for (int k = 1; k <= 6; ++k)
        pictures.emplace_back(
            QStringLiteral("Pos%1a.gif").arg(k),
            runningTotal(k == 1 ? QStringLiteral("+a") : QStringLiteral("+%1a").arg(k), true));
    for (int k = 1; k <= 5; ++k)
        pictures.emplace_back(QStringLiteral("Neg%1a.gif").arg(k),
                              runningTotal(k == 1 ? minus + QStringLiteral("a")
                                                  : minus + QStringLiteral("%1a").arg(k),
                                           false));
    // The first frame's name carries no number; the others run from "NExplode2.gif" to
    // "NExplode14.gif". The upper limit must agree with the 13 steps that explosion() divides by.
    for (int k = 1; k <= 14; ++k)
        pictures.emplace_back(k == 1 ? QStringLiteral("NExplode.gif")
                                     : QStringLiteral("NExplode%1.gif").arg(k),
                              explosion(k));

    // A failed picture is reported and counted but does not stop the rest. The exit status is 1 if
    // any failed, which sets it apart from the 2 given for a wrong call.
    int failed = 0;
    for (const auto& [name, image] : pictures) {
        if (!write(dir, name, image)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
            ++failed;
        }
    }
    std::printf("%d pictures written\n", int(pictures.size()) - failed);
    return failed == 0 ? 0 : 1;
}
