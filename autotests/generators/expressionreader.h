/*
 * Parses by recursive descent and calculates as it goes: no syntax tree is kept, and each level
 * hands back the polynomial of the text it has consumed. Control runs from read() through
 * expression(), signedTerm(), term(), juxtaposed() and powered() to primary(), which calls
 * expression() again inside a bracket. The levels share the position m_pos and the message
 * m_error; an empty optional passes up to read(), which turns it into the caller's error text.
 * Rational and Polynomial hold their values in one normal form, so the defaulted == compares
 * mathematical values.
 */
#pragma once

// An independent reader of the expression notation the sums are written in, for tests:
// it turns a question or an answer into an exact polynomial (Laurent monomials in the
// letters a to z with rational coefficients), so that a question and its accepted answers
// can be compared as mathematics rather than as text.
//
// Read: whole numbers, single lower-case letters, powers "^" and digits, brackets (),
// [] and {}, "+", "-" and the en dash "–", "*" and "×" for a product, "÷" for a
// quotient, a product written by juxtaposition (3x(2y + 1)), blanks anywhere between
// tokens.  A juxtaposed product binds tighter than "*" and "÷", which work left to right.
// Division is by a single term only.

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <optional>

namespace tq::testing {

// Kept in lowest terms with a positive denominator, which the member-wise == relies on. Build
// values through of() unless the parts are already in that form, as they are in the unary minus.
struct Rational {
    std::int64_t num = 0;
    std::int64_t den = 1;

    static Rational of(std::int64_t n, std::int64_t d = 1) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        // With the sign already moved to the numerator, of(6, -4) arrives here as -6/4 and leaves
        // as -3/2. For zero the gcd is the denominator itself, so 0/5 becomes 0/1 and zero has a
        // single form.
        const std::int64_t g = std::gcd(n < 0 ? -n : n, d);
        return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
    }
    Rational operator+(const Rational& o) const { return of(num * o.den + o.num * den, den * o.den); }
    Rational operator*(const Rational& o) const { return of(num * o.num, den * o.den); }
    Rational operator-() const { return {-num, den}; }
    bool isZero() const { return num == 0; }
    bool operator==(const Rational&) const = default;
};

using Monomial = std::array<int, 26>;

// A sum of terms keyed by the 26 exponents, a first and z last. The zero polynomial is the empty
// map; a stored zero coefficient would make equal polynomials compare unequal.
struct Polynomial {
    std::map<Monomial, Rational> terms; // no zero coefficients

    static Polynomial constant(Rational c) {
        Polynomial p;
        if (!c.isZero())
            p.terms[Monomial{}] = c;
        return p;
    }
    // The letter must lie in a to z, since it indexes the exponent array unchecked; primary()
    // tests this before calling.
    static Polynomial letter(QChar l) {
        Polynomial p;
        Monomial m{};
        m[l.unicode() - 'a'] = 1;
        p.terms[m] = Rational::of(1);
        return p;
    }
    // Merges a term into the map and drops it when the coefficients cancel: adding -3x to 3x
    // erases the key instead of leaving 0x.
    void addTerm(const Monomial& m, const Rational& c) {
        Rational sum = terms.count(m) ? terms[m] + c : c;
        if (sum.isZero())
            terms.erase(m);
        else
            terms[m] = sum;
    }
    Polynomial operator+(const Polynomial& o) const {
        Polynomial r = *this;
        for (const auto& [m, c] : o.terms)
            r.addTerm(m, c);
        return r;
    }
    // Can write the map directly, without addTerm(), because negating a non-zero coefficient never
    // gives zero and the keys stay distinct.
    Polynomial operator-() const {
        Polynomial r;
        for (const auto& [m, c] : terms)
            r.terms[m] = -c;
        return r;
    }
    Polynomial operator*(const Polynomial& o) const {
        Polynomial r;
        for (const auto& [m1, c1] : terms) {
            for (const auto& [m2, c2] : o.terms) {
                // Starts uninitialised, so the loop has to fill all 26 exponents. Different pairs
                // can give the same monomial, as the two xy products of (x + y)(x + y) do, hence
                // addTerm() below.
                Monomial m;
                for (int i = 0; i < 26; ++i)
                    m[i] = m1[i] + m2[i];
                r.addTerm(m, c1 * c2);
            }
        }
        return r;
    }
    bool operator==(const Polynomial&) const = default;

    // For error messages, not for reading back: x^2 - 1/2 comes out as " -1/2 +1x^2", in map
    // order, with a blank before every term and the coefficient 1 written out.
    QString toString() const {
        if (terms.empty())
            return QStringLiteral("0");
        QString s;
        for (const auto& [m, c] : terms) {
            s += QStringLiteral(" %1%2").arg(c.num > 0 ? "+" : "").arg(c.num);
            if (c.den != 1)
                s += QStringLiteral("/%1").arg(c.den);
            for (int i = 0; i < 26; ++i) {
                if (m[i] != 0)
                    s += QStringLiteral("%1^%2").arg(QChar('a' + i)).arg(m[i]);
            }
        }
        return s;
    }
};

class ExpressionReader {
public:
    // The polynomial the text stands for, or nothing (with `error` set) when the text is
    // not in the notation.
    static std::optional<Polynomial> read(const QString& text, QString* error = nullptr) {
        ExpressionReader r(text);
        std::optional<Polynomial> p = r.expression();
        // expression() stops quietly at a character it cannot use, so text left over, such as the
        // bracket in "x)", has to be caught here.
        if (p && r.peek() != QChar())
            r.fail(QStringLiteral("unexpected '%1'").arg(r.peek()));
        if (!r.m_error.isEmpty()) {
            if (error)
                *error = r.m_error + QStringLiteral(" at %1 in \"%2\"").arg(r.m_pos).arg(text);
            return std::nullopt;
        }
        return p;
    }

private:
    explicit ExpressionReader(const QString& text) : m_text(text) {}

    static bool isMinus(QChar c) { return c == u'-' || c == QChar(0x2013); }
    static bool isOpen(QChar c) { return c == u'(' || c == u'[' || c == u'{'; }
    static QChar closerOf(QChar c) {
        return c == u'(' ? u')' : c == u'[' ? u']' : u'}';
    }

    // Skips blanks for good, by moving m_pos, and returns the next character without consuming it.
    // At the end it gives a null QChar, which matches no token and so ends the loops above it.
    QChar peek() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void fail(const QString& why) {
        if (m_error.isEmpty())
            m_error = why;
    }

    std::optional<Polynomial> expression() {
        Polynomial sum;
        bool first = true;
        for (;;) {
            const QChar c = peek();
            bool negate = false;
            // From the second term on, a joining sign is required. The first term's own sign is
            // left to signedTerm().
            if (!first) {
                if (c == u'+') {
                    ++m_pos;
                } else if (isMinus(c)) {
                    negate = true;
                    ++m_pos;
                } else {
                    break;
                }
            }
            first = false;
            std::optional<Polynomial> t = signedTerm();
            if (!t)
                return std::nullopt;
            sum = sum + (negate ? -*t : *t);
        }
        return sum;
    }

    // Takes any run of signs, each minus flipping the result. As expression() has already consumed
    // the joining sign, "3 - -2" negates twice and gives 5.
    std::optional<Polynomial> signedTerm() {
        bool negate = false;
        for (;;) {
            const QChar c = peek();
            if (c == u'+') {
                ++m_pos;
            } else if (isMinus(c)) {
                negate = !negate;
                ++m_pos;
            } else {
                break;
            }
        }
        std::optional<Polynomial> t = term();
        if (!t)
            return std::nullopt;
        return negate ? -*t : *t;
    }

    // Operands are whole juxtaposed products, which sets the binding: "6÷2x" divides by 2x and
    // gives 3x^-1, while "6÷2*x" goes left to right and gives 3x.
    std::optional<Polynomial> term() {
        std::optional<Polynomial> value = juxtaposed();
        if (!value)
            return std::nullopt;
        for (;;) {
            const QChar c = peek();
            const bool times = c == u'*' || c == QChar(0x00D7);
            const bool divide = c == QChar(0x00F7);
            if (!times && !divide)
                break;
            ++m_pos;
            std::optional<Polynomial> rhs = juxtaposed();
            if (!rhs)
                return std::nullopt;
            if (times) {
                *value = *value * *rhs;
            } else {
                // A divisor equal to zero has no terms, so this test refuses it too, and c2.num
                // below cannot be zero.
                if (rhs->terms.size() != 1) {
                    fail(QStringLiteral("division by %1, not a single term").arg(rhs->toString()));
                    return std::nullopt;
                }
                const auto& [m, c2] = *rhs->terms.begin();
                Polynomial inverse;
                Monomial im;
                for (int i = 0; i < 26; ++i)
                    im[i] = -m[i];
                // The reciprocal negates the exponents and swaps the fraction: for -2x it is -1/2
                // x^-1, with of() moving the sign back to the numerator.
                inverse.terms[im] = Rational::of(c2.den, c2.num);
                *value = *value * inverse;
            }
        }
        return value;
    }

    std::optional<Polynomial> juxtaposed() {
        // Empty until a factor has been read, which tells "no factor at all", an error, from a
        // product that happens to be zero.
        std::optional<Polynomial> product;
        for (;;) {
            const QChar c = peek();
            if (!(c.isDigit() || (c >= u'a' && c <= u'z') || isOpen(c)))
                break;
            std::optional<Polynomial> f = powered();
            if (!f)
                return std::nullopt;
            product = product ? *product * *f : *f;
        }
        if (!product)
            fail(QStringLiteral("a term expected"));
        return product;
    }

    // The index belongs to the single factor before it, so 2x^2 is 2 times x^2 but (2x)^2 is 4x^2.
    // Starting from 1 makes an index of 0 give 1.
    std::optional<Polynomial> powered() {
        std::optional<Polynomial> base = primary();
        if (!base)
            return std::nullopt;
        if (m_pos < m_text.size() && m_text[m_pos] == u'^') {
            ++m_pos;
            const int start = int(m_pos);
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            if (m_pos == start) {
                fail(QStringLiteral("an index expected after ^"));
                return std::nullopt;
            }
            const int index = m_text.mid(start, m_pos - start).toInt();
            Polynomial r = Polynomial::constant(Rational::of(1));
            for (int i = 0; i < index; ++i)
                r = r * *base;
            return r;
        }
        return base;
    }

    std::optional<Polynomial> primary() {
        const QChar c = peek();
        if (c.isDigit()) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            return Polynomial::constant(Rational::of(m_text.mid(start, m_pos - start).toLongLong()));
        }
        if (c >= u'a' && c <= u'z') {
            ++m_pos;
            return Polynomial::letter(c);
        }
        if (isOpen(c)) {
            ++m_pos;
            std::optional<Polynomial> inner = expression();
            if (!inner)
                return std::nullopt;
            // The closer must be of the opener's kind: "(x]" fails here, because the inner
            // expression stops at the "]".
            if (peek() != closerOf(c)) {
                fail(QStringLiteral("'%1' expected").arg(closerOf(c)));
                return std::nullopt;
            }
            ++m_pos;
            return inner;
        }
        fail(QStringLiteral("a number, letter or bracket expected"));
        return std::nullopt;
    }

    QString m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace tq::testing
