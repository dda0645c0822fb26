#pragma once

#include "practice/answerpreparation.h"
#include "state/topic.h"

#include <QString>

namespace tq {

// The messages of the notation checks, shared with the test window's and the two-player
// window's own chains.
namespace NotationMessage {
inline const QString NoAnswer = QStringLiteral("No answer? Please key in your answer.");
inline const QString CapitalLetter =
    QStringLiteral("There should only be lower case letters in the answer.");
inline const QString TooManyCarets = QStringLiteral("Error in answer - Too many '^' signs.");
inline const QString ZeroAfterCaret = QStringLiteral("Error in answer - Zero after '^' sign.");
inline const QString NegativeIndex = QStringLiteral("Error in answer - Negative index.");
inline const QString NothingBeforeCaret =
    QStringLiteral("Error in answer - No number or letter before '^' sign.");
inline const QString NothingAfterCaret =
    QStringLiteral("Error in answer - No number or unnecessary sign after '^' sign.");
inline const QString DoubleIndices = QStringLiteral("Error in answer - Double indices.");
inline const QString TooManySlashes = QStringLiteral("Error in answer - Too many '/' signs.");
inline const QString NothingBeforeSlash = QStringLiteral(
    "Error in answer - There must be a number or variable before the '/' sign.");
inline const QString NothingBetweenSlashes =
    QStringLiteral("Error in answer - There must be a number between the '/' signs.");
inline const QString NothingAfterSlash =
    QStringLiteral("Error in answer - There must be a number after the '/' sign.");
inline const QString BracketsInAnswer =
    QStringLiteral("Error in answer - Unnecessary brackets in the answer.");
inline const QString BracketsInNumerator =
    QStringLiteral("Error in answer - Unnecessary brackets in the numerator.");
inline const QString BracketsInDenominator =
    QStringLiteral("Error in answer - Unnecessary brackets in the denominator.");
inline const QString BracketsInPairs =
    QStringLiteral("Error in answer - Brackets must be in pairs.");
inline const QString NumberAfterVariable =
    QStringLiteral("Error in answer - There must be no number after a variable.");
inline const QString LeadingZero =
    QStringLiteral("Error in answer - Answer must not start with zero.");
inline const QString LeadingPlus = QStringLiteral("The leading plus (+) sign is unnecessary.");
} // namespace NotationMessage

// The outcome of the notation checks.  When `passed` is false the window shows
// `message` in red in the status line, gives the answer field the focus and, when
// `selStart` is not negative, puts the insertion point there (the end of the field's
// text); nothing is marked.
struct NotationResult {
    bool passed = true;
    int test = 0; // the refusing test, 1 to 20; 0 when passed
    QString message;
    int selStart = -1;
};

// Which window runs the chain.  The test window's chain has no limit on the number of
// "^" signs and lets a "-" after a "^" pass in every topic: there an answer such as
// "35p^1q^1+94q^1" is marked, not refused.
enum class NotationChain { Practice, Sitting };

// `AnswerNotationCheck`: twenty tests in a fixed order; the first that refuses wins.
class AnswerNotationCheck {
public:
    static NotationResult check(const PreparedAnswer& answer, Topic topic,
                                NotationChain chain = NotationChain::Practice);

    // The answer as the tests for an empty answer and for a leading "^" read it: an
    // expression answer once its "^1" pieces are cut out ("^1a" reads "a", "^1-25x"
    // "-25x", "^1" nothing), any other answer as typed, blanks removed (the index topics
    // cut no "^1").  Every window reads it alike and passes only its topic.
    static const QString& answerAsChecked(const PreparedAnswer& answer, Topic topic);
    // Nothing to mark: practice and the two-player window refuse it with
    // NotationMessage::NoAnswer, the test sitting leaves the sum unanswered.
    static bool noAnswer(const PreparedAnswer& answer, Topic topic);
    // A "^" with no base: the answer as checked begins with it ("^2a", "^a").  Every
    // window's chain refuses it with NotationMessage::NothingBeforeCaret.
    static bool nothingBeforeCaret(const PreparedAnswer& answer, Topic topic);
};

} // namespace tq
