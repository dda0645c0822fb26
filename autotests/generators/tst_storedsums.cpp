#include "generators/expressionreader.h"
#include "generators/fractiontestsupport.h"
#include "generators/indexsumreader.h"
#include "generators/practicesums.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "state/module1.h"
#include "typeset/qdisplaypieces.h"
#include "typeset/storedtextwidths.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>

using namespace tq;

namespace {

// Set in the environment of the helper runs of this program: what they print is the list
// of stored sums, made under a plain core application ("core") or a window-system one
// (any other value, the platform then chosen by QT_QPA_PLATFORM).  The "core" run is what
// the committed list holds (autotests/data/README.md says how it is remade):
// TQ_REGENERATE_GOLDEN=1 has the test write it from such a run before it checks it.
constexpr auto HelperVariable = "TQ_STORED_SUMS_HELPER";
const QString GoldenFile = QStringLiteral(TQ_TEST_DATA_DIR "/stored-sums.txt");

constexpr int SumsPerSession = 25;
constexpr quint32 Seeds[] = {1, 77, 4242};

// One line of the list: the session the sum belongs to, every slot field a practice sum
// is stored with, and the practice answers and counts.
struct StoredSum {
    int topic = 0;
    int level = 0;
    quint32 seed = 0;
    int number = 0;
    SumSlot slot;
    QString Ans1, Ans2;
    int w = 0;
    int NQ = 0;
};

// The slot's text fields in the order of a line; dist1..dist3 follow xsign3 and the
// accepted forms An1..An8 follow the last of these.
constexpr QString SumSlot::*LeadingTexts[] = {
    &SumSlot::Q,      &SumSlot::Q1,     &SumSlot::sdist1, &SumSlot::sdist2, &SumSlot::QPow1,
    &SumSlot::QPow2,  &SumSlot::tq1,    &SumSlot::tq2,    &SumSlot::tq3,    &SumSlot::xsign1,
    &SumSlot::xsign2, &SumSlot::xsign3};
constexpr int SumSlot::*Offsets[] = {&SumSlot::dist1, &SumSlot::dist2, &SumSlot::dist3};
constexpr QString SumSlot::*FractionTexts[] = {
    &SumSlot::As1, &SumSlot::As2, &SumSlot::Cs1, &SumSlot::Cs2, &SumSlot::Af1,
    &SumSlot::Af2, &SumSlot::Cf1, &SumSlot::Cf2, &SumSlot::Vr1, &SumSlot::Vr2,
    &SumSlot::Vr3, &SumSlot::Ans11, &SumSlot::Ans22};
constexpr int FieldsPerLine = 12 + 3 + 13 + 8 + 4;

QString lineOf(const StoredSum& sum) {
    QStringList f;
    for (QString SumSlot::*t : LeadingTexts)
        f << sum.slot.*t;
    for (int SumSlot::*o : Offsets)
        f << QString::number(sum.slot.*o);
    for (QString SumSlot::*t : FractionTexts)
        f << sum.slot.*t;
    for (int k = 1; k <= 8; ++k)
        f << sum.slot.An(k);
    f << sum.Ans1 << sum.Ans2 << QString::number(sum.w) << QString::number(sum.NQ);
    return QStringLiteral("%1 %2 %3 %4: ")
               .arg(sum.topic)
               .arg(sum.level)
               .arg(sum.seed)
               .arg(sum.number) +
           f.join(QLatin1Char('|'));
}

// The sum a line of the list holds; nothing when the line is not in the list's form
// (read back with lineOf, it must give the line again).
std::optional<StoredSum> readLine(const QString& line) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return std::nullopt;
    const QStringList head = line.left(colon).split(u' ');
    const QStringList f = line.mid(colon + 2).split(u'|');
    if (head.size() != 4 || f.size() != FieldsPerLine)
        return std::nullopt;
    StoredSum sum;
    sum.topic = head[0].toInt();
    sum.level = head[1].toInt();
    sum.seed = head[2].toUInt();
    sum.number = head[3].toInt();
    int i = 0;
    for (QString SumSlot::*t : LeadingTexts)
        sum.slot.*t = f[i++];
    for (int SumSlot::*o : Offsets)
        sum.slot.*o = f[i++].toInt();
    for (QString SumSlot::*t : FractionTexts)
        sum.slot.*t = f[i++];
    for (int k = 1; k <= 8; ++k)
        sum.slot.An(k) = f[i++];
    sum.Ans1 = f[i++];
    sum.Ans2 = f[i++];
    sum.w = f[i++].toInt();
    sum.NQ = f[i++].toInt();
    if (lineOf(sum) != line)
        return std::nullopt;
    return sum;
}

// What is wrong with a stored sum's answers, read with the tests' own exact readers of
// the notation: "" when every answer it stores is its question's value.
QString answerFault(const StoredSum& sum) {
    const SumSlot& s = sum.slot;
    switch (Topic(sum.topic)) {
    case Topic::Expressions: {
        QString why;
        const auto question = tq::testing::ExpressionReader::read(s.Q, &why);
        if (!question)
            return QStringLiteral("question unreadable: ") + why;
        for (const QString& answer : {sum.Ans1, sum.Ans2}) {
            const auto value = tq::testing::ExpressionReader::read(answer, &why);
            if (!value)
                return QStringLiteral("answer \"%1\" unreadable: %2").arg(answer, why);
            if (*value != *question)
                return QStringLiteral("answer \"%1\" is %2, the question %3")
                    .arg(answer, value->toString(), question->toString());
        }
        return {};
    }
    case Topic::Fractions: {
        // Every check of the property tests: each accepted form and the model answer have
        // the question's value and lie in lowest terms; the padding is as measured.
        QStringList faults = fractest::SumFaults(s, sum.w, StoredTextWidths::measurer());
        faults << fractest::TypingFaults(s);
        return faults.join(QStringLiteral("; "));
    }
    case Topic::IndicesPositive:
    case Topic::IndicesNegative: {
        QString why;
        const auto question = indexreader::readQuestion(s.Q, &why);
        if (!question)
            return QStringLiteral("question unreadable: ") + why;
        if (s.An1 != indexreader::spell(*question))
            return QStringLiteral("answer \"%1\", the question's value %2")
                .arg(s.An1, indexreader::spell(*question));
        const auto answer = indexreader::readAnswer(s.An1, &why);
        if (!answer || indexreader::spell(*answer) != s.An1)
            return QStringLiteral("answer \"%1\" not in the one accepted spelling %2")
                .arg(s.An1, why);
        return {};
    }
    }
    return QStringLiteral("no such topic");
}

// The sessions the program would store for each topic, level and seed, one line a sum,
// measured as the practice window measures.
QStringList storedSums() {
    QStringList lines;
    for (const Topic topic : {Topic::Expressions, Topic::Fractions, Topic::IndicesPositive,
                              Topic::IndicesNegative}) {
        for (int level = 1; level <= 3; ++level) {
            for (const quint32 seed : Seeds) {
                SeededRandomSource source(seed);
                Random r(source);
                auto m = std::make_unique<Module1>();
                m->Level = level;
                Graphics& measurer = StoredTextWidths::measurer();
                PracticeOptions options;
                options.measurer = &measurer;
                if (topic == Topic::Expressions)
                    options.displayPieces = [&measurer](Module1& mod, int slot) {
                        QDisplayPieces(mod.slot(slot), measurer,
                                       QDisplayPiecesSettings::QuestionCanvas());
                    };
                for (int i = 1; i <= SumsPerSession; ++i) {
                    ++m->N;
                    m->score1 = (i * 37) % 100;
                    if (!drawPracticeSum(*m, r, topic, options))
                        return {QStringLiteral("no sum drawn")};
                    StoredSum sum{int(topic), level, seed, i, m->slot(m->N), m->Ans1,
                                  m->Ans2,    m->w,  m->NQ};
                    lines << lineOf(sum);
                }
            }
        }
    }
    return lines;
}

QString runHelper(const QString& kind, const QString& platform) {
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(HelperVariable), kind);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    helper.setProcessEnvironment(env);
    helper.start(QCoreApplication::applicationFilePath(), {});
    if (!helper.waitForFinished(120000) || helper.exitCode() != 0)
        return QStringLiteral("helper failed: ") + QString::fromUtf8(helper.readAllStandardError());
    return QString::fromUtf8(helper.readAllStandardOutput());
}

} // namespace

QStringList goldenLines() {
    QFile golden(GoldenFile);
    if (!golden.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(golden.readAll()).split(u'\n');
}

// The same random draws store the same sums whatever the program runs on: with no window
// system at all, on the offscreen and the minimal platforms, and as the committed list
// that fixes every stored text (padding blanks and offsets included).  The list is the
// program's own output, so it is also checked on its own: every answer it holds must be
// its question's value, read with the readers of the property tests.
class TestStoredSums : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Rewrites the list from the current generators; run by hand after a deliberate
        // change of what a practice sum stores, never in CI.  The checks below still read
        // every answer of the new list.
        if (qEnvironmentVariableIsSet("TQ_REGENERATE_GOLDEN")) {
            const QString made = runHelper(QStringLiteral("core"), QStringLiteral("offscreen"));
            QVERIFY2(!made.startsWith(QStringLiteral("helper failed")), qPrintable(made));
            QFile golden(GoldenFile);
            QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
            golden.write(made.toUtf8());
        }
    }

    // Every session of the list, whole: 4 topics x 3 levels x 3 seeds x 25 sums.
    void listHoldsEverySession() {
        const QStringList lines = goldenLines();
        QVERIFY2(!lines.isEmpty(), qPrintable(GoldenFile));
        QCOMPARE(lines.size(), 4 * 3 * qsizetype(std::size(Seeds)) * SumsPerSession);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const std::optional<StoredSum> sum = readLine(lines[i]);
            QVERIFY2(sum, qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i])));
            QCOMPARE(sum->number, int(i % SumsPerSession) + 1);
        }
    }

    void everyStoredAnswerIsItsQuestionsValue_data() {
        QTest::addColumn<int>("topic");
        QTest::newRow("expressions") << int(Topic::Expressions);
        QTest::newRow("fractions") << int(Topic::Fractions);
        QTest::newRow("indices, positive") << int(Topic::IndicesPositive);
        QTest::newRow("indices, with negatives") << int(Topic::IndicesNegative);
    }
    void everyStoredAnswerIsItsQuestionsValue() {
        QFETCH(int, topic);
        const QStringList lines = goldenLines();
        QVERIFY2(!lines.isEmpty(), qPrintable(GoldenFile));
        QStringList faults;
        int checked = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const std::optional<StoredSum> sum = readLine(lines[i]);
            if (!sum || sum->topic != topic)
                continue;
            ++checked;
            const QString fault = answerFault(*sum);
            if (!fault.isEmpty())
                faults << QStringLiteral("line %1 (%2): %3").arg(i + 1).arg(sum->slot.Q1, fault);
        }
        QCOMPARE(checked, 3 * int(std::size(Seeds)) * SumsPerSession);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void sameSumsWithAndWithoutADisplay_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("platform");
        QTest::newRow("no window system") << "core" << "offscreen";
        QTest::newRow("offscreen display") << "gui" << "offscreen";
        QTest::newRow("minimal display") << "gui" << "minimal";
    }
    void sameSumsWithAndWithoutADisplay() {
        QFETCH(QString, kind);
        QFETCH(QString, platform);
        const QStringList expected = goldenLines();
        QVERIFY2(!expected.isEmpty(), qPrintable(GoldenFile));
        const QStringList got = runHelper(kind, platform).split(u'\n');
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QCOMPARE(got[i], expected[i]);
    }
};

int main(int argc, char** argv) {
    const QByteArray helper = qgetenv(HelperVariable);
    if (!helper.isEmpty()) {
        std::unique_ptr<QCoreApplication> app;
        if (helper == "core")
            app = std::make_unique<QCoreApplication>(argc, argv);
        else
            app = std::make_unique<QGuiApplication>(argc, argv);
        const QByteArray out = storedSums().join(u'\n').toUtf8();
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestStoredSums test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storedsums.moc"
