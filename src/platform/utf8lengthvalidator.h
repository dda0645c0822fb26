#pragma once

#include "platform/utf8limiter.h"

#include <QValidator>

namespace tq {

// Refuses an edit that would make a text field's text longer than a document text can
// hold, and says so through tooLong() so that the window can tell the user (a beep, a
// status line).  The text already in the field stays as it was.
class Utf8LengthValidator : public QValidator {
    Q_OBJECT

public:
    explicit Utf8LengthValidator(int maxBytes = Utf8Limiter::DocumentTextBytes,
                                 QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int maxBytes() const { return m_maxBytes; }

signals:
    void tooLong() const;

private:
    int m_maxBytes;
};

} // namespace tq
