/*
 * Reads typed fractions into exact values and judges them in two separate ways. ReadAnswer()
 * splits a form at its slashes, has ReadExpr() and ExprParser turn the pieces into Poly values,
 * and returns both the value and the fraction as written. SameValue() compares values by
 * cross-multiplying, while LowestTermsFault() looks for a common factor in a written fraction.
 * Nothing cancels between numerator and denominator on the way, since that would hide what the
 * second check looks for. Bad notation and the arithmetic errors that are detected leave as
 * ReadError.
 */
#pragma once

// An independent reader of the fraction notation for the generator tests: exact rationals,
// polynomials in the sum's letters, a parser of question parts and accepted answers, and
// the checks "same value" and "lowest terms".  It shares no code with the generators.

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace fractest {

// Thrown from any depth of parsing or arithmetic, so the functions here return plain values and a
// caller needs one catch to tell unreadable input from a wrong answer.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- exact rational over 64 bits, every step checked --------------------------------
class Rational {
public:
    // Every result of the operators below passes through here and so through normalise(). The
    // defaults make a plain Rational zero, and a whole number converts by itself.
    Rational(std::int64_t n = 0, std::int64_t d = 1) : m_n(n), m_d(d) { normalise(); }
    std::int64_t num() const { return m_n; }
    std::int64_t den() const { return m_d; }
    bool isZero() const { return m_n == 0; }

    friend Rational operator+(const Rational& a, const Rational& b) {
        return Rational(add(mul(a.m_n, b.m_d), mul(b.m_n, a.m_d)), mul(a.m_d, b.m_d));
    }
    friend Rational operator-(const Rational& a) { return Rational(mul(a.m_n, -1), a.m_d); }
    friend Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }
    friend Rational operator*(const Rational& a, const Rational& b) {
        return Rational(mul(a.m_n, b.m_n), mul(a.m_d, b.m_d));
    }
    friend Rational operator/(const Rational& a, const Rational& b) {
        // Tested before the swap, so that the message names the division and not a zero
        // denominator.
        if (b.m_n == 0)
            throw ReadError("division by zero");
        return Rational(mul(a.m_n, b.m_d), mul(a.m_d, b.m_n));
    }
    // Comparing the parts is enough because normalise() leaves each value just one form.
    friend bool operator==(const Rational& a, const Rational& b) {
        return a.m_n == b.m_n && a.m_d == b.m_d;
    }
    QString text() const {
        return m_d == 1 ? QString::number(m_n) : QStringLiteral("%1/%2").arg(m_n).arg(m_d);
    }

private:
    static std::int64_t mul(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw ReadError("rational overflow");
        return r;
    }
    static std::int64_t add(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw ReadError("rational overflow");
        return r;
    }
    // Gives lowest terms with a positive denominator: 4/-6 first becomes -4/6, then -2/3. Zero
    // ends as 0/1, since the gcd of 0 and the denominator is the denominator.
    void normalise() {
        if (m_d == 0)
            throw ReadError("zero denominator");
        if (m_d < 0) {
            m_n = mul(m_n, -1);
            m_d = mul(m_d, -1);
        }
        const std::int64_t g = std::gcd(m_n < 0 ? -m_n : m_n, m_d);
        if (g > 1) {
            m_n /= g;
            m_d /= g;
        }
    }
    std::int64_t m_n, m_d;
};

// ---- polynomials: monomial (its letters, sorted, with repeats) -> coefficient -----
class Poly {
public:
    Poly() = default;
    // The constant term has no letters, so its key is QString(). Going through addTerm() means
    // that a constant of 0 stores nothing and gives the zero polynomial.
    static Poly constant(const Rational& c) {
        Poly p;
        p.addTerm(QString(), c);
        return p;
    }
    static Poly letter(QChar l) {
        Poly p;
        p.addTerm(QString(l), Rational(1));
        return p;
    }
    const QMap<QString, Rational>& terms() const { return m_terms; }
    bool isZero() const { return m_terms.isEmpty(); }

    friend Poly operator+(const Poly& a, const Poly& b) {
        Poly r = a;
        for (auto it = b.m_terms.cbegin(); it != b.m_terms.cend(); ++it)
            r.addTerm(it.key(), it.value());
        return r;
    }
    friend Poly operator-(const Poly& a) {
        Poly r;
        for (auto it = a.m_terms.cbegin(); it != a.m_terms.cend(); ++it)
            r.addTerm(it.key(), -it.value());
        return r;
    }
    friend Poly operator-(const Poly& a, const Poly& b) { return a + (-b); }
    friend Poly operator*(const Poly& a, const Poly& b) {
        Poly r;
        for (auto i = a.m_terms.cbegin(); i != a.m_terms.cend(); ++i)
            for (auto j = b.m_terms.cbegin(); j != b.m_terms.cend(); ++j) {
                QString key = i.key() + j.key();
                // Keys must stay sorted or one monomial would have several: "xy" times "x" joins
                // to "xyx" and is filed as "xxy", that is x²y.
                std::sort(key.begin(), key.end());
                r.addTerm(key, i.value() * j.value());
            }
        return r;
    }
    friend bool operator==(const Poly& a, const Poly& b) { return a.m_terms == b.m_terms; }

    // The letters that occur, each once.
    QString letters() const {
        QString out;
        for (auto it = m_terms.cbegin(); it != m_terms.cend(); ++it)
            for (QChar c : it.key())
                if (!out.contains(c))
                    out += c;
        return out;
    }
    // A monomial that does not occur reads as 0, and the letters asked for must be in sorted
    // order, as in the keys.
    Rational coefficient(const QString& monomial) const { return m_terms.value(monomial, Rational(0)); }
    // The total degree: key lengths count repeated letters, so "xxy" has degree 3. Both a constant
    // and the zero polynomial give 0.
    int degree() const {
        int d = 0;
        for (auto it = m_terms.cbegin(); it != m_terms.cend(); ++it)
            d = std::max(d, int(it.key().size()));
        return d;
    }
    QString text() const {
        QStringList parts;
        for (auto it = m_terms.cbegin(); it != m_terms.cend(); ++it)
            parts << it.value().text() + it.key();
        return parts.join(QStringLiteral(" + "));
    }

private:
    // The way into m_terms for every operation. An absent term counts as 0 and a sum of 0 removes
    // the key, which isZero() and == depend on.
    void addTerm(const QString& key, const Rational& c) {
        const Rational sum = m_terms.value(key, Rational(0)) + c;
        if (sum.isZero())
            m_terms.remove(key);
        else
            m_terms.insert(key, sum);
    }
    QMap<QString, Rational> m_terms;
};

// ---- the parser: expr := [+|-] term {(+|-) term}; term := factor {factor};
//      factor := digits | letter | "(" expr ")"
class ExprParser {
public:
    explicit ExprParser(const QString& text) : m_s(text) {}
    Poly parseAll() {
        if (m_s.isEmpty())
            throw ReadError("empty expression");
        Poly p = expr();
        // expr() returns at the first character it cannot use, so a stray ")" or "/" shows up here
        // as text not consumed.
        if (m_i != m_s.size())
            throw ReadError(QStringLiteral("unexpected '%1' in \"%2\"").arg(m_s[m_i]).arg(m_s).toStdString());
        return p;
    }

private:
    // Allows one sign before the first term and exactly one between terms. A second sign reaches
    // factor(), which throws, so "3--2" is refused while "3-(-2)" gives 5.
    Poly expr() {
        Poly sum;
        bool negative = false;
        if (peek() == u'+' || peek() == u'-')
            negative = m_s[m_i++] == u'-';
        Poly t = term();
        sum = negative ? -t : t;
        while (peek() == u'+' || peek() == u'-') {
            const bool minus = m_s[m_i++] == u'-';
            Poly next = term();
            sum = minus ? sum - next : sum + next;
        }
        return sum;
    }
    Poly term() {
        Poly p = factor();
        // Any character that can begin a factor continues the product, so 3x(2y+1) needs no
        // operator. A sign, a closing bracket or the end stops it.
        while (m_i < m_s.size() && (m_s[m_i].isDigit() || m_s[m_i].isLower() || m_s[m_i] == u'('))
            p = p * factor();
        return p;
    }
    Poly factor() {
        if (m_i >= m_s.size())
            throw ReadError(QStringLiteral("expression \"%1\" ends too soon").arg(m_s).toStdString());
        const QChar c = m_s[m_i];
        if (c.isDigit()) {
            std::int64_t v = 0;
            // A lone 0 is accepted, but 07 is not, so a number has one spelling.
            if (c == u'0' && m_i + 1 < m_s.size() && m_s[m_i + 1].isDigit())
                throw ReadError("leading zero");
            while (m_i < m_s.size() && m_s[m_i].isDigit())
                v = v * 10 + m_s[m_i++].digitValue();
            return Poly::constant(Rational(v));
        }
        // isLower() also accepts letters outside ASCII; the second test narrows it to a to z.
        if (c.isLower() && c.unicode() < 128) {
            ++m_i;
            return Poly::letter(c);
        }
        if (c == u'(') {
            ++m_i;
            Poly inner = expr();
            if (peek() != u')')
                throw ReadError(QStringLiteral("unbalanced bracket in \"%1\"").arg(m_s).toStdString());
            ++m_i;
            return inner;
        }
        throw ReadError(QStringLiteral("unexpected '%1' in \"%2\"").arg(c).arg(m_s).toStdString());
    }
    QChar peek() const { return m_i < m_s.size() ? m_s[m_i] : QChar(); }

    QString m_s;
    qsizetype m_i = 0;
};

// The parser never skips blanks, so they are removed first. Accepted answers do not profit from
// this, as ReadAnswer() refuses a blank before it gets here.
inline Poly ReadExpr(const QString& text) {
    QString t = text;
    t.remove(u' ');
    return ExprParser(t).parseAll();
}

// ---- rational functions ------------------------------------------------------------
struct RatFn {
    // Kept as built, without cancelling, so 2x/4 and x/2 stay distinct pairs that only SameValue()
    // treats as equal.
    Poly num;
    Poly den = Poly::constant(Rational(1));
};

// Cross-multiplying avoids any reduction: for x/2 and 2x/4 both products are 4x. It needs non-zero
// denominators, since 0/0 would equal everything; Over() checks that for fractions that are read.
inline bool SameValue(const RatFn& a, const RatFn& b) { return a.num * b.den == b.num * a.den; }

inline RatFn Over(const Poly& n, const Poly& d) {
    if (d.isZero())
        throw ReadError("denominator is zero");
    return {n, d};
}
// Multiplies the denominators without looking for a smaller common one: 1/2 + 1/2 gives 4/4. Two
// non-zero denominators cannot multiply to zero, so no new check is needed.
inline RatFn Plus(const RatFn& a, const RatFn& b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
inline RatFn Minus(const RatFn& a, const RatFn& b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
inline RatFn Times(const RatFn& a, const RatFn& b) { return {a.num * b.num, a.den * b.den}; }
inline RatFn DividedBy(const RatFn& a, const RatFn& b) {
    // The divisor's numerator is about to become a denominator, so it must not be zero.
    if (b.num.isZero())
        throw ReadError("division by zero fraction");
    return {a.num * b.den, a.den * b.num};
}

// One accepted spelling as a pupil would type it, read by the notation's rules: one field
// is an expression; two are numerator/denominator; three are a mixed number
// (whole/numerator/denominator, the whole part carrying the sign) or, when the first field
// is "-", minus the fraction of the other two.  Also gives the fraction actually written
// (before the sign and the whole part), for the lowest-terms check.
struct ReadForm {
    RatFn value;
    // The fraction before the sign and whole part are applied: for "2/1/3" this is 1/3, while
    // value is 7/3. The lowest-terms check needs this one, since the sum has a numerator nobody
    // typed.
    RatFn written;
    bool mixed = false;
};

// Refuses 0, leading zeros and a plus sign, but lets a minus through; callers that need a positive
// number must test for the minus themselves.
inline bool IsWholeNumberText(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^-?[1-9][0-9]*$"));
    return re.match(t).hasMatch();
}

inline ReadForm ReadAnswer(const QString& form) {
    if (form.contains(u' '))
        throw ReadError("blank in an accepted form");
    const QStringList f = form.split(u'/');
    ReadForm r;
    if (f.size() == 1) {
        r.written = {ReadExpr(f[0]), Poly::constant(Rational(1))};
        r.value = r.written;
        return r;
    }
    if (f.size() == 2) {
        // A form such as "-/3" has lost its numerator. Minus a fraction is written with three
        // fields, as in "-/1/3".
        if (f[0].isEmpty() || f[0] == QStringLiteral("-") || f[0] == QStringLiteral("+"))
            throw ReadError("a sign over a fraction bar with nothing under it");
        r.written = Over(ReadExpr(f[0]), ReadExpr(f[1]));
        r.value = r.written;
        return r;
    }
    if (f.size() == 3) {
        // Read before the first field is examined, because both three-field forms need it and a
        // zero denominator is an error in either.
        r.written = Over(ReadExpr(f[1]), ReadExpr(f[2]));
        if (f[0] == QStringLiteral("-")) {
            r.value = {-r.written.num, r.written.den};
            return r;
        }
        if (!IsWholeNumberText(f[0]))
            throw ReadError("the whole part of a mixed number is no whole number");
        if (!IsWholeNumberText(f[1]) || !IsWholeNumberText(f[2]) || f[1].startsWith(u'-') ||
            f[2].startsWith(u'-'))
            throw ReadError("a mixed number's fraction is not two positive numbers");
        // Both fields are known to be positive whole numbers by now, so this comparison of plain
        // numbers is enough: 1/4/3 is refused, and so is 1/3/3.
        if (f[1].toLongLong() >= f[2].toLongLong())
            throw ReadError("a mixed number's fraction is not proper");
        const std::int64_t w = f[0].toLongLong();
        // The sign covers the whole mixed number, so the sum is formed from the absolute value and
        // negated afterwards. "-2/1/3" is -(2 + 1/3) = -7/3; adding 1/3 to -2 would give -5/3.
        const Poly whole = Poly::constant(Rational(w < 0 ? -w : w));
        RatFn v = Plus({whole, Poly::constant(Rational(1))}, r.written);
        if (w < 0)
            v.num = -v.num;
        r.value = v;
        r.mixed = true;
        return r;
    }
    throw ReadError("more than two fraction bars");
}

// ---- lowest terms ------------------------------------------------------------------
inline std::int64_t IntegerContent(const Poly& p) {
    // Starting at 0 works because gcd(0, n) is n, so the first coefficient sets the value: 6x + 4
    // gives 2. The zero polynomial gives 0.
    std::int64_t g = 0;
    for (auto it = p.terms().cbegin(); it != p.terms().cend(); ++it) {
        if (it.value().den() != 1)
            throw ReadError("a written coefficient is no whole number");
        const std::int64_t n = it.value().num();
        g = std::gcd(g, n < 0 ? -n : n);
    }
    return g;
}

// Univariate remainder over the rationals; coefficients by power.
inline QList<Rational> PowerCoefficients(const Poly& p, QChar letter) {
    // Entry i belongs to the letter's power i, so x² - 1 becomes [-1, 0, 1]. With only one letter
    // allowed, a key's length is its power, and degree() + 1 places hold them all.
    QList<Rational> c(p.degree() + 1, Rational(0));
    for (auto it = p.terms().cbegin(); it != p.terms().cend(); ++it) {
        for (QChar ch : it.key())
            if (ch != letter)
                throw ReadError("not univariate");
        c[it.key().size()] = it.value();
    }
    while (c.size() > 1 && c.last().isZero())
        c.removeLast();
    return c;
}

// Euclid's algorithm: the remainder replaces the larger polynomial until it is zero. For x² - 1
// and x + 1 the first remainder is 0, which leaves x + 1 and the result 1. Neither list may end in
// a zero unless it is [0], because each step divides by b's last entry.
inline int UnivariateGcdDegree(QList<Rational> a, QList<Rational> b) {
    auto isZero = [](const QList<Rational>& p) { return p.size() == 1 && p[0].isZero(); };
    while (!isZero(b)) {
        // a mod b
        while (a.size() >= b.size() && !isZero(a)) {
            const Rational factor = a.last() / b.last();
            const int shift = int(a.size() - b.size());
            for (int i = 0; i < b.size(); ++i)
                a[i + shift] = a[i + shift] - factor * b[i];
            // The subtraction has just made the top coefficient exactly 0, so it can go without a
            // test; exact rationals make this certain. It also shortens the list each time, which
            // ends the loop.
            a.removeLast();
            while (a.size() > 1 && a.last().isZero())
                a.removeLast();
            // Happens when both lists are single constants. The zero polynomial must be [0] here,
            // as isZero() expects one entry and last() needs a list that is not empty.
            if (a.isEmpty())
                a.append(Rational(0));
        }
        std::swap(a, b);
    }
    return int(a.size()) - 1;
}

// Empty when the written fraction is in lowest terms, else why not.
inline QString LowestTermsFault(const RatFn& f) {
    // Zero passes over any denominator, so 0/6 is not reported.
    if (f.num.isZero())
        return QString();
    const std::int64_t cn = IntegerContent(f.num);
    const std::int64_t cd = IntegerContent(f.den);
    if (std::gcd(cn, cd) != 1)
        return QStringLiteral("numbers %1 and %2 share a factor").arg(cn).arg(cd);
    // Only the numerator's letters need trying, since a letter that cancels must be in both. It
    // has to stand in every term: x cancels in (xy + x)/x but not in (x + 1)/x.
    for (QChar l : f.num.letters()) {
        auto everyTermHas = [l](const Poly& p) {
            for (auto it = p.terms().cbegin(); it != p.terms().cend(); ++it)
                if (!it.key().contains(l))
                    return false;
            return true;
        };
        if (everyTermHas(f.num) && everyTermHas(f.den))
            return QStringLiteral("letter %1 cancels").arg(l);
    }
    const QString ln = f.num.letters();
    const QString ld = f.den.letters();
    // Finds common factors that the checks above miss, as in (x² - 1)/(x + 1). Common numbers do
    // not count here, being of degree 0 over the rationals, which is why they are tested
    // separately. With several letters, or different ones, this step is skipped, and an empty
    // result then covers just numbers and single letters.
    if (ln.size() == 1 && ld == ln && f.num.degree() >= 1 && f.den.degree() >= 1) {
        if (UnivariateGcdDegree(PowerCoefficients(f.num, ln[0]), PowerCoefficients(f.den, ln[0])) > 0)
            return QStringLiteral("a two-term factor cancels");
    }
    return QString();
}

} // namespace fractest
