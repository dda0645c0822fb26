#pragma once

#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tq {

class Control;
class MenuBar;
class MenuItem;
class PushButton;
class TabPanel;
class TextField;
class Timer;

// Reads of controls and menus that only the tests make, taken from the Qt objects behind
// them.

// The most characters the user can type into the field; 0 or less is no limit.
int limitText(const TextField& field);
// Whether the timer is counting down to its next Action.
bool timerRunning(const Timer& timer);
// The timer's Period: the wait before its next Action, in milliseconds.
int timerPeriod(const Timer& timer);
// Ends the running timer's wait at once, as its Period running out does; false (and
// nothing happens) when it is not running.
bool fireTimer(Timer& timer);
// The menu titles of the bar, in bar order.
std::vector<MenuItem*> menuTitles(const MenuBar& bar);

// The help tag the control's widget shows as its tip; "" for a control without a widget.
QString helpTagOf(const Control& control);

// The Qt widgets behind controls, for typing into and clicking on them.
QLineEdit* lineEditOf(const TextField& field);
QPushButton* buttonOf(const PushButton& button);
QTabWidget* tabsOf(const TabPanel& panel);

} // namespace tq
