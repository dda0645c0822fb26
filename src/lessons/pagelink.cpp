/*
 * Builds links as trees whose leaves hold a page name and whose choices share two subtrees, then
 * walks one down to a leaf.
 */
#include "lessons/pagelink.h"

#include <QStringList>

namespace tq {

PageLink PageLink::to(const QString& page) {
    PageLink link;
    link.m_page = page;
    return link;
}

PageLink PageLink::choice(const QString& condition, PageLink whenTrue, PageLink whenFalse) {
    PageLink link;
    link.m_condition = condition;
    link.m_true = std::make_shared<const PageLink>(std::move(whenTrue));
    link.m_false = std::make_shared<const PageLink>(std::move(whenFalse));
    return link;
}

QString PageLink::resolve(const std::function<bool(const QString&)>& test) const {
    if (m_condition.isEmpty())
        return m_page;
    // Just the chosen branch is walked, so conditions in the other are not asked.
    return (test(m_condition) ? m_true : m_false)->resolve(test);
}

} // namespace tq
