/*
 * Accepts an edit while its text fits the UTF-8 byte budget, otherwise signals and rejects it;
 * fixup cuts a text down to that budget.
 */
#include "platform/utf8lengthvalidator.h"

namespace tq {

Utf8LengthValidator::Utf8LengthValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes) {}

QValidator::State Utf8LengthValidator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    if (Utf8Limiter::Fits(input, m_maxBytes))
        return Acceptable;
    emit tooLong();
    return Invalid;
}

void Utf8LengthValidator::fixup(QString& input) const {
    input = Utf8Limiter::Cut(input, m_maxBytes);
}

} // namespace tq
