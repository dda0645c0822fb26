/*
 * Turns a window's table into live controls in one pass over its rows, then wires them together.
 * Each control enters the window before it is configured and placed, so that later rows can find
 * it as their parent or tab panel. Handlers are bound once all controls exist, and the tab chain
 * comes last. A mistake in the table, such as a repeated name, an unknown event or a parent built
 * too late, throws and ends the build.
 */
#include "platform/windowbuilder.h"

#include "platform/controls.h"
#include "platform/nilobjectexception.h"
#include "platform/spritesurface.h"
#include "platform/window.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <stdexcept>

namespace tq {

namespace {

// The template argument fixes the class, so that constructors of different controls fit the one
// Factory signature.
template <class C> WindowBuilder::Factory factoryOf() {
    return [](Window& w, const ControlSettings& s) -> std::unique_ptr<Control> {
        return std::make_unique<C>(w, s);
    };
}

const std::map<ControlKind, WindowBuilder::Factory>& factories() {
    // Filled at the first call and then shared. A new control kind needs a row here, or
    // makeControl throws for it.
    static const std::map<ControlKind, WindowBuilder::Factory> table{
        {ControlKind::StaticText, factoryOf<StaticText>()},
        {ControlKind::PushButton, factoryOf<PushButton>()},
        {ControlKind::TextField, factoryOf<TextField>()},
        {ControlKind::TextArea, factoryOf<TextArea>()},
        {ControlKind::RadioButton, factoryOf<RadioButton>()},
        {ControlKind::CheckBox, factoryOf<CheckBox>()},
        {ControlKind::PopupMenu, factoryOf<PopupMenu>()},
        {ControlKind::Canvas, factoryOf<Canvas>()},
        {ControlKind::ImageWell, factoryOf<ImageWell>()},
        {ControlKind::ScrollBar, factoryOf<ScrollBar>()},
        {ControlKind::UpDownArrows, factoryOf<UpDownArrows>()},
        {ControlKind::TabPanel, factoryOf<TabPanel>()},
        {ControlKind::Separator, factoryOf<Separator>()},
        {ControlKind::Line, factoryOf<Line>()},
        {ControlKind::Rectangle, factoryOf<Rectangle>()},
        {ControlKind::Timer, factoryOf<Timer>()},
        {ControlKind::SpriteSurface, factoryOf<SpriteSurface>()},
    };
    return table;
}

QString describe(const QString& name, int index) {
    return index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
}

} // namespace

std::unique_ptr<Control> WindowBuilder::makeControl(Window& window,
                                                    const ControlSettings& settings) {
    const auto it = factories().find(settings.Kind);
    if (it == factories().end()) {
        throw std::logic_error(QStringLiteral("no factory for %1 controls (%2)")
                                   .arg(controlKindName(settings.Kind), settings.Name)
                                   .toStdString());
    }
    return it->second(window, settings);
}

void WindowBuilder::build(Window& window, const WindowLayout& layout) {
    window.applySettings(layout.window);
    for (const ControlSettings& settings : layout.controls) {
        // Name and index together identify a control, so the members of a control array may share
        // a name.
        if (window.findControl(settings.Name, settings.Index)) {
            throw std::logic_error(QStringLiteral("two controls named %1")
                                       .arg(describe(settings.Name, settings.Index))
                                       .toStdString());
        }
        std::unique_ptr<Control> control = makeControl(window, settings);
        // Taken before the move, which leaves the pointer empty. The reference stays good even
        // when the window's vector grows, because only the owning pointers move, not the controls.
        Control& c = *control;
        window.addControl(std::move(control));
        c.configure(settings);
        placeControl(window, c, settings);
    }
    for (const Binding& binding : layout.bindings)
        bind(window, binding);
    orderTabs(window);
}

void WindowBuilder::placeControl(Window& window, Control& control,
                                 const ControlSettings& settings) {
    Control* parent = nullptr;
    if (!settings.InitialParent.isEmpty()) {
        // Looked up with the default index of -1, so a member of a control array cannot be named
        // as a parent.
        parent = window.findControl(settings.InitialParent);
        // The control is already in the window at this point, so a row that names itself as its
        // parent would be found; it is refused like a missing one.
        if (!parent || parent == &control) {
            throw NilObjectException(QStringLiteral("%1 lies in %2, which is not built before it")
                                         .arg(settings.Name, settings.InitialParent)
                                         .toStdString());
        }
        control.setParentControl(parent);
    }
    // An index of 0 or less ties the control to no tab.
    if (settings.TabPanelIndex > 0) {
        // The panel the control lies in, else the window's first panel.
        TabPanel* host = nullptr;
        // Climbs from the nearest parent outwards, so with nested panels the innermost one becomes
        // the host.
        for (Control* p = parent; p && !host; p = p->parentControl())
            host = qobject_cast<TabPanel*>(p);
        // Reached without a host only when no parent is a panel. Just the rows built so far are
        // searched, so a panel further down the table is not found.
        for (Control* c : window.controls()) {
            if (host)
                break;
            host = qobject_cast<TabPanel*>(c);
        }
        if (host)
            control.setTabHost(host, settings.TabPanelIndex);
    }
}

void WindowBuilder::bind(Window& window, const Binding& binding) {
    const auto event = controlEventFromName(binding.event());
    if (!event) {
        throw std::invalid_argument(QStringLiteral("%1 is not an event (bound on %2)")
                                        .arg(binding.event(), binding.control())
                                        .toStdString());
    }
    bool found = false;
    for (Control* c : window.controls()) {
        if (c->Name() != binding.control())
            continue;
        // The loop goes on after a match: only names are compared, so one binding serves all
        // members of a control array.
        found = true;
        c->setHandler(*event, binding.handlerFor(window));
    }
    if (!found) {
        throw NilObjectException(QStringLiteral("a handler is bound to %1, which is not built")
                                     .arg(binding.control())
                                     .toStdString());
    }
}

void WindowBuilder::orderTabs(Window& window) {
    std::vector<Control*> chain;
    for (Control* c : window.controls()) {
        QWidget* w = c->widget();
        // Controls without a widget, or whose widget does not take the focus by Tab, stay out of
        // the chain.
        if (w && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(c);
    }
    // A stable sort keeps creation order among equal indexes: A with 2, B with 1 and C with 2
    // become B, A, C.
    std::stable_sort(chain.begin(), chain.end(), [](const Control* a, const Control* b) {
        return a->TabIndex() < b->TabIndex();
    });
    // Each call links one neighbour to the next, so the pairs go from first to last: B to A, then
    // A to C.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
}

} // namespace tq
