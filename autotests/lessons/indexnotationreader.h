#pragma once

// An independent reader of the index notation the lesson and revision pages write, for
// checking their worked examples: a chain "A = B = C" whose sides are products and
// quotients of terms.  A term is a coefficient, letters and bracketed terms juxtaposed,
// each with an optional index written "^(...)"; juxtaposition binds tighter than "x" and
// "÷", which are read from left to right.  "+" and "–" join whole sides only when they
// are plain numbers (the notes' "2 + 3 = 5").  An index is whole-number arithmetic
// ("9 – 3 + 2", "m x n", "mn") in which m and n stand for the values given.

#include <QMap>
#include <QString>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace indexreader {

struct Monomial {
    qint64 num = 1;
    qint64 den = 1;
    QMap<QChar, qint64> powers; // letter -> index, none zero

    void normalise() {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const qint64 g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
        for (auto it = powers.begin(); it != powers.end();)
            it = it.value() == 0 ? powers.erase(it) : std::next(it);
    }
    Monomial times(const Monomial& o) const {
        Monomial r{num * o.num, den * o.den, powers};
        for (auto it = o.powers.begin(); it != o.powers.end(); ++it)
            r.powers[it.key()] += it.value();
        r.normalise();
        return r;
    }
    Monomial inverse() const {
        if (num == 0)
            throw std::runtime_error("division by zero");
        Monomial r{den, num, {}};
        for (auto it = powers.begin(); it != powers.end(); ++it)
            r.powers[it.key()] = -it.value();
        r.normalise();
        return r;
    }
    Monomial power(qint64 k) const {
        Monomial r;
        const Monomial base = k < 0 ? inverse() : *this;
        for (qint64 i = 0; i < (k < 0 ? -k : k); ++i)
            r = r.times(base);
        return r;
    }
    bool isNumber() const { return powers.isEmpty(); }
    bool operator==(const Monomial& o) const { return num == o.num && den == o.den && powers == o.powers; }
    QString toString() const {
        QString s = den == 1 ? QString::number(num) : QStringLiteral("%1/%2").arg(num).arg(den);
        for (auto it = powers.begin(); it != powers.end(); ++it)
            s += QStringLiteral(" %1^%2").arg(it.key()).arg(it.value());
        return s;
    }
};

class Reader {
public:
    Reader(QString text, qint64 m, qint64 n) : s(std::move(text)), mValue(m), nValue(n) {}

    // Every side of the chain, in order.
    QList<Monomial> chain() {
        QList<Monomial> sides{side()};
        while (skip(), peek() == u'=') {
            ++i;
            sides << side();
        }
        skip();
        if (i != s.size())
            fail("unread text");
        return sides;
    }

private:
    QString s;
    qsizetype i = 0;
    qint64 mValue, nValue;

    [[noreturn]] void fail(const char* what) const {
        throw std::runtime_error(QStringLiteral("%1 at %2 in \"%3\"").arg(what).arg(i).arg(s).toStdString());
    }
    void skip() {
        while (i < s.size() && s[i].isSpace())
            ++i;
    }
    QChar peek() const { return i < s.size() ? s[i] : QChar(); }
    static bool isMinus(QChar c) { return c == u'-' || c == u'\u2013'; }

    Monomial side() {
        Monomial v = product();
        for (;;) {
            skip();
            const QChar c = peek();
            if (c != u'+' && !isMinus(c))
                return v;
            ++i;
            const Monomial w = product();
            if (!v.isNumber() || !w.isNumber())
                fail("a sum of terms with letters");
            v = Monomial{v.num * w.den + (c == u'+' ? 1 : -1) * w.num * v.den, v.den * w.den, {}};
            v.normalise();
        }
    }
    Monomial product() {
        Monomial v = term();
        for (;;) {
            skip();
            const QChar c = peek();
            if (c == u'x' && i + 1 < s.size() && s[i + 1].isSpace()) {
                ++i;
                v = v.times(term());
            } else if (c == u'\u00F7') {
                ++i;
                v = v.times(term().inverse());
            } else {
                return v;
            }
        }
    }
    // Juxtaposed factors: a coefficient, letters, brackets, each with an index.
    Monomial term() {
        skip();
        Monomial v;
        bool any = false;
        for (;;) {
            // Blanks may stand between the factors of one term ("2  a" where an index
            // was raised over the gap): the term goes on while a factor follows.
            qsizetype save = i;
            skip();
            const QChar c = peek();
            Monomial f;
            if (c.isDigit()) {
                qint64 k = 0;
                while (peek().isDigit())
                    k = k * 10 + (s[i++].unicode() - '0');
                f = Monomial{k, 1, {}};
            } else if (c.isLetter() && c != u'x') {
                ++i;
                f.powers[c] = 1;
            } else if (c == u'x' && !(i + 1 < s.size() && s[i + 1].isSpace())) {
                fail("the letter x");
            } else if (c == u'(') {
                ++i;
                Monomial inner = product();
                skip();
                if (peek() != u')')
                    fail("no closing bracket");
                ++i;
                f = inner;
            } else {
                i = save;
                break;
            }
            if (s.mid(i, 2) == QLatin1String("^(")) {
                i += 2;
                const qint64 k = index();
                if (peek() != u')')
                    fail("no end of index");
                ++i;
                f = f.power(k);
            }
            v = v.times(f);
            any = true;
        }
        if (!any)
            fail("no term");
        return v;
    }
    // Whole-number arithmetic of an index: + and – and x, x before + and –.
    qint64 index() {
        qint64 v = indexProduct();
        for (;;) {
            skip();
            const QChar c = peek();
            if (c == u'+') {
                ++i;
                v += indexProduct();
            } else if (isMinus(c)) {
                ++i;
                v -= indexProduct();
            } else {
                return v;
            }
        }
    }
    qint64 indexProduct() {
        qint64 v = indexFactor();
        for (;;) {
            skip();
            if (peek() == u'x' && i + 1 < s.size() && s[i + 1].isSpace()) {
                ++i;
                v *= indexFactor();
            } else {
                return v;
            }
        }
    }
    qint64 indexFactor() {
        skip();
        qint64 v = 1;
        bool any = false;
        while (peek().isDigit() || peek() == u'm' || peek() == u'n') {
            if (peek().isDigit()) {
                qint64 k = 0;
                while (peek().isDigit())
                    k = k * 10 + (s[i++].unicode() - '0');
                v *= k;
            } else {
                v *= s[i++] == u'm' ? mValue : nValue;
            }
            any = true;
        }
        if (!any)
            fail("no index");
        return v;
    }
};

} // namespace indexreader
