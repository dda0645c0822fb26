#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace tq {

class Graphics;
class Sprite;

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
    Collision,
};
// How many events there are (one handler slot each).
constexpr std::size_t ControlEventCount = std::size_t(ControlEvent::Collision) + 1;

// Handler shapes, one per event signature.
using PlainHandler = std::function<void()>;                     // Action, TextChange, ...
using KeyDownHandler = std::function<bool(const QString& key)>; // true swallows the key
using MouseDownHandler = std::function<bool(int x, int y)>;     // true: MouseUp follows
using MouseUpHandler = std::function<void(int x, int y)>;
using PaintHandler = std::function<void(Graphics& g)>;
// Collision of a sprite surface: the two sprites that touched.
using CollisionHandler = std::function<void(const Sprite& first, const Sprite& second)>;
using EventHandler = std::variant<PlainHandler, KeyDownHandler, MouseDownHandler, MouseUpHandler,
                                  PaintHandler, CollisionHandler>;

// "Action" -> ControlEvent::Action; nullopt for a name that is no event.
std::optional<ControlEvent> controlEventFromName(const QString& name);
QString controlEventName(ControlEvent event);
// Which alternative of EventHandler the event takes.
std::size_t handlerShapeOf(ControlEvent event);

} // namespace tq
