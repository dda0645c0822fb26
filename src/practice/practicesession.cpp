#include "practice/practicesession.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "state/module1.h"

#include <algorithm>

namespace tq {

int PracticeSession::cap(const Module1& m) {
    if (m.MaxNo <= 0)
        return MaxSums;
    return std::min(m.MaxNo, MaxSums);
}

bool PracticeSession::roomForAnother(const Module1& m) { return m.N < cap(m); }

void PracticeSession::startClean(Module1& m) {
    m.N = 0;
    for (int i = 1; i <= Module1::MaxSlot; ++i)
        m.slot(i) = SumSlot{};
    m.HelpUse = false;
    m.Helpmarks = 0;
    m.Score = 0;
    m.Score2 = 0;
    m.score1 = 0.0;
    m.SBoard = 0;
    // The awards and bombs held (NAwards, NBombs) and the counts towards the next ones
    // (Wrong, NQ1, NQ2) carry on from session to session within a run.  The total time
    // starts again: the report divides it by this session's number of sums.
    m.TotalSec = 0.0;
    m.AveSec = 0.0;
    m.AveMin = 0;
    m.s1 = 0;
    m.m = 0;
    m.w = 0;
    m.flag2 = PendingAction::None;
}

void PracticeSession::open() { m_m.MaxNo = MaxSums; }

NextSum PracticeSession::next(std::optional<Topic> topic, const PracticeOptions& options,
                              Random& random) {
    Module1& m = m_m;
    // Slot 201 does not exist: whatever raised N to the cap, no sum may start beyond it.
    if (!roomForAnother(m))
        return NextSum::AtCap;
    ++m.N;
    m.slot(m.N).Qn = m.N;
    if (!topic)
        return NextSum::Drawn;
    if (!drawPracticeSum(m, random, *topic, options)) {
        m.slot(m.N) = SumSlot{};
        --m.N;
        m.Flag = false;
        return NextSum::NoNewSum;
    }
    // The canvases draw a slot as the kind of sum it holds, whatever a list shows later.
    m.slot(m.N).Topic = topicCode(*topic);
    return NextSum::Drawn;
}

void PracticeSession::startClock() {
    m_m.s = static_cast<int>(Ticks() / 60);
    m_m.s1 = 0;
    m_m.m = 0;
}

void PracticeSession::updateClock() {
    m_m.s1 = static_cast<int>(static_cast<double>(Ticks()) / 60.0 - m_m.s);
    m_m.m = static_cast<int>(m_m.s1 / 60.0);
}

QString PracticeSession::clockText() const {
    const int seconds = m_m.s1 - m_m.m * 60;
    return Str(m_m.m) + QStringLiteral(":") +
           Format(static_cast<double>(seconds), QStringLiteral("00"));
}

} // namespace tq
