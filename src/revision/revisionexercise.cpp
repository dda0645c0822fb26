/*
 * Marks one press of OK through the names and pointers the page has filled in. A blank answer
 * costs no try; otherwise the try is counted, the answer is normalised and compared, and the
 * success ratio is renewed even when the sum goes on. The page must have counted the sum in *sums
 * first, as the ratio divides by it.
 */
#include "revision/revisionexercise.h"

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/randomsource.h"
#include "platform/window.h"
#include "revision/revisionanswercheck.h"

namespace tq {

namespace {

const QString kTryAgain = QStringLiteral("Wrong. Please try again.");

} // namespace

bool RevisionExercise::mark(Window& page) const {
    StaticText& line = page.staticText(feedback);
    TextField& typed = page.textField(field);
    line.SetTextColor(RGB(24, 34, 205));
    const QString copy = RevisionAnswerCheck::withoutBlanks(typed.Text());
    if (copy.isEmpty()) {
        line.SetText(noAnswer);
        typed.SetFocus();
        return false;
    }
    ++*tries;
    const QString normal = RevisionAnswerCheck::normalise(copy);
    if (RevisionAnswerCheck::isRight(normal, *answer1, *answer2)) {
        ++*right;
        line.SetText(RevisionAnswerCheck::praise(Random(randomSource()).Rnd()));
    } else if (*tries < 3) {
        line.SetText(kTryAgain);
        typed.SetFocus();
        // The same words in red tell that one try is left.
        if (*tries == 2)
            line.SetTextColor(RGB(255, 0, 0));
    } else {
        // Overwrites the page's own answer, which a blank-free copy might no longer match, so it
        // waits until the sum is over.
        if (respaceShownAnswer)
            *answer1 = RevisionAnswerCheck::respaced(*answer1);
        line.SetText(QStringLiteral("Wrong. It's ") + *answer1 + QStringLiteral("."));
    }
    *ratio = double(*right) / double(*sums);
    StaticText& count = page.staticText(countDisplay);
    count.SetTextColor(*ratio < 0.5 ? RGB(255, 0, 0) : RGB(0, 0, 255));
    // The feedback text itself tells an unfinished sum, whose count display gets the new colour
    // but no new number.
    if (line.Text() == kTryAgain)
        return false;
    count.SetText(QString::number(*right));
    page.control(countLabel).SetVisible(true);
    return true;
}

} // namespace tq
