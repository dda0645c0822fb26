#include "practice/practicesession.h"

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
    m.HelpUse = 0;
    m.Helpmarks = 0;
    m.Score = 0;
    m.Score2 = 0;
    m.score1 = 0.0;
    m.SBoard = 0;
    m.Wrong = 0;
    m.NQ1 = 0;
    m.NQ2 = 0;
    m.NAwards = 0;
    m.NBombs = 0;
    m.TotalSec = 0.0;
    m.AveSec = 0.0;
    m.AveMin = 0;
    m.s1 = 0;
    m.m = 0;
    m.w = 0;
    m.flag2 = 0;
}

} // namespace tq
