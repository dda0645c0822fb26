#pragma once

#include "generators/indices/rational.h"

#include <QMap>
#include <QString>

namespace tq {

// One term of the laws of indices: an exact coefficient times powers of letters.  The
// index generators build each model answer as one of these and spell it with
// `canonical()`, so every answer has the one spelling that answer checking compares.
class IndexMonomial {
public:
    explicit IndexMonomial(const Rational& coefficient = Rational(1)) : m_coefficient(coefficient) {}

    // Adds `index` to the letter's index (a letter not yet present starts at 0).
    IndexMonomial& add(const QString& letter, int index);

    // `CanonicalIndexForm`: the coefficient (left out when it is exactly 1 and a letter
    // follows), then every letter whose index is not 0, in alphabetical order, each with
    // "^" and its index ("^1" and "^-3" written out).  With no letter left it is the
    // coefficient alone, "1" included.  A whole coefficient is written as its digits.
    QString canonical() const;

private:
    Rational m_coefficient;
    QMap<QChar, int> m_indices;
};

} // namespace tq
