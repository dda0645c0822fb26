/*
 * Runs two separate halves that share one routine for setting a sum and one for marking it. A
 * generate button counts the sum, draws it, keeps its answers and is disabled; the half's OK
 * button hands pointers to the counters to RevisionExercise::mark, and when that reports the sum
 * finished the generate button comes back. The ratio left by marking feeds the next draw, so a
 * half moves along the ladder of SignedTermSums by its own results. The text and focus handlers
 * decide which OK is the default button.
 */
#include "revision/signedtermpractice.h"

#include "lessons/pagewindow.h"
#include "platform/controls.h"
#include "platform/randomsource.h"
#include "revision/revisionexercise.h"
#include "revision/signedtermsums.h"

namespace tq {

namespace {

// The controls of one half, and what the generator does to them.
struct Half {
    const char* question;
    const char* number;
    const char* equals;
    const char* field;
    const char* ok;
    // Also the feedback line that marking writes to, so a new sum replaces the last verdict.
    const char* prompt;
    const char* generate;
};

constexpr Half kMultiplication{"StaticText23", "StaticText28", "StaticText25", "EditField1",
                               "PushButton4",  "StaticText27", "PushButton1"};
constexpr Half kDivision{"StaticText24", "StaticText29", "StaticText26", "EditField2",
                         "PushButton5",  "StaticText21", "PushButton3"};

QString n(const char* name) { return QString::fromLatin1(name); }

// One press of a half's generate button; `draw` sets the sum, given the count.
template <class Draw> void setSum(PageWindow& page, const Half& h, int count, Draw draw) {
    page.staticText(n(h.question)).SetText(QString());
    page.staticText(n(h.prompt)).SetText(QStringLiteral("Type in your answer."));
    TextField& field = page.textField(n(h.field));
    field.SetText(QString());
    page.staticText(n(h.number)).SetText(QString());
    // The count was raised before the call, so sum 50 is still set and press 51 ends the half. No
    // sum is drawn then, and as the last marking hid OK, the generate button disabled below is not
    // given back.
    if (count > SignedTermPractice::MostSums) {
        page.staticText(n(h.question)).SetText(QStringLiteral("Enough practice!"));
        page.staticText(n(h.prompt)).SetText(QStringLiteral("Move on..."));
    } else {
        page.staticText(n(h.question)).SetText(draw());
        page.staticText(n(h.number)).SetText(QString::number(count) + QLatin1Char('.'));
        page.control(n(h.equals)).SetVisible(true);
        field.SetVisible(true);
        field.SetEnabled(true);
        field.SetFocus();
        PushButton& ok = page.pushButton(n(h.ok));
        ok.SetVisible(true);
        // OK becomes the default through the field's TextChange handler, so a fresh sum starts
        // without it.
        ok.SetDefault(false);
    }
    // Stays off until marking finishes the sum, so a sum cannot be skipped.
    page.pushButton(n(h.generate)).SetEnabled(false);
}

} // namespace

SignedTermPractice::SignedTermPractice(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind SignedTermPractice::kind() {
    using S = SignedTermPractice;
    // The handlers are bound under the names of control and event, so renaming a control on the
    // page means changing its string here.
    return PageBehaviourKind::of<S>(QStringLiteral("SignedTermPractice"),
                                    {{"PushButton1_Action", &S::PushButton1_Action},
                                     {"PushButton3_Action", &S::PushButton3_Action},
                                     {"PushButton4_Action", &S::PushButton4_Action},
                                     {"PushButton5_Action", &S::PushButton5_Action},
                                     {"EditField1_TextChange", &S::EditField1_TextChange},
                                     {"EditField1_GotFocus", &S::EditField1_GotFocus},
                                     {"EditField2_TextChange", &S::EditField2_TextChange},
                                     {"EditField2_GotFocus", &S::EditField2_GotFocus}});
}

void SignedTermPractice::PushButton1_Action() {
    // Raised first, because the ladder and the ratio both use the number of the sum being set:
    // with Nr at 31 and R1 above 0.8 the rung is 1, which draws a first factor of 30 to 100 before
    // its sign.
    ++Nr;
    setSum(page(), kMultiplication, Nr, [this] {
        Random rng(randomSource());
        const RevisionSum sum = SignedTermSums::multiplication(rng, Nr, R1, Q3);
        // Added after the draw, which compares its question with those already in the list and
        // draws again on a match.
        Q3 << sum.question;
        // The two spellings differ in the order of the letters, such as "-35ab" and "-35ba".
        Ans01 = sum.answer1;
        Ans02 = sum.answer2;
        return sum.question;
    });
    // The three tries are counted per sum.
    Tr1 = 0;
}

void SignedTermPractice::PushButton3_Action() {
    ++N1;
    setSum(page(), kDivision, N1, [this] {
        Random rng(randomSource());
        const RevisionSum sum = SignedTermSums::division(rng, N1, R2, Q2);
        Q2 << sum.question;
        // One letter is left after dividing, so a single spelling is enough: "35ab ÷ (-5b)" gives
        // "-7a".
        Ans03 = sum.answer1;
        return sum.question;
    });
    Tr2 = 0;
}

RevisionExercise SignedTermPractice::multiplication() {
    RevisionExercise e;
    e.field = QStringLiteral("EditField1");
    e.okButton = QStringLiteral("PushButton4");
    e.feedback = QStringLiteral("StaticText27");
    e.countDisplay = QStringLiteral("StaticText30");
    e.countLabel = QStringLiteral("StaticText32");
    e.noAnswer = QStringLiteral("No answer? Key it in!");
    // The pointers reach into this object, so mark() changes the practice state directly and the
    // exercise must not outlive the behaviour.
    e.tries = &Tr1;
    e.right = &Sc1;
    e.sums = &Nr;
    e.ratio = &R1;
    e.answer1 = &Ans01;
    e.answer2 = &Ans02;
    return e;
}

RevisionExercise SignedTermPractice::division() {
    // Keeps the noAnswer message of the other half and replaces the names and pointers; one left
    // out here would make division work on multiplication's control or counter.
    RevisionExercise e = multiplication();
    e.field = QStringLiteral("EditField2");
    e.okButton = QStringLiteral("PushButton5");
    e.feedback = QStringLiteral("StaticText21");
    e.countDisplay = QStringLiteral("StaticText31");
    e.countLabel = QStringLiteral("StaticText33");
    e.tries = &Tr2;
    e.right = &Sc2;
    e.sums = &N1;
    e.ratio = &R2;
    e.answer1 = &Ans03;
    e.answer2 = &Ans03;
    return e;
}

void SignedTermPractice::PushButton4_Action() {
    PageWindow& p = page();
    // False means an empty answer or a try left: the sum stays open, with its field and OK as they
    // are.
    if (!multiplication().mark(p))
        return;
    p.pushButton(QStringLiteral("PushButton1")).SetEnabled(true);
    p.textField(QStringLiteral("EditField1")).SetEnabled(false);
    p.textField(QStringLiteral("EditField2")).SetFocus();
    p.pushButton(QStringLiteral("PushButton4")).SetVisible(false);
}

void SignedTermPractice::PushButton5_Action() {
    PageWindow& p = page();
    if (!division().mark(p))
        return;
    p.pushButton(QStringLiteral("PushButton3")).SetEnabled(true);
    p.textField(QStringLiteral("EditField2")).SetEnabled(false);
    p.textField(QStringLiteral("EditField1")).SetFocus();
    p.pushButton(QStringLiteral("PushButton5")).SetVisible(false);
}

void SignedTermPractice::EditField1_TextChange() {
    page().pushButton(QStringLiteral("PushButton4")).SetDefault(true);
}
void SignedTermPractice::EditField1_GotFocus() {
    // Entering this field takes the default from the other half's OK, and typing then gives it to
    // its own, so that Enter does not mark the wrong half.
    page().pushButton(QStringLiteral("PushButton5")).SetDefault(false);
}
void SignedTermPractice::EditField2_TextChange() {
    page().pushButton(QStringLiteral("PushButton5")).SetDefault(true);
}
void SignedTermPractice::EditField2_GotFocus() {
    page().pushButton(QStringLiteral("PushButton4")).SetDefault(false);
}

} // namespace tq
