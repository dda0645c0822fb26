// Every worked example on the expressions lesson pages is right: the page file is read
// as a reader would see the page (rows side by side on one line joined, raised indices
// put back after the letter they stand over), each example's "=" steps are read with an
// independent reader of the notation, and each step must equal the one before.

#include "generators/expressionreader.h"
#include "platform/fontmapper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tq;
using tq::testing::ExpressionReader;
using tq::testing::Polynomial;

namespace {

struct PlacedLine {
    double x = 0;
    double y = 0;
    QString text;
    TextStyle style;
};

struct RaisedIndex {
    double x = 0;
    double y = 0;
    QString digits;
};

QJsonObject loadPage(const QString& name) {
    QFile f(QStringLiteral(TQ_SOURCE_DIR "/resources/pages/%1.json").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

QStringList textLines(const QJsonValue& v) {
    if (v.isArray()) {
        QStringList out;
        for (const QJsonValue& line : v.toArray())
            out << line.toString();
        return out;
    }
    return v.toString().split(u'\n');
}

TextStyle styleOf(const QJsonObject& s) {
    TextStyle style;
    style.font = s.value(QStringLiteral("font")).toString();
    style.size = s.value(QStringLiteral("size")).toInt(12);
    style.bold = s.value(QStringLiteral("bold")).toBool();
    return style;
}

bool endsTerm(QChar c) {
    return c.isLetter() || c == u')' || c == u']' || c == u'}';
}

// Where a raised index goes back into the line it stands over: after the letter or
// bracket whose right edge lies nearest the index's left edge (-1 when none is near).
int insertionPoint(const PlacedLine& line, const RaisedIndex& index) {
    int best = -1;
    double bestGap = 7.0;
    for (int k = 1; k <= line.text.size(); ++k) {
        if (!endsTerm(line.text[k - 1]))
            continue;
        const double gap = std::abs(line.x + FontMapper::width(line.style, line.text.left(k)) - index.x);
        if (gap < bestGap) {
            bestGap = gap;
            best = k;
        }
    }
    return best;
}

// The lines of a page's rows as a reader sees them, top to bottom, with their indices.
QStringList readerLines(const QJsonObject& page, QStringList* faults) {
    const QJsonObject styles = page.value(QStringLiteral("styles")).toObject();
    std::vector<PlacedLine> lines;
    std::vector<RaisedIndex> indices;
    for (const QJsonValue& v : page.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = v.toObject();
        const QString styleName = item.value(QStringLiteral("style")).toString();
        const QJsonArray r = item.value(QStringLiteral("rect")).toArray();
        if (styleName == QLatin1String("index")) {
            indices.push_back({r[0].toDouble(), r[1].toDouble(), item.value(QStringLiteral("text")).toString()});
            continue;
        }
        if (styleName != QLatin1String("row") && styleName != QLatin1String("term"))
            continue;
        const TextStyle style = styleOf(styles.value(styleName).toObject());
        const double step = FontMapper::tightLineHeight(style);
        const QStringList texts = textLines(item.value(QStringLiteral("text")));
        for (int i = 0; i < texts.size(); ++i)
            lines.push_back({r[0].toDouble(), r[1].toDouble() + i * step, texts[i], style});
    }
    // An index is drawn a little above the top of the line it belongs to.  Every index is
    // placed on the text as drawn before any is put in.
    std::vector<std::vector<std::pair<int, QString>>> inserts(lines.size());
    for (const RaisedIndex& index : indices) {
        bool placed = false;
        for (std::size_t i = 0; i < lines.size() && !placed; ++i) {
            const PlacedLine& line = lines[i];
            if (index.y < line.y - 5 || index.y > line.y + 1 || index.x < line.x)
                continue;
            const int at = insertionPoint(line, index);
            if (at >= 0) {
                inserts[i].emplace_back(at, index.digits);
                placed = true;
            }
        }
        if (!placed)
            *faults << QStringLiteral("index %1 at (%2, %3) stands over no term").arg(index.digits).arg(index.x).arg(index.y);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::sort(inserts[i].begin(), inserts[i].end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [at, digits] : inserts[i])
            lines[i].text.insert(at, QStringLiteral("^") + digits);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PlacedLine& a, const PlacedLine& b) {
        return std::lround(a.y) < std::lround(b.y);
    });
    QStringList out;
    for (std::size_t i = 0; i < lines.size();) {
        std::vector<PlacedLine> row{lines[i]};
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].y - lines[i].y <= 3)
            row.push_back(lines[j++]);
        std::sort(row.begin(), row.end(), [](const PlacedLine& a, const PlacedLine& b) { return a.x < b.x; });
        QStringList parts;
        for (const PlacedLine& p : row)
            parts << p.text.trimmed();
        out << parts.join(u' ');
        i = j;
    }
    return out;
}

// "x" between two operands, with blanks round it, is the multiplication sign; anywhere
// else it is the letter.
QString readable(QString text) {
    text.remove(QStringLiteral("(Answer)"));
    text = text.trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    for (int i = 1; i + 1 < text.size(); ++i) {
        if (text[i] != u'x' || text[i - 1] != u' ' || text[i + 1] != u' ')
            continue;
        int before = i - 1;
        while (before >= 0 && text[before] == u' ')
            --before;
        int after = i + 1;
        while (after < text.size() && text[after] == u' ')
            ++after;
        if (before >= 0 && after < text.size()
            && (text[before].isLetterOrNumber() || QStringLiteral(")]}").contains(text[before]))
            && (text[after].isLetterOrNumber() || QStringLiteral("([{-").contains(text[after])))
            text[i] = QChar(0x00D7);
    }
    return text;
}

struct Example {
    QStringList steps;
};

// Splits the lines into examples: a line with "=" inside starts one, a line opening with
// "=" carries on the one before it, and a line with no "=" starts one only when the next
// line carries it on.
std::vector<Example> examplesOf(const QStringList& lines) {
    std::vector<Example> examples;
    QString pending;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'=')) {
            if (examples.empty() && pending.isEmpty())
                continue;
            if (!pending.isEmpty()) {
                examples.push_back({{pending}});
                pending.clear();
            }
            for (const QString& s : line.mid(1).split(u'=', Qt::SkipEmptyParts))
                examples.back().steps << s;
        } else if (line.contains(u'=')) {
            pending.clear();
            examples.push_back({line.split(u'=', Qt::SkipEmptyParts)});
        } else {
            pending = line;
        }
    }
    return examples;
}

const QStringList kPages = {
    QStringLiteral("HelpWindow1"),  QStringLiteral("HelpWindow1A"), QStringLiteral("HelpWindow1B"),
    QStringLiteral("HelpWindow1C"), QStringLiteral("HelpWindow2"),  QStringLiteral("HelpWindow2a"),
    QStringLiteral("HelpWindow3"),  QStringLiteral("HelpWindow4"),  QStringLiteral("HelpWindow4a"),
    QStringLiteral("HelpWindow5"),  QStringLiteral("HelpWindow6"),  QStringLiteral("HelpWindow7"),
    QStringLiteral("HelpWindow8"),  QStringLiteral("HelpWindow9"),  QStringLiteral("HelpWindow10"),
    QStringLiteral("HelpWindow11"), QStringLiteral("HelpWindow12"),
};

} // namespace

class TestExpressionPageExamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyStepEqualsTheOneBefore_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("examples");
        // How many worked examples each page shows (the rules in the box at the foot of a
        // page count too), so that a reading that silently drops one fails here.
        const int counts[] = {6, 4, 4, 5, 4, 4, 5, 7, 6, 6, 5, 5, 5, 6, 5, 5, 6};
        for (int i = 0; i < kPages.size(); ++i)
            QTest::newRow(qPrintable(kPages[i])) << kPages[i] << counts[i];
    }

    void everyStepEqualsTheOneBefore() {
        QFETCH(QString, page);
        QFETCH(int, examples);
        const QJsonObject json = loadPage(page);
        QVERIFY2(!json.isEmpty(), qPrintable(page + QStringLiteral(" does not load")));
        int found = 0;
        const QStringList faults = faultsOf(json, &found);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QCOMPARE(found, examples);
    }

    // The check itself finds a wrong step and an index that stands over nothing.
    void aWrongPageIsCaught() {
        const QJsonObject page = QJsonDocument::fromJson(R"json({
            "styles": {"row": {"font": "Helvetica", "size": 12}, "index": {"font": "Helvetica", "size": 10}},
            "items": [
              {"style": "row", "rect": [20, 30, 200, 40], "text": ["3(2x + 1) - x", "= 6x + 3 - x", "= 5x + 4   (Answer)"]},
              {"style": "row", "rect": [20, 90, 200, 16], "text": "2a x 3a  = 6a"},
              {"style": "index", "rect": [300, 88, 11, 11], "text": "2"}
            ]})json").object();
        int found = 0;
        const QStringList faults = faultsOf(page, &found);
        QCOMPARE(found, 2);
        QCOMPARE(faults.size(), 3);
        QVERIFY2(faults[0].startsWith(QStringLiteral("index 2 at (300, 88)")), qPrintable(faults[0]));
        QVERIFY2(faults[1].startsWith(QStringLiteral("\"6x + 3 - x\"")), qPrintable(faults[1]));
        QVERIFY2(faults[2].startsWith(QStringLiteral("\"2a × 3a\"")), qPrintable(faults[2]));
    }

private:
    // Every step that does not equal the one before it, with the number of examples read.
    static QStringList faultsOf(const QJsonObject& page, int* examples) {
        QStringList faults;
        const std::vector<Example> found = examplesOf(readerLines(page, &faults));
        *examples = int(found.size());
        for (const Example& e : found) {
            std::optional<Polynomial> before;
            QString beforeText;
            for (const QString& step : e.steps) {
                QString error;
                const QString text = readable(step);
                const std::optional<Polynomial> value = ExpressionReader::read(text, &error);
                if (!value) {
                    faults << QStringLiteral("cannot read: ") + error;
                    break;
                }
                if (before && !(*before == *value))
                    faults << QStringLiteral("\"%1\" = %2 but \"%3\" = %4")
                                  .arg(beforeText, before->toString(), text, value->toString());
                before = value;
                beforeText = text;
            }
        }
        return faults;
    }
};

QTEST_MAIN(TestExpressionPageExamples)
#include "tst_expressionpageexamples.moc"
