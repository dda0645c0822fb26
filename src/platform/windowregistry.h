#pragma once

#include <QPointer>
#include <typeindex>
#include <vector>

namespace tq {

class Window;

// The framework's table of live windows, one per window class.  A window leaves it when
// its Close begins, so the next accessor call builds a fresh one even while the closed
// object still waits for deletion.
class WindowRegistry {
public:
    static Window* live(std::type_index type);
    static void add(std::type_index type, Window* window);
    static void remove(Window* window);
    // The windows that are open (built and not closing), oldest first.
    static std::vector<QPointer<Window>> openWindows();
    // Deletes every window at once, without their events: the end of the program, and a
    // clean slate between tests.
    static void discardAll();
};

// The accessor of window class T: the live instance, or a new one built from T's table
// (its controls' Open handlers and its Event_Open run before this returns).  If building
// throws, nothing is registered and the exception passes on.
template <class T> T* windowInstance() {
    if (Window* w = WindowRegistry::live(typeid(T)))
        return static_cast<T*>(w);
    T* w = new T();
    WindowRegistry::add(typeid(T), w);
    try {
        w->build();
    } catch (...) {
        WindowRegistry::remove(w);
        delete w;
        throw;
    }
    return w;
}

// Whether an instance of T is live right now, without building one.
template <class T> bool windowIsLive() {
    return WindowRegistry::live(typeid(T)) != nullptr;
}

} // namespace tq
