#pragma once

// A reader of the index sums' notation written for the tests alone, so that what the
// generators write is checked against an independent reading: a question is read into
// one exact term (a fraction coefficient and a whole index per letter), and that term is
// spelled the one way an accepted answer must be spelled.

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

#include <numeric>
#include <optional>

namespace indexreader {

struct Fraction {
    qint64 num = 1;
    qint64 den = 1;
    void reduce() {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const qint64 g = std::gcd(num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
};

struct Term {
    Fraction coefficient;
    QMap<QChar, int> indices;

    void times(const Term& o, int sign) {
        if (sign > 0) {
            coefficient.num *= o.coefficient.num;
            coefficient.den *= o.coefficient.den;
        } else {
            coefficient.num *= o.coefficient.den;
            coefficient.den *= o.coefficient.num;
        }
        coefficient.reduce();
        for (auto it = o.indices.cbegin(); it != o.indices.cend(); ++it)
            indices[it.key()] += sign * it.value();
    }
    void raise(int p) {
        Fraction c{1, 1};
        const qint64 n = p >= 0 ? coefficient.num : coefficient.den;
        const qint64 d = p >= 0 ? coefficient.den : coefficient.num;
        for (int i = 0; i < std::abs(p); ++i) {
            c.num *= n;
            c.den *= d;
        }
        c.reduce();
        coefficient = c;
        for (auto& v : indices)
            v *= p;
    }
};

// Reads the text at `pos` as the notation's pieces; every reader leaves `pos` after what
// it read and returns nullopt (with `why`) on anything the notation does not allow.
class Reader {
public:
    // `paperNotation`: the test paper's, in which a bracket is always followed by "^" and
    // its outer power, 1 included, or by a bare "^" for a power of 1 at the end of the
    // term; the practice window leaves a power of 1 out, "^" and all.
    explicit Reader(const QString& s, bool paperNotation = false)
        : m_s(s), m_paperNotation(paperNotation) {}

    QString why;

    // A whole number that is written: no leading zero, and never the coefficient 1.
    std::optional<qint64> coefficient() {
        const int start = m_pos;
        while (m_pos < m_s.size() && m_s[m_pos].isDigit())
            ++m_pos;
        if (m_pos == start)
            return qint64(1);
        const QString digits = m_s.mid(start, m_pos - start);
        if (digits.startsWith(u'0'))
            return fail("leading zero"), std::nullopt;
        if (digits == u"1")
            return fail("coefficient 1 written"), std::nullopt;
        return digits.toLongLong();
    }

    // "^" and a signed whole number, the sign only "-", no leading zero.
    std::optional<int> index() {
        if (m_pos >= m_s.size() || m_s[m_pos] != u'^')
            return fail("missing ^"), std::nullopt;
        ++m_pos;
        bool negative = false;
        if (m_pos < m_s.size() && m_s[m_pos] == u'-') {
            negative = true;
            ++m_pos;
        }
        const int start = m_pos;
        while (m_pos < m_s.size() && m_s[m_pos].isDigit())
            ++m_pos;
        const QString digits = m_s.mid(start, m_pos - start);
        if (digits.isEmpty())
            return fail("^ without an index"), std::nullopt;
        if (digits.size() > 1 && digits.startsWith(u'0'))
            return fail("index with a leading zero"), std::nullopt;
        const int v = digits.toInt();
        if (v == 0 && negative)
            return fail("index -0"), std::nullopt;
        return negative ? -v : v;
    }

    // Letters with their indices, each letter once, in alphabetical order; at least one
    // power unless `allowNone`.
    std::optional<Term> powers(bool allowNone) {
        Term t;
        QChar last;
        while (m_pos < m_s.size() && m_s[m_pos].isLower()) {
            const QChar letter = m_s[m_pos++];
            if (!last.isNull() && letter <= last)
                return fail("letters out of order or repeated"), std::nullopt;
            last = letter;
            const auto i = index();
            if (!i)
                return std::nullopt;
            if (*i == 0)
                return fail("index 0 written"), std::nullopt;
            t.indices[letter] = *i;
        }
        if (!allowNone && t.indices.isEmpty())
            return fail("no letter"), std::nullopt;
        return t;
    }

    // A coefficient and powers, or a coefficient and a bracketed power.
    std::optional<Term> term() {
        const auto c = coefficient();
        if (!c)
            return std::nullopt;
        Term t;
        if (m_pos < m_s.size() && m_s[m_pos] == u'(') {
            ++m_pos;
            const auto k = coefficient();
            if (!k)
                return std::nullopt;
            auto inner = powers(false);
            if (!inner)
                return std::nullopt;
            if (m_pos >= m_s.size() || m_s[m_pos] != u')')
                return fail("bracket not closed"), std::nullopt;
            ++m_pos;
            inner->coefficient = Fraction{*k, 1};
            int p = 1;
            const bool bareSign = m_paperNotation && m_pos + 1 == m_s.size() && m_s[m_pos] == u'^';
            if (bareSign) {
                ++m_pos;
            } else if (m_pos < m_s.size() || m_paperNotation) {
                const auto outer = index();
                if (!outer)
                    return std::nullopt;
                if (*outer == 0 || (*outer == 1 && !m_paperNotation))
                    return fail("outer power 0 or written 1"), std::nullopt;
                p = *outer;
            }
            inner->raise(p);
            t = *inner;
        } else {
            auto plain = powers(*c != 1);
            if (!plain)
                return std::nullopt;
            t = *plain;
        }
        t.coefficient.num *= *c;
        t.coefficient.reduce();
        if (m_pos != m_s.size())
            return fail("text after the term"), std::nullopt;
        return t;
    }

private:
    void fail(const char* reason) { why = QString::fromLatin1(reason); }
    QString m_s;
    bool m_paperNotation = false;
    int m_pos = 0;
};

// A whole question: terms joined by " x " and " ÷ ", worked from left to right.
inline std::optional<Term> readQuestion(const QString& q, QString* why = nullptr,
                                        bool paperNotation = false) {
    const QStringList fields = q.split(u' ');
    if (fields.size() % 2 == 0) {
        if (why)
            *why = QStringLiteral("odd blanks");
        return std::nullopt;
    }
    Term value;
    for (int i = 0; i < fields.size(); i += 2) {
        int sign = 1;
        if (i > 0) {
            const QString& op = fields[i - 1];
            if (op == u"x")
                sign = 1;
            else if (op == QStringLiteral("\u00F7"))
                sign = -1;
            else {
                if (why)
                    *why = QStringLiteral("unknown operator '%1'").arg(op);
                return std::nullopt;
            }
        }
        Reader r(fields[i], paperNotation);
        const auto t = r.term();
        if (!t) {
            if (why)
                *why = QStringLiteral("term '%1': %2").arg(fields[i], r.why);
            return std::nullopt;
        }
        value.times(*t, sign);
    }
    return value;
}

// An answer: one term without brackets.
inline std::optional<Term> readAnswer(const QString& a, QString* why = nullptr) {
    if (a.contains(u'(') || a.contains(u' ')) {
        if (why)
            *why = QStringLiteral("brackets or blanks");
        return std::nullopt;
    }
    if (a == u"1")
        return Term{};
    Reader r(a);
    const auto t = r.term();
    if (!t && why)
        *why = r.why;
    return t;
}

// The one spelling of an accepted answer.
inline QString spell(const Term& t) {
    QString powers;
    for (auto it = t.indices.cbegin(); it != t.indices.cend(); ++it) {
        if (it.value() != 0)
            powers += QString(it.key()) + u'^' + QString::number(it.value());
    }
    QString c = QString::number(t.coefficient.num);
    if (t.coefficient.den != 1)
        c += u'/' + QString::number(t.coefficient.den);
    if (!powers.isEmpty() && t.coefficient.num == 1 && t.coefficient.den == 1)
        return powers;
    return c + powers;
}

// Every index written in the question (inner indices and outer powers) and the letters.
inline QList<int> writtenIndices(const QString& q) {
    QList<int> out;
    for (int i = 0; i < q.size(); ++i) {
        if (q[i] != u'^')
            continue;
        int j = i + 1;
        bool neg = false;
        if (j < q.size() && q[j] == u'-') {
            neg = true;
            ++j;
        }
        int start = j;
        while (j < q.size() && q[j].isDigit())
            ++j;
        const int v = q.mid(start, j - start).toInt();
        out << (neg ? -v : v);
    }
    return out;
}

inline QString lettersOf(const QString& q) {
    QString letters;
    const QStringList fields = q.split(u' ');
    for (int i = 0; i < fields.size(); i += 2) {
        for (QChar c : fields[i]) {
            if (c.isLower() && !letters.contains(c))
                letters += c;
        }
    }
    return letters;
}

} // namespace indexreader
