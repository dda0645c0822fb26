#pragma once

#include "state/paperstatus.h"

#include <QString>

namespace tq {

// The status of the paper in memory (Module1::FileStatus, TestPaperDocument::FileStatus):
// what the paper is, and for a status read from a file in other words than its own (a
// known status in other letter case, or a text of none of the four), those words, so that
// a save that keeps the status (checking an answer script) writes back what was read.
// A status set in memory has no words of its own.
class DocumentStatus {
public:
    DocumentStatus() = default;
    DocumentStatus(PaperStatus kind) : m_kind(kind) {}
    DocumentStatus(PaperStatus kind, const QString& keptText)
        : m_kind(kind), m_keptText(keptText) {}

    PaperStatus kind() const { return m_kind; }
    // The file's own words for the status; empty when they are the status's own.
    const QString& keptText() const { return m_keptText; }

    bool operator==(PaperStatus kind) const { return m_kind == kind; }
    bool operator==(const DocumentStatus&) const = default;

private:
    PaperStatus m_kind = PaperStatus::Preparing;
    QString m_keptText;
};

} // namespace tq
