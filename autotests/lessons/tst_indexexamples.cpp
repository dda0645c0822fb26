// Every worked example of the indices revision and lesson pages, read back from the page
// as it is built (each raised text put over the gap of its line that it stands over) and
// checked by an independent reader: each "=" step equals the one before, exactly, and
// each note's arithmetic holds.  The index laws are read with several values of m and n.

#include "indexnotationreader.h"
#include "support/stateprobe.h"
#include "lessons/pageengine.h"
#include "lessons/pagewindow.h"
#include "lessons/pageprobe.h"
#include "platform/controls.h"
#include "platform/fontmapper.h"
#include "platform/windowregistry.h"
#include "state/module1.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace tq;
using indexreader::Monomial;

namespace {

TextStyle styleOf(const StaticText& t) {
    TextStyle s;
    s.font = t.TextFont();
    s.size = t.TextSize();
    s.bold = t.Bold();
    return s;
}

QList<StaticText*> textsOf(const Window& w) {
    QList<StaticText*> out;
    for (Control* c : w.controls())
        if (auto* t = qobject_cast<StaticText*>(c); t && !t->Text().isEmpty())
            out << t;
    return out;
}

bool isRaisedOver(const StaticText& r, const StaticText& base) {
    const int rise = base.widget()->y() - r.widget()->y();
    // A counted index is laid out larger than its base until its count ends; it stands
    // well above the base all the same.
    if (&r == &base || (r.TextSize() >= base.TextSize() && rise < 4))
        return false;
    const double end = base.widget()->x() + FontMapper::width(styleOf(base), base.Text()) + 3;
    // A raised text stands a few pixels above its base's top (the definitions of the
    // first revision page: a pixel or two below it), over the line's text or just after.
    return rise >= -3 && rise <= 7 && r.widget()->x() >= base.widget()->x() &&
           r.widget()->x() <= end;
}

// The line's text with each raised text written "^(...)" right after the glyph whose end
// it stands at.
QString readLine(const StaticText& base, const QList<StaticText*>& raised) {
    const QString text = base.Text();
    const TextStyle style = styleOf(base);
    QList<QPair<int, QString>> inserts;
    for (const StaticText* r : raised) {
        const double x = r->widget()->x() - base.widget()->x();
        int best = -1;
        double bestDistance = 1e9;
        for (int k = 1; k <= text.size(); ++k) {
            if (text[k - 1].isSpace() || (k < text.size() && !text[k].isSpace() && text[k] != u')'))
                continue;
            const double d = std::abs(FontMapper::width(style, text.left(k)) - x);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        // A raised text stands where its base ends (within a pixel or two of the
        // program's measure); one that stands nowhere near a glyph's end reads as a fault.
        inserts << qMakePair(best, bestDistance <= 3.0 ? QStringLiteral("^(%1)").arg(r->Text())
                                                       : QStringLiteral("^(misplaced %1)").arg(r->Text()));
    }
    std::sort(inserts.begin(), inserts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QString out = text;
    for (const auto& [at, what] : inserts)
        out.insert(at, what);
    return out;
}

QList<StaticText*> raisedOver(const StaticText& base, const QList<StaticText*>& all, const QSet<QString>& rows) {
    QList<StaticText*> out;
    for (StaticText* t : all)
        if (!rows.contains(t->Name()) && isRaisedOver(*t, base))
            out << t;
    return out;
}

// Notes and sentences: the arithmetic only.
QString plainArithmetic(QString s) {
    s.remove(QRegularExpression(QStringLiteral("^\\[\\s*")));
    s.remove(QRegularExpression(QStringLiteral("\\.?\\]$")));
    s.remove(QRegularExpression(QStringLiteral("\\.\\s*$")));
    for (const char* lead : {"Notice that the indices", "Therefore,", "Note that", "Indices", "Simplify"})
        s.remove(QRegularExpression(QStringLiteral("^\\s*%1").arg(QRegularExpression::escape(QLatin1String(lead)))));
    const int colon = s.indexOf(u':');
    if (colon >= 0)
        s = s.mid(colon + 1);
    s.replace(QStringLiteral(" means "), QStringLiteral(" = "));
    s.replace(QStringLiteral(" or "), QStringLiteral(" = "));
    return s.trimmed();
}

struct Chain {
    QString where;
    QString text;
};

// Checks a chain with m and n at several values; an empty string when it holds.
QString check(const Chain& c) {
    const QList<QPair<int, int>> values{{2, 3}, {5, 1}, {7, 4}, {3, 9}};
    for (const auto& [m, n] : values) {
        try {
            indexreader::Reader reader(c.text, m, n);
            const QList<Monomial> sides = reader.chain();
            if (sides.size() < 2)
                return QStringLiteral("%1: \"%2\" has no \"=\"").arg(c.where, c.text);
            for (int k = 1; k < sides.size(); ++k)
                if (!(sides[k] == sides[k - 1]))
                    return QStringLiteral("%1: \"%2\": side %3 is %4, side %5 is %6 (m = %7, n = %8)")
                        .arg(c.where, c.text)
                        .arg(k)
                        .arg(sides[k - 1].toString())
                        .arg(k + 1)
                        .arg(sides[k].toString())
                        .arg(m)
                        .arg(n);
        } catch (const std::exception& e) {
            return QStringLiteral("%1: %2").arg(c.where, QString::fromStdString(e.what()));
        }
    }
    return {};
}

// A row of controls read left to right, its raised texts in place; rows of a chain are
// joined by "=" where the next does not begin with one.
QString readRows(const Window& w, const QList<QStringList>& rows) {
    const QList<StaticText*> all = textsOf(w);
    QSet<QString> named;
    for (const QStringList& r : rows)
        for (const QString& n : r)
            named.insert(n);
    QString out;
    for (const QStringList& r : rows) {
        QString line;
        for (const QString& n : r) {
            const StaticText& t = w.staticText(n);
            line += QLatin1Char(' ') + readLine(t, raisedOver(t, all, named));
        }
        line = plainArithmetic(line);
        if (!out.isEmpty() && !line.startsWith(u'='))
            out += QStringLiteral(" =");
        out += QLatin1Char(' ') + line;
    }
    return out.trimmed();
}

// The written-out fraction of the subtracting page: factors over factors, with as many
// signs between them as the overlaid sign texts hold.
QString readFraction(const Window& w, const QString& num, const QString& numSigns, const QString& den,
                     const QString& denSigns) {
    const auto factors = [&w](const QString& name, const QString& signs) {
        const QStringList letters = w.staticText(name).Text().split(u' ', Qt::SkipEmptyParts);
        const int xs = w.staticText(signs).Text().count(u'x');
        return letters.size() == xs + 1 ? QStringLiteral("(") + letters.join(QStringLiteral(" x ")) + QStringLiteral(")")
                                         : QStringLiteral("(signs do not match factors)");
    };
    return factors(num, numSigns) + QStringLiteral(" \u00F7 ") + factors(den, denSigns);
}

QList<Chain> revisionChains(const QString& page, const Window& w) {
    const auto st = [](std::initializer_list<int> ns) {
        QStringList out;
        for (int n : ns)
            out << QStringLiteral("StaticText%1").arg(n);
        return out;
    };
    QList<Chain> out;
    const auto add = [&](const QString& what, const QList<QStringList>& rows) {
        out << Chain{page + QStringLiteral(", ") + what, readRows(w, rows)};
    };
    if (page == "Revision21") {
        add("definition of a squared", {st({2})});
        add("definition of a cubed", {st({4})});
        add("definition of a to the fourth", {st({9})});
        add("Example 1", {st({12, 14, 13}), st({18, 19, 20, 21})});
        add("Example 2", {st({24, 26, 25}), st({29, 30, 31, 32})});
        add("Example 1's indices", {st({34})});
        add("Example 1 by the law", {st({35}), st({39})});
        add("Example 2's indices", {st({41})});
        add("Example 2 by the law", {st({42}), st({46})});
        add("the first law", {st({49})});
    } else if (page == "Revision22") {
        out << Chain{page + ", Example 1", readRows(w, {st({12, 14, 13})}) + " = " +
                                               readFraction(w, "StaticText20", "StaticText31", "StaticText18",
                                                            "StaticText32") +
                                               " " + readRows(w, {st({21})})};
        out << Chain{page + ", Example 2", readRows(w, {st({4, 6, 5})}) + " = " +
                                               readFraction(w, "StaticText10", "StaticText33", "StaticText9",
                                                            "StaticText41") +
                                               " " + readRows(w, {st({11})})};
        add("Example 1's indices", {st({34})});
        add("Example 1 by the law", {st({35}), st({39})});
        add("Example 2's indices", {st({23})});
        add("Example 2 by the law", {st({24}), st({28})});
        add("the second law", {st({49})});
    } else if (page == "Revision23") {
        add("Example 1", {st({12}), st({6, 4, 8, 9}), st({18, 19, 3, 21})});
        add("Example 2", {st({16}), st({30, 32, 33, 35, 36, 5, 11}), st({25, 26, 27, 28, 29, 14, 40, 38})});
        add("Example 1's indices", {st({41})});
        add("Example 1 by the law", {st({42}), st({46})});
        add("Example 2's indices", {st({48})});
        add("Example 2 by the law", {st({49}), st({53})});
        add("the third law", {st({56})});
    }
    return out;
}

// A lesson page: the rows of each block between its separators, its notes, its laws.
QList<Chain> lessonChains(const QString& page, const Window& w) {
    const QList<StaticText*> all = textsOf(w);
    QList<int> seps{0};
    for (Control* c : w.controls())
        if (c->kind() == ControlKind::Separator)
            seps << c->widget()->y();
    std::sort(seps.begin(), seps.end());
    const auto black = [](const StaticText* t) { return t->TextColor() == QColor(Qt::black); };
    const auto blue = [](const StaticText* t) { return t->TextColor() == QColor(0, 0, 255); };
    QList<StaticText*> rows, notes, laws;
    for (StaticText* t : all) {
        if (t->TextSize() == 12 && black(t) && StateProbe::Multiline(*t) && !t->Bold())
            rows << t;
        else if (t->TextSize() == 10 && blue(t) && t->Text().startsWith(u'['))
            notes << t;
        else if (t->TextSize() == 12 && blue(t) && t->Text().contains(u'='))
            laws << t;
    }
    QSet<QString> rowNames;
    for (StaticText* t : rows + laws + notes)
        rowNames.insert(t->Name());
    QList<Chain> out;
    for (int b = 1; b < seps.size(); ++b) {
        QList<StaticText*> block;
        for (StaticText* t : rows)
            if (t->widget()->y() > seps[b - 1] && t->widget()->y() < seps[b])
                block << t;
        std::sort(block.begin(), block.end(),
                  [](auto* x, auto* y) { return x->widget()->y() < y->widget()->y(); });
        QString text;
        for (StaticText* t : block) {
            const QString line = readLine(*t, raisedOver(*t, all, rowNames)).trimmed();
            if (!text.isEmpty() && !line.startsWith(u'='))
                text += QStringLiteral(" =");
            text += QLatin1Char(' ') + line;
        }
        out << Chain{QStringLiteral("%1, Example %2").arg(page).arg(b), text.trimmed()};
    }
    for (StaticText* t : notes)
        out << Chain{QStringLiteral("%1, note \"%2\"").arg(page, t->Text()),
                     plainArithmetic(readLine(*t, raisedOver(*t, all, rowNames)))};
    for (StaticText* t : laws)
        out << Chain{QStringLiteral("%1, law \"%2\"").arg(page, t->Text()),
                     readLine(*t, raisedOver(*t, all, rowNames))};
    // A note written as a fraction: its underlined numerator, the denominator under it
    // and the result beside.
    for (StaticText* num : all) {
        if (!num->Underline() || !blue(num))
            continue;
        StaticText* den = nullptr;
        StaticText* result = nullptr;
        for (StaticText* t : all) {
            if (!blue(t) || t == num || t->TextSize() != num->TextSize())
                continue;
            if (t->Text().startsWith(u'=') &&
                std::abs(t->widget()->y() - num->widget()->y()) < 10 &&
                t->widget()->x() > num->widget()->x())
                result = t;
            else if (t->widget()->y() > num->widget()->y() &&
                     t->widget()->y() - num->widget()->y() < 15 &&
                     std::abs(t->widget()->x() - num->widget()->x()) < 10)
                den = t;
        }
        out << Chain{QStringLiteral("%1, fraction note").arg(page),
                     den && result ? QStringLiteral("(%1) \u00F7 (%2) %3").arg(num->Text(), den->Text(), result->Text())
                                   : QStringLiteral("an incomplete fraction")};
    }
    return out;
}

} // namespace

class TestIndexExamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::preparePages(); }
    void cleanup() { WindowRegistry::discardAll(); }

    void theReaderCatchesAWrongStep_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("indices add") << "a^(2) x a^(3) = a^(2 + 3) = a^(5)" << true;
        QTest::newRow("an index one short") << "a^(2) x a^(3) = a^(4)" << false;
        QTest::newRow("left to right: the divisor's coefficient only")
            << "4 x 27a^(12) \u00F7 2 x a^(8) = 54a^(4)" << false;
        QTest::newRow("a bracket keeps the divisor whole") << "(3 x 8a^(12)) \u00F7 (2 x 4a^(8)) = 3a^(4)" << true;
        QTest::newRow("a coefficient before a bracket is not raised") << "4(a^(5))^(3) = 4a^(15)" << true;
        QTest::newRow("a coefficient inside is") << "(3a^(3))^(2) = 3^(2)a^(3 x 2) = 9a^(6)" << true;
        QTest::newRow("the law with m and n") << "(a^(m))^(n) = a^(m x n) = a^(mn)" << true;
        QTest::newRow("a wrong law") << "a^(m) x a^(n) = a^(m x n)" << false;
        QTest::newRow("sums of numbers") << "8 \u2013 2 \u2013 1 = 5" << true;
    }
    void theReaderCatchesAWrongStep() {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(check(Chain{"case", text}).isEmpty(), holds);
    }

    void everyWorkedExampleHolds_data() {
        QTest::addColumn<QString>("page");
        for (const char* p : {"Revision21", "Revision22", "Revision23"})
            QTest::newRow(p) << QString(p);
        for (int code = 201; code <= 212; ++code)
            QTest::newRow(qPrintable(QStringLiteral("HelpWindow%1").arg(code))) << QStringLiteral("HelpWindow%1").arg(code);
    }
    void everyWorkedExampleHolds() {
        QFETCH(QString, page);
        module1().N = 1;
        PageWindow* w = PageEngine::page(page);
        QVERIFY(w);
        const QList<Chain> chains =
            page.startsWith("Revision") ? revisionChains(page, *w) : lessonChains(page, *w);
        QVERIFY(chains.size() >= (page.startsWith("Revision") ? 7 : 5));
        QStringList faults;
        for (const Chain& c : chains) {
            const QString fault = check(c);
            if (!fault.isEmpty())
                faults << fault;
            else if (qEnvironmentVariableIsSet("TQ_SHOW_CHAINS"))
                qInfo("%s: %s", qPrintable(c.where), qPrintable(c.text));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // A step that divides by a whole term writes it one way on every page: in brackets,
    // its number and its power joined by x, so that read from left to right it divides by
    // the whole term and not by the number alone.
    void aWholeDivisorIsBracketed_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("step"); // how the step's line begins
        QTest::addColumn<QString>("divisor");
        QTest::newRow("209, Example 3") << "HelpWindow209" << "= 4 x 27a" << "(2 x a";
        QTest::newRow("209, Example 4") << "HelpWindow209" << "= 15 x 81a" << "(3 x a";
        QTest::newRow("210, Example 4") << "HelpWindow210" << "= 15 x 16a" << "(3 x 4a";
        QTest::newRow("309, Example 3") << "HelpWindow309" << "= 4 x 27a" << "(2 x a";
        QTest::newRow("309, Example 4") << "HelpWindow309" << "= 15 x 81a" << "(3 x a";
        QTest::newRow("310, Example 4") << "HelpWindow310" << "= 15 x 16a" << "(3 x 4a";
    }
    void aWholeDivisorIsBracketed() {
        QFETCH(QString, page);
        QFETCH(QString, step);
        QFETCH(QString, divisor);
        const std::shared_ptr<const PageData> data = PageEngine::data(page);
        QVERIFY(data);
        QStringList lines;
        for (const ControlSettings& c : data->controls)
            if (c.Text.startsWith(step + QLatin1Char(' ')))
                lines << c.Text;
        QCOMPARE(lines.size(), 1);
        const QString after = lines.first().section(QStringLiteral("\u00F7"), 1, 1).trimmed();
        QVERIFY2(after.startsWith(divisor), qPrintable(lines.first()));
        QVERIFY2(after.contains(QLatin1Char(')')), qPrintable(lines.first()));
    }
};

QTEST_MAIN(TestIndexExamples)
#include "tst_indexexamples.moc"
