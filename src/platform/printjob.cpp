/*
 * Finds the job by casting the page's backend to PrintJob, so other surfaces pass through both
 * functions untouched.
 */
#include "platform/printjob.h"

#include "platform/graphics.h"

namespace tq {

bool FinishPrintJob(Graphics& page) {
    if (auto* job = dynamic_cast<PrintJob*>(&page.backend()))
        return job->finish();
    return true;
}

void AbortPrintJob(Graphics& page) {
    if (auto* job = dynamic_cast<PrintJob*>(&page.backend()))
        job->abort();
}

} // namespace tq
