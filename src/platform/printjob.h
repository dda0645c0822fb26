#pragma once

namespace tq {

class Graphics;

// A printer page that is one print job: what is drawn goes to the printer (or file) when
// the job is finished.  A job finishes by itself when its last Graphics lets go of it;
// a run that must know whether the job went through finishes it itself.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Sends what was drawn; true when the printing system took the whole job.  Further
    // calls give the same answer and send nothing.
    virtual bool finish() = 0;
    // Throws away what was drawn: nothing is printed, and a file the job was writing is
    // removed.
    virtual void abort() = 0;
};

// Finishes the job behind `page`; a surface that is no print job has nothing to send
// and answers true.
bool FinishPrintJob(Graphics& page);
// Aborts the job behind `page`, if it is one.
void AbortPrintJob(Graphics& page);

} // namespace tq
