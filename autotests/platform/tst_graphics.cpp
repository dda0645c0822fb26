/*
 * Checks the drawing layer in two ways. Some tests hand a Graphics a RecordingGraphicsBackend,
 * which keeps a list of the calls with their arguments and styles, and read that list back. Others
 * draw with a real QPainter on a white QImage and search its pixels for ink. A further test ties
 * the two together by requiring equal measurements from recorder, painter and canvas, so that
 * numbers found with the recorder also hold for drawn text. Font mapping and line breaking are
 * also called directly, without a Graphics.
 */
#include "platform/canvasgraphics.h"
#include "platform/fontmapper.h"
#include "platform/graphics.h"
#include "platform/linebreaker.h"
#include "platform/paintergraphicsbackend.h"
#include "support/recordinggraphicsbackend.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace tq;
using Op = RecordingGraphicsBackend::Op;

namespace {

// Builds the style a test expects. Fields not set here, such as color and oldRenderer, keep
// TextStyle's defaults, so a test that expects another colour has to set it on the result.
TextStyle styleOf(const QString& font, int size, bool bold = false, bool italic = false,
                  bool underline = false) {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.bold = bold;
    s.italic = italic;
    s.underline = underline;
    return s;
}

QImage whiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The threshold of 160 drops the faint rim of antialiased glyphs: black on white counts as ink
// once it covers about 38 percent of a pixel. Saturated red, green and blue fall below 160 too, so
// they also count as dark.
bool isDark(QRgb p) { return qGray(p) < 160; }

// The smallest rectangle holding every dark pixel; null when there is none.
QRect darkBox(const QImage& image) {
    // A default QRect is null, and uniting it with the first pixel's rectangle gives just that
    // pixel, so no first-hit case is needed. With integer QRects, right() and bottom() are the
    // last dark column and row, not one past them; the limits in the tests rely on that.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Draws through a Graphics on a fresh white image and hands the image back.
template <typename Draw>
QImage paintOn(int w, int h, Draw draw) {
    QImage image = whiteImage(w, h);
    {
        // The inner block ends the painter before the image is returned, since a QImage must not
        // be handed on or destroyed while a painter is active on it. The Graphics is declared
        // after the painter and so is destroyed before it.
        QPainter painter(&image);
        Graphics g = makePainterGraphics(painter, w, h);
        draw(g);
    }
    return image;
}

// Quotes each string so that blanks at the ends and empty lines show up in a failure message.
QString printable(const QStringList& list) {
    QStringList quoted;
    for (const QString& s : list)
        quoted << QLatin1Char('"') + s + QLatin1Char('"');
    return quoted.join(QLatin1String(", "));
}

} // namespace

// Holds no fields, so each test builds its own backend, image and Graphics, and settings made in
// one can't leak into the next. Qt Test runs a slot once for each row of the slot with the same
// name plus _data.
class TestGraphics : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests and points QStandardPaths at its test locations, so the user's
    // own settings and data are left alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // ---- fonts -----------------------------------------------------------------------

    void fontMapping_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Times 16 bold italic") << "Times" << "Nimbus Roman" << 16 << true << true;
        QTest::newRow("Times 8") << "Times" << "Nimbus Roman" << 8 << false << false;
        // The blanks and lower case in the name must make no difference to the lookup. The last
        // two rows check the fallback: an empty name and an unknown one both give DejaVu Sans.
        QTest::newRow("times, other case") << " times " << "Nimbus Roman" << 10 << false << false;
        QTest::newRow("Helvetica bold") << "Helvetica" << "Nimbus Sans" << 12 << true << false;
        QTest::newRow("Arial") << "Arial" << "Nimbus Sans" << 14 << false << false;
        QTest::newRow("Zapf Dingbats") << "Zapf Dingbats" << "D050000L" << 12 << false << false;
        QTest::newRow("ZapfDingbats") << "ZapfDingbats" << "D050000L" << 12 << false << false;
        QTest::newRow("Monotype Sorts") << "Monotype Sorts" << "D050000L" << 12 << false << false;
        QTest::newRow("Geneva 13 bold") << "Geneva" << "DejaVu Sans" << 13 << true << false;
        QTest::newRow("System italic") << "System" << "DejaVu Sans" << 12 << false << true;
        QTest::newRow("no name") << "" << "DejaVu Sans" << 12 << false << false;
        QTest::newRow("unknown name") << "Chalkboard Deluxe" << "DejaVu Sans" << 11 << false
                                      << false;
    }
    void fontMapping() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QCOMPARE(FontMapper::family(name), family);
        const QFont font = FontMapper::font(name, size, bold, italic);
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(font.pointSize(), -1); // sized in pixels, never in points
        // QFont only repeats what was asked for; QFontInfo tells which font was really matched.
        // The checks below therefore need the mapped families installed, and fail where the system
        // puts another font in their place.
        const QFontInfo info(font);
        // Where one family comes from several foundries the resolved name carries the
        // foundry, "Nimbus Roman [urw]".
        QCOMPARE(info.family().section(QLatin1String(" ["), 0, 0), family);
        QCOMPARE(info.pixelSize(), size);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }

    void sizeZeroIsTheDefaultSize() {
        QCOMPARE(FontMapper::font(QStringLiteral("Times"), 0).pixelSize(), FontMapper::DefaultSize);
        // The second comparison measures against a literal 12, so changing DefaultSize to a value
        // that alters the width fails here even though the first check would still pass.
        QCOMPARE(FontMapper::width(styleOf("Times", 0), "abc"),
                 FontMapper::width(styleOf("Times", 12), "abc"));
    }

    void markGlyphsUseTheDingbatsTwin() {
        const FontMapper::MarkGlyphs marks = FontMapper::markGlyphs();
        QCOMPARE(marks.font, QStringLiteral("Zapf Dingbats"));
        QCOMPARE(marks.tick, QStringLiteral("\u2713"));
        QCOMPARE(marks.cross, QStringLiteral("\u2717"));
        // Asks about both marks in one string, which passes only if neither is missing. The loop
        // below then draws them one at a time, because a lookup alone doesn't show that anything
        // visible comes out.
        QVERIFY(FontMapper::covers(marks.font, marks.tick + marks.cross));
        // Drawn, each mark leaves ink (no empty box of a missing glyph).
        for (const QString& mark : {marks.tick, marks.cross}) {
            const QImage image = paintOn(40, 40, [&](Graphics& g) {
                g.TextFont = marks.font;
                g.TextSize = 20;
                g.DrawString(mark, 5, 30);
            });
            QVERIFY2(!darkBox(image).isNull(), qPrintable(mark));
        }
    }

    void coversTellsMissingGlyphs() {
        QVERIFY(FontMapper::covers(QStringLiteral("Times"), QStringLiteral("ab+-")));
        // One missing character is enough for a no: Times has the "a" but not the tick. Geneva
        // passes with both marks because it maps to DejaVu Sans, which has them.
        QVERIFY(!FontMapper::covers(QStringLiteral("Times"), QStringLiteral("a\u2713")));
        QVERIFY(FontMapper::covers(QStringLiteral("Geneva"), QStringLiteral("\u2713\u2717")));
    }

    // ---- measuring -------------------------------------------------------------------

    void widthCountsBlanks_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Times 14 bold") << "Times" << 14 << true;
        QTest::newRow("Times 10") << "Times" << 10 << false;
        QTest::newRow("Helvetica 12") << "Helvetica" << 12 << false;
        QTest::newRow("Geneva 12 bold") << "Geneva" << 12 << true;
    }
    void widthCountsBlanks() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, bold);
        // No fixed metrics are set, so the recorder measures with real fonts. The checks below
        // compare widths with each other instead of with fixed numbers, which would depend on the
        // font files.
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        Graphics g(rec);
        g.TextFont = font;
        g.TextSize = size;
        g.Bold = bold;
        const double a = g.StringWidth("a");
        const double blank = g.StringWidth(" ");
        QVERIFY(a > 0);
        QVERIFY(blank > 0);
        QCOMPARE(g.StringWidth(""), 0.0);
        QVERIFY(g.StringWidth(" a") > a);
        QVERIFY(g.StringWidth("a ") > a);
        QVERIFY(g.StringWidth(" a ") > g.StringWidth("a "));
        // Leading and trailing blanks each add a whole blank's advance.
        QVERIFY(qAbs(g.StringWidth(" a ") - (a + 2 * blank)) < 0.01);
        QVERIFY(qAbs(g.StringWidth("   ") - 3 * blank) < 0.01);
        // Text on several lines is as wide as its widest line.
        QCOMPARE(g.StringWidth("ab\nabcd\nb"), g.StringWidth("abcd"));
    }

    void recorderMeasuresAsThePainterDraws_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        QTest::newRow("question") << "Times" << 16 << true << true << "3a  + 2b   - 7ab";
        QTest::newRow("index") << "Times" << 8 << false << false << "-12";
        QTest::newRow("padded numerator") << "Times" << 14 << true << false << "  x + 1  ";
        QTest::newRow("times sign") << "Geneva" << 12 << true << false << " x ";
        QTest::newRow("label") << "Helvetica" << 12 << false << false << "Your ans: ";
        QTest::newRow("mark") << "Zapf Dingbats" << 12 << false << false << "\u2713";
    }
    void recorderMeasuresAsThePainterDraws() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        const TextStyle style = styleOf(font, size, bold, italic);
        RecordingGraphicsBackend recorder;
        QImage image = whiteImage(10, 10);
        // The painter is there to measure, not to draw, so a 10 x 10 image will do although the
        // text is wider. It is declared after the image so that it ends first.
        QPainter onImage(&image);
        PainterGraphicsBackend painter(&onImage, 10, 10);
        QCOMPARE(recorder.stringWidth(style, text), painter.stringWidth(style, text));
        QCOMPARE(recorder.textHeight(style), painter.textHeight(style));
        QCOMPARE(recorder.textAscent(style), painter.textAscent(style));
        // The text is repeated three times and wrapped at 60 so that line breaking is compared as
        // well; a single short text could fit on one line and hide a difference.
        QCOMPARE(recorder.stringHeight(style, text + " " + text + " " + text, 60),
                 painter.stringHeight(style, text + " " + text + " " + text, 60));
        // And the canvas's measuring Graphics, outside any Paint, agrees too.
        CanvasGraphics canvas(100, 30);
        Graphics& own = canvas.graphics();
        own.TextFont = font;
        own.TextSize = size;
        own.Bold = bold;
        own.Italic = italic;
        QCOMPARE(own.StringWidth(text), painter.stringWidth(style, text));
    }

    void fixedMetricsGiveExactNumbers_data() {
        QTest::addColumn<double>("charWidth");
        QTest::addColumn<double>("lineHeight");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wrap");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("plain") << 6.0 << 0.0 << 16 << "ab" << 0.0 << 12.0 << 16.0;
        QTest::newRow("blanks counted") << 6.0 << 0.0 << 16 << "  x  " << 0.0 << 30.0 << 16.0;
        QTest::newRow("blanks only") << 5.0 << 0.0 << 10 << "   " << 0.0 << 15.0 << 10.0;
        // Empty text has a height of 0, not of one line, so a caller stacking texts leaves no gap
        // for it.
        QTest::newRow("empty") << 6.0 << 0.0 << 12 << "" << 0.0 << 0.0 << 0.0;
        QTest::newRow("given line height") << 7.5 << 14.0 << 12 << "abcd" << 0.0 << 30.0
                                           << 14.0;
        // Eleven characters at 6 each are 66 wide. "aaa bbb" is 7 x 6 = 42, which just fits a wrap
        // of 42, giving two lines of 12 and a height of 24. In the next row a wrap of 41 is one
        // too narrow, so each word gets its own line and the height is 36. The width stays 66 in
        // both, as StringWidth knows nothing of the wrap.
        QTest::newRow("wraps to two lines") << 6.0 << 0.0 << 12 << "aaa bbb ccc" << 42.0
                                            << 66.0 << 24.0;
        QTest::newRow("wraps to three lines") << 6.0 << 0.0 << 12 << "aaa bbb ccc" << 41.0
                                              << 66.0 << 36.0;
        // A carriage return with a line feed counts as one break, so there are three lines of 10,
        // a height of 30. The widest is "bcd", 3 x 6 = 18.
        QTest::newRow("hard breaks: the widest line") << 6.0 << 10.0 << 12 << "a\nbcd\r\nc"
                                                     << 0.0 << 18.0 << 30.0;
    }
    void fixedMetricsGiveExactNumbers() {
        QFETCH(double, charWidth);
        QFETCH(double, lineHeight);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(double, wrap);
        QFETCH(double, width);
        QFETCH(double, height);
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        rec->setFixedMetrics(charWidth, lineHeight);
        Graphics g(rec);
        g.TextFont = "Times";
        g.TextSize = size;
        QCOMPARE(g.StringWidth(text), width);
        QCOMPARE(g.StringHeight(text, wrap), height);
        // A line height of 0 in the fixed metrics stands for the text size, so at size 16 a line
        // is 16 high.
        QCOMPARE(g.TextHeight(), lineHeight > 0 ? lineHeight : double(size));
    }

    void customWidthFunction() {
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        // The function gets the style along with the text, so the same Graphics gives new widths
        // as soon as TextSize changes: "abc" is 3 x 10 / 2 = 15 and then 3 x 16 / 2 = 24.
        rec->setWidthFunction([](const TextStyle& s, const QString& t) {
            return double(t.size()) * s.size / 2.0;
        });
        Graphics g(rec);
        g.TextSize = 10;
        QCOMPARE(g.StringWidth("abc"), 15.0);
        g.TextSize = 16;
        QCOMPARE(g.StringWidth("abc"), 24.0);
    }

    void lineBreaking_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wrap");
        QTest::addColumn<QStringList>("lines");
        // Empty text gives no line at all, while an empty paragraph between two breaks, tested
        // further down, gives an empty line. A wrap of 0 means no limit, so only hard breaks split
        // the text.
        QTest::newRow("empty") << "" << 10.0 << QStringList{};
        QTest::newRow("no wrap width") << "aaa bbb ccc" << 0.0 << QStringList{"aaa bbb ccc"};
        QTest::newRow("fits exactly") << "aaa bbb" << 7.0 << QStringList{"aaa bbb"};
        QTest::newRow("two lines") << "aaa bbb ccc" << 7.0 << QStringList{"aaa bbb", "ccc"};
        QTest::newRow("a word a line") << "aaa bbb ccc" << 6.0
                                       << QStringList{"aaa", "bbb", "ccc"};
        QTest::newRow("blanks at a break dropped") << "aaa    bbb" << 5.0
                                                   << QStringList{"aaa", "bbb"};
        // Every character counts as 1, so "a  b" is 4 wide and fits exactly with both inner
        // blanks. Adding "  c" would make 7, so the line ends there, and the blanks at the break
        // appear on neither line.
        QTest::newRow("blanks inside kept") << "a  b  c" << 4.0 << QStringList{"a  b", "c"};
        QTest::newRow("indent kept") << "  aaa bbb" << 6.0 << QStringList{"  aaa", "bbb"};
        QTest::newRow("long word cut") << "abcdefgh" << 3.0 << QStringList{"abc", "def", "gh"};
        QTest::newRow("long word after a word") << "ab cdefgh" << 3.0
                                                << QStringList{"ab", "cde", "fgh"};
        // Even when no letter fits, each line takes one. A breaker that waited for a fitting piece
        // would make no headway on such a width.
        QTest::newRow("narrower than a letter") << "abc" << 0.5 << QStringList{"a", "b", "c"};
        QTest::newRow("hard breaks") << "a\nb\r\nc\rd" << 0.0 << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty paragraph kept") << "a\n\nb" << 0.0 << QStringList{"a", "", "b"};
        QTest::newRow("breaks and wrapping") << "aa bb\ncc dd" << 3.0
                                             << QStringList{"aa", "bb", "cc", "dd"};
    }
    void lineBreaking() {
        QFETCH(QString, text);
        QFETCH(double, wrap);
        QFETCH(QStringList, lines);
        // Measures by character count, which makes the wrap widths in the rows plain numbers of
        // characters and keeps fonts out of the test.
        const QStringList got =
            LineBreaker::lines(text, wrap, [](const QString& s) { return double(s.size()); });
        QVERIFY2(got == lines, qPrintable(printable(got)));
    }

    void wrappingMakesLongTextTaller() {
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        Graphics g(rec);
        g.TextFont = "Times";
        g.TextSize = 12;
        const QString text = "Answer every question. Show your working where it helps, and "
                             "write each answer in its simplest form.";
        const double line = g.TextHeight();
        QVERIFY(line >= 12);
        QCOMPARE(g.StringHeight(text, 0), line);
        const double narrow = g.StringHeight(text, 120);
        QVERIFY(narrow >= 3 * line);
        QVERIFY(g.StringHeight(text, 60) > narrow);
        // The extra 1 keeps rounding in the measured width from pushing the last word onto a
        // second line.
        QCOMPARE(g.StringHeight(text, g.StringWidth(text) + 1), line);
        QCOMPARE(g.StringHeight("", 100), 0.0);
    }

    // ---- settings --------------------------------------------------------------------

    void settingsPersistAndAreRecordedAtCallTime() {
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        rec->setFixedMetrics(5);
        Graphics g(rec);
        QCOMPARE(g.TextFont, QStringLiteral("System"));
        QCOMPARE(g.TextSize, 12);

        g.TextFont = "Times";
        g.TextSize = 16;
        g.Bold = true;
        g.Italic = true;
        g.DrawString("2a", 1, 19);
        // Changed after the first DrawString on purpose: the record of "2a" must still say 16 and
        // italic below, which holds only if the style is copied at the call and not looked up
        // later.
        g.TextSize = 12;
        g.Italic = false;
        g.DrawString("3", 12, 16);
        g.TextFont = "Geneva";
        g.DrawString(" x ", 20, 19);
        g.Underline = true;
        g.ForeColor = RGB(220, 0, 0);
        g.DrawString("  y  ", 0, 12, 80);
        g.UseOldRenderer = true;
        g.DrawString("z", 0, 0);

        const auto s = rec->strings();
        QCOMPARE(s.size(), 5);
        QCOMPARE(s[0].style, styleOf("Times", 16, true, true));
        QCOMPARE(s[0].text, QStringLiteral("2a"));
        QCOMPARE(s[0].x, 1.0);
        QCOMPARE(s[0].y, 19.0);
        QCOMPARE(s[1].style, styleOf("Times", 12, true, false));
        QCOMPARE(s[2].style, styleOf("Geneva", 12, true, false));
        // Starts from the expected Geneva style with underline and changes the colour alone, so
        // the comparison also shows that bold, set before the first string, is still on.
        TextStyle red = styleOf("Geneva", 12, true, false, true);
        red.color = QColor(220, 0, 0);
        QCOMPARE(s[3].style, red);
        QCOMPARE(s[3].wrap, 80.0);
        QVERIFY(s[4].style.oldRenderer);
        QVERIFY(!s[3].style.oldRenderer);
        QCOMPARE(rec->texts(), (QStringList{"2a", "3", " x ", "  y  ", "z"}));
        // The colour is written in hex, where 220 is dc. The text keeps its blanks inside quotes,
        // so padding can be seen in a dump.
        QVERIFY(rec->dump().contains("DrawString \"  y  \" (0, 12) wrap 80 | \"Geneva\" 12 "
                                     "bold underline #dc0000"));
    }

    void canvasGraphicsKeepsSettingsAcrossPaints() {
        QImage image = whiteImage(120, 40);
        CanvasGraphics canvas(120, 40);
        // The reference is taken once and used before, during and after the Paint and after
        // setSize, so the canvas has to keep one Graphics object and not make a new one for each
        // Paint.
        Graphics& own = canvas.graphics();
        QCOMPARE(own.Width(), 120.0);
        own.TextFont = "Times";
        own.TextSize = 16;
        own.Bold = true;
        // Outside a Paint: measures, draws nothing.
        QCOMPARE(own.StringWidth("ab"), FontMapper::width(styleOf("Times", 16, true), "ab"));
        own.DrawString("ab", 5, 20);
        own.FillRect(0, 0, 120, 40);
        QVERIFY(darkBox(image).isNull());
        {
            QPainter painter(&image);
            // The scope must be held in a variable: it lends the painter to the canvas until the
            // block ends, and a discarded temporary would give it back at once. Being declared
            // after the painter, it is also released first, while the painter still exists.
            auto scope = canvas.paintWith(painter);
            // The settings made before the Paint are still in force.
            QCOMPARE(own.TextSize, 16);
            QVERIFY(own.Bold);
            own.DrawString("ab", 5, 20);
        }
        const QRect box = darkBox(image);
        QVERIFY(!box.isNull());
        QVERIFY(box.left() >= 5);
        QVERIFY(box.bottom() <= 20);

        // The Paint over, its painter is given back: drawing lands nowhere again.
        const QImage painted = image.copy();
        // A fill of the whole area would be plain to see if the painter were still in use, so an
        // unchanged image shows that the canvas has let go of it.
        own.FillRect(0, 0, 120, 40);
        QCOMPARE(image, painted);
        canvas.setSize(200, 50);
        QCOMPARE(own.Height(), 50.0);
    }

    // ---- drawing on a painter --------------------------------------------------------

    void textSitsOnItsBaseline_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Times 16") << "Times" << 16 << false;
        QTest::newRow("Times 16 italic") << "Times" << 16 << true;
        QTest::newRow("Helvetica 24") << "Helvetica" << 24 << false;
        QTest::newRow("Geneva 12") << "Geneva" << 12 << false;
    }
    void textSitsOnItsBaseline() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, italic);
        constexpr int baseline = 40;
        const QImage image = paintOn(120, 60, [&](Graphics& g) {
            g.TextFont = font;
            g.TextSize = size;
            g.Italic = italic;
            g.DrawString("HEH", 10, baseline);
        });
        const QRect box = darkBox(image);
        QVERIFY(!box.isNull());
        // Capitals stand on the baseline: all ink above it, reaching up most of the size.
        QVERIFY2(box.bottom() <= baseline, qPrintable(QString::number(box.bottom())));
        QVERIFY(box.bottom() >= baseline - 2);
        // For size 16 the top of the ink must lie between rows 23 and 32: at least half the size
        // above the baseline at 40, and no more than the size plus one pixel. Passing the top of
        // the box as y instead of the baseline would fail these limits.
        QVERIFY(box.top() <= baseline - size / 2);
        QVERIFY(box.top() >= baseline - size - 1);
    }

    void inkEndsWhereTheMeasureEnds_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Times 10") << "Times" << 10 << false;
        QTest::newRow("Times 16 bold") << "Times" << 16 << true;
        QTest::newRow("Helvetica 12") << "Helvetica" << 12 << false;
        QTest::newRow("Geneva 13 bold") << "Geneva" << 13 << true;
    }
    void inkEndsWhereTheMeasureEnds() {
        QFETCH(QString, font);
        QFETCH(int, size);
        QFETCH(bool, bold);
        // Twenty letters add up any error in a single advance. A quarter of a pixel per letter
        // becomes 5 pixels at the end, more than the 4 allowed, whereas one letter alone would
        // hide it.
        const QString text = "HHHHHHHHHHHHHHHHHHHH";
        double width = 0;
        const QImage image = paintOn(400, 40, [&](Graphics& g) {
            g.TextFont = font;
            g.TextSize = size;
            g.Bold = bold;
            width = g.StringWidth(text);
            g.DrawString(text, 5, 30);
        });
        const QRect box = darkBox(image);
        // Twenty letters drawn one after another end where twenty measured widths end,
        // less the letter's right side bearing (a pixel or two).
        QVERIFY2(box.right() <= 5 + width + 1, qPrintable(QString("%1 vs %2").arg(box.right()).arg(5 + width)));
        QVERIFY2(box.right() >= 5 + width - 4, qPrintable(QString("%1 vs %2").arg(box.right()).arg(5 + width)));
    }

    void underlineSpansBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("blanks only") << "   " << 14;
        QTest::newRow("padded numerator") << "  x  " << 14;
        QTest::newRow("small padded") << " 3 " << 8;
    }
    void underlineSpansBlanks() {
        QFETCH(QString, text);
        QFETCH(int, size);
        constexpr int x = 10;
        constexpr int baseline = 30;
        double width = 0;
        const QImage image = paintOn(120, 50, [&](Graphics& g) {
            g.TextFont = "Times";
            g.TextSize = size;
            g.Bold = true;
            g.Underline = true;
            width = g.StringWidth(text);
            g.DrawString(text, x, baseline);
        });
        QVERIFY(width > 0);
        // Find the bar: the row below the baseline with the most ink.
        int barRow = -1;
        int best = 0;
        // Only rows from the baseline down are searched, where these texts leave no strokes of
        // their own to speak of. On equal counts the upper row wins; if no row has ink, barRow
        // stays -1 and the check after the loop fails.
        for (int y = baseline; y < baseline + 6; ++y) {
            int n = 0;
            for (int i = 0; i < image.width(); ++i)
                n += isDark(image.pixel(i, y)) ? 1 : 0;
            if (n > best) {
                best = n;
                barRow = y;
            }
        }
        QVERIFY(barRow > baseline - 1);
        // Skips the end pixels, which antialiasing may leave pale. With x at 10 and a width of
        // 10.5 it checks columns 11 to 18. Blanks have no ink, so a bar drawn under the letters
        // alone shows up as a gap.
        for (int i = x + 1; i < x + int(width) - 1; ++i)
            QVERIFY2(isDark(image.pixel(i, barRow)), qPrintable(QString("gap at x %1").arg(i)));
        const QRect box = darkBox(image);
        QVERIFY(box.left() >= x - 1);
        QVERIFY(box.right() <= x + width + 1);
    }

    void wrappedTextGoesDown() {
        const QString text = "aaaa bbbb cccc dddd eeee ffff";
        double line = 0;
        double wrap = 0;
        const QImage image = paintOn(300, 120, [&](Graphics& g) {
            g.TextFont = "Times";
            g.TextSize = 12;
            line = g.TextHeight();
            wrap = g.StringWidth("aaaa bbbb");
            g.DrawString(text, 5, 15, wrap);
        });
        const QRect box = darkBox(image);
        QVERIFY(box.right() <= 5 + wrap + 1);
        // The y passed in is the first line's baseline, so 15 + 2 * line is the third's, less 8
        // pixels of slack. With a line of 14 the ink must reach row 35, past the second baseline
        // at 29, so two lines aren't enough.
        QVERIFY(box.bottom() >= 15 + 2 * line - 8);
    }

    void emptyTextDrawsNothing() {
        const QImage image = paintOn(60, 30, [](Graphics& g) {
            g.TextFont = "Times";
            g.TextSize = 14;
            // Underline is on so that a bar drawn for a string of no width would be caught as
            // well.
            g.Underline = true;
            g.DrawString("", 5, 20);
            g.DrawString("", 5, 20, 40);
        });
        QVERIFY(darkBox(image).isNull());
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        Graphics g(rec);
        g.DrawString("", 1, 2);
        QCOMPARE(rec->records.size(), 1); // the call is on record ...
        QVERIFY(rec->strings().isEmpty()); // ... but it shows no text
        QCOMPARE(g.StringWidth(""), 0.0);
    }

    void shapes() {
        const QImage image = paintOn(100, 100, [](Graphics& g) {
            g.ForeColor = RGB(0, 0, 0);
            g.FillRect(0, 0, 100, 100);
            g.ClearRect(10, 10, 80, 80);
            g.ForeColor = RGB(0, 0, 255);
            g.PenWidth = 1;
            g.DrawLine(40, 50, 60, 50);
            g.DrawCautionIcon(50, 60);
        });
        QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(50, 50), qRgb(0, 0, 255));
        // The row above the line must stay white: a pen of width 1 has to fill row 50 alone and
        // not be smeared over two rows.
        QCOMPARE(image.pixel(50, 49), qRgb(255, 255, 255));
        // The caution icon: yellow inside its 32 x 32 square, nothing beyond it.
        int yellow = 0;
        // The search starts 10 pixels left of and above the icon and runs to the image's edge, so
        // yellow outside columns 50 to 81 or rows 60 to 91 is found. White, black and the blue
        // line don't pass the colour test.
        for (int y = 40; y < 100; ++y) {
            for (int x = 40; x < 100; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 200 && c.green() > 150 && c.blue() < 80) {
                    ++yellow;
                    QVERIFY(x >= 50 && x < 82 && y >= 60 && y < 92);
                }
            }
        }
        QVERIFY(yellow > 100);
    }

    void pictureIsDrawnAtItsCorner() {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QImage image =
            paintOn(20, 20, [&](Graphics& g) { g.DrawPicture(picture, 5, 6); });
        // A 4 x 3 picture at (5, 6) covers columns 5 to 8 and rows 6 to 8. Checking both its
        // corners and the pixels just past them shows that it is neither shifted nor scaled.
        QCOMPARE(image.pixel(5, 6), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(8, 8), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(9, 8), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(5, 9), qRgb(255, 255, 255));
    }

    void rgbHoldsPartsInRange() {
        QCOMPARE(RGB(220, 0, 0), QColor(220, 0, 0));
        // Parts outside 0 to 255 are held at the nearer end, -5 becoming 0 and 300 becoming 255.
        // QColor itself would treat such values as invalid.
        QCOMPARE(RGB(-5, 300, 128), QColor(0, 255, 128));
    }

    // ---- pages -----------------------------------------------------------------------

    void recorderCountsPages() {
        auto rec = std::make_shared<RecordingGraphicsBackend>(500, 700);
        Graphics g(rec);
        QCOMPARE(g.Width(), 500.0);
        QCOMPARE(g.Height(), 700.0);
        QCOMPARE(g.Copies(), 1);
        QCOMPARE(g.FirstPage(), 1);
        // Until a print choice is set, the range is open-ended, so a loop that prints up to
        // LastPage isn't cut short.
        QVERIFY(g.LastPage() >= 999);
        g.DrawString("one", 48, 36);
        QVERIFY(g.NextPage());
        g.ClearRect(0, 0, g.Width(), g.Height());
        g.DrawString("two", 48, 36);
        QCOMPARE(rec->pageCount(), 2);
        const auto s = rec->strings();
        QCOMPARE(s[0].page, 1);
        QCOMPARE(s[1].page, 2);
        QCOMPARE(rec->ofKind(Op::NextPage).size(), 1);
        // value(0) gives a default record when the list is empty, so a missing ClearRect fails the
        // comparison and doesn't crash the test.
        QCOMPARE(rec->ofKind(Op::ClearRect).value(0).w, 500.0);
        rec->setPrintChoice(2, 3, 4);
        QCOMPARE(g.Copies(), 2);
        QCOMPARE(g.FirstPage(), 3);
        QCOMPARE(g.LastPage(), 4);
        // Clearing drops the records and also puts the page count back to 1, so the recorder can
        // be used for another run.
        rec->clear();
        QVERIFY(rec->records.isEmpty());
        QCOMPARE(rec->pageCount(), 1);
    }

    // NextPage is a printer page's, given by overriding nextPage() as the printer's own
    // page does.
    void painterNextPageComesFromItsPrinter() {
        QImage image = whiteImage(10, 10);
        QPainter painter(&image);
        Graphics screen(std::make_shared<PainterGraphicsBackend>(&painter, 10, 10));
        QVERIFY(!screen.NextPage()); // a screen surface has no next page
        class CountingPage final : public PainterGraphicsBackend {
        public:
            using PainterGraphicsBackend::PainterGraphicsBackend;
            // Counts the calls and returns true, as the count is above 0 after the increment. The
            // test can thus tell that the answer came from this override and that it was asked
            // just once.
            bool nextPage() override { return ++asked > 0; }
            int asked = 0;
        };
        auto page = std::make_shared<CountingPage>(&painter, 10, 10);
        Graphics g(page);
        QVERIFY(g.NextPage());
        QCOMPARE(page->asked, 1);
    }

    void nullBackendMeasuresOnly() {
        Graphics g(nullptr);
        g.TextFont = "Times";
        // g.style() gathers the Graphics's current settings, so the width must match FontMapper's
        // for Times at the default size even with no backend to ask.
        QCOMPARE(g.StringWidth("abc"), FontMapper::width(g.style(), "abc"));
        g.DrawString("abc", 0, 10); // nowhere to draw; no crash
        QVERIFY(!g.NextPage());
    }
};

// Supplies main() with the application object that fonts need. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, and its generated code needs the full
// class in view.
QTEST_MAIN(TestGraphics)
#include "tst_graphics.moc"
