/*
 * Holds a factor and two signed integer terms and turns them into display text. Each
 * transformation returns a new value and leaves the object unchanged, so calls can be chained. The
 * text is built in layers: letterTerm() spells one term, terms() joins both with their signs,
 * bracketed() adds the factor, and text() chooses between the last two.
 */
#include "generators/linearexpression.h"

#include "platform/text.h"

#include <numeric>

namespace tq {

LinearExpression::LinearExpression(int coefficient, const QString& letter, int constant,
                                   int factor)
    : m_coefficient(coefficient), m_constant(constant), m_factor(factor), m_letter(letter) {}

LinearExpression LinearExpression::factored() const {
    if (m_coefficient == 0 || m_constant == 0)
        return *this;
    // std::gcd is never negative, so both terms keep their signs. A factor already in front is
    // multiplied in: 2(4x - 6) gives 4(2x - 3).
    const int common = std::gcd(m_coefficient, m_constant);
    return {m_coefficient / common, m_letter, m_constant / common, m_factor * common};
}

LinearExpression LinearExpression::withFactor(int factor) const {
    return {m_coefficient, m_letter, m_constant, factor};
}

LinearExpression LinearExpression::negated() const {
    return {-m_coefficient, m_letter, -m_constant, m_factor};
}

bool LinearExpression::sameTermsAs(const LinearExpression& other) const {
    return m_coefficient == other.m_coefficient && m_constant == other.m_constant
           && m_letter == other.m_letter;
}

QString LinearExpression::letterTerm(int coefficient) const {
    // A coefficient of -1 would come out as "-1x" here, so terms() spells that case itself or
    // passes the sign-flipped value.
    return coefficient == 1 ? m_letter : Str(coefficient) + m_letter;
}

QString LinearExpression::terms() const {
    if (m_coefficient == 0)
        return Str(m_constant);
    if (m_constant == 0)
        return m_coefficient == -1 ? QStringLiteral("-") + m_letter : letterTerm(m_coefficient);
    if (m_coefficient > 0) {
        return letterTerm(m_coefficient)
               + (m_constant < 0 ? QStringLiteral(" - ") + Str(-m_constant)
                                 : QStringLiteral(" + ") + Str(m_constant));
    }
    if (m_constant > 0)
        return Str(m_constant) + QStringLiteral(" - ") + letterTerm(-m_coefficient);
    return QStringLiteral("-") + letterTerm(-m_coefficient) + QStringLiteral(" - ")
           + Str(-m_constant);
}

QString LinearExpression::bracketed() const {
    const QString inner = QStringLiteral("(") + terms() + QStringLiteral(")");
    return m_factor > 1 ? Str(m_factor) + inner : inner;
}

QString LinearExpression::text() const {
    // negated() keeps the factor, so the single minus put in front accounts for both signs.
    if (m_coefficient < 0 && m_constant < 0)
        return QStringLiteral("-") + negated().bracketed();
    return m_factor > 1 ? bracketed() : terms();
}

} // namespace tq
