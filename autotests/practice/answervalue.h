#pragma once

// An independent reader of typed answers for the answer-checking tests: it works out the
// value of an answer in the program's notation at given values of its letters, so a test
// can tell whether rewriting an answer kept what it means.  It shares no code with the
// program.
//
//   answer   := expr | expr "/" expr | whole "/" expr "/" expr
//   expr     := term { ("+" | "-") term }
//   term     := { "+" | "-" } factor { factor }        (factors side by side multiply)
//   factor   := primary [ "^" [ "+" | "-" ] digits ]
//   primary  := number | letter | "(" expr ")"
//
// With two "/", an empty whole part is nothing, a whole part "-" negates the fraction,
// and a number is a mixed number (its sign taking the fraction with it).

#include <QHash>
#include <QString>

#include <cmath>
#include <optional>

namespace answertest {

class AnswerValue {
public:
    AnswerValue(const QString& text, const QHash<QChar, double>& letters)
        : m_s(text), m_letters(letters) {}

    // The value, or nothing when the text is not an answer in the notation.
    static std::optional<double> of(const QString& text, const QHash<QChar, double>& letters) {
        AnswerValue v(text, letters);
        return v.answer();
    }

private:
    std::optional<double> answer() {
        const qsizetype slashes = m_s.count(u'/');
        if (slashes == 0)
            return whole(m_s);
        if (slashes == 1) {
            const auto n = whole(m_s.section(u'/', 0, 0));
            const auto d = whole(m_s.section(u'/', 1, 1));
            if (!n || !d || *d == 0.0)
                return std::nullopt;
            return *n / *d;
        }
        if (slashes == 2) {
            const QString w = m_s.section(u'/', 0, 0);
            const auto n = whole(m_s.section(u'/', 1, 1));
            const auto d = whole(m_s.section(u'/', 2, 2));
            if (!n || !d || *d == 0.0)
                return std::nullopt;
            const double fraction = *n / *d;
            if (w.isEmpty())
                return fraction;
            if (w == u"-")
                return -fraction;
            const auto wv = whole(w);
            if (!wv)
                return std::nullopt;
            return *wv < 0 ? *wv - fraction : *wv + fraction;
        }
        return std::nullopt;
    }

    std::optional<double> whole(const QString& text) {
        AnswerValue part(text, m_letters);
        if (text.isEmpty())
            return std::nullopt;
        const auto v = part.expr();
        if (!v || part.m_i != part.m_s.size())
            return std::nullopt;
        return v;
    }

    QChar peek() const { return m_i < m_s.size() ? m_s[m_i] : QChar(); }

    std::optional<double> expr() {
        auto sum = term();
        if (!sum)
            return std::nullopt;
        while (peek() == u'+' || peek() == u'-') {
            const bool minus = m_s[m_i++] == u'-';
            const auto t = term();
            if (!t)
                return std::nullopt;
            *sum += minus ? -*t : *t;
        }
        return sum;
    }

    std::optional<double> term() {
        double sign = 1;
        while (peek() == u'+' || peek() == u'-')
            if (m_s[m_i++] == u'-')
                sign = -sign;
        auto product = factor();
        if (!product)
            return std::nullopt;
        while (peek().isDigit() || (peek() >= u'a' && peek() <= u'z') || peek() == u'(' ||
               peek() == u'.') {
            const auto f = factor();
            if (!f)
                return std::nullopt;
            *product *= *f;
        }
        return sign * *product;
    }

    std::optional<double> factor() {
        auto base = primary();
        if (!base)
            return std::nullopt;
        if (peek() != u'^')
            return base;
        ++m_i;
        double sign = 1;
        if (peek() == u'+' || peek() == u'-')
            sign = m_s[m_i++] == u'-' ? -1 : 1;
        const qsizetype start = m_i;
        while (peek().isDigit())
            ++m_i;
        if (m_i == start)
            return std::nullopt;
        return std::pow(*base, sign * m_s.mid(start, m_i - start).toDouble());
    }

    std::optional<double> primary() {
        const QChar c = peek();
        if (c.isDigit() || c == u'.') {
            const qsizetype start = m_i;
            while (peek().isDigit())
                ++m_i;
            if (peek() == u'.') {
                ++m_i;
                while (peek().isDigit())
                    ++m_i;
            }
            bool ok = false;
            const double v = m_s.mid(start, m_i - start).toDouble(&ok);
            return ok ? std::optional<double>(v) : std::nullopt;
        }
        if (c >= u'a' && c <= u'z') {
            ++m_i;
            return m_letters.value(c, 1.0 + (c.unicode() - u'a') * 0.37);
        }
        if (c == u'(') {
            ++m_i;
            const auto inner = expr();
            if (!inner || peek() != u')')
                return std::nullopt;
            ++m_i;
            return inner;
        }
        return std::nullopt;
    }

    QString m_s;
    QHash<QChar, double> m_letters;
    qsizetype m_i = 0;
};

// True when the two answers have the same value at a few sets of letter values.
inline bool sameValue(const QString& a, const QString& b) {
    const QHash<QChar, double> trials[] = {
        {}, // the reader's own spread of values
        {{u'x', 2.5}, {u'y', -1.75}, {u'a', 3.25}, {u'b', 0.6}, {u'p', 1.9}, {u'q', -2.2}},
        {{u'x', -0.8}, {u'y', 4.1}, {u'a', -1.3}, {u'b', 2.9}, {u'p', 0.45}, {u'q', 3.3}},
    };
    for (const auto& letters : trials) {
        const auto va = AnswerValue::of(a, letters);
        const auto vb = AnswerValue::of(b, letters);
        if (!va || !vb)
            return false;
        if (std::fabs(*va - *vb) > 1e-9 * std::max(1.0, std::fabs(*va)))
            return false;
    }
    return true;
}

} // namespace answertest
