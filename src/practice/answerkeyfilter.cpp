#include "practice/answerkeyfilter.h"

#include "state/topic.h"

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

bool AnswerKeyFilter::SittingKeyDown(int topicCode, const QString& key) {
    // The brackets and the dash of every topic (the expression topic's round brackets
    // come with the table below).
    if (KeyDown(Topic::Fractions, key))
        return true;
    switch (topicCode) {
    case ExpressionsTopicCode:
        return key == u"(" || key == u")" || key == u"/";
    case IndicesTopicCode:
        return key == u"/";
    case FractionsTopicCode:
        return key == u"^";
    default:
        return false;
    }
}

} // namespace tq
