// The printed index report stands its "=" column clear of the widest question: over many
// generated index sessions, measured with the printer page's real font metrics, no
// question runs into the "=" of its own row.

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
};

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

        const auto strings = page->strings();
        for (const auto& equals : strings) {
            if (equals.text != QLatin1String("= ") || equals.x <= IndexReportRow::QuestionX)
                continue; // a model answer moved to a line of its own has nothing before it
            double questionEnd = 0;
            QString question;
            for (const auto& r : strings) {
                const bool sameRow = r.page == equals.page &&
                                     (r.y == equals.y || r.y == equals.y - IndexReportRow::IndexRise);
                if (!sameRow || r.x < IndexReportRow::QuestionX || r.x >= equals.x)
                    continue;
                questionEnd = std::max(questionEnd, r.x + FontMapper::width(r.style, r.text));
                question += r.text;
            }
            QVERIFY2(questionEnd + 2 <= equals.x,
                     qPrintable(QStringLiteral("seed %1: \"%2\" ends at %3, \"=\" at %4")
                                    .arg(seed)
                                    .arg(question)
                                    .arg(questionEnd)
                                    .arg(equals.x)));
            ++rows;
        }
    }
    QVERIFY(rows >= 100);
}

QTEST_MAIN(TestReportEqualsColumn)
#include "tst_reportequalscolumn.moc"
