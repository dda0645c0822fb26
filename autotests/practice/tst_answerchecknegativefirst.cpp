// A pupil often writes a fraction's number term first, with its minus: "-47+76w/18" for
// "76w-47/18", "(-1+x)(x+2)" for "(x-1)(x+2)".  Over many generated fraction sums every
// such spelling of an accepted answer is marked right, and the same spelling with its
// number or its sign changed is marked wrong.  Whatever the check marks right has the
// value of the sum's first accepted answer, read by an independent reader.

#include "generators/practicesums.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "support/scopedrandomsource.h"
#include "practice/answercheck.h"
#include "state/module1.h"

#include "answervalue.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;

namespace {

constexpr int SeedCount = 60;
constexpr int SumsPerSeed = 5;

// A two-term group "<letter term>-<number>" standing alone between the start of a part
// or a "(" and the end of the part or a ")".
const QRegularExpression& letterThenNumber() {
    static const QRegularExpression re(
        QStringLiteral("(^|[(/])([0-9]*[a-z][a-z0-9^]*)-([0-9]+)(?=$|[)/])"));
    return re;
}

// Every group of `form` written number first: "76w-47/18" -> "-47+76w/18".
QString numberFirst(const QString& form) {
    QString out = form;
    out.replace(letterThenNumber(), QStringLiteral("\\1-\\3+\\2"));
    return out;
}

// The number-first spelling with its first number moved by one, and with its sign lost.
QStringList changedSpellings(const QString& spelled) {
    QStringList out;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("(^|[(/])-([0-9]+)\\+")).match(spelled);
    if (!m.hasMatch())
        return out;
    const qsizetype at = m.capturedStart(2);
    const qlonglong n = m.captured(2).toLongLong();
    QString moved = spelled;
    moved.replace(at, m.capturedLength(2), QString::number(n + 1));
    out << moved;
    QString unsigned_ = spelled;
    unsigned_.remove(at - 1, 1);
    out << unsigned_;
    return out;
}

OkVerdict mark(Module1& m, const QString& typed) {
    Module1 copy = m; // the press books its marks; each spelling meets the sum afresh
    OkPressInput input;
    input.answerText = typed;
    input.topic = Topic::Fractions;
    input.dateText = QStringLiteral("today");
    Random random(randomSource());
    return AnswerCheck::OKButton_Action(copy, input, random).verdict;
}

} // namespace

class TestAnswerCheckNegativeFirst : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void spelling_data();
    void spelling();
    void generatedSums_data();
    void generatedSums();
};

void TestAnswerCheckNegativeFirst::spelling_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spelled");
    QTest::newRow("numerator") << "76w-47/18" << "-47+76w/18";
    QTest::newRow("bracket") << "3/(x-1)(x+2)" << "3/(-1+x)(x+2)";
    QTest::newRow("factor and bracket") << "2(x-3)/5" << "2(-3+x)/5";
    QTest::newRow("denominator") << "4/x-3" << "4/-3+x";
    QTest::newRow("two parts") << "x-1/x-2" << "-1+x/-2+x";
    QTest::newRow("a plus is left") << "x+3/4" << "x+3/4";
    QTest::newRow("three terms are left") << "2x+y-3/4" << "2x+y-3/4";
}

// The spellings the table below types, checked on their own.
void TestAnswerCheckNegativeFirst::spelling() {
    QFETCH(QString, form);
    QFETCH(QString, spelled);
    QCOMPARE(numberFirst(form), spelled);
}

void TestAnswerCheckNegativeFirst::generatedSums_data() {
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 3; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestAnswerCheckNegativeFirst::generatedSums() {
    QFETCH(int, level);
    int spellings = 0;
    int changed = 0;
    for (quint32 seed = 1; seed <= SeedCount; ++seed) {
        SeededRandomSource source(seed * 7919u + quint32(level));
        // Marking draws its remark from the program's source: sums and remarks come from
        // one seed, as in a session.
        ScopedRandomSource scoped(source);
        Random r(source);
        auto m = std::make_unique<Module1>();
        m->Level = level;
        for (int sum = 1; sum <= SumsPerSeed; ++sum) {
            m->N = sum;
            m->slot(sum).Qn = sum;
            QVERIFY(drawPracticeSum(*m, r, Topic::Fractions, PracticeOptions{}));
            const SumSlot& s = m->slot(sum);
            for (int k = 1; k <= 8; ++k) {
                const QString form = s.An(k);
                const QString spelled = numberFirst(form);
                if (form.isEmpty() || spelled == form)
                    continue;
                const QString why = QStringLiteral("level %1 seed %2 sum %3: \"%4\" for \"%5\"")
                                        .arg(level)
                                        .arg(seed)
                                        .arg(sum)
                                        .arg(spelled, form);
                QVERIFY2(answertest::sameValue(spelled, form), qPrintable(why));
                QVERIFY2(mark(*m, spelled) == OkVerdict::Right, qPrintable(why));
                ++spellings;
                for (const QString& other : changedSpellings(spelled)) {
                    if (answertest::sameValue(other, s.An1))
                        continue; // changed, yet the same value: nothing to prove
                    QVERIFY2(mark(*m, other) != OkVerdict::Right,
                             qPrintable(why + QStringLiteral(", changed to \"%1\"").arg(other)));
                    ++changed;
                }
            }
        }
    }
    // Enough sums of the level have a number term after a letter term for the table to
    // mean something.
    QVERIFY2(spellings >= 20, qPrintable(QString::number(spellings)));
    QVERIFY2(changed >= 20, qPrintable(QString::number(changed)));
}

QTEST_GUILESS_MAIN(TestAnswerCheckNegativeFirst)
#include "tst_answerchecknegativefirst.moc"
