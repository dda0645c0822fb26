/*
 * Carries out the edits made to a test paper in the test window: adding, deleting and undoing
 * sums, and changing marks, topic, title, candidate and duration. The sums are Module1's slots 1
 * to N, and slot N + 1 holds the marks staged for the next sum. Adding, deleting and undoing
 * change the slots first, then work out the scroll position, then call refreshPaper for the totals
 * and the canvas. UndMenuActive and KeepStartNr record the latest edit for EditUndo, so code that
 * changes N has to keep them in step.
 */
#include "testpaper/papereditor.h"

#include "generators/getsums2.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/randomsource.h"
#include "platform/graphics.h"
#include "platform/text.h"
#include "state/module1.h"
#include "state/testpaperdocument.h"
#include "state/topic.h"
#include "testpaper/papereditrules.h"
#include "testpaper/paperview.h"
#include "testpaper/testwindow.h"
#include "typeset/qdisplaypieces.h"

namespace tq {

namespace {

using R = PaperEditRules;

const QColor Black(0, 0, 0);
const QColor RedText(255, 0, 0);

// The value of yDocFirstLine when the paper is not scrolled. A smaller value means that the top
// has moved up, which is the test used for enabling the scroll bar.
constexpr int TopOfPaper = 48;

} // namespace

// ---- messages ---------------------------------------------------------------------------

QString PaperEditor::MaxToAddMessage(int n) {
    return QStringLiteral("The maximum number of sums you can add is ") + Str(n)
           + QStringLiteral(".");
}
QString PaperEditor::PaperFullMessage() {
    return QStringLiteral("The maximum number of sums is 200. Unable to add new sum.");
}
QString PaperEditor::ReachedMaximumMessage() {
    return QStringLiteral("You have reached the maximum number of sums for the test paper.");
}
QString PaperEditor::UndoReachedMaximumMessage() {
    return QStringLiteral("You have reached the maximum number of sums for the worksheet.");
}
QString PaperEditor::SelectTypeMessage() {
    return QStringLiteral("Click a button to select the type of sums.");
}
QString PaperEditor::EnterMarksMessage(const QString& addCaption) {
    return QStringLiteral("Enter marks for each sum, then click '") + addCaption
           + QStringLiteral("'.");
}
QString PaperEditor::ClickAddMessage(const QString& addCaption) {
    return QStringLiteral("Click '") + addCaption + QStringLiteral("'.");
}
QString PaperEditor::UndoAddMessage(const QString& addCaption) {
    return QStringLiteral("Select suitable working space, then click '") + addCaption
           + QStringLiteral("'.");
}
QString PaperEditor::NoNewSumMessage() {
    return QStringLiteral("No new sum of this type could be found for the paper.");
}

QString PaperEditor::TypeLabel(int k, std::optional<Topic> topic) {
    switch (k) {
    case 1:
        return QStringLiteral("Addition and Subtraction");
    case 2:
        // Index topics have no division sums under type 2. With no topic chosen the longer label
        // is used.
        return topic && isIndicesTopic(*topic) ? QStringLiteral("Multiplication")
                                               : QStringLiteral("Multiplication and Division");
    case 3:
        return QStringLiteral("Miscellaneous");
    default:
        return QString();
    }
}

// ---- shared steps -----------------------------------------------------------------------

void PaperEditor::setCount(const QString& text) {
    TextField& count = w.textField(QStringLiteral("EditField4"));
    count.SetText(text);
    count.SetSelStart(Len(count.Text()));
}

void PaperEditor::setStatus(const QString& text) {
    w.staticText(QStringLiteral("RorWStaticText")).SetText(text);
}

std::optional<Topic> PaperEditor::chosenTopic() const {
    return topicOfListRow(w.popupMenu(QStringLiteral("PopupMenu1")).ListIndex());
}

bool PaperEditor::typeChosen() const {
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        if (w.radioButton(QString::fromUtf8(name)).Value())
            return true;
    return false;
}

double PaperEditor::headingHeight() const {
    Canvas& view = w.canvas(QStringLiteral("Canvas1"));
    // The instructions are measured wrapped to the canvas width less 52, and 120 is added for the
    // rest of the heading: instructions 30 high give 150.
    return view.Graphics().StringHeight(module1().Instructions, view.Width() - 52) + 120;
}

void PaperEditor::refreshPaper() {
    Module1& m = module1();
    m.MxMarks = R::MarksValue(w.textField(QStringLiteral("MxMkField")).Text(), m.DecPt);
    m.TotalMarks = 0;
    bool sumWithoutMarks = false;
    for (int i = 1; i <= m.N; ++i) {
        m.TotalMarks += m.slot(i).Marks;
        sumWithoutMarks = sumWithoutMarks || m.slot(i).Marks == 0;
    }
    // The maximum replaces the sum of the marks when it is smaller or when some sum has no marks.
    // With a maximum of 20, marks 5, 5 and 0 give 20, while 5, 5 and 5 stay 15; with a maximum of
    // 12 the latter give 12.
    if (m.N > 0 && m.MxMarks > 0 && (m.MxMarks < m.TotalMarks || sumWithoutMarks))
        m.TotalMarks = m.MxMarks;
    w.canvas(QStringLiteral("Canvas1")).SetBackdrop(QImage());
}

void PaperEditor::layOutToEnd(double heading) {
    Module1& m = module1();
    Canvas& view = w.canvas(QStringLiteral("Canvas1"));
    ScrollBar& bar = w.scrollBar(QStringLiteral("ScrollBar1"));
    const int H = view.Height();
    if (m.N < 1) {
        // No sums: no mean height to scroll by; the paper shows from its top.
        bar.SetValue(0);
        m.yDocFirstLine = TopOfPaper;
        bar.SetEnabled(false);
        PaperView::fitScrollBar(bar, heading, 0, H);
        return;
    }
    // A sum takes its own height, its working space times DisplaySp, and a gap of 10: heights 22
    // and 48 give 80 when DisplaySp is 1 and 32 when it is 0. scrollAfterDelete uses the same
    // formula, and the two must agree or the paper jumps between an add and a delete.
    double total = heading;
    for (int i = 1; i <= m.N; ++i) {
        const SumSlot& s = m.slot(i);
        total += s.QHeight1 + s.QHeight2 * m.DisplaySp + 10;
    }
    const SumSlot& last = m.slot(m.N);
    // The mean includes a share of the heading. The early return above keeps N from being 0 here.
    m.AveHeight = total / m.N;
    m.vScroll = last.QHeight1 + last.QHeight2 * m.DisplaySp + 10;
    PaperView::fitScrollBar(bar, total, m.AveHeight, H);
    if (H - TopOfPaper < total) {
        // The paper is too long, so its end is lined up with the bottom of the view. With 10 sums,
        // a total of 1000 and H 400 the mean is 100, the bar goes to 10 - 4 + 1 = 7 and the first
        // line to -600.
        bar.SetValue(ToInteger(m.N - H / m.AveHeight + 1));
        m.yDocFirstLine = ToInteger(H - total);
    } else if (m.yDocLastLine >= H - m.vScroll) {
        const int first = m.yDocFirstLine;
        bar.SetValue(bar.Value() + 1);
        m.yDocFirstLine = H + first - m.yDocLastLine;
    } else {
        // The paper fits with room to spare, so it stands at the top and there is nothing to
        // scroll.
        bar.SetValue(0);
        m.yDocFirstLine = TopOfPaper;
        bar.SetEnabled(false);
    }
}

// ---- the count of sums to add -------------------------------------------------------------

bool PaperEditor::EditField4_KeyDown(const QString& key) { return R::SwallowNonDigit(key); }

void PaperEditor::EditField4_TextChange() {
    Module1& m = module1();
    TextField& count = w.textField(QStringLiteral("EditField4"));
    m.NrOfQuestions = R::CountOfText(count.Text());
    // The count is cut to the places left: with 195 sums on the paper, typing 12 gives 5. On a
    // full paper it becomes 0, which the branches below leave alone because they ask for N under
    // the maximum.
    if (m.NrOfQuestions + m.N > R::MaxSums) {
        m.NrOfQuestions = R::MaxSums - m.N;
        setCount(Str(m.NrOfQuestions));
        setStatus(MaxToAddMessage(m.NrOfQuestions));
    } else if (count.Text() == QStringLiteral("0") && m.N < R::MaxSums) {
        m.NrOfQuestions = 1;
        setCount(QStringLiteral("1"));
    } else if (m.NrOfQuestions <= 0 && m.N < R::MaxSums) {
        // An empty field, "00" or a pasted sign counts as one sum.
        m.NrOfQuestions = 1;
    }
    const bool one = m.NrOfQuestions == 1;
    PushButton& add = w.pushButton(QStringLiteral("AddButton"));
    w.staticText(QStringLiteral("StaticText22"))
        .SetText(one ? QStringLiteral("New Sum") : QStringLiteral("New Sums"));
    add.SetCaption(one ? QStringLiteral("Add New Sum") : QStringLiteral("Add New Sums"));
    // The limit message set above must not be overwritten at once by the usual prompt. While the
    // add button is disabled the status line is left as it is, since a type may still have to be
    // chosen.
    StaticText& status = w.staticText(QStringLiteral("RorWStaticText"));
    if (status.Text() != MaxToAddMessage(m.NrOfQuestions) && add.Enabled()) {
        status.SetText(w.textField(QStringLiteral("MarksField")).Text().isEmpty()
                           ? EnterMarksMessage(add.Caption())
                           : ClickAddMessage(add.Caption()));
    }
}

// ---- adding -------------------------------------------------------------------------------

bool PaperEditor::GetSums2() {
    TestPaperExpressionOptions options;
    options.easy = w.checkBox(QStringLiteral("EasyCkBox")).Value();
    Graphics& surface = w.canvas(QStringLiteral("Canvas1")).Graphics();
    // The callback lets the generator lay out the question on this window's canvas. It holds
    // surface by reference, so it is for use during this call.
    options.displayPieces = [&surface](Module1& m, int slot) {
        QDisplayPieces(m.slot(slot), surface, QDisplayPiecesSettings::TestPaper());
    };
    Random r(randomSource());
    return DrawTestPaperExpressionSum(module1(), r, options);
}

bool PaperEditor::drawSumOfTopic(Topic topic) {
    Module1& m = module1();
    // The caller has already raised N, so slot N is the new, still unfinished sum. A false result
    // leaves the topic and height written here, and the caller has to clear them.
    SumSlot& s = m.slot(m.N);
    s.Topic = topicCode(topic);
    s.QHeight1 = 22;
    switch (topic) {
    case Topic::Expressions:
        return GetSums2();
    case Topic::Fractions:
        return w.GetSums910();
    case Topic::IndicesPositive:
    case Topic::IndicesNegative:
        // Both index topics share GetSums8, so this flag has to be set before the call to tell
        // them apart.
        m.NveIndices = topic == Topic::IndicesNegative ? 1 : 0;
        return w.GetSums8();
    }
    return false;
}

void PaperEditor::AddButton_Action() {
    Module1& m = module1();
    // Measured before anything changes and handed to layOutToEnd after the sums are in.
    const double heading = headingHeight();
    w.pushButton(QStringLiteral("DeleteButton")).SetEnabled(true);
    w.pushButton(QStringLiteral("PrintButton")).SetEnabled(true);
    w.pushButton(QStringLiteral("SaveButton")).SetEnabled(true);
    w.checkBox(QStringLiteral("CheckBox8")).SetVisible(true);
    w.checkBox(QStringLiteral("CkBoxFinal")).SetVisible(true);
    m.TextHasChanged = true;
    // Keeps the run within the places left and shows the candidate number in the field: 198 sums
    // and a count of 5 give 2.
    if (m.N + m.NrOfQuestions >= R::MaxSums) {
        m.NrOfQuestions = R::MaxSums - m.N;
        setCount(Str(m.NrOfQuestions));
    }
    PushButton& add = w.pushButton(QStringLiteral("AddButton"));
    StaticText& status = w.staticText(QStringLiteral("RorWStaticText"));
    if (m.N >= R::MaxSums) {
        Beep();
        status.SetTextColor(RedText);
        status.SetText(PaperFullMessage());
    } else {
        // The number of the first sum of this run. Undo clears from the paper's end down to it: 2
        // sums added to 3 make it 4, and undo removes sum 5, then sum 4.
        m.KeepStartNr = m.N + 1;
        m.UndMenuActive = UndoKind::Add;
        const TextField& marksField = w.textField(QStringLiteral("MarksField"));
        // Each new sum takes the marks the field shows; a slot written by an older paper
        // or an earlier run of the field never lends its marks to a new sum.
        const auto stageMarks = [&](int slot) {
            const auto marks = R::MarksOf(marksField.Text(), m.DecPt);
            m.slot(slot).MarksIndi = marks ? marks->label : QString();
            m.slot(slot).Marks = marks ? marks->value : 0.0;
        };
        // Stages the first new sum; the loop then stages one slot ahead each time N rises, so a
        // sum finds its marks in place before it is drawn.
        stageMarks(m.N + 1);
        // A list with no row chosen adds index sums, as its last rows do.
        const Topic topic = chosenTopic().value_or(Topic::IndicesPositive);
        QString failure;
        for (int i = 1; i <= m.NrOfQuestions && m.N < R::MaxSums; ++i) {
            // N goes up before the drawing because drawSumOfTopic writes to slot N. A failed draw
            // takes it back below.
            m.N += 1;
            stageMarks(m.N + 1);
            if (!drawSumOfTopic(topic)) {
                // Nothing half made stays on the paper.
                m.NumToClean = m.N;
                m.ClearArrayN();
                // drawSumOfTopic wrote these two before its generator gave up.
                m.slot(m.N).Topic = 0;
                m.slot(m.N).QHeight1 = 0;
                m.N -= 1;
                m.TextHasChanged = true;
                // Sums made earlier in the run stay on the paper and can still be undone together;
                // the run just ends here.
                failure = NoNewSumMessage();
                break;
            }
        }
        if (m.N < m.KeepStartNr) // nothing added: nothing to undo
            m.UndMenuActive = UndoKind::Nothing;
        layOutToEnd(heading);
        if (!failure.isEmpty()) {
            Beep();
            status.SetTextColor(RedText);
            status.SetText(failure);
        } else if (m.N >= R::MaxSums) {
            Beep();
            status.SetTextColor(RedText);
            status.SetText(ReachedMaximumMessage());
            // Stays off until a delete or an undo makes room again.
            add.SetEnabled(false);
        } else {
            status.SetText(ClickAddMessage(add.Caption()));
        }
    }
    refreshPaper();
    if (m.yDocFirstLine < TopOfPaper)
        w.scrollBar(QStringLiteral("ScrollBar1")).SetEnabled(true);
    w.textField(QStringLiteral("EditField1")).SetEnabled(m.N > 0);
    // Saved before the count is cut below, so undo can put it back. With 190 sums and a count of 8
    // the paper grows to 198 and the count drops to 2; undo returns the paper to 190 and the count
    // to 8.
    m.PreviousNoQ = m.NrOfQuestions;
    if (m.NrOfQuestions + m.N > R::MaxSums) {
        m.NrOfQuestions = R::MaxSums - m.N;
        setCount(Str(m.NrOfQuestions));
    } else if (m.NrOfQuestions == 1
               && w.textField(QStringLiteral("EditField4")).Text() != QStringLiteral("1")) {
        // The count can be 1 while the field is empty or holds "00"; once the sum is added, the
        // field is made to show it.
        setCount(QStringLiteral("1"));
    }
}

// ---- deleting -----------------------------------------------------------------------------

void PaperEditor::DeleteButton_Action() {
    Module1& m = module1();
    if (m.N < 1)
        return;
    // Like the add button, this takes the heading height first and uses it once the slots have
    // changed.
    const double heading = headingHeight();
    removeLastSum();
    if (m.N == 0)
        disableForEmptyPaper();
    // Off by default; scrollAfterDelete turns it on again when the shorter paper still needs
    // scrolling.
    w.scrollBar(QStringLiteral("ScrollBar1")).SetEnabled(false);
    if (m.N > 0)
        scrollAfterDelete(heading);
    enableAfterDelete();
    refreshPaper();
    m.UdDisplay = false;
    TextField& marks = w.textField(QStringLiteral("MarksField"));
    // N has gone down, so N + 1 is now the slot the deleted sum stood in. The field shows the
    // label found there, which is where the next sum's marks are staged.
    marks.SetText(R::MarksTextOfLabel(m.slot(m.N + 1).MarksIndi));
    marks.SetSelStart(Len(marks.Text()));
}

void PaperEditor::removeLastSum() {
    Module1& m = module1();
    // The sum is kept for Undo before its slot is emptied.
    m.NrToReceive = 0;
    // DataReplace moves a sum from slot NrToSend to slot NrToReceive, so slot 0 keeps the deleted
    // sum. Deleting sum 7 copies 7 to 0, and undo copies 0 back to 7. A second delete overwrites
    // slot 0, so one delete can be undone.
    m.NrToSend = m.N;
    m.DataReplace();
    m.UndMenuActive = UndoKind::Delete;
    m.NumToClean = m.N;
    m.ClearArrayN();
    m.slot(m.N).QHFactor = 0;
    // N has not been lowered yet, so this is the slot after the deleted sum, which held the staged
    // marks.
    m.slot(m.N + 1).Marks = 0;
    m.slot(m.N + 1).MarksIndi.clear();
    m.N -= 1;
    if (m.N + m.NrOfQuestions >= R::MaxSums) {
        m.NrOfQuestions = R::MaxSums - m.N;
        setCount(Str(m.NrOfQuestions));
    }
}

// Switches off what needs at least one sum. enableAfterDelete runs later and turns saving on again
// only when a sum is left.
void PaperEditor::disableForEmptyPaper() {
    w.pushButton(QStringLiteral("DeleteButton")).SetEnabled(false);
    module1().yDocFirstLine = TopOfPaper;
    ScrollBar& bar = w.scrollBar(QStringLiteral("ScrollBar1"));
    bar.SetValue(0);
    bar.SetEnabled(false);
    w.pushButton(QStringLiteral("PrintButton")).SetEnabled(false);
    w.checkBox(QStringLiteral("CheckBox8")).SetVisible(false);
    w.checkBox(QStringLiteral("CkBoxFinal")).SetVisible(false);
    w.pushButton(QStringLiteral("SaveButton")).SetEnabled(false);
}

// Needs at least one sum, because the mean height divides by N; the delete button checks this
// before calling.
void PaperEditor::scrollAfterDelete(double heading) {
    Module1& m = module1();
    ScrollBar& bar = w.scrollBar(QStringLiteral("ScrollBar1"));
    double total = heading;
    for (int i = 1; i <= m.N; ++i) {
        const SumSlot& s = m.slot(i);
        total += s.QHeight1 + s.QHeight2 * m.DisplaySp + 10;
    }
    m.AveHeight = total / m.N;
    const int H = w.canvas(QStringLiteral("Canvas1")).Height();
    PaperView::fitScrollBar(bar, total, m.AveHeight, H);
    const SumSlot& last = m.slot(m.N);
    // The 63 is the top margin of 48 and 15 spare below the last sum. With H 400 a total of 337
    // still fits and 338 does not.
    if (H - 63 >= total) {
        // The whole paper fits: it stands at the top and needs no scrolling.
        m.yDocFirstLine = TopOfPaper;
        bar.SetValue(0);
        bar.SetEnabled(false);
        return;
    }
    m.vScroll = last.QHeight1 + last.QHeight2 * m.DisplaySp + 10;
    if (H < total) {
        // As in layOutToEnd, but with 15 left free under the last sum: 10 sums, a total of 1000
        // and H 400 give bar 7 and first line -615.
        bar.SetValue(ToInteger(m.N - H / m.AveHeight + 1));
        m.yDocFirstLine = ToInteger(H - total - 15);
    } else if (m.yDocLastLine < H - m.vScroll - 15) {
        // These last two branches serve a paper that is no taller than the view but lacks the
        // margins: a total of 380 with H 400 puts the first line at 5 here.
        bar.SetValue(1);
        m.yDocFirstLine = ToInteger(H - total - 15);
    } else {
        bar.SetValue(bar.Value() - 1);
        // The first line also goes up by the last sum's height: with a total of 380, H 400 and a
        // height of 22 it is -17.
        m.yDocFirstLine = ToInteger(H - total - last.QHeight1 - 15);
    }
    bar.SetEnabled(true);
}

void PaperEditor::enableAfterDelete() {
    Module1& m = module1();
    StaticText& status = w.staticText(QStringLiteral("RorWStaticText"));
    status.SetTextColor(Black);
    if (w.textField(QStringLiteral("EditField4")).Text() == QStringLiteral("0"))
        setCount(QStringLiteral("1"));
    // A sum number beyond the paper's end no longer names a sum to edit.
    TextField& number = w.textField(QStringLiteral("EditField1"));
    if (m.N < CDbl(number.Text())) {
        number.SetText(QString());
        w.textField(QStringLiteral("EditField3")).SetText(QString());
        w.textField(QStringLiteral("EditField3")).SetEnabled(false);
        w.pushButton(QStringLiteral("EditButton")).SetEnabled(false);
    }
    number.SetEnabled(m.N > 0);
    PushButton& add = w.pushButton(QStringLiteral("AddButton"));
    // Adding needs a chosen type, so without one the button is left as it is and the status line
    // asks for the type.
    if (typeChosen()) {
        // A paper that was full takes sums again.
        add.SetEnabled(true);
        status.SetText(EnterMarksMessage(add.Caption()));
    } else {
        status.SetText(SelectTypeMessage());
    }
    w.textField(QStringLiteral("EditField4")).SetEnabled(true);
    m.TextHasChanged = true;
    if (m.N > 0) {
        w.pushButton(QStringLiteral("SaveButton")).SetEnabled(true);
        w.checkBox(QStringLiteral("CkBoxFinal")).SetVisible(true);
    }
}

// ---- marks ----------------------------------------------------------------------------------

bool PaperEditor::marksKeyDown(const QString& fieldName, const QString& key, bool marksChange) {
    const TextField& f = w.textField(fieldName);
    // A true result swallows the key. This comes first, so a refused key does not mark the paper
    // as changed.
    if (R::SwallowMarksKey(key, f.Text(), f.SelStart(), module1().DecPt))
        return true;
    // Keys that IsEditingKey recognises pass through without counting as a change.
    if (marksChange && !R::IsEditingKey(key))
        module1().TextHasChanged = true;
    return false;
}

bool PaperEditor::MarksField_KeyDown(const QString& key) {
    return marksKeyDown(QStringLiteral("MarksField"), key, true);
}

bool PaperEditor::MxMkField_KeyDown(const QString& key) {
    return marksKeyDown(QStringLiteral("MxMkField"), key, true);
}

// The marks of a sum being edited count as a change only when confirmed.
bool PaperEditor::EditField3_KeyDown(const QString& key) {
    return marksKeyDown(QStringLiteral("EditField3"), key, false);
}

bool PaperEditor::EditField1_KeyDown(const QString& key) {
    // Return is swallowed as well as keys that are not digits.
    return key == Chr(13) || R::SwallowNonDigit(key);
}

void PaperEditor::MarksField_TextChange() {
    Module1& m = module1();
    TextField& f = w.textField(QStringLiteral("MarksField"));
    // A leading blank is dropped unless the blank is itself the decimal sign. Mid counts from 1,
    // so starting at 2 leaves out the first character.
    if (f.Text().startsWith(u' ') && m.DecPt != QStringLiteral(" "))
        f.SetText(Mid(f.Text(), 2));
    // The marks go to the slot after the last sum, ready for the next one. Text that is not a
    // valid mark clears that slot, except on a full paper.
    if (const auto marks = R::MarksOf(f.Text(), m.DecPt)) {
        m.slot(m.N + 1).MarksIndi = marks->label;
        m.slot(m.N + 1).Marks = marks->value;
    } else if (m.N < R::MaxSums) {
        m.slot(m.N + 1).MarksIndi.clear();
        m.slot(m.N + 1).Marks = 0;
    }
}

void PaperEditor::MxMkField_TextChange() {
    Module1& m = module1();
    if (m.MxMarks > 0 && (m.MxMarks < m.TotalMarks || m.TotalMarks == 0))
        m.TotalMarks = m.MxMarks;
    // refreshPaper reads the maximum from the field and works the total out from the slots, so it
    // has to run after the text has changed.
    refreshPaper();
}

void PaperEditor::EditField1_TextChange() {
    Module1& m = module1();
    TextField& number = w.textField(QStringLiteral("EditField1"));
    TextField& marks = w.textField(QStringLiteral("EditField3"));
    m.QNo = R::CountOfText(number.Text());
    // The number is checked as it is typed. On a paper of 12 sums "1" opens sum 1 and "12" moves
    // on to sum 12, while "13" empties both fields and switches editing off.
    if (m.QNo >= 1 && m.QNo <= m.N) {
        marks.SetEnabled(true);
        marks.SetText(R::MarksTextOfLabel(m.slot(m.QNo).MarksIndi));
    } else {
        number.SetText(QString());
        marks.SetText(QString());
        marks.SetEnabled(false);
        w.pushButton(QStringLiteral("EditButton")).SetEnabled(false);
    }
}

void PaperEditor::EditField3_TextChange() {
    TextField& marks = w.textField(QStringLiteral("EditField3"));
    if (marks.Text().startsWith(u' ') && module1().DecPt != QStringLiteral(" "))
        marks.SetText(Mid(marks.Text(), 2));
    w.pushButton(QStringLiteral("EditButton")).SetEnabled(true);
}

void PaperEditor::EditButton_Action() {
    Module1& m = module1();
    // QNo may be left over from a longer paper, so it is checked again before a slot is written.
    if (m.QNo < 1 || m.QNo > m.N)
        return;
    SumSlot& s = m.slot(m.QNo);
    // Working space is stored in units of 24, so a WkSpace of 3 gives 72.
    s.QHeight2 = m.WkSpace * 24;
    // DisplaySp multiplies QHeight2 in the height formulas, so at 0 they leave out the working
    // space of the sums.
    m.DisplaySp = 0;
    const auto marks = R::MarksOf(w.textField(QStringLiteral("EditField3")).Text(), m.DecPt);
    s.MarksIndi = marks ? marks->label : QString();
    s.Marks = marks ? marks->value : 0.0;
    m.TextHasChanged = true;
    refreshPaper();
    w.textField(QStringLiteral("EditField3")).SetEnabled(false);
    // Emptied after the slot is written, because an empty number no longer names a sum.
    w.textField(QStringLiteral("EditField1")).SetText(QString());
    w.textField(QStringLiteral("EditField3")).SetText(QString());
    w.pushButton(QStringLiteral("SaveButton")).SetEnabled(true);
    // A change of text in EditField3 enables this button, so it is switched off after that field
    // has been emptied.
    w.pushButton(QStringLiteral("EditButton")).SetEnabled(false);
    TextField& count = w.textField(QStringLiteral("EditField4"));
    count.SetFocus();
    count.SetSelStart(Len(count.Text()));
}

// ---- topic and type -------------------------------------------------------------------------

void PaperEditor::PopupMenu1_Change() {
    Module1& m = module1();
    // Cleared first, so only the negative index topic leaves it at 1.
    m.NveIndices = 0;
    const std::optional<Topic> topic = chosenTopic();
    CheckBox& easy = w.checkBox(QStringLiteral("EasyCkBox"));
    StaticText& easyText = w.staticText(QStringLiteral("EasyText"));
    if (topic == Topic::Expressions) {
        easy.SetVisible(true);
        easyText.SetVisible(true);
    } else {
        easy.SetVisible(false);
        // Unticked as well as hidden, so an earlier tick does not come back unseen when
        // Expressions is chosen again.
        easy.SetValue(false);
        easyText.SetVisible(false);
        if (topic == Topic::IndicesNegative)
            m.NveIndices = 1;
    }
    // The type labels depend on the topic, so a new topic clears the type and adding waits until
    // one is chosen again.
    w.pushButton(QStringLiteral("AddButton")).SetEnabled(false);
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        w.radioButton(QString::fromUtf8(name)).SetValue(false);
    setStatus(SelectTypeMessage());
    m.RFresh1 = m.RFresh2 = m.RFresh3 = m.RFresh4 = true;
}

void PaperEditor::RadioButton_Action(int k) {
    Module1& m = module1();
    // Buttons being switched off must not change Level, so the value is checked first.
    if (w.radioButton(QStringLiteral("RadioButton") + Str(k)).Value()) {
        m.Level = k;
        w.textField(QStringLiteral("NameSpField")).SetEnabled(true);
        PushButton& add = w.pushButton(QStringLiteral("AddButton"));
        add.SetEnabled(true);
        w.textField(QStringLiteral("MarksField")).SetFocus();
        setStatus(EnterMarksMessage(add.Caption()));
    }
    m.RFresh1 = m.RFresh2 = m.RFresh3 = m.RFresh4 = true;
}

void PaperEditor::RadioButton_MouseEnter(int k) {
    // Pointing at a button previews its label without choosing it; RadioButton_MouseExit puts back
    // the label of the chosen type.
    if (w.radioButton(QStringLiteral("RadioButton") + Str(k)).Enabled())
        w.staticText(QStringLiteral("StaticText3"))
            .SetText(TypeLabel(k, chosenTopic()));
}

void PaperEditor::RadioButton_MouseExit() {
    const std::optional<Topic> topic = chosenTopic();
    QString label;
    // The loop stops at the first selected button. With none selected the label stays empty and
    // the text is cleared.
    for (int k = 1; k <= 3 && label.isEmpty(); ++k)
        if (w.radioButton(QStringLiteral("RadioButton") + Str(k)).Value())
            label = TypeLabel(k, topic);
    w.staticText(QStringLiteral("StaticText3")).SetText(label);
}

// ---- title, duration and candidate ----------------------------------------------------------

void PaperEditor::WSTField_Open() {
    // An empty title leaves whatever text the field already has.
    if (!module1().WSTitle.isEmpty())
        w.textField(QStringLiteral("WSTField")).SetText(module1().WSTitle);
}

void PaperEditor::markChangedByKeyIn(const QString& field) {
    // Keys pressed in a read-only field cannot alter the paper, so they do not mark it as changed.
    if (!w.textField(field).ReadOnly())
        module1().TextHasChanged = true;
}

bool PaperEditor::ChangingKeyDown(const QString& field, const QString& key) {
    Q_UNUSED(key);
    markChangedByKeyIn(field);
    // The key is passed on to the field in every case; the handler just notes the change.
    return false;
}

void PaperEditor::NameSpField_TextChange() {
    // The start button needs a name of at least one character.
    w.pushButton(QStringLiteral("StartButton"))
        .SetEnabled(!w.textField(QStringLiteral("NameSpField")).Text().isEmpty());
    refreshPaper();
}

void PaperEditor::SchoolField_TextChange() {
    module1().TextHasChanged = true;
    refreshPaper();
}

bool PaperEditor::Duration_KeyDown(const QString& field, const QString& key) {
    if (R::SwallowNonDigit(key))
        return true;
    markChangedByKeyIn(field);
    return false;
}

// A duration the document cannot keep is refused as it is typed: the field goes back to
// what it held, and the status line says why.
bool PaperEditor::refuseDuration(int hoursSeconds, int minutesSeconds) {
    // Added as 64-bit numbers, so two large values cannot overflow and slip under the limit.
    // Negative hours are refused too.
    if (qint64(hoursSeconds) + minutesSeconds <= R::MaxDurationSeconds && hoursSeconds >= 0)
        return false;
    Beep();
    StaticText& status = w.staticText(QStringLiteral("RorWStaticText"));
    status.SetTextColor(RedText);
    status.SetText(TestPaperDocument::DurationTooLongMessage());
    return true;
}

void PaperEditor::DurationHr_TextChange() {
    Module1& m = module1();
    TextField& hours = w.textField(QStringLiteral("DurationHr"));
    const int seconds = R::HoursSeconds(hours.Text());
    // The new hours are checked with the minutes already accepted. On refusal the handler returns
    // before HSec, Dura or the remembered text is touched.
    if (refuseDuration(seconds, w.MSec)) {
        hours.SetText(m_hoursText);
        hours.SetSelStart(Len(hours.Text()));
        return;
    }
    // Remembered only once accepted, so a refusal has a valid text to go back to.
    m_hoursText = hours.Text();
    w.HSec = seconds;
    // Both parts are in seconds: HSec 3600 and MSec 1800 give 5400.
    m.Dura = w.HSec + w.MSec;
    refreshPaper();
}

void PaperEditor::DurationMin_TextChange() {
    Module1& m = module1();
    TextField& minutes = w.textField(QStringLiteral("DurationMin"));
    const std::optional<int> seconds = R::MinutesSeconds(minutes.Text());
    if (!seconds) {
        // Text that gives no minutes counts as 0, which needs no check against the limit because
        // the hours were already accepted alone or with more.
        minutes.SetText(QStringLiteral("0"));
        w.MSec = 0;
    } else if (refuseDuration(w.HSec, *seconds)) {
        minutes.SetText(m_minutesText);
        minutes.SetSelStart(Len(minutes.Text()));
        return;
    } else {
        w.MSec = *seconds;
    }
    m_minutesText = minutes.Text();
    m.Dura = w.HSec + w.MSec;
    refreshPaper();
}

void PaperEditor::DurationHr_GotFocus() {
    TextField& f = w.textField(QStringLiteral("DurationHr"));
    f.SetSelStart(Len(f.Text()));
}

void PaperEditor::DurationMin_GotFocus() {
    TextField& f = w.textField(QStringLiteral("DurationMin"));
    f.SetSelStart(Len(f.Text()));
}

// ---- undo -----------------------------------------------------------------------------------

void PaperEditor::EditUndo() {
    Module1& m = module1();
    const double heading = headingHeight();
    // Undo depends on the activity: adding and deleting are undone while a paper is prepared,
    // typing while a test is sat.
    const bool preparing = w.activity() == ActivityMode::PrepareTest;
    const bool sitting = w.activity() == ActivityMode::SitTest;
    StaticText& status = w.staticText(QStringLiteral("RorWStaticText"));
    PushButton& add = w.pushButton(QStringLiteral("AddButton"));
    if (preparing && m.UndMenuActive == UndoKind::Delete && m.N < R::MaxSums) {
        // N is raised first so that the sum kept in slot 0 returns to the place it was deleted
        // from.
        m.N += 1;
        m.NrToSend = 0;
        m.NrToReceive = m.N;
        m.DataReplace();
        if (m.N == R::MaxSums) {
            TextField& count = w.textField(QStringLiteral("EditField4"));
            count.SetText(QStringLiteral("0"));
            count.SetSelStart(1);
            status.SetTextColor(RedText);
            status.SetText(UndoReachedMaximumMessage());
            add.SetEnabled(false);
        }
        layOutToEnd(heading);
    } else if (preparing && m.UndMenuActive == UndoKind::Add && m.KeepStartNr >= 1) {
        // Goes from the end down, so N names the last remaining sum after each step.
        for (int i = m.N; i >= m.KeepStartNr; --i) {
            m.NumToClean = i;
            m.ClearArrayN();
            m.N -= 1;
        }
        setCount(Str(m.PreviousNoQ));
        m.NrOfQuestions = m.PreviousNoQ;
        // The add may have filled the paper and switched the button off; there is room again now.
        if (typeChosen() && m.N < R::MaxSums)
            add.SetEnabled(true);
        status.SetTextColor(Black);
        status.SetText(UndoAddMessage(add.Caption()));
        layOutToEnd(heading);
    } else if (!preparing && sitting && m.UndMenuActive == UndoKind::Typing && m.KeepStartNr >= 1
               && m.KeepStartNr <= m.N) {
        // For typing, KeepStartNr is the number of the sum being answered and HoldYAns the answer
        // to put back. The field is updated too, so that it agrees with the slot.
        m.slot(m.KeepStartNr).YA = m.HoldYAns;
        w.textField(QStringLiteral("Answer1")).SetText(m.slot(m.KeepStartNr).YA);
    }
    refreshPaper();
    // Follows from where the paper now stands: enabled when its top lies above the normal place.
    w.scrollBar(QStringLiteral("ScrollBar1")).SetEnabled(m.yDocFirstLine < TopOfPaper);
    w.pushButton(QStringLiteral("DeleteButton")).SetEnabled(m.N != 0);
    w.textField(QStringLiteral("EditField1")).SetEnabled(m.N > 0);
    // One undo uses up the record, so a second one finds nothing to take back and there is no
    // redo.
    m.UndMenuActive = UndoKind::Nothing;
    m.TextHasChanged = true;
    m.KeepStartNr = 0;
}

} // namespace tq
