#pragma once

#include <QString>

namespace tq {

class Graphics;
class Module1;
class PaperPage;
struct PaperPrintForm;

// The answer key at the end of each printed copy of a test paper: the model answer of
// every sum, three to a row, on pages of its own headed with the paper's title and
// " - Answers", numbered on from the paper's last page.
class AnswerKeyPrint {
public:
    // A paper being prepared with "Print Answer Key" ticked, or a handed-up answer
    // script whose paper asks for the key.
    static bool Due(const Module1& m, const PaperPrintForm& form);
    // The key, from a new sheet (or the wiped one when the paper's last page lay before
    // the range); nothing when it lies beyond the range.  Its answers come in the
    // candidate's order when the paper stores one and does not ask for its own order
    // back, otherwise in the examiner's order, whichever order the script above follows.
    static void Print(PaperPage& p, Module1& m);

private:
    static void answer(Graphics& g, Module1& m, int s, int x, int y);
    static void indexRun(Graphics& g, const QString& text, int x, int y);
};

} // namespace tq
