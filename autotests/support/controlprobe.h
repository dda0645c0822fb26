#pragma once

#include <vector>

namespace tq {

class MenuBar;
class MenuItem;
class TextField;
class Timer;

// Reads of controls and menus that only the tests make, taken from the Qt objects behind
// them.

// The most characters the user can type into the field; 0 or less is no limit.
int limitText(const TextField& field);
// Whether the timer is counting down to its next Action.
bool timerRunning(const Timer& timer);
// The menu titles of the bar, in bar order.
std::vector<MenuItem*> menuTitles(const MenuBar& bar);

} // namespace tq
