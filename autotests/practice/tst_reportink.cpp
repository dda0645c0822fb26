// The printed practice and two-player reports as ink on the sheet, in the fonts that
// print them.  Sessions played through the generators print exactly as recorded in
// autotests/data/report-rows.txt; answers whose indices run to many digits keep every
// glyph clear of every other and stay inside the right margin.

#include "playedsession.h"
#include "reportprobe.h"
#include "support/recordinggraphicsbackend.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace tq;
namespace rp = tq::reportprobe;
using Record = RecordingGraphicsBackend::Record;

namespace {

const QString GoldenFile = QStringLiteral(TQ_TEST_DATA_DIR "/report-rows.txt");

// A played session printed on a US Letter page in the real fonts, one line per text
// drawn, each led by the session's name.
QStringList printedSession(const QString& name, Topic topic, int level, quint32 seed,
                           int sums, bool twoPlayers) {
    Module1 m;
    playedsession::play(m, topic, level, seed, sums);
    auto rec = std::make_shared<RecordingGraphicsBackend>();
    Graphics page(rec);
    if (twoPlayers) {
        TwoPlayerPlayer ann, bob;
        playedsession::dealToTwoPlayers(m, ann, bob);
        TwoPlayerReport::LayOut(page, m, ann, bob);
    } else {
        PracticeReport::AverageTime(m);
        PracticeReport::LayOut(page, m, playedsession::formFor(topic));
    }
    QStringList out;
    for (const Record& r : rec->strings())
        out << name + QStringLiteral(": ") + rp::describe(r);
    return out;
}

// Every session the recording holds: each topic a pupil practises with raised indices,
// at each level, and a two-player game at each level.
QStringList printedSessions() {
    QStringList out;
    for (int level = 1; level <= 3; ++level) {
        const quint32 seed = quint32(100 * level);
        out << printedSession(QStringLiteral("expressions %1").arg(level), Topic::Expressions,
                              level, seed, 40, false)
            << printedSession(QStringLiteral("two players %1").arg(level), Topic::Expressions,
                              level, seed + 1, 24, true)
            << printedSession(QStringLiteral("indices %1").arg(level), Topic::IndicesPositive,
                              level, seed + 2, 30, false)
            << printedSession(QStringLiteral("negative indices %1").arg(level),
                              Topic::IndicesNegative, level, seed + 3, 30, false);
    }
    return out;
}

} // namespace

class TestReportInk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rows whose indices fit the room their answers leave for them print text for text
    // and point for point as recorded.
    void playedSessionsPrintAsRecorded() {
        const QStringList printed = printedSessions();
        QVERIFY(printed.size() > 2000);
        if (qEnvironmentVariableIsSet("TQ_REGENERATE_GOLDEN")) {
            QFile out(GoldenFile);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(printed.join(u'\n').toUtf8());
        }
        QFile in(GoldenFile);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(GoldenFile));
        const QStringList recorded = QString::fromUtf8(in.readAll()).split(u'\n');
        for (qsizetype i = 0; i < std::min(printed.size(), recorded.size()); ++i)
            QCOMPARE(printed[i], recorded[i]);
        QCOMPARE(printed.size(), recorded.size());
    }
};

QTEST_MAIN(TestReportInk)
#include "tst_reportink.moc"
