// The page engine: every page file read and checked against the schema, each page built
// offscreen with every glyph of every text inside its box and every item in the window;
// a damaged file gives an error that names the page and the item, and no page.

#include "lessons/pagebehaviour.h"
#include "support/stateprobe.h"
#include "lessons/pageengine.h"
#include "support/pagenames.h"
#include "lessons/pageloader.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "platform/controls.h"
#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
#include "platform/alertsink.h"
#include "support/recordingalertsink.h"
#include "support/scopedalertsink.h"
#include "support/scopedresourcesfolder.h"
#include "platform/resourcesfolder.h"
#include "platform/windowregistry.h"
#include "practice/tutorialpages.h"
#include "state/module1.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <functional>

using namespace tq;

namespace {

// A page wrapped round a list of items, for the schema cases.
QByteArray pageWith(const QString& items, const QString& more = QString()) {
    // The close button is item 1, so the first item a case adds is item 2 in the error texts. Both
    // arguments must bring their own leading comma, as they are set straight after the button and
    // after the closing bracket of the list. The two-argument arg fills both places in one pass,
    // so a percent sign in a case's items is not filled again.
    return QStringLiteral(R"({"page": "P", "kind": "lesson", "window": {"width": 450, "height": 428},
        "items": [ {"kind": "PushButton", "name": "CButton", "role": "close", "rect": [332, 404, 52, 18], "text": "Close"}%1 ]%2})")
        .arg(items, more)
        .toUtf8();
}

// The glyphs of one line drawn as StaticText draws it: the first line's baseline at the
// font's ascent, each further line one line height lower.
TextStyle styleOf(const StaticText& t) {
    // The same style goes to the line breaker and to inkOf, so the lines are broken and measured
    // by the same widths.
    TextStyle style;
    style.font = t.TextFont();
    style.size = t.TextSize();
    style.bold = t.Bold();
    return style;
}

// How far the glyphs reach right and down, counted from the top left corner of the text's box.
// Both start at 0, so a text of blank lines alone reaches nowhere.
struct Ink {
    double right = 0;
    double bottom = 0;
};

// Takes lines already broken and walks down them with a running baseline. With an ascent of 12 and
// a line height of 15 the baselines stand at 12, 27 and 42; a glyph reaching 3 below the second
// one gives a bottom of 30.
Ink inkOf(const StaticText& t, const QStringList& lines) {
    const TextStyle style = styleOf(t);
    QFontMetricsF fm(FontMapper::font(style));
    Ink ink;
    // The tight ascent and the tight line height go together: taking one without the other would
    // shift the baselines after the first line, or all of them.
    const bool tight = StateProbe::TightLines(t);
    double baseline = tight ? FontMapper::tightAscent(style) : FontMapper::ascent(style);
    for (const QString& line : lines) {
        const QRectF r = fm.tightBoundingRect(line);
        // A line of blanks counts as empty, so its spaces cannot make the text too wide. A line
        // with glyphs is measured untrimmed.
        const double w = FontMapper::width(style, line.trimmed().isEmpty() ? QString() : line);
        // A glyph may lean out past its advance width, so a left-aligned line takes the larger of
        // the two measures. The bounding rectangle is counted from the line's own start, which is
        // the box's left edge only when the text is left-aligned; the other alignments use the
        // width alone.
        ink.right = std::max(ink.right, StateProbe::TextAlign(t) == 0 ? std::max(w, r.right()) : w);
        // A blank line has no glyphs to reach down, yet the baseline below still moves past it, so
        // a text that opens with empty lines is measured at its true depth.
        if (!line.trimmed().isEmpty())
            ink.bottom = std::max(ink.bottom, baseline + r.bottom());
        baseline += tight ? FontMapper::tightLineHeight(style) : FontMapper::lineHeight(style);
    }
    return ink;
}

} // namespace

// Qt Test calls each private slot as a case, once for every row its _data slot adds. initTestCase
// runs once before them all, and cleanup after every row.
class TestPageEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        testing::preparePages();
    }
    // Runs after a failed row too, so a window left behind by an early return does not reach the
    // next case. aDamagedFileNeverBuildsAPage needs this, since it demands that no window is open.
    void cleanup() { WindowRegistry::discardAll(); }

    void schemaErrorsNameThePageAndItem_data();
    void schemaErrorsNameThePageAndItem();
    void aGoodPageReadsWhole();
    void eachPropertySetsItsSetting_data();
    void eachPropertySetsItsSetting();
    void everyPageFileLoads_data();
    void everyPageFileLoads();
    void everyPageBuildsWithEveryGlyphInside_data();
    void everyPageBuildsWithEveryGlyphInside();
    void lawLinesKeepTheirBoxes_data();
    void lawLinesKeepTheirBoxes();
    void aDamagedFileNeverBuildsAPage();
    void aPageOfAnotherFolderIsReadAfresh();
    void pictures();
};

// Each row puts one fault into a page that is otherwise good, beside the start of the message
// expected for it. Items and steps are counted from 1, and an item without a name is called after
// its place, such as "Item2".
void TestPageEngine::schemaErrorsNameThePageAndItem_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("not JSON") << QByteArray("{\"page\": ") << "P: not readable as JSON";
    // The quotes are part of the pattern, so only the page's name changes and "PushButton" stays
    // whole.
    QTest::newRow("another page's file")
        << pageWith({}).replace("\"P\"", "\"Q\"") << "P: the file holds the page \"Q\"";
    QTest::newRow("unknown page key") << pageWith({}, R"(, "colour": 1)")
                                      << "P: unknown key \"colour\" in the page";
    QTest::newRow("unknown item key")
        << pageWith(R"(, {"name": "T1", "rect": [1, 2, 3, 4], "colour": "#000000"})")
        << "P: item 2 \"T1\": unknown key \"colour\" in an item";
    // This message gives the item's name without its number, unlike the next row's, so the
    // expected text has to keep that form.
    QTest::newRow("a text over one the page lacks")
        << pageWith(R"(, {"name": "T1", "rect": [1, 2, 3, 4], "text": "/", "over": "T9"})")
        << "P: item \"T1\": \"over\" names no StaticText: \"T9\"";
    // Here "over" is a list and in the row above a single string; both forms get as far as the
    // check of the names.
    QTest::newRow("a text over itself")
        << pageWith(R"(, {"name": "T1", "rect": [1, 2, 3, 4], "text": "/", "over": ["T1"]})")
        << "P: item 2 \"T1\": a text cannot stand over itself";
    QTest::newRow("a button as a numerator")
        << pageWith(R"(, {"kind": "PushButton", "name": "B1", "rect": [1, 2, 3, 4], "numerator": true})")
        << "P: item 2 \"B1\": only a StaticText has \"over\" or \"numerator\"";
    QTest::newRow("item without a place")
        << pageWith(R"(, {"text": "x"})") << "P: item 2 \"Item2\": \"rect\" is required";
    QTest::newRow("bad colour")
        << pageWith(R"(, {"name": "T1", "rect": [1, 2, 3, 4], "color": "blue"})")
        << "P: item 2 \"T1\": \"color\" must be a colour written #RRGGBB, not \"blue\"";
    // An unknown style or kind is reported by the item's number alone, even though other rows call
    // a nameless item "Item2".
    QTest::newRow("unknown style")
        << pageWith(R"(, {"style": "row", "rect": [1, 2, 3, 4]})") << "P: item 2: unknown style \"row\"";
    QTest::newRow("unknown kind")
        << pageWith(R"(, {"kind": "Slider", "rect": [1, 2, 3, 4]})") << "P: item 2: unknown kind \"Slider\"";
    // Names are shared by all kinds of control: the added item is a text, and it still clashes
    // with the button.
    QTest::newRow("two controls of one name")
        << pageWith(R"(, {"name": "CButton", "rect": [1, 2, 3, 4]})")
        << "P: item 2 \"CButton\": a second control named \"CButton\"";
    QTest::newRow("half a rectangle")
        << pageWith(R"(, {"rect": [1, 2, 3]})") << "P: item 2 \"Item2\": \"rect\" must be a list of four whole numbers";
    // Zero itself is refused, so the smallest size a page can give is 1.
    QTest::newRow("a size of nothing")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "size": 0})") << "P: item 2 \"Item2\": \"size\" must be above 0";
    QTest::newRow("align by a word it does not know")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "align": "middle"})")
        << "P: item 2 \"Item2\": \"align\" must be left, centre or right, not \"middle\"";
    // The numbers run from 0 to 2, so 3 is the first one past the end.
    QTest::newRow("align by a number out of range")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "align": 3})")
        << "P: item 2 \"Item2\": \"align\" must be 0, 1 or 2";
    // A JSON 1 does not stand for true. The next rows hold numbers and strings to the same rule:
    // nothing is converted from one type to another.
    QTest::newRow("a switch given as a number")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "bold": 1})")
        << "P: item 2 \"Item2\": \"bold\" must be true or false";
    QTest::newRow("a number given as text")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "limit": "9"})")
        << "P: item 2 \"Item2\": \"limit\" must be a whole number";
    QTest::newRow("a name given as a number")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "font": 12})")
        << "P: item 2 \"Item2\": \"font\" must be a string";
    // This page has no button with the role "next" either, so the condition must be checked before
    // the missing button for this message to come first.
    QTest::newRow("unknown condition")
        << pageWith({}, R"(, "links": {"next": {"if": "Easy", "then": "A", "else": "B"}})")
        << "P: links: unknown condition \"Easy\"";
    // A link with a target needs a button to follow it; aGoodPageReadsWhole shows that a null link
    // needs none.
    QTest::newRow("link without its button")
        << pageWith({}, R"(, "links": {"next": "HelpWindow2"})")
        << "P: \"links\" has a next page but no button has the role \"next\"";
    QTest::newRow("handler without a behaviour")
        << pageWith(R"(, {"rect": [1, 2, 3, 4], "on": {"MouseEnter": "Hover"}})")
        << "P: item 2 \"Item2\": the handler \"Hover\" needs the page to name its \"behaviour\"";
    QTest::newRow("unknown behaviour") << pageWith({}, R"(, "behaviour": "Nothing")")
                                       << "P: unknown behaviour \"Nothing\"";
    // The keys of "reveal" are the buttons that run the steps, so a text there is refused although
    // a control of that name exists.
    QTest::newRow("reveal of a text")
        << pageWith(R"(, {"name": "T1", "rect": [1, 2, 3, 4]})", R"(, "reveal": {"T1": [{"show": "T1"}]})")
        << "P: reveal of \"T1\": \"T1\" is no PushButton of the page";
    // Neither step has a marker, yet only step 1 is at fault, because the last step may do
    // without.
    QTest::newRow("step without a marker")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]}, {"name": "T1", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": "T1"}, {"show": "T1"}]})")
        << "P: reveal of \"Go\", step 1: every step but the last needs a \"marker\"";
    QTest::newRow("step showing a stranger")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": ["T9"]}]})")
        << "P: reveal of \"Go\", step 1: no control named \"T9\"";
    // T2 is a control of the page, but only step 2 shows it, so it cannot mark step 1.
    QTest::newRow("marker not shown by its step")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]}, {"name": "T1", "rect": [1, 2, 3, 4]}, {"name": "T2", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": "T1", "marker": "T2"}, {"show": "T2"}]})")
        << "P: reveal of \"Go\", step 1: the marker \"T2\" must be one of the controls the step shows";
    // Step 1 is sound by itself. The fault shows only when step 2 is checked against the markers
    // of the steps before it.
    QTest::newRow("marker hidden later")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]}, {"name": "T1", "rect": [1, 2, 3, 4]}, {"name": "T2", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": "T1", "marker": "T1"}, {"show": "T2", "hide": "T1"}]})")
        << "P: reveal of \"Go\", step 2: hides \"T1\", the marker of step 1";
    QTest::newRow("a step changing a stranger")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]}, {"name": "T1", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": "T1", "set": [{"name": "T9", "text": "[Cancel by b.]"}]}]})")
        << "P: reveal of \"Go\", step 1: \"set\" names no StaticText: \"T9\"";
    // "Go" does exist on the page, so this row tests the kind of the control and not just its
    // name.
    QTest::newRow("a step changing a button's colour")
        << pageWith(R"(, {"kind": "PushButton", "name": "Go", "rect": [1, 2, 3, 4]}, {"name": "T1", "rect": [1, 2, 3, 4]})",
                    R"(, "reveal": {"Go": [{"show": "T1", "set": [{"name": "Go", "color": "#FF0000"}]}]})")
        << "P: reveal of \"Go\", step 1: \"set\" names no StaticText: \"Go\"";
    // Written out in full because pageWith puts a close button on every page it makes.
    QTest::newRow("lesson page without Close")
        << QByteArray(R"({"page": "P", "kind": "lesson", "window": {"width": 450, "height": 428}, "items": []})")
        << "P: a lesson page needs a button with the role \"close\"";
}

// A refused file must give both signs: no page, and a message. Only the start of the message is
// compared, so a row may leave out what follows, such as details from the JSON reader.
void TestPageEngine::schemaErrorsNameThePageAndItem() {
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    // "P" is the page asked for, and the name inside the file has to match it.
    // PageEngine::behaviour is handed over so that the reader can look up the name a page gives as
    // its behaviour.
    const PageLoader::Result r = PageLoader::read(json, QStringLiteral("P"), &PageEngine::behaviour);
    QVERIFY(!r.page);
    QVERIFY2(r.error.startsWith(error), qPrintable(r.error));
}

// One page that joins a style, a text in lines, a code and null links, to show that the parts are
// read together without an error.
void TestPageEngine::aGoodPageReadsWhole() {
    const PageLoader::Result r = PageLoader::read(
        pageWith(R"(, {"style": "note", "name": "N1", "rect": [178, 26, 229, 16], "text": ["a", "  b"]})",
                 R"(, "code": 7, "styles": {"note": {"font": "Helvetica", "size": 10, "color": "#1822CD", "multiline": true}},
                    "links": {"back": null, "next": null})"),
        QStringLiteral("P"), &PageEngine::behaviour);
    QVERIFY2(r.page, qPrintable(r.error));
    const PageData& p = *r.page;
    QCOMPARE(p.code, 7);
    QCOMPARE(p.window.Width, 450);
    // The page gives only the window's width and height, so the close box, the frame and the title
    // checked here are what a lesson page gets when it names none.
    QVERIFY(!p.window.CloseButton);
    QCOMPARE(p.window.Frame, FrameKind::MovableModal);
    QCOMPARE(p.window.Title, QStringLiteral("TermoQuill"));
    const ControlSettings* n = p.control(QStringLiteral("N1"));
    QVERIFY(n);
    // A list of lines is joined with carriage returns, and the blanks at the start of a line are
    // kept.
    QCOMPARE(n->Text, QStringLiteral("a\r  b"));
    // The item sets no colour, size or multiline of its own; these three values come from the
    // style "note" it names.
    QCOMPARE(n->TextColor, QColor(0x18, 0x22, 0xCD));
    QCOMPARE(n->TextSize, 10);
    QVERIFY(n->Multiline);
    // The four numbers of "rect" are left, top, width and height, not two corners.
    QCOMPARE(QRect(n->Left, n->Top, n->Width, n->Height), QRect(178, 26, 229, 16));
    // The table of roles leads from a role to the name of the control that has it.
    QCOMPARE(p.roles.value(QStringLiteral("close")), QStringLiteral("CButton"));
}

// Each property of an item lands in its own setting, and in no other.
using Setting = std::function<QVariant(const ControlSettings&)>;
// Lets a function travel in a column of test data, where values are held as QVariant.
Q_DECLARE_METATYPE(Setting)

void TestPageEngine::eachPropertySetsItsSetting_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QVariant>("expected");
    // The property is a bare piece of JSON without a comma, which the test adds. The expected
    // value must differ from the one a plain item has, or the row fails.
    const auto row = [](const char* name, const QString& property, Setting setting,
                        const QVariant& expected) {
        QTest::newRow(name) << property << setting << expected;
    };
    using C = ControlSettings;
    row("bold", R"("bold": true)", [](const C& c) { return QVariant(c.Bold); }, true);
    row("italic", R"("italic": true)", [](const C& c) { return QVariant(c.Italic); }, true);
    row("underline", R"("underline": true)", [](const C& c) { return QVariant(c.Underline); },
        true);
    row("multiline", R"("multiline": true)", [](const C& c) { return QVariant(c.Multiline); },
        true);
    // This row, "enabled" and "tabStop" switch their setting off, because a plain item already has
    // it on and true would prove nothing.
    row("visible", R"("visible": false)", [](const C& c) { return QVariant(c.Visible); }, false);
    row("enabled", R"("enabled": false)", [](const C& c) { return QVariant(c.Enabled); }, false);
    row("default", R"("default": true)", [](const C& c) { return QVariant(c.Default); }, true);
    row("cancel", R"("cancel": true)", [](const C& c) { return QVariant(c.Cancel); }, true);
    row("tabStop", R"("tabStop": false)", [](const C& c) { return QVariant(c.TabStop); }, false);
    row("readOnly", R"("readOnly": true)", [](const C& c) { return QVariant(c.ReadOnly); }, true);
    row("tab", R"("tab": 7)", [](const C& c) { return QVariant(c.TabIndex); }, 7);
    row("limit", R"("limit": 9)", [](const C& c) { return QVariant(c.LimitText); }, 9);
    row("border", R"("border": 3)", [](const C& c) { return QVariant(c.BorderWidth); }, 3);
    row("mode", R"("mode": 2)", [](const C& c) { return QVariant(c.Mode); }, 2);
    row("period", R"("period": 250)", [](const C& c) { return QVariant(c.Period); }, 250);
    row("size", R"("size": 13)", [](const C& c) { return QVariant(c.TextSize); }, 13);
    row("color", R"("color": "#102030")", [](const C& c) { return QVariant(c.TextColor); },
        QColor(0x10, 0x20, 0x30));
    // The ground may be unset. An invalid colour then stands in for it, which differs from the
    // expected one, so the comparison with the plain item still works.
    row("back", R"("back": "#102030")",
        [](const C& c) { return QVariant(c.BackColor.value_or(QColor())); },
        QColor(0x10, 0x20, 0x30));
    row("fill", R"("fill": "#102030")", [](const C& c) { return QVariant(c.FillColor); },
        QColor(0x10, 0x20, 0x30));
    row("borderColor", R"("borderColor": "#102030")",
        [](const C& c) { return QVariant(c.BorderColor); }, QColor(0x10, 0x20, 0x30));
    row("lineColor", R"("lineColor": "#102030")",
        [](const C& c) { return QVariant(c.LineColor); }, QColor(0x10, 0x20, 0x30));
    row("font", R"("font": "Times")", [](const C& c) { return QVariant(c.TextFont); },
        QStringLiteral("Times"));
    row("parent", R"("parent": "CButton")",
        [](const C& c) { return QVariant(c.InitialParent); }, QStringLiteral("CButton"));
    // The word and the number end in the same setting: "centre" is stored as 1, and the next row's
    // 2 is stored as it stands.
    row("align by word", R"("align": "centre")",
        [](const C& c) { return QVariant(c.TextAlign); }, 1);
    row("align by number", R"("align": 2)", [](const C& c) { return QVariant(c.TextAlign); }, 2);
    row("text in lines", R"("text": ["a", "b"])", [](const C& c) { return QVariant(c.Text); },
        QStringLiteral("a\rb"));
}

// Reads the same item twice, without and with the property, so that a difference between the two
// can only come from the property.
void TestPageEngine::eachPropertySetsItsSetting() {
    QFETCH(QString, property);
    QFETCH(Setting, setting);
    QFETCH(QVariant, expected);
    const auto read = [](const QString& extra) {
        // The property is put into the item first, and the finished item is then passed to
        // pageWith.
        return PageLoader::read(
            pageWith(QStringLiteral(R"(, {"name": "T1", "rect": [1, 2, 3, 4]%1})").arg(extra)),
            QStringLiteral("P"), &PageEngine::behaviour);
    };
    const PageLoader::Result plain = read(QString());
    const PageLoader::Result set = read(QStringLiteral(", ") + property);
    QVERIFY2(plain.page, qPrintable(plain.error));
    QVERIFY2(set.page, qPrintable(set.error));
    const ControlSettings* before = plain.page->control(QStringLiteral("T1"));
    const ControlSettings* after = set.page->control(QStringLiteral("T1"));
    QVERIFY(before && after);
    // Guards the table itself: if the expected value were already the default, the row would pass
    // even with the property ignored.
    QVERIFY2(setting(*before) != expected, "the row must change the setting");
    QCOMPARE(setting(*after), expected);
}

void TestPageEngine::everyPageFileLoads_data() {
    QTest::addColumn<QString>("page");
    const QStringList names = pageNames();
    // A run that found no page files would have no rows to fail, so a least number of names is
    // asked for.
    QVERIFY(names.size() >= 8);
    for (const QString& n : names)
        QTest::newRow(qPrintable(n)) << n;
}

void TestPageEngine::everyPageFileLoads() {
    QFETCH(QString, page);
    QString error;
    // The message matters only when no data comes back; after a good read it must still be empty.
    QVERIFY2(PageEngine::data(page, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
}

void TestPageEngine::everyPageBuildsWithEveryGlyphInside_data() { everyPageFileLoads_data(); }

// Builds the page's window without opening it for the pupil, then measures each control where its
// widget really stands. Texts are checked by their glyphs, other controls by their boxes.
void TestPageEngine::everyPageBuildsWithEveryGlyphInside() {
    QFETCH(QString, page);
    // This state is shared by the whole process, so it is set before the page is built and every
    // row starts from the same value.
    module1().N = 0;
    PageWindow* w = PageEngine::page(page);
    QVERIFY(w);
    QCOMPARE(w->surface()->width(), StateProbe::data(*w).window.Width);
    QCOMPARE(w->surface()->height(), StateProbe::data(*w).window.Height);
    const bool lesson = StateProbe::data(*w).kind == PageKind::Lesson;
    // The button row: nothing of a lesson page lies under the top of its frame buttons,
    // but for a text whose glyphs end left of the first button, where the row holds no
    // button (the law lines at the foot of some pages run on down so).
    int buttonTop = w->surface()->height();
    // Both limits start at the window's edges, so a page without role buttons has an empty button
    // row. A single button whose widget stands at 332, 404 brings them to 332 and 404.
    int buttonLeft = w->surface()->width();
    // Looping over the table gives its values, which are the names of the controls.
    for (const QString& b : StateProbe::data(*w).roles) {
        buttonTop = std::min(buttonTop, w->control(b).widget()->y());
        buttonLeft = std::min(buttonLeft, w->control(b).widget()->x());
    }
    for (Control* c : w->controls()) {
        if (!c->widget())
            continue; // a timer takes no room in the window
        const QString what = QStringLiteral("%1 of %2").arg(c->Name(), page);
        const QRect box = c->widget()->geometry();
        auto* t = qobject_cast<StaticText*>(c);
        // QRect::right() is the last pixel inside, left + width - 1. In a window 450 wide, a box
        // at 0 with width 451 ends at 450 and passes; one with width 452 ends at 451 and fails.
        if (!t) {
            // Frames and boxes may run to the window's edge, one pixel beyond it at most.
            QVERIFY2(box.left() >= -1 && box.right() <= w->surface()->width() &&
                         box.bottom() < w->surface()->height() + 1,
                     qPrintable(what));
            continue;
        }
        // Left plus width is the first pixel after the box, so a text gets no spare pixel at the
        // right edge, unlike the frames above.
        QVERIFY2(box.left() >= 0 && box.top() >= 0 &&
                     box.left() + box.width() <= w->surface()->width(),
                 qPrintable(what + QStringLiteral(" lies outside the window")));
        // Below the buttons' Top a text may run only where its glyphs end left of them.
        const bool aboveButtons = box.top() + box.height() <= buttonTop;
        // An empty text has no glyphs to measure, so its whole box must keep left of the buttons
        // and inside the window.
        if (lesson && !aboveButtons && t->Text().isEmpty())
            QVERIFY2(box.left() + box.width() <= buttonLeft &&
                         box.top() + box.height() <= w->surface()->height(),
                     qPrintable(what + QStringLiteral(" reaches the button row")));
        // Past this point the checks work on glyphs, and an empty text has none.
        if (t->Text().isEmpty())
            continue;
        const TextStyle style = styleOf(*t);
        // Only a multiline text is broken at the width of its box; any other passes 0.0 as its
        // width.
        const QStringList lines = LineBreaker::lines(
            t->Text(), StateProbe::Multiline(*t) ? t->Width() : 0.0,
            [&style](const QString& s) { return FontMapper::width(style, s); });
        const Ink ink = inkOf(*t, lines);
        // Here the glyphs count and not the box. With the first button at 332, a box from 143 to
        // 389 passes if its glyphs are 180 wide, as they end at 323.
        if (lesson && !aboveButtons)
            QVERIFY2(box.left() + ink.right <= buttonLeft &&
                         box.top() + box.height() <= w->surface()->height(),
                     qPrintable(QStringLiteral("%1 reaches the button row: its glyphs end at %2")
                                    .arg(what)
                                    .arg(box.left() + ink.right)));
        // The small allowance takes up rounding in the sums of fractional widths; a real overrun
        // is larger than that.
        QVERIFY2(ink.right <= t->Width() + 0.01,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in a box %4 wide")
                                .arg(what, lines.join(QLatin1Char('|')))
                                .arg(ink.right)
                                .arg(t->Width())));
        // The depth comes from the lowest glyph of any line, so a text that wraps into one line
        // too many fails here even when every line fits in width.
        QVERIFY2(ink.bottom <= t->Height() + 0.01,
                 qPrintable(QStringLiteral("%1: \"%2\" reaches %3 in a box %4 high")
                                .arg(what, lines.join(QLatin1Char('|')))
                                .arg(ink.bottom)
                                .arg(t->Height())));
    }
}

// Each box is left, top, width and height as the page file must give them. The same law may have
// another box on another page, such as 106 wide on page 205 and 206 wide on page 206, so each page
// has a row of its own.
void TestPageEngine::lawLinesKeepTheirBoxes_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("box");
    // The texts are compared whole, so the number of blanks in each gap counts.
    const QString distributive = QStringLiteral("a(b + c)  =  a x b  +  a x c.");
    const QString commutative = QStringLiteral("a x b  =  b x a.");
    const QString product = QStringLiteral("(ab)    = a   b");
    QTest::newRow("2: the piece - 8a of the re-arranged row") << "HelpWindow2" << "- 8a" << QRect(69, 155, 39, 18);
    QTest::newRow("9: Distributive Law") << "HelpWindow9" << "Distributive Law:" << QRect(18, 386, 145, 17);
    QTest::newRow("9: the distributive law") << "HelpWindow9" << distributive << QRect(143, 386, 246, 17);
    QTest::newRow("9: Commutative Law, beside the buttons") << "HelpWindow9" << "Commutative Law:" << QRect(18, 403, 145, 17);
    QTest::newRow("9: the commutative law") << "HelpWindow9" << commutative << QRect(143, 403, 123, 19);
    QTest::newRow("10: Commutative Law") << "HelpWindow10" << "Commutative Law:" << QRect(23, 394, 145, 17);
    QTest::newRow("10: the commutative law") << "HelpWindow10" << commutative << QRect(147, 394, 123, 19);
    QTest::newRow("11: Commutative Law") << "HelpWindow11" << "Commutative Law:" << QRect(23, 395, 145, 17);
    QTest::newRow("11: the commutative law") << "HelpWindow11" << commutative << QRect(148, 395, 123, 19);
    QTest::newRow("12: Distributive Law") << "HelpWindow12" << "Distributive Law:" << QRect(18, 386, 145, 17);
    QTest::newRow("12: the distributive law") << "HelpWindow12" << distributive << QRect(143, 386, 246, 17);
    QTest::newRow("12: Commutative Law") << "HelpWindow12" << "Commutative Law:" << QRect(18, 402, 145, 17);
    QTest::newRow("12: the commutative law") << "HelpWindow12" << commutative << QRect(143, 402, 123, 16);
    QTest::newRow("205: power of a product") << "HelpWindow205" << product << QRect(38, 394, 106, 20);
    QTest::newRow("206: power of a product") << "HelpWindow206" << product << QRect(39, 392, 206, 20);
    QTest::newRow("207: power of a product") << "HelpWindow207" << product << QRect(39, 388, 206, 20);
    QTest::newRow("208: power of a power") << "HelpWindow208" << "(a   )   = a" << QRect(167, 396, 116, 18);
    QTest::newRow("209: power of a product") << "HelpWindow209" << product << QRect(164, 401, 106, 20);
    QTest::newRow("210: power of a product") << "HelpWindow210" << product << QRect(167, 399, 106, 20);
    QTest::newRow("212: quotient of powers") << "HelpWindow212" << "a    \u00F7  a   = a" << QRect(39, 392, 206, 20);
}

// The law lines at the foot of a page stand under the examples, each law on a line of its
// own, in a box of its own size; where a text is written twice, the one at the box's place.
void TestPageEngine::lawLinesKeepTheirBoxes() {
    // Works on the page's data alone; no window is built, so the boxes are those written in the
    // file.
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(QRect, box);
    const std::shared_ptr<const PageData> data = PageEngine::data(page);
    QVERIFY(data);
    // Collected by text only. A law that was moved or resized is therefore still found, and the
    // comparison at the end can show both its box and the expected one.
    QList<QRect> found;
    for (const ControlSettings& c : data->controls)
        if (c.Text == text)
            found << QRect(c.Left, c.Top, c.Width, c.Height);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    if (found.size() > 1) {
        for (const QRect& r : found)
            if (r.topLeft() == box.topLeft())
                found = {r};
    }
    QCOMPARE(found.size(), 1);
    // Compares width and height as well as the place.
    QCOMPARE(found.first(), box);
}

// A page read from one resources folder does not stand in for the page of the same
// name in another: each folder's file is read and checked on its own.
void TestPageEngine::aPageOfAnotherFolderIsReadAfresh() {
    QTemporaryDir sound, damaged;
    for (QTemporaryDir* dir : {&sound, &damaged})
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("pages")));
    const auto put = [](const QTemporaryDir& dir, const QByteArray& bytes) {
        // The file object goes out of scope at the end of the lambda, which closes it and writes
        // out its bytes before any page is read.
        QFile f(dir.filePath(QStringLiteral("pages/P.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(sound, pageWith(QString()));
    put(damaged, pageWith(QStringLiteral(R"(, {"name": "T", "rect": [1, 2, 3, 4], "size": "big"})")));
    // The folder is switched for the length of one call only, so each read names the folder it
    // works in.
    const auto read = [](const QTemporaryDir& dir, QString* error) {
        ScopedResourcesFolder folder{FolderItem(dir.path())};
        return PageEngine::data(QStringLiteral("P"), error) != nullptr;
    };
    // One string serves all three reads. After the damaged one it holds a message, so the last
    // check also shows that a good read clears it.
    QString error;
    QVERIFY2(read(sound, &error), qPrintable(error));
    QVERIFY(!read(damaged, &error));
    QVERIFY2(error.endsWith(QStringLiteral("\"size\" must be a whole number")), qPrintable(error));
    // Going back to the first folder shows that the damaged file has not taken the place of the
    // sound one.
    QVERIFY2(read(sound, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
}

void TestPageEngine::aDamagedFileNeverBuildsAPage() {
    // A page with no file does not exist: nothing opens, nothing is said.
    RecordingAlertSink alerts;
    // From here to the end of the case, alerts go into the list and not to the screen.
    ScopedAlertSink scope(alerts);
    QVERIFY(!PageEngine::exists(QStringLiteral("HelpWindow999")));
    QVERIFY(!PageEngine::open(QStringLiteral("HelpWindow999")));
    // Checked before the damaged file comes in, so that the single message counted later can only
    // belong to that file.
    QVERIFY(alerts.messages.isEmpty());

    // A damaged file: no window at all, and the pupil is told which page and item.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pages")));
    QFile f(dir.filePath(QStringLiteral("pages/HelpWindow998.json")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"page": "HelpWindow998", "kind": "lesson", "window": {"width": 450, "height": 428},
               "items": [{"kind": "PushButton", "name": "CButton", "role": "close", "rect": [332, 404, 52, 18]},
                         {"name": "T", "rect": [1, 2, 3, 4], "size": "big"}]})");
    // The file object lives on to the end of the case, so it has to be closed here for its bytes
    // to be on disk when the page is read.
    f.close();
    ScopedResourcesFolder folder{FolderItem(dir.path())};
    // exists() answers yes for a damaged file: it tells whether the page has a file, not whether
    // the file can be read.
    QVERIFY(PageEngine::exists(QStringLiteral("HelpWindow998")));
    QVERIFY(!PageEngine::page(QStringLiteral("HelpWindow998")));
    QVERIFY(!PageEngine::open(QStringLiteral("HelpWindow998")));
    // Looks for a window left over from a build that stopped halfway.
    QVERIFY(WindowRegistry::openWindows().empty());
    // The two failed calls above leave one message between them, so the pupil is not told twice.
    QCOMPARE(alerts.messages.size(), 1);
    // Only the end is compared, which leaves the words before the page's name free to change.
    QVERIFY2(alerts.messages[0].endsWith(
                 QStringLiteral("HelpWindow998: item 2 \"T\": \"size\" must be a whole number")),
             qPrintable(alerts.messages[0]));
}

// Pictures of every page for the eye, into the folder TQ_PAGE_SHOTS names: as opened
// in tutorial mode and, for a revision page, with every step revealed.
void TestPageEngine::pictures() {
    const QString folder = qEnvironmentVariable("TQ_PAGE_SHOTS");
    // Skipped and not passed, so an ordinary run does not look as if pictures had been made.
    if (folder.isEmpty())
        QSKIP("TQ_PAGE_SHOTS names no folder");
    module1().N = 0;
    for (const QString& name : pageNames()) {
        PageWindow* w = PageEngine::page(name);
        QVERIFY(w);
        QVERIFY(w->surface()->window()->grab().save(QStringLiteral("%1/%2.png").arg(folder, name)));
        // A page without steps looks the same throughout, so one picture is enough.
        if (StateProbe::data(*w).reveal.isEmpty())
            continue;
        // Each pass pushes every step button that is shown and enabled, and the loop ends after a
        // pass that pushes none. A button with two steps that then goes away takes two passes and
        // a third to find nothing; a button that appears only after a later one is pushed is
        // caught on the next pass. The loop relies on each button ending up hidden or disabled.
        for (bool more = true; more;) {
            more = false;
            for (Control* c : w->controls()) {
                auto* b = qobject_cast<PushButton*>(c);
                if (b && StateProbe::data(*w).reveal.contains(b->Name()) && b->isShownInWindow() && b->Enabled()) {
                    b->Push();
                    more = true;
                }
            }
        }
        // Saved under a second name, so the picture of the page as opened is kept beside it.
        QVERIFY(w->surface()->window()->grab().save(
            QStringLiteral("%1/%2-revealed.png").arg(folder, name)));
    }
}

// Supplies main. The generated moc file is included below it because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestPageEngine)
#include "tst_pageengine.moc"
