/*
 * Checks the layout of the one-player and two-player practice reports piece by piece: text,
 * position, font and page. A drawing test fills a Module1 through rp::startSession and then
 * rp::addPlainSum, lets LayOut draw it through a Graphics onto a recording page, and compares the
 * recorded pieces with expected strings or places. Widths come from the probe or from a function
 * the test sets, so x positions can be worked out by hand. Totals such as Score and TotalSec are
 * set after the sums and before AverageTime and LayOut use them. A few tests draw nothing and
 * check the report's texts alone.
 */
#include "practice/practicereport.h"
#include "practice/twoplayerreport.h"
#include "reportprobe.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;
namespace rp = tq::reportprobe;

namespace {

using Record = RecordingGraphicsBackend::Record;

// An empty className leaves the class part out of the header, which makes it the useful default.
// The name and date are spelled out again in NameLine and TopicLine below, so they have to change
// together.
PracticeReportForm form(Topic topic = Topic::Expressions,
                        const QString& className = QString()) {
    PracticeReportForm f;
    f.topic = topic;
    f.name = QStringLiteral("Ann Lee");
    f.date = QStringLiteral("3/4/2025");
    f.className = className;
    return f;
}

// A session of `n` one-line expression sums "q1" = "a1" ...
void expressionSession(Module1& m, int n) {
    rp::startSession(m);
    for (int i = 1; i <= n; ++i)
        rp::addPlainSum(m, QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i),
                        QStringLiteral("a%1").arg(i));
    m.Score = n;
    // The marks out of 100 are set by hand here; nothing in this helper derives them from Score.
    m.score1 = 100;
    // Ten seconds a sum: n = 10 gives 100 s in total and an average of 10 s. This has to come
    // before AverageTime, which works out AveMin and AveSec from the total and the number of sums.
    m.TotalSec = 10.0 * n;
    PracticeReport::AverageTime(m);
}

// Where each row label ("1.", "2.", ...) was drawn: page and y.
QStringList labelPlaces(const RecordingGraphicsBackend& rec) {
    // An entry reads like "10.@p2y73": the label, its page and its y. The entries keep the drawing
    // order, so a comparison also checks that the rows come in sequence.
    QStringList out;
    for (const Record& r : rec.strings()) {
        // Row labels are told from other text at x 32 by their form. Four characters are enough
        // for "200." and shut out the help note, which is also size 10 at x 32. An empty text
        // already fails endsWith, so at(0) is not reached for it.
        if (r.x == 32 && r.style.size == 10 && r.text.endsWith(u'.') && r.text.size() <= 4 &&
            r.text.at(0).isDigit())
            out << QStringLiteral("%1@p%2y%3").arg(r.text).arg(r.page).arg(r.y);
    }
    return out;
}

const QString NameLine = QStringLiteral("Name: Ann Lee");
// The second header line without a class, valid for Topic::Expressions. First-page tests append "
// Class: 2B" to it where a class was given; continuation pages must show it bare.
const QString TopicLine =
    QStringLiteral("Algebraic Expressions   Type: Multiplication    Date: 3/4/2025");

} // namespace

// With the probe's widths a "Times" 10 character is 5 wide and a size-8 one 4.
class TestReportPages : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests and points QStandardPaths at its test locations, so that a run
    // does not touch the user's own settings or data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test runs a slot once for each row of the slot with the same name plus "_data"; the
    // QFETCH names must match the addColumn names and types.
    void firstPageHeader_data();
    void firstPageHeader();
    void topicTexts();
    void shortPageBreaksBetweenRows_data();
    void shortPageBreaksBetweenRows();
    void continuationPageHeader();
    void rowAdvanceByTopic_data();
    void rowAdvanceByTopic();
    void helpMarkAtTheRowsLastLine();
    void twoHundredSums();
    void columns_data();
    void columns();
    void indexColumnFollowsTheKeptWidth();
    void indexColumnClearsAWiderPrintedQuestion();
    void resultBlock_data();
    void resultBlock();
    void legend();
    void times_data();
    void times();
    void pageTooShortDrawsNothing();
    void winner_data();
    void winner();
    void twoPlayerParts();
    void twoPlayerPartOfAPlayerWithoutSums();
};

void TestReportPages::firstPageHeader_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("secondLine");
    QTest::newRow("no class: the line ends with the date") << "" << TopicLine;
    QTest::newRow("with a class") << "2B" << TopicLine + "   Class: 2B";
}

// Taking the first four pieces checks the drawing order as well as the places: two bold lines at
// 36 and 50, "Simplify." at 73 and the first label at 88. With an empty class the second line must
// equal TopicLine exactly, so a bare "Class:" at its end would fail.
void TestReportPages::firstPageHeader() {
    QFETCH(QString, className);
    QFETCH(QString, secondLine);
    Module1 m;
    expressionSession(m, 1);
    auto rec = rp::page(612, 792);
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(Topic::Expressions, className)));
    const QStringList all = rp::pieces(*rec);
    QCOMPARE(all.mid(0, 4),
             (QStringList{"\"" + NameLine + "\" 32,36 Times 12 b wrap 560",
                          "\"" + secondLine + "\" 32,50 Times 12 b wrap 560",
                          "\"Simplify.\" 32,73 Times 12 i", "\"1.\" 32,88 Times 10"}));
}

// A value outside the enum falls back to the expressions text. The rows do not fall back in the
// same way: rowAdvanceByTopic expects an unlisted topic to print labels only, 21 apart.
void TestReportPages::topicTexts() {
    QCOMPARE(PracticeReport::TopicText(Topic::Expressions), "Algebraic Expressions");
    QCOMPARE(PracticeReport::TopicText(Topic::Fractions), "Algebraic Fractions");
    QCOMPARE(PracticeReport::TopicText(Topic::IndicesPositive), "Indices (Positive Only)");
    QCOMPARE(PracticeReport::TopicText(Topic::IndicesNegative), "Indices (with Negative)");
    QCOMPARE(PracticeReport::TopicText(static_cast<Topic>(7)), "Algebraic Expressions");
}

// The rule below amounts to yRow <= PageH - 61. Rows go down from 88 by 17, so the ninth is at 224
// and the tenth would be at 241. The limits for 300, 301 and 302 are 239, 240 and 241, so only the
// last height keeps the tenth row, and a comparison that is off by one shows up.
void TestReportPages::shortPageBreaksBetweenRows_data() {
    QTest::addColumn<int>("pageH");
    QTest::addColumn<QStringList>("places");
    // Rows are begun while PageH - yRow - 30 >= 31.
    QTest::newRow("page 300: nine rows, the tenth on the next page at 73")
        << 300
        << QStringList{"1.@p1y88",   "2.@p1y105",  "3.@p1y122", "4.@p1y139", "5.@p1y156",
                       "6.@p1y173",  "7.@p1y190",  "8.@p1y207", "9.@p1y224", "10.@p2y73"};
    QTest::newRow("page 302: the tenth row just fits (room exactly 31)")
        << 302
        << QStringList{"1.@p1y88",  "2.@p1y105", "3.@p1y122", "4.@p1y139", "5.@p1y156",
                       "6.@p1y173", "7.@p1y190", "8.@p1y207", "9.@p1y224", "10.@p1y241"};
    QTest::newRow("page 301: one short of it")
        << 301
        << QStringList{"1.@p1y88",  "2.@p1y105", "3.@p1y122", "4.@p1y139", "5.@p1y156",
                       "6.@p1y173", "7.@p1y190", "8.@p1y207", "9.@p1y224", "10.@p2y73"};
}

void TestReportPages::shortPageBreaksBetweenRows() {
    QFETCH(int, pageH);
    QFETCH(QStringList, places);
    Module1 m;
    expressionSession(m, 10);
    auto rec = rp::page(612, pageH);
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form()));
    QCOMPARE(labelPlaces(*rec), places);
    // LayOut leaves count at the number of the last row, 10, whether or not a page break came
    // before that row.
    QCOMPARE(m.count, 10);
}

// The form has a class so that its absence from page 2 means something. A height of 300 sends just
// the tenth row over, and the result block still fits below it (73 + 80 = 153 against 300 - 36 =
// 264), hence exactly one NextPage.
void TestReportPages::continuationPageHeader() {
    Module1 m;
    expressionSession(m, 10);
    auto rec = rp::page(612, 300);
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(Topic::Expressions, "2B")));
    // No class, no "Simplify.", rows from 73.
    const QStringList page2 = rp::piecesOnPage(*rec, 2);
    QCOMPARE(page2.mid(0, 3),
             (QStringList{"\"" + NameLine + "\" 32,36 Times 12 b wrap 560 p2",
                          "\"" + TopicLine + "\" 32,50 Times 12 b wrap 560 p2",
                          "\"10.\" 32,73 Times 10 p2"}));
    QCOMPARE(rec->ofKind(RecordingGraphicsBackend::Op::NextPage).size(), 1);
}

void TestReportPages::rowAdvanceByTopic_data() {
    // The topic is kept as a plain int, cast back in the test, so that the table can also hold 9,
    // which the enum does not list.
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("expressions: 17") << 0 << QStringList{"1.@p1y88", "2.@p1y105", "3.@p1y122"};
    QTest::newRow("fractions: 21") << 1 << QStringList{"1.@p1y88", "2.@p1y109", "3.@p1y130"};
    QTest::newRow("indices: 21") << 3 << QStringList{"1.@p1y88", "2.@p1y109", "3.@p1y130"};
    QTest::newRow("a topic the list does not have: labels only, 21")
        << 9 << QStringList{"1.@p1y88", "2.@p1y109", "3.@p1y130"};
}

void TestReportPages::rowAdvanceByTopic() {
    QFETCH(int, topic);
    QFETCH(QStringList, places);
    Module1 m;
    rp::startSession(m);
    for (int i = 1; i <= 3; ++i) {
        SumSlot& s = rp::addPlainSum(m, "a^2", "a^2", "a^2");
        // The three sums are identical and have the same fields filled whatever the topic, so a
        // different advance can come only from the topic. They are also short: an answer that
        // wrapped would make its row taller and hide the plain advance.
        s.Af1 = s.Af2 = s.Cf1 = s.Cf2 = s.Ans11 = s.Ans22 = QStringLiteral("1");
        s.Q = QStringLiteral("+");
    }
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(static_cast<Topic>(topic))));
    QCOMPARE(labelPlaces(*rec), places);
}

// The mark belongs to the line where the row ends, not where it begins. At 5 a character the
// second typed answer is 500 wide, so it drops from 105 to 119 and its " H" goes with it. The
// third row then starts 17 below that line, at 136 instead of 122. The third sum has no Indicator,
// so two marks are expected.
void TestReportPages::helpMarkAtTheRowsLastLine() {
    Module1 m;
    rp::startSession(m);
    rp::addPlainSum(m, "q", "a", "a").Indicator = QStringLiteral(" H");
    // Too long for the line: the typed answer moves down 14.
    rp::addPlainSum(m, "q", "a", QString(100, u'b')).Indicator = QStringLiteral(" H");
    rp::addPlainSum(m, "q", "a", "a");
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form()));
    QStringList marks;
    for (const Record& r : rec->strings())
        if (r.text == QLatin1String(" H"))
            marks << rp::describe(r);
    QCOMPARE(marks, (QStringList{"\" H\" 582,88 Times 10", "\" H\" 582,119 Times 10"}));
    QCOMPARE(labelPlaces(*rec), (QStringList{"1.@p1y88", "2.@p1y105", "3.@p1y136"}));
}

// The test repeats the page-break arithmetic beside LayOut and compares each label with it. The
// first page takes 38 rows and the next four 39 each, 194 together, so the last six rows run from
// 73 to 158 on page 6.
void TestReportPages::twoHundredSums() {
    Module1 m;
    expressionSession(m, 200);
    auto rec = rp::page(612, 792);
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form()));

    const QStringList places = labelPlaces(*rec);
    QCOMPARE(places.size(), 200);
    int page = 1;
    int y = 88;
    for (int i = 1; i <= 200; ++i) {
        // 38 rows on the first page (88 .. 717), 39 on each further page (73 .. 719).
        if (y > 792 - 61) {
            ++page;
            y = 73;
        }
        // The list counts from 0 and the labels from 1. The counter y moves on after the
        // comparison, so the break test at the top of the loop sees the place where the next row
        // would begin.
        QCOMPARE(places[i - 1], QStringLiteral("%1.@p%2y%3").arg(i).arg(page).arg(y));
        y += 17;
    }
    QCOMPARE(page, 6);
    QCOMPARE(rec->pageCount(), 6); // the result block fits below the last row
    // The result line is looked up by the text ResultLine gives for the same session, so this
    // checks only its place: 32 below the last row, at 190.
    const Record result = rp::find(*rec, PracticeReport::ResultLine(m));
    QCOMPARE(result.page, 6);
    QCOMPARE(result.y, 158 + 32);
    QCOMPARE(rp::find(*rec, "q200").y, 158);
}

// The first row has fractional widths on purpose: 150.6 + 70 is 220.6 and the expected place is
// 220, so a column is cut to a whole unit and not rounded up. The last column lists the A1d
// expected in the two sums after the layout.
void TestReportPages::columns_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("equalsAt");
    QTest::addColumn<QString>("labelAt");
    QTest::addColumn<QList<double>>("kept");

    // Expressions: the widest question 150.6 and the widest model answer 40.2 (below).
    QTest::newRow("expressions: 70 after the widest question, 30 after the widest answer")
        << 0 << "220" << "290" << QList<double>{0, 0};
    // Fractions: fixed, however wide the sums ("= " 10 before, "Your ans: " 43 before).
    QTest::newRow("fractions: 170 and 305") << 1 << "160" << "262" << QList<double>{0, 0};
    // Indices: each sum keeps its question's width, 41 and 46 ("Geneva" 10 operators, 3
    // after every term); the rows print the wider question 44 wide, 2 clear of the
    // widest kept width.  Model answers 20 and 25 (at the report's sizes): AnsX 46 + 70,
    // YAnsX 116 + 25 + 48.
    QTest::newRow("indices: 70 after the widest kept width, 48 after the widest answer")
        << 2 << "106" << "146" << QList<double>{41, 46};
}

void TestReportPages::columns() {
    QFETCH(int, topic);
    QFETCH(QString, equalsAt);
    QFETCH(QString, labelAt);
    QFETCH(QList<double>, kept);

    Module1 m;
    rp::startSession(m);
    SumSlot& a = rp::addPlainSum(m, "a^2 x a^3", "a^5", "a^5");
    SumSlot& b = rp::addPlainSum(m, "8(2a^-3)^-2", "2a^6", "2a^6");
    for (SumSlot* s : {&a, &b}) {
        s->Af1 = s->Af2 = s->Cf1 = s->Cf2 = s->Ans11 = s->Ans22 = QStringLiteral("1");
        s->Q = QStringLiteral("+");
    }
    auto rec = rp::page();
    // Only upright size 10 measurements of these two texts are replaced. Questions are printed in
    // italics, so the expected 220 depends on the column being measured upright. The indices row
    // has the same question but expects 46, not 150.6, because that width is added up from its
    // pieces.
    rec->setWidthFunction([](const TextStyle& s, const QString& t) {
        if (s.size == 10 && !s.italic && t == QLatin1String("8(2a^-3)^-2"))
            return 150.6;
        if (s.size == 10 && !s.italic && t == QLatin1String("2a^6"))
            return 40.2;
        return rp::halfSize(s, t);
    });
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(static_cast<Topic>(topic))));
    const Record label = rp::find(*rec, "Your ans: ");
    QCOMPARE(QString::number(label.x), labelAt);
    // The first "=" is enough, since the rows share one column. startsWith is needed because the
    // sign can be drawn joined to the answer, as in "= a1", or on its own as "= ".
    for (const Record& r : rec->strings()) {
        if (r.text.startsWith(QLatin1String("= "))) {
            QCOMPARE(QString::number(r.x), equalsAt);
            break;
        }
    }
    // LayOut stores the question's width in the sum for indices; for expressions and fractions A1d
    // stays 0.
    QCOMPARE(a.A1d, kept.at(0));
    QCOMPARE(b.A1d, kept.at(1));
}

// Three terms: the width the sum keeps, 57 (3 after every term, "Geneva" 10 operators),
// is wider than the printed question, 45 and 3 more, and the column follows it:
// AnsX 57 + 70, the "=" 10 before it.
void TestReportPages::indexColumnFollowsTheKeptWidth() {
    Module1 m;
    rp::startSession(m);
    SumSlot& s = rp::addPlainSum(m, "a x b x c", "abc", "abc");
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(Topic::IndicesPositive)));
    QCOMPARE(s.A1d, 57.0);
    // Without this flag a page that had no "=" at all would pass, because the loop would end
    // without having compared anything.
    bool found = false;
    for (const Record& r : rec->strings()) {
        if (r.text.startsWith(QLatin1String("= "))) {
            QCOMPARE(r.x, 117.0);
            found = true;
            break;
        }
    }
    QVERIFY(found);
}

// A question the rows print wider than the width it keeps moves the column right, so that
// the "=" stays 2 clear of it: " x " set 20 wide in "Geneva" 8 prints "a^2 x a^3" 42
// wide against the 41 it keeps: AnsX 42 + 2 + 70, the "=" 10 before it.
void TestReportPages::indexColumnClearsAWiderPrintedQuestion() {
    Module1 m;
    rp::startSession(m);
    SumSlot& s = rp::addPlainSum(m, "a^2 x a^3", "a^5", "a^5");
    auto rec = rp::page();
    // Only size 8 is widened. The kept width is measured with size 10 operators and stays 41, so
    // printed and kept widths part ways, which the probe's plain widths would not bring about
    // here.
    rec->setWidthFunction([](const TextStyle& st, const QString& t) {
        if (st.size == 8 && t == QLatin1String(" x "))
            return 20.0;
        return rp::halfSize(st, t);
    });
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(Topic::IndicesPositive)));
    QCOMPARE(s.A1d, 41.0);
    // The kept width alone would put the sign at 41 + 70 - 10 = 101; finding it at 104 shows that
    // the printed width decided.
    const Record equals = rp::find(*rec, "= ");
    QCOMPARE(equals.page, 1);
    QCOMPARE(equals.x, 104.0);
}

// Below a row at y the block puts the legend at y + 18, the result at y + 32, the time at y + 56
// and the help note at y + 80, which is where the 80 in the rule comes from. With the row at 88
// and a height of 204, 168 <= 168 still holds; at 203 it does not. On a new page the legend is at
// 78 and the lines have their own places: 92, 118 and 144. The legend is drawn after the bold
// lines, so the lists are not in order of y.
void TestReportPages::resultBlock_data() {
    QTest::addColumn<int>("pageH");
    QTest::addColumn<int>("helpmarks");
    QTest::addColumn<QStringList>("expected");

    const QString result =
        QStringLiteral("RESULT: Sums done: 1; Sums correct: 1; Score: 95/100 Marks.");
    const QString time =
        QStringLiteral("Total time: 0:1:2. Average time per sum: 1 min. 2.5 s.");
    const QString note = PracticeReport::HelpNote();
    // The one row is at 88: the block stays while 88 + 80 <= PageH - 36.
    QTest::newRow("room exactly: below the row, with the help note")
        << 204 << 1
        << QStringList{"\"" + result + "\" 32,120 Times 12 b wrap 560",
                       "\"" + time + "\" 32,144 Times 12 b wrap 560",
                       "\"Note: \" 32,106 Times 12",
                       "\"\u2713\" 62,106 Zapf Dingbats 12 red",
                       "\"\u2717\" 134,106 Zapf Dingbats 12 red",
                       "\"= correct; \" 77,106 Times 12", "\"= wrong.\" 148,106 Times 12",
                       "\"" + note + "\" 32,168 Times 10 i wrap 560"};
    QTest::newRow("no help used: no note, the other lines stay")
        << 204 << 0
        << QStringList{"\"" + result + "\" 32,120 Times 12 b wrap 560",
                       "\"" + time + "\" 32,144 Times 12 b wrap 560",
                       "\"Note: \" 32,106 Times 12",
                       "\"\u2713\" 62,106 Zapf Dingbats 12 red",
                       "\"\u2717\" 134,106 Zapf Dingbats 12 red",
                       "\"= correct; \" 77,106 Times 12", "\"= wrong.\" 148,106 Times 12"};
    QTest::newRow("one unit short: a new page under the continuation header")
        << 203 << 1
        << QStringList{"\"" + NameLine + "\" 32,36 Times 12 b wrap 560 p2",
                       "\"" + TopicLine + "\" 32,50 Times 12 b wrap 560 p2",
                       "\"" + result + "\" 32,92 Times 12 b wrap 560 p2",
                       "\"" + time + "\" 32,118 Times 12 b wrap 560 p2",
                       "\"Note: \" 32,78 Times 12 p2",
                       "\"\u2713\" 62,78 Zapf Dingbats 12 red p2",
                       "\"\u2717\" 134,78 Zapf Dingbats 12 red p2",
                       "\"= correct; \" 77,78 Times 12 p2", "\"= wrong.\" 148,78 Times 12 p2",
                       "\"" + note + "\" 32,144 Times 10 i wrap 560 p2"};
}

// The class is passed in so that the case with a new page also shows the continuation header
// dropping it. Score and score1 are set apart and print as "Sums correct: 1" and "95/100".
void TestReportPages::resultBlock() {
    QFETCH(int, pageH);
    QFETCH(int, helpmarks);
    QFETCH(QStringList, expected);

    Module1 m;
    rp::startSession(m);
    rp::addPlainSum(m, "q", "a", "a");
    m.Score = 1;
    m.score1 = 95;
    m.Helpmarks = helpmarks;
    m.TotalSec = 62.5;
    PracticeReport::AverageTime(m);
    auto rec = rp::page(612, pageH);
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form(Topic::Expressions, "2B")));

    // The tick ends the row and marks where the block begins. Its x follows from the widths:
    // question 5 + 70 puts "=" at 75, answer 5 + 30 puts the label at 110, the typed "a" is 41
    // further at 151, and the tick is 14 after that, at 165.
    const QStringList block = rp::pieces(*rec);
    // Everything after the row's mark.
    const qsizetype mark = block.indexOf(QStringLiteral("\"\u2713\" 165,88 Zapf Dingbats 12 red"));
    QVERIFY2(mark >= 0, qPrintable(block.join('\n')));
    QCOMPARE(block.mid(mark + 1), expected);
    // The block's headings are bold; the flag has to be off again at the end, or later drawing
    // with this Graphics would start out bold.
    QCOMPARE(g.Bold, false);
}

void TestReportPages::legend() {
    // Whatever glyphs and font the marks were given.
    Module1 m;
    rp::startSession(m);
    // The legend must take its font and both glyphs from the session, while the size 12, the red
    // and the places stay as in resultBlock.
    m.Fon = QStringLiteral("Geneva");
    m.Tik = QStringLiteral("\u221a");
    m.Cros = QStringLiteral("X");
    rp::addPlainSum(m, "q", "a", "a");
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(PracticeReport::LayOut(g, m, form()));
    QStringList marks;
    // The y test keeps out the tick of the row itself, which is at 88; the legend is 18 lower.
    for (const Record& r : rec->strings())
        if (r.y == 106 && r.style.font == QLatin1String("Geneva"))
            marks << rp::describe(r);
    QCOMPARE(marks, (QStringList{"\"\u221a\" 62,106 Geneva 12 red",
                                 "\"X\" 134,106 Geneva 12 red"}));
}

// The total is cut to whole seconds and its parts are not padded: 62.5 s reads "0:1:2. ", with the
// dot and space included. The average keeps its tenths: 3725 s over 10 sums is 372.5 s, 6 min.
// 12.5 s. Below a minute the "min." part is dropped, even for an average of 0.
void TestReportPages::times_data() {
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<int>("aveMin");
    QTest::addColumn<double>("aveSec");
    QTest::addColumn<QString>("timeLine");

    QTest::newRow("1 h 2 min 5 s over 10 sums")
        << 3725.0 << 10 << "1:2:5. " << 6 << 12.5
        << "Total time: 1:2:5. Average time per sum: 6 min. 12.5 s.";
    QTest::newRow("59 s, one sum: no minutes part")
        << 59.0 << 1 << "0:0:59. " << 0 << 59.0
        << "Total time: 0:0:59. Average time per sum: 59 s.";
    QTest::newRow("62.5 s a sum") << 62.5 << 1 << "0:1:2. " << 1 << 2.5
                                  << "Total time: 0:1:2. Average time per sum: 1 min. 2.5 s.";
    QTest::newRow("70.3 s a sum: seconds as a person reads them")
        << 703.0 << 10 << "0:11:43. " << 1 << 10.3
        << "Total time: 0:11:43. Average time per sum: 1 min. 10.3 s.";
    QTest::newRow("121.7 s a sum") << 1217.0 << 10 << "0:20:17. " << 2 << 1.7
                                   << "Total time: 0:20:17. Average time per sum: 2 min. 1.7 s.";
    QTest::newRow("no time at all") << 0.0 << 3 << "0:0:0. " << 0 << 0.0
                                    << "Total time: 0:0:0. Average time per sum: 0 s.";
}

// No sums are added: TotalSec and N are all that AverageTime needs here. AveSec is compared with
// == because QCOMPARE treats doubles as equal when they are merely close, and would let
// 10.299999999999997 through as 10.3.
void TestReportPages::times() {
    QFETCH(double, totalSec);
    QFETCH(int, n);
    QFETCH(QString, totalText);
    QFETCH(int, aveMin);
    QFETCH(double, aveSec);
    QFETCH(QString, timeLine);

    Module1 m;
    m.TotalSec = totalSec;
    m.N = n;
    PracticeReport::AverageTime(m);
    QCOMPARE(PracticeReport::TotalTimeText(totalSec), totalText);
    QCOMPARE(m.AveMin, aveMin);
    // Exactly the double nearest the tenth, not a hair off it (70.3 - 60 is
    // 10.299999999999997), so that whatever prints it reads 10.3.
    QVERIFY2(m.AveSec == aveSec, qPrintable(QString::number(m.AveSec, 'g', 17)));
    QCOMPARE(PracticeReport::TimeLine(m), timeLine);
}

void TestReportPages::pageTooShortDrawsNothing() {
    // 133 high: below a continuation header no row could ever be begun.
    Module1 m;
    expressionSession(m, 3);
    auto rec = rp::page(612, 133);
    Graphics g(rec);
    // The refusal has to come before the first piece is drawn, so both the return value and the
    // empty record are checked. A row on a continuation page starts at 73, and 133 - 73 - 30 = 30
    // is one short of the 31 it needs.
    QVERIFY(!PracticeReport::LayOut(g, m, form()));
    QVERIFY(rec->records.isEmpty());

    TwoPlayerPlayer p;
    p.sumsGiven = 1;
    // Entries of slot count from 1, like the slots of Module1 they refer to, so the single sum
    // goes into slot[1] and not slot[0].
    p.slot[1] = 1;
    QVERIFY(!TwoPlayerReport::LayOut(g, m, p, p));
    QVERIFY(rec->records.isEmpty());

    // 134 holds one row on a continuation page: the report is printed, a row a page.
    auto rec134 = rp::page(612, 134);
    // The first page gets a header but no row, since 134 - 88 - 30 = 16; the rows therefore begin
    // on page 2. At 73 there is exactly 31, and the next row at 90 would leave 14, so each page
    // takes one.
    Graphics g134(rec134);
    QVERIFY(PracticeReport::LayOut(g134, m, form()));
    QCOMPARE(labelPlaces(*rec134), (QStringList{"1.@p2y73", "2.@p3y73", "3.@p4y73"}));
}

// The count of right answers decides, not the share: 6 of 10 beats 5 of 5. With equal counts the
// sums given do not break the tie, so 4 of 5 against 4 of 9 is a draw.
void TestReportPages::winner_data() {
    QTest::addColumn<int>("right1");
    QTest::addColumn<int>("given1");
    QTest::addColumn<int>("right2");
    QTest::addColumn<int>("given2");
    QTest::addColumn<QString>("winner");

    QTest::newRow("more right wins, even with the lower percentage")
        << 6 << 10 << 5 << 5 << "Winner: Ann";
    QTest::newRow("player 2 ahead") << 3 << 4 << 4 << 9 << "Winner: Bob";
    QTest::newRow("equal: a draw") << 4 << 5 << 4 << 9 << "Winner: Draw (No Winner)";
    QTest::newRow("none right: a draw") << 0 << 2 << 0 << 1 << "Winner: Draw (No Winner)";
}

// Only name, score and sumsGiven are set. The board and percent figures keep their defaults, so
// the expected lines hold without them.
void TestReportPages::winner() {
    QFETCH(int, right1);
    QFETCH(int, given1);
    QFETCH(int, right2);
    QFETCH(int, given2);
    QFETCH(QString, winner);
    TwoPlayerPlayer p1;
    p1.name = QStringLiteral("Ann");
    p1.score = right1;
    p1.sumsGiven = given1;
    TwoPlayerPlayer p2;
    p2.name = QStringLiteral("Bob");
    p2.score = right2;
    p2.sumsGiven = given2;
    QCOMPARE(TwoPlayerReport::WinnerLine(p1, p2), winner);
}

namespace {

// Four sums drawn in turn: Ann's in slots 1 and 3, Bob's in 2 and 4.
void twoPlayerSession(Module1& m, TwoPlayerPlayer& ann, TwoPlayerPlayer& bob) {
    rp::startSession(m);
    // The two-player header takes its date and type from the session itself, where the one-player
    // tests pass a form.
    m.DateS = QStringLiteral("3/4/2025");
    m.L = QStringLiteral("Addition and Subtraction");
    for (int i = 1; i <= 4; ++i)
        rp::addPlainSum(m, QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i),
                        QStringLiteral("y%1").arg(i));
    // Slot 3 is Ann's second sum, so the mark must turn up in the row labelled "2." of her part.
    // The slot has to be filled by the loop above before it is changed.
    m.slot(3).Indicator = QStringLiteral(" H");
    ann.name = QStringLiteral("Ann");
    ann.className = QStringLiteral("2B");
    ann.sumsGiven = 2;
    // The list maps a player's own row number to a session slot: row 2 of Ann's part prints slot
    // 3. The printed line shows score as "Sums correct", board as "Score" and percent as the marks
    // out of 100.
    ann.slot[1] = 1;
    ann.slot[2] = 3;
    ann.score = 2;
    ann.board = 20;
    ann.percent = 100;
    bob.name = QStringLiteral("Bob");
    bob.sumsGiven = 2;
    bob.slot[1] = 2;
    bob.slot[2] = 4;
    bob.score = 1;
    bob.board = 10;
    bob.percent = 50;
}

} // namespace

// Ann's page is compared whole, Bob's only where it differs. "y1" is ticked although the model
// answer is "a1", so the report prints the mark it finds in the slot and does not compare the
// texts. Her last row is at 105, which puts the legend at 123, the two result lines at 137 and 161
// and the winner at 185.
void TestReportPages::twoPlayerParts() {
    Module1 m;
    TwoPlayerPlayer ann, bob;
    twoPlayerSession(m, ann, bob);
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(TwoPlayerReport::LayOut(g, m, ann, bob));

    const QString type = QStringLiteral("TermoQuill   Type: Addition and Subtraction    Date: "
                                        "3/4/2025");
    const QString annLine = QStringLiteral(
        "Ann. RESULT: Sums done: 2; Sums correct: 2; Score: 20 (100/100 Marks).");
    const QString bobLine = QStringLiteral(
        "Bob. RESULT: Sums done: 2; Sums correct: 1; Score: 10 (50/100 Marks).");
    // Both parts in the same columns: widest question "q1" 10 + 70, widest answer 10 + 30.
    QCOMPARE(rp::piecesOnPage(*rec, 1),
             (QStringList{"\"Name: Ann\" 32,36 Times 12 b wrap 560",
                          "\"" + type + "   Class: 2B\" 32,50 Times 12 b wrap 560",
                          "\"Simplify.\" 32,73 Times 12 i",
                          "\"1.\" 32,88 Times 10",
                          "\"q1\" 60,88 Times 10 i",
                          "\"= a1\" 80,88 Times 10",
                          "\"Your ans: \" 120,88 Times 10",
                          "\"y1\" 161,88 Times 10",
                          "\"\u2713\" 180,88 Zapf Dingbats 12 red",
                          "\"2.\" 32,105 Times 10",
                          "\"q3\" 60,105 Times 10 i",
                          "\"= a3\" 80,105 Times 10",
                          "\"Your ans: \" 120,105 Times 10",
                          "\"y3\" 161,105 Times 10",
                          "\"\u2713\" 180,105 Zapf Dingbats 12 red",
                          "\" H\" 582,105 Times 10",
                          "\"" + annLine + "\" 32,137 Times 12 b wrap 560",
                          "\"" + bobLine + "\" 32,161 Times 12 b wrap 560",
                          "\"Winner: Ann\" 32,185 Times 12 b wrap 560",
                          "\"Note: \" 32,123 Times 12",
                          "\"\u2713\" 62,123 Zapf Dingbats 12 red",
                          "\"\u2717\" 134,123 Zapf Dingbats 12 red",
                          "\"= correct; \" 77,123 Times 12",
                          "\"= wrong.\" 148,123 Times 12"}));
    // Bob's part: a new page, his own numbering from 1, no class, his line first.
    const QStringList page2 = rp::piecesOnPage(*rec, 2);
    QCOMPARE(page2.mid(0, 5),
             (QStringList{"\"Name: Bob\" 32,36 Times 12 b wrap 560 p2",
                          "\"" + type + "\" 32,50 Times 12 b wrap 560 p2",
                          "\"Simplify.\" 32,73 Times 12 i p2", "\"1.\" 32,88 Times 10 p2",
                          "\"q2\" 60,88 Times 10 i p2"}));
    QVERIFY(page2.contains("\"q4\" 60,105 Times 10 i p2"));
    QVERIFY(page2.contains("\"" + bobLine + "\" 32,137 Times 12 b wrap 560 p2"));
    QVERIFY(page2.contains("\"" + annLine + "\" 32,161 Times 12 b wrap 560 p2"));
    QVERIFY(page2.contains("\"Winner: Ann\" 32,185 Times 12 b wrap 560 p2"));
    QCOMPARE(rec->pageCount(), 2);
}

void TestReportPages::twoPlayerPartOfAPlayerWithoutSums() {
    Module1 m;
    TwoPlayerPlayer ann, bob;
    twoPlayerSession(m, ann, bob);
    // The slot list and score keep their values, so this shows that sumsGiven alone decides how
    // many rows are printed. Bob still gets his page, and his line still reports the stored score
    // of 1.
    bob.sumsGiven = 0;
    auto rec = rp::page();
    Graphics g(rec);
    QVERIFY(TwoPlayerReport::LayOut(g, m, ann, bob));
    // Header and "Simplify." only; the block follows from yRow 88.
    const QStringList page2 = rp::piecesOnPage(*rec, 2);
    QCOMPARE(page2.mid(0, 4),
             (QStringList{"\"Name: Bob\" 32,36 Times 12 b wrap 560 p2",
                          "\"TermoQuill   Type: Addition and Subtraction    Date: 3/4/2025\" "
                          "32,50 Times 12 b wrap 560 p2",
                          "\"Simplify.\" 32,73 Times 12 i p2",
                          "\"Bob. RESULT: Sums done: 0; Sums correct: 1; Score: 10 (50/100 "
                          "Marks).\" 32,120 Times 12 b wrap 560 p2"}));
}

// Supplies main() for the test class. The moc file is included below because a Q_OBJECT class
// declared in a .cpp needs its generated code in the same source.
QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
