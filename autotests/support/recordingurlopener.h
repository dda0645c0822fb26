#pragma once

#include "platform/urlopener.h"

#include <QStringList>

namespace tq {

// Keeps every address it is asked to open, in order, instead of starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QString& address) override { opened.append(address); }

    QStringList opened;
};

} // namespace tq
