#pragma once

// The rows the paper view's and the printout's tests share: answers that fit the answer
// leader's dots but not the dots and their tick or cross, which move below the leader,
// and answers that stay above the dots.  On a surface where every character is half its
// size wide, the 27 dots of an expression take 162, the 40 of the other topics 240, a
// mark 5 + 6, a signed fraction its sign and gap 8 and its numerator 6 a character.

#include "state/topic.h"

#include <QString>
#include <QTest>

namespace tq::markroom {

inline void addRows() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<bool>("moves");
    const QString dots27(27, u'k');
    const QString fraction38 = QStringLiteral("-/") + QString(38, u'7') + QStringLiteral("/9");
    QTest::newRow("expression as wide as the dots, ticked")
        << ExpressionsTopicCode << dots27 << "Tick" << true;
    QTest::newRow("expression a letter short of the dots, crossed")
        << ExpressionsTopicCode << dots27.chopped(1) << "Cross" << true;
    QTest::newRow("indices as wide as the dots, crossed")
        << IndicesTopicCode << QString(40, u'k') << "Cross" << true;
    QTest::newRow("signed fraction 4 short of the dots, ticked")
        << FractionsTopicCode << fraction38 << "Tick" << true;
    QTest::newRow("expression as wide as the dots, not marked")
        << ExpressionsTopicCode << dots27 << "" << false;
    QTest::newRow("signed fraction 4 short of the dots, not marked")
        << FractionsTopicCode << fraction38 << "" << false;
    QTest::newRow("expression leaving its tick the room it takes")
        << ExpressionsTopicCode << dots27.chopped(2) << "Tick" << false;
}

} // namespace tq::markroom
