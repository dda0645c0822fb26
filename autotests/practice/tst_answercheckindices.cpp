// The indices normaliser: the canonical form of an index answer, its edge cases, and
// that it never reads an answer as a different product.

#include "practice/indicescleanans.h"

#include "answervalue.h"
#include "support/seededrandomsource.h"

#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace tq;

class TestAnswerCheckIndices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void canonical_data();
    void canonical();
    void typedProductsMeetTheirModelAnswer();
    void neverReadsAnotherProduct();
};

void TestAnswerCheckIndices::canonical_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");

    QTest::newRow("3a") << "3a" << "3a^1";
    QTest::newRow("3a^2b") << "3a^2b" << "3a^2b^1";
    QTest::newRow("3b^2a^3") << "3b^2a^3" << "3a^3b^2";
    QTest::newRow("ba") << "ba" << "a^1b^1";
    QTest::newRow("1a^2") << "1a^2" << "a^2";
    QTest::newRow("b^-2a") << "b^-2a" << "a^1b^-2";
    QTest::newRow("c^2b^3a^4") << "c^2b^3a^4" << "a^4b^3c^2";
    QTest::newRow("2pq^2") << "2pq^2" << "2p^1q^2";
    QTest::newRow("a^2a^3 not merged") << "a^2a^3" << "a^2a^3";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("12") << "12" << "12";
    QTest::newRow("1") << "1" << "1";
    QTest::newRow("0") << "0" << "0";
    QTest::newRow("10a^2") << "10a^2" << "10a^2";
    QTest::newRow("a") << "a" << "a^1";
    QTest::newRow("abc") << "abc" << "a^1b^1c^1";
    QTest::newRow("3abc^2") << "3abc^2" << "3a^1b^1c^2";
    QTest::newRow("3ab^2c") << "3ab^2c" << "3a^1b^2c^1";
    QTest::newRow("a^1b^2") << "a^1b^2" << "a^1b^2";
    QTest::newRow("ab^2") << "ab^2" << "a^1b^2";
    QTest::newRow("a^10") << "a^10" << "a^10";
    QTest::newRow("a^-2b^3") << "a^-2b^3" << "a^-2b^3";
    QTest::newRow("4a^-3bc^2") << "4a^-3bc^2" << "4a^-3b^1c^2";
    QTest::newRow("-1a^2") << "-1a^2" << "-1a^2";
    QTest::newRow("-a^2 is no coefficient") << "-a^2" << "-^1a^2";
    QTest::newRow("fourth letter carried") << "abcd" << "a^1b^1c^1d";
    QTest::newRow("letters twice keep their order") << "ba^2b^3" << "a^2b^1b^3";
    QTest::newRow("yx^2 reordered by letter") << "yx^2" << "x^2y^1";

    // A second index on one base is not read away: the answer comes back as typed and so
    // matches no model answer.
    QTest::newRow("a^2^3b^4 not a^2") << "a^2^3b^4" << "a^2^3b^4";
    QTest::newRow("a^2^3 not a^2") << "a^2^3" << "a^2^3";
}

void TestAnswerCheckIndices::canonical() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(IndicesCleanAns(in), out);
}

// A product typed in any order, with or without "^1" and a coefficient 1, gives the
// canonical text the model answer is written in (built here on its own).
void TestAnswerCheckIndices::typedProductsMeetTheirModelAnswer() {
    SeededRandomSource random(5150);
    for (int n = 0; n < 3000; ++n) {
        const QString letters = QStringLiteral("abcpqxyz");
        std::vector<QChar> chosen;
        const int count = random.inRange(1, 3);
        while (int(chosen.size()) < count) {
            const QChar l = letters[random.inRange(0, int(letters.size()) - 1)];
            if (std::find(chosen.begin(), chosen.end(), l) == chosen.end())
                chosen.push_back(l);
        }
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            int e = random.inRange(-9, 12);
            if (e == 0)
                e = 1;
            indices.push_back(e);
        }
        const int coefficient = random.inRange(-3, 40);
        if (coefficient == 0)
            continue;

        // The model answer.
        std::vector<int> order(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            order[std::size_t(i)] = i;
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return chosen[std::size_t(a)] < chosen[std::size_t(b)]; });
        QString model = coefficient == 1 ? QString() : QString::number(coefficient);
        for (int i : order)
            model += chosen[std::size_t(i)] + QStringLiteral("^") + QString::number(indices[std::size_t(i)]);

        // A typed form: letters in the drawn order, "^1" sometimes left out, a
        // coefficient 1 sometimes written.
        QString typed;
        if (coefficient != 1 || random.inRange(0, 1))
            typed = QString::number(coefficient);
        for (int i = 0; i < count; ++i) {
            typed += chosen[std::size_t(i)];
            if (indices[std::size_t(i)] != 1 || random.inRange(0, 1))
                typed += QStringLiteral("^") + QString::number(indices[std::size_t(i)]);
        }
        QCOMPARE(IndicesCleanAns(typed), model);
        QCOMPARE(IndicesCleanAns(model), model);
    }
}

// Over texts made of the characters an index answer uses, whatever the normaliser gives
// is either nothing a model answer could be, or the very product that was typed.
void TestAnswerCheckIndices::neverReadsAnotherProduct() {
    SeededRandomSource random(99);
    const QString alphabet = QStringLiteral("abcxy^^^-01239+");
    // The shape of a model answer: a coefficient, then letters each with its index.
    static const QRegularExpression modelShape(
        QStringLiteral("^(-?[1-9][0-9]*|0)?([a-z]\\^-?[0-9]+)*$"));
    for (int n = 0; n < 20000; ++n) {
        QString typed;
        const int length = random.inRange(0, 14);
        for (int i = 0; i < length; ++i)
            typed += alphabet[random.inRange(0, int(alphabet.size()) - 1)];
        const QString out = IndicesCleanAns(typed);
        if (out.isEmpty() || out == typed || !modelShape.match(out).hasMatch())
            continue;
        QVERIFY2(answertest::sameValue(typed, out), qPrintable(typed + QStringLiteral(" -> ") + out));
    }
}

QTEST_GUILESS_MAIN(TestAnswerCheckIndices)
#include "tst_answercheckindices.moc"
