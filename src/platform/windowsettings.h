#pragma once

#include "platform/picturesupplier.h"

#include <QColor>
#include <QString>
#include <optional>

namespace tq {

// The frame codes the window tables use.
enum class FrameKind {
    Document = 0,
    MovableModal = 1, // Show makes it modal and returns at once
    ModalDialog = 2,
    Floating = 3,
    PlainBox = 4,
    ShadowedBox = 5,
    Rounded = 6,
};

// A window's own settings: the first part of its table.  Width and Height are the content
// area, below any menu bar.
struct WindowSettings {
    QString Title;
    FrameKind Frame = FrameKind::Document;
    int Width = 300;
    int Height = 300;
    int MinWidth = 64;
    int MinHeight = 64;
    int MaxWidth = 32000;
    int MaxHeight = 32000;
    bool Resizable = false;
    bool CloseButton = true;
    bool MinimizeButton = false;
    bool MaximizeButton = false;
    // 0 the window system's choice, 1 over the parent window, 2 centred on the main screen,
    // 3 centred on the parent window's screen, 4 staggered.
    int Placement = 0;
    std::optional<QColor> BackColor; // none: the platform's window background
    PictureSupplier Backdrop;
    bool Visible = true;
    bool MenuBarVisible = true;

    WindowSettings& title(const QString& t);
    WindowSettings& frame(FrameKind kind);
    WindowSettings& size(int width, int height);
    WindowSettings& minSize(int width, int height);
    WindowSettings& maxSize(int width, int height);
    WindowSettings& resizable(bool on = true);
    WindowSettings& closeButton(bool on);
    WindowSettings& minimizeButton(bool on = true);
    WindowSettings& maximizeButton(bool on = true);
    WindowSettings& placement(int code);
    WindowSettings& back(const QColor& c);
    WindowSettings& backdrop(PictureSupplier supplier);
    WindowSettings& visible(bool on);
    WindowSettings& hidden() { return visible(false); }
    WindowSettings& menuBar(bool visible);
};

} // namespace tq
