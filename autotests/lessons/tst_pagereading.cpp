// Every lesson and revision page as the pupil reads it, as opened and after every Continue
// click and every animation's end: each text drawn offscreen on its own, a clear pixel
// between the inks of any two texts (unless the page says one stands over the other) and
// between a text and a rule the page draws, every text smaller than its neighbour on the
// left that stands on that neighbour's line is raised above its baseline, and every
// numerator carries its bar.  Small pages show each rule finding its fault.

#include "lessons/pageengine.h"
#include "support/stateprobe.h"
#include "support/pagenames.h"
#include "lessons/pageprobe.h"
#include "lessons/pagewindow.h"
#include "platform/clock.h"
#include "platform/controlkind.h"
#include "platform/controls.h"
#include "platform/fontmapper.h"
#include "platform/line.h"
#include "platform/separator.h"
#include "platform/linebreaker.h"
#include "platform/resourcesfolder.h"
#include "platform/windowregistry.h"
#include "revision/pageclicks.h"
#include "state/module1.h"
#include "support/controlprobe.h"
#include "support/scopedclock.h"
#include "support/scopedresourcesfolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tq;

namespace {

// How far above its neighbour's baseline an index must stand to read as raised, as a
// share of the neighbour's text size: a 10-pixel index set level with the Top of its
// 12-pixel line stands 1.8 pixels up and reads as a factor ("am" for a to the m); one set
// 2 or 3 pixels above that Top stands 3.8 or more.
constexpr double kRaisedShare = 0.2;
// How far left of a smaller text its neighbour's ink may end.
constexpr int kNeighbourGap = 8;
// The least cover, of 255, that tints a pixel: one covered less shows as the ground, a clear
// pixel.  Two inks with no clear pixel between them read as one mark ("6x" for "6" beside
// "x 4(a + 2)"), even where the pixel between is only a glyph's faint edge.
constexpr int kTint = 16;

// Where one control inks the window, drawn alone (neither the window's ground nor any other
// control): how much of each pixel it covers, leaving out the control's own ground.
struct Ink {
    QImage ink;    // the box, one byte a pixel: how much of it the control covers, 0 to 255
    QRect box;     // window coordinates
    QRect inkRect;  // the bounds of its inked pixels, window coordinates; null when none
    QRect tintRect; // the bounds of the pixels it tints at all

    int cover(int x, int y) const { return box.contains(x, y) ? ink.constScanLine(y - box.top())[x - box.left()] : 0; }
    // At least half covered: the pixel reads as the control's.
    bool inked(int x, int y) const { return cover(x, y) >= 128; }
    // Tinted at all: the pixel is no longer clear.
    bool tinted(int x, int y) const { return cover(x, y) >= kTint; }
};

Ink inkOf(const Control& c, const std::optional<QColor>& ground) {
    Ink d;
    d.box = c.widget()->geometry();
    QImage picture(d.box.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    c.widget()->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    d.ink = QImage(d.box.size(), QImage::Format_Grayscale8);
    d.ink.fill(0);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = d.ink.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = in[x];
            bool on = qAlpha(p) >= kTint;
            if (on && ground)
                on = std::abs(qRed(p) - ground->red()) + std::abs(qGreen(p) - ground->green()) +
                         std::abs(qBlue(p) - ground->blue()) > 96;
            if (on) {
                out[x] = uchar(qAlpha(p));
                const QRect pixel(d.box.left() + x, d.box.top() + y, 1, 1);
                d.tintRect |= pixel;
                if (out[x] >= 128)
                    d.inkRect |= pixel;
            }
        }
    }
    return d;
}

// One shown text as drawn: where its glyphs ink the window, and where its lines stand.
struct DrawnText : Ink {
    const StaticText* text = nullptr;
    double firstBaseline = 0;
    double lineHeight = 0;
    int lines = 1;
};

DrawnText draw(const StaticText& t) {
    DrawnText d;
    static_cast<Ink&>(d) = inkOf(t, StateProbe::BackColor(t));
    d.text = &t;
    TextStyle style;
    style.font = t.TextFont();
    style.size = t.TextSize();
    style.bold = t.Bold();
    d.firstBaseline = t.widget()->y() +
                      (StateProbe::TightLines(t) ? FontMapper::tightAscent(style) : FontMapper::ascent(style));
    d.lineHeight = StateProbe::TightLines(t) ? FontMapper::tightLineHeight(style) : FontMapper::lineHeight(style);
    d.lines = int(LineBreaker::lines(t.Text(), StateProbe::Multiline(t) ? t.Width() : 0.0, [&style](const QString& s) {
                      return FontMapper::width(style, s);
                  }).size());
    return d;
}

// Whether a text inks again within one of its ems right of `r`, on the rows of `r` down to
// `baseline`: `r` stands in a gap of blanks the text leaves.
bool inksRightOf(const DrawnText& d, const QRect& r, int baseline) {
    const int reach = r.right() + d.text->TextSize();
    for (int x = r.right() + 1; x <= reach; ++x)
        for (int y = r.top(); y <= std::max(r.bottom(), baseline); ++y)
            if (d.inked(x, y))
                return true;
    return false;
}

// How two inks meet: the pixels both ink and the first of them, and the first pixel of `a`
// that tints a pixel next to (diagonally too) or under one `b` tints, so that no clear pixel
// lies between them.
struct Contact {
    int shared = 0;
    std::optional<QPoint> firstShared;
    std::optional<QPoint> firstTouch;
};

Contact contact(const Ink& a, const Ink& b) {
    Contact c;
    const QRect near = a.tintRect & b.tintRect.adjusted(-1, -1, 1, 1);
    for (int y = near.top(); y <= near.bottom(); ++y)
        for (int x = near.left(); x <= near.right(); ++x) {
            if (a.inked(x, y) && b.inked(x, y) && c.shared++ == 0)
                c.firstShared = QPoint(x, y);
            if (!a.tinted(x, y))
                continue;
            for (int dy = -1; dy <= 1 && !c.firstTouch; ++dy)
                for (int dx = -1; dx <= 1 && !c.firstTouch; ++dx)
                    if (b.tinted(x + dx, y + dy))
                        c.firstTouch = QPoint(x, y);
        }
    return c;
}

// A rule the page draws: a straight Line across or down, or a Separator.  A diagonal Line is
// a cancel stroke, drawn through its digit on purpose; a Rectangle is a box that frames what
// it marks ("24" in a list of multiples), drawn close around it on purpose.
struct DrawnRule : Ink {
    const Control* control = nullptr;
};

std::optional<DrawnRule> drawRule(Control& c) {
    DrawnRule r;
    if (auto* l = qobject_cast<Line*>(&c)) {
        if (StateProbe::X1(*l) != StateProbe::X2(*l) && StateProbe::Y1(*l) != StateProbe::Y2(*l))
            return std::nullopt;
        static_cast<Ink&>(r) = inkOf(c, std::nullopt);
    } else if (qobject_cast<Separator*>(&c)) {
        static_cast<Ink&>(r) = inkOf(c, std::nullopt);
    } else {
        return std::nullopt;
    }
    r.control = &c;
    if (r.tintRect.isNull())
        return std::nullopt;
    return r;
}

QString describe(const StaticText& t) {
    return QStringLiteral("%1 \"%2\"").arg(t.Name(), t.Text().replace(QLatin1Char('\r'), QLatin1Char('|')));
}

// What a pupil would misread on the page as it is drawn now; `when` names the moment.
QStringList misreadings(const PageWindow& page, const QString& when) {
    std::vector<DrawnText> texts;
    for (Control* c : page.controls()) {
        auto* t = qobject_cast<StaticText*>(c);
        if (!t || !t->isShownInWindow() || t->Text().trimmed().isEmpty())
            continue;
        DrawnText d = draw(*t);
        if (!d.inkRect.isNull())
            texts.push_back(std::move(d));
    }
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << QStringLiteral("%1, %2: %3").arg(page.pageName(), when, what); };
    const auto standsOver = [&page](const StaticText& a, const StaticText& b) {
        return StateProbe::data(page).standsOver.value(a.Name()).contains(b.Name());
    };

    // No two texts ink the same pixel, nor pixels next to each other: at least one clear
    // pixel lies between them.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& a = texts[i];
            const DrawnText& b = texts[j];
            if (!a.tintRect.adjusted(-1, -1, 1, 1).intersects(b.tintRect) || standsOver(*a.text, *b.text) ||
                standsOver(*b.text, *a.text))
                continue;
            const Contact c = contact(a, b);
            if (c.shared > 0)
                fault(QStringLiteral("%1 and %2 overlap (%3 pixels, the first at %4, %5)")
                          .arg(describe(*a.text), describe(*b.text))
                          .arg(c.shared)
                          .arg(c.firstShared->x())
                          .arg(c.firstShared->y()));
            else if (c.firstTouch)
                fault(QStringLiteral("%1 and %2 touch, no clear pixel between them (at %3, %4)")
                          .arg(describe(*a.text), describe(*b.text))
                          .arg(c.firstTouch->x())
                          .arg(c.firstTouch->y()));
        }
    }

    // No text inks on or next to a rule the page draws.
    for (Control* c : page.controls()) {
        if (!c->isShownInWindow())
            continue;
        const std::optional<DrawnRule> rule = drawRule(*c);
        if (!rule)
            continue;
        for (const DrawnText& t : texts) {
            if (!t.tintRect.adjusted(-1, -1, 1, 1).intersects(rule->tintRect))
                continue;
            const Contact m = contact(t, *rule);
            const std::optional<QPoint> at = m.shared > 0 ? m.firstShared : m.firstTouch;
            if (at)
                fault(QStringLiteral("%1 %2 the %3 %4 (at %5, %6)")
                          .arg(describe(*t.text),
                               m.shared > 0 ? QStringLiteral("inks over") : QStringLiteral("touches"),
                               controlKindName(c->kind()), c->Name())
                          .arg(at->x())
                          .arg(at->y()));
        }
    }

    // A smaller text on the line of a larger one to its left is its index, and reads as
    // raised above it, when it is set at or above that text's Top, is made its child, or
    // stands in a gap of blanks the line leaves for it (the line inks again just right of
    // it) with its foot not below the line's baseline: an index set a little below its
    // line's Top still stands on that line.  A smaller text set lower beside the end of a
    // line (a note, a sign between two rows) or below the line in its gap (a denominator)
    // is no index.  A text that opens with an operator ("x 3" beside a fraction) is a factor
    // written beside, no index.
    static const QRegularExpression opensWithOperator(QStringLiteral("^\\s*[x\u00F7=+\\-\u2013]\\s"));
    for (const DrawnText& s : texts) {
        if (opensWithOperator.match(s.text->Text()).hasMatch())
            continue;
        const QRect band(s.inkRect.left() - kNeighbourGap, s.inkRect.top(), kNeighbourGap, s.inkRect.height());
        const DrawnText* neighbour = nullptr;
        int reach = -1;
        for (const DrawnText& l : texts) {
            if (&l == &s || l.text->TextSize() <= s.text->TextSize() || !l.inkRect.intersects(band))
                continue;
            for (int x = band.right(); x > reach && x >= band.left(); --x) {
                bool hit = false;
                for (int y = band.top(); y <= band.bottom() && !hit; ++y)
                    hit = l.inked(x, y);
                if (hit) {
                    reach = x;
                    neighbour = &l;
                    break;
                }
            }
        }
        if (!neighbour)
            continue;
        // The neighbour's line the smaller text stands on: the first whose baseline lies
        // below the smaller text's top.
        double lineBaseline = -1;
        for (int k = 0; k < neighbour->lines; ++k) {
            const double b = neighbour->firstBaseline + k * neighbour->lineHeight;
            if (b > s.inkRect.top()) {
                lineBaseline = b;
                break;
            }
        }
        if (lineBaseline < 0 || s.inkRect.top() < lineBaseline - neighbour->lineHeight)
            continue;
        const double sBaseline = s.firstBaseline;
        const bool child = StateProbe::data(page).control(s.text->Name())->InitialParent == neighbour->text->Name();
        const bool setHigh = s.box.top() <= neighbour->box.top();
        if (!child && !setHigh && (sBaseline > lineBaseline || !inksRightOf(*neighbour, s.inkRect, int(lineBaseline))))
            continue;
        if (lineBaseline - sBaseline < kRaisedShare * neighbour->text->TextSize())
            fault(QStringLiteral("%1 stands %2 pixels above the baseline of %3, so it does not read as raised")
                      .arg(describe(*s.text))
                      .arg(lineBaseline - sBaseline, 0, 'f', 1)
                      .arg(describe(*neighbour->text)));
    }

    // Every numerator has its bar.
    for (const QString& n : StateProbe::data(page).numerators) {
        const Control& c = page.control(n);
        if (c.isShownInWindow() && !c.Underline())
            fault(QStringLiteral("the numerator %1 has no bar").arg(describe(static_cast<const StaticText&>(c))));
    }
    return faults;
}

// Ends what a click set going: every sprite run stepped by the clock, every timer fired,
// until nothing runs (bounded).  Whether anything ran.
bool finishAnimations(PageWindow& page, FakeClock& clock) {
    bool ran = false;
    for (int round = 0; round < 20; ++round) {
        bool running = false;
        for (Control* c : page.controls()) {
            if (auto* s = qobject_cast<SpriteSurface*>(c); s && StateProbe::isRunning(*s)) {
                running = true;
                runToEnd(clock, *s);
            } else if (auto* t = qobject_cast<Timer*>(c); t && timerRunning(*t)) {
                running = true;
                for (int i = 0; i < 200 && timerRunning(*t); ++i)
                    QMetaObject::invokeMethod(t->findChild<QTimer*>(), "timeout", Qt::DirectConnection);
            }
        }
        if (!running)
            break;
        ran = true;
    }
    return ran;
}

// The first Continue of the page the pupil can press now.
PushButton* nextContinue(const PageWindow& page) {
    for (Control* c : page.controls()) {
        auto* b = qobject_cast<PushButton*>(c);
        if (b && b->isShownInWindow() && b->Enabled() && b->Caption() == QLatin1String("Continue") &&
            !StateProbe::data(page).roles.values().contains(b->Name()))
            return b;
    }
    return nullptr;
}

// For the eye: with TQ_READING_SHOTS naming a folder, a picture of the page at every
// moment the check reads it.
void keepPicture(const PageWindow& page, const QString& when) {
    const QString folder = qEnvironmentVariable("TQ_READING_SHOTS");
    if (folder.isEmpty())
        return;
    QString file = QStringLiteral("%1 %2.png").arg(page.pageName(), when);
    file.replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
    page.surface()->window()->grab().save(QDir(folder).filePath(file));
}

QStringList read(const PageWindow& page, const QString& when) {
    keepPicture(page, when);
    return misreadings(page, when);
}

// The page opened, then every Continue pressed until none is left: every misreading at
// every moment.
QStringList readWholePage(const QString& name, FakeClock& clock) {
    PageWindow* page = PageEngine::page(name);
    if (!page)
        return {name + QStringLiteral(": does not open")};
    QStringList faults = read(*page, QStringLiteral("as opened"));
    QHash<QString, int> clicks;
    for (int n = 0; n < 300; ++n) {
        PushButton* b = nextContinue(*page);
        if (!b)
            break;
        const QString button = b->Name();
        const QString when = QStringLiteral("%1 click %2").arg(button).arg(++clicks[button]);
        QTest::mouseClick(buttonOf(*b), Qt::LeftButton);
        faults += read(*page, when);
        if (finishAnimations(*page, clock))
            faults += read(*page, when + QStringLiteral(", its animation ended"));
    }
    return faults;
}

} // namespace

class TestPageReading : public QObject {
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ScopedClock> m_clockScope;

private slots:
    void initTestCase() { testing::preparePages(); }
    void init() {
        module1() = Module1();
        m_clock.setTicks(10);
        m_clockScope = std::make_unique<ScopedClock>(m_clock);
    }
    void cleanup() {
        WindowRegistry::discardAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clockScope.reset();
    }

    void everyPageReadsRightAtEveryStep_data();
    void everyPageReadsRightAtEveryStep();
    void eachRuleFindsItsFault_data();
    void eachRuleFindsItsFault();
};

void TestPageReading::everyPageReadsRightAtEveryStep_data() {
    QTest::addColumn<QString>("page");
    const QStringList names = pageNames();
    QVERIFY(names.size() >= 60);
    for (const QString& n : names)
        QTest::newRow(qPrintable(n)) << n;
}

void TestPageReading::everyPageReadsRightAtEveryStep() {
    QFETCH(QString, page);
    const QStringList faults = readWholePage(page, m_clock);
    // Each on a line of its own: the failure message alone would cut a long list short.
    for (const QString& f : faults)
        qWarning().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 misreadings, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

void TestPageReading::eachRuleFindsItsFault_data() {
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("reveal");
    QTest::addColumn<QStringList>("faults"); // the start of each fault found, in order
    const QString law = QStringLiteral(
        R"({"name": "Law", "rect": [39, 360, 206, 20], "font": "Helvetica", "size": 12, "text": "a    x  a   = a"},)");
    QTest::newRow("an index level with its line's Top")
        << law + R"({"name": "M", "rect": [46, 360, 17, 12], "font": "Helvetica", "size": 10, "text": "m", "parent": "Law"})"
        << "" << QStringList{"P, as opened: Law \"a    x  a   = a\" and M \"m\" touch", "P, as opened: M \"m\" stands 1."};
    QTest::newRow("an index 3 pixels above its line's Top")
        << law + R"({"name": "M", "rect": [46, 357, 17, 12], "font": "Helvetica", "size": 10, "text": "m", "parent": "Law"})"
        << "" << QStringList{};
    QTest::newRow("an index in its line's gap, set below the line's Top")
        << R"({"name": "Def", "rect": [21, 33, 195, 33], "font": "Helvetica", "size": 18, "bold": true, "text": "a   means a x a. "},
              {"name": "Two", "rect": [32, 35, 18, 18], "font": "Helvetica", "size": 14, "bold": true, "text": "2"})"
        << "" << QStringList{"P, as opened: Two \"2\" stands 1."};
    QTest::newRow("an index in its line's gap, 3 pixels above the line's Top")
        << R"({"name": "Def", "rect": [21, 33, 195, 33], "font": "Helvetica", "size": 18, "bold": true, "text": "a   means a x a. "},
              {"name": "Two", "rect": [32, 30, 18, 18], "font": "Helvetica", "size": 14, "bold": true, "text": "2"})"
        << "" << QStringList{};
    QTest::newRow("a denominator in a line's gap is no index")
        << R"({"name": "Row", "rect": [135, 285, 80, 23], "font": "Helvetica", "size": 12, "text": "= 45 x     x a"},
              {"name": "Den", "rect": [174, 292, 21, 11], "font": "Helvetica", "size": 10, "text": "9"})"
        << "" << QStringList{};
    QTest::newRow("an index below a note's Top reads as a subscript")
        << R"({"name": "Note", "rect": [257, 107, 188, 21], "font": "Helvetica", "size": 10, "text": "[Note that a = a  .]"},
              {"name": "One", "rect": [326, 110, 11, 11], "font": "Helvetica", "size": 8, "text": "1", "parent": "Note"})"
        << "" << QStringList{"P, as opened: One \"1\" stands -"};
    QTest::newRow("a factor written beside is no index")
        << law + R"({"name": "Times", "rect": [107, 360, 30, 12], "font": "Helvetica", "size": 10, "text": "x 3"})"
        << "" << QStringList{};
    QTest::newRow("a smaller text on the next line is no index")
        << law + R"({"name": "Below", "rect": [120, 378, 40, 12], "font": "Helvetica", "size": 10, "text": "so"})"
        << "" << QStringList{};
    QTest::newRow("two texts over each other")
        << R"({"name": "A", "rect": [20, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Think of +4a as a"},
              {"name": "B", "rect": [120, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Gain of 4a."})"
        << "" << QStringList{"P, as opened: A \"Think of +4a as a\" and B \"Gain of 4a.\" overlap"};
    QTest::newRow("a text over another on purpose")
        << R"({"name": "A", "rect": [20, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Think of +4a as a"},
              {"name": "B", "rect": [120, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Gain of 4a.", "over": "A"})"
        << "" << QStringList{};
    QTest::newRow("overlap only once revealed")
        << R"({"kind": "PushButton", "name": "Go", "rect": [500, 480, 62, 18], "text": "Continue"},
              {"name": "A", "rect": [20, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Think of +4a as a"},
              {"name": "B", "rect": [120, 20, 120, 21], "font": "Helvetica", "size": 16, "text": "Gain of 4a.", "visible": false})"
        << R"(, "reveal": {"Go": [{"show": "B"}]})"
        << QStringList{"P, Go click 1: A \"Think of +4a as a\" and B \"Gain of 4a.\" overlap"};
    const QString sixBesideMark = QStringLiteral(
        R"json({"name": "D", "rect": [188, 277, 43, 20], "font": "Helvetica", "size": 12, "align": "centre", "text": "11a + 6"},
           {"name": "M", "rect": [%1, 276, 45, 20], "font": "Helvetica", "size": 10, "color": "#0000FF", "text": "x 4(a + 2)"%2})json");
    QTest::newRow("two texts whose inks touch")
        << sixBesideMark.arg(230).arg("") << ""
        << QStringList{"P, as opened: D \"11a + 6\" and M \"x 4(a + 2)\" touch"};
    QTest::newRow("a clear pixel between two texts")
        << sixBesideMark.arg(232).arg("") << "" << QStringList{};
    QTest::newRow("a text touching another on purpose")
        << sixBesideMark.arg(230).arg(R"(, "over": "D")") << "" << QStringList{};
    QTest::newRow("an index touching the fraction bar over its base")
        << R"({"name": "Bar", "rect": [138, 180, 129, 25], "font": "Helvetica", "size": 16, "bold": true, "underline": true, "text": " 1 ", "numerator": true},
              {"name": "A", "rect": [140, 197, 20, 25], "font": "Helvetica", "size": 16, "bold": true, "text": "a "},
              {"name": "Three", "rect": [149, 195, 18, 18], "font": "Helvetica", "size": 12, "bold": true, "text": "3"})"
        << "" << QStringList{"P, as opened: Bar \" 1 \" and Three \"3\" touch"};
    QTest::newRow("a heading touching the separator above it")
        << R"({"kind": "Separator", "name": "S", "rect": [20, 302, 413, 4]},
              {"name": "H", "rect": [20, 305, 100, 20], "font": "Helvetica", "size": 12, "bold": true, "text": "Example 4:"})"
        << "" << QStringList{"P, as opened: H \"Example 4:\" touches the Separator S"};
    QTest::newRow("a text touching a rule drawn over its line")
        << R"({"name": "T", "rect": [20, 120, 200, 20], "font": "Helvetica", "size": 12, "text": "Multiples of 6: 6, 12, 18"},
              {"kind": "Line", "name": "L", "line": [0, 130, 679, 130], "border": 1, "lineColor": "#000000"})"
        << "" << QStringList{"P, as opened: T \"Multiples of 6: 6, 12, 18\" inks over the Line L"};
    QTest::newRow("a cancel stroke through its digit is no rule")
        << R"({"name": "T", "rect": [130, 20, 20, 20], "font": "Helvetica", "size": 16, "text": "4"},
              {"kind": "Line", "name": "L", "line": [131, 38, 142, 22], "border": 1, "lineColor": "#FF0000"})"
        << "" << QStringList{};
    QTest::newRow("a numerator without its bar")
        << R"({"name": "N", "rect": [232, 391, 28, 20], "font": "Helvetica", "size": 16, "bold": true, "text": "  9  ", "numerator": true},
              {"name": "D", "rect": [232, 407, 28, 20], "font": "Helvetica", "size": 16, "bold": true, "text": "24a"})"
        << "" << QStringList{"P, as opened: the numerator N \"  9  \" has no bar"};
    QTest::newRow("a numerator with its bar")
        << R"({"name": "N", "rect": [232, 391, 28, 20], "font": "Helvetica", "size": 16, "bold": true, "underline": true, "text": "  9  ", "numerator": true},
              {"name": "D", "rect": [232, 407, 28, 20], "font": "Helvetica", "size": 16, "bold": true, "text": "24a"})"
        << "" << QStringList{};
}

void TestPageReading::eachRuleFindsItsFault() {
    QFETCH(QString, items);
    QFETCH(QString, reveal);
    QFETCH(QStringList, faults);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages")));
    QFile f(dir.filePath(QStringLiteral("pages/P.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"page": "P", "kind": "revision", "window": {"width": 680, "height": 510},
        "items": [{"kind": "PushButton", "name": "CButton", "role": "close", "rect": [554, 480, 52, 20], "text": "Close"}, %1]%2})")
                .arg(items, reveal)
                .toUtf8());
    f.close();
    ScopedResourcesFolder folder{FolderItem(dir.path())};
    QString error;
    QVERIFY2(PageEngine::data(QStringLiteral("P"), &error), qPrintable(error));
    const QStringList found = readWholePage(QStringLiteral("P"), m_clock);
    WindowRegistry::discardAll();
    if (found.size() != faults.size())
        for (const QString& f : found)
            qWarning().noquote() << f;
    QCOMPARE(found.size(), faults.size());
    for (qsizetype i = 0; i < faults.size(); ++i)
        QVERIFY2(found[i].startsWith(faults[i]), qPrintable(found[i]));
}

QTEST_MAIN(TestPageReading)
#include "tst_pagereading.moc"
