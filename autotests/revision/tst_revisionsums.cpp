// The revision pages' practice sums: every accepted answer equals its question, read by
// a reader of its own over many seeds; the worked answers replayed with scripted draws;
// the ladders' rungs at their edges; the marking's spellings.

#include "platform/randomsource.h"
#include "support/scriptedrandomsource.h"
#include "support/seededrandomsource.h"
#include "revision/bracketsums.h"
#include "revision/revisionanswercheck.h"
#include "revision/signedtermsums.h"

#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

// A monomial: whole coefficient and letters with their powers.
struct Monomial {
    // Coefficients are long, so the remainder check in the quotient test compares against 0L to
    // keep both sides of QCOMPARE one type.
    long coefficient = 0;
    QMap<QChar, int> powers;
    // Memberwise equality also compares the map's keys, so a letter stored with power 0 makes two
    // otherwise equal monomials differ.
    bool operator==(const Monomial&) const = default;
};

// "-35ab", "(-5b)", "7a": a signed coefficient (1 when left out) and letters.
Monomial readTerm(QString t) {
    // Brackets are dropped wherever they stand, so "(-5b)" is read as "-5b". Blanks are not
    // dropped: one left in the text would be counted as a letter and fail the comparison.
    t.remove(QLatin1Char('('));
    t.remove(QLatin1Char(')'));
    Monomial m;
    int i = 0;
    int sign = 1;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        sign = t[i++] == QLatin1Char('-') ? -1 : 1;
    QString digits;
    while (i < t.size() && t[i].isDigit())
        digits += t[i++];
    m.coefficient = sign * (digits.isEmpty() ? 1 : digits.toLong());
    // Each letter adds one to its power, so "ab" and "ba" read the same and "aa" gives a power of
    // 2. Lower-casing makes capitals equal too.
    for (; i < t.size(); ++i)
        ++m.powers[t[i].toLower()];
    return m;
}

// A linear expression in x and y evaluated at a point: terms joined by " + " or " - ",
// a term a signed number with a letter, possibly bracketed, possibly a number times a
// bracket ("4(-3x)").
long evaluate(const QString& expression, long x, long y) {
    // For "7x - 5y - 4(-3x)" at x = 2, y = 3 the terms give 14, -15 and +24, so the total is 23.
    // The answer "19x-5y" gives 38 - 15, also 23.
    QString e = expression;
    e.remove(QLatin1Char(' '));
    long total = 0;
    int i = 0;
    while (i < e.size()) {
        int sign = 1;
        if (e[i] == QLatin1Char('+') || e[i] == QLatin1Char('-'))
            sign = e[i++] == QLatin1Char('-') ? -1 : 1;
        // The factor stays 1 when no digits are written, so "-x" counts as -1 times x.
        long factor = 1;
        QString digits;
        while (i < e.size() && e[i].isDigit())
            digits += e[i++];
        if (!digits.isEmpty())
            factor = digits.toLong();
        long value = 1;
        if (i < e.size() && e[i] == QLatin1Char('(')) {
            // The first closing bracket ends the group, so brackets must not nest. The inside goes
            // through evaluate again, which lets it carry its own sign: "4(-3x)" is 4 times the
            // value of "-3x".
            const int close = e.indexOf(QLatin1Char(')'), i);
            value = evaluate(e.mid(i + 1, close - i - 1), x, y);
            i = close + 1;
        } else if (i < e.size() && e[i].isLetter()) {
            // Any letter other than x takes the value of y, so expressions must use just these
            // two.
            value = e[i] == QLatin1Char('x') ? x : y;
            ++i;
        } else {
            value = 1; // a bare number
        }
        total += sign * factor * value;
    }
    return total;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner runs once for each row
// of that table.
class TestRevisionSums : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, so a run leaves the user's own
    // settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void productsEqualTheirAnswers();
    void quotientsEqualTheirAnswers();
    void bracketSumsEqualTheirAnswers();
    void bracketWorkedAnswers_data();
    void bracketWorkedAnswers();
    void rungs_data();
    void rungs();
    void marking_data();
    void marking();
    void respacing_data();
    void respacing();
};

void TestRevisionSums::productsEqualTheirAnswers() {
    for (int seed = 1; seed <= 400; ++seed) {
        SeededRandomSource source(seed);
        Random r(source);
        // The count runs through 1 to 50 and the ratio through 0.0 to 1.0 in tenths. As 50 and 11
        // share no factor, the 400 seeds give 400 different pairs; seed 37 gives count 38 and
        // ratio 0.4.
        const int count = 1 + seed % 50;
        const RevisionSum s = SignedTermSums::multiplication(r, count, (seed % 11) / 10.0, {});
        // The multiplication sign is an x with two blanks on each side, which keeps it apart from
        // a letter x inside a factor.
        const QStringList factors = s.question.split(QStringLiteral("  x  "));
        QCOMPARE(factors.size(), 2);
        const Monomial p = readTerm(factors[0]), q = readTerm(factors[1]);
        QVERIFY2(p.coefficient < 0 || q.coefficient < 0, qPrintable(s.question));
        QVERIFY(!factors[0].startsWith(QLatin1Char('(')));
        // The second factor must be bracketed exactly when it is negative, so that two signs do
        // not stand side by side. The first factor goes without brackets even when negative.
        QCOMPARE(factors[1].startsWith(QLatin1Char('(')), q.coefficient < 0);
        QVERIFY(std::abs(p.coefficient) >= 3 && std::abs(q.coefficient) >= 5);
        // Coefficients multiply and powers add: -7a times (-5b) becomes 35 with a and b at power
        // 1. A letter found in just one factor starts from 0 in the map.
        Monomial product{p.coefficient * q.coefficient, p.powers};
        for (auto it = q.powers.begin(); it != q.powers.end(); ++it)
            product.powers[it.key()] += it.value();
        QCOMPARE(readTerm(s.answer1), product);
        QCOMPARE(readTerm(s.answer2), product);
        // Both answers have the same value, so they must differ in spelling, as "-35ab" and
        // "-35ba" do.
        QVERIFY(s.answer1 != s.answer2);
        QVERIFY(!s.answer1.startsWith(QLatin1Char('+')));
    }
}

void TestRevisionSums::quotientsEqualTheirAnswers() {
    for (int seed = 1; seed <= 400; ++seed) {
        SeededRandomSource source(seed);
        Random r(source);
        const RevisionSum s = SignedTermSums::division(r, 1 + seed % 50, (seed % 11) / 10.0, {});
        const QStringList parts = s.question.split(QStringLiteral(" ÷ "));
        QCOMPARE(parts.size(), 2);
        const Monomial n = readTerm(parts[0]), d = readTerm(parts[1]);
        QVERIFY(!parts[0].startsWith(QLatin1Char('(')));
        QVERIFY2(d.coefficient < 0 || n.coefficient < 0, qPrintable(s.question));
        // The division must come out whole, because the integer division below would otherwise cut
        // off a remainder unnoticed.
        QCOMPARE(n.coefficient % d.coefficient, 0L);
        Monomial quotient{n.coefficient / d.coefficient, n.powers};
        // Letters that cancel are removed, since readTerm stores no zero powers: 35ab ÷ 5b must
        // leave a alone. A divisor letter missing from the dividend would stay at power -1, which
        // no answer can match.
        for (auto it = d.powers.begin(); it != d.powers.end(); ++it)
            if ((quotient.powers[it.key()] -= it.value()) == 0)
                quotient.powers.remove(it.key());
        QVERIFY(std::abs(quotient.coefficient) >= 3);
        QCOMPARE(readTerm(s.answer1), quotient);
        QCOMPARE(s.answer1, s.answer2);
    }
}

void TestRevisionSums::bracketSumsEqualTheirAnswers() {
    int kinds[3] = {0, 0, 0};
    for (int seed = 1; seed <= 1500; ++seed) {
        SeededRandomSource source(seed);
        Random r(source);
        const RevisionSum s = BracketSums::draw(r, 1 + seed % 50, (seed % 11) / 10.0, {});
        // The y is looked for first because only the bracket kind has one. Of the rest, " + "
        // marks the sum kind, index 0, and what remains is the difference kind, index 1.
        ++kinds[s.question.contains(QLatin1Char('y')) ? 2 : s.question.contains(QStringLiteral(" + ")) ? 0 : 1];
        // The three points do not lie on one line, so two linear expressions that agree at all of
        // them are the same expression, constant included.
        for (const auto& [x, y] : {std::pair{2L, 3L}, {5L, -7L}, {-11L, 13L}}) {
            const long q = evaluate(s.question, x, y);
            QVERIFY2(evaluate(s.answer1, x, y) == q, qPrintable(s.question + QStringLiteral(" = ") + s.answer1));
            QVERIFY2(evaluate(s.answer2, x, y) == q, qPrintable(s.question + QStringLiteral(" = ") + s.answer2));
        }
        // The pattern wants the start or a sign before "1x", so a coefficient such as 11 in "11x"
        // passes.
        for (const QString& a : {s.answer1, s.answer2}) {
            QVERIFY(!a.startsWith(QLatin1Char('+')));
            QVERIFY(!a.contains(QLatin1Char(' ')));
            // No unit coefficient written out: "x", never "1x".
            QVERIFY2(!a.contains(QRegularExpression(QStringLiteral("(^|[+-])1x"))), qPrintable(a));
        }
    }
    // All three kinds come up, the bracket kind the rarest.
    QVERIFY(kinds[0] > 0 && kinds[1] > 0 && kinds[2] > 0);
    QVERIFY(kinds[2] < kinds[1] && kinds[1] < kinds[0]);
}

void TestRevisionSums::bracketWorkedAnswers_data() {
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    // Draws, in order: A (r.Rnd() × 11 + 2, rounded), B (× 8 + 2), the two sign coins,
    // C (× 10 + 3), its coin, the kind, and for the bracket kind k (× 4 + 2).
    const auto n = [](int value, int span, int base) { return double(value - base) / span; };
    // In these rows a coin of .1 makes A negative and .9 leaves it positive. Here A is positive
    // and B still comes out negative despite its .9. C and its coin are drawn too, though the
    // two-term kinds do not show them.
    QTest::newRow("7x + (-3x)") << QList<double>{n(7, 11, 2), n(3, 8, 2), .9, .9, 0, .9, .1}
                                << "7x + (-3x)" << "4x" << "4x";
    QTest::newRow("-4x + 3x") << QList<double>{n(4, 11, 2), n(3, 8, 2), .1, .9, 0, .9, .1}
                              << "-4x + 3x" << "-x" << "-x";
    // Equal terms cancel to a plain "0" with no letter.
    QTest::newRow("-5x - (-5x)") << QList<double>{n(5, 11, 2), n(5, 8, 2), .1, .1, 0, .9, .6}
                                 << "-5x - (-5x)" << "0" << "0";
    // The x terms combine as 7 + 12 = 19; the second answer puts the y term first.
    QTest::newRow("7x - 5y - 4(-3x)") << QList<double>{n(7, 11, 2), n(3, 8, 2), .9, .9, n(5, 10, 3), .9, .95, n(4, 4, 2)}
                                      << "7x - 5y - 4(-3x)" << "19x-5y" << "-5y+19x";
    QTest::newRow("-7x - (-5y) - 4(-3x)") << QList<double>{n(7, 11, 2), n(3, 8, 2), .1, .1, n(5, 10, 3), .1, .95, n(4, 4, 2)}
                                          << "-7x - (-5y) - 4(-3x)" << "5x+5y" << "5y+5x";
    QTest::newRow("-3x - 6y - 2(4x)") << QList<double>{n(3, 11, 2), n(4, 8, 2), .1, .9, n(6, 10, 3), .9, .95, n(2, 4, 2)}
                                      << "-3x - 6y - 2(4x)" << "-11x-6y" << "-6y-11x";
    // Here -7 + 8 leaves 1, so the x is written without a number, and it needs a plus when it
    // comes second.
    QTest::newRow("-7x - 5y - 4(-2x)") << QList<double>{n(7, 11, 2), n(2, 8, 2), .1, .1, n(5, 10, 3), .9, .95, n(4, 4, 2)}
                                       << "-7x - 5y - 4(-2x)" << "x-5y" << "-5y+x";
    QTest::newRow("-9x - (-5y) - 4(-2x)") << QList<double>{n(9, 11, 2), n(2, 8, 2), .1, .1, n(5, 10, 3), .1, .95, n(4, 4, 2)}
                                          << "-9x - (-5y) - 4(-2x)" << "-x+5y" << "5y-x";
    // Here -8 + 8 removes the x term altogether, leaving one spelling for both answers.
    QTest::newRow("-8x - 5y - 4(-2x)") << QList<double>{n(8, 11, 2), n(2, 8, 2), .1, .1, n(5, 10, 3), .9, .95, n(4, 4, 2)}
                                       << "-8x - 5y - 4(-2x)" << "-5y" << "-5y";
}

void TestRevisionSums::bracketWorkedAnswers() {
    QFETCH(QList<double>, draws);
    QFETCH(QString, question);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    ScriptedRandomSource s;
    for (double d : draws)
        s.rndValue(d);
    Random r(s);
    const RevisionSum sum = BracketSums::draw(r, 1, 0.0, {});
    QVERIFY(s.faults().isEmpty());
    // With nothing left over, the number of draws is pinned as well as their order; an added or
    // dropped draw fails here even if the sum still looks right.
    QCOMPARE(s.remaining(), 0);
    QCOMPARE(sum.question, question);
    QCOMPARE(sum.answer1, answer1);
    QCOMPARE(sum.answer2, answer2);
}

void TestRevisionSums::rungs_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("signedRung");
    QTest::addColumn<int>("bracketRung");
    // The two ladders are numbered apart: a first sum is on rung 5 of the signed terms but rung 4
    // of the bracket sums, and a better record leads to lower numbers.
    QTest::newRow("first sum") << 1 << 0.0 << 5 << 4;
    QTest::newRow("11 at 0.81") << 11 << 0.81 << 4 << 3;
    // The bound is strict: 0.81 moves on from the first rung, exactly 0.8 does not.
    QTest::newRow("11 at exactly 0.8") << 11 << 0.8 << 5 << 4;
    // This row and the next differ by one sum: at 0.6 the step comes with the 21st, not the 20th.
    QTest::newRow("21 at 0.6") << 21 << 0.6 << 3 << 3;
    QTest::newRow("20 at 0.6") << 20 << 0.6 << 5 << 4;
    QTest::newRow("21 at exactly 0.8") << 21 << 0.8 << 3 << 3;
    QTest::newRow("30 at 1.0") << 30 << 1.0 << 2 << 2;
    QTest::newRow("31 at 0.9") << 31 << 0.9 << 1 << 1;
    // A long count alone is not enough: at a ratio of 0.5 both ladders are back on their first-sum
    // rung.
    QTest::newRow("31 at exactly 0.5") << 31 << 0.5 << 5 << 4;
}

void TestRevisionSums::rungs() {
    QFETCH(int, count);
    QFETCH(double, ratio);
    QFETCH(int, signedRung);
    QFETCH(int, bracketRung);
    QCOMPARE(SignedTermSums::rung(count, ratio), signedRung);
    QCOMPARE(BracketSums::rung(count, ratio), bracketRung);
}

void TestRevisionSums::marking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<bool>("right");
    QTest::newRow("blanks") << " - 35 ab" << "-35ab" << "-35ba" << true;
    QTest::newRow("capitals") << "-35BA" << "-35ab" << "-35ba" << true;
    QTest::newRow("leading plus") << "+35ab" << "35ab" << "35ba" << true;
    // Just one leading plus is forgiven, so a second sign makes the answer wrong.
    QTest::newRow("two signs") << "++35ab" << "35ab" << "35ba" << false;
    QTest::newRow("plus minus") << "+-35ab" << "35ab" << "35ba" << false;
    QTest::newRow("1x first") << "1x-5y" << "x-5y" << "-5y+x" << true;
    QTest::newRow("+1x first") << "+1x-5y" << "x-5y" << "-5y+x" << true;
    QTest::newRow("+x first") << "+x-5y" << "x-5y" << "-5y+x" << true;
    QTest::newRow("1x last") << "-5y+1x" << "x-5y" << "-5y+x" << true;
    QTest::newRow("-1x") << "-1x" << "-x" << "-x" << true;
    QTest::newRow("1x alone") << "1x" << "x" << "x" << true;
    // A written 1 is forgiven before x only.
    QTest::newRow("1 before another letter stays") << "1f" << "f" << "f" << false;
    QTest::newRow("wrong") << "35ab" << "-35ab" << "-35ba" << false;
}

void TestRevisionSums::marking() {
    QFETCH(QString, typed);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    QFETCH(bool, right);
    // Blanks go first, so that normalise sees a sign and its number side by side, as in " - 35
    // ab".
    const QString copy = RevisionAnswerCheck::normalise(RevisionAnswerCheck::withoutBlanks(typed));
    QCOMPARE(RevisionAnswerCheck::isRight(copy, answer1, answer2), right);
}

void TestRevisionSums::respacing_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    // A leading minus stays tight against its number; only the sign between two terms gets blanks.
    QTest::newRow("-11x-5y") << "-11x-5y" << "-11x - 5y";
    QTest::newRow("x-5y") << "x-5y" << "x - 5y";
    QTest::newRow("11x+5y") << "11x+5y" << "11x + 5y";
    QTest::newRow("8x") << "8x" << "8x";
    QTest::newRow("0") << "0" << "0";
}

void TestRevisionSums::respacing() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QCOMPARE(RevisionAnswerCheck::respaced(answer), shown);
    // These checks do not use the row's data. 0.29 and 0.3 show that the second praise begins at
    // 0.3 itself.
    QCOMPARE(RevisionAnswerCheck::praise(0.29), QStringLiteral("Correct!"));
    QCOMPARE(RevisionAnswerCheck::praise(0.3), QStringLiteral("Good!"));
    QCOMPARE(RevisionAnswerCheck::praise(0.6), QStringLiteral("Yes! You've got it!"));
    QCOMPARE(RevisionAnswerCheck::praise(0.8), QStringLiteral("Excellent!"));
}

// QTEST_MAIN supplies main(). The moc include after it is needed because the Q_OBJECT class is
// declared in a source file, not a header.
QTEST_MAIN(TestRevisionSums)
#include "tst_revisionsums.moc"
