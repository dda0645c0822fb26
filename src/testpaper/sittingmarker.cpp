/*
 * Marks typed answers against the ones stored in the paper and keeps the paper's score in step. A
 * press runs through mark(): the answer is prepared, checked for notation, normalised by topic and
 * compared, then the slot's tick and answer are stored and rescore() works the score out again
 * from the ticks. refuses() shares the preparation and checks but writes nothing. Totals are
 * separate: rescore() relies on TotalMarks being set already, which recheckScore() does through
 * totalMarks() before calling it.
 */
#include "testpaper/sittingmarker.h"

#include "platform/text.h"
#include "practice/afcleananstext.h"
#include "practice/answermarking.h"
#include "practice/answernotationcheck.h"
#include "practice/answerpreparation.h"
#include "practice/answerspellingtable.h"
#include "state/module1.h"

namespace tq {

namespace {

// The notation checks' refusal of an answer prepared for marking: none when it passes,
// or when nothing is answered (an empty answer is no error).
std::optional<NotationResult> notationRefusal(const PreparedAnswer& prepared, Topic topic) {
    if (AnswerNotationCheck::noAnswer(prepared, topic))
        return std::nullopt;
    NotationResult notation = AnswerNotationCheck::check(prepared, topic, NotationChain::Sitting);
    if (notation.passed)
        return std::nullopt;
    return notation;
}

} // namespace

int SittingMarker::sumAtPosition(const Module1& m, int position) {
    if (position < 1 || position > Module1::MaxSlot)
        return 0;
    // A paper in its own order is known by both order fields being 0. Otherwise the entry decides:
    // QOrder 7 in slot 3 makes position 3 show sum 7. The position is checked against MaxSlot
    // rather than N, so callers check the result against N themselves.
    if (m.RnQOrderRec == 0 && m.slot(1).QOrder == 0)
        return position;
    return m.slot(position).QOrder;
}

int SittingMarker::ShownSum(const Module1& m) { return sumAtPosition(m, m.ActiveNr); }

std::optional<Topic> SittingMarker::checkingTopic(int topicCode) {
    switch (topicCode) {
    case ExpressionsTopicCode:
        return Topic::Expressions;
    case FractionsTopicCode:
        return Topic::Fractions;
    case IndicesTopicCode:
        return Topic::IndicesNegative;
    default:
        return std::nullopt;
    }
}

void SittingMarker::fractionLetters(const SumSlot& s, QString& vr1, QString& vr2, QString& vr3) {
    vr1 = s.Vr1;
    vr2 = s.Vr2;
    vr3 = s.Vr3;
    // The first letter alone decides: when it is kept, all three are taken as stored, even if the
    // others are empty.
    if (!vr1.isEmpty())
        return;
    QString letters;
    // Small letters a to z count once each. Parts "3b", "a", "b + c" and "2" give b, a and c; a
    // fourth letter would be dropped, and missing ones come out empty.
    for (const QString& part : {s.Af1, s.Af2, s.Cf1, s.Cf2})
        for (const QChar c : part)
            if (c >= u'a' && c <= u'z' && !letters.contains(c))
                letters += c;
    vr1 = letters.mid(0, 1);
    vr2 = letters.mid(1, 1);
    vr3 = letters.mid(2, 1);
}

double SittingMarker::totalMarks(const Module1& m, double mxMarks, int* unmarked,
                                 int* firstUnmarked) {
    double total = 0.0;
    int count = 0;
    int first = 0;
    // Runs downwards so that the last unmarked sum met, which is the one kept in first, is the
    // lowest.
    for (int s = m.N; s >= 1; --s) {
        total += m.slot(s).Marks;
        if (m.slot(s).Marks == 0.0) {
            ++count;
            first = s;
        }
    }
    if (unmarked)
        *unmarked = count;
    if (firstUnmarked)
        *firstUnmarked = first;
    // With a maximum of 50, sums adding up to 60 give 50, and sums adding up to 40 give 40 unless
    // one has no marks, which gives 50. A maximum of 0 counts as not set.
    if (m.N > 0 && mxMarks > 0 && (mxMarks < total || count > 0))
        return mxMarks;
    return total;
}

void SittingMarker::rescore(Module1& m) {
    double marks = 0.0;
    int right = 0;
    for (int s = 1; s <= m.N; ++s) {
        if (TextEq(m.slot(s).Tick, QStringLiteral("Tick"))) {
            marks += m.slot(s).Marks;
            ++right;
        }
    }
    if (m.TotalMarks < marks)
        marks = m.TotalMarks;
    m.Score = ToInteger(marks);
    m.Score2 = right;
    // Worked from the capped marks before truncation: 7 out of 9 gives 777.8, rounded to 778, then
    // 77.8. The test also prevents a division by zero.
    m.score1 = m.TotalMarks > 0 ? Round(marks / m.TotalMarks * 1000.0) / 10.0 : 0.0;
}

bool SittingMarker::recheckScore(Module1& m, double mxMarks) {
    // The figures read with the script are copied first, because rescore() overwrites them.
    const int score = m.Score;
    const int right = m.Score2;
    const int percentage = ToInteger(m.score1);
    m.TotalMarks = totalMarks(m, mxMarks);
    rescore(m);
    return m.Score == score && m.Score2 == right && ToInteger(m.score1) == percentage;
}

QString SittingMarker::guidanceAfterMark(int activeNr, int n) {
    if (activeNr == 1)
        return QStringLiteral("Press the Up Arrow key to go to the next sum.");
    if (activeNr == n)
        return QStringLiteral(
            "Save the answer script or press the Down Arrow key to go to the previous sum.");
    return QStringLiteral("Press the Up or Down Arrow key to go to another sum.");
}

bool SittingMarker::refuses(const Module1& m, int sum, const QString& typed) {
    // Agrees with mark(), whose result keeps its initial Refused verdict for a sum outside the
    // paper.
    if (sum < 1 || sum > m.N)
        return true;
    const std::optional<Topic> topic = checkingTopic(m.slot(sum).Topic);
    return topic && notationRefusal(AnswerPreparation::prepare(typed, *topic), *topic);
}

SittingPress SittingMarker::mark(Module1& m, int sum, const QString& typed) {
    // The verdict starts as Refused, so the early returns below need not set it.
    SittingPress out;
    out.sum = sum;
    out.answerFieldText = typed;
    if (sum < 1 || sum > m.N)
        return out;
    SumSlot& s = m.slot(sum);
    const std::optional<Topic> topic = checkingTopic(s.Topic);

    QString stored;   // what YA keeps
    QString compared; // what is compared with the accepted answers
    bool right = false;
    bool answered = false;
    if (topic) {
        const PreparedAnswer prepared = AnswerPreparation::prepare(typed, *topic);
        out.answerFieldText = prepared.answerFieldText;
        // Written before the notation check, so the work strings hold the prepared answer even
        // after a refusal.
        m.Y1 = prepared.Y1;
        m.Y2 = prepared.Y2;
        // An empty answer is no error: the sum is marked unanswered.  So is an expression
        // answer that is empty once its "^1" pieces are cut out ("^1").
        answered = !AnswerNotationCheck::noAnswer(prepared, *topic);
        // Returns before the slot is touched: an earlier answer, its tick and the score survive a
        // refused one.
        if (const std::optional<NotationResult> refused = notationRefusal(prepared, *topic)) {
            out.message = refused->message;
            out.selStart = refused->selStart;
            return out;
        }
        switch (*topic) {
        case Topic::Expressions:
            // Either stored answer is accepted. Blanks are removed on both sides, so spacing
            // cannot make an expression wrong.
            m.Ans1 = AnswerPreparation::withoutBlanks(s.Ans10);
            m.Ans2 = AnswerPreparation::withoutBlanks(s.Ans20);
            m.Y1 = AnswerSpellingTable::apply(m.Y1);
            compared = AnswerPreparation::withoutBlanks(m.Y1);
            right = AnswerMarking::accepts(compared, m.Ans1) ||
                    AnswerMarking::accepts(compared, m.Ans2);
            stored = m.Y2;
            break;
        case Topic::Fractions: {
            QString vr1, vr2, vr3;
            fractionLetters(s, vr1, vr2, vr3);
            m.Y2 = AFcleanAnsText(m.Y2, vr1, vr2, vr3);
            compared = m.Y2;
            // Stops at the first match among the eight accepted forms.
            for (int k = 1; k <= 8 && !right; ++k)
                right = AnswerMarking::accepts(compared, s.An(k));
            // Keeps the prepared text, not the normalised Y2 that was compared.
            stored = prepared.Y1;
            break;
        }
        // checkingTopic() yields only IndicesNegative for index sums; both cases share one
        // treatment.
        case Topic::IndicesPositive:
        case Topic::IndicesNegative:
            compared = m.Y2;
            right = AnswerMarking::accepts(compared, s.Ans10);
            stored = prepared.typedWithoutBlanks;
            break;
        }
    }

    // Something typed is wrong even when the normalising leaves nothing to compare
    // ("1^4" for an index sum), as practice marks it.  A sum of no known topic is never
    // answered.
    if (!answered) {
        out.verdict = SittingVerdict::Unanswered;
        // An empty tick counts neither as right nor towards the marks.
        s.Tick.clear();
    } else if (right) {
        out.verdict = SittingVerdict::Right;
        s.Tick = QStringLiteral("Tick");
    } else {
        out.verdict = SittingVerdict::Wrong;
        s.Tick = QStringLiteral("Cross");
    }
    s.YA = stored;
    // Must follow the change of Tick, which is what the score is worked out from.
    rescore(m);
    return out;
}

} // namespace tq
