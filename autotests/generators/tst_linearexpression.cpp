/*
 * Pins down how LinearExpression writes an expression of one letter term and one constant with a
 * factor in front, and how factored, negated, withFactor and sameTermsAs change or compare it. The
 * two table tests build an expression from plain integers and compare its text with the row, while
 * negating follows one expression through a chain of calls. Signs are the thread between them:
 * they stay with the terms in the stored values, and only text moves a shared minus in front of
 * the brackets.
 */
#include "generators/linearexpression.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// The spelling every fraction answer's two-term numerator and denominator goes through,
// and the factoring and negating that decide which spelling an answer gets.
class TestLinearExpression : public QObject {
    Q_OBJECT

private slots:
    // Redirects QStandardPaths to test locations before the first test function runs, so the
    // user's own files are not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The three texts differ on purpose. terms leaves the factor out, bracketed keeps the brackets
    // even around one term and omits a factor of 1, and text uses brackets only where a factor or
    // a shared minus needs them.
    void spelling_data() {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("bracketed");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << 0 << 1 << "0" << "(0)" << "0";
        QTest::newRow("a number alone") << 0 << 7 << 1 << "7" << "(7)" << "7";
        QTest::newRow("a negative number alone") << 0 << -7 << 1 << "-7" << "(-7)" << "-7";
        QTest::newRow("the letter") << 1 << 0 << 1 << "x" << "(x)" << "x";
        QTest::newRow("minus the letter") << -1 << 0 << 1 << "-x" << "(-x)" << "-x";
        QTest::newRow("a letter term") << 5 << 0 << 1 << "5x" << "(5x)" << "5x";
        QTest::newRow("a negative letter term") << -5 << 0 << 1 << "-5x" << "(-5x)" << "-5x";
        QTest::newRow("plus a number") << 2 << 3 << 1 << "2x + 3" << "(2x + 3)" << "2x + 3";
        QTest::newRow("minus a number") << 2 << -3 << 1 << "2x - 3" << "(2x - 3)" << "2x - 3";
        QTest::newRow("a unit coefficient") << 1 << -3 << 1 << "x - 3" << "(x - 3)" << "x - 3";
        // A positive constant is written first when the letter term is negative, which avoids a
        // leading minus.
        QTest::newRow("negative first term goes second")
            << -2 << 3 << 1 << "3 - 2x" << "(3 - 2x)" << "3 - 2x";
        QTest::newRow("minus the letter goes second")
            << -1 << 3 << 1 << "3 - x" << "(3 - x)" << "3 - x";
        QTest::newRow("both negative: minus before the brackets")
            << -2 << -3 << 1 << "-2x - 3" << "(-2x - 3)" << "-(2x + 3)";
        QTest::newRow("a factor before the brackets")
            << 2 << -3 << 4 << "2x - 3" << "4(2x - 3)" << "4(2x - 3)";
        QTest::newRow("a factor, negative first term")
            << -1 << 3 << 4 << "3 - x" << "4(3 - x)" << "4(3 - x)";
        // The value is the same in both forms: 4(-2x - 3) and -4(2x + 3) are each -8x - 12.
        QTest::newRow("a factor, both negative")
            << -2 << -3 << 4 << "-2x - 3" << "4(-2x - 3)" << "-4(2x + 3)";
    }
    void spelling() {
        QFETCH(int, coefficient);
        QFETCH(int, constant);
        QFETCH(int, factor);
        // Coefficient and constant are the values inside the brackets, and the factor multiplies
        // them: 2, -3 and 4 stand for 4(2x - 3), which is 8x - 12.
        const LinearExpression e(coefficient, QStringLiteral("x"), constant, factor);
        QTEST(e.terms(), "terms");
        QTEST(e.bracketed(), "bracketed");
        QTEST(e.text(), "text");
    }

    // The factor taken out is the greatest common one, signs stay with the terms, and
    // the value is unchanged: factor × coefficient and factor × constant give back the
    // terms it was made from.
    void factoring_data() {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("constant");
        QTest::addColumn<QString>("text");
        QTest::newRow("no common factor") << 3 << 4 << "3x + 4";
        QTest::newRow("the whole coefficient") << 4 << -12 << "4(x - 3)";
        // 2 and 3 divide both terms as well, but only 6 leaves 2 and 3, which have no common
        // factor.
        QTest::newRow("the greatest, not the first found") << 12 << 18 << "6(2x + 3)";
        QTest::newRow("negative letter term") << -6 << 9 << "3(3 - 2x)";
        // The stored factor is 3 with terms -2 and -3; the minus in front appears only in the
        // text, and the check that the factor is at least 1 relies on this.
        QTest::newRow("both negative") << -6 << -9 << "-3(2x + 3)";
        // With a zero term nothing is taken out, so the result is 6x and not 6(x).
        QTest::newRow("one term is left alone") << 6 << 0 << "6x";
        QTest::newRow("a number is left alone") << 0 << -6 << "-6";
    }
    void factoring() {
        QFETCH(int, coefficient);
        QFETCH(int, constant);
        const LinearExpression e =
            LinearExpression(coefficient, QStringLiteral("x"), constant).factored();
        QTEST(e.text(), "text");
        QCOMPARE(e.factor() * e.coefficient(), coefficient);
        QCOMPARE(e.factor() * e.constant(), constant);
        QVERIFY(e.factor() >= 1);
    }

    void negating() {
        const LinearExpression e = LinearExpression(4, QStringLiteral("y"), -6).factored();
        QCOMPARE(e.text(), QStringLiteral("2(2y - 3)"));
        // Negating flips both terms inside the brackets and leaves the factor at 2.
        QCOMPARE(e.negated().text(), QStringLiteral("2(3 - 2y)"));
        QCOMPARE(e.negated().negated().text(), e.text());
        QVERIFY(e.negated().negated().sameTermsAs(e));
        QVERIFY(!e.negated().sameTermsAs(e));
        // withFactor replaces the factor instead of multiplying it, giving 5 and not 10, and
        // sameTermsAs disregards the factor.
        QVERIFY(e.withFactor(5).sameTermsAs(e));
        QCOMPARE(e.withFactor(5).text(), QStringLiteral("5(2y - 3)"));
        // Equal numbers are not enough for sameTermsAs; the letter must match too.
        QVERIFY(!e.sameTermsAs(LinearExpression(2, QStringLiteral("x"), -3)));
    }
};

QTEST_GUILESS_MAIN(TestLinearExpression)
#include "tst_linearexpression.moc"
