/*
 * Draws repeated lines of text by copying stored pixels, keyed by everything in RenderedLineKey. A
 * caller first tries replayRenderedLine; when that returns false, it takes copyArea of the area,
 * draws the glyphs and hands both states to keepRenderedLine. All of them share one process-wide
 * Memory, which has no lock, so the calls belong on a single thread. Images must have 32 bits per
 * pixel and contain the key's area, because rows are read as raw 32-bit values.
 */
#include "platform/qt/rendered_lines.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <utility>

namespace numira {

size_t qHash(const RenderedLineKey& key, size_t seed) {
    return qHashMulti(seed, key.fontKey, key.text, key.colour, key.opaque, key.origin.x(), key.origin.y(), key.scale,
                      key.area.x(), key.area.y(), key.area.width(), key.area.height());
}

namespace {

// Far more than all the lines of a screen over both looks of its highlights; past it
// the memory starts again.
constexpr std::size_t kBudgetBytes = 16u << 20;
// The backgrounds one line is kept for (a click word, normal and under a highlight).
constexpr std::size_t kLooksPerLine = 4;

// The area's pixels before and after drawing, both area width times height long, with no padding
// between rows.
struct Look {
    std::vector<std::uint32_t> before, after;
};

// The field bytes counts only pixel data, not the keys or the containers.
struct Memory {
    QHash<RenderedLineKey, std::vector<Look>> lines;
    std::size_t bytes = 0;
    std::size_t replayed = 0;
};

Memory& memory() {
    static Memory instance;
    return instance;
}

std::size_t rowBytes(const QRect& area) { return static_cast<std::size_t>(area.width()) * sizeof(std::uint32_t); }

const std::uint32_t* areaRow(const QImage& image, const QRect& area, int row) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(area.top() + row)) + area.left();
}

// Rows are compared one at a time because the image's rows are longer than the area's packed ones.
bool holds(const QImage& image, const QRect& area, const std::vector<std::uint32_t>& pixels) {
    const std::size_t bytes = rowBytes(area);
    for (int row = 0; row < area.height(); ++row)
        if (std::memcmp(areaRow(image, area, row), pixels.data() + static_cast<std::size_t>(row) * area.width(),
                        bytes) != 0)
            return false;
    return true;
}

}  // namespace

std::vector<std::uint32_t> copyArea(const QImage& image, const QRect& area) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width()) * area.height());
    const std::size_t bytes = rowBytes(area);
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * area.width(), areaRow(image, area, row), bytes);
    return pixels;
}

bool replayRenderedLine(const RenderedLineKey& key, QImage& image) {
    const auto found = memory().lines.constFind(key);
    if (found == memory().lines.constEnd()) return false;
    const QRect& area = key.area;
    for (const Look& look : *found) {
        // One key can have several looks, since the background is not part of the key.
        if (!holds(image, area, look.before)) continue;
        const std::size_t bytes = rowBytes(area);
        for (int row = 0; row < area.height(); ++row) {
            auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(area.top() + row)) + area.left();
            std::memcpy(line, look.after.data() + static_cast<std::size_t>(row) * area.width(), bytes);
        }
        ++memory().replayed;
        return true;
    }
    return false;
}

void keepRenderedLine(RenderedLineKey key, std::vector<std::uint32_t> before, const QImage& image) {
    Memory& kept = memory();
    const std::size_t bytes = 2 * before.size() * sizeof(std::uint32_t);
    // The limit is 256 KiB at 8 bytes a pixel, before and after together: 32768 pixels, so an area
    // of 400 by 80 still fits.
    if (bytes > kBudgetBytes / 64) return;  // a line that large is not a page's fixed text
    if (kept.bytes + bytes > kBudgetBytes) {
        kept.lines.clear();
        kept.bytes = 0;
    }
    std::vector<Look>& looks = kept.lines[key];
    // The oldest look goes first, and its bytes leave the count before it is erased.
    if (looks.size() >= kLooksPerLine) {
        kept.bytes -= 2 * looks.front().before.size() * sizeof(std::uint32_t);
        looks.erase(looks.begin());
    }
    looks.push_back({std::move(before), copyArea(image, key.area)});
    kept.bytes += bytes;
}

// The replay count stays, as it covers the whole run.
void forgetRenderedLines() {
    memory().lines.clear();
    memory().bytes = 0;
}

std::size_t replayedLineCount() { return memory().replayed; }

}  // namespace numira
