// The printed index report stands its "=" column clear of the widest question: over many
// generated index sessions, measured with the printer page's real font metrics, every
// question ends at least a point before the "=" of its own row.  Where the width each sum
// keeps already leaves its question clear, the column stands 70 after the widest kept
// width.

#include "generators/practicesums.h"
#include "platform/fontmapper.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "practice/indexreportrow.h"
#include "practice/practicereport.h"
#include "reportprobe.h"

#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tq;
namespace rp = tq::reportprobe;

class TestReportEqualsColumn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void equalsClearsEveryQuestion_data();
    void equalsClearsEveryQuestion();
    void oneTermQuestionsKeepTheMeasuredColumn_data();
    void oneTermQuestionsKeepTheMeasuredColumn();
};

namespace {

// Each "= " that follows a question on its row, with the question's printed right end.
struct EqualsRow {
    double equalsX;
    double questionEnd;
    QString question;
};

QList<EqualsRow> equalsRows(const RecordingPrintPage& page) {
    QList<EqualsRow> rows;
    const auto strings = page.strings();
    for (const auto& equals : strings) {
        if (equals.text != QLatin1String("= ") || equals.x <= IndexReportRow::QuestionX)
            continue; // a model answer moved to a line of its own has nothing before it
        EqualsRow row{equals.x, 0, {}};
        for (const auto& r : strings) {
            const bool sameRow = r.page == equals.page &&
                                 (r.y == equals.y || r.y == equals.y - IndexReportRow::IndexRise);
            if (!sameRow || r.x < IndexReportRow::QuestionX || r.x >= equals.x)
                continue;
            row.questionEnd = std::max(row.questionEnd, r.x + FontMapper::width(r.style, r.text));
            row.question += r.text;
        }
        rows << row;
    }
    return rows;
}

} // namespace

void TestReportEqualsColumn::equalsClearsEveryQuestion_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("level");
    for (int topic = 2; topic <= 3; ++topic)
        for (int level = 1; level <= 3; ++level)
            QTest::addRow("%s, level %d", topic == 2 ? "positive" : "negative", level)
                << topic << level;
}

void TestReportEqualsColumn::equalsClearsEveryQuestion() {
    QFETCH(int, topic);
    QFETCH(int, level);
    constexpr int Sums = 12;
    int rows = 0;
    for (quint32 seed = 1; seed <= 15; ++seed) {
        SeededRandomSource source(seed * 104729u + quint32(topic * 10 + level));
        Random r(source);
        auto m = std::make_unique<Module1>();
        rp::startSession(*m);
        m->Level = level;
        for (int n = 1; n <= Sums; ++n) {
            m->N = n;
            m->slot(n).Qn = n;
            QVERIFY(drawPracticeSum(*m, r, static_cast<Topic>(topic), PracticeOptions{}));
            m->slot(n).YA = m->slot(n).An1;
            m->slot(n).Tick = m->Tik;
        }
        auto page = std::make_shared<RecordingPrintPage>(612, 792); // real metrics
        Graphics g(page);
        PracticeReportForm form;
        form.topic = static_cast<Topic>(topic);
        form.name = QStringLiteral("Ann");
        QVERIFY(PracticeReport::LayOut(g, *m, form));

        for (const EqualsRow& row : equalsRows(*page)) {
            QVERIFY2(row.questionEnd + 1 <= row.equalsX,
                     qPrintable(QStringLiteral("seed %1: \"%2\" ends at %3, \"=\" at %4")
                                    .arg(seed)
                                    .arg(row.question)
                                    .arg(row.questionEnd)
                                    .arg(row.equalsX)));
            ++rows;
        }
    }
    QVERIFY(rows >= 100);
}

void TestReportEqualsColumn::oneTermQuestionsKeepTheMeasuredColumn_data() {
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("one plain power") << QStringList{"a^5"};
    QTest::newRow("a bracketed power") << QStringList{"(2a^3)^4"};
    QTest::newRow("negative indices") << QStringList{"b^-5", "3x^-2y^4"};
    QTest::newRow("the widest last") << QStringList{"a^2", "p^3", "12m^11n^-13"};
}

// A session of one-term questions: each question's kept width leaves it clear of the "=",
// so the column stands where the kept widths put it, 70 after the widest.
void TestReportEqualsColumn::oneTermQuestionsKeepTheMeasuredColumn() {
    QFETCH(QStringList, questions);
    Module1 m;
    rp::startSession(m);
    for (const QString& q : questions)
        rp::addPlainSum(m, q, QStringLiteral("a^2"), QStringLiteral("a^2"));
    auto page = std::make_shared<RecordingPrintPage>(612, 792); // real metrics
    Graphics g(page);
    PracticeReportForm form;
    form.topic = Topic::IndicesNegative;
    form.name = QStringLiteral("Ann");
    QVERIFY(PracticeReport::LayOut(g, m, form));

    double widestKept = 0;
    for (int n = 1; n <= m.N; ++n)
        widestKept = std::max(widestKept, m.slot(n).A1d);
    QVERIFY(widestKept > 0);
    const QList<EqualsRow> rows = equalsRows(*page);
    QCOMPARE(rows.size(), questions.size());
    for (const EqualsRow& row : rows) {
        QCOMPARE(row.equalsX, widestKept + 70 - IndexReportRow::EqualsBefore);
        QVERIFY2(row.questionEnd + 1 <= row.equalsX, qPrintable(row.question));
    }
}

QTEST_MAIN(TestReportEqualsColumn)
#include "tst_reportequalscolumn.moc"
