#pragma once

#include <QString>

namespace tq {

// A whole-number multiple of a two-term expression in one letter:
// factor × (coefficient·letter + constant), the factor never below 1.  The fraction sums
// build their answers' numerators and denominators as these and spell them with `text()`,
// so that a common factor, a leading minus and a coefficient of 1 are written one way
// wherever an answer shows them.
class LinearExpression {
public:
    LinearExpression(int coefficient, const QString& letter, int constant, int factor = 1);

    int coefficient() const { return m_coefficient; }
    int constant() const { return m_constant; }
    int factor() const { return m_factor; }

    // The greatest common factor of the two terms moved in front: 4x - 6 gives 2(2x - 3).
    // An expression with a zero term keeps its terms as they are.
    LinearExpression factored() const;
    // The same terms with `factor` in front.
    LinearExpression withFactor(int factor) const;
    // Minus the expression, the factor kept: 2(2x - 3) gives 2(3 - 2x).
    LinearExpression negated() const;
    // Whether the terms (not the factor) are the same.
    bool sameTermsAs(const LinearExpression& other) const;

    // The terms alone, without the factor: "2x + 3", "2x - 3", and a negative letter term
    // after a positive constant, "3 - 2x".  Both terms negative: "-2x - 3".  With one term
    // left: "x", "-x", "5x", "-5", "0".
    QString terms() const;
    // The terms in round brackets, after the factor when it is above 1: "(2x + 3)",
    // "4(2x + 3)".
    QString bracketed() const;
    // The whole expression: the terms alone when the factor is 1, else `bracketed()`; with
    // both terms negative the minus is taken out in front of the brackets: "-(2x + 3)",
    // "-4(2x + 3)".
    QString text() const;

private:
    // A letter term of positive coefficient: "x" for 1, else the digits and the letter.
    QString letterTerm(int coefficient) const;

    int m_coefficient;
    int m_constant;
    int m_factor;
    QString m_letter;
};

} // namespace tq
