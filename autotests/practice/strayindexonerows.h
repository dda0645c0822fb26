#pragma once

// The rows the practice window's and the two-player window's tests share: a "^1" typed in
// front of an expression answer is cut out as any other "^1", so what is left is marked
// with the remark about the "^1"; a lone "^1" is no answer; any other "^" in front is
// refused.  Each row gives the typed answer, the accepted one, the status line and whether
// the sum is marked right.

#include <QString>
#include <QTest>

namespace tq::strayindexone {

inline void addRows() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("marked");
    const QString remark = QStringLiteral("Correct, but is it necessary to include '^1'?");
    QTest::newRow("^1a for a") << "^1a" << "a" << remark << true;
    QTest::newRow("^1-25x for -25x") << "^1-25x" << "-25x" << remark << true;
    QTest::newRow("^1 alone") << "^1" << "a"
                              << QStringLiteral("No answer? Please key in your answer.") << false;
    QTest::newRow("^2a") << "^2a" << "2a"
                         << QStringLiteral("Error in answer - No number or letter before '^' sign.")
                         << false;
}

} // namespace tq::strayindexone
