#pragma once

// What a sprite surface shows, by picture name and place, for comparing frames.

#include "support/picturetable.h"
#include "support/stateprobe.h"
#include "platform/spritesurface.h"

#include <QList>
#include <QString>
#include <QTest>

struct Shown {
    QString picture;
    int x;
    int y;
    bool operator==(const Shown&) const = default;
};

// The name of the loader whose picture `image` is, by identity.
inline QString pictureName(const QImage& image) {
    for (const tq::PictureEntry& e : tq::pictureTable()) {
        const QImage& kept = e.loader();
        if (!kept.isNull() && kept.cacheKey() == image.cacheKey())
            return QString::fromLatin1(e.name);
    }
    return image.cacheKey() == tq::SpriteSurface::standInPicture().cacheKey() ? "stand-in" : "?";
}

inline QList<Shown> shown(const tq::SpriteSurface& s) {
    QList<Shown> out;
    for (const auto& sprite : tq::StateProbe::shownFrame(s))
        out << Shown{pictureName(sprite.image), sprite.x, sprite.y};
    return out;
}

QT_BEGIN_NAMESPACE
namespace QTest {
template <> inline char* toString(const Shown& s) {
    return qstrdup(QStringLiteral("%1 at (%2, %3)").arg(s.picture).arg(s.x).arg(s.y).toUtf8());
}
} // namespace QTest
QT_END_NAMESPACE
