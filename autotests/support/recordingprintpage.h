#pragma once

#include "platform/printjob.h"
#include "support/recordinggraphicsbackend.h"

namespace tq {

// A recording surface that is also a print job, for tests of print runs: it says how the
// job ended (finished, aborted, or neither yet) and can be told to fail as a printer
// does that runs out of paper or cannot write its file.
class RecordingPrintPage final : public RecordingGraphicsBackend, public PrintJob {
public:
    enum class End { Open, Finished, Aborted };

    using RecordingGraphicsBackend::RecordingGraphicsBackend;

    // The job fails when finished (and every page feed from `fromPage` on is refused).
    void setFailing(bool failing, int fromPage = 1);

    bool nextPage() override;
    bool finish() override;
    void abort() override;

    End end() const { return m_end; }
    bool succeeded() const { return m_end == End::Finished && m_result; }

private:
    bool m_failing = false;
    int m_failFromPage = 1;
    bool m_feedRefused = false;
    End m_end = End::Open;
    bool m_result = false;
};

} // namespace tq
