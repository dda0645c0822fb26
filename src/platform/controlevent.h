#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace tq {

class Graphics;

// The control events a handler can be bound to, under the names the window tables use.
enum class ControlEvent {
    Action,
    TextChange,
    KeyDown,
    GotFocus,
    LostFocus,
    MouseEnter,
    MouseExit,
    MouseDown,
    MouseUp,
    Open,
    Paint,
    Change,
    ValueChanged,
    Up,
    Down,
    NextFrame,
};

// Handler shapes, one per event signature.
using PlainHandler = std::function<void()>;                     // Action, TextChange, ...
using KeyDownHandler = std::function<bool(const QString& key)>; // true swallows the key
using MouseDownHandler = std::function<bool(int x, int y)>;     // true: MouseUp follows
using MouseUpHandler = std::function<void(int x, int y)>;
using PaintHandler = std::function<void(Graphics& g)>;
using EventHandler =
    std::variant<PlainHandler, KeyDownHandler, MouseDownHandler, MouseUpHandler, PaintHandler>;

// "Action" -> ControlEvent::Action; nullopt for a name that is no event.
std::optional<ControlEvent> controlEventFromName(const QString& name);
QString controlEventName(ControlEvent event);
// Which alternative of EventHandler the event takes.
std::size_t handlerShapeOf(ControlEvent event);

} // namespace tq
