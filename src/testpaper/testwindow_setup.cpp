// The set-ups of the test window by activity: one fixed table of control states, one
// column per activity, applied in order, then the activity's own final steps.

#include "testpaper/testwindow.h"

#include "platform/controls.h"
#include "state/module1.h"

#include <array>

namespace tq {

namespace {

// What a set-up does to one control; the flags combine.
enum Op : unsigned {
    // No bit set: apply() tests each flag in turn and finds none, so the control stays as it is.
    // This is also what a Cell holds when no flags are given. The enum is unscoped so that Show |
    // Editable (1 | 16 = 17) goes straight into the unsigned Cell::ops; the other values need a
    // bit of their own for such sums to stay readable.
    Keep = 0,
    // Show and Hide are two flags, not one, so that a cell with neither can leave visibility
    // alone; Enable/Disable and Editable/ReadOnly work the same way. A cell should hold at most
    // one of a pair: given both, apply() lets Show, Enable and ReadOnly win.
    Show = 1u << 0,
    Hide = 1u << 1,
    Enable = 1u << 2,
    Disable = 1u << 3,
    Editable = 1u << 4,
    ReadOnly = 1u << 5,
    Unselect = 1u << 6, // a radio button cleared
    FirstEntry = 1u << 7, // a popup menu on its first entry
    Redraw = 1u << 8,   // a canvas drawn afresh
    Off = 1u << 9,      // a timer stopped
};

// The defaults let a table entry give only what it needs: {Hide} leaves the text null, and {Show,
// "0"} sets both.
struct Cell {
    unsigned ops = Keep;
    // Null means the control keeps the text it had. DurationHr is {Hide} when checking scripts, so
    // its old text survives behind the hidden field.
    const char* text = nullptr; // a text to set, or none
};

// One line of SetUpTable. Rows are applied from top to bottom, so their order is the order in
// which the controls change.
struct Row {
    // Looked up by name at run time; the compiler does not catch a misspelling.
    const char* control;
    // The cells are filled by position in the table, so changing this order would silently swap
    // the activities.
    Cell prepare, sit, check;
};

// clang-format off
constexpr Row SetUpTable[] = {
    // the test clock and times
    {"Timer3",        {Off},                        {Off},                        {Off}},
    {"StaticText25",  {Hide},                       {Show},                       {Hide}},
    {"TimerHr",       {Hide, "0"},                  {Show, "0"},                  {Hide, "0"}},
    {"StaticText21",  {Hide},                       {Show},                       {Hide}},
    {"TimerMin",      {Hide, "0"},                  {Show, "0"},                  {Hide, "0"}},
    {"StaticText24",  {Hide},                       {Show},                       {Hide}},
    {"StaticText23",  {Show},                       {Show},                       {Hide}},
    {"DurationHr",    {Show | Editable, "0"},       {Show | ReadOnly, "0"},       {Hide}},
    {"StaticText20",  {Show},                       {Show},                       {Hide}},
    {"DurationMin",   {Show | Editable, "0"},       {Show | ReadOnly, "0"},       {Hide}},
    {"StaticText19",  {Show},                       {Show},                       {Hide}},
    // the topic and type of new sums
    {"StaticText5",   {Show},                       {Hide},                       {Hide}},
    {"PopupMenu1",    {Show | FirstEntry},          {Hide},                       {Hide}},
    {"EasyCkBox",     {Show},                       {Hide},                       {Hide}},
    {"EasyText",      {Show},                       {Hide},                       {Hide}},
    {"Canvas2",       {Show},                       {Hide},                       {Hide}},
    {"RadioButton1",  {Show | Unselect},            {Hide},                       {Hide}},
    {"RadioButton2",  {Show | Unselect},            {Hide},                       {Hide}},
    {"RadioButton3",  {Show | Unselect},            {Hide},                       {Hide}},
    {"StaticText3",   {Show},                       {Hide},                       {Hide}},
    // the paper's title and the candidate
    {"StaticText26",  {Show},                       {Hide},                       {Hide}},
    {"WSTField",      {Show},                       {Hide},                       {Hide}},
    {"StaticText18",  {Show},                       {Show},                       {Hide}},
    {"NameSpField",   {Show},                       {Show},                       {Hide}},
    {"StaticText17",  {Show},                       {Show},                       {Hide}},
    {"DateSpField",   {Show},                       {Show},                       {Hide}},
    {"StaticText16",  {Show},                       {Show},                       {Hide}},
    {"ClassSpField",  {Show},                       {Show},                       {Hide}},
    // marks
    {"StaticText7",   {Show},                       {Hide},                       {Hide}},
    {"MarksField",    {Show},                       {Hide},                       {Hide}},
    {"StaticText6",   {Show},                       {Hide},                       {Hide}},
    {"MxMkField",     {Show},                       {Hide},                       {Hide}},
    {"MaxMarksText",  {Show},                       {Hide},                       {Hide}},
    // adding and deleting sums
    {"StaticText12",  {Show},                       {Hide},                       {Hide}},
    {"EditField4",    {Show, "1"},                  {Hide},                       {Hide}},
    {"StaticText22",  {Show},                       {Hide},                       {Hide}},
    {"AddButton",     {Show},                       {Hide},                       {Hide}},
    {"DeleteButton",  {Show | Disable},             {Hide | Disable},             {Hide | Disable}},
    // editing a sum
    {"Separator1",    {Show},                       {Hide},                       {Hide}},
    {"StaticText10",  {Show},                       {Hide},                       {Hide}},
    {"StaticText9",   {Show},                       {Hide},                       {Hide}},
    {"EditField1",    {Show},                       {Hide},                       {Hide}},
    {"StaticText8",   {Show},                       {Hide},                       {Hide}},
    {"EditField3",    {Show},                       {Hide},                       {Hide}},
    {"EditButton",    {Show},                       {Hide},                       {Hide}},
    // paper commands
    {"PrintButton",   {Show | Disable},             {Hide},                       {Hide}},
    {"CheckBox8",     {Hide},                       {Hide},                       {Hide}},
    {"CkBoxFinal",    {Hide},                       {Hide},                       {Hide}},
    {"Separator2",    {Show},                       {Hide},                       {Hide}},
    {"SaveButton",    {Show | Disable},             {Hide | Disable},             {Hide | Disable}},
    {"QuitButton",    {Show},                       {Hide},                       {Show}},
    // the candidate's side
    {"StartButton",   {Hide},                       {Show | Disable},             {Hide}},
    {"StaticText13",  {Hide},                       {Show},                       {Hide}},
    {"TextField1",    {Hide},                       {Show},                       {Hide}},
    {"LittleArrows1", {Hide},                       {Show},                       {Hide}},
    {"StaticText14",  {Hide},                       {Show},                       {Hide}},
    // The question, hint and answer canvases show something else in every activity:
    // each is drawn afresh, so that nothing of the activity before stays on screen.
    {"Canvas4",       {Redraw},                     {Redraw},                     {Redraw}},
    {"Canvas3",       {Redraw},                     {Redraw},                     {Redraw}},
    {"StaticText15",  {Hide},                       {Show},                       {Hide}},
    {"Canvas5",       {Redraw},                     {Redraw},                     {Redraw}},
    {"Answer1",       {Hide},                       {Show},                       {Hide}},
    {"OKButton1",     {Hide},                       {Show | Disable},             {Hide}},
    {"HandUp",        {Hide},                       {Show | Disable},             {Hide}},
    {"CandidateQuit", {Hide | Disable},             {Show | Enable},              {Hide | Disable}},
    // checking
    {"PrintAScript",  {Hide},                       {Show | Disable},             {Show | Disable}},
    {"DisplayPopUp",  {Hide},                       {Hide},                       {Show}},
    // messages and the paper
    {"RorWStaticText", {Show, "Please select a topic."}, {Hide},                  {Hide}},
    {"AlertText",     {Show},                       {Show, ""},                   {Hide}},
    {"Canvas1",       {Redraw},                     {Redraw},                     {Redraw}},
};
// clang-format on

const Cell& cellFor(const Row& row, ActivityMode mode) {
    // The result refers into the constant table, so it stays valid for the life of the program.
    switch (mode) {
    case ActivityMode::SitTest:
        return row.sit;
    case ActivityMode::CheckAScripts:
        return row.check;
    case ActivityMode::PrepareTest:
    case ActivityMode::None:
        break;
    }
    // PrepareTest lands here. None would too, but setUp() returns before it reads the table for
    // that mode.
    return row.prepare;
}

// Carries out one cell on one control, in a fixed order: timer, visibility, enabling, read-only,
// selection, text, redraw. For DurationHr when preparing, Show | Editable with "0" makes the field
// visible, clears read-only and then writes 0. Flags that belong to one kind of control, such as
// Off or Unselect, go through the typed lookup, so they may stand only in rows naming that kind.
void apply(Window& w, const char* name, const Cell& cell) {
    Control& c = w.control(QString::fromUtf8(name));
    const unsigned ops = cell.ops;
    if (ops & Off)
        w.timer(c.Name()).SetMode(Timer::ModeOff);
    // Skipped when neither flag is set: Canvas3 has only Redraw in its three cells, so its
    // visibility carries over from before.
    if (ops & (Show | Hide))
        c.SetVisible((ops & Show) != 0);
    // Show alone does not enable anything. A control whose state matters on entry says so, like
    // PrintAScript with Show | Disable, which completeHandUp() enables later.
    if (ops & (Enable | Disable))
        c.SetEnabled((ops & Enable) != 0);
    if (ops & (Editable | ReadOnly))
        w.textField(c.Name()).SetReadOnly((ops & ReadOnly) != 0);
    // Canvas1_Paint takes a type as chosen when one of the three radio buttons is on, so each of
    // them has to be cleared.
    if (ops & Unselect)
        w.radioButton(c.Name()).SetValue(false);
    if (ops & FirstEntry)
        w.popupMenu(c.Name()).SetListIndex(0);
    // Tests the pointer, not the characters: a text that is given is written whatever it contains.
    if (cell.text)
        c.SetText(QString::fromUtf8(cell.text));
    if (ops & Redraw)
        w.canvas(c.Name()).SetBackdrop(QImage());
}

} // namespace

// Puts the whole window into one activity. The direct settings come first, then the table, then
// the steps that must have the last word, so a new setting that a change handler could overwrite
// belongs after the table loop.
void TestWindow::setUp(ActivityMode mode) {
    // Nothing is touched for None, not even the unsaved-changes flag.
    if (mode == ActivityMode::None)
        return;
    // 1. The test clock stops and the time used reads nothing.
    timer("Timer3").SetMode(Timer::ModeOff);
    // Timer3_Action writes both time fields during a sitting, so the zeros last only while the
    // timer is stopped.
    textField("TimerHr").SetText(QStringLiteral("0"));
    textField("TimerMin").SetText(QStringLiteral("0"));
    // 2. A new duration, and one sum to add.
    if (mode != ActivityMode::CheckAScripts) {
        // The table has no duration text for checking scripts either, so both places leave the old
        // duration alone in that activity.
        textField("DurationHr").SetText(QStringLiteral("0"));
        textField("DurationMin").SetText(QStringLiteral("0"));
    }
    if (mode == ActivityMode::PrepareTest)
        textField("EditField4").SetText(QStringLiteral("1"));
    // 3. The control states of the activity.
    for (const Row& row : SetUpTable)
        apply(*this, row.control, cellFor(row, mode));

    // 4. The activity's final steps; the guidance and the cleared flag stand against any
    // change handler the settings above set off.
    Module1& m = module1();
    switch (mode) {
    case ActivityMode::PrepareTest:
        m.Instructions = m.InstructForNew;
        // The three Rec fields take the option values as they stand at this moment.
        m.RnQOrderRec = m.RdmQOrder;
        m.RvtQOrderRec = m.RevertQOrder;
        m.PAnsKeyRec = m.PAnsKey;
        staticText("RorWStaticText").SetText(SelectTopicText());
        break;
    case ActivityMode::SitTest:
        textField("TextField1").SetFocus();
        m.Instructions.clear();
        // handUpAndSave() leaves this flag raised after a successful hand-up, so a new sitting has
        // to lower it.
        m.HandUpFlag = false;
        break;
    case ActivityMode::CheckAScripts:
        m.Instructions.clear();
        break;
    case ActivityMode::None:
        break;
    }
    // Must stay last. Writing TimerMin can run TimerMin_TextChange, which raises this flag when
    // ElapsedTime is a multiple of ten, 0 included. Left raised, it would make
    // CandidateQuit_Action show a dialog instead of quitting at once, though nothing had been
    // changed.
    m.TextHasChanged = false;
}

void TestWindow::PrepareTests() { setUp(ActivityMode::PrepareTest); }

} // namespace tq
