/*
 * Runs the practice panel of a revision page and the notes behind its '?' marks.
 * PushButton3_Action draws a sum and keeps its question and two answers in the members;
 * PushButton4_Action hands pointers to those answers and to the counts to RevisionExercise for
 * marking. A finished sum turns the OK caption into "Next Sum", and the press after that pushes
 * PushButton3 again, so the two handlers take turns. The count N1 and the ratio R1 carry over from
 * sum to sum and set the size of the numbers drawn.
 */
#include "revision/bracketpractice.h"

#include "lessons/pagewindow.h"
#include "platform/controls.h"
#include "platform/randomsource.h"
#include "revision/bracketsums.h"
#include "revision/revisionexercise.h"

namespace tq {

namespace {

// The caption doubles as the panel's state: PushButton4_Action both sets and compares this text,
// so one constant keeps the two in step.
const QString kNextSum = QStringLiteral("Next Sum");

// Each '?' mark and the notes it shows.
struct Mark {
    const char* mark;
    const char* notes[3]; // unused places are null
};

const Mark kMarks[] = {
    {"StaticText35", {"StaticText36"}},
    {"StaticText32", {"StaticText37", "StaticText40", "StaticText41"}},
    {"StaticText34", {"StaticText38"}},
    {"StaticText33", {"StaticText39", "StaticText43"}},
};

} // namespace

BracketPractice::BracketPractice(PageWindow& page) : PageBehaviour(page) {}

PageBehaviourKind BracketPractice::kind() {
    using B = BracketPractice;
    return PageBehaviourKind::of<B>(QStringLiteral("BracketPractice"),
                                    {{"PushButton3_Action", &B::PushButton3_Action},
                                     {"PushButton4_Action", &B::PushButton4_Action},
                                     {"EditField1_KeyDown", &B::EditField1_KeyDown},
                                     {"StaticText32_MouseEnter", &B::StaticText32_MouseEnter},
                                     {"StaticText32_MouseExit", &B::StaticText32_MouseExit},
                                     {"StaticText33_MouseEnter", &B::StaticText33_MouseEnter},
                                     {"StaticText33_MouseExit", &B::StaticText33_MouseExit},
                                     {"StaticText34_MouseEnter", &B::StaticText34_MouseEnter},
                                     {"StaticText34_MouseExit", &B::StaticText34_MouseExit},
                                     {"StaticText35_MouseEnter", &B::StaticText35_MouseEnter},
                                     {"StaticText35_MouseExit", &B::StaticText35_MouseExit}});
}

void BracketPractice::PushButton3_Action() {
    PageWindow& p = page();
    // Counted first, so N1 is the number of the sum about to be set: the press that makes it 50
    // still draws a sum, the one that makes it 51 ends the practice.
    ++N1;
    PushButton& ok = p.pushButton(QStringLiteral("PushButton4"));
    if (N1 > MostSums) {
        p.staticText(QStringLiteral("StaticText20")).SetText(QStringLiteral("Enough practice!"));
        p.staticText(QStringLiteral("StaticText24")).SetText(QStringLiteral("Move on..."));
        // PushButton4 goes too, and with it the "Next Sum" press that would ask for more.
        for (const char* name : {"StaticText23", "PushButton4", "StaticText21", "StaticText22"})
            p.control(QString::fromLatin1(name)).SetVisible(false);
    } else {
        p.staticText(QStringLiteral("StaticText20")).SetText(QString());
        p.staticText(QStringLiteral("StaticText24")).SetText(QStringLiteral("Type in your answer."));
        TextField& field = p.textField(QStringLiteral("EditField1"));
        field.SetEnabled(true);
        field.SetFocus();
        field.SetText(QString());
        Random rng(randomSource());
        // R1 is the ratio the last marking left through e.ratio. The new question joins Q4 only
        // after the draw, which compares against the questions already there.
        const RevisionSum sum = BracketSums::draw(rng, N1, R1, Q4);
        Q4 << sum.question;
        Ans01 = sum.answer1;
        Ans02 = sum.answer2;
        p.control(QStringLiteral("StaticText24")).SetVisible(true);
        p.staticText(QStringLiteral("StaticText20")).SetText(sum.question);
        p.staticText(QStringLiteral("StaticText23")).SetText(QString::number(N1) + QLatin1Char('.'));
        ok.SetVisible(true);
        ok.SetDefault(false);
    }
    Tr3 = 0;
    // Puts PushButton4 back to marking; left at "Next Sum", its next press would skip this sum.
    ok.SetCaption(QStringLiteral("OK"));
    p.pushButton(QStringLiteral("PushButton3")).SetVisible(false);
}

void BracketPractice::PushButton4_Action() {
    PageWindow& p = page();
    PushButton& ok = p.pushButton(QStringLiteral("PushButton4"));
    if (ok.Caption() == kNextSum) {
        p.pushButton(QStringLiteral("PushButton3")).Push();
        return;
    }
    RevisionExercise e;
    e.field = QStringLiteral("EditField1");
    e.okButton = QStringLiteral("PushButton4");
    e.feedback = QStringLiteral("StaticText24");
    e.countDisplay = QStringLiteral("StaticText45");
    e.countLabel = QStringLiteral("StaticText46");
    e.noAnswer = QStringLiteral("No Answer? Key it in!");
    // The marker works on the members through these pointers, so what it changes is still there
    // for the next try and the next draw.
    e.tries = &Tr3;
    e.right = &Score;
    e.sums = &N1;
    e.ratio = &R1;
    e.answer1 = &Ans01;
    e.answer2 = &Ans02;
    e.respaceShownAnswer = true;
    // False leaves the sum open: the field stays enabled and the caption is not switched to "Next
    // Sum", so the next press marks again.
    if (!e.mark(p))
        return;
    p.textField(QStringLiteral("EditField1")).SetEnabled(false);
    ok.SetDefault(false);
    ok.SetCaption(kNextSum);
}

bool BracketPractice::EditField1_KeyDown(const QString& key) {
    Q_UNUSED(key);
    page().pushButton(QStringLiteral("PushButton4")).SetDefault(true);
    return false;
}

void BracketPractice::hover(const QString& mark, bool over) {
    PageWindow& p = page();
    for (const Mark& m : kMarks) {
        if (mark != QLatin1String(m.mark))
            continue;
        // The '?' gives way to its notes while the pointer is over it and returns when the pointer
        // leaves. A name not in kMarks changes nothing.
        p.staticText(mark).SetText(over ? QString() : QStringLiteral("?"));
        for (const char* note : m.notes)
            if (note)
                p.control(QString::fromLatin1(note)).SetVisible(over);
    }
}

void BracketPractice::StaticText32_MouseEnter() { hover(QStringLiteral("StaticText32"), true); }
void BracketPractice::StaticText32_MouseExit() { hover(QStringLiteral("StaticText32"), false); }
void BracketPractice::StaticText33_MouseEnter() { hover(QStringLiteral("StaticText33"), true); }
void BracketPractice::StaticText33_MouseExit() { hover(QStringLiteral("StaticText33"), false); }
void BracketPractice::StaticText34_MouseEnter() { hover(QStringLiteral("StaticText34"), true); }
void BracketPractice::StaticText34_MouseExit() { hover(QStringLiteral("StaticText34"), false); }
void BracketPractice::StaticText35_MouseEnter() { hover(QStringLiteral("StaticText35"), true); }
void BracketPractice::StaticText35_MouseExit() { hover(QStringLiteral("StaticText35"), false); }

} // namespace tq
