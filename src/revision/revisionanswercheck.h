#pragma once

#include <QString>

namespace tq {

// The revision pages' marking of a typed answer: a string comparison, ignoring case,
// after blanks, the coefficient 1 of a unit term and a leading "+" are taken out.
class RevisionAnswerCheck {
public:
    // The typed answer without its blanks ("" when nothing but blanks was typed).
    static QString withoutBlanks(const QString& typed);
    // The comparison copy of an answer already without blanks: the unit spellings
    // "+1a" -> "+a", ..., "-1y" -> "-y"; a leading "1a".."1y" loses its 1; a leading "+"
    // goes unless a sign follows it.
    static QString normalise(const QString& copy);
    static bool isRight(const QString& copy, const QString& answer1, const QString& answer2);
    // The praise for a right answer, picked by `r`, one draw in [0, 1) (Random::Rnd).
    static QString praise(double r);
    // An answer shown after the last wrong try on the brackets page: ‘-11x-5y’ ->
    // ‘-11x - 5y’.
    static QString respaced(const QString& answer);
};

} // namespace tq
