#pragma once

#include "platform/graphics.h"

#include <QDate>
#include <QString>

namespace tq {

class Module1;
class Random;
class PaperPage;
struct PaperPrintForm;

// The printed test paper, answer script or answer key of the paper open in the test
// window, as one print job: the header block on the first page, the sums in a column
// from page to page, the answer key when it is due, every copy chosen in the dialog
// complete with its own page numbers, and the pages outside the chosen range left out.
class PaperPrintout {
public:
    enum class Outcome { Printed, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        QString message; // for a message box; empty: none
    };

    // The whole job: the print dialog (on the saved page set-up, if any), then every
    // copy.  The paper itself is never changed; Edit > Undo offers nothing once a page
    // was given.  A page too short for one sum or a job the printer refused is reported.
    // The job's stamp is drawn from `random`.
    static Result Print(Module1& m, const PaperPrintForm& form, Random& random);

    enum class Layout {
        Drawn,
        TooShort,    // a page cannot hold one sum below its header: nothing drawn
        BeforeRange, // the paper ends before the first page chosen: nothing to send
    };
    // Every copy on `page`, laid out on a printable area of `width` x `height` points.
    static Layout LayOut(Graphics& page, Module1& m, const PaperPrintForm& form,
                         const QString& stamp, int width, int height);

    // "TermoQuill Test: " + the date + " " + a capital letter and a number from 1 to
    // 999, drawn from `random`: one stamp for every page of a job.
    static QString Stamp(const QDate& date, Random& random);
    static QString DurationText(int seconds);
    // The red score line of a handed-up script; empty when there is none.
    static QString ScoreText(const Module1& m);
    // The same for a paper marked out of `totalMarks`.
    static QString ScoreText(const Module1& m, double totalMarks);
    static QString CountNote(int n);

    static QString TooShortMessage();
    static QString FailedMessage();
    static QString BeforeRangeMessage();

private:
    static void headerBlock(PaperPage& p, const Module1& m);
    static void sums(PaperPage& p, Module1& m, const PaperPrintForm& form);
};

} // namespace tq
