// The printed test paper as ink on the sheet: a marked script with every kind of sum and
// answer, printed on the papers in common use, is measured glyph by glyph in the fonts
// that print it.  No two printed texts may touch one another, and nothing may run past
// the part of the sheet the printer prints on.  A page range leaves nothing of the
// other pages in the file.

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
#include "support/paperink.h"
#include "support/pdfprintservice.h"
#include "support/recordingprintservice.h"
#include "support/scopedprintservice.h"
#include "platform/text.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"
#include "testpaper/paperprintout.h"
#include "testpaper/sittingpaper.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tq;
using Record = RecordingGraphicsBackend::Record;
using namespace tq::paperink;

namespace {

// A marked script of two sums of every topic and level, drawn as the paper editor draws
// them, with marks of 2 and 2.5; every other sum answered right, the others answered
// wrong at the length a candidate may type (several letters, negative indices, mixed
// and signed fractions), the last one left unanswered.  The first sum is a fraction sum,
// right under a last line of instructions that runs across the page.
void markedScript(Module1& m) {
    QList<QStringList> accepted = sitting::makePaper(m, 38, 2);
    int fraction = 1;
    while (m.slot(fraction).Topic != 10)
        ++fraction;
    std::swap(m.slot(1), m.slot(fraction));
    accepted.swapItemsAt(1, fraction);
    const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
    m.Fon = glyphs.font;
    m.Tik = glyphs.tick;
    m.Cros = glyphs.cross;
    m.School = QStringLiteral("Hillside Comprehensive School");
    m.WSTitle = QStringLiteral("Algebra – Test 3");
    m.NameSp = QStringLiteral("Annabel Montgomery-Smythe");
    m.ClassSp = QStringLiteral("10B");
    m.DateSp = QStringLiteral("12/03/2026");
    m.Instructions = QStringLiteral(
        "Answer every question in the space given. Write each answer in its simplest "
        "form, with positive indices only where the question asks for them. Fractions "
        "are to be given in their lowest terms, as mixed numbers where they are larger "
        "than one.\nShow your working for every question where the question asks for it.");
    m.FileStatus = PaperStatus::AScript;
    m.Dura = 5400;
    m.TotalMarks = 54;
    m.Score = 27;
    m.score1 = 50;
    for (int i = 1; i <= m.N; ++i) {
        SumSlot& s = m.slot(i);
        const bool right = i % 2 == 1;
        s.Tick = right ? QStringLiteral("Tick") : QStringLiteral("Cross");
        if (right) {
            s.YA = accepted.value(i).value(0);
            // A fraction as the candidate's answer field keeps it: lead/numerator/denominator.
            if (s.Topic == 10 && s.YA.count(u'/') == 1)
                s.YA.prepend(u'/');
        }
        else if (s.Topic == 10)
            s.YA = i % 4 ? QStringLiteral("-/15ab/28cy") : QStringLiteral("12/13/24");
        else
            s.YA = i % 4 ? QStringLiteral("-12p^-2q^3y^4") : QStringLiteral("4a^4b^6c^2");
    }
    // Answers as long as the answer field takes, in every topic: one of each topic marked
    // right, one wrong.
    sitting::giveLongAnswers(m);
    m.slot(m.N).YA.clear();
    m.slot(m.N).Tick.clear();
}

QPageLayout portrait(QPageSize::PageSizeId id, const QMarginsF& margins = {}) {
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, margins, QPageLayout::Point);
}

} // namespace

class TestPrintedPaperInk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
    }

    void nothingCollidesOrRunsOffTheSheet_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("answers");
        QTest::newRow("A4, the whole sheet printed") << int(QPageSize::A4) << false << "long";
        QTest::newRow("US Letter, the whole sheet printed")
            << int(QPageSize::Letter) << false << "long";
        QTest::newRow("A4 with a printer's margins") << int(QPageSize::A4) << true << "long";
        QTest::newRow("US Letter with a printer's margins")
            << int(QPageSize::Letter) << true << "long";
        QTest::newRow("A4 with margins, fifty wide letters without a blank")
            << int(QPageSize::A4) << true << "widest";
        QTest::newRow("US Letter, fifty wide letters without a blank")
            << int(QPageSize::Letter) << false << "widest";
        QTest::newRow("A4 with margins, indices of many digits")
            << int(QPageSize::A4) << true << "indices";
    }
    void nothingCollidesOrRunsOffTheSheet() {
        QFETCH(int, paper);
        QFETCH(bool, kept);
        QFETCH(QString, answers);
        // A printer that keeps a quarter inch free at the top and left, half an inch at
        // the right and a third of an inch at the foot.
        const QMarginsF margins = kept ? QMarginsF(18, 18, 36, 24) : QMarginsF();
        Module1 m;
        markedScript(m);
        if (answers == u"widest")
            sitting::giveWidestAnswers(m);
        else if (answers == u"indices")
            sitting::giveLongIndexAnswers(m);
        const QPageLayout layout = portrait(QPageSize::PageSizeId(paper), margins);
        const QRectF sheet = layout.fullRectPoints();
        const QRectF printed = QRectF(sheet).marginsRemoved(margins);
        RecordingPrintService service;
        service.paper = sheet.size();
        service.preparePage = [printed](RecordingPrintPage& page) { page.setPageRect(printed); };
        ScopedPrintService scoped(service);
        PaperPrintForm form;
        form.checkingScripts = true;
        m.PAnsKeyRec = 1;
        Random random(randomSource());
        QCOMPARE(PaperPrintout::Print(m, form, random).outcome, PaperPrintout::Outcome::Printed);

        const QList<Record> drawn = service.lastPage->strings();
        QVERIFY(drawn.size() > m.N * 5);
        const QStringList found = faults(inkOf(drawn), printed);
        if (!found.isEmpty())
            qWarning().noquote() << found.join(u'\n');
        QVERIFY(found.isEmpty());
        // With TQ_PAPER_PDF_DIR set, the same script through the real printer into a PDF
        // there, for a look.
        const QString keep = qEnvironmentVariable("TQ_PAPER_PDF_DIR");
        if (!keep.isEmpty()) {
            PdfPrintService pdf(keep + QLatin1Char('/') +
                                QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                                QStringLiteral(".pdf"));
            pdf.choosePaper(layout);
            ScopedPrintService toPdf(pdf);
            Random random(randomSource());
            QCOMPARE(PaperPrintout::Print(m, form, random).outcome, PaperPrintout::Outcome::Printed);
        }
    }

    // A minus before a stacked fraction stands clear of the fraction's bar wherever the
    // printed paper stacks an answer, the key's model answer and the candidate's answer
    // on the script, so that the two never read as one longer bar.
    void aMinusStandsClearOfTheFractionBar_data() {
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("the key, -(10g + 9)/50") << true << "10g + 9" << "50";
        QTest::newRow("the key, -3/4") << true << "3" << "4";
        QTest::newRow("the key, a narrow numerator over a wider denominator")
            << true << "1" << "12ab";
        QTest::newRow("the script, -(10g + 9)/50") << false << "10g + 9" << "50";
        QTest::newRow("the script, -3/4") << false << "3" << "4";
    }
    void aMinusStandsClearOfTheFractionBar() {
        QFETCH(bool, key);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        Module1 m;
        const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
        m.Fon = glyphs.font;
        m.Tik = glyphs.tick;
        m.Cros = glyphs.cross;
        m.FileStatus = PaperStatus::AScript;
        m.PAnsKeyRec = 1;
        m.N = 1;
        SumSlot& s = m.slot(1);
        s.Topic = FractionsTopicCode;
        s.QHeight1 = 22;
        s.MarksIndi = QStringLiteral("[2]");
        s.tq1 = QStringLiteral("-");
        s.Ans10 = numerator;
        s.Ans20 = denominator;
        s.YA = QStringLiteral("-/") + numerator + u'/' + denominator;
        s.Tick = QStringLiteral("Tick");
        auto page = std::make_shared<RecordingGraphicsBackend>(612, 792);
        Graphics g(page);
        PaperPrintForm form;
        form.checkingScripts = true;
        QCOMPARE(PaperPrintout::LayOut(g, m, form, QStringLiteral("S"), 612, 792),
                 PaperPrintout::Layout::Drawn);
        // The key on a sheet of its own after the script's.
        const QList<Record> drawn = page->strings();
        const int sign = signBeforeBar(drawn, key ? 2 : 1);
        QVERIFY(sign >= 0);
        QCOMPARE(drawn[sign + 1].text.trimmed(), numerator);
        QVERIFY2(clearPixelsBetween(drawn[sign], drawn[sign + 1]) >= 1,
                 qPrintable(where(inkOf({drawn[sign]}).value(0)) + QStringLiteral(" and ") +
                            where(inkOf({drawn[sign + 1]}).last())));
    }

    // Printing pages 2 to 3 through the real printer into a PDF: the file holds those
    // pages and no text of any other, not even hidden.
    void chosenPagesAloneReachTheFile() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) reads the printed file");
        Module1 m;
        markedScript(m);
        m.FileStatus = PaperStatus::ReadyTest;
        m.School = QStringLiteral("Greystones School");
        m.Instructions = QStringLiteral("Answer every question.");
        const int drawn = m.N;
        m.N = 60;
        for (int i = drawn + 1; i <= m.N; ++i)
            m.slot(i) = m.slot(1 + i % drawn);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("pages.pdf"));
        PdfPrintService pdf(file);
        pdf.choosePaper(portrait(QPageSize::A4));
        pdf.choosePageRange(2, 3);
        {
            ScopedPrintService scoped(pdf);
            PaperPrintForm form;
            form.preparing = true;
            form.answerKeyTicked = false;
            Random random(randomSource());
            QCOMPARE(PaperPrintout::Print(m, form, random).outcome, PaperPrintout::Outcome::Printed);
        }
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        const QStringList sheets = text.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(sheets.size(), 2);
        QVERIFY2(sheets[0].contains(QStringLiteral("Page 2")), qPrintable(sheets[0]));
        QVERIFY2(sheets[1].contains(QStringLiteral("Page 3")), qPrintable(sheets[1]));
        // Page 1's header and first sums, and page 4's number, are nowhere in the file.
        for (const QString& absent : {QStringLiteral("Greystones"), QStringLiteral("Instructions"),
                                      QStringLiteral("Name:"), QStringLiteral("Page 4")})
            QVERIFY2(!text.contains(absent), qPrintable(absent + QStringLiteral(" in\n") + text));
        static const QRegularExpression firstSums(QStringLiteral("(^|\\s)[1-5]\\. +Simplify"));
        QVERIFY2(!text.contains(firstSums), qPrintable(text));
    }
};

QTEST_MAIN(TestPrintedPaperInk)
#include "tst_printedpaperink.moc"
