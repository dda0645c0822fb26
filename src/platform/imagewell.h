#pragma once

#include "platform/control.h"
#include "platform/lazypicture.h"

#include <QImage>

namespace tq {

class PaintedWidget;

// A well that shows one picture, centred in its box.  Wells are often members of a control
// array, found by their name and Index.
class ImageWell : public Control {
    Q_OBJECT

public:
    ImageWell(Window& window, const ControlSettings& settings);

    void SetImage(const QImage& picture);

protected:
    void applySettings(const ControlSettings& settings) override;
    bool wantsTabFocus() const override { return false; }

private:
    friend class StateProbe; // the tests' reads
    void paint(QPainter& painter);

    PaintedWidget* m_well;
    LazyPicture m_image;
};

} // namespace tq
