// The expression spelling pass: its 33 rows, the leading-one and leading-plus rules, and
// that it never turns an answer into one of another value.

#include "practice/answerspellingtable.h"

#include "answervalue.h"
#include "support/seededrandomsource.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

class TestAnswerCheckSpelling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rows();
    void pass_data();
    void pass();
    void keepsTheValue();
};

void TestAnswerCheckSpelling::rows() {
    // The table as the program must hold it, in order.
    const QList<QPair<QString, QString>> expected{
        {"+1a", "+a"}, {"+1b", "+b"}, {"+1c", "+c"}, {"+1d", "+d"}, {"+1e", "+e"},
        {"+1q", "+q"}, {"+1r", "+r"}, {"+1x", "+x"}, {"+1y", "+y"},
        {"-1a", "-a"}, {"-1b", "-b"}, {"-1c", "-c"}, {"-1d", "-d"}, {"-1e", "-e"},
        {"-1q", "-q"}, {"-1r", "-r"}, {"-1x", "-x"}, {"-1y", "-y"},
        {"yx", "xy"}, {"zx", "xz"}, {"zy", "yz"}, {"qp", "pq"}, {"rp", "pr"},
        {"+1xy", "+xy"}, {"+1xz", "+xz"}, {"+1yz", "+yz"}, {"+1pq", "+pq"}, {"+1pr", "+pr"},
        {"-1xy", "-xy"}, {"-1xz", "-xz"}, {"-1yz", "-yz"}, {"-1pq", "-pq"}, {"-1pr", "-pr"},
    };
    const auto& table = AnswerSpellingTable::rows();
    QCOMPARE(int(table.size()), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(table[std::size_t(i)].find, expected[i].first);
        QCOMPARE(table[std::size_t(i)].replacement, expected[i].second);
    }
}

void TestAnswerCheckSpelling::pass_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");

    // The rows act anywhere in the answer.
    QTest::newRow("plus one a after a term") << "3b+1a" << "3b+a";
    QTest::newRow("minus one y") << "2x-1y" << "2x-y";
    QTest::newRow("after a power") << "x^2+1y" << "x^2+y";
    QTest::newRow("twice") << "a+1b+1c" << "a+b+c";
    QTest::newRow("pair after a term") << "5a+1pr" << "5a+pr";
    // A unit coefficient at the start.
    QTest::newRow("leading 1x") << "1x+2y" << "x+2y";
    QTest::newRow("leading 1e") << "1e-1d" << "e-d";
    QTest::newRow("leading 1pq") << "1pq" << "pq";
    QTest::newRow("leading 1rp") << "1rp" << "pr";
    // A leading plus.
    QTest::newRow("leading plus") << "+3a" << "3a";
    QTest::newRow("leading plus one a") << "+1a-2b" << "a-2b";
    QTest::newRow("leading plus one pr") << "+1pr" << "pr";
    QTest::newRow("leading plus one zx") << "+1zx" << "xz";
    QTest::newRow("plus one yx") << "+1yx" << "xy";
    QTest::newRow("plus one rp") << "+1rp" << "pr";
    // Reversed pairs.
    QTest::newRow("3yx") << "3yx" << "3xy";
    QTest::newRow("-1qp") << "-1qp" << "-pq";
    QTest::newRow("-1zy") << "-1zy" << "-yz";
    // Letters apart, and runs of three.
    QTest::newRow("not side by side") << "3y^2x" << "3y^2x";
    QTest::newRow("zyx") << "zyx" << "xyz";
    QTest::newRow("yzx") << "yzx" << "yxz";
    // Out of the table's reach.
    QTest::newRow("one z stays") << "2x+1z" << "2x+1z";
    QTest::newRow("plus one p") << "+1p" << "1p";
    QTest::newRow("21x") << "21x" << "21x";
    QTest::newRow("+11x") << "+11x" << "11x";
    QTest::newRow("plus then minus") << "+-3a" << "+-3a";
    QTest::newRow("plus plus") << "++a" << "++a";
    QTest::newRow("lone plus") << "+" << "";
    QTest::newRow("empty") << "" << "";

    // An index belongs to the letter it stands on: a pair whose letter carries an index
    // is no pair to reorder (y·x² is not x·y²).
    QTest::newRow("yx^2 not reordered") << "yx^2" << "yx^2";
    QTest::newRow("3qp^3 not reordered") << "3qp^3" << "3qp^3";
    QTest::newRow("index on the pair's second letter, rest spelled")
        << "3yx^2+1a" << "3yx^2+a";
    QTest::newRow("zyx^2: only the free pair") << "zyx^2" << "yzx^2";
    QTest::newRow("index before the pair is fine") << "a^2yx" << "a^2xy";
    QTest::newRow("pair then index on a third letter") << "yxa^2" << "xya^2";
    // A sign straight after "^" belongs to the index.
    QTest::newRow("index sign not a coefficient") << "x^-1a" << "x^-1a";
    QTest::newRow("index sign plus") << "x^+1y" << "x^+1y";
}

void TestAnswerCheckSpelling::pass() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(AnswerSpellingTable::apply(in), out);
}

// Built from pieces the pass has rows for, every answer keeps its value.
void TestAnswerCheckSpelling::keepsTheValue() {
    SeededRandomSource random(20240611);
    const QStringList coefficients{"", "1", "2", "11", "21"};
    const QStringList letters{"a", "b", "x", "y", "z", "p", "q", "r", "xy", "yx", "zx", "zy",
                              "qp", "rp", "pq", "yzx", "zyx"};
    const QStringList indices{"", "", "^2", "^3", "^-1", "^12"};
    int checked = 0;
    for (int n = 0; n < 3000; ++n) {
        QString answer;
        const int terms = random.inRange(1, 3);
        for (int t = 0; t < terms; ++t) {
            const int sign = random.inRange(0, 2);
            if (sign == 1 || (t > 0 && sign == 0))
                answer += u'+';
            else if (sign == 2)
                answer += u'-';
            answer += coefficients[random.inRange(0, int(coefficients.size()) - 1)];
            answer += letters[random.inRange(0, int(letters.size()) - 1)];
            answer += indices[random.inRange(0, int(indices.size()) - 1)];
        }
        const QString spelled = AnswerSpellingTable::apply(answer);
        QVERIFY2(answertest::sameValue(answer, spelled),
                 qPrintable(answer + QStringLiteral(" -> ") + spelled));
        ++checked;
    }
    QCOMPARE(checked, 3000);
}

QTEST_GUILESS_MAIN(TestAnswerCheckSpelling)
#include "tst_answercheckspelling.moc"
