/*
 * Makes a level-2 sum: a bracket of one to three letter powers raised to an outer power p. The
 * inner indices are drawn first, then p and the inner coefficient, then a shape that decides which
 * coefficients appear and whether p may turn negative. The last loop multiplies each inner index
 * by p, so the sign of p must be settled before it runs.
 */
#include "generators/indices/l8case2sums.h"

#include "generators/indices/indexmonomial.h"
#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <QList>

namespace tq {

namespace {

// Level 2 turns an index negative when the coin gives 1.
constexpr int kNegatingValue = 1;

} // namespace

IndexSum DrawL8Case2Sum(Random& r, bool neg) {
    const auto coin = [&](int v) { return NegativeIndexDraw(r, v, neg, kNegatingValue); };

    const std::array<QString, 3> letters = LetterTrioRule(r);
    const int size = r.InRange(0, 20);
    QList<int> inner;
    if (size <= 4) {
        inner << coin(r.InRange(2, 15));
    } else if (size <= 8) {
        const int i1 = coin(r.InRange(2, 9));
        const int i2 = coin(r.InRange(2, 15));
        inner << i1 << i2;
    } else {
        const int i1 = coin(r.InRange(2, 10));
        const int i2 = coin(r.InRange(2, 10));
        int i3 = r.InRange(2, 9);
        // With three letters in the negative topic, at least one inner index ends up negative.
        if (neg)
            i3 = (i1 > 0 && i2 > 0) ? -i3 : coin(i3);
        inner << i1 << i2 << i3;
    }
    const int letterCount = int(inner.size());

    int p = r.InRange(2, 5);
    // The range shrinks as p grows so that k^p stays small: 12^2 = 144, 5^3 = 125 and 3^5 = 243
    // are the largest.
    qint64 k = p == 2 ? r.InRange(2, 12) : p == 3 ? r.InRange(2, 5) : r.InRange(2, 3);
    const int shape = r.InRange(0, 10);

    QString front;                    // before "("
    QString insideCoefficient;        // after "("
    Rational answerCoefficient(1);
    if (shape <= 2) { // plain
        if (neg)
            p = coin(p);
    } else if (shape <= 4) { // inner coefficient, never a negative outer power
        insideCoefficient = Str(k);
        answerCoefficient = Rational(k).pow(p);
    } else if (shape <= 7) { // both coefficients
        const int variant = r.InRange(1, 2);
        qint64 f = 0;
        if (neg && variant == 1) {
            // The negative variant: the front coefficient is a multiple M of K^P, so the
            // answer coefficient F x K^-P comes out as M.
            k = (p == 2 || p == 3) ? r.InRange(2, 5) : r.InRange(2, 3);
            const qint64 kp = IntPow(k, p);
            const qint64 multiple = kp < 20 ? r.InRange(2, 10) : r.InRange(2, 4);
            // With k = 2, p = 3 and a multiple of 5, f is 40: 40(2a^4)^-3 has the answer 5a^-12.
            f = multiple * kp;
            p = -p;
        } else {
            f = r.InRange(2, 3);
        }
        front = Str(f);
        insideCoefficient = Str(k);
        answerCoefficient = Rational(f) * Rational(k).pow(p);
    } else { // front coefficient, outside the bracket and not raised
        const qint64 f = r.InRange(2, 10);
        if (neg) {
            // A single letter keeps p positive here, while two positive inner indices force it
            // negative.
            if (letterCount == 2)
                p = (inner[0] > 0 && inner[1] > 0) ? -p : coin(p);
            else if (letterCount == 3)
                p = coin(p);
        }
        front = Str(f);
        // f stays outside the power: 4(d^2f^7)^3 gives 4d^6f^21.
        answerCoefficient = Rational(f);
    }

    QString terms;
    IndexMonomial answer(answerCoefficient);
    bool allPositive = p > 0;
    for (int i = 0; i < letterCount; ++i) {
        terms += PowerText(letters[std::size_t(i)], inner[i]);
        answer.add(letters[std::size_t(i)], inner[i] * p);
        // The inner index is tested apart from its product because two negatives cancel: (a^-2)^-3
        // gives a^6 but still takes a code in the 300s.
        allPositive = allPositive && inner[i] > 0 && inner[i] * p > 0;
    }
    IndexSum sum;
    sum.question = front + u'(' + insideCoefficient + terms + QStringLiteral(")^") + Str(p);
    sum.answer = answer.canonical();
    sum.code = (allPositive ? 204 : 304) + letterCount;
    return sum;
}

void L8Case2Sums(Module1& m, Random& r) {
    WritePracticeIndexSum(m, DrawL8Case2Sum(r, m.NveIndices == 1));
}

} // namespace tq
