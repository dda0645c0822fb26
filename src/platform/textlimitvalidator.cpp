/*
 * Compares an edit's length with the limit and with the length last accepted.
 */
#include "platform/textlimitvalidator.h"

namespace tq {

QValidator::State TextLimitValidator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    const int length = int(input.size());
    // With limit 5 and 8 characters set from code, 7 passes and 9 is refused.
    if (m_limit <= 0 || length <= m_limit || length <= m_acceptedLength)
        return Acceptable;
    return Invalid;
}

} // namespace tq
