// The answer field's key filter, the preparation of a typed answer and the notation
// checks with their messages and order.

#include "practice/answerkeyfilter.h"
#include "practice/answernotationcheck.h"
#include "practice/answerpreparation.h"

#include <QStandardPaths>
#include <QTest>

using namespace tq;

// Data-driven Qt tests for the steps a typed answer goes through: AnswerKeyFilter::KeyDown decides
// on a single key, AnswerPreparation::prepare turns the text into a PreparedAnswer, and
// AnswerNotationCheck::check judges that result. Each slot ending in _data fills a table, and Qt
// Test then runs the slot of the same name once per row, fetching the columns by name. The
// notation tests pass on real output of prepare, so a change in preparation can fail them too.
// Topic needs the metatype declaration because rows carry it as a column value.
Q_DECLARE_METATYPE(tq::Topic)

namespace {

// Short aliases keep the tables readable. The loops over {E, F, IP, IN} name the topics by hand,
// so a further topic has to be added to each of them.
constexpr auto E = Topic::Expressions;
constexpr auto F = Topic::Fractions;
constexpr auto IP = Topic::IndicesPositive;
constexpr auto IN = Topic::IndicesNegative;

// The text prefixes the names of rows built in loops. It must differ between topics, or two rows
// of one table would get the same name.
const char* topicName(Topic t) {
    switch (t) {
    case E: return "expressions";
    case F: return "fractions";
    case IP: return "indices+";
    case IN: return "indices-";
    }
    return "?";
}

// The messages as the program must show them, written out here on their own.
const QString msgNoAnswer = "No answer? Please key in your answer.";
// Sent for more than capitals: a letter outside a to z, such as an accented e, gets the same text.
const QString msgCapital = "There should only be lower case letters in the answer.";
// Shared by test 3 (expressions, from three carets) and test 4 (positive indices, from four).
const QString msgTooManyCarets = "Error in answer - Too many '^' signs.";
const QString msgZero = "Error in answer - Zero after '^' sign.";
const QString msgNegative = "Error in answer - Negative index.";
const QString msgBefore = "Error in answer - No number or letter before '^' sign.";
const QString msgAfter = "Error in answer - No number or unnecessary sign after '^' sign.";
const QString msgDouble = "Error in answer - Double indices.";
const QString msgTooManySlashes = "Error in answer - Too many '/' signs.";
// Shared by test 11 ("-/5") and test 12 ("/5"), so only the test number tells the two refusals
// apart.
const QString msgBeforeSlash =
    "Error in answer - There must be a number or variable before the '/' sign.";
const QString msgBetween = "Error in answer - There must be a number between the '/' signs.";
const QString msgAfterSlash = "Error in answer - There must be a number after the '/' sign.";
const QString msgBrAnswer = "Error in answer - Unnecessary brackets in the answer.";
const QString msgBrNum = "Error in answer - Unnecessary brackets in the numerator.";
const QString msgBrDen = "Error in answer - Unnecessary brackets in the denominator.";
const QString msgPairs = "Error in answer - Brackets must be in pairs.";
const QString msgNumberAfterVar = "Error in answer - There must be no number after a variable.";
const QString msgLeadingZero = "Error in answer - Answer must not start with zero.";
const QString msgLeadingPlus = "The leading plus (+) sign is unnecessary.";

} // namespace

// Qt Test calls initTestCase before the other slots and runs the tests in the order they are
// declared. A slot and its _data partner must keep matching names, since that is their only link.
class TestAnswerCheck : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate test locations, so settings or data reached
    // through it are not the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void keyFilter_data();
    void keyFilter();
    void preparation_data();
    void preparation();
    void findings_data();
    void findings();
    void fractionFindings_data();
    void fractionFindings();
    void notation_data();
    void notation();
    void notationCaret_data();
    void notationCaret();
    void everyTopicRefusesEmptyAndCapitals();
    void everyTopicRefusesLettersOutsideAToZ_data();
    void everyTopicRefusesLettersOutsideAToZ();
};

// Each key is tried under all four topics. The expected result is the same for each of them except
// for round brackets.
void TestAnswerCheck::keyFilter_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("swallowed");
    // Built from its code point because in source an en dash is easily mistaken for the
    // hyphen-minus, which has to get through as the minus sign of an answer.
    const QString enDash(QChar(0x2013));
    for (Topic t : {E, F, IP, IN}) {
        const QByteArray n = topicName(t);
        QTest::newRow(n + " [") << t << "[" << true;
        QTest::newRow(n + " ]") << t << "]" << true;
        QTest::newRow(n + " {") << t << "{" << true;
        QTest::newRow(n + " }") << t << "}" << true;
        QTest::newRow(n + " en dash") << t << enDash << true;
        QTest::newRow(n + " hyphen-minus") << t << "-" << false;
        QTest::newRow(n + " letter") << t << "x" << false;
        QTest::newRow(n + " digit") << t << "7" << false;
        QTest::newRow(n + " caret") << t << "^" << false;
        QTest::newRow(n + " slash") << t << "/" << false;
        QTest::newRow(n + " plus") << t << "+" << false;
        // Return, backspace and a key without text must get through as well, so the filter cannot
        // simply swallow whatever is not a letter, digit or sign.
        QTest::newRow(n + " return") << t << "\r" << false;
        QTest::newRow(n + " backspace") << t << "\b" << false;
        QTest::newRow(n + " no text") << t << "" << false;
        // Round brackets are swallowed for expressions only. Fractions need them, as in
        // "(a+b)/(a-b)", and the index topics let them through too.
        QTest::newRow(n + " (") << t << "(" << (t == E);
        QTest::newRow(n + " )") << t << ")" << (t == E);
    }
}

void TestAnswerCheck::keyFilter() {
    QFETCH(Topic, topic);
    QFETCH(QString, key);
    QFETCH(bool, swallowed);
    QCOMPARE(AnswerKeyFilter::KeyDown(topic, key), swallowed);
}

// What the three texts hold depends on the topic. For expressions Y1 is blank-free with the first
// "^1" cut, while Y2 and the field get the respaced text with the "^1" still in it. For fractions
// Y1 has the slash form, Y2 is blank-free and the field stays as typed. For indices Y1 is
// blank-free, Y2 is the canonical form and the field stays as typed.
void TestAnswerCheck::preparation_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("Y1");
    QTest::addColumn<QString>("Y2");
    QTest::addColumn<QString>("field");

    QTest::newRow("expr respaced") << E << "3a+2b" << "3a+2b" << "3a + 2b" << "3a + 2b";
    QTest::newRow("expr blanks and leading minus")
        << E << "-3a - 2b" << "-3a-2b" << "-3a - 2b" << "-3a - 2b";
    QTest::newRow("expr leading plus") << E << "+3a" << "+3a" << "+3a" << "+3a";
    // A sign straight after "^" belongs to the index, so respacing must not treat it as an
    // operator and put blanks around it.
    QTest::newRow("expr negative index kept together") << E << "a^-2" << "a^-2" << "a^-2" << "a^-2";
    QTest::newRow("expr index sign plus kept together") << E << "a^+2" << "a^+2" << "a^+2" << "a^+2";
    QTest::newRow("expr ^1 cut") << E << "3a^1b" << "3ab" << "3a^1b" << "3a^1b";
    // A "1" followed by another digit is part of a longer index. Cutting here would turn "3a^12b"
    // into "3a2b".
    QTest::newRow("expr ^12 kept") << E << "3a^12b" << "3a^12b" << "3a^12b" << "3a^12b";
    QTest::newRow("expr a^1 cut") << E << "a^1" << "a" << "a^1" << "a^1";
    QTest::newRow("expr a^15b kept") << E << "a^15b" << "a^15b" << "a^15b" << "a^15b";
    // One cut only, so Y1 still holds a "^1" afterwards.
    QTest::newRow("expr only first of ^1^1") << E << "a^1^1" << "a^1" << "a^1^1" << "a^1^1";
    // Y1 ends up empty, which the notation check reports as no answer, although the field still
    // shows "^1".
    QTest::newRow("expr lone ^1") << E << "^1" << "" << "^1" << "^1";
    QTest::newRow("expr ^1 then sign") << E << "x^1 - y" << "x-y" << "x^1 - y" << "x^1 - y";
    // An index 1.5 is not an index 1: its "^1" is not cut (the cut would leave "a.5").
    QTest::newRow("expr ^1.5 kept") << E << "a^1.5" << "a^1.5" << "a^1.5" << "a^1.5";
    QTest::newRow("expr empty") << E << "" << "" << "" << "";
    QTest::newRow("expr blanks only") << E << "   " << "" << "" << "";

    // With a single slash another one is put in front, so "3/4" becomes "/3/4" and has the same
    // three places as a mixed number: whole part (here empty), numerator, denominator. A leading
    // minus stays with the numerator, as the next row shows.
    QTest::newRow("frac one slash") << F << "3/4" << "/3/4" << "3/4" << "3/4";
    QTest::newRow("frac minus one slash") << F << "-3/4" << "/-3/4" << "-3/4" << "-3/4";
    QTest::newRow("frac mixed") << F << "-1/2/3" << "-1/2/3" << "-1/2/3" << "-1/2/3";
    QTest::newRow("frac two-term numerator") << F << "a+b/c" << "/a + b/c" << "a+b/c" << "a+b/c";
    QTest::newRow("frac blanks, field as typed")
        << F << "x + 3 / 4" << "/x + 3/4" << "x+3/4" << "x + 3 / 4";
    QTest::newRow("frac leading plus") << F << "+x" << "+x" << "+x" << "+x";
    QTest::newRow("frac empty") << F << "" << "" << "" << "";

    // The canonical form sorts the letters and writes out each index: "3 b^2 a" keeps its 3 in
    // front, a becomes "a^1" and moves before "b^2".
    QTest::newRow("indices blank-free and canonical")
        << IP << "3 b^2 a" << "3b^2a" << "3a^1b^2" << "3 b^2 a";
    QTest::newRow("indices- canonical") << IN << "b^-2a" << "b^-2a" << "a^1b^-2" << "b^-2a";
    // Unlike a blank expression, whose field is emptied, the field here keeps the typed blank.
    QTest::newRow("indices empty") << IN << " " << "" << "" << " ";
}

void TestAnswerCheck::preparation() {
    QFETCH(Topic, topic);
    QFETCH(QString, typed);
    QFETCH(QString, Y1);
    QFETCH(QString, Y2);
    QFETCH(QString, field);
    const PreparedAnswer a = AnswerPreparation::prepare(typed, topic);
    QCOMPARE(a.Y1, Y1);
    QCOMPARE(a.Y2, Y2);
    QCOMPARE(a.answerFieldText, field);
}

void TestAnswerCheck::findings_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("carets");
    // An empty text cannot stand for "no bare sign", because it is a real result: a caret at the
    // very end has nothing after it.
    QTest::addColumn<QString>("afterBare"); // "none" when there is no bare index sign
    QTest::addColumn<bool>("plainFirst");
    QTest::addColumn<bool>("indexOne");
    QTest::addColumn<bool>("digitAfterLetter");

    // The first caret has the digit 2 behind it and is not bare. The second is followed by "-",
    // which is what gets reported.
    QTest::newRow("second caret is the bare one")
        << IN << "a^2b^-3" << 2 << "-" << false << false << false;
    // Only "-" is reported; the zero after the later caret leaves no trace in this finding.
    QTest::newRow("only the first bare caret") << IN << "a^-2b^0" << 2 << "-" << false << false << false;
    QTest::newRow("bare caret at the end") << E << "a^" << 1 << "" << false << false << false;
    QTest::newRow("caret followed by caret") << E << "a^^2" << 2 << "^" << false << false << false;
    QTest::newRow("no caret") << IP << "3ab" << 0 << "none" << false << false << false;
    QTest::newRow("digit after letter") << IP << "3a2" << 0 << "none" << false << false << true;
    // The first index is plain when it is a whole number up to the next caret or the end. "12"
    // qualifies; in the next two rows "02" fails for its leading zero and "2b" for the letter
    // behind it.
    QTest::newRow("plain 12") << IP << "a^12" << 1 << "none" << true << false << false;
    QTest::newRow("02 not plain") << IP << "a^02" << 1 << "0" << false << false << false;
    QTest::newRow("2b not plain") << IP << "a^2b" << 1 << "none" << false << false << false;
    // Expression findings are taken before the "^1" cut.
    QTest::newRow("expr counted before cut") << E << "3x^1y" << 1 << "none" << false << true << false;
    // The first index is the text between the two carets, "-3", and its sign does not stop it from
    // being plain. This is the shape of a double index, as in "a^-2^3", which test 9 refuses.
    QTest::newRow("plain first index between carets") << IP << "a^-3^2" << 2 << "-" << true << false << false;
    // The finding stays false for expressions although a digit does follow a letter, in line with
    // the notation row where the expression "a2" passes.
    QTest::newRow("expr digit after letter not gathered")
        << E << "a2" << 0 << "none" << false << false << false;
}

void TestAnswerCheck::findings() {
    QFETCH(Topic, topic);
    QFETCH(QString, typed);
    QFETCH(int, carets);
    QFETCH(QString, afterBare);
    QFETCH(bool, plainFirst);
    QFETCH(bool, indexOne);
    QFETCH(bool, digitAfterLetter);
    const AnswerFindings f = AnswerPreparation::prepare(typed, topic).findings;
    QCOMPARE(f.caretCount, carets);
    QCOMPARE(f.bareIndexSign, afterBare != u"none");
    // Without a bare sign the following character has no meaning, so it is left unchecked. The
    // comparison above has already returned on a mismatch, so afterBare cannot be "none" here.
    if (f.bareIndexSign)
        QCOMPARE(f.afterBareIndexSign, afterBare);
    QCOMPARE(f.plainFirstIndex, plainFirst);
    QCOMPARE(f.indexOneDropped, indexOne);
    QCOMPARE(f.digitAfterLetter, digitAfterLetter);
}

// The parts come out blank-free. A part that does not exist is empty, and a text that cannot be
// split, with no slash or with three, lands whole in the numerator.
void TestAnswerCheck::fractionFindings_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slashes");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<bool>("mismatch");

    QTest::newRow("one slash") << "x+3 / 4" << 1 << "x+3" << "4" << false;
    // The numerator and denominator are the last two pieces; the leading 2 is in neither of them.
    QTest::newRow("mixed number: whole part in neither")
        << "2/1/3" << 2 << "1" << "3" << false;
    QTest::newRow("no slash") << "(x+3" << 0 << "(x+3" << "" << true;
    QTest::newRow("three slashes") << "a/b/c/d" << 3 << "a/b/c/d" << "" << false;
    QTest::newRow("numerator unpaired") << "(a+b/c" << 1 << "(a+b" << "c" << true;
    QTest::newRow("denominator unpaired") << "a+b/(c" << 1 << "a+b" << "(c" << true;
    QTest::newRow("numerator decides first") << "(a+b/(c" << 1 << "(a+b" << "(c" << true;
    // One opening and one closing bracket balance by number, even though they stand the wrong way
    // round.
    QTest::newRow("order does not count") << ")a+b(/c" << 1 << ")a+b(" << "c" << false;
}

void TestAnswerCheck::fractionFindings() {
    QFETCH(QString, typed);
    QFETCH(int, slashes);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(bool, mismatch);
    const AnswerFindings f = AnswerPreparation::prepare(typed, F).findings;
    QCOMPARE(f.slashCount, slashes);
    QCOMPARE(f.numeratorPart, numerator);
    QCOMPARE(f.denominatorPart, denominator);
    QCOMPARE(f.bracketMismatch, mismatch);
}

// The test column says which check refused the answer. Where a row breaks several rules the lowest
// number wins, so these rows also fix the order: "A^0" gives 2 rather than 5, and "^0" gives 5
// rather than 7.
void TestAnswerCheck::notation_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("test"); // 0: passes the chain
    QTest::addColumn<QString>("message");

    // Expressions.
    QTest::newRow("E empty") << E << "" << 1 << msgNoAnswer;
    QTest::newRow("E lone ^1 is empty after the cut") << E << "^1" << 1 << msgNoAnswer;
    QTest::newRow("E capital") << E << "A2" << 2 << msgCapital;
    QTest::newRow("E capital before zero index") << E << "A^0" << 2 << msgCapital;
    // Two carets are the limit for expressions. The same text passes under positive indices, whose
    // limit is three.
    QTest::newRow("E three carets") << E << "a^2b^3c^4" << 3 << msgTooManyCarets;
    QTest::newRow("E zero after caret") << E << "a^0" << 5 << msgZero;
    QTest::newRow("E negative index") << E << "a^-2" << 6 << msgNegative;
    QTest::newRow("E caret first, then letter") << E << "^a" << 7 << msgBefore;
    QTest::newRow("E caret first, index 2") << E << "^2a" << 7 << msgBefore;
    QTest::newRow("E caret first, zero: test 5 first") << E << "^0" << 5 << msgZero;
    QTest::newRow("E caret first, minus: test 6 first") << E << "^-2" << 6 << msgNegative;
    QTest::newRow("E letter after caret") << E << "a^b" << 8 << msgAfter;
    QTest::newRow("E nothing after caret") << E << "a^" << 8 << msgAfter;
    QTest::newRow("E plus after caret") << E << "a^+2" << 8 << msgAfter;
    QTest::newRow("E double index") << E << "a^2^3" << 9 << msgDouble;
    // After the cut only "a^1" is left, with a single caret, so the double index can be seen only
    // in the text from before the cut.
    QTest::newRow("E double index of ones") << E << "a^1^1" << 9 << msgDouble;
    QTest::newRow("E two powers pass") << E << "a^2b^3" << 0 << "";
    QTest::newRow("E leading plus passes") << E << "+3a" << 0 << "";
    QTest::newRow("E sum passes") << E << "3a + 2b" << 0 << "";
    // This row and the next two break rules that belong to other topics: slashes to fractions, a
    // digit after a letter and a leading zero to indices.
    QTest::newRow("E slash tests do not apply") << E << "3//4" << 0 << "";
    QTest::newRow("E digit after letter does not apply") << E << "a2" << 0 << "";
    QTest::newRow("E leading zero does not apply") << E << "03a" << 0 << "";
    // The leading-caret test reads the answer once its "^1" pieces are cut out.
    QTest::newRow("E stray ^1 before a letter reads a") << E << "^1a" << 0 << "";
    QTest::newRow("E stray ^1 before a sign reads -25x") << E << "^1-25x" << 0 << "";
    QTest::newRow("E stray ^1 after blanks") << E << " ^1 + 3b" << 0 << "";

    // Fractions.
    QTest::newRow("F empty") << F << "  " << 1 << msgNoAnswer;
    QTest::newRow("F capital") << F << "A2" << 2 << msgCapital;
    QTest::newRow("F carets not tested") << F << "a^0/3" << 0 << "";
    QTest::newRow("F three slashes") << F << "3a/b/c/d" << 10 << msgTooManySlashes;
    QTest::newRow("F minus slash") << F << "-/5" << 11 << msgBeforeSlash;
    QTest::newRow("F slash first") << F << "/5" << 12 << msgBeforeSlash;
    // With two slashes the minus stands in the place of the whole part and makes the fraction
    // negative, so test 11 applies only when there is one slash.
    QTest::newRow("F minus slash with two slashes passes") << F << "-/3/4" << 0 << "";
    QTest::newRow("F slash first with two slashes passes") << F << "/3x/4" << 0 << "";
    QTest::newRow("F double slash") << F << "3//4" << 13 << msgBetween;
    // The text starts with a slash but has two of them, so test 12 leaves it alone and the empty
    // numerator is caught as nothing between the slashes.
    QTest::newRow("F leading double slash") << F << "//4" << 13 << msgBetween;
    QTest::newRow("F ends in slash") << F << "3a/" << 14 << msgAfterSlash;
    QTest::newRow("F mixed ends in slash") << F << "1/2/" << 14 << msgAfterSlash;
    // Brackets around a single term are refused; around a sum, as in "(a+b)/(a-b)", they are
    // needed and pass.
    QTest::newRow("F brackets numerator") << F << "(3a)/b" << 15 << msgBrNum;
    QTest::newRow("F brackets answer") << F << "(3a)" << 15 << msgBrAnswer;
    // The numerator is "-(3a)", which no longer starts with its bracket, so it does not count as
    // needlessly bracketed.
    QTest::newRow("F minus belongs to numerator") << F << "-(3a)/b" << 0 << "";
    QTest::newRow("F brackets denominator") << F << "3a/(b)" << 16 << msgBrDen;
    QTest::newRow("F unpaired numerator") << F << "(a+b/c" << 17 << msgPairs;
    // A lone "(" before a single term is caught by test 16 before the pairs are counted. In the
    // next row "(c-1" has two terms, gets past test 16 and fails test 17.
    QTest::newRow("F bracket alone in denominator") << F << "a+b/(c" << 16 << msgBrDen;
    QTest::newRow("F unpaired denominator") << F << "a+b/(c-1" << 17 << msgPairs;
    QTest::newRow("F counts only") << F << ")a+b(/c" << 0 << "";
    QTest::newRow("F two bracketed parts pass") << F << "(a+b)/(a-b)" << 0 << "";

    // Indices, positive only.
    QTest::newRow("IP three carets pass") << IP << "a^2b^3c^4" << 0 << "";
    QTest::newRow("IP four carets") << IP << "a^2b^3c^4d^5" << 4 << msgTooManyCarets;
    QTest::newRow("IP four carets before zero") << IP << "a^2b^3c^4d^0" << 4 << msgTooManyCarets;
    QTest::newRow("IP negative index") << IP << "a^-2" << 6 << msgNegative;
    QTest::newRow("IP zero index") << IP << "a^0" << 5 << msgZero;
    QTest::newRow("IP double index") << IP << "a^2^3" << 9 << msgDouble;
    // An index on an index is refused however many "^" the answer has.
    QTest::newRow("IP double index among three carets") << IP << "a^2^3b^4" << 9 << msgDouble;
    QTest::newRow("IP double index at the end") << IP << "a^2b^3^4" << 9 << msgDouble;
    QTest::newRow("IP number after variable") << IP << "a2b" << 18 << msgNumberAfterVar;
    // A leading zero is refused only with something behind it; the single "0" of the next row is a
    // proper answer.
    QTest::newRow("IP leading zero") << IP << "03a^2" << 19 << msgLeadingZero;
    QTest::newRow("IP lone zero passes") << IP << "0" << 0 << "";
    QTest::newRow("IP leading plus") << IP << "+3a^2" << 20 << msgLeadingPlus;
    QTest::newRow("IP brackets not tested") << IP << "(a)" << 0 << "";
    // The index topics cut no "^1": the answer still begins with "^".
    QTest::newRow("IP stray ^1 before a letter") << IP << "^1a" << 7 << msgBefore;

    // Indices with negative.
    QTest::newRow("IN negative index passes") << IN << "a^-2" << 0 << "";
    // The first bare caret is followed by "-", which this topic allows, and the findings report no
    // later one, so the zero index goes through.
    QTest::newRow("IN later zero not looked at") << IN << "a^-2b^0" << 0 << "";
    QTest::newRow("IN zero index") << IN << "a^0" << 5 << msgZero;
    QTest::newRow("IN letter after caret") << IN << "a^b" << 8 << msgAfter;
    QTest::newRow("IN plus after caret") << IN << "a^+2" << 8 << msgAfter;
    QTest::newRow("IN caret first") << IN << "^a" << 7 << msgBefore;
    QTest::newRow("IN stray ^1 before a letter") << IN << "^1a" << 7 << msgBefore;
    QTest::newRow("IN negative double index") << IN << "a^-2^3" << 9 << msgDouble;
    QTest::newRow("IN number after variable") << IN << "3a2" << 18 << msgNumberAfterVar;
    QTest::newRow("IN lone zero passes") << IN << "0" << 0 << "";
}

// The same topic must go to prepare and to check: the first shapes the texts and findings, the
// second picks the tests that apply.
void TestAnswerCheck::notation() {
    QFETCH(Topic, topic);
    QFETCH(QString, typed);
    QFETCH(int, test);
    QFETCH(QString, message);
    const NotationResult r = AnswerNotationCheck::check(AnswerPreparation::prepare(typed, topic), topic);
    // The number is compared as well as the message because some messages are shared by two tests,
    // and only the number shows which one refused.
    QCOMPARE(r.test, test);
    QCOMPARE(r.passed, test == 0);
    QCOMPARE(r.message, message);
}

void TestAnswerCheck::notationCaret_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selStart");

    // -1 means the check asks for no cursor position. Both this refusal and the one for capitals
    // leave it so.
    QTest::newRow("tests 1 and 2 set no selection") << E << "" << -1;
    QTest::newRow("capital sets no selection") << IP << "A" << -1;
    // Expressions: the end of the respaced text now in the field ("3a + 2b^0").
    QTest::newRow("expression respaced end") << E << "3a+2b^0" << 9;
    // Other topics: the field keeps what was typed, blanks and all.
    QTest::newRow("fraction typed end") << F << "3a / " << 5;
    // Both outer blanks count, giving 4 where the blank-free text would give 2.
    QTest::newRow("indices typed end") << IP << " a2 " << 4;
}

void TestAnswerCheck::notationCaret() {
    QFETCH(Topic, topic);
    QFETCH(QString, typed);
    QFETCH(int, selStart);
    const NotationResult r = AnswerNotationCheck::check(AnswerPreparation::prepare(typed, topic), topic);
    // The position is tested for refused answers only; this stops a row whose answer unexpectedly
    // passes.
    QVERIFY(!r.passed);
    QCOMPARE(r.selStart, selStart);
}

void TestAnswerCheck::everyTopicRefusesEmptyAndCapitals() {
    for (Topic t : {E, F, IP, IN}) {
        // A null string and one of blanks alone must both count as no answer, whatever the topic
        // does with blanks.
        for (const QString& typed : {QString(), QStringLiteral("   ")}) {
            const auto r = AnswerNotationCheck::check(AnswerPreparation::prepare(typed, t), t);
            QCOMPARE(r.message, msgNoAnswer);
        }
        // "A2" also has a digit after a letter, which test 18 refuses for indices, so this shows
        // the capital being reported first.
        const auto r = AnswerNotationCheck::check(AnswerPreparation::prepare("A2", t), t);
        QCOMPARE(r.message, msgCapital);
    }
}

// The notation's letters are a to z: any other letter, however like one of them it looks,
// gets the capital-letter message, before any other test.
void TestAnswerCheck::everyTopicRefusesLettersOutsideAToZ_data() {
    QTest::addColumn<Topic>("topic");
    QTest::addColumn<QString>("typed");
    // Written as escapes because several look just like plain letters. The Kelvin sign lower-cases
    // to an ordinary k, so a check made after changing case would miss it. The mathematical x lies
    // beyond the 16-bit range and takes two QChars, so a check that looks at single QChars has to
    // cope with surrogates. The last entry adds a zero index to prove that the letter is reported
    // before test 5.
    const QList<std::pair<QByteArray, QString>> letters{
        {"Kelvin sign", QStringLiteral("12\u212A/7m")},
        {"long s", QStringLiteral("3\u017F")},
        {"Cyrillic a", QStringLiteral("5\u0430b")},
        {"fullwidth x", QStringLiteral("4\uFF58")},
        {"accented e", QStringLiteral("2\u00E9")},
        {"mathematical italic x", QStringLiteral("7\U0001D465")},
        {"with another fault", QStringLiteral("a^0\u017F")},
    };
    // Seven texts under four topics give 28 rows, and joining both names keeps each row name
    // distinct.
    for (Topic t : {E, F, IP, IN})
        for (const auto& [name, typed] : letters)
            QTest::newRow(QByteArray(topicName(t)) + " " + name) << t << typed;
}

void TestAnswerCheck::everyTopicRefusesLettersOutsideAToZ() {
    QFETCH(Topic, topic);
    QFETCH(QString, typed);
    const auto r = AnswerNotationCheck::check(AnswerPreparation::prepare(typed, topic), topic);
    QCOMPARE(r.test, 2);
    QCOMPARE(r.message, msgCapital);
}

// The guiless main creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
