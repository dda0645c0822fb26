#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tq {

// Where a page's Next or Back leads: one page, nowhere, or a choice made by a named
// condition at the moment of the click ("EasyCkBox": the practice window's easy-sums
// box is ticked; "NveIndices": the topic has negative indices).
class PageLink {
public:
    PageLink() = default; // nowhere
    static PageLink to(const QString& page);
    static PageLink choice(const QString& condition, PageLink whenTrue, PageLink whenFalse);

    // The page the link leads to now ("" for nowhere), each condition asked through
    // `test`.
    QString resolve(const std::function<bool(const QString&)>& test) const;
    bool isNowhere() const { return m_page.isEmpty() && m_condition.isEmpty(); }

private:
    QString m_page;
    QString m_condition;
    std::shared_ptr<const PageLink> m_true;
    std::shared_ptr<const PageLink> m_false;
};

} // namespace tq
