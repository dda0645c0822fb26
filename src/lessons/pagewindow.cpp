/*
 * Turns one page's data into a window and carries the reader from page to page. The layout binds
 * buttons to handlers by control name, and opening then settles which role buttons show or act as
 * default. Close, Next and Back all go through closePage, whose flag lets the page give way. A
 * reveal click runs in StepReveal and may leave its button waiting until animationEnded frees it.
 */
#include "lessons/pagewindow.h"

#include "lessons/pagebehaviour.h"
#include "lessons/pageengine.h"
#include "lessons/stepreveal.h"
#include "platform/controls.h"
#include "state/module1.h"

namespace tq {

PageWindow::PageWindow(std::shared_ptr<const PageData> data, const PageBehaviourKind* behaviour)
    : m_data(std::move(data)), m_kind(behaviour) {
    // The behaviour gets the page while its constructor still runs, with the data already in
    // place. A page without a kind has no behaviour, so m_behaviour stays null.
    if (m_kind)
        m_behaviour = m_kind->make(*this);
}

// Defined here because the unique_ptr needs the complete PageBehaviour, which the header only
// declares.
PageWindow::~PageWindow() = default;

WindowLayout PageWindow::windowLayout() const {
    WindowLayout layout;
    layout.window = m_data->window;
    layout.controls = m_data->controls;
    // The layout is const, but the handlers change the page when they run later. They hold a bare
    // pointer to it, so they must not outlive it.
    auto* self = const_cast<PageWindow*>(this);
    const auto role = [this](const char* r) { return m_data->roles.value(QLatin1String(r)); };
    if (const QString close = role("close"); !close.isEmpty())
        layout.bindings.emplace_back(close, QStringLiteral("Action"),
                                     PlainHandler([self] { self->CButton_Action(); }));
    if (const QString next = role("next"); !next.isEmpty() && !m_data->next.isNowhere())
        layout.bindings.emplace_back(next, QStringLiteral("Action"),
                                     PlainHandler([self] { self->NextButton_Action(); }));
    if (const QString back = role("back"); !back.isEmpty() && !m_data->back.isNowhere())
        layout.bindings.emplace_back(back, QStringLiteral("Action"),
                                     PlainHandler([self] { self->BackButton_Action(); }));
    for (auto it = m_data->reveal.begin(); it != m_data->reveal.end(); ++it) {
        // Copied into the handler, since the iterator is gone by the time of the click.
        const QString button = it.key();
        layout.bindings.emplace_back(button, QStringLiteral("Action"),
                                     PlainHandler([self, button] { self->reveal(button); }));
    }
    // Both pointers are used unchecked here: data that lists handlers must come with a behaviour
    // kind.
    for (const PageData::HandlerRef& h : m_data->handlers)
        layout.bindings.emplace_back(h.control, h.event, m_kind->handler(*m_behaviour, h.handler));
    return layout;
}

void PageWindow::Event_Open() {
    if (m_data->kind != PageKind::Lesson)
        return;
    const auto button = [this](const char* r) -> PushButton* {
        const QString name = m_data->roles.value(QLatin1String(r));
        return name.isEmpty() ? nullptr : &pushButton(name);
    };
    if (module1().N == 0) {
        // Tutorial mode: the walk goes on where a link leads (Back first, then Next).
        const auto test = [](const QString& c) { return PageEngine::condition(c); };
        // Buttons are only ever shown here; one whose link resolves to nothing stays as it was
        // built.
        if (PushButton* back = button("back"); back && !m_data->back.resolve(test).isEmpty())
            back->SetVisible(true);
        if (PushButton* next = button("next"); next && !m_data->next.resolve(test).isEmpty())
            next->SetVisible(true);
    } else if (PushButton* close = button("close")) {
        close->SetDefault(true);
    }
}

bool PageWindow::Event_CancelClose(bool appQuitting) {
    // True refuses the close. Before closePage and outside a quit this is true; either the flag or
    // a quit makes it false.
    return !m_closingByButton && !appQuitting;
}

void PageWindow::closePage() {
    // Set before Close, or the page would refuse its own closing.
    m_closingByButton = true;
    Close();
}

void PageWindow::CButton_Action() { closePage(); }

void PageWindow::NextButton_Action() { follow(m_data->next); }

void PageWindow::BackButton_Action() { follow(m_data->back); }

void PageWindow::follow(const PageLink& link) {
    // The page closes first, so its neighbour is built while no page is open, and the
    // link is asked at the moment of the click.
    closePage();
    // The link lives in m_data, still readable after the close. An empty target just leaves the
    // page closed.
    const QString target = link.resolve([](const QString& c) { return PageEngine::condition(c); });
    if (!target.isEmpty())
        PageEngine::open(target);
}

void PageWindow::reveal(const QString& button) {
    PushButton& b = pushButton(button);
    const std::vector<RevealStep>& steps = *m_data->reveal.constFind(button);
    // Asked before the click, which changes the visibility nextStep reads, and noted before the
    // step's handler can report its end.
    if (steps[StepReveal::nextStep(*this, steps)].wait)
        m_waiting = button;
    StepReveal::click(*this, b, steps, [this](const QString& handler) {
        if (m_kind) {
            const EventHandler h = m_kind->handler(*m_behaviour, handler);
            if (const auto* plain = std::get_if<PlainHandler>(&h))
                (*plain)();
        }
    });
}

void PageWindow::animationEnded() {
    if (m_waiting.isEmpty())
        return;
    // Looked up before the name is cleared; clearing it makes a second report do nothing.
    PushButton& b = pushButton(m_waiting);
    m_waiting.clear();
    b.SetEnabled(true);
    b.SetCaption(StepReveal::continueCaption());
}

} // namespace tq
