#pragma once

#include <QString>
#include <QtGlobal>

namespace tq {

// An exact fraction of two whole numbers, always kept in lowest terms with a positive
// denominator.  The index sums' coefficients are products and quotients of small whole
// numbers raised to small powers; working them out exactly is what lets a coefficient
// of exactly 1 be left out and a whole number be written as its digits, where double
// arithmetic can land one unit in the last place off (729 x 3^-5).
class Rational {
public:
    constexpr Rational() = default;
    Rational(qint64 value); // NOLINT: a whole number is a fraction
    Rational(qint64 numerator, qint64 denominator);

    qint64 numerator() const { return m_num; }
    bool isWhole() const { return m_den == 1; }
    bool isOne() const { return m_num == 1 && m_den == 1; }

    // `exponent` may be negative; 0 gives 1.  A zero raised to a negative power is left
    // as zero (no sum divides by zero).
    Rational pow(int exponent) const;

    friend Rational operator*(const Rational& a, const Rational& b);
    friend Rational operator/(const Rational& a, const Rational& b);
    friend bool operator==(const Rational& a, const Rational& b) = default;
    friend bool operator<(const Rational& a, const Rational& b);

    // "12", "-3" or "7/4".
    QString text() const;

private:
    void normalise();
    qint64 m_num = 0;
    qint64 m_den = 1;
};

} // namespace tq
