/*
 * Supplies the wording for levels and topics; a level outside 1 to 3 gives an empty caption.
 */
#include "practice/levelcaption.h"

namespace tq {

QString LevelCaption::of(int level, int topic) {
    switch (level) {
    case 1:
        return QStringLiteral("Addition and Subtraction");
    case 2:
        // Topics 2 and 3 are the two indices entries of topics(), counted from 0, and their
        // caption leaves division out.
        return (topic == 2 || topic == 3) ? QStringLiteral("Multiplication")
                                          : QStringLiteral("Multiplication and Division");
    case 3:
        return QStringLiteral("Miscellaneous");
    default:
        return {};
    }
}

QStringList LevelCaption::topics() {
    return {QStringLiteral("Algebraic Expressions"), QStringLiteral("Algebraic Fractions"),
            QStringLiteral("Indices (Positive Only)"), QStringLiteral("Indices (with Negative)")};
}

} // namespace tq
