/*
 * Turns a typed answer into the spelling the accepted answers use, compares it and supplies the
 * replies. The steps build on each other: withoutBlanks comes first, since normalise looks for
 * adjacent characters, and isRight expects the normalised copy. respaced works the other way, for
 * display.
 */
#include "revision/revisionanswercheck.h"

#include "platform/text.h"

#include <array>

namespace tq {

namespace {

// The letters whose unit coefficient is spelt out, in the order of the rows.
constexpr std::array kUnitLetters{'a', 'b', 'c', 'd', 'e', 'x', 'y'};

} // namespace

QString RevisionAnswerCheck::withoutBlanks(const QString& typed) {
    return ReplaceAll(typed, QStringLiteral(" "), QString());
}

QString RevisionAnswerCheck::normalise(const QString& copy) {
    QString s = copy;
    for (const char sign : {'+', '-'})
        for (const char letter : kUnitLetters) {
            const QString unit = QString(QLatin1Char(sign)) + QLatin1Char(letter);
            // The sign is part of the pattern, so "+1a-1b" becomes "+a-b" while "+11a" keeps its
            // digits.
            s = ReplaceAll(s, QString(QLatin1Char(sign)) + QLatin1Char('1') + QLatin1Char(letter), unit);
        }
    for (const char letter : kUnitLetters)
        if (Left(s, 2) == QString(QLatin1Char('1')) + QLatin1Char(letter)) {
            // Mid counts from 1, so this drops just the first character: "1a-5b" becomes "a-5b".
            s = Mid(s, 2);
            break;
        }
    // A plus before another sign stays, so "+-5x" is not turned into "-5x".
    if (Left(s, 1) == QStringLiteral("+") && Mid(s, 2, 1) != QStringLiteral("+") &&
        Mid(s, 2, 1) != QStringLiteral("-"))
        s = Mid(s, 2);
    return s;
}

bool RevisionAnswerCheck::isRight(const QString& copy, const QString& answer1,
                                  const QString& answer2) {
    return TextEq(copy, answer1) || TextEq(copy, answer2);
}

QString RevisionAnswerCheck::praise(double r) {
    if (r < 0.3)
        return QStringLiteral("Correct!");
    if (r < 0.6)
        return QStringLiteral("Good!");
    if (r < 0.8)
        return QStringLiteral("Yes! You've got it!");
    return QStringLiteral("Excellent!");
}

QString RevisionAnswerCheck::respaced(const QString& answer) {
    QString s = ReplaceAll(answer, QStringLiteral("+"), QStringLiteral(" + "));
    s = ReplaceAll(s, QStringLiteral("-"), QStringLiteral(" - "));
    // The replacement has spaced a leading minus too: "-11x-5y" is " - 11x - 5y" here.
    if (s.startsWith(QStringLiteral(" - ")))
        s = QStringLiteral("-") + s.mid(3);
    return s;
}

} // namespace tq
