#pragma once

#include "platform/urlopener.h"

namespace tq {

// The real opener: the desktop's web browser.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QString& address) override;
};

} // namespace tq
