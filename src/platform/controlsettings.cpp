/*
 * Builds the rows of a window's control table. A factory in ctl starts a row with its kind, name
 * and geometry, and the chained setters then overwrite single properties on that same object. The
 * setters store what they are given without checking it against the kind or against other fields,
 * so a row is plain data until something reads it. Where two calls write the same field, the later
 * one wins.
 */
#include "platform/controlsettings.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tq {

ControlSettings& ControlSettings::at(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    return *this;
}
// Any index other than the default -1 marks a member of a control array, so 0 is a real member.
ControlSettings& ControlSettings::index(int i) {
    Index = i;
    return *this;
}
// Writes the size even when the caller leaves it out: size(14).font("System") ends with TextSize
// 0, while font("System").size(14) keeps 14.
ControlSettings& ControlSettings::font(const QString& name, int size) {
    TextFont = name;
    TextSize = size;
    return *this;
}
ControlSettings& ControlSettings::size(int pixels) {
    TextSize = pixels;
    return *this;
}
ControlSettings& ControlSettings::bold(bool on) {
    Bold = on;
    return *this;
}
ControlSettings& ControlSettings::italic(bool on) {
    Italic = on;
    return *this;
}
ControlSettings& ControlSettings::underline(bool on) {
    Underline = on;
    return *this;
}
ControlSettings& ControlSettings::text(const QString& t) {
    Text = t;
    return *this;
}
ControlSettings& ControlSettings::color(const QColor& c) {
    TextColor = c;
    return *this;
}
// Fills the optional, so the control counts as having a background of its own whatever the colour;
// no setter empties it again.
ControlSettings& ControlSettings::back(const QColor& c) {
    BackColor = c;
    return *this;
}
ControlSettings& ControlSettings::visible(bool on) {
    Visible = on;
    return *this;
}
ControlSettings& ControlSettings::enabled(bool on) {
    Enabled = on;
    return *this;
}
ControlSettings& ControlSettings::defaultButton(bool on) {
    Default = on;
    return *this;
}
ControlSettings& ControlSettings::cancelButton(bool on) {
    Cancel = on;
    return *this;
}
// Sets the place in the Tab order. The tab of a TabPanel that a control lies on is set by onTab().
ControlSettings& ControlSettings::tab(int tabIndex) {
    TabIndex = tabIndex;
    return *this;
}
// Clears only the stop flag; TabIndex keeps its value.
ControlSettings& ControlSettings::noTabStop() {
    TabStop = false;
    return *this;
}
ControlSettings& ControlSettings::helpTag(const QString& t) {
    HelpTag = t;
    return *this;
}
ControlSettings& ControlSettings::align(int textAlign) {
    TextAlign = textAlign;
    return *this;
}
ControlSettings& ControlSettings::multiline(bool on) {
    Multiline = on;
    return *this;
}

ControlSettings& ControlSettings::tightLines(bool on) {
    TightLines = on;
    return *this;
}
ControlSettings& ControlSettings::limit(int characters) {
    LimitText = characters;
    return *this;
}
ControlSettings& ControlSettings::minusAsHyphen(bool on) {
    MinusAsHyphen = on;
    return *this;
}
ControlSettings& ControlSettings::readOnly(bool on) {
    ReadOnly = on;
    return *this;
}
// One field serves several kinds: checked() stores 1 or 0 through here, and a TabPanel row uses it
// for the front tab.
ControlSettings& ControlSettings::value(int v) {
    Value = v;
    return *this;
}
// Leaves Value alone and does not clamp it, so value() and range() may come in either order.
ControlSettings& ControlSettings::range(int minimum, int maximum) {
    Minimum = minimum;
    Maximum = maximum;
    return *this;
}
ControlSettings& ControlSettings::steps(int lineStep, int pageStep) {
    LineStep = lineStep;
    PageStep = pageStep;
    return *this;
}
ControlSettings& ControlSettings::items(const QStringList& rows) {
    Items = rows;
    return *this;
}
// The row number is not compared with Items, so it may be set before or after items().
ControlSettings& ControlSettings::listIndex(int i) {
    ListIndex = i;
    return *this;
}
ControlSettings& ControlSettings::border(int width) {
    BorderWidth = width;
    return *this;
}
ControlSettings& ControlSettings::lineColor(const QColor& c) {
    LineColor = c;
    return *this;
}
ControlSettings& ControlSettings::borderColor(const QColor& c) {
    BorderColor = c;
    return *this;
}
ControlSettings& ControlSettings::fill(const QColor& c) {
    FillColor = c;
    return *this;
}
ControlSettings& ControlSettings::mode(int m) {
    Mode = m;
    return *this;
}
ControlSettings& ControlSettings::period(int ms) {
    Period = ms;
    return *this;
}
// Keeps only the parent's name, so the row can be written without the parent control existing yet.
// Left and Top stay in window coordinates.
ControlSettings& ControlSettings::parent(const QString& controlName) {
    InitialParent = controlName;
    return *this;
}
// Counts tabs from 1, since 0 means the control lies on the window itself.
ControlSettings& ControlSettings::onTab(int tabPanelIndex) {
    TabPanelIndex = tabPanelIndex;
    return *this;
}
// Replaces all four locks at once, so calls do not add up: anchorTopBottom() followed by
// anchorBottom() leaves LockTop false.
ControlSettings& ControlSettings::anchors(bool left, bool top, bool right, bool bottom) {
    LockLeft = left;
    LockTop = top;
    LockRight = right;
    LockBottom = bottom;
    return *this;
}
ControlSettings& ControlSettings::picture(PictureSupplier supplier) {
    // The parameter is already this function's own copy, so it is moved into the field instead of
    // being copied again.
    Picture = std::move(supplier);
    return *this;
}

// Takes the three colour bytes and drops the top one, so the result is always opaque: 0xFFFE26
// gives red 255, green 254, blue 38, although its alpha byte is 0.
QColor hex(QRgb rgb) {
    return QColor::fromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

namespace ctl {

// Common start of the factories, also usable directly for a kind that has none, such as
// SpriteSurface. Fields not set here keep the defaults of ControlSettings.
ControlSettings make(ControlKind kind, const QString& name, int left, int top, int width,
                     int height) {
    ControlSettings s;
    s.Name = name;
    s.Kind = kind;
    // at() returns a reference to the local s, but the return type is a value, so the row is
    // copied out before s goes away. The chained factories below rely on the same copy; a caller
    // should likewise store a finished chain by value, not by reference.
    return s.at(left, top, width, height);
}

ControlSettings StaticText(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::StaticText, name, left, top, width, height);
}
ControlSettings PushButton(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::PushButton, name, left, top, width, height);
}
ControlSettings TextField(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::TextField, name, left, top, width, height);
}
ControlSettings TextArea(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::TextArea, name, left, top, width, height).multiline();
}
ControlSettings RadioButton(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::RadioButton, name, left, top, width, height);
}
ControlSettings CheckBox(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::CheckBox, name, left, top, width, height);
}
ControlSettings PopupMenu(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::PopupMenu, name, left, top, width, height);
}
ControlSettings Canvas(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::Canvas, name, left, top, width, height);
}
ControlSettings ImageWell(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::ImageWell, name, left, top, width, height);
}
// Told apart from the overload above by its extra int: the index comes second, before the
// geometry.
ControlSettings ImageWell(const QString& name, int index, int left, int top, int width,
                          int height) {
    return make(ControlKind::ImageWell, name, left, top, width, height).index(index);
}
ControlSettings ScrollBar(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::ScrollBar, name, left, top, width, height);
}
ControlSettings UpDownArrows(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::UpDownArrows, name, left, top, width, height);
}
ControlSettings TabPanel(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::TabPanel, name, left, top, width, height);
}
ControlSettings Separator(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::Separator, name, left, top, width, height);
}
ControlSettings Rectangle(const QString& name, int left, int top, int width, int height) {
    return make(ControlKind::Rectangle, name, left, top, width, height);
}
// Geometry is the box around both end points, so it comes out the same whichever end is given
// first. From (50, 10) to (20, 40) it is Left 20, Top 10, Width 30, Height 30; a horizontal line
// has Height 0.
ControlSettings Line(const QString& name, int x1, int y1, int x2, int y2) {
    ControlSettings s = make(ControlKind::Line, name, std::min(x1, x2), std::min(y1, y2),
                             std::abs(x2 - x1), std::abs(y2 - y1));
    // The box alone cannot tell which diagonal the line follows, so the end points are kept as
    // given.
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    return s;
}
// A timer has no widget, hence the empty geometry. Timer("Tick", 2, 500) describes one that
// repeats every 500 ms.
ControlSettings Timer(const QString& name, int mode, int period) {
    return make(ControlKind::Timer, name, 0, 0, 0, 0).mode(mode).period(period);
}

} // namespace ctl

} // namespace tq
