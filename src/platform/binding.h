#pragma once

#include "platform/controlevent.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace tq {

class Graphics;
class Sprite;
class Window;

// One row of a window's binding table: a control, an event and the window's handler.
//
//   {"OKButton", "Action", &Window1::OKButton_Action}
//   {"Answer1", "KeyDown", &Window1::Answer1_KeyDown}     // bool (const QString& key)
//   {"Canvas1", "Paint", &Window1::Canvas1_Paint}         // void (Graphics& g)
//   {"SpriteSurface2", "Collision", &Revision3::SpriteSurface2_Collision}
//                                       // void (const Sprite&, const Sprite&)
//
// The handler's shape must match the event's (checked when the window is built).  A row
// naming a control array binds every member.
class Binding {
public:
    template <class W>
    Binding(QString control, QString event, void (W::*handler)())
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return PlainHandler([self, handler] { (self->*handler)(); });
          }) {}

    template <class W>
    Binding(QString control, QString event, bool (W::*handler)(const QString&))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return KeyDownHandler(
                  [self, handler](const QString& key) { return (self->*handler)(key); });
          }) {}

    template <class W>
    Binding(QString control, QString event, bool (W::*handler)(QString))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return KeyDownHandler(
                  [self, handler](const QString& key) { return (self->*handler)(key); });
          }) {}

    template <class W>
    Binding(QString control, QString event, bool (W::*handler)(int, int))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return MouseDownHandler(
                  [self, handler](int x, int y) { return (self->*handler)(x, y); });
          }) {}

    template <class W>
    Binding(QString control, QString event, void (W::*handler)(int, int))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return MouseUpHandler([self, handler](int x, int y) { (self->*handler)(x, y); });
          }) {}

    template <class W>
    Binding(QString control, QString event, void (W::*handler)(Graphics&))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return PaintHandler([self, handler](Graphics& g) { (self->*handler)(g); });
          }) {}

    template <class W>
    Binding(QString control, QString event, void (W::*handler)(const Sprite&, const Sprite&))
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler](Window& w) -> EventHandler {
              W* self = cast<W>(w);
              return CollisionHandler([self, handler](const Sprite& a, const Sprite& b) {
                  (self->*handler)(a, b);
              });
          }) {}

    // A handler that is not a member of the window (page engines, tests).
    Binding(QString control, QString event, EventHandler handler)
        : m_control(std::move(control)), m_event(std::move(event)),
          m_make([handler = std::move(handler)](Window&) { return handler; }) {}

    const QString& control() const { return m_control; }
    const QString& event() const { return m_event; }
    // The handler bound to window `w`.  Throws std::logic_error when `w` is not of the
    // class whose member the row names.
    EventHandler handlerFor(Window& w) const { return m_make(w); }

private:
    template <class W> static W* cast(Window& w) {
        W* self = dynamic_cast<W*>(&w);
        if (!self)
            throw std::logic_error("handler bound to a window of another class");
        return self;
    }

    QString m_control;
    QString m_event;
    std::function<EventHandler(Window&)> m_make;
};

} // namespace tq
