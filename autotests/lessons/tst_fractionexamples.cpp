// Every worked example of the fraction revision and lesson pages is right: each step,
// read from the page file's own texts, equals the step before it as a rational function
// of the letters, evaluated exactly at many random rational points.  The reader here is
// independent of the program: its own tokenizer and evaluator over exact rationals.

#include "generators/fractionreader.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using fractest::Rational;
using fractest::ReadError;

namespace {

// The texts of a page file's controls by name.
QHash<QString, QString> textsOf(const QString& page) {
    QFile f(QStringLiteral(TQ_SOURCE_DIR "/resources/pages/%1.json").arg(page));
    // The empty result makes the test fail with "has no page file" instead of comparing nothing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QHash<QString, QString> texts;
    const QJsonArray items = QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("items")].toArray();
    for (const QJsonValue& v : items) {
        const QJsonObject o = v.toObject();
        // Items with no name, or whose text is an array of lines, are left out, so a step that
        // refers to one is reported as a missing name. If a name occurs twice, the later text
        // replaces the earlier.
        if (o.contains(QStringLiteral("name")) && o[QStringLiteral("text")].isString())
            texts.insert(o[QStringLiteral("name")].toString(), o[QStringLiteral("text")].toString());
    }
    return texts;
}

// A step written with the page's texts: [k] is lesson fraction k (Fk N over Fk D),
// {A/B} the text of control A over that of B, each a whole in brackets; {A} the text of A
// in brackets, <A> the text of A as it stands (a factor "x 4" beside a numerator).
QString expand(const QString& step, const QHash<QString, QString>& texts, QString* missing) {
    // Capture 1 holds the number of [k], captures 2 and 3 the names in {A/B}, and capture 4 the
    // name in <A>. For {A} only capture 2 is filled, which is why the loop below tests the others
    // first and leaves it to the last branch.
    static const QRegularExpression ref(QStringLiteral(R"(\[(\d+)\]|\{(\w+)(?:/(\w+))?\}|<(\w+)>)"));
    QString out;
    qsizetype at = 0;
    // The brackets keep a text such as "5a – 2" whole when the step divides or multiplies it; the
    // <A> branch strips them off again. An unknown name is noted in *missing and the expansion
    // goes on with an empty text, so the caller must look at *missing before it evaluates the
    // result.
    auto text = [&](const QString& name) {
        if (!texts.contains(name))
            *missing = name;
        return QStringLiteral("(") + texts.value(name) + QStringLiteral(")");
    };
    for (auto it = ref.globalMatch(step); it.hasNext();) {
        const auto m = it.next();
        out += step.mid(at, m.capturedStart() - at);
        // [3] becomes "((text of F3N)/(text of F3D))". The outer pair matters after "÷": the
        // evaluator works from left to right, so without it 1 ÷ 2/3 would come out as 1/6 and not
        // as 3/2.
        if (!m.captured(1).isEmpty())
            out += QLatin1Char('(') + text(QStringLiteral("F%1N").arg(m.captured(1))) + QLatin1Char('/') +
                   text(QStringLiteral("F%1D").arg(m.captured(1))) + QLatin1Char(')');
        else if (!m.captured(3).isEmpty())
            out += QLatin1Char('(') + text(m.captured(2)) + QLatin1Char('/') + text(m.captured(3)) + QLatin1Char(')');
        else if (!m.captured(4).isEmpty())
            out += text(m.captured(4)).mid(1).chopped(1);
        else
            out += text(m.captured(2));
        // Marks where the copied text ends, so that signs between references survive: for "[1] +
        // [2]" the second round copies " + " first, and the return adds what follows the last
        // reference.
        at = m.capturedEnd();
    }
    return out + step.mid(at);
}

// The notation of the pages: digits, the letters a to d, "x" and "÷" for times and divided
// by, the en dash or "-" for minus, brackets, and factors side by side (blanks between
// them or not) multiplied.
class Evaluator {
public:
    // Each token is one character and blanks are dropped, so "12 b c" and "12bc" read alike. Both
    // kinds of minus become "-" and "÷" becomes "/", so the methods below know one sign for each
    // operation.
    Evaluator(const QString& text, const QHash<QChar, Rational>& values) : m_values(values) {
        for (const QChar c : text) {
            if (c.isSpace())
                continue;
            m_tokens << (c == QChar(0x2013) ? QChar('-') : c == QChar(0xF7) ? QChar('/') : c);
        }
    }
    // Reads the text by recursive descent: sum() calls product(), which calls signedFactor() and
    // factor(), and a bracket leads back to sum(). Whatever is left over, such as the last bracket
    // of "(3a))", is an error. The reading position is not set back, so an Evaluator gives its
    // value once.
    Rational value() {
        const Rational r = sum();
        if (m_at != m_tokens.size())
            throw ReadError("unread text at " + std::to_string(m_at));
        return r;
    }

private:
    // Past the end this gives a null character, which is no sign, digit, letter or bracket, so the
    // loops below stop there without a bounds check of their own.
    QChar peek() const { return m_at < m_tokens.size() ? m_tokens[m_at] : QChar(); }
    // Terms are taken from left to right, each product read whole before the next sign: 5 - 2 - 1
    // is 2, and 1 + 1/3 is 4/3.
    Rational sum() {
        Rational r = product();
        while (peek() == '+' || peek() == '-') {
            const bool minus = m_tokens[m_at++] == '-';
            const Rational t = product();
            r = minus ? r - t : r + t;
        }
        return r;
    }
    // Tells whether a factor follows with no sign between. A minus is not counted, or "3 - a"
    // would be read as 3 times -a.
    bool startsFactor() const {
        const QChar c = peek();
        return c.isDigit() || c == '(' || (c >= 'a' && c <= 'd');
    }
    // "x", "/" and factors side by side rank equally and go from left to right, so with a = 2,
    // "6/2a" is (6/2) times 2, which is 6. A denominator of several factors therefore needs
    // brackets, which expand() puts round the texts it inserts.
    Rational product() {
        Rational r = signedFactor();
        for (;;) {
            if (peek() == 'x' || peek() == '/') {
                const bool divide = m_tokens[m_at++] == '/';
                // After a written sign the factor may have a minus of its own, as in "3 x -2".
                const Rational f = signedFactor();
                r = divide ? r / f : r * f;
            } else if (startsFactor()) {
                // factor() is enough here, since startsFactor() has already ruled out a minus.
                r = r * factor();
            } else {
                return r;
            }
        }
    }
    // Calls itself so that several minus signs in a row each turn the sign. The minus takes in a
    // whole bracket: "–(11 – 5a)" is 5a – 11.
    Rational signedFactor() {
        if (peek() == '-') {
            ++m_at;
            return -signedFactor();
        }
        return factor();
    }
    Rational factor() {
        const QChar c = peek();
        if (c == '(') {
            ++m_at;
            const Rational r = sum();
            // Also catches text that ends inside the bracket, because peek() then gives the null
            // character.
            if (peek() != ')')
                throw ReadError("a bracket is not closed");
            ++m_at;
            return r;
        }
        if (c.isDigit()) {
            // Takes the whole run of digits: "12bc" gives 12 here, and product() then multiplies
            // by b and c.
            std::int64_t n = 0;
            while (peek().isDigit())
                n = n * 10 + m_tokens[m_at++].digitValue();
            return Rational(n);
        }
        if (c >= 'a' && c <= 'd') {
            // randomPoint() gives a value to each of the letters a to d, so the lookup finds one
            // for every letter accepted here.
            ++m_at;
            return m_values.value(c);
        }
        // Reached by a character outside the notation and by a missing operand, as in "3 x". It is
        // thrown and not skipped, so a misread text can't pass as a right one.
        throw ReadError(std::string("unexpected ") + QString(c).toStdString());
    }

    QList<QChar> m_tokens;
    qsizetype m_at = 0;
    QHash<QChar, Rational> m_values;
};

// One worked example. The page name goes straight into the file path, so its capitals count where
// file names are case-sensitive, as with helpWindow112. The name only tells the rows of one page
// apart, and the steps are patterns for expand(), not the page's finished texts.
struct Example {
    const char* page;
    const char* name;
    QStringList steps;
};

// Each example's steps in the order the page writes them; every step after the first
// follows an "=" on the page.
const QList<Example>& examples() {
    // A step such as "({F3N} x 3)/({F3D} x 3)" writes the multiplier itself and applies it above
    // and below the line, so the value stays the same. "{W1} + [13]" is a mixed number, a whole
    // plus a fraction. Both the test rows and the page count are taken from this list.
    static const QList<Example> all{
        {"Revision11", "adding over the LCM 24a",
         {"{StaticText40/StaticText44} + {StaticText41/StaticText43}",
          "{StaticText13/StaticText17} + {StaticText14/StaticText16}",
          "({StaticText18} <StaticText25>)/({StaticText22} <StaticText24>) + ({StaticText19} <StaticText27>)/({StaticText21} <StaticText26>)",
          "{StaticText28/StaticText32} + {StaticText29/StaticText31}", "{StaticText35/StaticText36}"}},
        {"Revision12", "subtracting over 3(5a + 6)(4a - 3)",
         {"{StaticText40/StaticText44} - {StaticText41/StaticText43}",
          "{StaticText10/StaticText16} - {StaticText21/StaticText29}",
          "{StaticText10/StaticText16} - {StaticText13/StaticText15}",
          "({StaticText10} <StaticText25>)/({StaticText16} <StaticText24>) - ({StaticText13} <StaticText27>)/({StaticText15} <StaticText26>)",
          "{StaticText28/StaticText32}", "{StaticText35/StaticText36}", "{StaticText17/StaticText18}"}},
        {"Revision13", "multiplying with two cancellings",
         {"{StaticText40/StaticText44} x {StaticText41/StaticText43}", "{StaticText4/StaticText8} x {StaticText5/StaticText7}",
          "{StaticText18/StaticText22}", "{StaticText28/StaticText32}"}},
        {"Revision13", "dividing by turning the divisor over",
         {"{StaticText34/StaticText39} ÷ {StaticText35/StaticText37}", "{StaticText51/StaticText55} x {StaticText52/StaticText54}",
          "{StaticText13/StaticText14}", "{StaticText21/StaticText29}"}},
        {"Revision14", "cancelling the group (2a + 3)",
         {"{StaticText40/StaticText44} x {StaticText41/StaticText43}", "{StaticText5/StaticText9} x {StaticText6/StaticText8}",
          "{StaticText10/StaticText13}"}},
        {"Revision14", "dividing and cancelling the group (4a - 5)",
         {"{StaticText17/StaticText21} ÷ {StaticText18/StaticText20}", "{StaticText23/StaticText27} x {StaticText24/StaticText26}",
          "{StaticText30/StaticText34} x {StaticText31/StaticText33}", "{StaticText37/StaticText39}", "{StaticText47/StaticText48}"}},
        {"HelpWindow101", "Example 1", {"[1] + [2]", "({F3N} x 3)/({F3D} x 3) + ({F4N} x 2)/({F4D} x 2)", "[5] + [6]", "[7]"}},
        {"HelpWindow101", "Example 2", {"[8] - [9]", "({F10N} x 5)/({F10D} x 5) - ({F11N} x 2)/({F11D} x 2)", "[12] - [13]", "[14]", "-[26]"}},
        {"HelpWindow101", "Example 3", {"[15] + [16]", "[17] + ({F18N} x 2)/({F18D} x 2)", "[19] + [20]", "[21]"}},
        {"HelpWindow101", "Example 4", {"[22] - [23]", "({F24N} x 8)/({F24D} x 8) - ({F25N} x 5)/({F25D} x 5)", "[27] - [28]", "[29]"}},
        {"HelpWindow102", "Example 1", {"[1] + [2]", "[3]", "[4]", "[5]"}},
        {"HelpWindow102", "Example 2", {"[6] + [7]", "({F8N} x 2)/({F8D} x 2) + [9]", "[10] + [11]", "[12]"}},
        {"HelpWindow102", "Example 3", {"[13] - [14]", "({F15N} x 3)/({F15D} x 3) - ({F16N} x 10)/({F16D} x 10)", "[17]", "[18]", "[19]", "[20]"}},
        {"HelpWindow103", "Example 1", {"[1] + [2]", "({F3N} x (4a - 5))/({F3D} x (4a - 5)) + ({F4N} x (5a - 4))/({F4D} x (5a - 4))", "[5]", "[6]", "[7]", "[8]"}},
        {"HelpWindow103", "Example 2", {"[9] + [10]", "[11] + [12]", "({F13N} x (11a + 6))/({F13D} x (11a + 6)) + ({F14N} x 4(a + 2))/({F14D} x 4(a + 2))", "[15]", "[16]", "[17]"}},
        {"HelpWindow104", "Example 1", {"[1] - [2]", "[3] - [4]", "[5] - [6]", "[7]", "[8]", "[9]"}},
        {"HelpWindow104", "Example 2", {"[10] - [11]", "[12] - [13]", "[14] - [15]", "[16]", "[17]"}},
        {"HelpWindow105", "Example 1", {"[1] x [2]", "[3] x [4]", "[5]", "[6]"}},
        {"HelpWindow105", "Example 2", {"[7] x [8]", "[9] x [10]", "[11]", "[12]"}},
        {"HelpWindow105", "Example 3", {"[13] x [14]", "[15] x [16]", "[17]", "[18]"}},
        {"HelpWindow105", "Example 4", {"[19] x [20]", "[21] x [22]", "[23]", "[24]"}},
        {"HelpWindow106", "Example 1", {"[1] ÷ [2]", "[3] x [4]", "[5]", "[6]"}},
        {"HelpWindow106", "Example 2", {"[7] ÷ [8]", "[9] x [10]", "[11]", "[12]"}},
        {"HelpWindow106", "Example 3", {"[13] ÷ [14]", "[15] x [16]", "[17]", "[18]"}},
        {"HelpWindow106", "Example 4", {"[19] ÷ [20]", "[21] x [22]", "[23]", "[24]"}},
        {"HelpWindow107", "Example 1", {"[1] x [2]", "[3] x [4]", "[5]", "[6]"}},
        {"HelpWindow107", "Example 2", {"[7] x [8]", "[9] x [10]", "[11]", "[12]"}},
        {"HelpWindow107", "Example 3", {"[13] x [14]", "[15] x [16]", "[17]", "[18]"}},
        {"HelpWindow108", "Example 1", {"[1] ÷ [2]", "[3] x [4]", "[5]", "[6]"}},
        {"HelpWindow108", "Example 2", {"[7] ÷ [8]", "[9] x [10]", "[11]", "[12]"}},
        {"HelpWindow108", "Example 3", {"[13] ÷ [14]", "[15] x [16]", "[17]", "[18]"}},
        {"HelpWindow109", "Example 1", {"[1] x [2]", "[3] x [4]", "[5] x [6]", "[7]", "[8]"}},
        {"HelpWindow109", "Example 2", {"[9] x [10]", "[11] x [12]", "[13] x [14]", "[15]", "[16]"}},
        {"HelpWindow110", "Example 1", {"[1] ÷ [2]", "[3] x [4]", "[5] x [6]", "[7]", "[8]"}},
        {"HelpWindow110", "Example 2", {"[9] ÷ [10]", "[11] x [12]", "[13] x [14]", "[15]", "[16]"}},
        {"HelpWindow111", "Example 1", {"[1] x [2]", "[3] x [4]", "[5]", "[6]"}},
        {"HelpWindow111", "Example 2", {"[7] x [8]", "[9] x [10]", "[11]", "[12]", "{W1} + [13]"}},
        {"helpWindow112", "Example 1", {"[1] ÷ [2]", "[3] x [4]", "[5]", "[6]"}},
        {"helpWindow112", "Example 2", {"[7] ÷ [8]", "[9] x [10]", "[11]", "[12]", "{W1} + [13]"}},
    };
    return all;
}

} // namespace

class TestFractionExamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyStepEqualsTheOneBefore_data();
    void everyStepEqualsTheOneBefore();
    void theReaderCatchesAWrongStep();
    void everyFractionPageHasItsExamples();
};

void TestFractionExamples::everyStepEqualsTheOneBefore_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("steps");
    for (const Example& e : examples())
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(e.page), QLatin1String(e.name))))
            << QString::fromLatin1(e.page) << e.steps;
}

namespace {

// The value of each step at one point; an empty list where a denominator is 0 there.
QList<Rational> valuesAt(const QStringList& texts, const QHash<QChar, Rational>& point) {
    QList<Rational> values;
    // One step with no value drops the whole point. Where 2a + 3 cancels, a = -3/2 makes the
    // earlier steps undefined though the last may still have a value, so the steps can't be
    // compared there.
    for (const QString& t : texts) {
        try {
            values << Evaluator(t, point).value();
        } catch (const ReadError& e) {
            // A zero denominator is told from unreadable notation only by how the message begins.
            // With any other wording it would be thrown on and fail the test instead of skipping
            // the point.
            if (QByteArray(e.what()).startsWith("division by zero"))
                return {};
            throw;
        }
    }
    return values;
}

// Each letter gets a fraction with a numerator from -19 to 19 and a denominator from 1 to 11,
// since bounded() leaves out its upper limit. A numerator of 0 is drawn again, because a
// denominator such as 24a would vanish; one such as 4a - 5 can still be 0, which valuesAt() deals
// with.
QHash<QChar, Rational> randomPoint(QRandomGenerator& random) {
    QHash<QChar, Rational> point;
    for (const QChar letter : QStringLiteral("abcd")) {
        std::int64_t n = 0;
        while (n == 0)
            n = random.bounded(-19, 20);
        point.insert(letter, Rational(n, random.bounded(1, 12)));
    }
    return point;
}

} // namespace

void TestFractionExamples::everyStepEqualsTheOneBefore() {
    QFETCH(QString, page);
    QFETCH(QStringList, steps);
    const QHash<QString, QString> texts = textsOf(page);
    QVERIFY2(!texts.isEmpty(), qPrintable(page + QStringLiteral(" has no page file")));
    QStringList written;
    for (const QString& s : steps) {
        QString missing;
        written << expand(s, texts, &missing);
        // Checked before anything is evaluated: an empty text would expand to "()" and show up as
        // unreadable notation, hiding the name that was not found.
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no text named %1").arg(missing)));
    }
    // The fixed seed gives every row the same points in each run, so a failure can be repeated.
    QRandomGenerator random(20261217);
    int points = 0;
    // Aims at 40 points where every step has a value. A point with a zero denominator uses up a
    // try but is not counted, and the limit of 400 ends the loop for steps that hardly ever have a
    // value.
    for (int tries = 0; points < 40 && tries < 400; ++tries) {
        QList<Rational> values;
        try {
            values = valuesAt(written, randomPoint(random));
        } catch (const ReadError& e) {
            // Only notation errors arrive here, as valuesAt() turns a division by zero into an
            // empty list.
            QFAIL(qPrintable(QStringLiteral("unreadable: %1 (%2)").arg(written.join(QStringLiteral(" = ")), e.what())));
        }
        if (values.isEmpty())
            continue;
        ++points;
        // Comparing neighbours is enough for the whole chain to be equal, and it lets the message
        // name the very step that goes wrong.
        for (qsizetype k = 1; k < values.size(); ++k)
            QVERIFY2(values[k] == values[k - 1],
                     qPrintable(QStringLiteral("%1  is not  %2  (%3 against %4)")
                                    .arg(written[k], written[k - 1], values[k].text(), values[k - 1].text())));
    }
    // Without this, an example whose steps have no value at any point would pass with nothing
    // compared.
    QCOMPARE(points, 40);
}

// The reader itself: a step that differs by one sign or one digit is caught.
void TestFractionExamples::theReaderCatchesAWrongStep() {
    QRandomGenerator random(7);
    // One point is enough for the unequal pairs below: they differ by -4/(15c) and by -1, neither
    // of which is 0 for any value of the letters.
    const QHash<QChar, Rational> point = randomPoint(random);
    auto same = [&](const QString& x, const QString& y) {
        return Evaluator(x, point).value() == Evaluator(y, point).value();
    };
    // From left to right this is 3a/10 x 6 / 4a = 18a/40a = 9/20, which holds because a is not 0.
    QVERIFY(same(QStringLiteral("(3 a)/(10) x (6)/(4 a)"), QStringLiteral("9/20")));
    QVERIFY(same(QStringLiteral("–(11 – 5a)"), QStringLiteral("5a – 11")));
    QVERIFY(same(QStringLiteral("(12 b c)"), QStringLiteral("12bc")));
    // Fails if the sum were taken before the division, which would give 2/3.
    QVERIFY(same(QStringLiteral("1 + (1)/(3)"), QStringLiteral("(4)/(3)")));
    QVERIFY(!same(QStringLiteral("(5a – 2)/(3c x 5)"), QStringLiteral("(5a + 2)/(15c)")));
    QVERIFY(!same(QStringLiteral("(50a – 57)"), QStringLiteral("(50a – 56)")));
}

// Every fraction page is read above.
void TestFractionExamples::everyFractionPageHasItsExamples() {
    // A set, because a page has up to four examples in the list and must count once.
    QSet<QString> pages;
    for (const Example& e : examples())
        pages.insert(QString::fromLatin1(e.page));
    // Four Revision pages, 11 to 14, and twelve help pages, 101 to 112. A page added to or dropped
    // from the list changes this number.
    QCOMPARE(pages.size(), 16);
}

QTEST_MAIN(TestFractionExamples)
#include "tst_fractionexamples.moc"
