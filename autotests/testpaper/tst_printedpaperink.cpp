// The printed test paper as ink on the sheet: a marked script with every kind of sum and
// answer, printed on the papers in common use, is measured glyph by glyph in the fonts
// that print it.  No two printed texts may touch one another, and nothing may run past
// the part of the sheet the printer prints on.  A page range leaves nothing of the
// other pages in the file.

#include "platform/fontmapper.h"
#include "platform/linebreaker.h"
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
using Op = RecordingGraphicsBackend::Op;

namespace {

// One word of a printed text, as its glyphs cover the sheet.
struct Ink {
    QRectF box;
    int item = 0; // the printed item it belongs to
    int page = 1;
    QString text;
};

// The printed item each DrawString belongs to: its own, except the pieces of a sum's
// question and of the candidate's answer, which the typesetters set piece by piece (a
// letter, then its raised index) and which are one item each.  A sum row runs from its
// number to its answer leader; the answer is what stands above the leader's dots, the
// red mark excepted.  On the answer key, an answer is what follows its number on its
// line.
QList<int> itemsOf(const QList<Record>& records) {
    QList<int> item(records.size());
    int rowStart = -1;
    for (int r = 0; r < records.size(); ++r) {
        item[r] = r;
        const QString& text = records[r].text;
        static const QRegularExpression number(QStringLiteral("^\\d+\\. $"));
        const bool keyCell = rowStart >= 0 && records[r].page == records[rowStart].page &&
                             records[r].x > records[rowStart].x &&
                             std::abs(records[r].y - records[rowStart].y) <= 10 &&
                             records[r].style.size > 8;
        if (number.match(text).hasMatch()) {
            rowStart = r;
        } else if (keyCell && r > rowStart + 1 && item[r - 1] == records.size() * 3 + rowStart) {
            item[r] = records.size() * 3 + rowStart;
        } else if (keyCell && r == rowStart + 1 && text != QStringLiteral("Simplify ")) {
            item[r] = records.size() * 3 + rowStart;
        } else if (text.startsWith(QStringLiteral("Ans: ")) && rowStart >= 0) {
            const double dotsX =
                records[r].x + FontMapper::width(records[r].style, QStringLiteral("Ans: "));
            const int question = records.size() + r;
            const int answer = 2 * records.size() + r;
            for (int k = rowStart + 2; k < r; ++k)
                if (records[k].style.color == QColor(0, 0, 0))
                    item[k] = records[k].x < dotsX - 0.5 ? question : answer;
            rowStart = -1;
        }
    }
    return item;
}

// The words of every text drawn, line by line as DrawString sets them, each word the
// tight box of its glyphs; an underline is a piece of its own under the whole line.
QList<Ink> inkOf(const QList<Record>& records) {
    const QList<int> items = itemsOf(records);
    QList<Ink> out;
    for (int r = 0; r < records.size(); ++r) {
        const Record& rec = records[r];
        const TextStyle& style = rec.style;
        const QFontMetricsF metrics(FontMapper::font(style));
        const auto width = [&style](const QString& s) { return FontMapper::width(style, s); };
        const QStringList lines = LineBreaker::lines(rec.text, rec.wrap, width);
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const double baseline = rec.y + i * FontMapper::lineHeight(style);
            int start = 0;
            while (start < line.size()) {
                if (line[start] == u' ') {
                    ++start;
                    continue;
                }
                int end = start;
                while (end < line.size() && line[end] != u' ')
                    ++end;
                const QString word = line.mid(start, end - start);
                const QRectF glyphs = metrics.tightBoundingRect(word);
                const double left = rec.x + width(line.left(start));
                out << Ink{glyphs.translated(left, baseline), items[r], rec.page, word};
                start = end;
            }
            if (style.underline && !line.isEmpty())
                out << Ink{QRectF(rec.x, baseline + FontMapper::underlineOffset(style),
                                  width(line), FontMapper::underlineThickness(style)),
                           items[r], rec.page, QStringLiteral("underline of ") + line};
        }
    }
    return out;
}

QString where(const Ink& ink) {
    const QRectF& b = ink.box;
    return QStringLiteral("\"%1\" p%2 (%3,%4)-(%5,%6)")
        .arg(ink.text)
        .arg(ink.page)
        .arg(b.left(), 0, 'f', 1)
        .arg(b.top(), 0, 'f', 1)
        .arg(b.right(), 0, 'f', 1)
        .arg(b.bottom(), 0, 'f', 1);
}

// Glyphs of two texts that share more than a sliver: the glyph boxes are rounded out to
// whole points, so two that only meet may seem to share up to a point.
bool collide(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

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
        QTest::newRow("A4, the whole sheet printed") << int(QPageSize::A4) << false;
        QTest::newRow("US Letter, the whole sheet printed") << int(QPageSize::Letter) << false;
        QTest::newRow("A4 with a printer's margins") << int(QPageSize::A4) << true;
        QTest::newRow("US Letter with a printer's margins") << int(QPageSize::Letter) << true;
    }
    void nothingCollidesOrRunsOffTheSheet() {
        QFETCH(int, paper);
        QFETCH(bool, kept);
        // A printer that keeps a quarter inch free at the top and left, half an inch at
        // the right and a third of an inch at the foot.
        const QMarginsF margins = kept ? QMarginsF(18, 18, 36, 24) : QMarginsF();
        Module1 m;
        markedScript(m);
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
        const QList<Ink> ink = inkOf(drawn);
        QStringList faults;
        for (int a = 0; a < ink.size(); ++a) {
            const QRectF inside = printed.adjusted(-0.5, -0.5, 0.5, 0.5);
            if (!inside.contains(ink[a].box))
                faults << QStringLiteral("off the printed part: ") + where(ink[a]);
            for (int b = a + 1; b < ink.size(); ++b)
                if (ink[a].item != ink[b].item && ink[a].page == ink[b].page &&
                    collide(ink[a].box, ink[b].box))
                    faults << where(ink[a]) + QStringLiteral(" meets ") + where(ink[b]);
        }
        if (!faults.isEmpty())
            qWarning().noquote() << faults.join(u'\n');
        QVERIFY(faults.isEmpty());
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
