// Every accepted spelling of a generated sum, typed key by key into the practice window's
// answer field and sent with OK, is marked right: each of An1..An8 of a fraction sum (the
// empty ones skipped) and An1 of an index sum, over many seeds, every level and several
// sums of a session.  One changed answer per sum is marked wrong.
//
// A sum can be answered only once, so each further spelling needs the same sum offered
// again.  The window is brought back into its "answer offered" look the way a pupil does
// it, by pressing Continue (which draws some other sum), and then the whole state module
// is put back exactly as the driver left it when the sum was first offered: slot, N,
// scores and clock.  The OK press then sees what it saw the first time, and the next
// spelling is marked against the sum as drawn, not against a copy the test built.

#include "practice/window1support.h"
#include "support/controlprobe.h"
#include "support/scopedrandomsource.h"

using namespace tq;

namespace {

constexpr int SeedCount = 20;
constexpr int SumsPerSession = 3;

// An answer of another value than `answer`: its first digit moved by one (9 to 8, so no
// new leading zero turns up), or, with no digit, its sign turned.
QString changed(const QString& answer) {
    for (int i = 0; i < answer.size(); ++i) {
        if (answer.at(i).isDigit()) {
            QString out = answer;
            const int d = answer.at(i).digitValue();
            out[i] = QChar(QLatin1Char(char('0' + (d == 9 ? 8 : d + 1))));
            return out;
        }
    }
    if (answer.startsWith(QLatin1Char('-')))
        return answer.mid(1);
    return QLatin1Char('-') + answer;
}

// The spellings the checker accepts for slot N, in the order it tries them.
QStringList acceptedForms(const Module1& m, int topic) {
    const SumSlot& s = m.slot(m.N);
    if (topic != 1)
        return {s.An1};
    QStringList forms;
    for (int k = 1; k <= 8; ++k)
        if (!s.An(k).isEmpty())
            forms << s.An(k);
    return forms;
}

} // namespace

class TestWindow1FractionForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Window1Fixture::initTestCase(); }
    void init() { fx.reset(); }
    void cleanup() { fx.tearDown(); }
    void cleanupTestCase() { Window1Fixture::cleanupTestCase(); }

    void everyAcceptedFormIsMarkedRight_data();
    void everyAcceptedFormIsMarkedRight();

private:
    // Brings sum `offered.N` back before the OK press: see the file's head.
    void offerAgain(const Module1& offered);
    void expectMarked(const Module1& offered, const QString& typed, bool right);

    Window1Fixture fx;
};

void TestWindow1FractionForms::offerAgain(const Module1& offered) {
    Window1* w = fx.open();
    QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
    QVERIFY(w->pushButton("OKButton").Visible());
    QVERIFY(w->textField("Answer1").Enabled());
    module1() = offered;
}

void TestWindow1FractionForms::expectMarked(const Module1& offered, const QString& typed,
                                            bool right) {
    Window1* w = fx.open();
    const Module1& m = module1();
    const int n = m.N;
    const SumSlot& s = m.slot(n);
    fx.answer(typed);
    QStringList forms;
    for (int k = 1; k <= 8; ++k)
        forms << s.An(k);
    const QString why =
        QStringLiteral("level %1, sum %2 \"%3\", typed \"%4\" (Y2 \"%5\"), accepted [%6]; "
                       "status \"%7\"")
            .arg(m.Level)
            .arg(n)
            .arg(s.Q1.isEmpty() ? s.Q : s.Q1, typed, m.Y2, forms.join(QStringLiteral(" | ")),
                 w->staticText("RorWStaticText").Text());
    QVERIFY2(!w->pushButton("OKButton").Visible(), qPrintable("refused: " + why));
    QVERIFY2(s.RorW == (right ? QLatin1String("correct.") : QLatin1String("wrong.")),
             qPrintable(why));
    QCOMPARE(m.Score, offered.Score + (right ? 1 : 0));
    QCOMPARE(w->staticText("StaticText12").Visible(), !right);
    QVERIFY(!w->textField("Answer1").Visible());
    QVERIFY(w->pushButton("ContinueButton").Visible());
}

void TestWindow1FractionForms::everyAcceptedFormIsMarkedRight_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("seed");
    const char* const names[] = {"", "fractions", "indices positive", "indices negative"};
    for (int topic = 1; topic <= 3; ++topic)
        for (int level = 1; level <= 3; ++level)
            for (quint32 seed = 1; seed <= SeedCount; ++seed)
                QTest::addRow("%s, level %d, seed %u", names[topic], level, seed)
                    << topic << level << seed;
}

void TestWindow1FractionForms::everyAcceptedFormIsMarkedRight() {
    QFETCH(int, topic);
    QFETCH(int, level);
    QFETCH(quint32, seed);
    SeededRandomSource source(seed * 15485863u + quint32(topic * 10 + level));
    ScopedRandomSource scoped(source);
    Window1* w = fx.ready("Ann", topic, level);
    fx.clickStart();

    for (int sum = 1; sum <= SumsPerSession; ++sum) {
        if (sum > 1)
            QTest::mouseClick(buttonOf(w->pushButton("ContinueButton")), Qt::LeftButton);
        QVERIFY(w->pushButton("OKButton").Visible());
        const Module1 offered = module1();
        QCOMPARE(offered.N, sum);
        const QStringList forms = acceptedForms(offered, topic);
        QVERIFY2(!forms.isEmpty() && !forms.first().isEmpty(),
                 qPrintable(QStringLiteral("sum %1 has no first answer").arg(sum)));

        bool first = true;
        for (const QString& form : forms) {
            if (!first)
                offerAgain(offered);
            first = false;
            expectMarked(offered, form, true);
            if (QTest::currentTestFailed())
                return;
        }
        offerAgain(offered);
        const QString wrong = changed(offered.slot(sum).An1);
        QVERIFY2(!forms.contains(wrong, Qt::CaseInsensitive), qPrintable(wrong));
        expectMarked(offered, wrong, false);
        if (QTest::currentTestFailed())
            return;
        // The session goes on from this sum, answered as the driver left it.
        QCOMPARE(module1().N, sum);
    }
}

QTEST_MAIN(TestWindow1FractionForms)
#include "tst_window1fractionforms.moc"
