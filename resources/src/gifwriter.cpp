/*
 * Turns an image into the bytes of a single-frame GIF held in memory. gifFileBytes first collects
 * the distinct colours, rounding them ever more coarsely until at most 255 are left, then gives
 * each an index and lays out header, colour table, optional transparency block, picture block and
 * end mark in the order the format demands. The pixel indices pass through BitWriter, whose output
 * is cut into length-prefixed blocks.
 */
#include "gifwriter.h"

#include <QColor>
#include <map>
#include <vector>

namespace {

class BitWriter {
public:
    void put(unsigned code, int width) {
        // Codes are packed from the lowest bit up. Fewer than 8 bits are pending on entry, so a
        // 9-bit code leaves at most 16 in the accumulator: code 256 on an empty one sends byte
        // 0x00 and keeps a single 1 bit.
        m_acc |= code << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_out.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish() {
        if (m_bits > 0)
            m_out.append(char(m_acc & 0xFF));
        m_acc = 0;
        m_bits = 0;
        return m_out;
    }

private:
    QByteArray m_out;
    unsigned m_acc = 0;
    int m_bits = 0;
};

void putWord(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// The colour of a pixel drawn over white, rounded to `step` per channel.
QRgb overWhite(QRgb c, int step) {
    const int a = qAlpha(c);
    auto channel = [&](int v) {
        // Adding 127 rounds the division to nearest. With step 4 a value of 200 becomes 202, the
        // middle of its band; step 1 leaves it exact.
        int mixed = (v * a + 255 * (255 - a) + 127) / 255;
        if (step > 1)
            mixed = qMin(255, mixed / step * step + step / 2);
        return mixed;
    };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

} // namespace

QByteArray gifFileBytes(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();

    // Find the finest rounding that leaves room for the transparent colour.
    std::map<QRgb, int> lookup;
    bool transparent = false;
    // The loop always ends: at step 64 a channel has four possible values, so no more than 64
    // colours can remain.
    for (int step = 1;; step *= 2) {
        lookup.clear();
        transparent = false;
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qAlpha(line[x]) < 128)
                    transparent = true;
                else
                    lookup.emplace(overWhite(line[x], step), 0);
            }
        }
        // Stopping at 255 leaves at least one index free for transparency, so every index still
        // fits in 8 bits.
        if (int(lookup.size()) <= 255) {
            int i = 0;
            for (auto& [colour, index] : lookup)
                index = i++;
            std::vector<unsigned> pixels;
            pixels.reserve(std::size_t(w) * std::size_t(h));
            const unsigned transparentIndex = unsigned(lookup.size());
            for (int y = 0; y < h; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    pixels.push_back(qAlpha(line[x]) < 128
                                         ? transparentIndex
                                         : unsigned(lookup.at(overWhite(line[x], step))));
            }
            const int colours = int(lookup.size()) + (transparent ? 1 : 0);
            // Five colours, say, need sizeBits 2, a table of 8.
            int sizeBits = 0; // the table holds 2^(sizeBits + 1) entries
            while ((1 << (sizeBits + 1)) < colours)
                ++sizeBits;

            QByteArray out("GIF89a");
            putWord(out, w);
            putWord(out, h);
            out.append(char(0x80 | (7 << 4) | sizeBits));
            out.append(char(0));
            out.append(char(0));
            std::vector<QRgb> table(std::size_t(1) << (sizeBits + 1), qRgb(255, 255, 255));
            for (const auto& [colour, index] : lookup)
                table[std::size_t(index)] = colour;
            for (QRgb c : table) {
                out.append(char(qRed(c)));
                out.append(char(qGreen(c)));
                out.append(char(qBlue(c)));
            }
            if (transparent) {
                const char gce[] = {
                    0x21, char(0xF9), 0x04, 0x01, 0x00, 0x00, char(transparentIndex), 0x00};
                out.append(gce, sizeof gce);
            }
            out.append(char(0x2C));
            putWord(out, 0);
            putWord(out, 0);
            putWord(out, w);
            putWord(out, h);
            out.append(char(0));

            constexpr int minCodeSize = 8;
            constexpr unsigned clearCode = 1u << minCodeSize;
            constexpr unsigned endCode = clearCode + 1;
            // After a clear the decoder's first new entry is 258 and each literal but the first
            // adds one, so 252 literals reach entry 508, below the 512 at which codes would grow
            // to 10 bits.
            constexpr int literalsPerClear = 252;
            BitWriter bits;
            // Starting at the limit makes a clear code come first.
            int sinceClear = literalsPerClear;
            for (unsigned p : pixels) {
                if (sinceClear == literalsPerClear) {
                    bits.put(clearCode, minCodeSize + 1);
                    sinceClear = 0;
                }
                bits.put(p, minCodeSize + 1);
                ++sinceClear;
            }
            bits.put(endCode, minCodeSize + 1);
            const QByteArray data = bits.finish();

            out.append(char(minCodeSize));
            // A block's length is one byte, so 600 bytes go out as 255, 255 and 90.
            for (qsizetype at = 0; at < data.size(); at += 255) {
                const qsizetype n = qMin<qsizetype>(255, data.size() - at);
                out.append(char(n));
                out.append(data.mid(at, n));
            }
            out.append(char(0));
            out.append(char(0x3B));
            return out;
        }
    }
}
