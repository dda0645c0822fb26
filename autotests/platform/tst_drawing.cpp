#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "platform/windowregistry.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// Labels over a coloured box, a canvas with a paint handler, a well, and the caution icon
// drawn by the window's own Paint, as the confirmation dialogs do.
class DrawingWindow : public Window {
public:
    static DrawingWindow* instance() { return windowInstance<DrawingWindow>(); }
    static inline int paints = 0;

protected:
    WindowLayout windowLayout() const override {
        WindowLayout l;
        l.window.size(400, 300).back(kWhite);
        l.controls = {
            ctl::Rectangle("Box", 0, 100, 400, 60).fill(kBlue).border(0),
            ctl::StaticText("Left", 10, 110, 200, 20).text("I").font("Helvetica", 16),
            ctl::StaticText("Centred", 10, 110, 200, 20).text("I").font("Helvetica", 16).centred(),
            ctl::StaticText("Right", 10, 110, 200, 20).text("I").font("Helvetica", 16).right(),
            ctl::StaticText("Filled", 250, 110, 100, 20).back(hex(0x00FF00)),
            ctl::StaticText("TwoLines", 10, 200, 150, 60).text("I\rI").font("Helvetica", 16),
            ctl::Canvas("Canvas1", 100, 10, 100, 40),
            ctl::ImageWell("Well", 250, 200, 40, 40),
        };
        l.bindings = {{"Canvas1", "Paint", &DrawingWindow::Canvas1_Paint}};
        return l;
    }
    void Event_Paint(Graphics& g) override { g.DrawCautionIcon(10, 12); }

private:
    void Canvas1_Paint(Graphics& g) {
        ++paints;
        g.ForeColor = QColor(0, 200, 0);
        g.FillRect(0, 0, 10, 10);
        // The canvas's own Graphics draws on the same paint.
        Graphics& own = canvas("Canvas1").Graphics();
        own.ForeColor = QColor(250, 250, 0);
        own.FillRect(20, 0, 10, 10);
    }
};

QImage snapshot() {
    DrawingWindow* w = DrawingWindow::instance();
    return w->surface()->grab().toImage();
}

// Columns in [x0, x1) of row band [y0, y1) where something darker than `ground` is drawn.
QList<int> inkedColumns(const QImage& img, int x0, int x1, int y0, int y1, const QColor& ground) {
    QList<int> cols;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) +
                    qAbs(c.blue() - ground.blue()) >
                150) {
                cols << x;
                break;
            }
        }
    }
    return cols;
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() {
        DrawingWindow::paints = 0;
        QVERIFY(QTest::qWaitForWindowExposed(DrawingWindow::instance()->surface()->window()));
    }

    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void labelsPaintOnlyTheirGlyphs() {
        const QImage img = snapshot();
        // Three labels share one box over the blue rectangle: between their glyphs the
        // rectangle shows, so none of them fills its box.
        QCOMPARE(img.pixelColor(60, 120), kBlue);
        QCOMPARE(img.pixelColor(150, 120), kBlue);
        // A label with a back colour fills its box.
        QCOMPARE(img.pixelColor(300, 120), QColor(0, 255, 0));
    }

    void textAlignPlacesTheGlyphs_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("left") << 10 << 30;
        QTest::newRow("centred") << 100 << 120;
        QTest::newRow("right") << 190 << 210;
    }
    void textAlignPlacesTheGlyphs() {
        QFETCH(int, from);
        QFETCH(int, to);
        const QImage img = snapshot();
        // One "I" stands in each third of the shared box; nothing else is inked.
        const QList<int> cols = inkedColumns(img, 10, 210, 110, 130, kBlue);
        QVERIFY(!cols.isEmpty());
        QVERIFY2(std::any_of(cols.begin(), cols.end(), [&](int x) { return x >= from && x < to; }),
                 qPrintable(QStringLiteral("no glyph in %1..%2").arg(from).arg(to)));
        for (int x : cols)
            QVERIFY(x < 30 || (x >= 100 && x < 120) || x >= 190);
    }

    void carriageReturnBreaksTheLine() {
        const QImage img = snapshot();
        // Two lines of "I": ink in the first line's band and in the second's.
        QVERIFY(!inkedColumns(img, 10, 40, 200, 218, kWhite).isEmpty());
        QVERIFY(!inkedColumns(img, 10, 40, 220, 240, kWhite).isEmpty());
    }

    void canvasPaintsThroughBothGraphics() {
        const QImage img = snapshot();
        QVERIFY(DrawingWindow::paints >= 1);
        QCOMPARE(img.pixelColor(105, 15), QColor(0, 200, 0));
        QCOMPARE(img.pixelColor(125, 15), QColor(250, 250, 0));
        QCOMPARE(img.pixelColor(150, 15), kWhite); // the rest is what lies under it
    }

    void canvasGraphicsMeasuresOutsidePaintAndKeepsSettings() {
        Canvas& c = DrawingWindow::instance()->canvas("Canvas1");
        c.Graphics().TextFont = "Helvetica";
        c.Graphics().TextSize = 12;
        const double small = c.Graphics().StringWidth("abc");
        c.Graphics().TextSize = 24;
        // Fetched again, the canvas's Graphics still has the settings made through it.
        QCOMPARE(c.Graphics().TextSize, 24);
        QCOMPARE(c.Graphics().TextFont, QString("Helvetica"));
        const double large = c.Graphics().StringWidth("abc");
        QVERIFY(small > 0);
        QVERIFY(large > small * 1.5);
        QCOMPARE(c.Graphics().Width(), 100.0);
    }

    void noBackdropMakesTheCanvasPaintAgain() {
        Canvas& c = DrawingWindow::instance()->canvas("Canvas1");
        QTRY_VERIFY(DrawingWindow::paints >= 1);
        const int before = DrawingWindow::paints;
        c.SetBackdrop(QImage());
        QTRY_VERIFY(DrawingWindow::paints > before);
        // A backdrop picture is drawn under what Paint draws.
        QImage red(100, 40, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        c.SetBackdrop(red);
        const QImage img = snapshot();
        QCOMPARE(img.pixelColor(150, 30), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(105, 15), QColor(0, 200, 0));
    }

    void imageWellCentresItsPicture() {
        ImageWell& well = DrawingWindow::instance()->imageWell("Well");
        QImage dot(10, 10, QImage::Format_RGB32);
        dot.fill(QColor(200, 0, 200));
        well.SetImage(dot);
        const QImage img = snapshot();
        QCOMPARE(img.pixelColor(270, 220), QColor(200, 0, 200));
        QCOMPARE(img.pixelColor(252, 202), kWhite);
    }

    void windowPaintDrawsTheCautionIcon() {
        const QImage img = snapshot();
        // Inside the icon's square something is drawn; beside it the window is white.
        QVERIFY(!inkedColumns(img, 10, 42, 12, 44, kWhite).isEmpty());
        QCOMPARE(img.pixelColor(60, 30), kWhite);
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
