/*
 * Maps program font names to installed families, builds QFont objects from them and measures text.
 * A name goes through standInFor() and then family(), which checks what is installed; font() adds
 * size and style, and metricsFor() caches the resulting metrics for the measuring methods. The
 * caches are per thread, so they need no locks. The tight metrics are the exception: they are
 * computed from the size alone.
 */
#include "platform/fontmapper.h"

#include "platform/linebreaker.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>

#include <algorithm>

namespace tq {

namespace {

constexpr auto FallbackFamily = "DejaVu Sans";

// Gives the wanted family without asking whether it is installed; family() does that. Names with
// no case of their own, such as "Geneva", get the fallback family.
QString standInFor(const QString& programFont) {
    const QString key = programFont.trimmed().toLower();
    if (key == QLatin1String("times"))
        return QStringLiteral("Nimbus Roman");
    if (key == QLatin1String("helvetica") || key == QLatin1String("arial"))
        return QStringLiteral("Nimbus Sans");
    if (key == QLatin1String("zapf dingbats") || key == QLatin1String("zapfdingbats") ||
        key == QLatin1String("monotype sorts"))
        return QStringLiteral("D050000L");
    return QString::fromLatin1(FallbackFamily);
}

bool installed(const QString& family) {
    // Asked often while measuring; the set of installed fonts does not change under us.
    thread_local QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd())
        return *it;
    const bool has = QFontDatabase::hasFamily(family);
    known.insert(family, has);
    return has;
}

// Sizes of 0 or less become the default here, so font() and the cache key agree on them.
int usableSize(int size) { return size > 0 ? size : FontMapper::DefaultSize; }

// Metrics are asked for thousands of times while a report is laid out; building a
// QFontMetricsF each time would dominate.
const QFontMetricsF& metricsFor(const TextStyle& style) {
    thread_local QHash<QString, QFontMetricsF> cache;
    // Times at 12 bold gives "times", the separator, then "12b-". The separator keeps a digit at
    // the end of a name from running into the size. Underline and colour are left out because they
    // do not change the metrics.
    const QString key = style.font.trimmed().toLower() + QLatin1Char('\x1f') +
                        QString::number(usableSize(style.size)) +
                        (style.bold ? QLatin1Char('b') : QLatin1Char('-')) +
                        (style.italic ? QLatin1Char('i') : QLatin1Char('-'));
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, QFontMetricsF(FontMapper::font(style.font, style.size,
                                                              style.bold, style.italic)));
    // The reference points into the hash, and a later insertion may move its entries, so use it
    // before asking for another style's metrics.
    return *it;
}

} // namespace

QString FontMapper::family(const QString& programFont) {
    const QString wanted = standInFor(programFont);
    if (installed(wanted))
        return wanted;
    const QString fallback = QString::fromLatin1(FallbackFamily);
    if (installed(fallback))
        return fallback;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont FontMapper::font(const TextStyle& style) {
    return font(style.font, style.size, style.bold, style.italic, style.underline);
}

QFont FontMapper::font(const QString& programFont, int pixelSize, bool bold, bool italic,
                       bool underline) {
    QFont f(family(programFont));
    f.setPixelSize(usableSize(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setKerning(true);
    // Hinting would round each advance to the device's pixel grid, so the screen and a
    // printer page would disagree on widths; unhinted advances scale exactly.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferMatch));
    return f;
}

bool FontMapper::covers(const QString& programFont, const QString& text) {
    // QRawFont stands for one physical font, so glyphs that Qt would borrow from other fonts when
    // drawing do not count.
    const QRawFont raw = QRawFont::fromFont(font(programFont, DefaultSize));
    if (!raw.isValid())
        return false;
    // Going by UCS-4 keeps a surrogate pair together as one character.
    for (const uint ucs4 : text.toUcs4()) {
        if (!raw.supportsCharacter(ucs4))
            return false;
    }
    return true;
}

FontMapper::MarkGlyphs FontMapper::markGlyphs() {
    const QString tick = QStringLiteral("\u2713");
    const QString cross = QStringLiteral("\u2717");
    const QString dingbats = QStringLiteral("Zapf Dingbats");
    // The family comparison holds only when the dingbats font itself is installed. Without it,
    // another family's glyphs could pass the test under the dingbats name.
    if (family(dingbats) == standInFor(dingbats) && covers(dingbats, tick + cross))
        return {dingbats, tick, cross};
    const QString plain = QStringLiteral("Geneva");
    if (covers(plain, tick + cross))
        return {plain, tick, cross};
    return {plain, QStringLiteral("\u221A"), QStringLiteral("X")};
}

double FontMapper::width(const TextStyle& style, const QString& text) {
    if (text.isEmpty())
        return 0.0;
    // This reference stays valid through the loop, since the callback only measures and adds
    // nothing to the cache.
    const QFontMetricsF& metrics = metricsFor(style);
    return LineBreaker::widestLine(
        text, [&metrics](const QString& line) { return metrics.horizontalAdvance(line); });
}

double FontMapper::ascent(const TextStyle& style) { return metricsFor(style).ascent(); }

double FontMapper::lineHeight(const TextStyle& style) {
    return metricsFor(style).lineSpacing();
}

double FontMapper::tightAscent(const TextStyle& style) {
    // At size 12 the baseline lies 9.24 pixels below the top, whichever font is installed.
    return 0.77 * (style.size > 0 ? style.size : DefaultSize);
}

double FontMapper::tightLineHeight(const TextStyle& style) {
    // The size is multiplied by 37.0 first, so the division is not done in whole numbers.
    return (style.size > 0 ? style.size : DefaultSize) * 37.0 / 36.0;
}

double FontMapper::underlineOffset(const TextStyle& style) {
    // Held to at least one pixel, so the underline of a small font stays clear of the baseline.
    return std::max(1.0, metricsFor(style).underlinePos());
}

double FontMapper::underlineThickness(const TextStyle& style) {
    return std::max(1.0, metricsFor(style).lineWidth());
}

} // namespace tq
