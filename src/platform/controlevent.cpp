/*
 * Translates between control events, their table names and the handler shape each one takes. One
 * constant table holds these three facts per event, and the public functions are linear searches
 * of it, by name in one direction and by event in the other. Nothing here changes at run time, so
 * the functions can be called in any order.
 */
#include "platform/controlevent.h"

#include <array>
#include <utility>

namespace tq {

namespace {

struct EventRow {
    ControlEvent event;
    const char* name;
    // Position of the handler's type in the EventHandler variant, the number its index() reports.
    std::size_t shape;
};

// Index of each shape in EventHandler.
constexpr std::size_t kPlain = 0;
constexpr std::size_t kKeyDown = 1;
constexpr std::size_t kMouseDown = 2;
constexpr std::size_t kMouseUp = 3;
constexpr std::size_t kPaint = 4;
constexpr std::size_t kCollision = 5;

// The array takes its length from the rows, so a new event needs a row here besides its
// enumerator.
constexpr std::array kEvents{
    EventRow{ControlEvent::Action, "Action", kPlain},
    EventRow{ControlEvent::TextChange, "TextChange", kPlain},
    EventRow{ControlEvent::KeyDown, "KeyDown", kKeyDown},
    EventRow{ControlEvent::GotFocus, "GotFocus", kPlain},
    EventRow{ControlEvent::LostFocus, "LostFocus", kPlain},
    EventRow{ControlEvent::MouseEnter, "MouseEnter", kPlain},
    EventRow{ControlEvent::MouseExit, "MouseExit", kPlain},
    EventRow{ControlEvent::MouseDown, "MouseDown", kMouseDown},
    EventRow{ControlEvent::MouseUp, "MouseUp", kMouseUp},
    EventRow{ControlEvent::Open, "Open", kPlain},
    EventRow{ControlEvent::Paint, "Paint", kPaint},
    EventRow{ControlEvent::Change, "Change", kPlain},
    EventRow{ControlEvent::ValueChanged, "ValueChanged", kPlain},
    EventRow{ControlEvent::Up, "Up", kPlain},
    EventRow{ControlEvent::Down, "Down", kPlain},
    EventRow{ControlEvent::NextFrame, "NextFrame", kPlain},
    EventRow{ControlEvent::Collision, "Collision", kCollision},
};

// These tie the numbers above to the variant's order: moving KeyDownHandler away from position 1,
// say, stops the build.
static_assert(std::is_same_v<std::variant_alternative_t<kPlain, EventHandler>, PlainHandler>);
static_assert(std::is_same_v<std::variant_alternative_t<kKeyDown, EventHandler>, KeyDownHandler>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kMouseDown, EventHandler>, MouseDownHandler>);
static_assert(std::is_same_v<std::variant_alternative_t<kMouseUp, EventHandler>, MouseUpHandler>);
static_assert(std::is_same_v<std::variant_alternative_t<kPaint, EventHandler>, PaintHandler>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kCollision, EventHandler>, CollisionHandler>);

const EventRow& rowOf(ControlEvent event) {
    for (const EventRow& row : kEvents) {
        if (row.event == event)
            return row;
    }
    // An event without a row reads as the first one: name "Action", plain shape.
    return kEvents.front();
}

} // namespace

// The match is exact and case-sensitive: "KeyDown" is found, "keydown" gives nullopt.
std::optional<ControlEvent> controlEventFromName(const QString& name) {
    for (const EventRow& row : kEvents) {
        if (name == QLatin1String(row.name))
            return row.event;
    }
    return std::nullopt;
}

QString controlEventName(ControlEvent event) {
    return QString::fromLatin1(rowOf(event).name);
}

std::size_t handlerShapeOf(ControlEvent event) {
    return rowOf(event).shape;
}

} // namespace tq
