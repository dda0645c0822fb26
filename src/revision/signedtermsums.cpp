#include "revision/signedtermsums.h"

#include "platform/randomsource.h"
#include "platform/text.h"

namespace tq {

namespace {

// rng.Rnd() × span + base, rounded to the nearest whole number: base to base + span, the
// two ends half as often.
int draw(Random& rng, int span, int base) { return int(Round(rng.Rnd() * span + base)); }

// A fresh coin for each sign: negative below one half.
int signed_(Random& rng, int magnitude) { return rng.Rnd() < 0.5 ? -magnitude : magnitude; }

QString digits(int value) { return QString::number(value); }

struct Ranges {
    int firstSpan, firstBase, secondSpan, secondBase;
};

// The ladder's ranges by rung: multiplication's first and second factor, division's
// quotient and divisor.
constexpr Ranges kMultiplication[] = {
    {70, 30, 5, 7}, {50, 20, 7, 5}, {20, 8, 7, 5}, {20, 8, 7, 5}, {7, 3, 5, 5}};
constexpr Ranges kDivision[] = {
    {50, 30, 5, 7}, {50, 20, 5, 5}, {20, 8, 7, 5}, {20, 8, 7, 5}, {7, 3, 5, 5}};

} // namespace

int SignedTermSums::rung(int count, double ratio) {
    if (count > 30 && ratio > 0.8)
        return 1;
    if (count > 20 && ratio > 0.8)
        return 2;
    if (count > 20 && ratio > 0.5)
        return 3;
    if (count > 10 && ratio > 0.8)
        return 4;
    return 5;
}

RevisionSum SignedTermSums::multiplication(Random& rng, int count, double ratio,
                                           const QStringList& earlier) {
    for (;;) {
        const Ranges& r = kMultiplication[rung(count, ratio) - 1];
        // The two magnitudes from the ladder, then a sign coin for each.
        const int first = draw(rng, r.firstSpan, r.firstBase);
        const int second = draw(rng, r.secondSpan, r.secondBase);
        const int p = signed_(rng, first);
        int q = signed_(rng, second);
        if (p > 0 && q > 0) // never two positive factors
            q = -q;
        const int code = draw(rng, 5, 97);
        const QString a = Chr(code);
        const QString b = Chr(code + 1);
        const QString secondTerm = q < 0 ? QStringLiteral("(%1%2)").arg(digits(q), b) : digits(q) + b;
        const QString question = digits(p) + a + QStringLiteral("  x  ") + secondTerm;
        bool repeated = false;
        for (const QString& e : earlier)
            repeated = repeated || TextEq(e, question);
        if (repeated)
            continue;
        const int product = p * q;
        return {question, digits(product) + a + b, digits(product) + b + a};
    }
}

RevisionSum SignedTermSums::division(Random& rng, int count, double ratio,
                                     const QStringList& earlier) {
    for (;;) {
        const Ranges& r = kDivision[rung(count, ratio) - 1];
        const int first = draw(rng, r.firstSpan, r.firstBase);
        const int second = draw(rng, r.secondSpan, r.secondBase);
        const int s = signed_(rng, first);
        int d = signed_(rng, second);
        int n = s * d;
        const double u = rng.Rnd();
        if (u < 0.5) // the dividend's sign turned
            n = -n;
        if (d > 0 && n > 0) // a positive divisor only under a negative dividend
            d = -d;
        const int code = draw(rng, 6, 97);
        const QString a = Chr(code);
        const QString b = Chr(code + 1);
        const QString divisorLetter = u < 0.6 ? a : b;
        const QString quotientLetter = u < 0.6 ? b : a;
        const QString divisor = d < 0 ? QStringLiteral("(%1%2)").arg(digits(d), divisorLetter)
                                      : digits(d) + divisorLetter;
        const QString question = digits(n) + a + b + QStringLiteral(" ÷ ") + divisor;
        bool repeated = false;
        for (const QString& e : earlier)
            repeated = repeated || TextEq(e, question);
        if (repeated)
            continue;
        const QString answer = digits(n / d) + quotientLetter;
        return {question, answer, answer};
    }
}

} // namespace tq
