// Marking while a test is sat, without a window: every accepted form of every generated
// sum is right, re-marking gives the same verdict and score, the score is exact, and
// the key filter by topic.

#include "platform/text.h"
#include "practice/answerkeyfilter.h"
#include "state/module1.h"
#include "testpaper/paperprintform.h"
#include "testpaper/papersumrow.h"
#include "testpaper/paperview.h"
#include "testpaper/sittingclock.h"
#include "testpaper/sittingmarker.h"
#include "sittingpaper.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace tq;

namespace {

// The state module holding a paper of one sum of `topic` worth `marks`, with `accepted`
// as its accepted answer (the first spelling of a fraction sum) and "x" as its letter.
SumSlot& oneSumPaper(int topic, double marks, const QString& accepted) {
    Module1& m = module1();
    m = Module1();
    m.N = 1;
    m.TotalMarks = marks;
    SumSlot& s = m.slot(1);
    s.Topic = topic;
    s.Marks = marks;
    s.Vr1 = QStringLiteral("x");
    if (topic == FractionsTopicCode)
        s.An1 = accepted;
    else
        s.Ans10 = accepted;
    return s;
}

} // namespace

class TestSittingMarking : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        if (!module1Exists())
            initialiseModule1();
    }

    // Over many seeds and every topic and level: each accepted answer, typed, is marked
    // right; marking the stored answer again is right again and changes no score; the
    // score and the sums right match the ticks.  Half the papers are read back from
    // their document first, which does not keep the fraction sums' letters.
    void everyAcceptedFormIsTicked() {
        Module1& m = module1();
        int checked = 0;
        for (quint32 seed = 1; seed <= 30; ++seed) {
            const QList<QStringList> accepted = sitting::makePaper(m, seed);
            if (seed % 2 == 0) {
                const QString path = QDir::temp().filePath(QStringLiteral("tq-marking.tqt"));
                QVERIFY(sitting::writePaper(m, path));
                QVERIFY(sitting::readPaper(m, path));
                QFile::remove(path);
            }
            m.TotalMarks = SittingMarker::totalMarks(m, 0);
            for (int i = 1; i <= m.N; ++i) {
                for (const QString& answer : accepted.at(i)) {
                    const SittingPress first = SittingMarker::mark(m, i, answer);
                    QVERIFY2(first.verdict == SittingVerdict::Right,
                             qPrintable(QStringLiteral("seed %1 sum %2 topic %3: '%4' -> %5 (%6)")
                                            .arg(seed).arg(i).arg(m.slot(i).Topic).arg(answer)
                                            .arg(int(first.verdict)).arg(first.message)));
                    const int score = m.Score;
                    const QString stored = m.slot(i).YA;
                    const SittingPress again = SittingMarker::mark(m, i, stored);
                    QVERIFY2(again.verdict == SittingVerdict::Right, qPrintable(stored));
                    QCOMPARE(m.Score, score);
                    ++checked;
                }
            }
            int ticks = 0;
            double marks = 0;
            for (int i = 1; i <= m.N; ++i)
                if (m.slot(i).Tick == QStringLiteral("Tick")) {
                    ++ticks;
                    marks += m.slot(i).Marks;
                }
            QCOMPARE(ticks, m.N);
            QCOMPARE(m.Score2, ticks);
            QCOMPARE(m.Score, ToInteger(marks));
            QCOMPARE(m.score1, 100.0);
        }
        QVERIFY(checked > 300);
    }

    // Right, wrong, emptied and right again: the score follows the ticks exactly, with
    // half marks kept (two sums of 2.5 right make 5, not 4), capped at the total.
    void scoreFollowsTheTicks() {
        Module1& m = module1();
        sitting::makePaper(m, 7);
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).Marks = 2.5;
        m.TotalMarks = SittingMarker::totalMarks(m, 0);
        QCOMPARE(m.TotalMarks, 2.5 * m.N);
        const QString right1 = m.slot(1).Ans10;
        QVERIFY(!right1.isEmpty());
        QCOMPARE(SittingMarker::mark(m, 1, right1).verdict, SittingVerdict::Right);
        QCOMPARE(m.Score, 2);
        QCOMPARE(SittingMarker::mark(m, 1, right1).verdict, SittingVerdict::Right);
        QCOMPARE(m.Score, 2);
        const QString right2 = m.slot(2).Ans10;
        QCOMPARE(SittingMarker::mark(m, 2, right2).verdict, SittingVerdict::Right);
        QCOMPARE(m.Score, 5);
        QCOMPARE(m.Score2, 2);
        QCOMPARE(SittingMarker::mark(m, 2, QStringLiteral("7q")).verdict, SittingVerdict::Wrong);
        QCOMPARE(m.slot(2).Tick, QStringLiteral("Cross"));
        QCOMPARE(m.Score, 2);
        QCOMPARE(m.Score2, 1);
        QCOMPARE(SittingMarker::mark(m, 1, QString()).verdict, SittingVerdict::Unanswered);
        QCOMPARE(m.slot(1).Tick, QString());
        QCOMPARE(m.slot(1).YA, QString());
        QCOMPARE(m.Score, 0);
        QCOMPARE(m.Score2, 0);
        QCOMPARE(m.score1, 0.0);
        // Capped at an examiner's maximum below the marks right.
        m.TotalMarks = 2.0;
        QCOMPARE(SittingMarker::mark(m, 2, right2).verdict, SittingVerdict::Right);
        QCOMPARE(m.Score, 2);
        QCOMPARE(m.score1, 100.0);
        // No marks at all: no division by zero, the percentage is 0.
        m.TotalMarks = 0;
        SittingMarker::rescore(m);
        QCOMPARE(m.score1, 0.0);
        QCOMPARE(m.Score2, 1);
    }

    // A refusal stores nothing and says why; the cursor goes to the end except after the
    // capital-letter message.
    void refusalsStoreNothing_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("cursorToEnd");
        QTest::newRow("capital") << 2 << "3A" << "There should only be lower case letters in the answer." << false;
        QTest::newRow("Kelvin sign") << 10 << QStringLiteral("12\u212A/7m") << "There should only be lower case letters in the answer." << false;
        QTest::newRow("long s") << 8 << QStringLiteral("3\u017F") << "There should only be lower case letters in the answer." << false;
        QTest::newRow("Cyrillic a") << 2 << QStringLiteral("5\u0430b") << "There should only be lower case letters in the answer." << false;
        QTest::newRow("zero index") << 8 << "a^0" << "Error in answer - Zero after '^' sign." << true;
        QTest::newRow("caret first") << 2 << "^2a" << "Error in answer - No number or letter before '^' sign." << true;
        QTest::newRow("caret first, then a letter") << 2 << "^a" << "Error in answer - No number or letter before '^' sign." << true;
        // Index answers cut no "^1": the answer still begins with "^".
        QTest::newRow("indices, stray ^1") << 8 << "^1a" << "Error in answer - No number or letter before '^' sign." << true;
        QTest::newRow("double index") << 8 << "a^2^3" << "Error in answer - Double indices." << true;
        QTest::newRow("three slashes") << 10 << "1/2/3/4" << "Error in answer - Too many '/' signs." << true;
        QTest::newRow("between slashes") << 10 << "3//4" << "Error in answer - There must be a number between the '/' signs." << true;
        QTest::newRow("after slash") << 10 << "3/" << "Error in answer - There must be a number after the '/' sign." << true;
        QTest::newRow("numerator brackets") << 10 << "(3a)/4" << "Error in answer - Unnecessary brackets in the numerator." << true;
        QTest::newRow("pairs") << 10 << "(3a+1/4" << "Error in answer - Brackets must be in pairs." << true;
        QTest::newRow("number after letter") << 8 << "3a2" << "Error in answer - There must be no number after a variable." << true;
        QTest::newRow("leading zero") << 8 << "05a" << "Error in answer - Answer must not start with zero." << true;
        QTest::newRow("leading plus") << 8 << "+3a" << "The leading plus (+) sign is unnecessary." << true;
    }
    void refusalsStoreNothing() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, cursorToEnd);
        Module1& m = module1();
        m = Module1();
        m.N = 1;
        m.slot(1).Topic = topic;
        m.slot(1).Marks = 1;
        m.slot(1).YA = QStringLiteral("kept");
        m.slot(1).Tick = QStringLiteral("Tick");
        m.TotalMarks = 1;
        m.Score = 1;
        m.Score2 = 1;
        const SittingPress p = SittingMarker::mark(m, 1, typed);
        QCOMPARE(p.verdict, SittingVerdict::Refused);
        QCOMPARE(p.message, message);
        QCOMPARE(p.selStart >= 0, cursorToEnd);
        QCOMPARE(m.slot(1).YA, QStringLiteral("kept"));
        QCOMPARE(m.slot(1).Tick, QStringLiteral("Tick"));
        QCOMPARE(m.Score, 1);
    }

    // The test window's own checks: no limit on the "^" signs and a "-" after a "^" let
    // through, so such answers are marked; an answer that is only "^1" is unanswered.
    // Each is then marked again from the form the paper keeps, as the answer box gives it
    // back after a move to another sum, with the same verdict and score.
    void sittingChecksThenMarksAgain_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        const int right = int(SittingVerdict::Right);
        const int wrong = int(SittingVerdict::Wrong);
        QTest::newRow("expression, three ^1") << 2 << "35pq + 94q" << "35p^1q^1+94q^1" << right;
        QTest::newRow("expression, negative index") << 2 << "2a" << "a^-2" << wrong;
        QTest::newRow("expression, only ^1") << 2 << "2a" << "^1" << int(SittingVerdict::Unanswered);
        // A stray "^1" in front is cut before the leading-caret check.
        QTest::newRow("expression, stray ^1 before a letter") << 2 << "a" << "^1a" << right;
        QTest::newRow("expression, stray ^1 before a sign") << 2 << "-25x" << "^1-25x" << right;
        // Something typed that the normalising empties is wrong, not unanswered.
        QTest::newRow("indices, coefficient 1 to a power") << 8 << "a^2" << "1^4" << wrong;
        QTest::newRow("indices, 1^1") << 8 << "a^2" << "1^1" << wrong;
        QTest::newRow("indices, four ^") << 8 << "a^2b^3c^1" << "a^2b^3c^1d^1" << wrong;
        QTest::newRow("fraction, leading plus") << 10 << "3x/4" << "+3x/4" << right;
        QTest::newRow("fraction, leading plus, two terms") << 10 << "x+3/4" << "+(3+x)/4" << right;
        QTest::newRow("fraction, leading plus, mixed") << 10 << "2/1/3" << "+2/1/3" << right;
    }
    void sittingChecksThenMarksAgain() {
        QFETCH(int, topic);
        QFETCH(QString, accepted);
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        SumSlot& s = oneSumPaper(topic, 2, accepted);
        Module1& m = module1();
        const SittingPress first = SittingMarker::mark(m, 1, typed);
        QCOMPARE(first.message, QString());
        QCOMPARE(int(first.verdict), verdict);
        const int score = m.Score;
        QCOMPARE(score, verdict == int(SittingVerdict::Right) ? 2 : 0);
        const SittingPress again = SittingMarker::mark(m, 1, s.YA);
        QCOMPARE(again.message, QString());
        QCOMPARE(int(again.verdict), verdict);
        QCOMPARE(m.Score, score);
    }

    // An answer the normalising empties was typed all the same: it is wrong, and the
    // score follows the table of verdicts (a tick lost takes its marks away).
    void emptiedByTheNormalisingIsWrong_data() {
        QTest::addColumn<QString>("tickBefore");
        QTest::addColumn<int>("scoreBefore");
        QTest::newRow("was right") << "Tick" << 2;
        QTest::newRow("was wrong") << "Cross" << 0;
        QTest::newRow("was unanswered") << "" << 0;
    }
    void emptiedByTheNormalisingIsWrong() {
        QFETCH(QString, tickBefore);
        QFETCH(int, scoreBefore);
        SumSlot& s = oneSumPaper(IndicesTopicCode, 2, QStringLiteral("a^2"));
        s.Tick = tickBefore;
        Module1& m = module1();
        SittingMarker::rescore(m);
        QCOMPARE(m.Score, scoreBefore);
        const SittingPress p = SittingMarker::mark(m, 1, QStringLiteral(" 1^4"));
        QCOMPARE(p.verdict, SittingVerdict::Wrong);
        QCOMPARE(s.Tick, QStringLiteral("Cross"));
        QCOMPARE(s.YA, QStringLiteral("1^4"));
        QCOMPARE(m.Score, 0);
        QCOMPARE(m.Score2, 0);
    }

    // Only the start or only the end of the accepted answer is wrong in every topic.
    void partOfTheAcceptedAnswerIsWrong_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("typed");
        QTest::newRow("expression prefix") << 2 << "3x + y" << "3x";
        QTest::newRow("expression suffix") << 2 << "3x + y" << "x+y";
        QTest::newRow("fraction prefix") << 10 << "x+3/4" << "x+3";
        QTest::newRow("fraction suffix") << 10 << "x+3/4" << "3/4";
        QTest::newRow("positive indices prefix") << 8 << "3a^1b^2" << "3a";
        QTest::newRow("positive indices suffix") << 8 << "3a^1b^2" << "ab^2";
        QTest::newRow("negative indices prefix") << 8 << "a^1b^-2" << "a";
        QTest::newRow("negative indices suffix") << 8 << "a^1b^-2" << "b^-2";
    }
    void partOfTheAcceptedAnswerIsWrong() {
        QFETCH(int, topic);
        QFETCH(QString, accepted);
        QFETCH(QString, typed);
        SumSlot& s = oneSumPaper(topic, 1, accepted);
        QCOMPARE(SittingMarker::mark(module1(), 1, typed).verdict, SittingVerdict::Wrong);
        QCOMPARE(s.Tick, QStringLiteral("Cross"));
    }

    // What the answer keeps: expressions re-spaced, fractions with the leading "/",
    // indices without blanks.
    void storedAnswerForms_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("expression") << 2 << "3a+2b" << "3a + 2b";
        QTest::newRow("expression minus") << 2 << "-a-b" << "-a - b";
        QTest::newRow("fraction") << 10 << "3a+1/4" << "/3a + 1/4";
        QTest::newRow("fraction mixed") << 10 << "-/3/4" << "-/3/4";
        QTest::newRow("indices") << 8 << "3 a^2 b" << "3a^2b";
    }
    void storedAnswerForms() {
        QFETCH(int, topic);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Module1& m = module1();
        m = Module1();
        m.N = 1;
        m.slot(1).Topic = topic;
        const SittingPress p = SittingMarker::mark(m, 1, typed);
        QCOMPARE(p.verdict, SittingVerdict::Wrong);
        QCOMPARE(m.slot(1).YA, stored);
        QCOMPARE(m.slot(1).Tick, QStringLiteral("Cross"));
    }

    // A fraction sum is normalised with its own letters, not those of the last sum.
    void fractionLettersAreTheSumsOwn() {
        Module1& m = module1();
        m = Module1();
        m.N = 2;
        SumSlot& s = m.slot(1);
        s.Topic = FractionsTopicCode;
        s.Af1 = QStringLiteral(" 1 ");
        s.Af2 = QStringLiteral("3p");
        s.Cf1 = QStringLiteral(" 1 ");
        s.Cf2 = QStringLiteral("3q");
        QString v1, v2, v3;
        SittingMarker::fractionLetters(s, v1, v2, v3);
        QCOMPARE(v1 + v2 + v3, QStringLiteral("pq"));
        m.slot(2).Vr1 = QStringLiteral("x");
        s.Vr1 = QStringLiteral("p");
        SittingMarker::fractionLetters(s, v1, v2, v3);
        QCOMPARE(v1, QStringLiteral("p"));
    }

    // The keys each topic keeps out of the answer box.
    void keyFilterByTopic_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("swallowed");
        for (int t : {2, 8, 10}) {
            const QByteArray name = QByteArray::number(t);
            for (const char* k : {"[", "]", "{", "}"})
                QTest::newRow(name + " " + k) << t << QString::fromUtf8(k) << true;
            QTest::newRow(name + " en dash") << t << QString(QChar(0x2013)) << true;
            QTest::newRow(name + " hyphen") << t << "-" << false;
            QTest::newRow(name + " letter") << t << "a" << false;
        }
        QTest::newRow("2 (") << 2 << "(" << true;
        QTest::newRow("2 )") << 2 << ")" << true;
        QTest::newRow("2 /") << 2 << "/" << true;
        QTest::newRow("2 ^") << 2 << "^" << false;
        QTest::newRow("8 /") << 8 << "/" << true;
        QTest::newRow("8 (") << 8 << "(" << false;
        QTest::newRow("8 ^") << 8 << "^" << false;
        QTest::newRow("10 ^") << 10 << "^" << true;
        QTest::newRow("10 /") << 10 << "/" << false;
        QTest::newRow("10 (") << 10 << "(" << false;
    }
    void keyFilterByTopic() {
        QFETCH(int, topic);
        QFETCH(QString, key);
        QFETCH(bool, swallowed);
        QCOMPARE(AnswerKeyFilter::SittingKeyDown(topic, key), swallowed);
    }

    // The clock shows whole hours and minutes; the three bounds of a 600 s paper.
    void clockRules_data() {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("59") << 59 << 0 << 0;
        QTest::newRow("60") << 60 << 0 << 1;
        QTest::newRow("3599") << 3599 << 0 << 59;
        QTest::newRow("3600") << 3600 << 1 << 0;
        QTest::newRow("7325") << 7325 << 2 << 2;
    }
    void clockRules() {
        QFETCH(int, elapsed);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QCOMPARE(SittingClock::shown(elapsed), (ElapsedShown{hours, minutes}));
        QVERIFY(!SittingClock::handUpAtOnce(600, 599));
        QVERIFY(SittingClock::handUpAtOnce(600, 600));
        QVERIFY(!SittingClock::timeUp(600, 629));
        QVERIFY(SittingClock::timeUp(600, 630));
        QVERIFY(!SittingClock::timeUp(0, 100000));
        QVERIFY(!SittingClock::handUpAtOnce(0, 100000));
    }

    // The shuffled order is drawn once, a permutation of the sums; the order rule is the
    // same for every activity and both choices of the checker.
    void orderIsAPermutationDrawnOnce() {
        Module1& m = module1();
        for (quint32 seed = 1; seed <= 20; ++seed) {
            sitting::makePaper(m, seed);
            m.RnQOrderRec = 1;
            SeededRandomSource source(seed);
            Random random(source);
            QVERIFY(!PaperView::drawQuestionOrder(m, ActivityMode::PrepareTest, random));
            QVERIFY(PaperView::drawQuestionOrder(m, ActivityMode::SitTest, random));
            QVERIFY(m.TextHasChanged);
            QList<int> order;
            for (int i = 1; i <= m.N; ++i)
                order << m.slot(i).QOrder;
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 1; i <= m.N; ++i)
                QCOMPARE(sorted.at(i - 1), i);
            QVERIFY(!PaperView::drawQuestionOrder(m, ActivityMode::SitTest, random));
            for (int i = 1; i <= m.N; ++i) {
                QCOMPARE(m.slot(i).QOrder, order.at(i - 1));
                QCOMPARE(PaperView::displayedSum(m, ActivityMode::SitTest, 0, i), order.at(i - 1));
                QCOMPARE(PaperView::displayedSum(m, ActivityMode::CheckAScripts, 0, i), order.at(i - 1));
                QCOMPARE(PaperView::displayedSum(m, ActivityMode::CheckAScripts, 1, i), i);
                QCOMPARE(PaperView::displayedSum(m, ActivityMode::PrepareTest, 0, i), i);
                m.ActiveNr = i;
                QCOMPARE(SittingMarker::ShownSum(m), order.at(i - 1));
                // Row i on screen is row i of the printed script, in either order.
                for (int listIndex : {0, 1}) {
                    PaperPrintForm form;
                    form.checkingScripts = true;
                    form.displayOrder = listIndex;
                    QCOMPARE(PaperView::displayedSum(m, ActivityMode::CheckAScripts, listIndex, i),
                             PaperSumRow::SumAt(m, form, i));
                }
                PaperPrintForm sitting;
                sitting.sitting = true;
                QCOMPARE(PaperView::displayedSum(m, ActivityMode::SitTest, 0, i),
                         PaperSumRow::SumAt(m, sitting, i));
            }
        }
    }

    // A shuffling script whose first position holds 0 stores no order (the open accepts
    // it whatever the later positions hold): the screen shows it in its own order, as
    // the printout does.
    void noStoredOrderShowsThePapersOwn() {
        Module1& m = module1();
        sitting::makePaper(m, 3);
        QVERIFY(m.N >= 3);
        m.RnQOrderRec = 1;
        for (int i = 1; i <= m.N; ++i)
            m.slot(i).QOrder = i == 1 ? 0 : 2;
        for (int i = 1; i <= m.N; ++i) {
            PaperPrintForm form;
            form.checkingScripts = true;
            QCOMPARE(PaperView::displayedSum(m, ActivityMode::CheckAScripts, 0, i), i);
            QCOMPARE(PaperSumRow::SumAt(m, form, i), i);
        }
    }

    void headerTexts() {
        QCOMPARE(PaperView::durationText(0, "0", "0"), QStringLiteral("Duration: "));
        QCOMPARE(PaperView::durationText(2700, "0", "45"), QStringLiteral("Duration: 45 minutes"));
        QCOMPARE(PaperView::durationText(7200, "2", "0"), QStringLiteral("Duration: 2 h "));
        QCOMPARE(PaperView::durationText(5400, "1", "30"), QStringLiteral("Duration: 1 h 30 min."));
        QCOMPARE(PaperView::sumCountNote(1), QStringLiteral("This paper consists of 1 sum."));
        QCOMPARE(PaperView::sumCountNote(12), QStringLiteral("This paper consists of 12 sums."));
    }
};

QTEST_MAIN(TestSittingMarking)
#include "tst_sittingmarking.moc"
