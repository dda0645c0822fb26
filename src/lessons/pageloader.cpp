/*
 * Turns the JSON text of one page into a checked PageData, or into one message saying where the
 * text breaks the schema. PageLoader::read parses the JSON and hands the root object to a Reader,
 * which settles the behaviour and styles before the items, and the items before the reveal steps,
 * because the later parts look names up in the earlier ones. A failed check throws a SchemaError
 * that PageLoader::read catches, so reading stops at the first breach and no half-filled page is
 * returned.
 */
#include "lessons/pageloader.h"

#include "lessons/pagebehaviour.h"
#include "platform/controlkind.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <stdexcept>

namespace tq {

namespace {

// A breach of the schema, already worded for the reader of the error.
struct SchemaError : std::runtime_error {
    // The message is kept as UTF-8 and PageLoader::read turns it back with fromStdString, so names
    // with letters beyond ASCII come through unchanged.
    explicit SchemaError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// PageLoader::isCondition searches this list, and a link whose "if" is not in it is refused, so a
// new condition has to be entered here before a page can name it.
constexpr std::array kConditions{"EasyCkBox", "NveIndices"};

// readItem compares an item's "kind" with controlKindName of these entries, so a kind left out of
// the list cannot be used in a page file, even if the enum has it.
constexpr std::array kKinds{
    ControlKind::StaticText, ControlKind::PushButton, ControlKind::TextField,
    ControlKind::TextArea,   ControlKind::CheckBox,   ControlKind::Canvas,
    ControlKind::ImageWell,  ControlKind::Separator,  ControlKind::Line,
    ControlKind::Rectangle,  ControlKind::Timer,      ControlKind::SpriteSurface,
};

// The keys an item (or a style) may carry besides "kind", "name" and "style".
const QSet<QString>& propertyKeys() {
    // An entry here is not enough for a property to work: the key also needs an entry in
    // plainProperties or a branch in Reader::applyProperty, which passes over a key it does not
    // know without an error. A key missing here is refused by onlyKeys before it gets that far.
    static const QSet<QString> keys{
        QStringLiteral("rect"),      QStringLiteral("line"),        QStringLiteral("text"),
        QStringLiteral("font"),      QStringLiteral("size"),        QStringLiteral("bold"),
        QStringLiteral("italic"),    QStringLiteral("underline"),   QStringLiteral("color"),
        QStringLiteral("back"),      QStringLiteral("align"),       QStringLiteral("multiline"),
        QStringLiteral("visible"),   QStringLiteral("enabled"),     QStringLiteral("default"),
        QStringLiteral("cancel"),    QStringLiteral("tab"),         QStringLiteral("tabStop"),
        QStringLiteral("limit"),     QStringLiteral("readOnly"),    QStringLiteral("fill"),
        QStringLiteral("border"),    QStringLiteral("borderColor"), QStringLiteral("lineColor"),
        QStringLiteral("mode"),      QStringLiteral("period"),      QStringLiteral("parent"),
        QStringLiteral("role"),      QStringLiteral("on"),
    };
    return keys;
}

// The properties that take one plain value, by the kind of value, each with the setting
// it makes.  The others ("rect", "line", "text", "size", "align", "role", "on") are read
// by Reader::applyProperty itself.
struct PlainProperties {
    // Plain function pointers, so value() on a key that is not in the table gives a null pointer,
    // which applyProperty uses as its test for moving on to the next table.
    QHash<QString, void (*)(ControlSettings&, bool)> booleans;
    QHash<QString, void (*)(ControlSettings&, int)> integers;
    QHash<QString, void (*)(ControlSettings&, const QColor&)> colours;
    QHash<QString, void (*)(ControlSettings&, const QString&)> strings;
};

const PlainProperties& plainProperties() {
    using C = ControlSettings;
    // A key belongs in one table at most, since applyProperty takes the first that has it. The
    // lambdas must capture nothing, or they could not be stored as function pointers.
    static const PlainProperties table{
        {
            {QStringLiteral("bold"), [](C& c, bool on) { c.bold(on); }},
            {QStringLiteral("italic"), [](C& c, bool on) { c.italic(on); }},
            {QStringLiteral("underline"), [](C& c, bool on) { c.underline(on); }},
            {QStringLiteral("multiline"), [](C& c, bool on) { c.multiline(on); }},
            {QStringLiteral("visible"), [](C& c, bool on) { c.visible(on); }},
            {QStringLiteral("enabled"), [](C& c, bool on) { c.enabled(on); }},
            {QStringLiteral("default"), [](C& c, bool on) { c.defaultButton(on); }},
            {QStringLiteral("cancel"), [](C& c, bool on) { c.cancelButton(on); }},
            {QStringLiteral("tabStop"), [](C& c, bool on) { c.TabStop = on; }},
            {QStringLiteral("readOnly"), [](C& c, bool on) { c.readOnly(on); }},
        },
        {
            {QStringLiteral("tab"), [](C& c, int n) { c.tab(n); }},
            {QStringLiteral("limit"), [](C& c, int n) { c.limit(n); }},
            {QStringLiteral("border"), [](C& c, int n) { c.border(n); }},
            {QStringLiteral("mode"), [](C& c, int n) { c.mode(n); }},
            {QStringLiteral("period"), [](C& c, int n) { c.period(n); }},
        },
        {
            {QStringLiteral("color"), [](C& c, const QColor& k) { c.color(k); }},
            {QStringLiteral("back"), [](C& c, const QColor& k) { c.back(k); }},
            {QStringLiteral("fill"), [](C& c, const QColor& k) { c.fill(k); }},
            {QStringLiteral("borderColor"), [](C& c, const QColor& k) { c.borderColor(k); }},
            {QStringLiteral("lineColor"), [](C& c, const QColor& k) { c.lineColor(k); }},
        },
        {
            {QStringLiteral("font"), [](C& c, const QString& t) { c.TextFont = t; }},
            {QStringLiteral("parent"), [](C& c, const QString& t) { c.parent(t); }},
        },
    };
    return table;
}

// Keys such as "_note" are remarks: onlyKeys lets them pass, and the loops over styles, an item's
// keys and reveal buttons skip them.
bool isComment(const QString& key) { return key.startsWith(QLatin1Char('_')); }

// Serves for page names and control names alike: a letter, then letters or digits. "Step2" passes,
// while "2Step", "my_page" and the empty string fail.
bool isPageName(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    return re.match(s).hasMatch();
}

// Reads one page. While it works it keeps the place reached for the messages, the styles by name
// and the behaviour the page named; the values read are collected in the PageData passed from
// method to method. A helper that returns has checked its input, so callers use the result without
// testing its type again.
class Reader {
public:
    Reader(QString fileName, const PageLoader::BehaviourLookup& behaviours)
        : m_page(std::move(fileName)), m_behaviours(behaviours) {}

    PageData read(const QJsonObject& root);

private:
    // Never returns, which the code after a check relies on: readItem dereferences `kind` right
    // after failing on an empty one, and alignment ends in fail without a return. Filling all
    // three places in one arg call keeps a "%1" quoted from the file from being taken for a
    // placeholder.
    [[noreturn]] void fail(const QString& what) const {
        throw SchemaError(QStringLiteral("%1: %2%3").arg(m_page, m_where, what));
    }
    // Sets the place for all messages until the next call, so it has to come before the checks it
    // describes. After at("item 3"), a message for the page Ratio starts with "Ratio: item 3: ";
    // an empty place leaves the page name alone.
    void at(const QString& where) { m_where = where.isEmpty() ? QString() : where + QStringLiteral(": "); }

    void onlyKeys(const QJsonObject& o, const QSet<QString>& allowed, const QString& what) const;
    int integer(const QJsonValue& v, const QString& key) const;
    bool boolean(const QJsonValue& v, const QString& key) const;
    QString string(const QJsonValue& v, const QString& key) const;
    QColor colour(const QJsonValue& v, const QString& key) const;
    std::vector<RevealSet> changes(const QJsonValue& v, const PageData& page) const;
    QStringList names(const QJsonValue& v, const QString& key) const;
    std::array<int, 4> four(const QJsonValue& v, const QString& key) const;

    void readWindow(const QJsonValue& v, PageData& page);
    void readStyles(const QJsonValue& v);
    PageLink readLink(const QJsonValue& v, const QString& key);
    void readItem(const QJsonObject& o, int number, PageData& page);
    void applyProperty(const QString& key, const QJsonValue& v, ControlSettings& c,
                       QString& role, QJsonObject& on, bool& placed);
    QString textLines(const QJsonValue& v, const QString& key) const;
    int alignment(const QJsonValue& v, const QString& key) const;
    void readReveal(const QJsonValue& v, PageData& page);
    void checkWhole(PageData& page);

    QString m_page;
    QString m_where;
    const PageLoader::BehaviourLookup& m_behaviours;
    // Stays null when the page names no behaviour; an "on" handler or a step's "call" is then an
    // error.
    const PageBehaviourKind* m_behaviour = nullptr;
    // Kept as raw JSON. The values are checked by applyProperty when an item uses the style, and
    // the error then names that item.
    QHash<QString, QJsonObject> m_styles;
};

// `what` names the object in the message. A misspelt key has to be caught here, because the
// readers ask for optional keys by name and would otherwise treat it as absent.
void Reader::onlyKeys(const QJsonObject& o, const QSet<QString>& allowed,
                      const QString& what) const {
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!allowed.contains(it.key()) && !isComment(it.key()))
            fail(QStringLiteral("unknown key \"%1\" in %2").arg(it.key(), what));
    }
}

// The fallback 0.5 is no whole number, so a value of another type cannot pass through it. 12 and
// 12.0 give 12; 12.5 is cut to 12, which differs from 12.5, and fails. A missing key arrives as an
// undefined value and fails too.
int Reader::integer(const QJsonValue& v, const QString& key) const {
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != double(int(d)))
        fail(QStringLiteral("\"%1\" must be a whole number").arg(key));
    return int(d);
}

bool Reader::boolean(const QJsonValue& v, const QString& key) const {
    if (!v.isBool())
        fail(QStringLiteral("\"%1\" must be true or false").arg(key));
    return v.toBool();
}

QString Reader::string(const QJsonValue& v, const QString& key) const {
    if (!v.isString())
        fail(QStringLiteral("\"%1\" must be a string").arg(key));
    return v.toString();
}

// The pattern is stricter than QColor, which would also take names such as "red" or the short form
// #F00.
QColor Reader::colour(const QJsonValue& v, const QString& key) const {
    static const QRegularExpression re(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString s = string(v, key);
    if (!re.match(s).hasMatch())
        fail(QStringLiteral("\"%1\" must be a colour written #RRGGBB, not \"%2\"").arg(key, s));
    return QColor(s);
}

// A single name gives a list of one, so "show": "Text1" and "show": ["Text1"] mean the same. An
// empty list is accepted, and whether the names exist is checked elsewhere.
QStringList Reader::names(const QJsonValue& v, const QString& key) const {
    if (v.isString())
        return {v.toString()};
    if (!v.isArray())
        fail(QStringLiteral("\"%1\" must be a name or a list of names").arg(key));
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out << string(e, key);
    return out;
}

std::array<int, 4> Reader::four(const QJsonValue& v, const QString& key) const {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 4)
        fail(QStringLiteral("\"%1\" must be a list of four whole numbers").arg(key));
    return {integer(a[0], key), integer(a[1], key), integer(a[2], key), integer(a[3], key)};
}

void Reader::readWindow(const QJsonValue& v, PageData& page) {
    at(QStringLiteral("window"));
    if (!v.isObject())
        fail(QStringLiteral("\"window\" must be an object"));
    const QJsonObject o = v.toObject();
    onlyKeys(o,
             {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("back"),
              QStringLiteral("title"), QStringLiteral("placement")},
             QStringLiteral("the window"));
    if (!o.contains(QStringLiteral("width")) || !o.contains(QStringLiteral("height")))
        fail(QStringLiteral("\"width\" and \"height\" are required"));
    WindowSettings w;
    w.title(o.contains(QStringLiteral("title")) ? string(o[QStringLiteral("title")], QStringLiteral("title"))
                                                : QStringLiteral("TermoQuill"));
    w.frame(FrameKind::MovableModal);
    w.size(integer(o[QStringLiteral("width")], QStringLiteral("width")),
           integer(o[QStringLiteral("height")], QStringLiteral("height")));
    if (w.Width < 64 || w.Height < 64)
        fail(QStringLiteral("the window must be at least 64 x 64"));
    if (o.contains(QStringLiteral("back")))
        w.back(colour(o[QStringLiteral("back")], QStringLiteral("back")));
    w.placement(o.contains(QStringLiteral("placement"))
                    ? integer(o[QStringLiteral("placement")], QStringLiteral("placement"))
                    : 3);
    // Left only by its own buttons: no close box, no zoom or minimise box, fixed size.
    w.closeButton(false);
    w.resizable(false);
    w.menuBar(true);
    page.window = w;
}

void Reader::readStyles(const QJsonValue& v) {
    at(QStringLiteral("styles"));
    if (!v.isObject())
        fail(QStringLiteral("\"styles\" must be an object"));
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (isComment(it.key()))
            continue;
        at(QStringLiteral("style \"%1\"").arg(it.key()));
        if (!it.value().isObject())
            fail(QStringLiteral("a style must be an object"));
        const QJsonObject style = it.value().toObject();
        // A copy of the shared set, with "kind" added so that a style can fix the kind of its
        // items. "name" is not added, because two items using the style would then get the same
        // name.
        QSet<QString> allowed = propertyKeys();
        allowed.insert(QStringLiteral("kind"));
        onlyKeys(style, allowed, QStringLiteral("the style"));
        m_styles.insert(it.key(), style);
    }
}

// Calls itself for the two branches, so choices may be nested. {"if": "EasyCkBox", "then":
// "Easy1", "else": null} becomes a choice between the page Easy1 and nowhere, and a branch left
// out counts as null. The form of a page name is checked, not whether such a page exists.
PageLink Reader::readLink(const QJsonValue& v, const QString& key) {
    if (v.isNull() || v.isUndefined())
        return {};
    if (v.isString()) {
        if (!isPageName(v.toString()))
            fail(QStringLiteral("\"%1\" names no page: \"%2\"").arg(key, v.toString()));
        return PageLink::to(v.toString());
    }
    if (!v.isObject())
        fail(QStringLiteral("\"%1\" must be a page name, null or a choice {\"if\", \"then\", \"else\"}").arg(key));
    const QJsonObject o = v.toObject();
    onlyKeys(o, {QStringLiteral("if"), QStringLiteral("then"), QStringLiteral("else")},
             QStringLiteral("a link"));
    const QString condition = string(o[QStringLiteral("if")], QStringLiteral("if"));
    if (!PageLoader::isCondition(condition))
        fail(QStringLiteral("unknown condition \"%1\"").arg(condition));
    return PageLink::choice(condition, readLink(o[QStringLiteral("then")], key),
                            readLink(o[QStringLiteral("else")], key));
}

// A list holds one string per line, joined by carriage returns: two lines get one return between
// them and none at the end. An empty list gives an empty text.
QString Reader::textLines(const QJsonValue& v, const QString& key) const {
    if (!v.isArray())
        return string(v, key);
    QStringList lines;
    for (const QJsonValue& line : v.toArray())
        lines << string(line, key);
    return lines.join(QLatin1Char('\r'));
}

// Takes the number or the word for it: "left" is 0, either spelling of centre is 1 and "right" is
// 2. A value that is no string goes through integer first, so true or 1.5 fails there before the
// range is tested.
int Reader::alignment(const QJsonValue& v, const QString& key) const {
    if (!v.isString()) {
        const int a = integer(v, key);
        if (a < 0 || a > 2)
            fail(QStringLiteral("\"align\" must be 0, 1 or 2"));
        return a;
    }
    const QString a = v.toString();
    if (a == QLatin1String("left"))
        return 0;
    if (a == QLatin1String("centre") || a == QLatin1String("center"))
        return 1;
    if (a == QLatin1String("right"))
        return 2;
    fail(QStringLiteral("\"align\" must be left, centre or right, not \"%1\"").arg(a));
}

// Applies one key to the settings, trying the four tables first and then the keys with rules of
// their own. The role and the events are handed back through `role` and `on` for readItem to
// check, and `placed` tells it whether a position was given. A key without a branch does nothing,
// which lets the remark keys of a style pass through.
void Reader::applyProperty(const QString& key, const QJsonValue& v, ControlSettings& c,
                           QString& role, QJsonObject& on, bool& placed) {
    const PlainProperties& plain = plainProperties();
    if (const auto setFlag = plain.booleans.value(key)) {
        setFlag(c, boolean(v, key));
    } else if (const auto setNumber = plain.integers.value(key)) {
        setNumber(c, integer(v, key));
    } else if (const auto setColour = plain.colours.value(key)) {
        setColour(c, colour(v, key));
    } else if (const auto setString = plain.strings.value(key)) {
        setString(c, string(v, key));
    } else if (key == QLatin1String("rect")) {
        const auto r = four(v, key);
        if (r[2] < 0 || r[3] < 0)
            fail(QStringLiteral("\"rect\" must not have a negative width or height"));
        c.at(r[0], r[1], r[2], r[3]);
        placed = true;
    } else if (key == QLatin1String("line")) {
        // The end points are kept beside the position, whose width and height are the differences:
        // [10, 50, 110, 20] gives x 10, y 50, width 100 and height -30. A line may run up or to
        // the left, so the test for negative sizes made for "rect" is not applied here.
        const auto l = four(v, key);
        c.X1 = l[0];
        c.Y1 = l[1];
        c.X2 = l[2];
        c.Y2 = l[3];
        c.at(l[0], l[1], l[2] - l[0], l[3] - l[1]);
        placed = true;
    } else if (key == QLatin1String("text")) {
        c.text(textLines(v, key));
    } else if (key == QLatin1String("size")) {
        const int size = integer(v, key);
        if (size <= 0)
            fail(QStringLiteral("\"size\" must be above 0"));
        c.size(size);
    } else if (key == QLatin1String("align")) {
        c.align(alignment(v, key));
    } else if (key == QLatin1String("role")) {
        role = string(v, key);
    } else if (key == QLatin1String("on")) {
        if (!v.isObject())
            fail(QStringLiteral("\"on\" must map event names to handler names"));
        const QJsonObject more = v.toObject();
        for (auto it = more.begin(); it != more.end(); ++it)
            on.insert(it.key(), it.value());
    }
}

// Merges style and item, settles kind and name, applies the properties, then checks what depends
// on several of them together. `number` counts from 1 and also names an unnamed item: the seventh
// becomes Item7, which fails if an earlier item already took that name.
void Reader::readItem(const QJsonObject& o, int number, PageData& page) {
    at(QStringLiteral("item %1").arg(number));
    // The name goes into the place early, so that a wrong key or an unknown style is reported with
    // it; the place is set again below once the final name is settled.
    if (o.contains(QStringLiteral("name")))
        at(QStringLiteral("item %1 \"%2\"").arg(number).arg(string(o[QStringLiteral("name")], QStringLiteral("name"))));
    QSet<QString> allowed = propertyKeys();
    allowed += QSet<QString>{QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("style"),
                             QStringLiteral("over"), QStringLiteral("numerator")};
    onlyKeys(o, allowed, QStringLiteral("an item"));

    // The style first, then the item's own keys over it.
    QJsonObject merged;
    if (o.contains(QStringLiteral("style"))) {
        const QString style = string(o[QStringLiteral("style")], QStringLiteral("style"));
        if (!m_styles.contains(style))
            fail(QStringLiteral("unknown style \"%1\"").arg(style));
        merged = m_styles.value(style);
    }
    // insert replaces a whole value, so nothing is mixed inside a key: an item with its own "on"
    // loses all the events of its style's "on". "over" and "numerator" are left out because they
    // are read from the item itself further down.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!isComment(it.key()) && it.key() != QLatin1String("style") &&
            it.key() != QLatin1String("over") && it.key() != QLatin1String("numerator"))
            merged.insert(it.key(), it.value());

    const QString kindName = merged.contains(QStringLiteral("kind"))
                                 ? string(merged[QStringLiteral("kind")], QStringLiteral("kind"))
                                 : QStringLiteral("StaticText");
    std::optional<ControlKind> kind;
    for (ControlKind k : kKinds)
        if (controlKindName(k) == kindName)
            kind = k;
    if (!kind)
        fail(QStringLiteral("unknown kind \"%1\"").arg(kindName));

    const QString name = merged.contains(QStringLiteral("name"))
                             ? string(merged[QStringLiteral("name")], QStringLiteral("name"))
                             : QStringLiteral("Item%1").arg(number);
    if (!isPageName(name))
        fail(QStringLiteral("\"%1\" is no control name").arg(name));
    at(QStringLiteral("item %1 \"%2\"").arg(number).arg(name));
    // Names must be unique, since roles, parents, handlers and reveal steps refer to a control by
    // its name alone.
    if (page.control(name))
        fail(QStringLiteral("a second control named \"%1\"").arg(name));

    ControlSettings c = ctl::make(*kind, name, 0, 0, 0, 0);
    // The pages' coordinates are laid out for the tight line spacing.
    c.tightLines();
    QString role;
    QJsonObject on;
    bool placed = false;
    for (auto it = merged.begin(); it != merged.end(); ++it) {
        if (it.key() == QLatin1String("kind") || it.key() == QLatin1String("name"))
            continue;
        applyProperty(it.key(), it.value(), c, role, on, placed);
    }
    // Comparing the two booleans covers both mistakes at once: a Line without "line", and another
    // kind that has it. The message is then chosen by the kind.
    if (merged.contains(QStringLiteral("line")) != (*kind == ControlKind::Line))
        fail(*kind == ControlKind::Line ? QStringLiteral("a Line needs \"line\": [x1, y1, x2, y2]")
                                        : QStringLiteral("only a Line has \"line\""));
    // A Timer may do without a position. A Line has its position from "line", which sets `placed`
    // as well.
    if (!placed && *kind != ControlKind::Timer)
        fail(QStringLiteral("\"rect\" is required"));
    // Items are appended in file order, and this one not until the end of the method, so a parent
    // has to stand earlier in the list and an item cannot be its own parent.
    if (!c.InitialParent.isEmpty() && !page.control(c.InitialParent))
        fail(QStringLiteral("the parent \"%1\" is not an earlier item").arg(c.InitialParent));

    if (!role.isEmpty()) {
        if (role != QLatin1String("close") && role != QLatin1String("next") &&
            role != QLatin1String("back"))
            fail(QStringLiteral("unknown role \"%1\" (close, next or back)").arg(role));
        if (*kind != ControlKind::PushButton)
            fail(QStringLiteral("only a PushButton can have a role"));
        // A role leads to one control name, and a second insert under the same role would replace
        // the first button.
        if (page.roles.contains(role))
            fail(QStringLiteral("a second \"%1\" button").arg(role));
        page.roles.insert(role, name);
    }

    // The event must be known, the behaviour must have the handler, and the handler's shape must
    // equal the event's, so a wrong pairing shows when the page is read, not when the event fires.
    for (auto it = on.begin(); it != on.end(); ++it) {
        const auto event = controlEventFromName(it.key());
        if (!event)
            fail(QStringLiteral("unknown event \"%1\"").arg(it.key()));
        const QString handler = string(it.value(), it.key());
        if (!m_behaviour)
            fail(QStringLiteral("the handler \"%1\" needs the page to name its \"behaviour\"").arg(handler));
        if (!m_behaviour->has(handler))
            fail(QStringLiteral("behaviour \"%1\" has no handler \"%2\"").arg(m_behaviour->name, handler));
        if (m_behaviour->shapeOf(handler) != handlerShapeOf(*event))
            fail(QStringLiteral("the handler \"%1\" does not fit the %2 event").arg(handler, it.key()));
        page.handlers.push_back({name, it.key(), handler});
    }

    // How the text stands among the others: over some on purpose, or as a numerator.
    if (o.contains(QStringLiteral("over")) || o.contains(QStringLiteral("numerator"))) {
        if (*kind != ControlKind::StaticText)
            fail(QStringLiteral("only a StaticText has \"over\" or \"numerator\""));
        if (o.contains(QStringLiteral("over"))) {
            // The names may belong to items further down, so nothing but a text naming itself is
            // refused here; checkWhole looks them up once all the items are in.
            const QStringList over = names(o[QStringLiteral("over")], QStringLiteral("over"));
            if (over.contains(name))
                fail(QStringLiteral("a text cannot stand over itself"));
            page.standsOver.insert(name, over);
        }
        if (o.contains(QStringLiteral("numerator")) && boolean(o[QStringLiteral("numerator")], QStringLiteral("numerator")))
            page.numerators << name;
    }
    page.controls.push_back(c);
}

// A step's "set": [{"name": "StaticText46", "color": "#FF0000", "text": "[Cancel by 4b.]"}],
// each naming a label of the page.
std::vector<RevealSet> Reader::changes(const QJsonValue& v, const PageData& page) const {
    if (!v.isArray())
        fail(QStringLiteral("\"set\" must be a list of changes"));
    std::vector<RevealSet> out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            fail(QStringLiteral("a change of \"set\" must be an object"));
        const QJsonObject o = e.toObject();
        onlyKeys(o, {QStringLiteral("name"), QStringLiteral("color"), QStringLiteral("text")},
                 QStringLiteral("a change"));
        RevealSet change;
        change.name = string(o[QStringLiteral("name")], QStringLiteral("name"));
        const ControlSettings* c = page.control(change.name);
        if (!c || c->Kind != ControlKind::StaticText)
            fail(QStringLiteral("\"set\" names no StaticText: \"%1\"").arg(change.name));
        // Both parts are optional, and a change that has neither is accepted. "text" takes a
        // single string here, not the list of lines that an item's text may be.
        if (o.contains(QStringLiteral("color")))
            change.color = colour(o[QStringLiteral("color")], QStringLiteral("color"));
        if (o.contains(QStringLiteral("text")))
            change.text = string(o[QStringLiteral("text")], QStringLiteral("text"));
        out.push_back(change);
    }
    return out;
}

// Has to run after the items, because buttons, shown and hidden controls, markers and pressed
// buttons are looked up among the page's controls. Each step is checked by itself first, then a
// button's steps are compared with each other.
void Reader::readReveal(const QJsonValue& v, PageData& page) {
    at(QStringLiteral("reveal"));
    if (!v.isObject())
        fail(QStringLiteral("\"reveal\" must map Continue buttons to their steps"));
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (isComment(it.key()))
            continue;
        const QString button = it.key();
        at(QStringLiteral("reveal of \"%1\"").arg(button));
        const ControlSettings* b = page.control(button);
        if (!b || b->Kind != ControlKind::PushButton)
            fail(QStringLiteral("\"%1\" is no PushButton of the page").arg(button));
        // Iterating over roles gives its values, so `role` holds the name of a button here, not
        // "close", "next" or "back".
        for (const QString& role : page.roles)
            if (role == button)
                fail(QStringLiteral("a frame button cannot reveal steps"));
        if (!it.value().isArray() || it.value().toArray().isEmpty())
            fail(QStringLiteral("the steps must be a list of at least one step"));
        const QJsonArray steps = it.value().toArray();
        std::vector<RevealStep> out;
        for (int i = 0; i < steps.size(); ++i) {
            at(QStringLiteral("reveal of \"%1\", step %2").arg(button).arg(i + 1));
            if (!steps[i].isObject())
                fail(QStringLiteral("a step must be an object"));
            const QJsonObject s = steps[i].toObject();
            onlyKeys(s,
                     {QStringLiteral("show"), QStringLiteral("hide"), QStringLiteral("marker"),
                      QStringLiteral("wait"), QStringLiteral("call"), QStringLiteral("press"),
                      QStringLiteral("set")},
                     QStringLiteral("a step"));
            RevealStep step;
            if (s.contains(QStringLiteral("show")))
                step.show = names(s[QStringLiteral("show")], QStringLiteral("show"));
            if (s.contains(QStringLiteral("hide")))
                step.hide = names(s[QStringLiteral("hide")], QStringLiteral("hide"));
            if (s.contains(QStringLiteral("marker")))
                step.marker = string(s[QStringLiteral("marker")], QStringLiteral("marker"));
            if (s.contains(QStringLiteral("wait")))
                step.wait = boolean(s[QStringLiteral("wait")], QStringLiteral("wait"));
            if (s.contains(QStringLiteral("call")))
                step.call = string(s[QStringLiteral("call")], QStringLiteral("call"));
            if (s.contains(QStringLiteral("press")))
                step.press = string(s[QStringLiteral("press")], QStringLiteral("press"));
            if (s.contains(QStringLiteral("set")))
                step.set = changes(s[QStringLiteral("set")], page);
            for (const QString& n : step.show + step.hide)
                if (!page.control(n))
                    fail(QStringLiteral("no control named \"%1\"").arg(n));
            // With three steps, i runs from 0 to 2: the steps at 0 and 1 must have a marker, and
            // the one at 2 may go without.
            const bool last = i == steps.size() - 1;
            if (!last && step.marker.isEmpty())
                fail(QStringLiteral("every step but the last needs a \"marker\""));
            // A waiting step may instead be marked by a control its animation shows at
            // its end, so that the next click waits for that end.
            if (!step.marker.isEmpty() && !step.show.contains(step.marker) && !step.wait)
                fail(QStringLiteral("the marker \"%1\" must be one of the controls the step shows").arg(step.marker));
            // Still needed after the test above: the marker of a waiting step need not be in
            // "show", so its name may not have been looked up yet.
            if (!step.marker.isEmpty() && !page.control(step.marker))
                fail(QStringLiteral("no control named \"%1\"").arg(step.marker));
            // Having the handler is not enough: its shape must be 0, so a handler with another
            // shape is refused. On a page without a behaviour, any "call" fails.
            if (!step.call.isEmpty() &&
                (!m_behaviour || !m_behaviour->has(step.call) || m_behaviour->shapeOf(step.call) != 0))
                fail(QStringLiteral("\"call\" names no handler of the page's behaviour: \"%1\"").arg(step.call));
            if (step.wait && step.call.isEmpty())
                fail(QStringLiteral("a waiting step must \"call\" the handler that starts its animation"));
            if (!step.press.isEmpty()) {
                const ControlSettings* p = page.control(step.press);
                if (!p || p->Kind != ControlKind::PushButton)
                    fail(QStringLiteral("\"press\" names no PushButton: \"%1\"").arg(step.press));
            }
            out.push_back(step);
        }
        // A marker hidden by a later step would send a click back to an earlier step.
        for (std::size_t k = 0; k < out.size(); ++k)
            for (std::size_t later = k + 1; later < out.size(); ++later)
                if (!out[k].marker.isEmpty() && out[later].hide.contains(out[k].marker)) {
                    // k and later count from 0, the messages from 1: if step 3 hides the marker of
                    // step 1, later is 2 and k is 0. The place is set again because the loop over
                    // the steps left it at the last one.
                    at(QStringLiteral("reveal of \"%1\", step %2").arg(button).arg(later + 1));
                    fail(QStringLiteral("hides \"%1\", the marker of step %2").arg(out[k].marker).arg(k + 1));
                }
        page.reveal.insert(button, out);
    }
}

// Checks the rules that tie separate parts of the page together. Buttons are demanded by the
// page's kind and its links, not the other way round: a button with the role "next" on a page
// without a next link passes.
void Reader::checkWhole(PageData& page) {
    for (auto it = page.standsOver.cbegin(); it != page.standsOver.cend(); ++it) {
        at(QStringLiteral("item \"%1\"").arg(it.key()));
        for (const QString& n : it.value()) {
            const ControlSettings* c = page.control(n);
            if (!c || c->Kind != ControlKind::StaticText)
                fail(QStringLiteral("\"over\" names no StaticText: \"%1\"").arg(n));
        }
    }
    at(QString());
    if (page.kind == PageKind::Lesson && !page.roles.contains(QStringLiteral("close")))
        fail(QStringLiteral("a lesson page needs a button with the role \"close\""));
    // A choice counts as leading somewhere even if both its branches are null, because isNowhere
    // looks at the condition as well, so it needs the button too.
    if (!page.next.isNowhere() && !page.roles.contains(QStringLiteral("next")))
        fail(QStringLiteral("\"links\" has a next page but no button has the role \"next\""));
    if (!page.back.isNowhere() && !page.roles.contains(QStringLiteral("back")))
        fail(QStringLiteral("\"links\" has a back page but no button has the role \"back\""));
}

// The order of the steps here is fixed, whatever the order of the keys in the file. m_where starts
// out empty, so an error in the first keys is reported with the page name alone.
PageData Reader::read(const QJsonObject& root) {
    PageData page;
    onlyKeys(root,
             {QStringLiteral("page"), QStringLiteral("kind"), QStringLiteral("code"),
              QStringLiteral("behaviour"), QStringLiteral("window"), QStringLiteral("styles"),
              QStringLiteral("links"), QStringLiteral("items"), QStringLiteral("reveal")},
             QStringLiteral("the page"));
    for (const char* required : {"page", "kind", "window", "items"})
        if (!root.contains(QLatin1String(required)))
            fail(QStringLiteral("\"%1\" is required").arg(QLatin1String(required)));

    page.name = string(root[QStringLiteral("page")], QStringLiteral("page"));
    // m_page is the name the caller passed in, so a file copied under a new name without changing
    // its "page" is refused.
    if (page.name != m_page)
        fail(QStringLiteral("the file holds the page \"%1\"").arg(page.name));
    const QString kind = string(root[QStringLiteral("kind")], QStringLiteral("kind"));
    if (kind == QLatin1String("lesson"))
        page.kind = PageKind::Lesson;
    else if (kind == QLatin1String("revision"))
        page.kind = PageKind::Revision;
    else
        fail(QStringLiteral("\"kind\" must be \"lesson\" or \"revision\", not \"%1\"").arg(kind));
    if (root.contains(QStringLiteral("code"))) {
        page.code = integer(root[QStringLiteral("code")], QStringLiteral("code"));
        if (page.code <= 0)
            fail(QStringLiteral("\"code\" must be above 0"));
    }
    if (root.contains(QStringLiteral("behaviour"))) {
        page.behaviour = string(root[QStringLiteral("behaviour")], QStringLiteral("behaviour"));
        // The lookup itself may be empty; a page that names a behaviour is then refused as if the
        // name were unknown, and no empty function is called.
        m_behaviour = m_behaviours ? m_behaviours(page.behaviour) : nullptr;
        if (!m_behaviour)
            fail(QStringLiteral("unknown behaviour \"%1\"").arg(page.behaviour));
    }

    readWindow(root[QStringLiteral("window")], page);
    if (root.contains(QStringLiteral("styles")))
        readStyles(root[QStringLiteral("styles")]);

    if (root.contains(QStringLiteral("links"))) {
        at(QStringLiteral("links"));
        const QJsonValue links = root[QStringLiteral("links")];
        if (!links.isObject())
            fail(QStringLiteral("\"links\" must be an object"));
        const QJsonObject l = links.toObject();
        onlyKeys(l, {QStringLiteral("next"), QStringLiteral("back")}, QStringLiteral("the links"));
        page.next = readLink(l[QStringLiteral("next")], QStringLiteral("next"));
        page.back = readLink(l[QStringLiteral("back")], QStringLiteral("back"));
    }

    at(QStringLiteral("items"));
    if (!root[QStringLiteral("items")].isArray())
        fail(QStringLiteral("\"items\" must be a list"));
    const QJsonArray items = root[QStringLiteral("items")].toArray();
    for (int i = 0; i < items.size(); ++i) {
        // Without this, an element that is no object would be reported at the item before it,
        // where readItem left the place.
        at(QStringLiteral("item %1").arg(i + 1));
        if (!items[i].isObject())
            fail(QStringLiteral("an item must be an object"));
        readItem(items[i].toObject(), i + 1, page);
    }
    if (root.contains(QStringLiteral("reveal")))
        readReveal(root[QStringLiteral("reveal")], page);
    checkWhole(page);
    return page;
}

} // namespace

// The result holds either a page and an empty error, or no page and a message. `fileName` heads
// each message and must equal the "page" key in the file. SchemaError is the one exception type
// caught here; others pass on to the caller.
PageLoader::Result PageLoader::read(const QByteArray& json, const QString& fileName,
                                    const BehaviourLookup& behaviours) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("%1: not readable as JSON at character %2: %3")
                                  .arg(fileName)
                                  .arg(error.offset)
                                  .arg(error.errorString())};
    if (!doc.isObject())
        return {std::nullopt, QStringLiteral("%1: the file must hold one object").arg(fileName)};
    try {
        Reader reader(fileName, behaviours);
        return {reader.read(doc.object()), QString()};
    } catch (const SchemaError& e) {
        return {std::nullopt, QString::fromStdString(e.what())};
    }
}

bool PageLoader::isCondition(const QString& name) {
    for (const char* c : kConditions)
        if (name == QLatin1String(c))
            return true;
    return false;
}

} // namespace tq
