/*
 * Checks how Module1 guards, clears and copies its sum slots. The whole-slot operations take no
 * arguments: a test sets NumToClean before ClearArrayN(), or NrToSend and NrToReceive before
 * DataReplace(), and then compares the slots with what was there before. Some tests spell out the
 * expected values by hand through fill(), while others walk the table in fieldRules() and use
 * fillAll() to give each field its own value. The last test plays through the deletion and undo of
 * a sum, where the clearing and copying rules have to work together.
 */
#include "state/module1.h"

#include <QStandardPaths>
#include <QTest>

#include <variant>
#include <vector>

using namespace tq;

namespace {

// Every field of a slot with what the two whole-slot operations must do to it, written
// out independently of the code under test.
enum class OnClear { Emptied, Kept };
enum class OnCopy { Copied, NotCopied };
using FieldPtr = std::variant<QString SumSlot::*, int SumSlot::*, double SumSlot::*>;
// One row per slot field. The member pointer lets a single test body read or write the field in
// whichever slot it is given, and the name labels the test row or the failure message.
struct FieldRule {
    const char* name;
    FieldPtr field;
    OnClear clear;
    OnCopy copy;
};

// YA is the only row that is emptied but not copied; Marks and MarksIndi are the only ones that
// are kept yet copied. A field added to SumSlot needs a row here and new totals in
// fieldTableCoversTheSlot().
const std::vector<FieldRule>& fieldRules() {
    using S = SumSlot;
    constexpr auto E = OnClear::Emptied;
    constexpr auto K = OnClear::Kept;
    constexpr auto C = OnCopy::Copied;
    constexpr auto N = OnCopy::NotCopied;
    // Built once and never changed, so the row numbers handed out by the _data functions still
    // mean the same field when the test body looks them up.
    static const std::vector<FieldRule> rules{
        {"A1d", &S::A1d, E, C},
        {"Af1", &S::Af1, E, C}, {"Af2", &S::Af2, E, C}, {"Cf1", &S::Cf1, E, C},
        {"Cf2", &S::Cf2, E, C}, {"Ans10", &S::Ans10, E, C}, {"Ans20", &S::Ans20, E, C},
        {"APow1", &S::APow1, E, C}, {"APow2", &S::APow2, E, C}, {"Q", &S::Q, E, C},
        {"Q1", &S::Q1, E, C}, {"QPow1", &S::QPow1, E, C}, {"QPow2", &S::QPow2, E, C},
        {"sd1", &S::sd1, E, C}, {"sd2", &S::sd2, E, C}, {"sdist1", &S::sdist1, E, C},
        {"sdist2", &S::sdist2, E, C}, {"tq1", &S::tq1, E, C}, {"tq2", &S::tq2, E, C},
        {"xsign1", &S::xsign1, E, C}, {"xsign2", &S::xsign2, E, C},
        {"An1", &S::An1, E, C}, {"An2", &S::An2, E, C}, {"An3", &S::An3, E, C},
        {"An4", &S::An4, E, C}, {"An5", &S::An5, E, C}, {"An6", &S::An6, E, C},
        {"An7", &S::An7, E, C}, {"An8", &S::An8, E, C}, {"Tick", &S::Tick, E, C},
        {"Ans11", &S::Ans11, E, C}, {"Ans22", &S::Ans22, E, C},
        {"As1", &S::As1, E, C}, {"As2", &S::As2, E, C}, {"Cs1", &S::Cs1, E, C},
        {"Cs2", &S::Cs2, E, C}, {"tq3", &S::tq3, E, C}, {"xsign3", &S::xsign3, E, C},
        {"dist1", &S::dist1, E, C}, {"dist2", &S::dist2, E, C}, {"dp1", &S::dp1, E, C},
        {"QHeight1", &S::QHeight1, E, C}, {"QHeight2", &S::QHeight2, E, C},
        {"Topic", &S::Topic, E, C},
        {"dist3", &S::dist3, E, C}, {"dp2", &S::dp2, E, C}, {"dp3", &S::dp3, E, C},
        {"Qp1dp", &S::Qp1dp, E, C}, {"Qp2dp", &S::Qp2dp, E, C},
        {"YA", &S::YA, E, N},
        {"Marks", &S::Marks, K, C}, {"MarksIndi", &S::MarksIndi, K, C},
        {"QOrder", &S::QOrder, K, N},
        {"QHFactor", &S::QHFactor, K, N}, {"Vr1", &S::Vr1, K, N}, {"Vr2", &S::Vr2, K, N},
        {"Vr3", &S::Vr3, K, N},
        {"Qn", &S::Qn, K, N}, {"RorW", &S::RorW, K, N}, {"Indicator", &S::Indicator, K, N},
        {"yd1", &S::yd1, K, N}, {"yd2", &S::yd2, K, N}, {"YAPow1", &S::YAPow1, K, N},
        {"YAPow2", &S::YAPow2, K, N}, {"Ap1dp", &S::Ap1dp, K, N}, {"Ap2dp", &S::Ap2dp, K, N},
        {"YAp1dp", &S::YAp1dp, K, N}, {"YAp2dp", &S::YAp2dp, K, N},
    };
    return rules;
}

// Gives every field of the slot a value of its own, distinct from every zero value and
// from the values that another `tag` gives.
void fillAll(SumSlot& s, int tag) {
    // k is the row's place in the table counted from 1. With tag 1, dist1 in row 39 gets 1039 and
    // Marks in row 51 gets 1051.25; with tag 2 they get 2039 and 2051.25. The values of two tags
    // cannot meet as long as the table has fewer than 1000 rows.
    int k = 0;
    for (const FieldRule& r : fieldRules()) {
        ++k;
        std::visit(
            [&](auto ptr) {
                using T = std::remove_reference_t<decltype(s.*ptr)>;
                // The visitor is compiled for each of the three pointer types, so the branches
                // must be chosen at compile time: a string assigned to a number field would not
                // compile.
                if constexpr (std::is_same_v<T, QString>)
                    s.*ptr = QStringLiteral("%1-%2-%3").arg(QLatin1String(r.name)).arg(tag).arg(k);
                else if constexpr (std::is_same_v<T, int>)
                    s.*ptr = tag * 1000 + k;
                else
                    s.*ptr = tag * 1000 + k + 0.25;
            },
            r.field);
    }
}

// Turns a field of any of the three types into text, so that the table-driven tests can compare
// with one expression. Seventeen significant digits are enough to keep two different doubles from
// giving the same text.
QString valueOf(const SumSlot& s, const FieldPtr& f) {
    return std::visit(
        [&](auto ptr) {
            using T = std::remove_cvref_t<decltype(s.*ptr)>;
            if constexpr (std::is_same_v<T, QString>)
                return s.*ptr;
            else
                return QString::number(s.*ptr, 'g', 17);
        },
        f);
}

// Zero here means equal to the same field in a default-built slot: an empty string, or "0" for a
// number.
bool isZero(const SumSlot& s, const FieldPtr& f) { return valueOf(s, f) == valueOf(SumSlot{}, f); }

} // namespace

// The two whole-slot operations touch different field lists on purpose: a cleared slot
// keeps its marks (the deleted sum's marks are offered for the next sum), and a copy
// leaves the target's typed answer and practice fields alone.
class TestModule1 : public QObject {
    Q_OBJECT

private:
    // Sets a chosen part of the fields to readable values. Only the strings built from the tag
    // differ between two calls; the numbers and fixed strings come out the same, so a test that
    // must tell source from target in those has to change one of them afterwards.
    static void fill(SumSlot& s, const QString& tag) {
        s.Q = tag + "Q";
        s.Q1 = tag + "Q1";
        s.sdist1 = tag + "sd";
        s.tq3 = tag + "tq3";
        s.xsign3 = "x";
        s.As1 = tag + "As1";
        s.An8 = tag + "An8";
        s.Ans20 = tag + "Ans20";
        s.dist3 = 7;
        s.dp1 = 3;
        s.A1d = 12.5;
        s.YA = tag + "YA";
        s.Marks = 2.5;
        s.MarksIndi = "[2.5]";
        s.Topic = 10;
        s.QOrder = 4;
        s.QHFactor = 9;
        s.Vr1 = "x";
        s.Qn = 3;
        s.RorW = "correct.";
        s.Indicator = " H";
        s.yd1 = tag + "yd1";
        s.Ap1dp = 11;
        s.YAp2dp = 12;
        s.Qp2dp = 13;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The shared instance is created and released inside this test; the other tests work on a
    // local Module1 and leave no state behind for one another.
    void startsEmpty() {
        initialiseModule1();
        Module1& m = module1();
        QCOMPARE(m.N, 0);
        QCOMPARE(m.MaxNo, 0);
        QCOMPARE(m.TQVerNo, 0);
        QCOMPARE(m.slot(0), SumSlot{});
        QCOMPARE(m.slot(Module1::StagingMaxSlot), SumSlot{});
        releaseModule1();
        QVERIFY(!module1Exists());
    }

    void slotBounds_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("valid");
        QTest::newRow("undo buffer 0") << 0 << true;
        QTest::newRow("last sum 200") << 200 << true;
        QTest::newRow("staging 201") << 201 << true;
        QTest::newRow("below 0") << -1 << false;
        QTest::newRow("past staging") << 202 << false;
    }
    // slot() accepts 0 to 201. The assignment through the returned reference is there to use the
    // slot, and the test passes when an exception appears exactly for the numbers marked invalid.
    void slotBounds() {
        QFETCH(int, slot);
        QFETCH(bool, valid);
        Module1 m;
        bool threw = false;
        try {
            m.slot(slot).Q = "x";
        } catch (const std::out_of_range&) {
            // Only std::out_of_range counts as a refusal; an exception of another type is not
            // caught here and fails the test.
            threw = true;
        }
        QCOMPARE(threw, !valid);
    }

    void clearKeepsMarksAndPracticeFields_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 0") << 0;
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 200") << 200;
    }
    void clearKeepsMarksAndPracticeFields() {
        QFETCH(int, slot);
        Module1 m;
        fill(m.slot(slot), "a");
        // Both start away from their reset values, because ClearArrayN() must also set ActiveNr
        // back to 0 and TextHasChanged back to false, and that would not show otherwise.
        m.ActiveNr = 5;
        m.TextHasChanged = true;
        m.NumToClean = slot;
        m.ClearArrayN();
        const SumSlot& s = m.slot(slot);
        // emptied
        QCOMPARE(s.Q, QString());
        QCOMPARE(s.Q1, QString());
        QCOMPARE(s.sdist1, QString());
        QCOMPARE(s.tq3, QString());
        QCOMPARE(s.xsign3, QString());
        QCOMPARE(s.As1, QString());
        QCOMPARE(s.An8, QString());
        QCOMPARE(s.Ans20, QString());
        QCOMPARE(s.YA, QString());
        QCOMPARE(s.dist3, 0);
        QCOMPARE(s.dp1, 0);
        QCOMPARE(s.Topic, 0);
        QCOMPARE(s.Qp2dp, 0);
        QCOMPARE(s.A1d, 0.0);
        // kept
        QCOMPARE(s.Marks, 2.5);
        QCOMPARE(s.MarksIndi, QString("[2.5]"));
        QCOMPARE(s.QOrder, 4);
        QCOMPARE(s.QHFactor, 9);
        QCOMPARE(s.Vr1, QString("x"));
        QCOMPARE(s.Qn, 3);
        QCOMPARE(s.RorW, QString("correct."));
        QCOMPARE(s.Indicator, QString(" H"));
        QCOMPARE(s.yd1, QString("ayd1"));
        QCOMPARE(s.Ap1dp, 11);
        QCOMPARE(s.YAp2dp, 12);
        QCOMPARE(m.ActiveNr, 0);
        QCOMPARE(m.TextHasChanged, false);
    }

    void copyLeavesTargetAnswerAndPracticeFields() {
        Module1 m;
        fill(m.slot(3), "src");
        fill(m.slot(0), "dst");
        // fill() gave both slots Marks 2.5, MarksIndi "[2.5]" and QOrder 4. Changing the source to
        // 7, "[7]" and 1 makes the result telling: the target must take over the marks but keep
        // its QOrder of 4.
        m.slot(3).Marks = 7;
        m.slot(3).MarksIndi = "[7]";
        m.slot(3).QOrder = 1;
        m.ActiveNr = 5;
        m.TextHasChanged = true;
        m.NrToSend = 3;
        m.NrToReceive = 0;
        m.DataReplace();
        const SumSlot& t = m.slot(0);
        QCOMPARE(t.Q, QString("srcQ"));
        QCOMPARE(t.As1, QString("srcAs1"));
        QCOMPARE(t.tq3, QString("srctq3"));
        QCOMPARE(t.An8, QString("srcAn8"));
        QCOMPARE(t.Marks, 7.0);
        QCOMPARE(t.MarksIndi, QString("[7]"));
        QCOMPARE(t.A1d, 12.5);
        QCOMPARE(t.YA, QString("dstYA"));    // not copied
        QCOMPARE(t.QOrder, 4);               // not copied
        QCOMPARE(t.yd1, QString("dstyd1"));  // practice-only: not copied
        QCOMPARE(m.ActiveNr, 5);             // copying changes nothing else
        QCOMPARE(m.TextHasChanged, true);
    }

    // The table holds every field of a slot: 68 in all, 50 emptied, 51 copied, 16 left
    // alone by both; each gets a value of its own from the fill.
    void fieldTableCoversTheSlot() {
        const auto& rules = fieldRules();
        QCOMPARE(int(rules.size()), 68);
        int emptied = 0, copied = 0, neither = 0;
        // Each comparison adds 0 or 1. There are 49 rows both emptied and copied; YA makes 50
        // emptied, and Marks and MarksIndi make 51 copied. The 16 rows left alone bring the total
        // to 49 + 1 + 2 + 16 = 68.
        for (const FieldRule& r : rules) {
            emptied += r.clear == OnClear::Emptied;
            copied += r.copy == OnCopy::Copied;
            neither += r.clear == OnClear::Kept && r.copy == OnCopy::NotCopied;
        }
        QCOMPARE(emptied, 50);
        QCOMPARE(copied, 51);
        QCOMPARE(neither, 16);
        SumSlot a;
        fillAll(a, 1);
        // A field that still held its zero value after the fill could not show whether clearing
        // had emptied it.
        for (const FieldRule& r : rules)
            QVERIFY2(!isZero(a, r.field), r.name);
        SumSlot b = a;
        QCOMPARE(b, a);
        SumSlot c;
        fillAll(c, 2);
        QVERIFY(!(c == a));
    }

    void clearTreatsEachField_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("slot");
        // Gives 3 × 68 = 204 rows, covering the undo buffer, the first sum and the last sum.
        for (int slot : {0, 1, 200})
            for (int i = 0; i < int(fieldRules().size()); ++i)
                QTest::addRow("%s, slot %d", fieldRules()[std::size_t(i)].name, slot) << i << slot;
    }
    void clearTreatsEachField() {
        QFETCH(int, row);
        QFETCH(int, slot);
        const FieldRule& r = fieldRules()[std::size_t(row)];
        Module1 m;
        fillAll(m.slot(slot), 1);
        // For slot 200 the neighbour is staging slot 201, which slot() still accepts.
        fillAll(m.slot(slot + 1), 2); // the neighbour must not be touched
        // Copies, not references: they have to hold the values from before the call.
        const SumSlot before = m.slot(slot);
        const SumSlot neighbour = m.slot(slot + 1);
        m.NumToClean = slot;
        m.ClearArrayN();
        if (r.clear == OnClear::Emptied)
            QVERIFY(isZero(m.slot(slot), r.field));
        else
            QCOMPARE(valueOf(m.slot(slot), r.field), valueOf(before, r.field));
        QCOMPARE(m.slot(slot + 1), neighbour);
    }

    void copyTreatsEachField_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(fieldRules().size()); ++i)
            QTest::addRow("%s", fieldRules()[std::size_t(i)].name) << i;
    }
    void copyTreatsEachField() {
        QFETCH(int, row);
        const FieldRule& r = fieldRules()[std::size_t(row)];
        Module1 m;
        // Source and target get different tags, so each field shows where its value came from.
        // After the copy dist1 must read 1039 from the source, while QOrder in row 53 must still
        // read 2053 from the target.
        fillAll(m.slot(200), 1);
        fillAll(m.slot(0), 2);
        const SumSlot source = m.slot(200);
        const SumSlot target = m.slot(0);
        m.NrToSend = 200;
        m.NrToReceive = 0;
        m.DataReplace();
        const SumSlot& expected = r.copy == OnCopy::Copied ? source : target;
        QCOMPARE(valueOf(m.slot(0), r.field), valueOf(expected, r.field));
        // Copying must leave the source as it was, including the fields that are not copied.
        QCOMPARE(m.slot(200), source);
    }

    // The whole-slot operations reach slots 0 to 200; slot 201 carries only the staged
    // marks of a full paper.  An out-of-range slot number changes nothing.
    void wholeSlotOperationsStayInSlots_data() {
        QTest::addColumn<int>("clearSlot");
        QTest::addColumn<int>("sendSlot");
        QTest::addColumn<int>("receiveSlot");
        QTest::newRow("clear staging slot 201") << 201 << 1 << 2;
        QTest::newRow("clear slot -1") << -1 << 1 << 2;
        QTest::newRow("copy from 201") << 1 << 201 << 2;
        QTest::newRow("copy onto 201") << 1 << 2 << 201;
        QTest::newRow("copy onto -1") << 1 << 2 << -1;
    }
    // Each row makes one operation fail, and the slot numbers meant for the other are valid
    // fillers. Clear rows are recognised by a clearSlot outside 0 to 200; the remaining rows test
    // the copy.
    void wholeSlotOperationsStayInSlots() {
        QFETCH(int, clearSlot);
        QFETCH(int, sendSlot);
        QFETCH(int, receiveSlot);
        Module1 m;
        // Slot i gets tag i + 1, so no two slots are alike and a stray write into any of them,
        // slot 201 included, shows up in sameSlots().
        for (int i = 0; i <= Module1::StagingMaxSlot; ++i)
            fillAll(m.slot(i), i + 1);
        m.TextHasChanged = true;
        m.ActiveNr = 3;
        const Module1 before = m;
        auto sameSlots = [&] {
            for (int i = 0; i <= Module1::StagingMaxSlot; ++i)
                if (!(m.slot(i) == before.slot(i)))
                    return false;
            return true;
        };
        m.NumToClean = clearSlot;
        m.NrToSend = sendSlot;
        m.NrToReceive = receiveSlot;
        if (clearSlot < 0 || clearSlot > Module1::MaxSlot) {
            // The range check has to come before any change: a refused clear must leave the slots
            // as well as TextHasChanged and ActiveNr untouched.
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.ClearArrayN());
            QVERIFY(sameSlots());
            QCOMPARE(m.TextHasChanged, true);
            QCOMPARE(m.ActiveNr, 3);
        } else {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.DataReplace());
            QVERIFY(sameSlots());
        }
    }

    void copyOntoItselfChangesNothing() {
        Module1 m;
        fill(m.slot(2), "a");
        const SumSlot before = m.slot(2);
        m.NrToSend = m.NrToReceive = 2;
        m.DataReplace();
        QCOMPARE(m.slot(2), before);
    }

    // Deleting the last of three sums with marks 5, 5 and 7: the deleted sum goes to the
    // undo buffer, and its marks stay staged for the next sum to be added.
    void deleteLastSumStagesItsMarks() {
        Module1 m;
        const double marks[] = {5, 5, 7};
        for (int i = 1; i <= 3; ++i) {
            m.slot(i).Q = QString("sum %1").arg(i);
            m.slot(i).Marks = marks[i - 1];
            m.slot(i).MarksIndi = QString("[%1]").arg(marks[i - 1]);
        }
        m.N = 3;
        // The order matters. Sum 3 is copied to slot 0 before slot 3 is cleared, or the undo
        // buffer would receive an empty sum. N is lowered last, because both the copy and the
        // clear take their slot number from it.
        m.NrToReceive = 0;
        m.NrToSend = m.N;
        m.DataReplace();
        m.NumToClean = m.N;
        m.ClearArrayN();
        m.N -= 1;
        QCOMPARE(m.slot(0).Q, QString("sum 3"));
        // N is now 2, so N + 1 is the cleared slot 3. Its text is gone, but clearing kept its
        // marks of 7, which is where the next sum finds them.
        QCOMPARE(m.slot(m.N + 1).Marks, 7.0);
        QCOMPARE(m.slot(m.N + 1).MarksIndi, QString("[7]"));
        QCOMPARE(m.slot(3).Q, QString());
        // undo
        m.N += 1;
        // Undo runs the other way: N goes back to 3 first, so that the buffer in slot 0 is copied
        // into slot 3 and not over sum 2.
        m.NrToReceive = m.N;
        m.NrToSend = 0;
        m.DataReplace();
        QCOMPARE(m.slot(3).Q, QString("sum 3"));
    }
};

QTEST_GUILESS_MAIN(TestModule1)
#include "tst_module1.moc"
