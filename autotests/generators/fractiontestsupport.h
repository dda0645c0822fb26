#pragma once

// Shared by the fraction generator tests: a measurer with fixed, uneven metrics, access to
// slot fields by name, the checks every generated fraction sum must pass, read with the
// independent notation reader of fractionreader.h, and the replay of a worked sum.

#include "generators/fractionreader.h"

#include "platform/graphics.h"
#include "practice/afcleananstext.h"
#include "practice/answernotationcheck.h"
#include "practice/answerpreparation.h"
#include "support/recordinggraphicsbackend.h"
#include "support/scriptedrandomsource.h"
#include "platform/text.h"
#include "state/module1.h"
#include "state/sumslot.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace fractest {

// Widths that differ by character and have fractions, so that truncation to whole pixels
// and unequal numerator and denominator widths both come into play.
inline std::shared_ptr<tq::RecordingGraphicsBackend> MakeMeasuringBackend() {
    auto backend = std::make_shared<tq::RecordingGraphicsBackend>();
    backend->setWidthFunction([](const tq::TextStyle& style, const QString& text) {
        double w = 0;
        for (QChar c : text) {
            if (c == u' ')
                w += 0.27;
            else if (c.isDigit())
                w += 0.5;
            else if (c.isLetter())
                w += 0.47;
            else if (c == u'(' || c == u')')
                w += 0.33;
            else
                w += 0.56;
        }
        return w * style.size * (style.bold ? 1.1 : 1.0);
    });
    return backend;
}

inline const QMap<QString, QString tq::SumSlot::*>& SlotFields() {
    static const QMap<QString, QString tq::SumSlot::*> fields{
        {"Q", &tq::SumSlot::Q},         {"Q1", &tq::SumSlot::Q1},
        {"As1", &tq::SumSlot::As1},     {"As2", &tq::SumSlot::As2},
        {"Cs1", &tq::SumSlot::Cs1},     {"Cs2", &tq::SumSlot::Cs2},
        {"Af1", &tq::SumSlot::Af1},     {"Af2", &tq::SumSlot::Af2},
        {"Cf1", &tq::SumSlot::Cf1},     {"Cf2", &tq::SumSlot::Cf2},
        {"Vr1", &tq::SumSlot::Vr1},     {"Vr2", &tq::SumSlot::Vr2},
        {"Vr3", &tq::SumSlot::Vr3},     {"Ans11", &tq::SumSlot::Ans11},
        {"Ans22", &tq::SumSlot::Ans22}, {"tq1", &tq::SumSlot::tq1},
        {"An1", &tq::SumSlot::An1},     {"An2", &tq::SumSlot::An2},
        {"An3", &tq::SumSlot::An3},     {"An4", &tq::SumSlot::An4},
        {"An5", &tq::SumSlot::An5},     {"An6", &tq::SumSlot::An6},
        {"An7", &tq::SumSlot::An7},     {"An8", &tq::SumSlot::An8},
    };
    return fields;
}

// The padded display fields compare by their text without the padding blanks.
inline QString FieldText(const tq::SumSlot& s, const QString& name) {
    const QString v = s.*SlotFields().value(name);
    if (name == "Af1" || name == "Cf1" || name == "Ans11")
        return v.trimmed();
    return v;
}

inline bool IsLevel1(int w) { return w >= 101 && w <= 104; }

inline RatFn Fraction(const QString& top, const QString& bottom) {
    return Over(ReadExpr(top), ReadExpr(bottom));
}

inline RatFn Combine(const RatFn& a, const QString& op, const RatFn& b) {
    if (op == "+")
        return Plus(a, b);
    if (op == QStringLiteral("\u2013"))
        return Minus(a, b);
    if (op == "x")
        return Times(a, b);
    if (op == QStringLiteral("\u00f7"))
        return DividedBy(a, b);
    throw ReadError(("unknown operator " + op).toStdString());
}

// The question's value from the stored parts.
inline RatFn StoredQuestionValue(const tq::SumSlot& s, int w) {
    if (w == 103 || w == 104) // numbers on top are in As2 and Cs2
        return Combine(Fraction(s.As2, s.As1), s.Q, Fraction(s.Cs2, s.Cs1));
    if (IsLevel1(w) || w == 105 || w == 106) // stored as shown
        return Combine(Fraction(s.As1, s.As2), s.Q, Fraction(s.Cs1, s.Cs2));
    // the kinds shown in one of four arrangements store two fractions whose product is
    // the answer
    return Times(Fraction(s.As1, s.As2), Fraction(s.Cs1, s.Cs2));
}

// The question's value as the pupil sees it.
inline RatFn ShownQuestionValue(const tq::SumSlot& s) {
    return Combine(Fraction(s.Af1, s.Af2), s.Q, Fraction(s.Cf1, s.Cf2));
}

// The model answer as drawn: tq1 is a sign or a whole part in front of Ans11 over Ans22.
inline RatFn DisplayedAnswerValue(const tq::SumSlot& s) {
    const RatFn f = Fraction(s.Ans11, s.Ans22);
    if (s.tq1.isEmpty())
        return f;
    if (s.tq1 == "-")
        return {-f.num, f.den};
    if (!IsWholeNumberText(s.tq1))
        throw ReadError("tq1 is neither a sign nor a whole part");
    const std::int64_t w = s.tq1.toLongLong();
    RatFn v = Plus({Poly::constant(Rational(w < 0 ? -w : w)), Poly::constant(Rational(1))}, f);
    if (w < 0)
        v.num = -v.num;
    return v;
}

inline bool HasSkippedLetter(const QString& t) {
    return t.contains(u'e') || t.contains(u'l') || t.contains(u'o');
}

// Whether the notation check refuses `form` typed exactly as it stands.  A sum may keep a
// further spelling that no pupil can type ("-/y+1", a minus over a bar with nothing
// under it): the check stops every answer spelled so before it is compared, so such a
// spelling is unreachable rather than wrong.  The first spelling must always get through.
inline bool RefusedAsTyped(const QString& form) {
    const tq::PreparedAnswer prepared = tq::AnswerPreparation::prepare(form, tq::Topic::Fractions);
    return !tq::AnswerNotationCheck::check(prepared, tq::Topic::Fractions).passed;
}

// An accepted spelling after the first that the notation check refuses: never compared.
inline bool Unreachable(const tq::SumSlot& s, int k) {
    return k > 1 && !s.An(k).isEmpty() && RefusedAsTyped(s.An(k));
}

// Every check that holds for any generated fraction sum; the list of faults found.
// A test paper pads some kinds' answers in "Times" 14: `answerFont` and `answerSize` say
// which font the model answer's padding is checked in.
inline QStringList SumFaults(const tq::SumSlot& s, int w, tq::Graphics& measurer,
                             const QString& answerFont = QStringLiteral("Helvetica"),
                             int answerSize = 12) {
    QStringList faults;
    auto fault = [&](const QString& what) {
        faults << QStringLiteral("%1 [Q1 \"%2\", An1 \"%3\"]").arg(what, s.Q1, s.An1);
    };
    try {
        const RatFn question = StoredQuestionValue(s, w);
        if (!SameValue(question, ShownQuestionValue(s)))
            fault("the question shown differs from the question stored");
        if (!SameValue(question, DisplayedAnswerValue(s)))
            fault("the model answer shown differs from the question's value");
        if (s.An1.isEmpty())
            fault("An1 is empty");
        for (int k = 1; k <= 8; ++k) {
            const QString form = s.An(k);
            if (form.isEmpty())
                continue;
            if (form.contains(u' '))
                fault(QStringLiteral("An%1 \"%2\" holds a blank").arg(k).arg(form));
            if (HasSkippedLetter(form))
                fault(QStringLiteral("An%1 holds e, l or o").arg(k));
            if (Unreachable(s, k))
                continue;
            try {
                const ReadForm read = ReadAnswer(form);
                if (!SameValue(read.value, question))
                    fault(QStringLiteral("An%1 \"%2\" is not the question's value").arg(k).arg(form));
                const QString lowest = LowestTermsFault(read.written);
                if (!lowest.isEmpty())
                    fault(QStringLiteral("An%1 \"%2\" is not in lowest terms: %3").arg(k).arg(form, lowest));
            } catch (const ReadError& e) {
                fault(QStringLiteral("An%1 \"%2\" cannot be read: %3").arg(k).arg(form, e.what()));
            }
        }
    } catch (const ReadError& e) {
        fault(QStringLiteral("the sum cannot be read: %1").arg(e.what()));
    }

    for (const QString& v : {s.Vr1, s.Vr2, s.Vr3})
        if (HasSkippedLetter(v))
            fault("a letter is e, l or o");
    if (s.Vr1.size() != 1)
        fault("Vr1 is not one letter");
    if (HasSkippedLetter(s.Q1))
        fault("Q1 holds e, l or o");
    if (s.Q1 != s.Af1.trimmed() + "/" + s.Af2 + s.Q + s.Cf1.trimmed() + "/" + s.Cf2)
        fault("Q1 is not the question as shown");
    if (s.Ans22.count(u'(') != s.Ans22.count(u')') || s.Ans11.count(u'(') != s.Ans11.count(u')'))
        fault("an answer text has unbalanced brackets");

    // Padding: blanks in pairs around the top line, only while it is narrower.
    auto checkPadding = [&](const QString& name, const QString& top, const QString& bottom,
                            const QString& font, int size) {
        measurer.TextFont = font;
        measurer.TextSize = size;
        measurer.Bold = false;
        const QString core = top.trimmed();
        const qsizetype lead = top.indexOf(core);
        const qsizetype trail = top.size() - lead - core.size();
        if (lead != trail)
            fault(name + " is padded unevenly");
        const int bottomWidth = tq::ToInteger(measurer.StringWidth(bottom));
        if (tq::ToInteger(measurer.StringWidth(top)) < bottomWidth)
            fault(name + " is still narrower than the line below it");
        if (lead > 0 && tq::ToInteger(measurer.StringWidth(top.mid(1, top.size() - 2))) >= bottomWidth)
            fault(name + " is padded more than needed");
    };
    checkPadding("Af1", s.Af1, s.Af2, "Times", 14);
    checkPadding("Cf1", s.Cf1, s.Cf2, "Times", 14);
    checkPadding("Ans11", s.Ans11, s.Ans22, answerFont, answerSize);
    measurer.TextFont = answerFont;
    measurer.TextSize = answerSize;
    return faults;
}

// A pupil who types an accepted spelling exactly must get past the notation checks, and
// the fraction normaliser must bring it to one of the sum's accepted spellings.
inline QStringList TypingFaults(const tq::SumSlot& s) {
    QStringList faults;
    QStringList forms;
    for (int k = 1; k <= 8; ++k)
        if (!s.An(k).isEmpty())
            forms << s.An(k);
    for (int k = 1; k <= 8; ++k) {
        const QString form = s.An(k);
        if (form.isEmpty())
            continue;
        const tq::PreparedAnswer prepared =
            tq::AnswerPreparation::prepare(form, tq::Topic::Fractions);
        const tq::NotationResult notation =
            tq::AnswerNotationCheck::check(prepared, tq::Topic::Fractions);
        if (Unreachable(s, k))
            continue;
        if (!notation.passed) {
            faults << QStringLiteral("An%1 \"%2\" is refused: %3 [Q1 \"%4\"]")
                          .arg(k).arg(form, notation.message, s.Q1);
            continue;
        }
        const QString normalised = tq::AFcleanAnsText(prepared.Y2, s.Vr1, s.Vr2, s.Vr3);
        if (!forms.contains(normalised))
            faults << QStringLiteral("An%1 \"%2\" is normalised to \"%3\", no accepted spelling [Q1 \"%4\"]")
                          .arg(k).arg(form, normalised, s.Q1);
    }
    return faults;
}

// One worked sum replayed draw for draw: `generate` fills slot `n` from `script`, which it
// must use up exactly without asking out of bounds.  Each expected field is compared (the
// padded display fields without their padding), then the page, every check of SumFaults
// and TypingFaults, and the measurer left as the question canvas expects it.
inline void ReplayWorkedSum(void (*generate)(tq::Module1&, tq::Graphics&, tq::Random&), int n,
                            const QList<int>& script, const QVariantMap& expected, int page) {
    tq::Module1 m;
    m.N = n;
    tq::ScriptedRandomSource source(script);
    tq::Random r(source);
    auto backend = MakeMeasuringBackend();
    tq::Graphics canvas(backend);
    generate(m, canvas, r);

    QVERIFY2(source.faults().isEmpty(), qPrintable(source.faults().join("; ")));
    QCOMPARE(source.remaining(), 0);
    const tq::SumSlot& s = m.slot(n);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(FieldText(s, it.key()) == it.value().toString(),
                 qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"")
                                .arg(it.key(), FieldText(s, it.key()), it.value().toString())));
    QCOMPARE(m.w, page);
    const QStringList faults = SumFaults(s, m.w, canvas) + TypingFaults(s);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    QCOMPARE(canvas.TextFont, QStringLiteral("Helvetica"));
    QCOMPARE(canvas.TextSize, 12);
    QCOMPARE(canvas.Bold, false);
}

} // namespace fractest
