// Every lesson and revision page as the pupil reads it, as opened and after every Continue
// click and every animation's end: each text drawn offscreen on its own, a clear pixel
// between the inks of any two texts (unless the page says one stands over the other) and
// between a text and a rule the page draws, every text smaller than its neighbour on the
// left that stands on that neighbour's line is raised above its baseline with clear ground
// under it, the indices over one line stand level, and every numerator carries its bar.
// Small pages show each rule finding its fault.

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
#include "platform/rectangle.h"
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
// How much clear ground an index leaves above the baseline its base stands on, as a share of
// the base's text size: a 10-pixel "2" whose ink ends 2 pixels above the foot of a 12-pixel
// "3" reads as "32", one that ends 4 pixels above it as 3 squared.
constexpr double kIndexClearance = 0.25;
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

// A rule the page draws: a straight Line across or down, a Separator, or the edges of a
// Rectangle.  A diagonal Line is a cancel stroke, drawn through its digit on purpose.  A box
// frames what it marks ("24" in a list of multiples) close around it on purpose, so only
// ink outside the box must stand clear of its edges.
struct DrawnRule : Ink {
    const Control* control = nullptr;
    std::optional<QRect> frame;
};

// The ink of `t` that lies outside `frame`.
DrawnText outside(const DrawnText& t, const QRect& frame) {
    DrawnText o = t;
    o.tintRect = {};
    for (int y = 0; y < o.ink.height(); ++y) {
        uchar* row = o.ink.scanLine(y);
        for (int x = 0; x < o.ink.width(); ++x) {
            const QPoint at(o.box.left() + x, o.box.top() + y);
            if (frame.contains(at))
                row[x] = 0;
            else if (row[x] >= kTint)
                o.tintRect |= QRect(at, QSize(1, 1));
        }
    }
    return o;
}

std::optional<DrawnRule> drawRule(Control& c) {
    DrawnRule r;
    if (auto* l = qobject_cast<Line*>(&c)) {
        if (StateProbe::X1(*l) != StateProbe::X2(*l) && StateProbe::Y1(*l) != StateProbe::Y2(*l))
            return std::nullopt;
        static_cast<Ink&>(r) = inkOf(c, std::nullopt);
    } else if (qobject_cast<Separator*>(&c)) {
        static_cast<Ink&>(r) = inkOf(c, std::nullopt);
    } else if (auto* box = qobject_cast<Rectangle*>(&c)) {
        static_cast<Ink&>(r) = inkOf(c, StateProbe::FillColor(*box));
        r.frame = r.box;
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
        for (const DrawnText& whole : texts) {
            const DrawnText t = rule->frame ? outside(whole, *rule->frame) : whole;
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
    // written beside, and a sign alone ("x" after a row) is a sign: no index.
    static const QRegularExpression opensWithOperator(QStringLiteral("^\\s*[x\u00F7=+\\-\u2013](\\s|$)"));
    struct RaisedIndex {
        const DrawnText* index;
        const DrawnText* base;
        double baseline; // of the base's line the index stands over
    };
    std::vector<RaisedIndex> indices;
    for (const DrawnText& s : texts) {
        if (opensWithOperator.match(s.text->Text()).hasMatch())
            continue;
        // The line of a text the smaller one stands on: the first whose baseline lies below
        // the middle of the smaller text's ink, so that an index set a few pixels too high
        // still counts as standing on its line; -1 when it stands on none.
        const double middle = (s.inkRect.top() + s.inkRect.bottom() + 1) / 2.0;
        const auto lineUnder = [middle](const DrawnText& l) {
            for (int k = 0; k < l.lines; ++k) {
                const double b = l.firstBaseline + k * l.lineHeight;
                if (b > middle)
                    return middle < b - l.lineHeight ? -1.0 : b;
            }
            return -1.0;
        };
        // The band left of it where its neighbour inks reaches half the smaller text's size
        // below its ink, down to that line's baseline, so that an index set high over a
        // short letter ("a", "c") still finds the letter it follows.
        const QRect band(s.inkRect.left() - kNeighbourGap, s.inkRect.top(), kNeighbourGap,
                         s.inkRect.height() + s.text->TextSize() / 2);
        const DrawnText* neighbour = nullptr;
        double lineBaseline = -1;
        int reach = -1;
        for (const DrawnText& l : texts) {
            if (&l == &s || l.text->TextSize() <= s.text->TextSize() || !l.inkRect.intersects(band))
                continue;
            const double b = lineUnder(l);
            if (b < 0)
                continue;
            const int bottom = std::min(band.bottom(), int(b));
            for (int x = band.right(); x > reach && x >= band.left(); --x) {
                bool hit = false;
                for (int y = band.top(); y <= bottom && !hit; ++y)
                    hit = l.inked(x, y);
                if (hit) {
                    reach = x;
                    neighbour = &l;
                    lineBaseline = b;
                    break;
                }
            }
        }
        if (!neighbour)
            continue;
        const double sBaseline = s.firstBaseline;
        const bool child = StateProbe::data(page).control(s.text->Name())->InitialParent == neighbour->text->Name();
        const bool setHigh = s.box.top() <= neighbour->box.top();
        // Past the end of its line, a text standing on a foot raised above the line's
        // baseline is the index of the line's last term; a note set beside the line stands on
        // about the line's own baseline.
        const bool endIndex = sBaseline < lineBaseline - 1 && !inksRightOf(*neighbour, s.inkRect, int(lineBaseline));
        if (!child && !setHigh && !endIndex &&
            (sBaseline > lineBaseline || !inksRightOf(*neighbour, s.inkRect, int(lineBaseline))))
            continue;
        if (lineBaseline - sBaseline < kRaisedShare * neighbour->text->TextSize())
            fault(QStringLiteral("%1 stands %2 pixels above the baseline of %3, so it does not read as raised")
                      .arg(describe(*s.text))
                      .arg(lineBaseline - sBaseline, 0, 'f', 1)
                      .arg(describe(*neighbour->text)));
        if (!s.text->Underline())
            indices.push_back({&s, neighbour, lineBaseline});
    }

    // An index reads as raised only with clear ground between it and the foot of its base:
    // its ink must end a quarter of its base's size (3 pixels on a 12-pixel line) or more
    // above the baseline its base stands on.  An index's ink ends at its own baseline, or higher where it is a sign alone; a
    // bracket or a descender of the index reaching lower does not count.  An underlined
    // text in a line's gap is the numerator of a fraction over its bar, no index.
    for (const RaisedIndex& i : indices) {
        const double foot = std::min<double>(i.index->inkRect.bottom() + 1, i.index->firstBaseline);
        if (i.baseline - foot < kIndexClearance * i.base->text->TextSize())
            fault(QStringLiteral("%1 ends %2 pixels above the foot of %3, so it reads as a digit beside its base")
                      .arg(describe(*i.index->text))
                      .arg(i.baseline - foot, 0, 'f', 1)
                      .arg(describe(*i.base->text)));
    }

    // The indices of one line stand level: the pages set every index raised over the same
    // line of the same text a fixed step above the line's Top, so all stand on one
    // baseline, and one set a pixel lower or higher reads as a mark of another kind.  Indices
    // of two sizes count as level while their baselines lie within a pixel.  An index that
    // needs more room takes the line's other indices with it.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const RaisedIndex& a = indices[i];
        bool first = true;
        for (std::size_t j = 0; j < i && first; ++j)
            first = !(indices[j].base == a.base && indices[j].baseline == a.baseline);
        if (!first)
            continue;
        QStringList heights;
        bool level = true;
        for (std::size_t j = i; j < indices.size(); ++j) {
            const RaisedIndex& b = indices[j];
            if (b.base != a.base || b.baseline != a.baseline)
                continue;
            level = level && std::abs(b.index->firstBaseline - a.index->firstBaseline) < 1;
            heights << QStringLiteral("%1 at Top %2").arg(describe(*b.index->text)).arg(b.index->box.top());
        }
        if (!level)
            fault(QStringLiteral("the indices over line %1 of %2 stand at different heights: %3")
                      .arg(qRound((a.baseline - a.base->firstBaseline) / a.base->lineHeight) + 1)
                      .arg(describe(*a.base->text), heights.join(QStringLiteral(", "))));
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
        << "" << QStringList{"P, as opened: Law \"a    x  a   = a\" and M \"m\" touch", "P, as opened: M \"m\" stands 1.",
                             "P, as opened: M \"m\" ends 1."};
    QTest::newRow("an index 3 pixels above its line's Top")
        << law + R"({"name": "M", "rect": [46, 357, 17, 12], "font": "Helvetica", "size": 10, "text": "m", "parent": "Law"})"
        << "" << QStringList{};
    QTest::newRow("an index in its line's gap, set below the line's Top")
        << R"({"name": "Def", "rect": [21, 33, 195, 33], "font": "Helvetica", "size": 18, "bold": true, "text": "a   means a x a. "},
              {"name": "Two", "rect": [32, 35, 18, 18], "font": "Helvetica", "size": 14, "bold": true, "text": "2"})"
        << "" << QStringList{"P, as opened: Two \"2\" stands 1.", "P, as opened: Two \"2\" ends 1."};
    QTest::newRow("an index in its line's gap, 3 pixels above the line's Top")
        << R"({"name": "Def", "rect": [21, 33, 195, 33], "font": "Helvetica", "size": 18, "bold": true, "text": "a   means a x a. "},
              {"name": "Two", "rect": [32, 30, 18, 18], "font": "Helvetica", "size": 14, "bold": true, "text": "2"})"
        << "" << QStringList{};
    const QString threeSquared = QStringLiteral(
        R"({"name": "D", "rect": [172, 267, 21, 11], "font": "Helvetica", "size": 12, "multiline": true, "text": "3"},
           {"name": "I", "rect": [179, %1, 11, 11], "font": "Helvetica", "size": 10, "multiline": true, "text": "2"})");
    QTest::newRow("an index whose ink ends 2 pixels above its base's foot")
        << threeSquared.arg(266) << "" << QStringList{"P, as opened: I \"2\" ends 2.5 pixels above the foot of D \"3\""};
    QTest::newRow("an index whose ink ends 4 pixels above its base's foot")
        << threeSquared.arg(264) << "" << QStringList{};
    const QString endOfLine = QStringLiteral(
        R"({"name": "Rows", "rect": [39, 340, 60, 40], "font": "Helvetica", "size": 12, "multiline": true, "text": ["a", "= a"]},
           {"name": "E", "rect": [58, %1, 11, 11], "font": "Helvetica", "size": 10, "text": "2"})");
    QTest::newRow("an index past the end of its line, a pixel above the line's Top")
        << endOfLine.arg(351) << "" << QStringList{"P, as opened: E \"2\" ends 2."};
    QTest::newRow("an index past the end of its line, 3 pixels above the line's Top")
        << endOfLine.arg(349) << "" << QStringList{};
    const QString twoIndices = law + QStringLiteral(
        R"({"name": "M", "rect": [46, 357, 17, 12], "font": "Helvetica", "size": 10, "text": "m", "parent": "Law"},
           {"name": "N", "rect": [79, %1, 17, 12], "font": "Helvetica", "size": 10, "text": "n", "parent": "Law"})");
    QTest::newRow("the indices of a line at one Top")
        << twoIndices.arg(357) << "" << QStringList{};
    QTest::newRow("an index of a line a pixel lower than the other")
        << twoIndices.arg(358) << "" << QStringList{"P, as opened: the indices over line 1 of Law \"a    x  a   = a\" stand at different heights"};
    QTest::newRow("an index of a line 3 pixels higher than the other")
        << twoIndices.arg(354) << "" << QStringList{"P, as opened: the indices over line 1 of Law \"a    x  a   = a\" stand at different heights"};
    QTest::newRow("a denominator in a line's gap is no index")
        << R"({"name": "Row", "rect": [135, 285, 80, 23], "font": "Helvetica", "size": 12, "text": "= 45 x     x a"},
              {"name": "Den", "rect": [174, 292, 21, 11], "font": "Helvetica", "size": 10, "text": "9"})"
        << "" << QStringList{};
    QTest::newRow("an index below a note's Top reads as a subscript")
        << R"({"name": "Note", "rect": [257, 107, 188, 21], "font": "Helvetica", "size": 10, "text": "[Note that a = a  .]"},
              {"name": "One", "rect": [326, 110, 11, 11], "font": "Helvetica", "size": 8, "text": "1", "parent": "Note"})"
        << "" << QStringList{"P, as opened: One \"1\" stands -", "P, as opened: One \"1\" ends -"};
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
    QTest::newRow("a comma touching the box framing the number before it")
        << R"({"kind": "Rectangle", "name": "B", "rect": [172, 137, 19, 14], "fill": "#FFFFFF", "border": 1, "borderColor": "#FF0000"},
              {"name": "T", "rect": [22, 110, 268, 64], "font": "Helvetica", "size": 14, "multiline": true, "text": ["", "", "Multiples of 6: 6, 12, 18, 24, 30, ..."]})"
        << "" << QStringList{"P, as opened: T \"||Multiples of 6: 6, 12, 18, 24, 30, ...\" touches the Rectangle B"};
    QTest::newRow("a box drawn close around the number it frames")
        << R"({"kind": "Rectangle", "name": "B", "rect": [172, 137, 18, 14], "fill": "#FFFFFF", "border": 1, "borderColor": "#FF0000"},
              {"name": "T", "rect": [22, 110, 268, 64], "font": "Helvetica", "size": 14, "multiline": true, "text": ["", "", "Multiples of 6: 6, 12, 18, 24, 30, ..."]})"
        << "" << QStringList{};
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
