/*
 * Builds the fixed wording of the help tabs, one function for one frame or label, with no state
 * kept between calls, so they can be called in any order. A text starts as a list of lines and
 * join() turns it into one string; powersNote() alone returns its string directly. Where controls
 * lie inside a frame, the list is put together from pieces with blank() between them, so the
 * number of entries decides how far down the frame a line is drawn. Changing the number of lines
 * in a text therefore moves what follows it away from its controls or its neighbour column.
 */
#include "help/mainhelptexts.h"

namespace tq {

// The separator goes between entries only: {"a", "b"} becomes "a\rb", so n entries give n - 1
// carriage returns. An empty last entry leaves the text ending in a carriage return, and an empty
// list gives an empty text. Entries are not trimmed, so the leading spaces used for indents
// survive.
QString MainHelpTexts::join(const QStringList& lines) {
    return lines.join(QLatin1Char('\r'));
}

namespace {

// A run of n empty lines between the lines before and after it.
QStringList blank(int n) {
    // The entries are null strings, which join() writes as nothing, leaving just the separators
    // around them. With blank(2) between "a" and "b" the result is "a\r\r\rb": three carriage
    // returns for two empty lines. For n = 0 the list is empty and the neighbours follow each
    // other directly.
    return QStringList(n, QString());
}

} // namespace

// ---- tab 1 ----------------------------------------------------------------------------

QString MainHelpTexts::tutorial() {
    return join(QStringList{
                    "The tutorial can be used only before the practice session starts. Once "
                    "practice has started, you can",
                    "use the Help instead. The tutorial is not available in test mode.",
                } +
                blank(2) +
                QStringList{"To use the tutorial, first select the topic, then"} + blank(1) +
                QStringList{"1.  Click the 'Teach Me' button when it is active, or use the "
                            "keyboard shortcut (Ctrl+T)."} +
                // The "Teach Me" button and the list of contents stand here.
                blank(11) +
                QStringList{"2.  Follow the instructions in each tutorial window.", ""});
}

// This list is drawn inside the gap that tutorial() leaves after its step 1, so its eight lines
// have to fit in that gap; a longer list needs a larger blank() there.
QString MainHelpTexts::tutorialContents() {
    // Commas, not source lines, end an entry: neighbouring literals without a comma between them
    // are pasted into one line. A forgotten comma still compiles, but merges two lines and moves
    // the rest up by one.
    return join({
        "The tutorial includes:",
        "",
        "1. Algebraic Expressions - multiplying and dividing algebraic terms with simple "
        "exercises, adding and",
        "    subtracting algebraic terms, and removing brackets",
        "",
        "2. Algebraic Fractions - adding, subtracting, multiplying and dividing algebraic "
        "fractions",
        "",
        "3. Indices - adding, subtracting and multiplying indices",
    });
}

// ---- tab 2 ----------------------------------------------------------------------------

QString MainHelpTexts::practice() {
    return join(QStringList{
                    "To begin your practice, select the topic then do the following:",
                    "",
                    "1.  Click a radio button to select the type of sums you wish to do. "
                    "(Click to see details.)",
                } +
                // The selector: its heading, the topic list, the picture with the three
                // buttons, the label under it and the notes box.
                blank(11) +
                // Steps 2 and 3 follow each other without an empty line: at the line
                // height the text is drawn in, the room between the notes box and the two
                // buttons holds three lines of text and no more.
                QStringList{
                    "2.  Type in your name. If necessary, enter your class and correct the "
                    "date if it is wrong.",
                    "3.  If there are two players, click '2 Players', otherwise click "
                    "'Practice Now', and follow",
                    "     the instructions on the screen. (This feature is only for "
                    "\"Algebraic Expressions\".)",
                } +
                // "2 Players" and "Practise Now".
                blank(3) +
                QStringList{
                    "Maximum number of sums per session: 200",
                    "(New sums will be generated with each session.)",
                });
}

// ---- tab 3 ----------------------------------------------------------------------------

QString MainHelpTexts::help() {
    return join(QStringList{
                    "For Practice Sessions Only (Not during a test)",
                    "",
                    "You can use the Help while there is a sum in the main window. If you "
                    "have done a sum wrongly, you can",
                    "use it to check the method, and no marks will be deducted for this. To "
                    "use it, click the 'Help Me' button (Ctrl+H).",
                } +
                // The "Help Me" button.
                blank(5) +
                QStringList{
                    "The 'Help Me' button shows worked examples like the sum that TermoQuill "
                    "has set.",
                    "Follow their steps to do your sum.",
                    "",
                    "(This feature is not available when in two-player mode.)",
                });
}

// ---- tab 4 ----------------------------------------------------------------------------

QString MainHelpTexts::answersIntro() {
    // The empty last entry makes the text end in a carriage return after the empty line's
    // predecessor, "Examples:", instead of right behind the word.
    return join({
        "TermoQuill is very flexible in accepting correct answers. It accepts almost every "
        "alternative answer that",
        "is correct. This ensures that there is no error in marking.",
        "",
        "Examples:",
        "",
    });
}

QString MainHelpTexts::standardAnswers() {
    return join({"Standard Answers", "", "4x + 3", "", "2y - 5xy", "", "p", "", "6c + d", "",
                 "3a^3b"});
}

// The forms listed on a line are equal in value to the standard answer on the same line of
// standardAnswers(): for x = 2, "3 + 4x" and "4x + 3" both give 11.
QString MainHelpTexts::alternativeAnswers() {
    // However many forms a row has, it stays a single entry. Breaking a long one in two would push
    // the rows under it out of step with the standard answers.
    return join({
        "Alternative Correct Answers",
        "",
        "3 + 4x  or  +3 + 4x  or  +4x + 3",
        "",
        "2y - 5yx  or  -5xy + 2y  or  -5yx + 2y  or  +2y - 5xy  or  +2y - 5yx",
        "",
        "+p  or  +1p  or 1p",
        "",
        "d + 6c  or  1d + 6c  or  +1d + 6c  or  +6c + d  or  +6c + 1d",
        "",
        "3ba^3  or  +3a^3b  or  +3ba^3",
    });
}

// The one text here without a carriage return, so a line break can come only from whatever draws
// it.
QString MainHelpTexts::powersNote() {
    return QStringLiteral("Note: a^3 is used to key in a  . Once this is done TermoQuill will "
                          "convert it to display in the proper format.");
}

// ---- tabs 5 and 6 ---------------------------------------------------------------------

QString MainHelpTexts::fractionsIntro() {
    // The second line is repeated word for word in indicesIntro(); the two strings are separate,
    // so a change to one does not reach the other.
    return join({
        "When doing sums on Algebraic Fractions, follow these guidelines when entering "
        "answers. ",
        "(Alternative correct answers are accepted.)",
    });
}

// Both rules change the form of an answer and not its value. With m = 1, -3m - 5 and -(3m + 5) are
// both -8; with x = 1 and y = 2, -2x + 3y and 3y - 2x are both 4.
QString MainHelpTexts::fractionsNote() {
    // The indent of the second line is made of ten spaces inside the string, so it depends on the
    // font the label is drawn in.
    return join({
        "Note: Expressions such as -3m - 5 must be simplified to -(3m + 5).",
        "          Expressions such as -2x + 3y must be rearranged as 3y - 2x.",
    });
}

// Differs from fractionsIntro() only in the topic it names.
QString MainHelpTexts::indicesIntro() {
    return join({
        "When doing sums on Indices, follow these guidelines when entering answers. ",
        "(Alternative correct answers are accepted.)",
    });
}

// ---- tabs 7, 8 and 9 ------------------------------------------------------------------

QString MainHelpTexts::setTest() {
    // Step numbers and limits are plain text, taken from no constant. The 200 sums of step 4 also
    // appear in practice() as the limit for a session, and the duration of 0 in step 1 is
    // described as having no automatic stop; if the program's behaviour changes, these words must
    // be changed by hand.
    return join({
        "Setting a Test Paper",
        "",
        "Click on Activity Menu --> Prepare Test Paper",
        "",
        "  1. Enter the particulars. Enter the duration of the paper if TermoQuill is to stop "
        "the candidate when the time",
        "      is up; with a duration of 0 the examiner has to stop the candidates. When marks "
        "are given to each sum,",
        "      TermoQuill works out the score and the percentage at the end of the test; when "
        "no marks are given, only the",
        "      number of correct sums is shown. Fill in \"Max. Marks:\" only if candidates "
        "need not do every sum for full marks.",
        "",
        "  2. If needed, choose \"Update Particulars...\" on the Activity menu: whether each "
        "candidate gets the sums in a",
        "      different order, whether answer scripts are printed in the examiner's order, "
        "and a check box to print the",
        "      answer key with the answer script. On screen the candidate keeps seeing the sums "
        "in the order in which he sat.",
        "",
        "  3. Choose a topic and a type of questions. (The Practice tab tells more.)",
        "",
        "  4. Choose the number of sums (at most 200) and click \"Add New Sum\" or \"Add New "
        "Sums\". The marks of any sum",
        "      can be changed at any time.",
        "",
        "  5. When ready, save with the \"Save\" button or the File menu's \"Save\". Tick "
        "\"Final (No more changes)\" for a",
        "      finished paper, and keep an editable copy by saving with the box unticked "
        "through \"Save As...\". Use a short",
        "      file name: a candidate's save names the file after the paper with the "
        "candidate's name in brackets behind it,",
        "      so \"MathT3\" becomes \"MathT3(Candidate Name)\".",
        "",
        "  6. A copy of the paper can be printed. Tick \"Print Answer Key\" to print the answer "
        "key as well, on a separate sheet.",
        "",
        "    Note: As an additional safeguard, make the file write-protected.",
    });
}

// Leans on setTest(): the name in brackets of steps 6 and 8 is the naming explained there with
// "MathT3(Candidate Name)", and the setter's choices in step 9 are made in its step 2. Keep the
// two in agreement.
QString MainHelpTexts::testTime() {
    // Continuation lines start with six spaces to stand under the text of their step, and an
    // inserted step means renumbering the later ones, including any mention of them elsewhere.
    return join({
        "Sitting for a Test Paper",
        "",
        "Click on Activity Menu --> Sit for Test",
        "",
        "  1. Choose \"Open Test Paper...\" on the File menu.",
        "",
        "  2. Choose the right test paper and open it.",
        "",
        "  3. Enter your particulars and click \"Start\" when ready or when the examiner says "
        "so. TermoQuill keeps the time.",
        "",
        "  4. Move through the sums with the up and down arrow keys, or type the number of a "
        "question into the box",
        "      below \"Question Number:\".",
        "",
        "  5. Do the sums in any order, skip and revisit them, and change answers at will. A "
        "wrong answer costs nothing.",
        "",
        "  6. Save your work often, in case the system fails, and put your name in brackets in "
        "the file name so that",
        "      the examiner can tell the scripts apart.",
        "",
        "  7. Click \"Hand Up Paper\" only when you have finished and checked your work, or when "
        "the time is up. After",
        "      handing up you cannot work on the paper any more, because the script is marked "
        "at once.",
        "",
        "  8. After a power cut or a system fault, open your own file (with your name) and carry "
        "on. Unsaved work is lost.",
        "",
        "  9. After handing up, a copy of the answer script can be printed. Its questions may "
        "stand in another order",
        "      than on the screen, and it has an answer key or not, as the setter chose.",
    });
}

// Step 4 repeats the rule from step 1 of setTest(): a paper whose sums carry no marks yields a
// count of correct sums and no percentage.
QString MainHelpTexts::checkScripts() {
    return join({
        "Checking Answer Scripts",
        "",
        "Click on Activity Menu --> Check Answer Scripts",
        "",
        "  1. Choose \"Open Answer Script...\" on the File menu.",
        "",
        "  2. Choose the file and click Open.",
        "",
        "  3. The answer script is shown with its marks and percentage score. It cannot be "
        "edited.",
        "",
        "  4. When the paper gave no marks to its sums, the number of correct sums is shown "
        "instead.",
        "",
        "  5. The pop-up menu switches the screen between the sums in the order of the "
        "candidate's paper and in the",
        "      order of the examiner's paper.",
        "",
        "  6. A copy of the answer script can be printed. Its questions stand in the order "
        "seen on the screen, with",
        "      an answer key or without, as the setter chose.",
    });
}

// ---- tab 10 ---------------------------------------------------------------------------

QString MainHelpTexts::awardsIntro() {
    // No empty entry follows the heading, so it sits directly on the two lines under it.
    return join({
        "For Practice Sessions Only",
        "In every session, awards are given for good performance, to encourage you to do "
        "more sums",
        "and to do them accurately.",
    });
}

// Each rule stands level with its picture to the right: the star, the medal, the cup and
// the bomb.
QString MainHelpTexts::awardRules() {
    return join({
        "For addition and subtraction, you earn a star for every 12",
        "sums done correctly. The number of correct sums needed for",
        "an award varies slightly with the type of sums.",
        "",
        "After two stars, the next award is a medal.",
        "",
        "",
        "After three medals, the final award is a cup.",
        "",
        "",
        "12 wrong sums earn a 'bomb'. If you already hold awards, the",
        "bomb replaces the latest award, and you need another award",
        "to replace the bomb.",
    });
}

// ---- tab 11 ---------------------------------------------------------------------------

QString MainHelpTexts::support() {
    // The paths are relative to the place of installation: under /usr/local the data folder is
    // /usr/local/share/termoquill. They are typed in and not looked up, so a change to the
    // installed files or to the required Qt version has to be repeated here.
    return join({
        "For more information, click the \"Info\" button on the practice window or see the "
        "User's Manual.",
        "",
        "System Requirements:",
        "",
        "A computer running Linux (for example Debian 12) with Qt 6.2 or later",
        "An X11 or Wayland desktop with the URW base 35 and DejaVu fonts",
        "",
        "",
        "To uninstall the program:",
        "",
        "Delete the program termoquill and its folder share/termoquill where it was installed",
        "(for example under /usr/local), with share/applications/termoquill.desktop and",
        "share/mime/packages/termoquill.xml.",
    });
}

} // namespace tq
