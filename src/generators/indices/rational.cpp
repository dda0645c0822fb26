/*
 * Exact fractions over 64-bit integers, held in lowest terms with a positive denominator. Products
 * and quotients go back through the constructor, which restores that form, and comparison and
 * printing rely on it. Products are formed before reduction, so they must fit in 64 bits.
 */
#include "generators/indices/rational.h"

#include <numeric>

namespace tq {

Rational::Rational(qint64 value) : m_num(value), m_den(1) {}

Rational::Rational(qint64 numerator, qint64 denominator) : m_num(numerator), m_den(denominator) {
    normalise();
}

void Rational::normalise() {
    if (m_den == 0) {
        // Nothing here divides by zero; a zero denominator is kept harmless rather
        // than crashing a practice session.
        m_num = 0;
        m_den = 1;
        return;
    }
    if (m_den < 0) {
        m_num = -m_num;
        m_den = -m_den;
    }
    const qint64 g = std::gcd(m_num, m_den);
    // A zero numerator gives g = m_den, so 0/5 becomes 0/1.
    if (g > 1) {
        m_num /= g;
        m_den /= g;
    }
}

Rational Rational::pow(int exponent) const {
    Rational result(1);
    // A negative exponent multiplies the reciprocal: 2/3 to the power -2 is 3/2 x 3/2 = 9/4.
    const Rational base = exponent >= 0 ? *this : Rational(1) / *this;
    for (int i = 0; i < (exponent >= 0 ? exponent : -exponent); ++i)
        result = result * base;
    return result;
}

Rational operator*(const Rational& a, const Rational& b) {
    return Rational(a.m_num * b.m_num, a.m_den * b.m_den);
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b.m_num == 0)
        return Rational(0);
    return Rational(a.m_num * b.m_den, a.m_den * b.m_num);
}

bool operator<(const Rational& a, const Rational& b) {
    // Cross-multiplying keeps the order because both denominators are positive.
    return a.m_num * b.m_den < b.m_num * a.m_den;
}

QString Rational::text() const {
    if (m_den == 1)
        return QString::number(m_num);
    return QString::number(m_num) + u'/' + QString::number(m_den);
}

} // namespace tq
