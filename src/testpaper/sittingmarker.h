#pragma once

#include "state/topic.h"

#include <QString>
#include <optional>

namespace tq {

class Module1;
struct SumSlot;

// The verdict of one marking of a test sum.
enum class SittingVerdict { Refused, Unanswered, Right, Wrong };

// What one press of the candidate's OK did, for the window to show.  The verdict itself
// is never shown to the candidate: only a refusal's message, or the guidance.
struct SittingPress {
    SittingVerdict verdict = SittingVerdict::Refused;
    int sum = 0;              // the sum marked (the shown sum, not the position)
    QString answerFieldText;  // what the answer box shows afterwards (expressions re-spaced)
    QString message;          // Refused: the notation message, in red
    int selStart = -1;        // Refused: where the cursor goes, -1 to leave it
};

// The marking of a candidate's answers while a test paper is sat, on the state module.
// It goes through the same preparation, notation checks, spelling table and normalisers
// as practice; what differs is which sum it marks, what it compares with (the paper's
// stored answers) and that the score is the paper's.
class SittingMarker {
public:
    // The sum at the position the candidate is on: the position itself on a paper in its
    // own order, otherwise the shuffled order's entry.  0 when there is none.
    static int ShownSum(const Module1& m);
    static int sumAtPosition(const Module1& m, int position);

    // The practice topic whose checks a test sum's topic code goes through: index sums of
    // a paper may have negative indices, so they are checked as such.  None for a code
    // that is no topic.
    static std::optional<Topic> checkingTopic(int topicCode);

    // The letters the fraction normaliser works with for `slot`: the ones its generator
    // kept, or, for a paper read from a file (which does not keep them), the letters of
    // the question in the order they first appear.
    static void fractionLetters(const SumSlot& slot, QString& vr1, QString& vr2, QString& vr3);

    // Marks `typed` as the answer to sum `sum` (1..N): on a refusal nothing is stored;
    // otherwise the sum's YA and Tick are stored and the score worked out afresh.
    // Y1/Y2/Ans1/Ans2 are left as the shared work strings hold them after the press.
    static SittingPress mark(Module1& m, int sum, const QString& typed);
    // Whether mark would refuse `typed` as the answer to sum `sum`; changes nothing.
    static bool refuses(const Module1& m, int sum, const QString& typed);

    // Score (marks, truncated), Score2 (sums right) and score1 (percentage, one decimal)
    // from the ticks of the paper, capped at TotalMarks; so a sum's marks count exactly
    // and marking an answer twice gives what marking it once does.  With no total
    // marks the percentage is 0.
    static void rescore(Module1& m);

    // A marked script opened for checking: TotalMarks from the paper's marks and the
    // examiner's maximum `mxMarks`, then the score worked out from the ticks as marking
    // does.  False when the score, the sums right or the percentage read with the script
    // (a whole number in the document) differ from that.
    static bool recheckScore(Module1& m, double mxMarks);
    // The examiner's note on a script whose stored score did not match its marks.
    static QString ScoreMismatchMessage() {
        return QStringLiteral("The score stored in this script did not match its marks; the "
                              "score shown is worked out from the marks.");
    }

    // The guidance after a press that marked a non-empty answer.
    static QString guidanceAfterMark(int activeNr, int n);

    // The paper's total marks: the sum of its sums' marks, or the examiner's maximum when
    // that is set and smaller, or some sum has no marks.  `unmarked` and `firstUnmarked`
    // (when given) get the number of sums without marks and the lowest of them.
    static double totalMarks(const Module1& m, double mxMarks, int* unmarked = nullptr,
                             int* firstUnmarked = nullptr);
};

} // namespace tq
