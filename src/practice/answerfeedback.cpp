/*
 * Picks the message shown after a marked answer. A random draw becomes a row number from 1 to 6,
 * and the verdict already written in slot N decides which of the two message tables it indexes.
 * give ties this together and records the pick, the message and the time in Module1.
 */
#include "practice/answerfeedback.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "state/module1.h"

#include <array>

namespace tq {

namespace {

const std::array<QString, 6>& praiseRows() {
    static const std::array<QString, 6> rows{
        QStringLiteral("Congratulations! That's it!"),
        QStringLiteral("Good! You've got it right!"),
        QStringLiteral("Yes! That's the correct answer."),
        QStringLiteral("You're right!"),
        QStringLiteral("You're absolutely right!"),
        QStringLiteral("Your answer is correct!"),
    };
    return rows;
}

const std::array<QString, 6>& wrongRows() {
    static const std::array<QString, 6> rows{
        QStringLiteral("Uh-oh. That's the wrong answer."),
        QStringLiteral("Oops! The answer is wrong."),
        QStringLiteral("No, that's not the correct answer."),
        QStringLiteral("Oh no! You've got it wrong."),
        QStringLiteral("Sorry, but your answer is wrong."),
        QStringLiteral("Check carefully! You didn't get it right."),
    };
    return rows;
}

// Rows count from 1 and array indices from 0. Anything outside 1 to 5 lands on index 5, so no
// value of r can read past the table.
std::size_t row(int r) { return (r >= 1 && r <= 5) ? std::size_t(r - 1) : 5; }

} // namespace

const QString& AnswerFeedback::praise(int r) { return praiseRows()[row(r)]; }
const QString& AnswerFeedback::wrongMessage(int r) { return wrongRows()[row(r)]; }

const QString& AnswerFeedback::indexOneRemark() {
    static const QString remark =
        QStringLiteral("Correct, but is it necessary to include '^1'?");
    return remark;
}

// A draw of 0.5 gives 4.0 and so row 4, and 0.99 gives 6.94, cut to 6.
int AnswerFeedback::pick(double rnd) { return ToInteger(rnd * 6 + 1); }

QString AnswerFeedback::message(bool right, int r, bool indexOneDropped) {
    if (!right)
        return wrongMessage(r);
    return indexOneDropped ? indexOneRemark() : praise(r);
}

QString AnswerFeedback::give(Module1& m, bool indexOneDropped, Random& random) {
    m.R = pick(random.Rnd());
    // The verdict is read back as text, full stop included, so marking must have filled this slot
    // first.
    const bool right = TextEq(m.slot(m.N).RorW, QStringLiteral("correct."));
    m.RW = message(right, m.R, indexOneDropped);
    m.TotalSec += m.s1;
    return m.RW;
}

} // namespace tq
