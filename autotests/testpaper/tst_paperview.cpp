// The paper on the test window's canvas: drawing it leaves the paper as it was, what the
// window keeps of it, and the scroll bar beside it, whose range follows the paper's
// length so that no value scrolls the paper off the view.

#include "platform/application.h"
#include "platform/fontmapper.h"
#include "platform/paintergraphicsbackend.h"
#include "practice/reportprobe.h"
#include "support/paperink.h"
#include "platform/controls.h"
#include "platform/fontmapper.h"
#include "support/recordingalertsink.h"
#include "support/recordinggraphicsbackend.h"
#include "support/seededrandomsource.h"
#include "support/loopendhook.h"
#include "support/scopedalertsink.h"
#include "support/scopedrandomsource.h"
#include "platform/text.h"
#include "platform/windowregistry.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "testpaper/activityswitch.h"
#include "testpaper/papereditor.h"
#include "testpaper/paperview.h"
#include "testpaper/longindexrows.h"
#include "testpaper/markroomrows.h"
#include "testpaper/sittingpaper.h"
#include "testpaper/testwindow.h"
#include "support/documentbytes.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace tq;

Q_DECLARE_METATYPE(tq::ActivityMode)

namespace {

TestWindow* window() { return TestWindow::instance(); }

// A marked script of a shuffled paper: sums of every topic, answered and marked, its
// candidate's order not drawn yet, particulars stored that differ from the fields.
void shuffledScript(Module1& m) {
    m = Module1();
    m.School = QStringLiteral("Hill School");
    m.WSTitle = QStringLiteral("Stored title");
    m.NameSp = QStringLiteral("Stored name");
    m.Instructions = QStringLiteral("Answer every question.");
    m.FileStatus = PaperStatus::AScript;
    m.RnQOrderRec = 1;
    m.MxMarks = 3;
    m.TotalMarks = 3;
    m.yDocFirstLine = 48;
    m.yDocLastLine = 1234;
    m.N = 6;
    for (int i = 1; i <= m.N; ++i) {
        SumSlot& s = m.slot(i);
        s.Topic = i % 3 == 1 ? 2 : i % 3 == 2 ? 8 : 10;
        s.Q1 = s.Topic == 2 ? QStringLiteral("3a + 2a") : QStringLiteral("2a^3 x 3a^2b^1");
        s.Af1 = QStringLiteral("3a");
        s.Af2 = QStringLiteral("4");
        s.Cf1 = QStringLiteral("a");
        s.Cf2 = QStringLiteral("12");
        s.Q = QStringLiteral("x");
        s.QHeight1 = 22;
        s.Marks = i == 2 ? 0 : 2;
        s.MarksIndi = QStringLiteral("[2]");
        s.YA = s.Topic == 10 ? QStringLiteral("-/3a/4") : QStringLiteral("6a^5b");
        s.Tick = i % 2 ? QStringLiteral("Tick") : QStringLiteral("Cross");
    }
}

PaperViewInput fields(ActivityMode activity) {
    PaperViewInput in;
    in.activity = activity;
    in.title = QStringLiteral("  Typed title ");
    in.name = QStringLiteral(" Ann ");
    in.klass = QStringLiteral("7B");
    in.date = QStringLiteral("1/2/26");
    in.maxMarks = QStringLiteral("8");
    in.typeChosen = true;
    return in;
}

// The view of `m` as the examiner checks a script, laid out and painted on `surface`,
// which keeps the paint alone; the layout.
PaperViewLayout paintScript(const Module1& m,
                            const std::shared_ptr<RecordingGraphicsBackend>& surface) {
    Graphics g(surface);
    const PaperViewLayout layout = PaperView::layOut(g, m, fields(ActivityMode::CheckAScripts));
    surface->clear();
    PaperView::paint(g, m, layout);
    return layout;
}

// The paper's whole height as the scroll bar measures it.
double paperHeight(TestWindow* w) {
    Module1& m = module1();
    Canvas& view = w->canvas("Canvas1");
    double r = view.Graphics().StringHeight(m.Instructions, view.Width() - 52) + 120;
    for (int i = 1; i <= m.N; ++i)
        r += m.slot(i).QHeight1 + m.slot(i).QHeight2 * m.DisplaySp + 10 +
             PaperView::answerDrop(view.Graphics(), m, i);
    return r;
}

// A handed-up script with one sum of `topic`, answered `typed` and marked `tick`, worth
// 2 marks; a rule of its own for the mark glyphs.
void oneSumScript(Module1& m, int topic, const QString& typed, const QString& tick) {
    m = Module1();
    m.Fon = QStringLiteral("Zapf Dingbats");
    m.Tik = QStringLiteral("\u2713");
    m.Cros = QStringLiteral("\u2717");
    m.School = QStringLiteral("Hill School");
    m.FileStatus = PaperStatus::AScript;
    m.yDocFirstLine = 48;
    m.N = 1;
    SumSlot& s = m.slot(1);
    s.Topic = topic;
    s.QHeight1 = 22;
    s.Marks = 2;
    s.MarksIndi = QStringLiteral("[2]");
    s.Q1 = topic == 2 ? QStringLiteral("2a  3b") : QStringLiteral("2a^3 x 3a^2b^1");
    s.sdist1 = QStringLiteral("2a");
    s.QPow1 = QStringLiteral("2");
    s.xsign1 = QStringLiteral("x");
    s.dist1 = 17;
    s.Af1 = QStringLiteral("3a");
    s.Af2 = QStringLiteral("4");
    s.Cf1 = QStringLiteral("2");
    s.Cf2 = QStringLiteral("5b");
    s.Q = QStringLiteral("+");
    s.YA = typed;
    s.Tick = tick;
}

// A marked script of two sums of every topic and level, as the paper editor draws them,
// every other one answered right and the others wrong, the level-2 sums of each topic
// with answers as long as the answer field takes; the last sum unanswered.
void longAnswersScript(Module1& m) {
    const QList<QStringList> accepted = sitting::makePaper(m, 38, 2);
    const FontMapper::MarkGlyphs glyphs = FontMapper::markGlyphs();
    m.Fon = glyphs.font;
    m.Tik = glyphs.tick;
    m.Cros = glyphs.cross;
    m.FileStatus = PaperStatus::AScript;
    m.NameSp = QStringLiteral("Annabel Montgomery-Smythe");
    m.DateSp = QStringLiteral("12/03/2026");
    m.TotalMarks = 54;
    m.Score = 27;
    m.score1 = 50;
    m.yDocFirstLine = 48;
    for (int i = 1; i <= m.N; ++i) {
        SumSlot& s = m.slot(i);
        const bool right = i % 2 == 1;
        s.Tick = right ? QStringLiteral("Tick") : QStringLiteral("Cross");
        s.YA = right ? accepted.value(i).value(0)
               : s.Topic == 10 ? QStringLiteral("-/15ab/28cy")
                               : QStringLiteral("-12p^-2q^3y^4");
        if (s.Topic == 10 && s.YA.count(u'/') == 1)
            s.YA.prepend(u'/');
    }
    sitting::giveLongAnswers(m);
    m.slot(m.N).YA.clear();
    m.slot(m.N).Tick.clear();
}

// The width of an index question on the test paper, worked out piece by piece: each
// piece is "o" an operator ("Geneva" 12, no gap after it), "b" a base ("Times" 12 italic,
// 1 after it) or "i" an index ("Times" 10 upright, no gap), then its text; the pen is
// whole after every piece.
int paperQuestionWidth(const QStringList& pieces) {
    int pen = 0;
    for (const QString& piece : pieces) {
        TextStyle style;
        int gap = 0;
        switch (piece.at(0).unicode()) {
        case u'o':
            style.font = QStringLiteral("Geneva");
            style.size = 12;
            break;
        case u'b':
            style.font = QStringLiteral("Times");
            style.size = 12;
            style.italic = true;
            gap = 1;
            break;
        default:
            style.font = QStringLiteral("Times");
            style.size = 10;
            break;
        }
        pen = int(pen + FontMapper::width(style, piece.mid(1)) + gap);
    }
    return pen;
}

} // namespace

class TestPaperView : public QObject {
    Q_OBJECT

    RecordingAlertSink m_alerts;
    std::unique_ptr<ScopedAlertSink> m_alertScope;
    std::unique_ptr<SeededRandomSource> m_random;
    std::unique_ptr<ScopedRandomSource> m_randomScope;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
        m_alertScope = std::make_unique<ScopedAlertSink>(m_alerts);
        LoopEndHook::set([](int) {});
        m_random = std::make_unique<SeededRandomSource>(38);
        m_randomScope = std::make_unique<ScopedRandomSource>(*m_random);
    }
    void cleanupTestCase() {
        WindowRegistry::discardAll();
        m_randomScope.reset();
        m_alertScope.reset();
    }

    // Drawing the paper, in every activity, changes nothing of it: not its particulars,
    // marks or layout figures, not a sum, not the candidate's order.
    void paintingLeavesThePaperAsItWas_data() {
        QTest::addColumn<ActivityMode>("activity");
        QTest::addColumn<int>("order");
        QTest::newRow("preparing") << ActivityMode::PrepareTest << 0;
        QTest::newRow("sitting a shuffled paper not yet ordered") << ActivityMode::SitTest << 0;
        QTest::newRow("checking in the candidate's order") << ActivityMode::CheckAScripts << 0;
        QTest::newRow("checking in the examiner's order") << ActivityMode::CheckAScripts << 1;
    }
    void paintingLeavesThePaperAsItWas() {
        QFETCH(ActivityMode, activity);
        QFETCH(int, order);
        Module1 m;
        shuffledScript(m);
        const Module1 before = m;
        const auto bytes = documentBytes(TestPaperDocument::FromPaper(m));
        QVERIFY(bytes);
        PaperViewInput in = fields(activity);
        in.displayListIndex = order;
        auto rec = std::make_shared<RecordingGraphicsBackend>(582, 327);
        Graphics g(rec);
        const PaperViewLayout layout = PaperView::layOut(g, m, in);
        PaperView::paint(g, m, layout);
        PaperView::paint(g, m, PaperView::layOut(g, m, in));
        QVERIFY(rec->texts().contains(QStringLiteral("Simplify ")));
        QCOMPARE(documentBytes(TestPaperDocument::FromPaper(m)), bytes);
        for (int s = 0; s <= Module1::StagingMaxSlot; ++s)
            QVERIFY2(m.slot(s) == before.slot(s), qPrintable(QStringLiteral("slot %1").arg(s)));
        QCOMPARE(m.WSTitle, before.WSTitle);
        QCOMPARE(m.NameSp, before.NameSp);
        QCOMPARE(m.MxMarks, before.MxMarks);
        QCOMPARE(m.TotalMarks, before.TotalMarks);
        QCOMPARE(m.yDocLastLine, before.yDocLastLine);
        QCOMPARE(m.TextHasChanged, before.TextHasChanged);

        // What the window keeps of it: the fields as typed, trimmed, and the marks out of
        // the examiner's maximum where a sum has none; the paper's bottom below the last
        // row's rule.
        PaperView::keep(m, layout);
        QCOMPARE(m.WSTitle, QStringLiteral("Typed title"));
        QCOMPARE(m.NameSp, QStringLiteral("Ann"));
        QCOMPARE(m.MxMarks, 8.0);
        QCOMPARE(m.TotalMarks, 8.0);
        QCOMPARE(m.yDocLastLine, layout.rows.last().ruleY);
        QCOMPARE(layout.rows.size(), m.N);
    }

    // Where the paper view places the pieces of a sum of each topic on a marked script,
    // y from the row's top, on a surface where every character is half its size wide
    // (Times 12: 6): the number and "Simplify " 16 down, the question from x 126, the
    // answer above the first dot of the leader (x 550 - the dots, two blanks and the
    // marks label), 18 down (a fraction's sign 17, its parts 11 and 21), the red mark 5
    // after the answer (after a fraction's sign and numerator as measured in size 9), the leader ending at x 550 on the answer line 24 down (its marks
    // label the last 18), the rule 8 below it.
    void placesOfASum_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QStringList>("places");
        const QString rule = QString(125, u'-');
        QTest::newRow("expression, powers raised, ticked")
            << 2 << "6a^3b" << "Tick"
            << QStringList{"\"1. \" 48,16 Times 12", "\"Simplify \" 76,16 Times 12",
                           "\"2a  3b\" 126,16 Times 12 i", "\"2\" 139,14 Times 10",
                           "\"x\" 143,16 Geneva 10",
                           "answer \"6a\" 358,18 Times 12", "answer \"3\" 371,15 Times 10",
                           "answer \"b\" 377,18 Times 12",
                           "mark \"\u2713\" 389,18 Zapf Dingbats 12 red",
                           "leader \"Ans: ...........................  [2]\" 328,24 Times 12",
                           "marks label 532,24", "\"" + rule + "\" 48,32 Times 12"};
        QTest::newRow("indices, the question typeset, crossed")
            << 8 << "6a^5b" << "Cross"
            << QStringList{"\"1. \" 48,16 Times 12", "\"Simplify \" 76,16 Times 12",
                           "\"2a\" 127,16 Times 12 i", "\"3\" 140,13 Times 10",
                           "\" x \" 145,16 Geneva 10", "\"3a\" 161,16 Times 12 i",
                           "\"2\" 174,13 Times 10", "\"b\" 179,16 Times 12 i",
                           "answer \"6a\" 280,18 Times 12", "answer \"5\" 293,15 Times 10",
                           "answer \"b\" 299,18 Times 12",
                           "mark \"\u2717\" 311,18 Zapf Dingbats 12 red",
                           "leader \"Ans: ........................................  [2]\" 250,24 Times 12",
                           "marks label 532,24", "\"" + rule + "\" 48,32 Times 12"};
        QTest::newRow("fraction, a signed fraction stacked, ticked")
            << 10 << "-/3/4" << "Tick"
            << QStringList{"\"1. \" 48,16 Times 12", "\"Simplify \" 76,16 Times 12",
                           "\"  +\" 135,16 Times 12", "\"3a\" 126,10 Times 9 u",
                           "\"2\" 165,10 Times 9 u", "\"4\" 128,20 Times 9",
                           "\"5b\" 163,20 Times 9",
                           "answer \"-\" 280,17 Times 12", "answer \"3\" 288,11 Times 9 u",
                           "answer \"4\" 288,21 Times 9",
                           "mark \"\u2713\" 294,18 Zapf Dingbats 12 red",
                           "leader \"Ans: ........................................  [2]\" 250,24 Times 12",
                           "marks label 532,24", "\"" + rule + "\" 48,32 Times 12"};
    }
    void placesOfASum() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, tick);
        QFETCH(QStringList, places);
        Module1 m;
        oneSumScript(m, topic, typed, tick);
        auto rec = reportprobe::page(582, 327);
        const PaperViewLayout layout = paintScript(m, rec);
        const int top = layout.rows.value(0).top;
        QStringList drawn;
        bool inRow = false;
        for (RecordingGraphicsBackend::Record r : rec->strings()) {
            inRow = inRow || r.text == QStringLiteral("1. ");
            if (!inRow)
                continue;
            r.y -= top;
            QString piece = reportprobe::describe(r);
            if (r.style.color == QColor(220, 0, 0))
                piece.prepend(QStringLiteral("mark "));
            else if (r.text.startsWith(QStringLiteral("Ans: "))) {
                piece.prepend(QStringLiteral("leader "));
                const QString label = m.slot(1).MarksIndi;
                const double labelX =
                    r.x + reportprobe::halfSize(r.style, r.text.chopped(label.size()));
                drawn << piece << QStringLiteral("marks label %1,%2").arg(labelX).arg(r.y);
                continue;
            } else if (r.x >= layout.rows.value(0).answer.answerX && r.y > 10 && r.y < 24)
                piece.prepend(QStringLiteral("answer "));
            drawn << piece;
        }
        QCOMPARE(drawn, places);
    }

    // A candidate's answer whose indices run to many digits is drawn on the marked script
    // as typed: every index whole and raised, the text after it following it.
    void longIndicesAsTyped_data() { longindex::addRows(); }
    void longIndicesAsTyped() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        Module1 m;
        oneSumScript(m, topic, typed, QStringLiteral("Cross"));
        auto rec = reportprobe::page(582, 327);
        paintScript(m, rec);
        longindex::verifyAnswerDrawn(*rec, QStringLiteral("\u2717"));
    }

    // The paper view of a marked script with answers of every topic as long as the answer
    // field takes, or as wide as its characters can make them: no two pieces meet, an
    // answer never runs into the marks label or the rule, and nothing passes the
    // canvas's frame.
    void nothingOnTheViewMeets_data() {
        QTest::addColumn<QString>("answers");
        QTest::newRow("answers as long as the field takes") << "long";
        QTest::newRow("fifty wide letters without a blank") << "widest";
        QTest::newRow("indices of many digits") << "indices";
    }
    void nothingOnTheViewMeets() {
        QFETCH(QString, answers);
        Module1 m;
        longAnswersScript(m);
        if (answers == u"widest")
            sitting::giveWidestAnswers(m);
        else if (answers == u"indices")
            sitting::giveLongIndexAnswers(m);
        PaperViewInput in = fields(ActivityMode::CheckAScripts);
        in.displayListIndex = 1;
        auto rec = std::make_shared<RecordingGraphicsBackend>(582, 327);
        Graphics g(rec);
        const PaperViewLayout layout = PaperView::layOut(g, m, in);
        PaperView::paint(g, m, layout);
        QVERIFY(layout.rows.size() == m.N);
        const QStringList found =
            paperink::faults(paperink::inkOf(rec->strings()), QRectF(2, 0, 578, 100000));
        if (!found.isEmpty())
            qWarning().noquote() << found.join(u'\n');
        QVERIFY(found.isEmpty());
        // The paper's length for the scroll bar takes in the moved answers.
        QCOMPARE(PaperView::heightTo(g, m, 582, m.N) + m.yDocFirstLine, double(layout.bottom));

        // With TQ_SCREENSHOTS set to a folder, the whole paper as the canvas paints it,
        // for a look.
        const QString folder = qEnvironmentVariable("TQ_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            in.height = layout.bottom + 20;
            QImage picture(582, int(in.height), QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::TextAntialiasing);
            Graphics canvas(std::make_shared<PainterGraphicsBackend>(&painter, 582, in.height));
            PaperView::paint(canvas, m, PaperView::layOut(canvas, m, in));
            painter.end();
            QString name = QString::fromLatin1(QTest::currentDataTag());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
            QVERIFY(picture.save(QDir(folder).filePath(QStringLiteral("paperview-") + name +
                                                       QStringLiteral(".png"))));
        }
    }

    // An answer that fits the leader's dots but not the dots and its tick or cross moves
    // below the leader, 18 below the leader's baseline from x 126, its mark after it;
    // without a mark, or with room for its mark, it stays above the dots.
    void anAnswerMovesWhenItsMarkDoesNotFit_data() { markroom::addRows(); }
    void anAnswerMovesWhenItsMarkDoesNotFit() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, tick);
        QFETCH(bool, moves);
        Module1 m;
        oneSumScript(m, topic, typed, tick);
        auto rec = reportprobe::page(582, 327);
        const PaperViewLayout layout = paintScript(m, rec);
        const PaperViewRow& row = layout.rows.value(0);
        QCOMPARE(!row.answer.moved.isEmpty(), moves);
        // The answer's first piece and the mark, each where the row puts it.
        const QList<RecordingGraphicsBackend::Record> drawn = rec->strings();
        const auto first = std::find_if(drawn.begin(), drawn.end(), [&](const auto& r) {
            return !r.text.startsWith(QStringLiteral("Ans: ")) &&
                   r.x >= (moves ? 126 : row.answer.answerX) &&
                   r.y > (moves ? row.leaderY : row.top);
        });
        QVERIFY(first != drawn.end());
        // Nothing of it stays above the dots once it has moved.
        const bool onTheDots = std::any_of(drawn.begin(), drawn.end(), [&](const auto& r) {
            return !r.text.startsWith(QStringLiteral("Ans: ")) && r.x >= row.answer.answerX &&
                   r.y > row.top && r.y < row.leaderY && r.style.color == QColor(0, 0, 0);
        });
        QCOMPARE(onTheDots, !moves);
        QCOMPARE(first->x, moves ? 126.0 : double(row.answer.answerX));
        const double baseline = moves ? row.leaderY + 18 : row.top + 18;
        QVERIFY2(std::abs(first->y - baseline) <= 3, qPrintable(reportprobe::describe(*first)));
        const auto mark = std::find_if(drawn.begin(), drawn.end(), [&](const auto& r) {
            return r.style.color == QColor(220, 0, 0) && r.y > row.top;
        });
        QCOMPARE(mark != drawn.end(), !tick.isEmpty());
        if (mark != drawn.end())
            QCOMPARE(mark->y, baseline);
        // The row and the paper are taller by the moved line.
        QCOMPARE(row.ruleY, row.leaderY + (moves ? PaperAnswerLines::LineStep : 0) + 8);
    }

    // A minus before a stacked fraction stands clear of the fraction's bar on the view,
    // so that the two never read as one longer bar.
    void aMinusStandsClearOfTheFractionBar_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("-(10g + 9)/50") << "-/10g + 9/50";
        QTest::newRow("-3/4") << "-/3/4";
        QTest::newRow("a narrow numerator over a wider denominator") << "-/1/12ab";
    }
    void aMinusStandsClearOfTheFractionBar() {
        QFETCH(QString, typed);
        Module1 m;
        oneSumScript(m, FractionsTopicCode, typed, QStringLiteral("Tick"));
        auto rec = std::make_shared<RecordingGraphicsBackend>(582, 327);
        paintScript(m, rec);
        const QList<RecordingGraphicsBackend::Record> drawn = rec->strings();
        const int sign = paperink::signBeforeBar(drawn);
        QVERIFY(sign >= 0);
        QCOMPARE(drawn[sign + 1].text.trimmed(), NthField(typed, QStringLiteral("/"), 2));
        QVERIFY(paperink::clearPixelsBetween(drawn[sign], drawn[sign + 1]) >= 1);
    }

    // An index question shown on the paper for the first time keeps its width, measured
    // at the paper's sizes, and the saved paper holds it in its record; a width already
    // kept stays, and sums of the other topics keep none.
    void indexQuestionKeepsItsWidth_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("pieces");
        const QString divide = QStringLiteral(" \u00F7 ");
        QTest::newRow("a^3 x a^5") << "a^3 x a^5" << QStringList{"ba", "i3", "o x ", "ba", "i5"};
        QTest::newRow("a^6b^2 ÷ a^2b: the division sign in Geneva, no gap")
            << "a^6b^2" + divide + "a^2b"
            << QStringList{"ba", "i6", "bb", "i2", "o" + divide, "ba", "i2", "bb"};
        QTest::newRow("one term") << "3a^5" << QStringList{"b3a", "i5"};
        QTest::newRow("an index 1 adds nothing") << "a^1b^2" << QStringList{"ba", "bb", "i2"};
        QTest::newRow("an index 0 adds nothing") << "a^0b" << QStringList{"ba", "bb"};
        QTest::newRow("a negative index with its sign") << "a^-3b" << QStringList{"ba", "i-3", "bb"};
        QTest::newRow("a bracketed power") << "(a^2b^3)^2"
                                           << QStringList{"b(a", "i2", "bb", "i3", "b)", "i2"};
        QTest::newRow("a divisor's power of 1 as the sign alone")
            << "108(3m^2)^-3" + divide + "2(m^9)^"
            << QStringList{"b108(3m", "i2", "b)", "i-3", "o" + divide, "b2(m", "i9", "b)"};
        QTest::newRow("three terms") << "2a^3 x a^2" + divide + "4a"
                                     << QStringList{"b2a", "i3", "o x ", "ba", "i2", "o" + divide,
                                                    "b4a"};
        QTest::newRow("the fifth field as written") << "a^2b^3c^4d^1x"
            << QStringList{"ba", "i2", "bb", "i3", "bc", "i4", "bd", "i1x"};
        QTest::newRow("empty question: the lead base's gap") << "" << QStringList{"b"};
    }
    void indexQuestionKeepsItsWidth() {
        QFETCH(QString, question);
        QFETCH(QStringList, pieces);
        const int width = paperQuestionWidth(pieces);
        QVERIFY(width > 0);

        WindowRegistry::discardAll();
        module1() = Module1();
        ActivitySwitch::StartNewTestPp();
        TestWindow* w = window();
        Module1& m = module1();
        m.N = 3;
        for (int i = 1; i <= m.N; ++i) {
            SumSlot& s = m.slot(i);
            s.Topic = i == 1 ? 2 : 8;
            s.Q = s.Q1 = i == 1 ? QStringLiteral("3a + 2a") : question;
            s.Ans10 = QStringLiteral("5a");
            s.QHeight1 = 22;
        }
        m.slot(3).A1d = 77; // measured when the paper was first shown
        const bool changed = m.TextHasChanged;

        auto backend = std::make_shared<RecordingGraphicsBackend>(582, 327);
        Graphics g(backend);
        w->Canvas1_Paint(g);
        QCOMPARE(m.slot(2).A1d, double(width));
        QCOMPARE(m.slot(1).A1d, 0.0);
        QCOMPARE(m.slot(3).A1d, 77.0);
        QCOMPARE(m.TextHasChanged, changed);
        w->Canvas1_Paint(g); // measured once: a later paint leaves it
        QCOMPARE(m.slot(2).A1d, double(width));

        const auto bytes = documentBytes(TestPaperDocument::FromPaper(m));
        QVERIFY(bytes);
        const TestPaperDocument::ReadResult read = readDocument(*bytes);
        QVERIFY(readOk(read));
        QCOMPARE(read.document.sums.at(0).A1d, 0.0);
        QCOMPARE(read.document.sums.at(1).A1d, double(width));
        QCOMPARE(read.document.sums.at(2).A1d, 77.0);
    }

    // The scroll bar's range in steps of the mean row: its end shows the paper's foot at
    // least 15 pixels above the view's edge and no more than a step higher, and a page
    // moves the paper by less than the view.
    void scrollRange_data() {
        QTest::addColumn<double>("paper");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("page");
        QTest::newRow("twenty sums of 45") << 900.0 << 45.0 << 327 << 15 << 5;
        QTest::newRow("a paper that just fits") << 264.0 << 33.0 << 327 << 0 << 8;
        QTest::newRow("a few pixels too long") << 270.0 << 33.0 << 327 << 1 << 8;
        QTest::newRow("one sum taller than the view") << 400.0 << 400.0 << 327 << 1 << 1;
        QTest::newRow("no sums") << 140.0 << 0.0 << 327 << 0 << 1;
    }
    void scrollRange() {
        QFETCH(double, paper);
        QFETCH(double, step);
        QFETCH(int, view);
        QFETCH(int, maximum);
        QFETCH(int, page);
        const PaperView::ScrollRange r = PaperView::scrollRange(paper, step, view);
        QCOMPARE(r.maximum, maximum);
        QCOMPARE(r.pageStep, page);
        if (step > 0 && maximum > 0) {
            const double foot = 48 - step * r.maximum + paper;
            QVERIFY(foot <= view - 15);
            QVERIFY(foot > view - 15 - step || r.maximum == int((paper - view) / step + 1));
        }
    }

    // On the window: a paper of twenty sums, added, then set up again as opened, then
    // one sum deleted; at every stage the bar's far end and a page step keep the paper's
    // foot on the view.
    void scrollBarFollowsThePaper() {
        WindowRegistry::discardAll();
        module1() = Module1();
        ActivitySwitch::StartNewTestPp();
        TestWindow* w = window();
        w->radioButton("RadioButton1").SetValue(true);
        w->textField("EditField4").SetText(QStringLiteral("20"));
        w->pushButton("AddButton").Push();
        Module1& m = module1();
        QCOMPARE(m.N, 20);
        ScrollBar& bar = w->scrollBar("ScrollBar1");
        const auto* range = qobject_cast<QScrollBar*>(bar.widget());
        QVERIFY(range);
        const int h = w->canvas("Canvas1").Height();
        const auto check = [&](const char* stage) {
            const double r = paperHeight(w);
            QVERIFY2(r > h, stage);
            QVERIFY2(range->maximum() < 50, stage);
            bar.SetValue(range->maximum());
            const double foot = m.yDocFirstLine + r;
            QVERIFY2(foot <= h - 15 + 1, qPrintable(QStringLiteral("%1: foot %2").arg(stage).arg(foot)));
            QVERIFY2(foot > h - 15 - m.AveHeight - 1, stage);
            bar.SetValue(range->pageStep());
            QVERIFY2(m.yDocFirstLine + r > h - 15, stage);
            QVERIFY2(range->pageStep() * m.AveHeight <= h - 63, stage);
        };
        check("added");
        w->ActivateScrollBar();
        check("set up");
        w->editor().DeleteButton_Action();
        QCOMPARE(m.N, 19);
        check("after a delete");
        // Answers too long for their dots make the rows taller.
        const double before = paperHeight(w);
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).YA = sitting::longAnswer(Topic::Expressions, 0);
        QCOMPARE(paperHeight(w), before + m.N * PaperAnswerLines::LineStep);
        w->ActivateScrollBar();
        check("with long answers");
    }
};

QTEST_MAIN(TestPaperView)
#include "tst_paperview.moc"
