#pragma once

// Papers shared by the document tests: an empty paper and a small paper in which every
// saved header and record field holds a value of its own, with the division sign, the
// en dash and fractional marks among them.

#include "state/module1.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tq::samples {

inline QString dataPath(const QString& name) {
    return QStringLiteral(TQ_TEST_DATA_DIR "/") + name;
}

inline QByteArray readData(const QString& name) {
    QFile f(dataPath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A paper with no sums and every header text after the magic empty.
inline void emptyPaper(Module1& m) {
    m = Module1();
    m.TQVerNo = 500;
}

inline void fillSum(SumSlot& s, int i, int topic) {
    const QString n = QString::number(i);
    s.A1d = 100 + i;
    s.Af1 = QStringLiteral(" 3a");
    s.Af2 = QStringLiteral("4b") + n;
    s.Ans10 = QStringLiteral("6a² – 2b") + n;
    s.Ans20 = QStringLiteral("–2b + 6a") + n;
    s.APow1 = QStringLiteral("2");
    s.APow2 = QStringLiteral("3") + n;
    s.Cf1 = QStringLiteral("5c");
    s.Cf2 = QStringLiteral("6d") + n;
    s.dist1 = 11 + i;
    s.dist2 = -(12 + i);
    s.dp1 = 13 + i;
    // Marks as an examiner types them: 2.5, 0.2, 0.3 ... (tenths are not exact floats).
    s.Marks = i == 1 ? 2.5 : (i % 10) / 10.0;
    s.MarksIndi = QStringLiteral("[%1]").arg(QString::number(s.Marks));
    s.Q = QStringLiteral("(3a – 2b) ÷ 4c") + n;
    s.Q1 = QStringLiteral("3a – 2b ÷ 4c") + n;
    s.QHeight1 = 22;
    s.QHeight2 = 7 + i;
    s.QPow1 = QStringLiteral("4");
    s.QPow2 = QStringLiteral("5") + n;
    s.sd1 = QStringLiteral("sd1-") + n;
    s.sd2 = QStringLiteral("sd2-") + n;
    s.sdist1 = QStringLiteral("3a") + n;
    s.sdist2 = QStringLiteral("3a – 2b") + n;
    s.Topic = topic;
    s.tq1 = QStringLiteral("tq1 ") + n;
    s.tq2 = QStringLiteral("tq2 – ") + n;
    s.xsign1 = QStringLiteral("x");
    s.xsign2 = i % 2 ? QStringLiteral("x") : QString();
    for (int k = 1; k <= 8; ++k)
        s.An(k) = QStringLiteral("An%1 ÷ %2").arg(k).arg(i);
    s.Tick = i % 2 ? QStringLiteral("Tick") : QStringLiteral("Cross");
    s.Ans11 = QStringLiteral("7x") + n;
    s.Ans22 = QStringLiteral("12y") + n;
    s.YA = QStringLiteral("6a² – 2b ÷ ") + n;
    s.QOrder = i == 1 ? 3 : i - 1;
    // Never saved: must not travel with the document.
    s.tq3 = QStringLiteral("not saved");
    s.dist3 = 99;
    s.As1 = QStringLiteral("not saved");
    s.Qn = i;
    s.RorW = QStringLiteral("correct.");
}

// Three sums (an expression, a fraction, an indices sum) and every header field set.
inline void smallPaper(Module1& m) {
    m = Module1();
    m.TQVerNo = 500;
    m.FileStatus = PaperStatus::ReadyTest;
    m.School = QStringLiteral("Hillside School");
    m.WSTitle = QStringLiteral("Algebra – Test 1");
    m.Instructions = QStringLiteral("Answer all the questions.\nUse ÷ for division.");
    m.NameSp = QStringLiteral("Ann Lee");
    m.ClassSp = QStringLiteral("9B");
    m.DateSp = QStringLiteral("12/03/2024");
    m.RnQOrderRec = 1;
    m.RvtQOrderRec = 1;
    m.PAnsKeyRec = 1;
    m.Dura = 8400;
    m.ElapsedTime = 1234;
    m.Score = 7;
    m.score1 = 87.5;
    m.Score2 = 2;
    m.TotalMarks = 2.8;
    m.MxMarks = 10.5;
    m.yDocFirstLine = 48;
    m.N = 3;
    fillSum(m.slot(1), 1, 2);
    fillSum(m.slot(2), 2, 10);
    fillSum(m.slot(3), 3, 8);
}

} // namespace tq::samples
