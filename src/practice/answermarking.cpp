/*
 * Marks a prepared answer against the accepted ones and books the result in Module1. The verdict
 * drives two running counts, one towards the next award and one towards the next bomb, and a
 * completed step changes a well. The score and percentage are then worked out afresh from the
 * totals. mark adds to these counters on every call, so it must run once per answer.
 */
#include "practice/answermarking.h"

#include "generators/practicesums.h"
#include "platform/text.h"
#include "state/module1.h"

#include <algorithm>

namespace tq {

QString AnswerMarking::levelText(int level, Topic topic, bool easySums,
                                 const QString& current) {
    switch (level) {
    case 1:
        return easySums ? QStringLiteral("Addition and Subtraction (Easy)")
                        : QStringLiteral("Addition and Subtraction");
    case 2:
        if (isIndicesTopic(topic))
            return QStringLiteral("Multiplication");
        return easySums ? QStringLiteral("Multiplication and Division (Easy)")
                        : QStringLiteral("Multiplication and Division");
    case 3:
        return easySums ? QStringLiteral("Miscellaneous (Easy)") : QStringLiteral("Miscellaneous");
    default:
        return current;
    }
}

// An empty answer is refused first, so it cannot match an empty accepted entry. Only A to Z are
// folded to lower case; every other character must be identical.
bool AnswerMarking::accepts(const QString& answer, const QString& accepted) {
    if (answer.isEmpty() || answer.size() != accepted.size())
        return false;
    const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
    for (qsizetype i = 0; i < answer.size(); ++i)
        if (lower(answer[i]) != lower(accepted[i]))
            return false;
    return true;
}

bool AnswerMarking::isRight(const Module1& m, Topic topic) {
    // Expression answers are prepared into Y1, fraction and index answers into Y2.
    const QString& prepared = topic == Topic::Expressions ? m.Y1 : m.Y2;
    const QStringList accepted = practiceAnswers(m, topic);
    return std::any_of(accepted.cbegin(), accepted.cend(),
                       [&prepared](const QString& a) { return accepts(prepared, a); });
}

double AnswerMarking::percentage(int sBoard, int n) {
    if (n <= 0)
        return 0.0;
    // SBoard / (N x 10) x 1000 is SBoard x 100 / N: rounded in whole numbers, so that a
    // half is a half and not a hair either side of it.
    const qint64 num = qint64(sBoard) * 100;
    const qint64 den = n;
    // Adding den before dividing by 2 * den rounds to the nearest whole, halves away from zero.
    // With SBoard 20 and N 3 this is (4000 + 3) / 6 = 667, returned as 66.7.
    const qint64 magnitude = (2 * (num < 0 ? -num : num) + den) / (2 * den);
    return double(num < 0 ? -magnitude : magnitude) / 10.0;
}

// The score arrives rounded to tenths, so 49.95 has become 50.0 and shows blue.
QColor AnswerMarking::scoreColour(double score1) {
    return score1 < 50.0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
}

MarkingOutcome AnswerMarking::mark(Module1& m, Topic topic, bool easySums,
                                   const QString& dateFieldText) {
    MarkingOutcome out;
    m.L = levelText(m.Level, topic, easySums, m.L);
    out.continueVisible = m.flag2 != PendingAction::ReportPrinted;
    out.right = isRight(m, topic);

    SumSlot& s = m.slot(m.N);
    if (out.right) {
        // Help is charged on right answers only; a wrong one leaves Helpmarks as it was.
        if (m.HelpUse) {
            m.Helpmarks += 1;
            s.Indicator = QStringLiteral(" H");
        }
        s.RorW = QStringLiteral("correct.");
        s.Tick = m.Tik;
        m.Score += 1;
        m.NQ1 = AwardWells::answersPerStep(m.NQ, m.NAwards);
        m.Score2 += 1;
        // Score2 holds the right answers since the last award and restarts at each step, while
        // Score keeps the full total.
        if (AwardWells::stepDue(m.Score2, m.NQ1)) {
            m.Score2 = 0;
            m.NAwards = std::min(m.NAwards + 1, AwardWells::WellCount);
            out.well = WellChange{m.NAwards, AwardWells::awardPicture(m.NAwards)};
            if (m.NBombs != 0)
                m.NBombs -= 1;
        }
    } else {
        s.RorW = QStringLiteral("wrong.");
        s.Tick = m.Cros;
        m.NQ2 = AwardWells::answersPerStep(m.NQ, m.NBombs);
        m.Wrong += 1;
        if (AwardWells::stepDue(m.Wrong, m.NQ2)) {
            m.Wrong = 0;
            m.NBombs = std::min(m.NBombs + 1, AwardWells::WellCount);
            // A bomb takes the place of the latest award: with three awards it goes into well 3
            // and two remain. The well is recorded before the count drops, or the bomb would land
            // one well too low. With no awards left, the bombs fill wells by their own count.
            if (m.NAwards != 0) {
                out.well = WellChange{m.NAwards, WellPicture::Bomb};
                m.NAwards -= 1;
            } else {
                out.well = WellChange{m.NBombs, WellPicture::Bomb};
            }
        }
    }

    m.SBoard = m.Score * MarksPerSum - m.Helpmarks * HelpCost;
    m.score1 = percentage(m.SBoard, m.N);
    out.scoreColour = scoreColour(m.score1);
    out.scoreText = Str(m.SBoard);
    m.DateS = dateFieldText;
    return out;
}

} // namespace tq
