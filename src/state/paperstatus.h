#pragma once

namespace tq {

// What a test-paper document is, by its status: which activity opens it and what a save
// makes of it.  The document stores the status as a text; only the document's reader and
// writer (TestPaperDocument) turn the one into the other.
enum class PaperStatus {
    Preparing, // a paper still being prepared by the examiner
    ReadyTest, // a final paper, ready to be sat and no longer edited
    PartAScpt, // an answer script saved during the sitting, before hand-up
    AScript,   // an answer script handed up, or saved once the paper's time was used up
    Other,     // a status of none of the four: no activity refuses it, none is chosen by it
};

} // namespace tq
