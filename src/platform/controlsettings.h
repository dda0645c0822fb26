#pragma once

#include "platform/controlkind.h"
#include "platform/picturesupplier.h"

#include <QColor>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

namespace tq {

// One row of a window's control table: the property list of one control.  Fields carry the
// controls' property names; the lower-case members are chainable setters so that a table
// reads as one expression per control:
//
//   ctl::PushButton("OKButton", 591, 379, 76, 20).caption("OK").font("System", 12)
//       .defaultButton().hidden().tab(43)
//
// Positions are pixels in the window's content area, also for a control placed inside
// another control (InitialParent).
struct ControlSettings {
    QString Name;
    int Index = -1; // member index of a control array; -1 for a plain control
    ControlKind Kind = ControlKind::StaticText;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // Line only: its two end points.
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    QString TextFont = QStringLiteral("System");
    int TextSize = 0; // pixels; 0 = the platform's default size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QString Text; // caption of buttons and boxes, text of labels and fields
    QColor TextColor = Qt::black;
    std::optional<QColor> BackColor; // none: no background of its own

    bool Visible = true;
    bool Enabled = true;
    bool Default = false; // PushButton: Return presses it
    bool Cancel = false;  // PushButton: Escape presses it
    int TabIndex = 0;
    bool TabStop = true;
    QString HelpTag;

    int TextAlign = 0; // 0 left, 1 centred, 2 right
    bool Multiline = false;
    // StaticText: lines at the tight spacing of the lesson and revision pages' layouts
    // (FontMapper::tightAscent / tightLineHeight) instead of the font's own.
    bool TightLines = false;
    int LimitText = 0; // TextField: most characters the user can type; 0 = no limit
    bool ReadOnly = false;
    // TextField: typed, pasted or dropped text reads an en dash or a minus sign (U+2212)
    // as "-".
    bool MinusAsHyphen = false;

    int Value = 0; // CheckBox / RadioButton (0 or 1), ScrollBar, TabPanel's front tab
    int Minimum = 0;
    int Maximum = 100;
    int LineStep = 1;
    int PageStep = 20;
    QStringList Items;  // PopupMenu rows, TabPanel captions
    int ListIndex = -1; // PopupMenu: chosen row, -1 none

    int BorderWidth = 1;            // Line thickness, Rectangle border
    QColor LineColor = Qt::black;   // Line colour
    QColor BorderColor = Qt::black; // Rectangle border
    QColor FillColor = Qt::white;   // Rectangle fill

    int Mode = 0;      // Timer: 0 off, 1 single, 2 repeating
    int Period = 1000; // Timer: milliseconds
    int FrameSpeed = 4; // SpriteSurface: ticks of 1/60 s from one frame to the next

    QString InitialParent; // name of the control this one lies in ("" = the window)
    int TabPanelIndex = 0; // 0 = on the window, N = on the tab panel's N-th tab

    // Anchoring to the window's edges when it is resized.
    bool LockLeft = true;
    bool LockTop = true;
    bool LockRight = false;
    bool LockBottom = false;

    PictureSupplier Picture; // ImageWell image, Canvas backdrop

    // ---- chainable setters ----------------------------------------------------------
    ControlSettings& at(int left, int top, int width, int height);
    ControlSettings& index(int i);
    ControlSettings& font(const QString& name, int size = 0);
    ControlSettings& size(int pixels);
    ControlSettings& bold(bool on = true);
    ControlSettings& italic(bool on = true);
    ControlSettings& underline(bool on = true);
    ControlSettings& text(const QString& t);
    ControlSettings& caption(const QString& t) { return text(t); }
    ControlSettings& color(const QColor& c);
    ControlSettings& back(const QColor& c);
    ControlSettings& visible(bool on);
    ControlSettings& hidden() { return visible(false); }
    ControlSettings& enabled(bool on);
    ControlSettings& disabled() { return enabled(false); }
    ControlSettings& defaultButton(bool on = true);
    ControlSettings& cancelButton(bool on = true);
    ControlSettings& tab(int tabIndex);
    ControlSettings& noTabStop();
    ControlSettings& helpTag(const QString& t);
    ControlSettings& align(int textAlign);
    ControlSettings& centred() { return align(1); }
    ControlSettings& right() { return align(2); }
    ControlSettings& multiline(bool on = true);
    ControlSettings& tightLines(bool on = true);
    ControlSettings& limit(int characters);
    ControlSettings& readOnly(bool on = true);
    ControlSettings& minusAsHyphen(bool on = true);
    ControlSettings& value(int v);
    ControlSettings& checked(bool on = true) { return value(on ? 1 : 0); }
    ControlSettings& range(int minimum, int maximum);
    ControlSettings& steps(int lineStep, int pageStep);
    ControlSettings& items(const QStringList& rows);
    ControlSettings& listIndex(int i);
    ControlSettings& border(int width);
    ControlSettings& lineColor(const QColor& c);
    ControlSettings& borderColor(const QColor& c);
    ControlSettings& fill(const QColor& c);
    ControlSettings& mode(int m);
    ControlSettings& period(int ms);
    ControlSettings& parent(const QString& controlName);
    ControlSettings& onTab(int tabPanelIndex);
    ControlSettings& anchors(bool left, bool top, bool right, bool bottom);
    ControlSettings& anchorBottom() { return anchors(true, false, false, true); }
    ControlSettings& anchorTopBottom() { return anchors(true, true, false, true); }
    ControlSettings& picture(PictureSupplier supplier);
};

// A colour written as six hex digits, as the tables give it: hex(0xFFFE26).
QColor hex(QRgb rgb);

// One factory per kind: the rows of a table start with these.
namespace ctl {
ControlSettings make(ControlKind kind, const QString& name, int left, int top, int width,
                     int height);
ControlSettings StaticText(const QString& name, int left, int top, int width, int height);
ControlSettings PushButton(const QString& name, int left, int top, int width, int height);
ControlSettings TextField(const QString& name, int left, int top, int width, int height);
ControlSettings TextArea(const QString& name, int left, int top, int width, int height);
ControlSettings RadioButton(const QString& name, int left, int top, int width, int height);
ControlSettings CheckBox(const QString& name, int left, int top, int width, int height);
ControlSettings PopupMenu(const QString& name, int left, int top, int width, int height);
ControlSettings Canvas(const QString& name, int left, int top, int width, int height);
ControlSettings ImageWell(const QString& name, int left, int top, int width, int height);
// A member of a control array of image wells.
ControlSettings ImageWell(const QString& name, int index, int left, int top, int width, int height);
ControlSettings ScrollBar(const QString& name, int left, int top, int width, int height);
ControlSettings UpDownArrows(const QString& name, int left, int top, int width, int height);
ControlSettings TabPanel(const QString& name, int left, int top, int width, int height);
ControlSettings Separator(const QString& name, int left, int top, int width, int height);
ControlSettings Rectangle(const QString& name, int left, int top, int width, int height);
// A line from (x1, y1) to (x2, y2) in window coordinates.
ControlSettings Line(const QString& name, int x1, int y1, int x2, int y2);
ControlSettings Timer(const QString& name, int mode, int period);
} // namespace ctl

} // namespace tq
