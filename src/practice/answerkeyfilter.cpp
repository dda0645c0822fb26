#include "practice/answerkeyfilter.h"

namespace tq {

bool AnswerKeyFilter::KeyDown(Topic topic, const QString& key) {
    static const QString alwaysSwallowed[] = {
        QStringLiteral("["), QStringLiteral("]"), QStringLiteral("{"), QStringLiteral("}"),
        QString(QChar(0x2013)),
    };
    for (const QString& k : alwaysSwallowed)
        if (key == k)
            return true;
    if (topic == Topic::Expressions && (key == u"(" || key == u")"))
        return true;
    return false;
}

} // namespace tq
