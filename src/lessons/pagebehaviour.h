#pragma once

#include "platform/controlevent.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace tq {

class PageWindow;
class Sprite;

// What a page does beyond showing its items: the practice panel of a revision page, the
// animations of another.  One object per open page window, made when the window is built
// and discarded with it, so every opening starts afresh.  Its handlers are members, bound
// to the page's controls by the names the page's data gives them.
class PageBehaviour {
public:
    explicit PageBehaviour(PageWindow& page) : m_page(page) {}
    virtual ~PageBehaviour() = default;
    PageBehaviour(const PageBehaviour&) = delete;
    PageBehaviour& operator=(const PageBehaviour&) = delete;

    PageWindow& page() const { return m_page; }

private:
    PageWindow& m_page;
};

// A kind of behaviour under its name: the handlers the page data may name, with their
// shapes, and how to make one for a page.  Written as an explicit table by the layer that
// holds the behaviour:
//
//   PageBehaviourKind::of<SignedTermPractice>("SignedTermPractice", {
//       {"PushButton1_Action", &SignedTermPractice::PushButton1_Action},
//       {"EditField1_KeyDown", &SignedTermPractice::EditField1_KeyDown}});
struct PageBehaviourKind {
    template <class B> struct Row {
        Row(const char* n, void (B::*f)()) : name(n), plain(f) {}
        Row(const char* n, bool (B::*f)(const QString&)) : name(n), key(f) {}
        Row(const char* n, void (B::*f)(const Sprite&, const Sprite&)) : name(n), collision(f) {}
        const char* name;
        void (B::*plain)() = nullptr;
        bool (B::*key)(const QString&) = nullptr;
        void (B::*collision)(const Sprite&, const Sprite&) = nullptr;
        std::size_t shape() const {
            if (plain)
                return handlerShapeOf(ControlEvent::Action);
            if (key)
                return handlerShapeOf(ControlEvent::KeyDown);
            return handlerShapeOf(ControlEvent::Collision);
        }
    };

    QString name;
    // Handler name -> the index of its shape in EventHandler.
    std::vector<std::pair<QString, std::size_t>> handlers;
    std::function<std::unique_ptr<PageBehaviour>(PageWindow&)> make;
    std::function<EventHandler(PageBehaviour&, const QString&)> handler;

    bool has(const QString& handlerName) const;
    // The shape index of a handler; only for names that `has`.
    std::size_t shapeOf(const QString& handlerName) const;

    template <class B> static PageBehaviourKind of(const QString& name, std::vector<Row<B>> rows) {
        PageBehaviourKind kind;
        kind.name = name;
        for (const Row<B>& r : rows)
            kind.handlers.emplace_back(QString::fromLatin1(r.name), r.shape());
        kind.make = [](PageWindow& page) -> std::unique_ptr<PageBehaviour> {
            return std::make_unique<B>(page);
        };
        kind.handler = [rows](PageBehaviour& behaviour, const QString& handlerName) -> EventHandler {
            B* self = static_cast<B*>(&behaviour);
            for (const Row<B>& r : rows) {
                if (handlerName != QLatin1String(r.name))
                    continue;
                if (r.plain)
                    return PlainHandler([self, f = r.plain] { (self->*f)(); });
                if (r.collision) {
                    return CollisionHandler([self, f = r.collision](const Sprite& a, const Sprite& b) {
                        (self->*f)(a, b);
                    });
                }
                return KeyDownHandler([self, f = r.key](const QString& k) { return (self->*f)(k); });
            }
            return PlainHandler([] {});
        };
        return kind;
    }
};

} // namespace tq
