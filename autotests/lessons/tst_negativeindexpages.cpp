// The negative-indices lesson chain, from the zero index to numeric bases with negative
// powers: every worked example read off the built page (lines, raised indices and
// stacked fractions placed where they stand) and checked step by step as exact
// monomials; Help Me opens every page the index generators can name, alone; the tutorial
// walks the chain both ways.

#include "generators/indexsumreader.h"
#include "support/stateprobe.h"
#include "generators/indices/getsumsindices.h"
#include "lessons/pageengine.h"
#include "lessons/pageprobe.h"
#include "lessons/pagewindow.h"
#include "platform/controls.h"
#include "platform/fontmapper.h"
#include "platform/randomsource.h"
#include "support/seededrandomsource.h"
#include "platform/windowregistry.h"
#include "practice/helppagedispatch.h"
#include "state/module1.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <set>

using namespace tq;
using tq::testing::click;
using tq::testing::openPages;

namespace {

// The order is the tutorial's Next order, and both the walking tests and the data rows rely on it.
// HelpWindow300 and HelpWindow300A come before the fifteen pages that the Help Me tests reach by
// the codes 301 to 315.
const QStringList kChain{"HelpWindow300", "HelpWindow300A", "HelpWindow301", "HelpWindow302", "HelpWindow303",
                         "HelpWindow304", "HelpWindow305", "HelpWindow306", "HelpWindow307", "HelpWindow308",
                         "HelpWindow309", "HelpWindow310", "HelpWindow311", "HelpWindow312", "HelpWindow313",
                         "HelpWindow314", "HelpWindow315"};

// ---------------------------------------------------------------------------------------
// An exact monomial: a rational coefficient times whole powers of letters (the index
// sums' test reader's term), with the operations the pages' working needs.

using Monomial = indexreader::Term;

// The left operand is taken by value and changed in place, so the caller's monomial stays as it
// was. The same holds for over() and power(), which lets the reader combine partial results
// freely.
Monomial times(Monomial a, const Monomial& b) {
    a.times(b, 1);
    return a;
}
Monomial over(Monomial a, const Monomial& b) {
    a.times(b, -1);
    return a;
}
Monomial power(Monomial a, int n) {
    a.raise(n);
    return a;
}
// Numerator and denominator are compared one by one, with no cross-multiplying, so two equal
// values match only if both are held in the same reduced form: 6/2 must already stand as 3/1.
bool same(const Monomial& a, const Monomial& b) {
    if (a.coefficient.num != b.coefficient.num || a.coefficient.den != b.coefficient.den)
        return false;
    // The letters of both sides are gathered first, so a letter found on one side alone is still
    // compared. A missing letter reads as index 0, so a^0 equals a plain 1.
    QSet<QChar> letters;
    for (auto it = a.indices.cbegin(); it != a.indices.cend(); ++it)
        letters << it.key();
    for (auto it = b.indices.cbegin(); it != b.indices.cend(); ++it)
        letters << it.key();
    for (QChar l : letters)
        if (a.indices.value(l) != b.indices.value(l))
            return false;
    return true;
}
// Spells a monomial for failure messages, leaving out letters whose index has come to 0. A
// coefficient of 3/2 with a to the power -4 becomes "3/2 a^-4".
QString spelled(const Monomial& m) {
    QString s = QString::number(m.coefficient.num);
    if (m.coefficient.den != 1)
        s += QLatin1Char('/') + QString::number(m.coefficient.den);
    for (auto it = m.indices.cbegin(); it != m.indices.cend(); ++it)
        if (it.value() != 0)
            s += QStringLiteral(" %1^%2").arg(it.key()).arg(it.value());
    return s;
}

// Reads the lesson pages' notation, written out in one line: "x" and "÷" between terms,
// worked strictly from left to right; a term's coefficient, letters, brackets and powers
// side by side bind tighter; "^(...)" an index, itself a whole-number sum, difference or
// product; "{n/d}" a stacked fraction.  Blanks separate nothing.
class Reader {
public:
    // Reads one side of an equation by recursive descent: expression, term, powered, primary, with
    // separate rules for indices. The whole text must be used up, so anything left after a valid
    // beginning is an error. `error` is written only on failure, with the position and the text.
    static std::optional<Monomial> read(const QString& text, QString* error) {
        Reader r(text);
        std::optional<Monomial> m = r.expression();
        if (m && r.peek() != QChar())
            r.fail(QStringLiteral("unexpected '%1'").arg(r.peek()));
        // The error text decides the outcome, not the optional: left-over characters are reported
        // here even though expression() returned a value.
        if (!r.m_error.isEmpty()) {
            *error = r.m_error + QStringLiteral(" at %1 in \"%2\"").arg(r.m_pos).arg(text);
            return std::nullopt;
        }
        return m;
    }

private:
    explicit Reader(const QString& text) : m_text(text) {}

    static bool isMinus(QChar c) { return c == u'-' || c == QChar(0x2013); }
    // Skips blanks by moving m_pos, so a look ahead also advances to the next character that
    // counts. At the end it gives a null QChar, which matches none of the reader's symbols and so
    // ends each loop.
    QChar peek() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    // The first failure is kept. Callers add their own message while unwinding, and "a whole
    // number expected in an index" must not be replaced by the vaguer "an index expected".
    void fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why;
    }
    // "x" is shut out here because it is the multiplication sign. That also keeps it from reaching
    // primary(), which would otherwise take it as a letter.
    bool startsFactor(QChar c) const {
        return c.isDigit() || (c.isLower() && c != u'x') || c == u'(' || c == u'{';
    }

    // Each operator is applied to the value so far as soon as its right side is read, which gives
    // the left-to-right order: 12 ÷ 2 x 3 goes 12, 6, 18. A plus or minus after a term is not an
    // operator here; it ends the expression and read() then reports it.
    std::optional<Monomial> expression() {
        std::optional<Monomial> value = term();
        for (QChar c = peek(); value && (c == u'x' || c == QChar(0x00F7)); c = peek()) {
            ++m_pos;
            std::optional<Monomial> rhs = term();
            if (!rhs)
                return std::nullopt;
            value = c == u'x' ? times(*value, *rhs) : over(*value, *rhs);
        }
        return value;
    }

    // Multiplies factors standing side by side before the caller sees an operator, so 6a ÷ 2a
    // divides by the whole of 2a and gives 3.
    std::optional<Monomial> term() {
        bool negative = false;
        while (isMinus(peek())) {
            negative = !negative;
            ++m_pos;
        }
        std::optional<Monomial> product;
        while (startsFactor(peek())) {
            std::optional<Monomial> f = powered();
            if (!f)
                return std::nullopt;
            product = product ? times(*product, *f) : *f;
        }
        if (!product) {
            fail(QStringLiteral("a term expected"));
            return std::nullopt;
        }
        // The sign goes on after the powers are worked, so -2^(2) reads as -4, while (-2)^(2)
        // reads as 4.
        if (negative)
            product->coefficient.num = -product->coefficient.num;
        return product;
    }

    // A power belongs to the one primary before it: in 3a^(2) only the a is squared, while in
    // (3a^(-2))^(-2) the bracket is the base and the result is a^4 / 9.
    std::optional<Monomial> powered() {
        std::optional<Monomial> base = primary();
        if (!base)
            return std::nullopt;
        // The character is tested directly and not through peek(), so "^" must follow its base
        // with no blank between. readPage() keeps to this by inserting an index right after a
        // non-blank character.
        if (m_pos < m_text.size() && m_text[m_pos] == u'^') {
            ++m_pos;
            if (peek() != u'(') {
                fail(QStringLiteral("'(' expected after ^"));
                return std::nullopt;
            }
            ++m_pos;
            std::optional<qint64> n = indexSum();
            if (!n || peek() != u')') {
                fail(QStringLiteral("an index expected"));
                return std::nullopt;
            }
            ++m_pos;
            return power(*base, int(*n));
        }
        return base;
    }

    // Reads one number, letter, bracket or stacked fraction, without any power. A run of digits is
    // a single number, so 12^(2) is 144.
    std::optional<Monomial> primary() {
        const QChar c = peek();
        if (c.isDigit()) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            Monomial m;
            m.coefficient.num = m_text.mid(start, m_pos - start).toLongLong();
            return m;
        }
        if (c.isLower()) {
            ++m_pos;
            Monomial m;
            m.indices[c] = 1;
            return m;
        }
        if (c == u'(' || c == u'{') {
            ++m_pos;
            std::optional<Monomial> inner = expression();
            if (!inner)
                return std::nullopt;
            // The numerator's expression stops by itself at "/", since only "x" and "÷" carry it
            // on. The denominator is read as a whole before dividing, so {6 / 2 x 3} is 1, whereas
            // 6 ÷ 2 x 3 is 9.
            if (c == u'{') {
                if (peek() != u'/') {
                    fail(QStringLiteral("'/' expected in a fraction"));
                    return std::nullopt;
                }
                ++m_pos;
                std::optional<Monomial> below = expression();
                if (!below)
                    return std::nullopt;
                inner = over(*inner, *below);
            }
            if (peek() != (c == u'(' ? u')' : u'}')) {
                fail(QStringLiteral("a closing bracket expected"));
                return std::nullopt;
            }
            ++m_pos;
            return inner;
        }
        fail(QStringLiteral("a number, letter or bracket expected"));
        return std::nullopt;
    }

    // Whole-number index arithmetic: + and - (hyphen or en dash) over x, brackets, signs.
    std::optional<qint64> indexSum() {
        // Products are read before sums, again from left to right. For 9 – (-5) x 2 the right side
        // comes back as -10, and 9 minus -10 gives 19.
        std::optional<qint64> sum = indexProduct();
        for (QChar c = peek(); sum && (c == u'+' || isMinus(c)); c = peek()) {
            ++m_pos;
            std::optional<qint64> rhs = indexProduct();
            if (!rhs)
                return std::nullopt;
            sum = c == u'+' ? *sum + *rhs : *sum - *rhs;
        }
        return sum;
    }
    // Inside an index "x" can only be multiplication, because index arithmetic accepts whole
    // numbers, signs and brackets but no letters.
    std::optional<qint64> indexProduct() {
        std::optional<qint64> product = indexSigned();
        while (product && peek() == u'x') {
            ++m_pos;
            std::optional<qint64> rhs = indexSigned();
            if (!rhs)
                return std::nullopt;
            *product *= *rhs;
        }
        return product;
    }
    // A sign applies to what follows it by recursion, so repeated signs cancel in pairs: --3 is 3.
    // A bracket starts a fresh sum, which is how a signed number can stand after a minus.
    std::optional<qint64> indexSigned() {
        const QChar c = peek();
        if (isMinus(c)) {
            ++m_pos;
            std::optional<qint64> v = indexSigned();
            return v ? std::optional<qint64>(-*v) : std::nullopt;
        }
        if (c == u'(') {
            ++m_pos;
            std::optional<qint64> v = indexSum();
            if (!v || peek() != u')') {
                fail(QStringLiteral("')' expected in an index"));
                return std::nullopt;
            }
            ++m_pos;
            return v;
        }
        if (c.isDigit()) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            return m_text.mid(start, m_pos - start).toLongLong();
        }
        fail(QStringLiteral("a whole number expected in an index"));
        return std::nullopt;
    }

    QString m_text;
    // Index of the next unread character. It does not go back, as the grammar can always choose
    // its rule from the next character.
    qsizetype m_pos = 0;
    QString m_error;
};

// ---------------------------------------------------------------------------------------
// Reading a built page: its black working texts put together into one line each.

struct Piece {
    // Points to the page's own control and is not owned here, so a Piece must not be used after
    // its page is gone.
    StaticText* text = nullptr;
    QRect box;
    QString s;
    int size = 0;
    bool bold = false;
};

// Measures any string in this piece's font, size and weight. Passing the first k characters of a
// piece tells how far across the window its k-th character ends, which is what placing indices and
// fractions rests on.
double widthOf(const Piece& p, const QString& s) {
    TextStyle style;
    style.font = p.text->TextFont();
    style.size = p.size;
    style.bold = p.bold;
    return FontMapper::width(style, s);
}

// Where the middle of a text's ink stands across the window.
double centreOf(const Piece& p) {
    // An alignment of 1 is treated as centred in the box, any other as starting at the left edge.
    // For a box at 100 that is 60 wide with text 20 wide, the middle is 130 if centred and 110 if
    // not.
    const double w = widthOf(p, p.s);
    return p.box.left() + (StateProbe::TextAlign(*p.text) == 1 ? p.box.width() / 2.0 : w / 2);
}

struct Insert {
    // The number of characters of the host text that stand before the insert, counted in the text
    // as it was before anything was put in.
    qsizetype at;
    QString what;
};

struct Line {
    Piece piece;
    QList<Insert> inserts;

    // Builds the line from the untouched text, so one insert does not shift the position of the
    // next: "a x b" with "^(2)" at 1 and "^(3)" at 5 gives "a^(2) x b^(3)". The sort is stable, so
    // inserts at one position keep the order in which they were added, indices before fractions.
    QString read() const {
        QList<Insert> sorted = inserts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Insert& a, const Insert& b) { return a.at < b.at; });
        QString out;
        qsizetype from = 0;
        for (const Insert& i : sorted) {
            out += piece.s.mid(from, i.at - from) + i.what;
            from = i.at;
        }
        return out + piece.s.mid(from);
    }
};

// Where in `host` a piece that begins at x stands: after the character whose end lies
// nearest x (an index follows its base, so a blank before it does not count), within
// `slack` pixels; -1 when none does.
qsizetype placeAfter(const Piece& host, int x, double slack, bool afterBlank) {
    qsizetype best = -1;
    // Starting at `slack` with a strict comparison makes it an open limit, and on a tie the
    // earlier position wins. If a host at 100 has two characters 8 wide, an x of 117 is 9 off the
    // first and 1 off the second, so a slack of 3 gives 2.
    double bestError = slack;
    for (qsizetype k = 1; k <= host.s.size(); ++k) {
        if (!afterBlank && host.s[k - 1] == u' ')
            continue;
        // With `afterBlank` a place must follow a blank and lie before the end of the text. A
        // fraction at the very end is therefore left for the caller to handle.
        if (afterBlank && (k >= host.s.size() || host.s[k - 1] != u' '))
            continue;
        const double error = std::abs(host.box.left() + widthOf(host, host.s.left(k)) - x);
        if (error < bestError) {
            bestError = error;
            best = k;
        }
    }
    return best;
}

// Headings and captions may be black like the working but hold no mathematics. If they got in,
// they could also raise the working size found by readPage().
bool isLabel(const QString& s) {
    return s.startsWith(QLatin1String("Example")) || s == QLatin1String("Simplify") ||
           s == QLatin1String("(Answer)");
}

// The working of a page: each line of black working text with its indices and fractions
// put in place, its leading words dropped; `unplaced` lists the black texts that found
// no place (a reading fault).
struct PageReading {
    QList<Line> lines;
    QStringList unplaced;
};

// Works in a fixed order: collect the black texts, pair the fractions, take the remaining texts of
// the largest size as lines, then place the indices, then the fractions. Fractions are paired
// first so that their parts are not mistaken for lines or indices, and indices come before
// fractions so that a denominator is complete when it is written out.
PageReading readPage(PageWindow* w) {
    QList<Piece> pieces;
    int baseSize = 0;
    for (Control* c : w->controls()) {
        auto* t = qobject_cast<StaticText*>(c);
        if (!t || t->TextColor() != QColor(Qt::black) || isLabel(t->Text()))
            continue;
        pieces.append({t, t->widget()->geometry(), t->Text(), t->TextSize(), t->Bold()});
        // The largest size among the black texts counts as the working size. Smaller texts that
        // belong to no fraction are then taken as raised indices.
        baseSize = std::max(baseSize, t->TextSize());
    }
    // Stacked fractions: an underlined numerator over the nearest text below it.
    struct Fraction {
        // Both numbers are positions in `pieces`. The indices of the denominator are kept here
        // because it is not one of the lines and has no insert list of its own.
        int numerator;
        int denominator;
        QList<Insert> denominatorIndices;
    };
    QList<Fraction> fractions;
    QSet<int> used;
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].text->Underline())
            continue;
        int best = -1;
        for (int j = 0; j < pieces.size(); ++j) {
            const QRect& n = pieces[i].box;
            const QRect& d = pieces[j].box;
            // The denominator's top must be 8 to 20 pixels below the numerator's, and its left
            // edge between 4 pixels left of the numerator's box and that box's right edge. For a
            // numerator with top 100, left 50 and right 80, that means a top of 108 to 120 and a
            // left of 46 to 80.
            if (j == i || pieces[j].text->Underline() || d.top() < n.top() + 8 || d.top() > n.top() + 20 ||
                d.left() < n.left() - 4 || d.left() > n.right())
                continue;
            if (pieces[j].size < 10 || pieces[j].s.trimmed().isEmpty())
                continue;
            // The denominator itself rather than its raised index: the larger text, then
            // the one centred nearest under the numerator's text.
            const auto offCentre = [&](int k) {
                return std::abs(pieces[k].box.left() + widthOf(pieces[k], pieces[k].s) / 2 - centreOf(pieces[i]));
            };
            if (best < 0 || pieces[j].size > pieces[best].size ||
                (pieces[j].size == pieces[best].size && offCentre(j) < offCentre(best)))
                best = j;
        }
        // An underlined text with nothing fitting below it is not marked as used, so it goes on to
        // be treated as a line or an index by its size.
        if (best >= 0) {
            fractions.append({i, best, {}});
            used << i << best;
        }
    }
    // Lines: the texts of the page's working size that are not parts of fractions.
    QList<int> lineIndex;
    for (int i = 0; i < pieces.size(); ++i)
        if (!used.contains(i) && pieces[i].size == baseSize)
            lineIndex << i;
    QList<Line> lines;
    for (int i : lineIndex)
        lines.append({pieces[i], {}});
    PageReading reading;
    // Indices: every other text, raised after its base in a line or a denominator.
    for (int i = 0; i < pieces.size(); ++i) {
        if (used.contains(i) || pieces[i].size == baseSize)
            continue;
        const Piece& index = pieces[i];
        // The brackets are what Reader requires after "^", and they keep an index such as "9 – 4"
        // together as one power.
        QString raised = QStringLiteral("^(%1)").arg(index.s.trimmed());
        bool placed = false;
        // Denominators are tried before lines, and with a tighter slack of 3 pixels against 4. An
        // index that could fit either therefore goes to the denominator.
        for (Fraction& f : fractions) {
            const Piece& d = pieces[f.denominator];
            if (index.box.top() < d.box.top() - 6 || index.box.top() > d.box.top() + 1)
                continue;
            const qsizetype at = placeAfter(d, index.box.left(), 3.0, false);
            if (at >= 0) {
                f.denominatorIndices.append({at, raised});
                placed = true;
                break;
            }
        }
        for (qsizetype l = 0; !placed && l < lines.size(); ++l) {
            const Piece& host = lines[l].piece;
            // The index may start level with the line's top or up to 7 pixels above it. This row
            // check keeps an index from joining another line that happens to end a character at
            // the same x.
            if (index.box.top() < host.box.top() - 7 || index.box.top() > host.box.top())
                continue;
            const qsizetype at = placeAfter(host, index.box.left(), 4.0, false);
            if (at >= 0) {
                lines[l].inserts.append({at, raised});
                placed = true;
            }
        }
        if (!placed)
            reading.unplaced << QStringLiteral("index \"%1\" at (%2, %3)").arg(index.s).arg(index.box.left()).arg(index.box.top());
    }
    // Fractions stand in a run of blanks of the line on their row, or at its end.
    for (const Fraction& f : fractions) {
        const Piece& n = pieces[f.numerator];
        // Wrapping the denominator as a Line lets read() put its indices in. With numerator "1"
        // and denominator "a" raised to 4, the insert becomes " {1 / a^(4)} ".
        Line denominator{pieces[f.denominator], f.denominatorIndices};
        const QString frac = QStringLiteral(" {%1 / %2} ").arg(n.s.trimmed(), denominator.read().trimmed());
        bool placed = false;
        for (Line& line : lines) {
            const Piece& host = line.piece;
            if (n.box.top() < host.box.top() - 9 || n.box.top() > host.box.top() + 2)
                continue;
            // Finds where the numerator's ink begins. If it is centred, half the spare width is
            // added to the box's left edge, so text 20 wide in a box 40 wide begins 10 pixels in;
            // otherwise the left edge itself is used.
            const int x = n.box.left() + int(n.box.width() - widthOf(n, n.s)) * (StateProbe::TextAlign(*n.text) == 1 ? 1 : 0) / 2;
            const double end = host.box.left() + widthOf(host, host.s);
            qsizetype at = placeAfter(host, x, 12.0, true);
            // Covers the place that placeAfter() leaves out: a fraction beginning from 2 pixels
            // before the end of the line's text to 12 pixels after it is added at the end.
            if (at < 0 && x >= end - 2 && x <= end + 12)
                at = host.s.size();
            if (at >= 0) {
                line.inserts.append({at, frac});
                placed = true;
                break;
            }
        }
        if (!placed)
            reading.unplaced << QStringLiteral("fraction \"%1\" at (%2, %3)").arg(n.s).arg(n.box.left()).arg(n.box.top());
    }
    // The page's controls need not come in reading order, and examplesOf() joins each "=" line to
    // the one before it, so lines are put top to bottom and, at equal tops, left to right.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.piece.box.top() != b.piece.box.top() ? a.piece.box.top() < b.piece.box.top()
                                                      : a.piece.box.left() < b.piece.box.left();
    });
    reading.lines = lines;
    return reading;
}

// The examples: a line that holds "=" after something begins one, a line that begins with
// "=" carries on the one before.  Words before the mathematics ("But", "Therefore,") go.
QStringList examplesOf(const PageReading& reading) {
    QStringList examples;
    for (const Line& line : reading.lines) {
        QString s = line.read();
        // Takes off one leading capitalised word with an optional comma, so "Therefore, a" becomes
        // "a". The mathematics survives because its letters are lower case.
        static const QRegularExpression words(QStringLiteral("^\\s*[A-Z][a-z]+,?\\s+"));
        s.remove(words);
        // A line starting with "=" that has no example before it is kept as an example of its own.
        // Its first step is then empty, so the test reports it and it is not silently dropped.
        if (s.trimmed().startsWith(u'=') && !examples.isEmpty())
            examples.last() += QLatin1Char(' ') + s.trimmed();
        else
            examples << s.trimmed();
    }
    return examples;
}

// ---------------------------------------------------------------------------------------

QStringList shownButtons(PageWindow* p) {
    // The names are tried in a fixed order, so the result can be compared with a literal list
    // wherever the buttons stand on the page.
    QStringList shown;
    for (const char* b : {"BButton", "CButton", "NButton"})
        if (p->pushButton(QLatin1String(b)).isShownInWindow())
            shown << QLatin1String(b);
    return shown;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, also when a row fails. Each row thus
// starts from a default state, and discardAll() keeps one row's pages from showing up in the next
// row's openPages().
class TestNegativeIndexPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::preparePages(); }
    void init() { module1() = Module1(); }
    void cleanup() { WindowRegistry::discardAll(); }

    void theReaderReadsThePagesNotation_data();
    void theReaderReadsThePagesNotation();
    void everyWorkedExampleIsRight_data();
    void everyWorkedExampleIsRight();
    // Uses the same rows for their page names; the test does not fetch the `examples` column.
    void everyFractionBarShows_data() { everyWorkedExampleIsRight_data(); }
    void everyFractionBarShows();
    void helpOpensEveryPageAloneByItsCode_data();
    void helpOpensEveryPageAloneByItsCode();
    void everyCodeTheIndexGeneratorsSetOpensItsPage();
    void tutorialWalksTheChainBothWays();
    void theChainIsReachedFromTheLastPositiveIndicesPage();
};

void TestNegativeIndexPages::theReaderReadsThePagesNotation_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("equal");
    QTest::newRow("x and ÷ work from left to right") << "12 ÷ 2 x 3" << "18" << true;
    QTest::newRow("a term binds tighter than ÷") << "6a ÷ 2a" << "3" << true;
    QTest::newRow("a bare divisor is not the whole product after it") << "4 ÷ 2 x a" << "2a" << true;
    QTest::newRow("a negative index is a reciprocal") << "2^(-3)" << "{1 / 8}" << true;
    QTest::newRow("index sums with en dash and brackets") << "a^(9 – (-5) x 2)" << "a^(19)" << true;
    QTest::newRow("power of a bracket takes every factor") << "(3a^(-2))^(-2)" << "{a^(4) / 9}" << true;
    // This row and the next are wrong on purpose, to show that the comparison can fail: the true
    // results are a^(-3) here and 5a^(-6) below.
    QTest::newRow("a wrong index is caught") << "a^(2) x a^(-5)" << "a^(3)" << false;
    QTest::newRow("a wrong coefficient is caught") << "45 x {1 / 9} x a^(-6)" << "9a^(-6)" << false;
}

void TestNegativeIndexPages::theReaderReadsThePagesNotation() {
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, equal);
    QString error;
    const std::optional<Monomial> l = Reader::read(left, &error);
    QVERIFY2(l, qPrintable(error));
    const std::optional<Monomial> r = Reader::read(right, &error);
    QVERIFY2(r, qPrintable(error));
    // Both sides must be readable even in the rows that expect a difference, so a parse error
    // cannot pass for an unequal result.
    QCOMPARE(same(*l, *r), equal);
}

void TestNegativeIndexPages::everyWorkedExampleIsRight_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("examples");
    // The expected number of examples guards the reading itself, as a line lost or joined to its
    // neighbour would otherwise go unnoticed. It is 3 for 300, 300A, 313 and 315, 2 for 314, and 4
    // for 301 to 312.
    for (const QString& page : kChain)
        QTest::newRow(qPrintable(page)) << page
                                        << (page == QLatin1String("HelpWindow300")    ? 3
                                            : page == QLatin1String("HelpWindow300A") ? 3
                                            : page.startsWith(QLatin1String("HelpWindow31")) && page >= QLatin1String("HelpWindow313")
                                                ? (page == QLatin1String("HelpWindow314") ? 2 : 3)
                                                : 4);
}

void TestNegativeIndexPages::everyWorkedExampleIsRight() {
    QFETCH(QString, page);
    QFETCH(int, examples);
    module1().N = 1;
    PageWindow* w = PageEngine::page(page);
    QVERIFY(w);
    const PageReading reading = readPage(w);
    // Checked before any arithmetic, because a text that found no place would otherwise surface
    // later as a puzzling wrong sum.
    QVERIFY2(reading.unplaced.isEmpty(), qPrintable(reading.unplaced.join(QStringLiteral("; "))));
    const QStringList read = examplesOf(reading);
    QVERIFY2(read.size() == examples, qPrintable(read.join(QLatin1Char('\n'))));
    for (const QString& example : read) {
        // Each "=" separates two steps, and every later step is compared with the first, not with
        // its neighbour. In a^(2) x a^(-5) = a^(2 – 5) = a^(-3), each of the three must come to
        // a^-3. A line without "=" gives one step and fails the next check.
        const QStringList steps = example.split(u'=');
        QVERIFY2(steps.size() >= 2, qPrintable(example));
        QString error;
        const std::optional<Monomial> first = Reader::read(steps[0], &error);
        QVERIFY2(first, qPrintable(error));
        for (qsizetype i = 1; i < steps.size(); ++i) {
            const std::optional<Monomial> step = Reader::read(steps[i], &error);
            QVERIFY2(step, qPrintable(error));
            QVERIFY2(same(*step, *first), qPrintable(QStringLiteral("%1\n  step %2 is %3, the question %4")
                                                     .arg(example)
                                                     .arg(i)
                                                     .arg(spelled(*step), spelled(*first))));
        }
        // Prints an example only after its steps have passed, since a failed check leaves the test
        // function at once.
        if (qEnvironmentVariableIsSet("TQ_SHOW_EXAMPLES"))
            qInfo().noquote() << page << ":" << example;
    }
}

// A fraction bar is its numerator's underline: it must lie inside the numerator's box,
// which the text is clipped to.
void TestNegativeIndexPages::everyFractionBarShows() {
    QFETCH(QString, page);
    module1().N = 1;
    PageWindow* w = PageEngine::page(page);
    QVERIFY(w);
    for (Control* c : w->controls()) {
        auto* t = qobject_cast<StaticText*>(c);
        if (!t || !t->Underline())
            continue;
        TextStyle style;
        style.font = t->TextFont();
        style.size = t->TextSize();
        style.bold = t->Bold();
        const QFontMetricsF fm(FontMapper::font(style));
        // Adds the height above the baseline, the distance down to the underline and the
        // underline's thickness, which gives the bar's lower edge measured from the top of the
        // text. With 9, 1.5 and 1 the bar reaches 11.5, so a box 12 high shows it and one 11 high
        // cuts it off.
        const double bar = FontMapper::tightAscent(style) + fm.underlinePos() + fm.lineWidth();
        QVERIFY2(bar <= t->Height(), qPrintable(QStringLiteral("%1: the bar of \"%2\" reaches %3 in a box %4 high")
                                                   .arg(t->Name(), t->Text())
                                                   .arg(bar)
                                                   .arg(t->Height())));
    }
}

void TestNegativeIndexPages::helpOpensEveryPageAloneByItsCode_data() {
    QTest::addColumn<int>("code");
    for (int code = 301; code <= 315; ++code)
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(code))) << code;
}

void TestNegativeIndexPages::helpOpensEveryPageAloneByItsCode() {
    QFETCH(int, code);
    const QString page = QStringLiteral("HelpWindow%1").arg(code);
    // Each page is opened with the negative-indices setting on and off, since a code alone must
    // decide the page and its buttons. The second pass depends on the default button having closed
    // the page in the first.
    for (int negative : {1, 0}) {
        module1().N = 7;
        module1().w = code;
        module1().NveIndices = negative;
        QCOMPARE(HelpPageDispatch::open(code, 3), page);
        QCOMPARE(openPages(), QStringList{page});
        PageWindow* p = PageEngine::openPage(page);
        QCOMPARE(StateProbe::data(*p).code, code);
        QCOMPARE(shownButtons(p), QStringList{QStringLiteral("CButton")});
        QVERIFY(p->pushButton(QStringLiteral("CButton")).Default());
        QVERIFY(p->pressDefaultButton());
        QVERIFY(openPages().isEmpty());
    }
}

// Draws 4800 sums (3 levels, 40 seeds, 40 sums each) and collects the help codes they leave in
// `w`, then opens the page for each code from 300 up.
void TestNegativeIndexPages::everyCodeTheIndexGeneratorsSetOpensItsPage() {
    // Every sum the driver draws for "Indices (with Negative)", at every level.
    std::set<int> codes;
    for (int level = 1; level <= 3; ++level) {
        for (quint32 seed = 1; seed <= 40; ++seed) {
            Module1 m;
            m = Module1();
            m.Level = level;
            m.NveIndices = 1;
            // The factor keeps the seeds of different levels and rounds apart: seed 1 at level 2
            // gives 7921, seed 2 at level 1 gives 15839. The draws are the same on each run, so a
            // failure can be repeated.
            SeededRandomSource source(seed * 7919 + quint32(level));
            Random r(source);
            // The same state is carried through the 40 sums, so each draw sees what the previous
            // one left, apart from N and Flag, which are set again.
            for (int n = 1; n <= 40; ++n) {
                m.N = n;
                m.Flag = 1;
                QVERIFY(GetSumsIndices(m, r));
                codes.insert(m.w);
            }
        }
    }
    // Codes below 300 also turn up in this topic, but their pages belong to the positive-indices
    // chain.
    std::set<int> negative;
    for (int code : codes)
        if (code >= 300)
            negative.insert(code);
    std::set<int> all;
    for (int code = 301; code <= 315; ++code)
        all.insert(code);
    // Comparing the two sets works both ways: a code with no place in 301 to 315 fails, and so
    // does a page whose code was not drawn.
    QCOMPARE(negative, all);
    for (int code : negative) {
        module1().N = 5;
        module1().NveIndices = 1;
        const QString page = HelpPageDispatch::open(code, 3);
        QCOMPARE(page, QStringLiteral("HelpWindow%1").arg(code));
        QCOMPARE(shownButtons(PageEngine::openPage(page)), QStringList{QStringLiteral("CButton")});
        // Nothing has closed the page here, so it is discarded before the next code is opened.
        WindowRegistry::discardAll();
    }
}

void TestNegativeIndexPages::tutorialWalksTheChainBothWays() {
    // N at 0 puts the pages in tutorial mode, with Back and Next shown and no default on the close
    // button. The help tests use a non-zero N for the opposite.
    module1().N = 0;
    module1().NveIndices = 1;
    QVERIFY(PageEngine::open(kChain.first()));
    for (qsizetype i = 0; i < kChain.size(); ++i) {
        QCOMPARE(openPages(), QStringList{kChain[i]});
        PageWindow* p = PageEngine::openPage(kChain[i]);
        const bool last = i == kChain.size() - 1;
        // The first page's Back leads to the last page on positive indices.
        QStringList expected{QStringLiteral("BButton"), QStringLiteral("CButton")};
        if (!last)
            expected << QStringLiteral("NButton");
        QCOMPARE(shownButtons(p), expected);
        QVERIFY(!p->pushButton(QStringLiteral("CButton")).Default());
        if (!last)
            click(p, QStringLiteral("NButton"));
    }
    // Stops before the first page, whose Back would leave this chain. That page is closed with
    // CButton instead.
    for (qsizetype i = kChain.size() - 1; i > 0; --i) {
        QCOMPARE(openPages(), QStringList{kChain[i]});
        click(PageEngine::openPage(kChain[i]), QStringLiteral("BButton"));
    }
    QCOMPARE(openPages(), QStringList{kChain.first()});
    click(PageEngine::openPage(kChain.first()), QStringLiteral("CButton"));
    QVERIFY(openPages().isEmpty());
}

void TestNegativeIndexPages::theChainIsReachedFromTheLastPositiveIndicesPage() {
    const QString last = QStringLiteral("HelpWindow212");
    QVERIFY2(PageEngine::exists(last), "the last page on positive indices has no page file");
    module1().N = 0;
    // The setting is changed before the page is opened because the page decides on its Next button
    // while it is being built. The discard at the end of the loop makes the second pass build it
    // anew.
    for (int negative : {1, 0}) {
        module1().NveIndices = negative;
        QVERIFY(PageEngine::open(last));
        PageWindow* p = PageEngine::openPage(last);
        QCOMPARE(p->pushButton(QStringLiteral("NButton")).isShownInWindow(), negative == 1);
        if (negative == 1) {
            click(p, QStringLiteral("NButton"));
            QCOMPARE(openPages(), QStringList{kChain.first()});
            click(PageEngine::openPage(kChain.first()), QStringLiteral("BButton"));
            QCOMPARE(openPages(), QStringList{last});
        }
        WindowRegistry::discardAll();
    }
}

QTEST_MAIN(TestNegativeIndexPages)
#include "tst_negativeindexpages.moc"
