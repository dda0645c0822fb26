#pragma once

#include <functional>

class QMenuBar;

namespace tq {

class LoopEndHook;
class Window;

// The application object's framework side: quitting, and the hooks the program's own
// application object fills in (the menu bar every window shows).
class Application {
public:
    static Application& instance();

    // Every open window's Event_CancelClose runs first, oldest window first; the first that
    // returns true stops the quit and nothing closes.  Otherwise every window closes (its
    // Event_Close runs) and the event loop ends with `exitCode`.  A Quit called while one
    // is under way (from an Event_Close) adds nothing.
    void Quit(int exitCode = 0);
    bool isQuitting() const { return m_quitting; }

    // What ends the event loop: QCoreApplication::exit, unless a LoopEndHook has put
    // another end in its place (tests record the exit code instead).
    using LoopEnd = std::function<void(int exitCode)>;

    // Makes the menu bar of a window that shows one; none until the menus are installed.
    using MenuBarFactory = std::function<QMenuBar*(Window&)>;
    void setMenuBarFactory(MenuBarFactory factory);
    QMenuBar* makeMenuBar(Window& window) const;

private:
    friend class LoopEndHook;
    Application() = default;

    bool m_quitting = false;
    LoopEnd m_loopEnd;
    MenuBarFactory m_menuBarFactory;
};

// Application::instance().Quit, for handlers.
void Quit(int exitCode = 0);

} // namespace tq
