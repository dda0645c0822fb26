#pragma once

#include "lessons/pagedata.h"
#include "platform/window.h"

#include <memory>

namespace tq {

class PageBehaviour;
struct PageBehaviourKind;

// One lesson or revision page, built from its checked data through the window builder.
// Its buttons by role: Close closes it; Next and Back close it and then open the page
// their link names (the link asked after the close, at the moment of the click).  A
// lesson page's opening rule shows Back and Next while no sum is set and makes Close the
// default otherwise; a revision page shows its buttons as built.  Continue buttons run
// the step reveal.  The page can be closed only by its own buttons (or at quit): there is
// no close box, and no key closes it.
class PageWindow : public Window {
    Q_OBJECT

public:
    PageWindow(std::shared_ptr<const PageData> data, const PageBehaviourKind* behaviour);
    ~PageWindow() override;

    const QString& pageName() const { return m_data->name; }

    // Closes the page from one of its own handlers; the object stays usable until that
    // handler has returned.
    void closePage();
    // An animation started by a waiting reveal step has ended: its button is enabled
    // again and reads "Continue".
    void animationEnded();

protected:
    WindowLayout windowLayout() const override;
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

private:
    friend class StateProbe; // the tests' reads

    void CButton_Action();
    void NextButton_Action();
    void BackButton_Action();
    void follow(const PageLink& link);
    void reveal(const QString& button);

    std::shared_ptr<const PageData> m_data;
    const PageBehaviourKind* m_kind;
    std::unique_ptr<PageBehaviour> m_behaviour;
    // The button whose step's animation is running ("" when none).
    QString m_waiting;
    bool m_closingByButton = false;
};

} // namespace tq
