// The fraction answer normaliser: the spellings it brings together, what it leaves alone,
// and that no rewriting changes the value of the typed answer or drops part of it.

#include "practice/afcleananstext.h"
#include "practice/answernotationcheck.h"
#include "practice/answerpreparation.h"
#include "state/module1.h"

#include "answervalue.h"
#include "support/seededrandomsource.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

class TestAnswerCheckFractions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void normalise_data();
    void normalise();
    void readsTheLettersOfSlotN();
    void keepsTheValue();
};

void TestAnswerCheckFractions::normalise_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("letters"); // Vr1, Vr2, Vr3 run together ("." for empty)
    QTest::addColumn<QString>("out");

    // One spelling for a two-term numerator.
    for (const char* in : {"x+3/4", "+x+3/4", "(x+3)/4", "(3+x)/4", "/x+3/4", "/(3+x)/4", "3+x/4"})
        QTest::newRow(qPrintable(QStringLiteral("x+3/4 from ") + in)) << in << "x.." << "x+3/4";
    for (const char* in : {"-/x+3/4", "-/3+x/4", "-(3+x)/4", "-(x+3)/4"})
        QTest::newRow(qPrintable(QStringLiteral("-(x+3)/4 from ") + in)) << in << "x.." << "-(x+3)/4";
    QTest::newRow("-/5/7") << "-/5/7" << "x.." << "-5/7";
    QTest::newRow("-/x/4") << "-/x/4" << "x.." << "-x/4";
    QTest::newRow("-/3x/4") << "-/3x/4" << "x.." << "-3x/4";
    QTest::newRow("-/2(x+3)/5") << "-/2(x+3)/5" << "x.." << "-2(x+3)/5";
    QTest::newRow("/3x/4") << "/3x/4" << "x.." << "3x/4";
    // The form the test window keeps of a typed "+3x/4", marked again.
    QTest::newRow("/+3x/4") << "/+3x/4" << "x.." << "3x/4";
    QTest::newRow("/+(3+x)/4") << "/+(3+x)/4" << "x.." << "x+3/4";
    QTest::newRow("-/+x+3/4") << "-/+x+3/4" << "x.." << "-(x+3)/4";
    QTest::newRow("factor before bracket in numerator") << "2(3+x)/5" << "x.." << "2(x+3)/5";
    QTest::newRow("factor before bracket in denominator") << "4/2(3+x)" << "x.." << "4/2(x+3)";
    QTest::newRow("bracketed denominator") << "4/(3+x)" << "x.." << "4/x+3";
    QTest::newRow("product denominator") << "1/(3+x)(x+1)" << "x.." << "1/(x+3)(x+1)";
    QTest::newRow("product denominator with factor") << "1/2(3+x)(1+x)" << "x.." << "1/2(x+3)(x+1)";
    QTest::newRow("mixed number") << "2/1/3" << "x.." << "2/1/3";
    QTest::newRow("mixed number, plus") << "+2/1/3" << "x.." << "2/1/3";
    QTest::newRow("negative mixed number") << "-2/1/3" << "x.." << "-2/1/3";
    QTest::newRow("no mixed number made") << "7/3" << "x.." << "7/3";
    QTest::newRow("1x/4") << "1x/4" << "x.." << "x/4";
    QTest::newRow("-1x/4") << "-1x/4" << "x.." << "-x/4";
    QTest::newRow("11x/4") << "11x/4" << "x.." << "11x/4";
    QTest::newRow("3/1x") << "3/1x" << "x.." << "3/x";
    QTest::newRow("2(1x+3)/5") << "2(1x+3)/5" << "x.." << "2(x+3)/5";
    QTest::newRow("letter order") << "ba/3" << "ab." << "ab/3";
    QTest::newRow("letter order needs both letters") << "ba/3" << "a.." << "ba/3";
    QTest::newRow("second and third letters") << "3cb/4" << "abc" << "3bc/4";
    QTest::newRow("first and third letters") << "3ca/4" << "abc" << "3ac/4";
    QTest::newRow("no slash: numerator swap") << "3+x" << "x.." << "x+3";
    QTest::newRow("no slash: unit coefficient") << "1x" << "x.." << "x";
    QTest::newRow("no slash: leading plus stays") << "+x" << "x.." << "+x";
    QTest::newRow("no letters set") << "1x/4" << "..." << "1x/4";
    QTest::newRow("minus separates nothing to swap") << "x-3/4" << "x.." << "x-3/4";
    QTest::newRow("minus first term stays") << "3-x/4" << "x.." << "3-x/4";
    QTest::newRow("empty") << "" << "x.." << "";
    // A negative number first moves behind the letter term with its own sign.
    QTest::newRow("negative number first") << "-3+x/4" << "x.." << "x-3/4";
    QTest::newRow("negative number first, bracketed") << "(-1+x)/4" << "x.." << "x-1/4";
    QTest::newRow("negative number first after a factor") << "2(-3+x)/5" << "x.." << "2(x-3)/5";
    QTest::newRow("negative number first under the bar") << "4/(-3+x)" << "x.." << "4/x-3";
    QTest::newRow("negative numbers first in a product")
        << "1/(-3+x)(-1+x)" << "x.." << "1/(x-3)(x-1)";
    QTest::newRow("negative number first under a minus") << "-/-3+x/4" << "x.." << "-(x-3)/4";
    QTest::newRow("negative number first, no slash") << "-47+76w" << "w.." << "76w-47";
    QTest::newRow("three slashes only unit coefficients") << "1x/3/1x/5" << "x.." << "x/3/x/5";

    // Text after a second "+" is kept: with more than two terms nothing is swapped.
    QTest::newRow("3+x+5 kept whole") << "3+x+5/4" << "x.." << "3+x+5/4";
    QTest::newRow("denominator 3+x+5 kept whole") << "1/3+x+5" << "x.." << "1/3+x+5";
    QTest::newRow("bracket then a term kept whole") << "2(3+x)+5/4" << "x.." << "2(3+x)+5/4";
    QTest::newRow("bracket with three terms kept whole") << "2(3+x+1)/4" << "x.." << "2(3+x+1)/4";
    // A product of two brackets is a product in the numerator too: each bracket is put
    // right, nothing is lost.
    QTest::newRow("product numerator") << "(1+x)(x+2)/4" << "x.." << "(x+1)(x+2)/4";
    QTest::newRow("product numerator already right") << "(x+1)(x+2)/4" << "x.." << "(x+1)(x+2)/4";
    // A bracket followed by more than the ")" is no bracket to swap inside.
    QTest::newRow("bracket times letter kept") << "(3+x)y/4" << "xy." << "(3+x)y/4";
    QTest::newRow("denominator bracket times letter kept") << "4/2(3+x)y" << "x.." << "4/2(3+x)y";
    QTest::newRow("denominator brackets with a letter between kept")
        << "1/(3+x)y(x+1)" << "x.." << "1/(3+x)y(x+1)";
    // A minus in front of the fraction takes the whole numerator.
    QTest::newRow("minus before a bracket-and-term numerator")
        << "-/2(x+3)+1/5" << "x.." << "-(2(x+3)+1)/5";
    // An index belongs to one letter: no reordering across it, no unit coefficient taken
    // out of an index.
    QTest::newRow("letters not reordered across an index") << "3ba^2/4" << "ab." << "3ba^2/4";
    QTest::newRow("index sign not a coefficient") << "x^-1a/4" << "ax." << "x^-1a/4";
}

void TestAnswerCheckFractions::normalise() {
    QFETCH(QString, in);
    QFETCH(QString, letters);
    QFETCH(QString, out);
    auto letter = [&letters](int i) {
        const QString l = letters.mid(i, 1);
        return l == u"." ? QString() : l;
    };
    QCOMPARE(AFcleanAnsText(in, letter(0), letter(1), letter(2)), out);
}

void TestAnswerCheckFractions::readsTheLettersOfSlotN() {
    Module1 m;
    m.N = 7;
    m.slot(7).Vr1 = "a";
    m.slot(7).Vr2 = "b";
    m.slot(6).Vr1 = "x";
    m.Y2 = "ba/3";
    AFcleanAnsText(m);
    QCOMPARE(m.Y2, QStringLiteral("ab/3"));
    // "x" is a letter of slot 6, not of the sum being answered.
    m.Y2 = "1x+3/4";
    AFcleanAnsText(m);
    QCOMPARE(m.Y2, QStringLiteral("1x+3/4"));
}

// Typed answers assembled from the shapes the normaliser has rules for (and a few it has
// not); whatever it makes of one that passes the notation checks has the same value.
void TestAnswerCheckFractions::keepsTheValue() {
    SeededRandomSource random(77031);
    const QStringList simple{"3", "x", "2x", "1x", "11x", "ab", "ba", "x^2", "ba^2", "a^-1b"};
    auto pick = [&random](const QStringList& list) {
        return list[random.inRange(0, int(list.size()) - 1)];
    };
    auto sum = [&]() {
        QString s = pick(simple);
        const int more = random.inRange(0, 2);
        for (int i = 0; i < more; ++i)
            s += (random.inRange(0, 1) ? u'+' : u'-') + pick(simple);
        return s;
    };
    auto part = [&]() -> QString {
        switch (random.inRange(0, 6)) {
        case 0: return pick(simple);
        case 1: return sum();
        case 2: return u'(' + sum() + u')';
        case 3: return pick({"", "2", "-", "1"}) + u'(' + sum() + u')';
        case 4: return pick({"", "2"}) + u'(' + sum() + QStringLiteral(")(") + sum() + u')';
        case 5: return u'(' + sum() + u')' + pick(simple);
        default: return pick({"", "+", "-"}) + sum();
        }
    };
    const QStringList letterSets{"x", "ab", "ba", "xab"};
    int checked = 0;
    for (int n = 0; n < 4000; ++n) {
        QString typed;
        switch (random.inRange(0, 4)) {
        case 0: typed = part(); break;
        case 1: typed = part() + u'/' + part(); break;
        case 2: typed = pick({"-/", "/", "+/"}) + part() + u'/' + part(); break;
        case 3: typed = pick({"2", "-2", "+1"}) + u'/' + part() + u'/' + part(); break;
        default: typed = pick({"", "-", "+"}) + part() + u'/' + part(); break;
        }
        const PreparedAnswer prepared = AnswerPreparation::prepare(typed, Topic::Fractions);
        if (!AnswerNotationCheck::check(prepared, Topic::Fractions).passed)
            continue;
        if (!answertest::sameValue(prepared.Y2, prepared.Y2))
            continue; // not a readable answer (a zero denominator, say)
        const QString letters = pick(letterSets);
        const QString normalised = AFcleanAnsText(prepared.Y2, letters.mid(0, 1),
                                                  letters.mid(1, 1), letters.mid(2, 1));
        QVERIFY2(answertest::sameValue(prepared.Y2, normalised),
                 qPrintable(prepared.Y2 + QStringLiteral(" -> ") + normalised));
        ++checked;
    }
    QVERIFY2(checked > 1000, qPrintable(QString::number(checked)));
}

QTEST_GUILESS_MAIN(TestAnswerCheckFractions)
#include "tst_answercheckfractions.moc"
