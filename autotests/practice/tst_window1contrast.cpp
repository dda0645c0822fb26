// Every text and canvas of the practice window reads clearly on the background picture:
// the window is drawn offscreen with the control taken away, and the colours the control
// draws in are compared with every pixel under its lines.  Normal text needs a contrast
// of 4.5:1; large text (24 pixels, or 19 pixels bold, such as the score) 3:1, as the
// accessibility guidelines set it.

#include "practice/window1support.h"

#include "app/textink.h"
#include "platform/fontmapper.h"
#include "support/recordinggraphicsbackend.h"
#include "support/scopedrandomsource.h"

#include <QFontMetricsF>
#include <QImage>

using namespace tq;
using namespace tq::textink;

namespace {

// At 20 pixels, plain text needs 4.5 and bold text 3.
double needed(const TextStyle& style) {
    const bool large = style.size >= 24 || (style.bold && style.size >= 19);
    return large ? 3.0 : 4.5;
}

// The least contrast of `colour` against the pixels of `image` inside `r`.
double leastContrast(const QImage& image, const QRectF& r, const QColor& colour) {
    const QRect px = r.toAlignedRect().intersected(image.rect());
    double least = 21.0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            least = std::min(least, contrast(colour, image.pixelColor(x, y)));
    return least;
}

// One run of text to be measured: ink is its rectangle in window coordinates, style decides the
// ratio it needs, and what names it in a failure message.
struct Piece {
    QString what;
    QRectF ink;
    QColor colour;
    TextStyle style;
};

} // namespace

class TestWindow1Contrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void everyTextReadsOnTheBackground_data();
    void everyTextReadsOnTheBackground();

private:
    // What a control draws, in the window: a static text's lines, a canvas's strings.
    QList<Piece> piecesOf(Window1* w, Control* c);
    Window1Fixture fx;
};

// A static text gives one piece for all its lines, a canvas one piece for each string it paints.
// An empty text or another kind of control gives an empty list, which the caller skips.
QList<Piece> TestWindow1Contrast::piecesOf(Window1* w, Control* c) {
    QList<Piece> out;
    if (auto* t = qobject_cast<StaticText*>(c)) {
        if (!t->Text().isEmpty())
            out << Piece{t->Name() + QStringLiteral(" \"") + t->Text().left(30) + u'"',
                         inkOf(*w, *t).drawn, t->TextColor(), styleOf(*t)};
        return out;
    }
    if (auto* canvas = qobject_cast<Canvas*>(c)) {
        const QRect at = inWindow(*w, *canvas);
        // The canvas paints into a recorder of its own size, which yields the position, style and
        // colour of each string without reading them back from pixels.
        auto recorder = std::make_shared<RecordingGraphicsBackend>(at.width(), at.height());
        Graphics g(recorder);
        canvas->raisePaint(g);
        for (const auto& r : recorder->strings()) {
            const double ascent = FontMapper::ascent(r.style);
            // The recorded y is the baseline, so the box starts one ascent above it and ends one
            // descent below. With the canvas at 100, y at 20, ascent 15 and descent 4, it runs
            // from 105 to 124.
            const QRectF ink(at.left() + r.x, at.top() + r.y - ascent,
                             FontMapper::width(r.style, r.text),
                             ascent + QFontMetricsF(FontMapper::font(r.style)).descent());
            // Cut to the canvas, so background beyond its edges is not measured.
            out << Piece{canvas->Name() + QStringLiteral(" \"") + r.text + u'"',
                         ink.intersected(QRectF(at)), r.style.color, r.style};
        }
    }
    return out;
}

void TestWindow1Contrast::everyTextReadsOnTheBackground_data() {
    QTest::addColumn<int>("topic"); // -1: the window as it opens
    QTest::addColumn<bool>("right");
    QTest::newRow("opened") << -1 << false;
    // Indexed by topic, so the order must follow the topic numbers 0 to 3.
    const char* const names[] = {"expressions", "fractions", "indices positive",
                                 "indices negative"};
    for (int topic = 0; topic <= 3; ++topic) {
        QTest::addRow("%s, marked wrong", names[topic]) << topic << false;
        QTest::addRow("%s, marked right", names[topic]) << topic << true;
    }
}

void TestWindow1Contrast::everyTextReadsOnTheBackground() {
    QFETCH(int, topic);
    QFETCH(bool, right);
    // For topic -1 the unsigned sum wraps round to 30, so the opened window has a seed of its own
    // as well.
    SeededRandomSource source(31u + quint32(topic));
    ScopedRandomSource scoped(source);
    Window1* w = fx.open();
    if (topic >= 0) {
        w = fx.ready(QStringLiteral("Ann"), topic, 1);
        fx.clickStart();
        w->surface()->window()->show();
        keepScreenshot(*w, QString::fromLatin1(QTest::currentDataTag()) +
                               QStringLiteral(" before OK"));
        const Module1& m = module1();
        const QString answer = topic == 0 ? m.Ans1 : m.slot(m.N).An1;
        // "7z" has to be an answer the checker can read but not the right one: a refused answer
        // would leave the slot unmarked and fail the next check.
        fx.answer(right ? answer : QStringLiteral("7z"));
        QCOMPARE(m.slot(m.N).RorW,
                 right ? QStringLiteral("correct.") : QStringLiteral("wrong."));
    }
    w->surface()->window()->show();
    keepScreenshot(*w, QString::fromLatin1(QTest::currentDataTag()));
    int checked = 0;
    for (Control* c : w->controls()) {
        if (!c->isShownInWindow() || !(qobject_cast<StaticText*>(c) || qobject_cast<Canvas*>(c)))
            continue;
        // Collected while the control is still visible, before it is hidden for the grab.
        const QList<Piece> pieces = piecesOf(w, c);
        if (pieces.isEmpty())
            continue;
        // Hidden only for the grab, since its own ink would otherwise be compared with itself. The
        // other controls stay in the picture, and this one must come back before the next control
        // is measured.
        c->SetVisible(false);
        const QImage under = w->surface()->grab().toImage();
        c->SetVisible(true);
        for (const Piece& p : pieces) {
            const double least = leastContrast(under, p.ink, p.colour);
            QVERIFY2(least >= needed(p.style),
                     qPrintable(QStringLiteral("%1 in %2 reads at %3:1")
                                    .arg(p.what, p.colour.name())
                                    .arg(least, 0, 'f', 2)));
            ++checked;
        }
    }
    // Guards against a pass that measured little or nothing, for instance if the controls were no
    // longer found or shown.
    QVERIFY(checked >= 10);
}

QTEST_MAIN(TestWindow1Contrast)
#include "tst_window1contrast.moc"
