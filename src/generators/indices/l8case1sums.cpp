/*
 * Makes a level-1 sum by drawing two letters, then a family (product, quotient or mixed chain),
 * then a form within it. Each form spells the question and works out the answer from the same
 * drawn numbers, so the two agree by construction. In the positive topic the ranges keep the
 * answer's indices at 1 or more; in the negative topic signs are drawn as well, and an index that
 * is zero or negative moves the lesson code from the 200s to the 300s. The order of the draws
 * decides which sum a given source yields.
 */
#include "generators/indices/l8case1sums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

namespace tq {

namespace {

const QString kTimes = QStringLiteral(" x ");
const QString kDivide = QStringLiteral(" \u00F7 ");

// Level 1 turns an index negative when the further draw gives 2.
constexpr int kNegatingValue = 2;

struct Letters {
    QString L1;
    QString L2;
};

// One object makes one sum: make() sets the letters before it calls a family method, which reads
// them.
class Case1 {
public:
    Case1(Random& r, bool negative) : m_r(r), m_neg(negative) {}

    IndexSum make() {
        const int first = IndexLetterDraw(m_r);
        const int second = NextLetterRule(first);
        const int top = m_r.InRange(0, 20);
        m_letters = {Chr(first), Chr(second)};
        // The 21 values split evenly: 0 to 6, 7 to 13 and 14 to 20 give each family seven.
        if (top <= 6)
            return products();
        if (top <= 13)
            return quotients();
        return mixedChains();
    }

private:
    int nid(int index) { return NegativeIndexDraw(m_r, index, m_neg, kNegatingValue); }
    int draw(int low, int high) { return m_r.InRange(low, high); }

    static QString term(qint64 k, const QString& letter, int index) {
        return CoefficientText(k) + PowerText(letter, index);
    }
    // Zero counts as not positive, so a^5 x a^-5, whose answer is 1, gets a code in the 300s.
    static bool allPositive(std::initializer_list<int> values) {
        for (int v : values) {
            if (v <= 0)
                return false;
        }
        return true;
    }

    IndexSum products();
    IndexSum quotients();
    IndexSum mixedChains();

    Random& m_r;
    bool m_neg;
    Letters m_letters;
};

IndexSum Case1::products() {
    const QString& L1 = m_letters.L1;
    const QString& L2 = m_letters.L2;
    // The indices are drawn before the form is known, so a two-factor form also consumes the draw
    // for i3.
    const int i1 = nid(draw(1, 15));
    const int i2 = nid(draw(1, 15));
    int i3 = draw(1, 15);
    if (m_neg) {
        // A product whose first two indices are positive always gets a negative third.
        i3 = (i1 > 0 && i2 > 0) ? -i3 : nid(i3);
    }
    const int sub = draw(0, 20);
    IndexSum sum;
    if (sub <= 4) { // P1
        const int iR = i1 + i2;
        sum.question = term(1, L1, i1) + kTimes + term(1, L1, i2);
        sum.answer = IndexMonomial().add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, iR}) ? 201 : 301;
        return sum;
    }
    if (sub <= 9) { // P2
        const int k1 = draw(1, 9);
        const int k2 = draw(1, 9);
        const int iR = i1 + i2;
        sum.question = term(k1, L1, i1) + kTimes + term(k2, L1, i2);
        sum.answer = IndexMonomial(Rational(k1 * k2)).add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, iR}) ? 201 : 301;
        return sum;
    }
    if (sub <= 14) { // P3
        const int iR = i1 + i2 + i3;
        sum.question = term(1, L1, i1) + kTimes + term(1, L1, i2) + kTimes + term(1, L1, i3);
        sum.answer = IndexMonomial().add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 201 : 301;
        return sum;
    }
    const int k1 = draw(1, 5);
    const int k2 = draw(1, 5);
    const int k3 = draw(1, 5);
    const Rational kR(k1 * k2 * k3);
    const int sub2 = draw(1, 10);
    if (sub2 <= 3) { // P4
        const int iR = i1 + i2 + i3;
        sum.question = term(k1, L1, i1) + kTimes + term(k2, L1, i2) + kTimes + term(k3, L1, i3);
        sum.answer = IndexMonomial(kR).add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 201 : 301;
    } else if (sub2 <= 6) { // P5
        // The third factor carries the second letter, so its index stays out of iR: 2a^5 x 3a^-2 x
        // 4b^7 gives 24a^3b^7 and code 303.
        const int iR = i1 + i2;
        sum.question = term(k1, L1, i1) + kTimes + term(k2, L1, i2) + kTimes + term(k3, L2, i3);
        sum.answer = IndexMonomial(kR).add(L1, iR).add(L2, i3).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 203 : 303;
    } else { // P6
        // Here the middle factor has the second letter and the outer two add up: 2a^3 x 3b^4 x
        // 5a^2 gives 30a^5b^4.
        const int iR = i1 + i3;
        sum.question = term(k1, L1, i1) + kTimes + term(k2, L2, i2) + kTimes + term(k3, L1, i3);
        sum.answer = IndexMonomial(kR).add(L1, iR).add(L2, i2).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 203 : 303;
    }
    return sum;
}

IndexSum Case1::quotients() {
    const QString& L1 = m_letters.L1;
    const int sub = draw(0, 20);
    IndexSum sum;
    if (sub <= 10) { // D1 and D2
        // The divisor's index comes first because the dividend's range starts just above it.
        // Stopping at 14 leaves 15 for the dividend, so iR is at least 1 in the positive topic.
        const int i2 = nid(draw(1, 14));
        const int i1 = m_neg ? nid(draw(1, 15)) : draw(i2 + 1, 15);
        const int iR = i1 - i2;
        qint64 k1 = 1;
        qint64 k2 = 1;
        if (sub >= 6) {
            k2 = draw(1, 9);
            // Multiplying up from the divisor's coefficient keeps the quotient whole: k2 = 3 and a
            // drawn 2 give 6a^5 ÷ 3a^4 = 2a^1.
            k1 = k2 * draw(1, 9);
        }
        sum.question = term(k1, L1, i1) + kDivide + term(k2, L1, i2);
        sum.answer = IndexMonomial(Rational(k1, k2)).add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, iR}) ? 202 : 302;
        return sum;
    }
    // D3 and D4
    const int i3 = nid(draw(1, 13));
    const int i2 = nid(draw(1, 14));
    // In the positive topic the 1 and the last draw are what is left after both divisions, so iR
    // runs from 2 to 16.
    const int i1 = m_neg ? nid(draw(1, 15)) : i2 + i3 + 1 + draw(1, 15);
    const int iR = i1 - i2 - i3;
    qint64 k1 = 1;
    qint64 k2 = 1;
    qint64 k3 = 1;
    if (sub >= 16) {
        k3 = draw(1, 5);
        k2 = draw(1, 5);
        // k1 holds both divisors as factors: k3 = 2, k2 = 5 and a drawn 3 give 30, and 30 ÷ 5 ÷ 2
        // = 3.
        k1 = k3 * k2 * draw(1, 9);
    }
    sum.question = term(k1, L1, i1) + kDivide + term(k2, L1, i2) + kDivide + term(k3, L1, i3);
    sum.answer = IndexMonomial(Rational(k1, k2) / Rational(k3)).add(L1, iR).canonical();
    sum.code = allPositive({i1, i2, i3, iR}) ? 202 : 302;
    return sum;
}

IndexSum Case1::mixedChains() {
    const QString& L1 = m_letters.L1;
    const QString& L2 = m_letters.L2;
    const int s1 = draw(0, 20);
    IndexSum sum;
    if (s1 <= 4) { // M1
        const int i1 = nid(draw(1, 15));
        const int i2 = nid(draw(1, 15));
        // In the positive topic i1 + i2 is at least 2, so the range is never empty and iR is at
        // least 1.
        const int i3 = m_neg ? nid(draw(1, 15)) : draw(1, i1 + i2 - 1);
        const int iR = i1 + i2 - i3;
        sum.question = term(1, L1, i1) + kTimes + term(1, L1, i2) + kDivide + term(1, L1, i3);
        sum.answer = IndexMonomial().add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 203 : 303;
        return sum;
    }
    if (s1 <= 8) { // M2
        const int i2 = nid(draw(1, 13));
        const int i1 = m_neg ? nid(draw(1, 15)) : draw(i2 + 1, 15);
        const int i3 = draw(1, 15); // positive in both topics
        const int iR = i1 - i2 + i3;
        sum.question = term(1, L1, i1) + kDivide + term(1, L1, i2) + kTimes + term(1, L1, i3);
        sum.answer = IndexMonomial().add(L1, iR).canonical();
        sum.code = allPositive({i1, i2, i3, iR}) ? 203 : 303;
        return sum;
    }
    if (s1 <= 12) { // M3 and M4
        const int i1 = nid(draw(1, 15));
        int i2 = nid(draw(1, 15));
        int i3 = m_neg ? nid(draw(1, 15)) : draw(1, i1 + i2 - 1);
        const qint64 k3 = draw(1, 5);
        const qint64 k2 = draw(1, 5);
        const qint64 k1 = k3 * k2 * draw(1, 5);
        // Whole, since k1 contains k3: with k3 = 2, k2 = 3 and a drawn 4, k1 is 24 and kR is 24 x
        // 3 ÷ 2 = 36.
        const Rational kR = Rational(k1 * k2) / Rational(k3);
        const int s2 = draw(0, 20);
        if (s2 <= 8) { // M3
            const int iR = i1 + i2 - i3;
            sum.question =
                term(k1, L1, i1) + kTimes + term(k2, L1, i2) + kDivide + term(k3, L1, i3);
            sum.answer = IndexMonomial(kR).add(L1, iR).canonical();
            sum.code = allPositive({i1, i2, i3, iR}) ? 204 : 304;
            return sum;
        }
        // M4 draws the second letter's two indices again.
        i3 = nid(draw(1, 13));
        // The earlier i3 was bounded by i1 + i2, which belong to different letters here. In the
        // positive topic i2 must now exceed i3 by itself to keep jR positive.
        i2 = m_neg ? nid(draw(1, 15)) : draw(i3 + 1, 15);
        const int jR = i2 - i3;
        sum.question = term(k1, L1, i1) + kTimes + term(k2, L2, i2) + kDivide + term(k3, L2, i3);
        sum.answer = IndexMonomial(kR).add(L1, i1).add(L2, jR).canonical();
        sum.code = allPositive({i1, i2, i3, jR}) ? 204 : 304;
        return sum;
    }
    // M5 and M6
    const int i2 = nid(draw(1, 13));
    const int i1 = m_neg ? nid(draw(1, 15)) : draw(i2 + 1, 15);
    const int i3 = nid(draw(1, 15));
    const qint64 k2 = draw(1, 5);
    const qint64 k1 = k2 * draw(1, 9);
    const qint64 k3 = draw(1, 5);
    const Rational kR = Rational(k1, k2) * Rational(k3);
    const int s2 = draw(0, 20);
    // M6 puts the third factor on the second letter, so i3 joins iR in M5 alone: 8k^9 ÷ 2k^3 x m^2
    // gives 4k^6m^2, with l passed over after k.
    const int iR = s2 <= 8 ? i1 - i2 + i3 : i1 - i2;
    if (s2 <= 8) { // M5
        sum.question = term(k1, L1, i1) + kDivide + term(k2, L1, i2) + kTimes + term(k3, L1, i3);
        sum.answer = IndexMonomial(kR).add(L1, iR).canonical();
    } else { // M6
        sum.question = term(k1, L1, i1) + kDivide + term(k2, L1, i2) + kTimes + term(k3, L2, i3);
        sum.answer = IndexMonomial(kR).add(L1, iR).add(L2, i3).canonical();
    }
    sum.code = allPositive({i1, i2, i3, iR}) ? 204 : 304;
    return sum;
}

} // namespace

IndexSum DrawL8Case1Sum(Random& r, bool negativeIndices) {
    return Case1(r, negativeIndices).make();
}

void L8Case1Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case1Sum(r, m.NveIndices == 1));
}

} // namespace tq
