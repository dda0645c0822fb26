/*
 * Tests, marks and stores one answer of a two-player game. The typed text is first prepared and
 * put through eight notation tests, and the resulting TwoPlayerCheck is what marking takes as its
 * input. Marking compares the answer with the sum's two accepted spellings, writes the verdict to
 * the player's own slot in Module1, then works out the marks of the player and of both together.
 * It must follow a passed check, since it does not test `passed` itself.
 */
#include "practice/twoplayeranswercheck.h"

#include "platform/randomsource.h"
#include "platform/text.h"
#include "practice/answerdisplaypieces.h"
#include "practice/answerfeedback.h"
#include "practice/answermarking.h"
#include "practice/answernotationcheck.h"
#include "practice/answerspellingtable.h"
#include "state/module1.h"

#include <QList>

namespace tq {

namespace {

// A letter that is neither a to z nor A to Z, such as the Kelvin sign or the long s:
// the window lets capitals through, but no look-alike of a letter.
bool holdsForeignLetter(const QString& s) {
    // Going by whole code points keeps a letter outside the basic plane in one piece. Digits,
    // signs and brackets are no letters and pass.
    for (const char32_t c : s.toUcs4())
        if (QChar::isLetter(c) && !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z'))
            return true;
    return false;
}

} // namespace

int TwoPlayerSide::currentSlot() const {
    // Entry 0 of the list stands for no sum, as k counts from 1. A count past the end of the list,
    // or a stored slot outside 1 to MaxSlot, also gives 0, so callers have one value to test.
    const int k = player.sumsGiven;
    if (k < 1 || k >= int(player.slot.size()))
        return 0;
    const int s = player.slot[std::size_t(k)];
    return s >= 1 && s <= Module1::MaxSlot ? s : 0;
}

const QString& TwoPlayerAnswerCheck::tooManyCarets() {
    // The two-player window's own wording, with its second full stop.
    static const QString text = QStringLiteral("Error in answer - Too many '^' signs..");
    return text;
}

TwoPlayerCheck TwoPlayerAnswerCheck::check(const QString& typed) {
    TwoPlayerCheck c;
    c.prepared = AnswerPreparation::prepare(typed, Topic::Expressions);
    const PreparedAnswer& a = c.prepared;
    const AnswerFindings& f = a.findings;
    // Test 1 leaves selStart at -1, as there is no text to place the caret in; later tests put it
    // after the last character.
    const auto refuse = [&c](int test, const QString& message) {
        c.passed = false;
        c.test = test;
        c.message = message;
        if (test >= 2)
            c.selStart = int(c.prepared.answerFieldText.size());
        return c;
    };
    if (AnswerNotationCheck::noAnswer(a, Topic::Expressions))
        return refuse(1, NotationMessage::NoAnswer);
    if (f.caretCount >= 3)
        return refuse(2, tooManyCarets());
    if (f.bareIndexSign && f.afterBareIndexSign == u"0")
        return refuse(3, NotationMessage::ZeroAfterCaret);
    if (f.bareIndexSign && f.afterBareIndexSign == u"-")
        return refuse(4, NotationMessage::NegativeIndex);
    if (AnswerNotationCheck::nothingBeforeCaret(a, Topic::Expressions))
        return refuse(5, NotationMessage::NothingBeforeCaret);
    // Catches what tests 3 and 4 let by, so it has to stay after them: moved up, it would hide
    // their more exact messages.
    if (f.bareIndexSign)
        return refuse(6, NotationMessage::NothingAfterCaret);
    if (f.plainFirstIndex && f.caretCount == 2)
        return refuse(7, NotationMessage::DoubleIndices);
    if (holdsForeignLetter(a.Y1))
        return refuse(8, NotationMessage::CapitalLetter);
    return c;
}

void TwoPlayerAnswerCheck::storeAnswerPieces(Module1& m, int slot, const QString& typedRespaced) {
    SumSlot& s = m.slot(slot);
    AnswerDisplayPieces::CutAnswerPieces(AnswerDisplayPieces::spaceModelAnswer(s.An1))
        .storeAsModel(s);
    AnswerDisplayPieces::CutAnswerPieces(typedRespaced).storeAsTyped(s);
}

TwoPlayerMarking TwoPlayerAnswerCheck::mark(Module1& m, TwoPlayerSide& own,
                                            const TwoPlayerSide& other,
                                            const TwoPlayerCheck& checked, Random& random) {
    TwoPlayerMarking out;
    // Y1 takes the standard spelling for comparing, while Y2 keeps the respaced form, which is the
    // one cut into display pieces below.
    own.Y1 = AnswerSpellingTable::apply(checked.prepared.Y1);
    own.Y2 = checked.prepared.Y2;

    // Every per-sum field is read and written at the player's own slot: slot N may
    // already hold a later sum of the other player.
    const int i = own.currentSlot();
    SumSlot& s = m.slot(i);
    // With no current sum i is 0 and the answer counts as wrong.
    out.right = i != 0 && !own.Y1.isEmpty() &&
                (AnswerMarking::accepts(own.Y1, s.An1) ||
                 AnswerMarking::accepts(own.Y1, own.Ans20[std::size_t(i)]));

    TwoPlayerPlayer& p = own.player;
    if (out.right) {
        s.RorW = QStringLiteral("correct.");
        s.Tick = m.Tik;
        ++p.score;
        m.Score = p.score + other.player.score;
    } else {
        s.RorW = QStringLiteral("wrong.");
        s.Tick = m.Cros;
    }

    p.board = p.score * AnswerMarking::MarksPerSum;
    // Help marks come off the joint board but not off the player's own. With 3 and 4 sums right at
    // ten marks and Helpmarks at 5, SBoard is 65 while the players' boards are 30 and 40.
    m.SBoard = m.Score * AnswerMarking::MarksPerSum - m.Helpmarks;
    m.score1 = AnswerMarking::percentage(m.SBoard, m.N);
    p.percent = AnswerMarking::percentage(p.board, p.sumsGiven);
    out.scoreColour = AnswerMarking::scoreColour(p.percent);
    out.scoreText = CStr(p.board);

    if (i != 0)
        storeAnswerPieces(m, i, own.Y2);

    m.R = AnswerFeedback::pick(random.Rnd());
    out.message = AnswerFeedback::message(out.right, m.R, checked.prepared.findings.indexOneDropped);
    return out;
}

} // namespace tq
