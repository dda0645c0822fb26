// The printed practice and two-player reports as ink on the sheet, in the fonts that
// print them.  Sessions played through the generators print exactly as recorded in
// autotests/data/report-rows.txt; answers whose indices run to many digits keep every
// glyph clear of every other and stay inside the right margin.

#include "playedsession.h"
#include "practice/answerdisplaypieces.h"
#include "reportprobe.h"
#include "support/paperink.h"
#include "support/pdfprintservice.h"
#include "support/recordinggraphicsbackend.h"
#include "support/scopedprintservice.h"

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
QStringList printedSession(const QString& name, Topic topic, int level, quint32 seed, int sums,
                           bool twoPlayers) {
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

// The first `digits` digits of 1234567890123...
QString digitsOf(int digits) {
    QString out;
    for (int i = 1; i <= digits; ++i)
        out += QChar(u'0' + i % 10);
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

    // Typed answers with indices of many digits, one index and two, with text after them
    // and without, in played sessions of both reports: no glyph meets another and nothing
    // but the help marks passes the right margin.
    void longIndicesKeepClear_data() {
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("digits");
        for (const bool two : {false, true})
            for (const int digits : {1, 2, 3, 10, 20, 40})
                QTest::addRow("%s, %d digits", two ? "two players" : "practice", digits)
                    << two << digits;
    }
    void longIndicesKeepClear() {
        QFETCH(bool, twoPlayers);
        QFETCH(int, digits);
        const QString d = digitsOf(digits);
        const QString e = digitsOf(std::max(1, digits - 1));
        const QStringList answers{"3x^" + d,
                                  "8x^" + d + " - 17y",
                                  "3x^" + d + "y^" + e,
                                  "a^" + d + "b^" + d + " + 5c",
                                  "-x^" + e + "y^" + d,
                                  "2a^" + d + "b"};
        Module1 m;
        playedsession::play(m, Topic::Expressions, 2, 4242, 12);
        for (int i = 1; i <= m.N; ++i)
            AnswerDisplayPieces::CutAnswerPieces(answers.at((i - 1) % answers.size()))
                .storeAsTyped(m.slot(i));
        auto rec = std::make_shared<RecordingGraphicsBackend>();
        Graphics page(rec);
        if (twoPlayers) {
            TwoPlayerPlayer ann, bob;
            playedsession::dealToTwoPlayers(m, ann, bob);
            QVERIFY(TwoPlayerReport::LayOut(page, m, ann, bob));
        } else {
            PracticeReport::AverageTime(m);
            QVERIFY(PracticeReport::LayOut(page, m, playedsession::formFor(Topic::Expressions)));
        }

        const QList<Record> drawn = rec->strings();
        for (const QString& typed : answers) {
            const QString index = AnswerDisplayPieces::CutAnswerPieces(typed).index1;
            QVERIFY2(rec->texts().contains(index), qPrintable(index));
        }
        // Glyph boxes that meet, where the two texts, printed alone, share ink; and ink
        // off the sheet or, help marks aside, past the right margin.
        const QList<paperink::Ink> ink = paperink::inkOf(drawn);
        const double margin = 612 - ReportPage::RightMarginInset;
        QStringList found;
        for (qsizetype a = 0; a < ink.size(); ++a) {
            const Record& ra = drawn[ink[a].item];
            if (!QRectF(0, 0, 612, 792).contains(ink[a].box) ||
                (ink[a].box.right() > margin + 0.5 && ra.x != margin))
                found << QStringLiteral("past the margin: ") + paperink::where(ink[a]);
            for (qsizetype b = a + 1; b < ink.size(); ++b)
                if (ink[a].item != ink[b].item && ink[a].page == ink[b].page &&
                    paperink::collide(ink[a].box, ink[b].box) &&
                    paperink::sharedInkPixels(ra, drawn[ink[b].item]) > 0)
                    found << paperink::where(ink[a]) + QStringLiteral(" meets ") +
                                 paperink::where(ink[b]);
        }
        if (!found.isEmpty())
            qWarning().noquote() << found.join(u'\n');
        QVERIFY(found.isEmpty());

        // With TQ_REPORT_PDF_DIR set, the same report through the real printer into a PDF
        // there, for a look.
        const QString keep = qEnvironmentVariable("TQ_REPORT_PDF_DIR");
        if (!keep.isEmpty()) {
            PdfPrintService pdf(keep + QLatin1Char('/') +
                                QString::fromLatin1(QTest::currentDataTag())
                                    .replace(QStringLiteral(", "), QStringLiteral("-"))
                                    .replace(u' ', u'-') +
                                QStringLiteral(".pdf"));
            ScopedPrintService toPdf(pdf);
            if (twoPlayers) {
                TwoPlayerPlayer ann, bob;
                playedsession::dealToTwoPlayers(m, ann, bob);
                QCOMPARE(TwoPlayerReport::Print(m, ann, bob).outcome, ReportOutcome::Printed);
            } else {
                QCOMPARE(
                    PracticeReport::Print(m, playedsession::formFor(Topic::Expressions)).outcome,
                    ReportOutcome::Printed);
            }
        }
    }
};

QTEST_MAIN(TestReportInk)
#include "tst_reportink.moc"
