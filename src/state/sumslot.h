#pragma once

#include <QString>

namespace tq {

// One sum of the per-sum store.  Members carry the names the rest of the program uses
// for them; what each holds is documented where its writers fill it.
struct SumSlot {
    // Question and its display pieces.
    QString Q, Q1;
    QString sdist1, sdist2;
    QString QPow1, QPow2;
    QString tq1, tq2, tq3;
    QString xsign1, xsign2, xsign3;
    int dist1 = 0, dist2 = 0, dist3 = 0;
    int dp1 = 0, dp2 = 0, dp3 = 0;
    double A1d = 0.0;

    // Fractions.
    QString As1, As2, Cs1, Cs2;
    QString Af1, Af2, Cf1, Cf2;
    QString Vr1, Vr2, Vr3;
    QString Ans11, Ans22;

    // Accepted answers and model-answer pieces.
    QString An1, An2, An3, An4, An5, An6, An7, An8;
    QString Ans10, Ans20;
    QString sd1, sd2;
    QString APow1, APow2;

    // Answer, mark and test-paper fields.
    QString YA;
    QString Tick;
    double Marks = 0.0;
    QString MarksIndi;
    int Topic = 0;
    int QOrder = 0;
    int QHeight1 = 0;
    int QHeight2 = 0;
    int QHFactor = 0;

    // Practice only.
    int Qn = 0;
    QString RorW;
    QString Indicator;
    QString yd1, yd2;
    QString YAPow1, YAPow2;
    int Qp1dp = 0, Qp2dp = 0;
    int Ap1dp = 0, Ap2dp = 0;
    int YAp1dp = 0, YAp2dp = 0;

    // Accepted forms An1..An8 by number (1..8).
    QString& An(int k);
    const QString& An(int k) const;

    bool operator==(const SumSlot&) const = default;
};

} // namespace tq
