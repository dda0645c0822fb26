#pragma once

// The rows the paper view's, the printout's and the sitting's tests share, whose long
// answers the whole-paper tests also give their scripts: typed answers whose indices run
// to many digits, which every surface draws as typed, however long, and a short one whose
// index 1 and 0 are still not drawn.  Each row gives the topic, the answer, the indices
// drawn raised and the answer's pieces joined in the order drawn; verifyAnswerDrawn
// checks a surface's drawing of it.

#include "state/topic.h"
#include "support/recordinggraphicsbackend.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace tq::longindex {

// Typed answers whose indices run to many digits, with the indices drawn raised.
struct LongAnswer {
    const char* name;
    int topic;
    QString typed;
    QStringList indices;
};

inline QList<LongAnswer> longAnswers() {
    const QString forty = QStringLiteral("1234567890123456789012345678901234567890");
    return {
        {"index of 10 digits", IndicesTopicCode, QStringLiteral("a^1234567890"),
         {QStringLiteral("1234567890")}},
        {"negative index of 20 digits, then b^3", IndicesTopicCode,
         QStringLiteral("a^-12345678901234567890b^3"),
         {QStringLiteral("-12345678901234567890"), QStringLiteral("3")}},
        {"50 characters, three negative indices", IndicesTopicCode,
         QStringLiteral("123456789a^-12345678b^-12345678c^-1234567890123456"),
         {QStringLiteral("-12345678"), QStringLiteral("-12345678"),
          QStringLiteral("-1234567890123456")}},
        {"expression with a 40-digit index", ExpressionsTopicCode,
         QStringLiteral("5x^") + forty + QStringLiteral("y"), {forty}},
    };
}

inline void addRows() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("indices");
    QTest::addColumn<QString>("joined");
    for (const LongAnswer& a : longAnswers())
        QTest::newRow(a.name) << a.topic << a.typed << a.indices
                              << QString(a.typed).remove(u'^');
    QTest::newRow("indices 1 and 0 not drawn")
        << IndicesTopicCode << QStringLiteral("3a^1b^0c^2") << QStringList{QStringLiteral("2")}
        << QStringLiteral("3abc2");
}

// Where the pieces of an answer were drawn, as a fault or "" when they stand right: the
// first run of `drawn` whose texts, joined, are `joined`, on one line, its raised pieces
// (3 above the line) exactly `indices`, in order.
inline QString answerFault(const QList<RecordingGraphicsBackend::Record>& drawn,
                           const QString& joined, const QStringList& indices) {
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        QString text;
        for (qsizetype j = i; j < drawn.size(); ++j) {
            text += drawn[j].text;
            if (!joined.startsWith(text))
                break;
            if (text != joined)
                continue;
            const double line = drawn[i].y;
            QStringList raised;
            for (qsizetype k = i; k <= j; ++k) {
                if (drawn[k].y == line - 3)
                    raised << drawn[k].text;
                else if (drawn[k].y != line)
                    return QStringLiteral("off the line: ") + drawn[k].text;
            }
            if (raised != indices)
                return QStringLiteral("raised: ") + raised.join(u'|');
            return {};
        }
    }
    return QStringLiteral("no run of pieces joins to ") + joined;
}

// What a drawing would show had an index gone through an `int` or a `double`: the
// `int`'s bounds, or a number with an exponent.
inline bool showsConvertedDigits(const QStringList& texts) {
    static const QRegularExpression exponent(QStringLiteral("\\de[+-]?\\d"));
    for (const QString& t : texts)
        if (t.contains(QStringLiteral("214748364")) || exponent.match(t).hasMatch())
            return true;
    return false;
}

// The checks every surface's row of addRows() makes of what the surface drew: the
// answer's pieces where they stand right, no index through a number type, and `mark`,
// when one is given, drawn too.
inline void verifyAnswerDrawn(const RecordingGraphicsBackend& rec, const QString& mark = {}) {
    QFETCH(QStringList, indices);
    QFETCH(QString, joined);
    const QString fault = answerFault(rec.strings(), joined, indices);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!showsConvertedDigits(rec.texts()));
    if (!mark.isEmpty())
        QVERIFY(rec.texts().contains(mark));
}

} // namespace tq::longindex
