/*
 * Lets a recorded print job end only once, as finished or aborted, and fail on demand.
 */
#include "support/recordingprintpage.h"

namespace tq {

void RecordingPrintPage::setFailing(bool failing, int fromPage) {
    m_failing = failing;
    m_failFromPage = fromPage;
}

bool RecordingPrintPage::nextPage() {
    if (m_end != End::Open)
        return false;
    // With fromPage 2, page 2 is still reached (2 > 2 is false) and the feed to page 3 is refused.
    if (m_failing && pageCount() + 1 > m_failFromPage) {
        m_feedRefused = true;
        return false;
    }
    return RecordingGraphicsBackend::nextPage();
}

bool RecordingPrintPage::finish() {
    if (m_end == End::Open) {
        m_end = End::Finished;
        m_result = !m_failing && !m_feedRefused;
    }
    return m_end == End::Finished && m_result;
}

void RecordingPrintPage::abort() {
    if (m_end == End::Open)
        m_end = End::Aborted;
}

} // namespace tq
