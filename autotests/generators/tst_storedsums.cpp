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
#include <memory>

using namespace tq;

namespace {

// Set in the environment of the helper runs of this program: what they print is the list
// of stored sums, made under a plain core application ("core") or a window-system one
// (any other value, the platform then chosen by QT_QPA_PLATFORM).
constexpr auto HelperVariable = "TQ_STORED_SUMS_HELPER";
const QString GoldenFile = QStringLiteral(TQ_TEST_DATA_DIR "/stored-sums.txt");

constexpr int SumsPerSession = 25;
constexpr quint32 Seeds[] = {1, 77, 4242};

// Every slot field a practice sum is stored with, and the practice answers and counts.
QString slotLine(const Module1& m) {
    const SumSlot& s = m.slot(m.N);
    QStringList f{s.Q, s.Q1, s.sdist1, s.sdist2, s.QPow1, s.QPow2, s.tq1, s.tq2, s.tq3,
                  s.xsign1, s.xsign2, s.xsign3, QString::number(s.dist1),
                  QString::number(s.dist2), QString::number(s.dist3), s.As1, s.As2, s.Cs1,
                  s.Cs2, s.Af1, s.Af2, s.Cf1, s.Cf2, s.Vr1, s.Vr2, s.Vr3, s.Ans11, s.Ans22};
    for (int k = 1; k <= 8; ++k)
        f << s.An(k);
    f << m.Ans1 << m.Ans2 << QString::number(m.w) << QString::number(m.NQ);
    return f.join(QLatin1Char('|'));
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
                    lines << QStringLiteral("%1 %2 %3 %4: %5")
                                 .arg(int(topic))
                                 .arg(level)
                                 .arg(seed)
                                 .arg(i)
                                 .arg(slotLine(*m));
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

// The same random draws store the same sums whatever the program runs on: with no window
// system at all, on the offscreen and the minimal platforms, and as the committed list
// that fixes every stored text (padding blanks and offsets included).
class TestStoredSums : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        QFile golden(GoldenFile);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(GoldenFile));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(u'\n');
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
