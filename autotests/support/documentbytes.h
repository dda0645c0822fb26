#pragma once

#include "state/testpaperdocument.h"

#include <QByteArray>
#include <optional>

namespace tq {

// A test paper's bytes in memory, through the very writer and reader that save and open
// document files: TestPaperDocument::Write and Read on a stream over a buffer.

// The bytes a save writes for `document`; nothing (and `problem` filled, when given) when
// the writer refuses a value.
std::optional<QByteArray> documentBytes(const TestPaperDocument& document,
                                        TestPaperDocument::WriteProblem* problem = nullptr);
// What an open reads from a file holding `bytes`.
TestPaperDocument::ReadResult readDocument(const QByteArray& bytes);
// Whether the read found nothing wrong.
bool readOk(const TestPaperDocument::ReadResult& read);

} // namespace tq
