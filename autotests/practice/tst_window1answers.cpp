// Whole sums through the practice window: each accepted answer of a generated sum,
// typed key by key into the answer field and sent with OK, is marked right; a changed
// answer is marked wrong and the correct answer is shown.

#include "practice/window1support.h"
#include "practice/strayindexonerows.h"
#include "support/controlprobe.h"

#include "platform/canvas.h"
#include "support/scopedrandomsource.h"

using namespace tq;

namespace {

// The round-trip test casts seed % 3 to this type, so the three values must stay numbered 0 to 2.
enum class Change { Sign, Coefficient, Index };

// An answer of another value than `answer`, in the notation the checker accepts.
QString changed(const QString& answer, Change how) {
    // Zero is handled first because a change of sign would give "-0", which has the same value.
    if (answer == QLatin1String("0"))
        return QStringLiteral("1");
    // Only the digit right after the first caret changes: "a^2" becomes "a^3", and 9 goes down to
    // 8 so that the index stays one digit long. With no caret, or with a sign after it as in
    // "a^-2", the sign of the answer is changed instead.
    if (how == Change::Index) {
        const int caret = answer.indexOf(QLatin1Char('^'));
        if (caret >= 0 && caret + 1 < answer.size() && answer.at(caret + 1).isDigit()) {
            QString out = answer;
            const int d = answer.at(caret + 1).digitValue();
            out[caret + 1] = QChar(QLatin1Char(char('0' + (d == 9 ? 8 : d + 1))));
            return out;
        }
        how = Change::Sign;
    }
    // The first digit or letter from the left decides. "3a" becomes "4a", while "-ab" has no
    // written coefficient and becomes "-2ab". Stopping at the letter keeps the scan from reaching
    // an index: "a^2" becomes "2a^2", not "a^3".
    if (how == Change::Coefficient) {
        for (int i = 0; i < answer.size(); ++i) {
            if (answer.at(i).isDigit()) {
                QString out = answer;
                const int d = answer.at(i).digitValue();
                out[i] = QChar(QLatin1Char(char('0' + (d == 9 ? 8 : d + 1))));
                return out;
            }
            if (answer.at(i).isLetter()) {
                QString out = answer;
                out.insert(i, QLatin1Char('2'));
                return out;
            }
        }
    }
    // Only the leading term changes sign: "-2a+b" becomes "2a+b", and "2a+b" becomes "-2a+b".
    if (answer.startsWith(QLatin1Char('-')))
        return answer.mid(1);
    return QLatin1Char('-') + answer;
}

} // namespace

class TestWindow1Answers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    // Qt Test runs init and cleanup around every data row, so the scores checked below count from
    // a fresh start in each row.
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void expressionAnswersRoundTrip_data();
    void expressionAnswersRoundTrip();
    void fractionAndIndexAnswersRoundTrip_data();
    void fractionAndIndexAnswersRoundTrip();
    void refusedAnswerKeepsTheSumOpen();
    void strayIndexOne_data();
    void strayIndexOne();
    void keyFilterKeepsBracketsOutOfExpressions();

private:
    void expectMarked(const QString& typed, bool right);

    Window1Fixture fx;
};

// Needs a sum that is open for an answer. A failed check returns from this helper only, so the
// calling test runs on, already recorded as failed.
void TestWindow1Answers::expectMarked(const QString& typed, bool right) {
    Window1* w = fx.open();
    const Module1& m = module1();
    // Copied before the answer is sent, because m is a reference: the checks below then read the
    // slot of this sum even if m.N changes.
    const int n = m.N;
    fx.answer(typed);
    // The five strings go into one arg() call, which fills %2 to %6 in a single pass, so a percent
    // sign inside a sum or an answer is not taken for a place marker.
    const QString why = QStringLiteral("sum %1 \"%2\", typed \"%3\", Ans1 \"%4\", Ans2 \"%5\"; "
                                       "status \"%6\"")
                            .arg(n)
                            .arg(m.slot(n).Q, typed, m.Ans1, m.Ans2,
                                 w->staticText("RorWStaticText").Text());
    // An OK button that is still visible means the answer was refused and not marked at all. This
    // is checked first to tell a refusal apart from a wrong mark.
    QVERIFY2(!w->pushButton("OKButton").Visible(), qPrintable("refused: " + why));
    QVERIFY2(m.slot(n).RorW == (right ? QLatin1String("correct.") : QLatin1String("wrong.")),
             qPrintable(why));
    QCOMPARE(w->staticText("StaticText12").Visible(), !right);
    QVERIFY(!w->textField("Answer1").Visible());
    QVERIFY(w->pushButton("ContinueButton").Visible());
    QVERIFY(fx.paintAll());
}

void TestWindow1Answers::expressionAnswersRoundTrip_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<quint32>("seed");
    // Thirty seeds for each level give every kind of change ten rows, since the kind is seed % 3.
    for (int level = 1; level <= 3; ++level)
        for (quint32 seed = 1; seed <= 30; ++seed)
            QTest::addRow("level %d, seed %u", level, seed) << level << false << seed;
    for (int level = 1; level <= 3; ++level)
        for (quint32 seed = 1; seed <= 5; ++seed)
            QTest::addRow("easy level %d, seed %u", level, seed) << level << true << seed;
}

void TestWindow1Answers::expressionAnswersRoundTrip() {
    QFETCH(int, level);
    QFETCH(bool, easy);
    QFETCH(quint32, seed);
    // The multiplier is far larger than any level, so each pair of seed and level has its own
    // random sequence: seed 1 at level 3 gives 7922, seed 2 at level 1 gives 15839. An easy row
    // shares its number with the normal row of the same seed and level.
    SeededRandomSource source(seed * 7919u + quint32(level));
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, level);
    w->checkBox("EasyCkBox").SetValue(easy);
    // A reference, so after each click on Continue the same names give the answers of the new sum.
    Module1& m = module1();

    fx.clickStart();
    expectMarked(m.Ans1, true);

    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    // An empty second answer would be typed as nothing and refused, which would hide the real
    // cause.
    QVERIFY(!m.Ans2.isEmpty());
    expectMarked(m.Ans2, true);

    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    const Change how = static_cast<Change>(seed % 3);
    expectMarked(changed(m.Ans1, how), false);
    // Each right answer scores 10 and the changed one adds nothing, so three sums end at 20.
    QCOMPARE(m.SBoard, 20);
}

void TestWindow1Answers::fractionAndIndexAnswersRoundTrip_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("seed");
    for (int topic = 1; topic <= 3; ++topic)
        for (int level = 1; level <= 3; ++level)
            for (quint32 seed = 1; seed <= 3; ++seed)
                QTest::addRow("topic %d, level %d, seed %u", topic, level, seed)
                    << topic << level << seed;
}

void TestWindow1Answers::fractionAndIndexAnswersRoundTrip() {
    QFETCH(int, topic);
    QFETCH(int, level);
    QFETCH(quint32, seed);
    // topic * 10 + level tells the nine combinations apart: topic 2 at level 3 adds 23.
    SeededRandomSource source(seed * 104729u + quint32(topic * 10 + level));
    ScopedRandomSource scoped(source);
    fx.ready("Ann", topic, level);
    fx.clickStart();
    const Module1& m = module1();
    // For these topics the expected answer is read from the slot of the sum, not from Ans1 as for
    // expressions.
    QVERIFY(!m.slot(1).An1.isEmpty());
    expectMarked(m.slot(1).An1, true);
}

void TestWindow1Answers::refusedAnswerKeepsTheSumOpen() {
    SeededRandomSource source(99);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    // An empty answer is refused: a status text appears, but the slot gets no mark and the field
    // stays open for another try.
    fx.answer(QString());
    QVERIFY(w->pushButton("OKButton").Visible());
    QVERIFY(w->textField("Answer1").Enabled());
    QVERIFY(w->textField("Answer1").Visible());
    QVERIFY(!w->staticText("RorWStaticText").Text().isEmpty());
    QCOMPARE(module1().slot(1).RorW, QString());
    // Then the right answer is still taken.
    expectMarked(module1().Ans1, true);
}

// A stray "^1" in front of an expression answer, typed into the practice window.
void TestWindow1Answers::strayIndexOne_data() { strayindexone::addRows(); }

void TestWindow1Answers::strayIndexOne() {
    QFETCH(QString, accepted);
    QFETCH(QString, typed);
    QFETCH(QString, status);
    QFETCH(bool, marked);
    SeededRandomSource source(97);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    Module1& m = module1();
    // Replaced after the start, so that the row's answer stands in place of those of the generated
    // sum. Both accepted forms are set alike, leaving one answer to match.
    m.Ans1 = m.Ans2 = accepted;
    fx.answer(typed);
    QCOMPARE(w->staticText("RorWStaticText").Text(), status);
    // A row that is not marked expects a refusal, not a wrong mark: OK stays, the slot stays empty
    // and the score stays 0.
    QCOMPARE(w->pushButton("OKButton").Visible(), !marked);
    QCOMPARE(m.slot(m.N).RorW, marked ? QStringLiteral("correct.") : QString());
    QCOMPARE(m.SBoard, marked ? 10 : 0);
}

void TestWindow1Answers::keyFilterKeepsBracketsOutOfExpressions() {
    SeededRandomSource source(98);
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", 0, 1);
    fx.clickStart();
    QLineEdit* edit = lineEditOf(w->textField("Answer1"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("(2a)[b]{c}"));
    // The en dash has no key of its own: it arrives as typed text, and is read as "-".
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("\u2013"),
                        Qt::NoModifier);
    QTest::keyClicks(edit, QStringLiteral("d-e"));
    // The brackets are dropped and "2abc" remains. The en dash then adds "-", and "d-e" follows
    // unchanged.
    QCOMPARE(edit->text(), QStringLiteral("2abc-d-e"));
}

QTEST_MAIN(TestWindow1Answers)
#include "tst_window1answers.moc"
