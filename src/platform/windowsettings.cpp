/*
 * Chained setters for a window's settings: each overwrites its field or pair of fields and returns
 * the same object, so a table can be written as one expression and the last call for a field wins.
 * Nothing is checked here, so a minimum above the maximum is stored as given.
 */
#include "platform/windowsettings.h"

#include <utility>

namespace tq {

WindowSettings& WindowSettings::title(const QString& t) {
    Title = t;
    return *this;
}
WindowSettings& WindowSettings::frame(FrameKind kind) {
    Frame = kind;
    return *this;
}
WindowSettings& WindowSettings::size(int width, int height) {
    Width = width;
    Height = height;
    return *this;
}
WindowSettings& WindowSettings::minSize(int width, int height) {
    MinWidth = width;
    MinHeight = height;
    return *this;
}
WindowSettings& WindowSettings::maxSize(int width, int height) {
    MaxWidth = width;
    MaxHeight = height;
    return *this;
}
WindowSettings& WindowSettings::resizable(bool on) {
    Resizable = on;
    return *this;
}
WindowSettings& WindowSettings::closeButton(bool on) {
    CloseButton = on;
    return *this;
}
WindowSettings& WindowSettings::minimizeButton(bool on) {
    MinimizeButton = on;
    return *this;
}
WindowSettings& WindowSettings::maximizeButton(bool on) {
    MaximizeButton = on;
    return *this;
}
WindowSettings& WindowSettings::placement(int code) {
    Placement = code;
    return *this;
}
// No setter empties the colour again, so a table that wants the platform's background must leave
// this call out.
WindowSettings& WindowSettings::back(const QColor& c) {
    BackColor = c;
    return *this;
}
WindowSettings& WindowSettings::backdrop(PictureSupplier supplier) {
    Backdrop = std::move(supplier);
    return *this;
}
WindowSettings& WindowSettings::visible(bool on) {
    Visible = on;
    return *this;
}
WindowSettings& WindowSettings::menuBar(bool visible) {
    MenuBarVisible = visible;
    return *this;
}

} // namespace tq
