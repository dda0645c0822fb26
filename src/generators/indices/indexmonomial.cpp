/*
 * Sums indices by letter and spells the resulting term alphabetically, so equal terms give equal
 * text.
 */
#include "generators/indices/indexmonomial.h"

namespace tq {

IndexMonomial& IndexMonomial::add(const QString& letter, int index) {
    // Only the first character counts, in lower case; an empty string adds nothing.
    if (!letter.isEmpty())
        m_indices[letter.at(0).toLower()] += index;
    return *this;
}

QString IndexMonomial::canonical() const {
    QString powers;
    for (auto it = m_indices.cbegin(); it != m_indices.cend(); ++it) {
        if (it.value() != 0)
            powers += QString(it.key()) + u'^' + QString::number(it.value());
    }
    if (!powers.isEmpty() && m_coefficient.isOne())
        return powers;
    return m_coefficient.text() + powers;
}

} // namespace tq
