#include "platform/qt/kept_drawings.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/qt/pixel_rows.h"

namespace numira {

// The key's fields folded a machine word at a time: a page looks up a hundred keys at
// every paint, and they differ mostly in their place.
size_t qHash(const DrawingKey& key, size_t seed) {
    const auto pair = [](int high, int low) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | static_cast<std::uint32_t>(low);
    };
    const std::uint64_t words[] = {
        key.line,
        pair(static_cast<int>(key.colour), static_cast<int>(key.frame)),
        pair(static_cast<int>(key.kind) | (key.opaque ? 0x100 : 0), key.scale),
        pair(key.place.x(), key.place.y()),
        pair(key.place.width(), key.place.height()),
        pair(key.rounding.width(), key.rounding.height()),
        pair(key.area.x(), key.area.y()),
        pair(key.area.width(), key.area.height()),
    };
    std::uint64_t hash = seed;
    for (const std::uint64_t word : words) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        hash ^= hash >> 29;
    }
    return static_cast<size_t>(hash);
}

namespace {

// Far more than all the lines and shapes of a screen over both looks of its
// highlights; past it the memory starts again.
constexpr std::size_t kBudgetBytes = 16u << 20;
// A drawing whose kept pixels take more is not a page's fixed text or shape.
constexpr std::size_t kMostBytesPerLook = kBudgetBytes / 64;
// The backgrounds one drawing is kept for (a click word, normal and under a highlight).
constexpr std::size_t kLooksPerDrawing = 4;

constexpr std::uint32_t kBlackPixel = 0xFF000000u;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

// Covered pixels of one colour, side by side in one device row of the area.
struct Run {
    std::uint16_t row, column, length;
    std::uint32_t colour;
};

// A blended pixel: the colour it was blended with and what it became.
struct Blend {
    std::uint16_t row, column;
    std::uint32_t before, after;
};

// Pixels side by side in one device row of the area, kept before and after from
// `offset` on.
struct Span {
    std::uint16_t row, column, length;
    std::uint32_t offset;
};

struct Look {
    enum class Form : std::uint8_t {
        Plain,   // the pixels before and after, over the whole area: until sorted
        Ink,     // the same over the spans of the pixels it covers or blends (and small gaps between)
        Sorted,  // covered runs and blended pixels: far fewer than the spans' pixels
    };
    Form form = Form::Plain;
    bool unsortable = false;  // its pixels did not sort (see the header): it stays plain
    std::vector<Span> spans;  // where `before` and `after` lie
    std::vector<std::uint32_t> before, after;
    std::vector<Run> covered;
    std::vector<Blend> blended;

    std::size_t bytes() const {
        return (before.size() + after.size()) * sizeof(std::uint32_t) + spans.size() * sizeof(Span) +
               covered.size() * sizeof(Run) + blended.size() * sizeof(Blend);
    }
};

struct Memory {
    QHash<DrawingKey, std::vector<Look>> drawings;
    std::size_t bytes = 0;
    std::size_t replayed = 0;
    std::size_t replayedSorted = 0;
    // The look just kept or put back from its plain pixels, for sortDrawing().
    std::vector<Look>* lastLooks = nullptr;
    std::size_t lastLook = 0;
    // The image drawings are sorted on, like the screen image.
    QImage scratch;

    void clear() {
        drawings.clear();
        bytes = 0;
        lastLooks = nullptr;
    }
};

Memory& memory() {
    static Memory instance;
    return instance;
}

std::size_t rowBytes(const QRect& area) { return static_cast<std::size_t>(area.width()) * sizeof(std::uint32_t); }

const std::uint32_t* areaRow(const QImage& image, const QRect& area, int row) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(area.top() + row)) + area.left();
}

std::uint32_t* areaRow(QImage& image, const QRect& area, int row) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(area.top() + row)) + area.left();
}

// The area's pixels in an image, by device row and column.
class AreaPixels {
public:
    AreaPixels(QImage& image, const QRect& area)
        : m_stride(static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t)),
          m_origin(reinterpret_cast<std::uint32_t*>(image.bits()) + area.top() * m_stride + area.left()) {}
    std::uint32_t* at(int row, int column) const { return m_origin + row * m_stride + column; }

private:
    std::size_t m_stride;
    std::uint32_t* m_origin;
};

bool holdsBefore(const AreaPixels& pixels, const Look& look) {
    for (const Span& span : look.spans)
        if (std::memcmp(pixels.at(span.row, span.column), look.before.data() + span.offset,
                        span.length * sizeof(std::uint32_t)) != 0)
            return false;
    return true;
}

void putAfter(const AreaPixels& pixels, const Look& look) {
    for (const Span& span : look.spans)
        std::memcpy(pixels.at(span.row, span.column), look.after.data() + span.offset,
                    span.length * sizeof(std::uint32_t));
}

bool blendsMatch(const AreaPixels& pixels, const Look& look) {
    for (const Blend& blend : look.blended)
        if (*pixels.at(blend.row, blend.column) != blend.before) return false;
    return true;
}

void putSorted(const AreaPixels& pixels, const Look& look) {
    for (const Run& run : look.covered) fillPixels(pixels.at(run.row, run.column), run.length, run.colour);
    for (const Blend& blend : look.blended) *pixels.at(blend.row, blend.column) = blend.after;
}

// The pixels of `spans` out of an area's, row after row.
std::vector<std::uint32_t> spansOf(const std::vector<std::uint32_t>& areaPixels, int areaWidth,
                                   const std::vector<Span>& spans) {
    std::vector<std::uint32_t> pixels;
    for (const Span& span : spans) {
        const auto first = areaPixels.begin() + static_cast<std::ptrdiff_t>(span.row) * areaWidth + span.column;
        pixels.insert(pixels.end(), first, first + span.length);
    }
    return pixels;
}

// The area's pixels after `render` over a plain `colour`, on the scratch image.
std::vector<std::uint32_t> renderedOver(std::uint32_t colour, const QRect& area, int scale,
                                        const std::function<void(QPainter&)>& render) {
    QImage& scratch = memory().scratch;
    for (int row = 0; row < area.height(); ++row) std::fill_n(areaRow(scratch, area, row), area.width(), colour);
    {
        QPainter painter(&scratch);
        painter.setClipRect(QRect(area.topLeft() / scale, area.size() / scale));
        render(painter);
    }
    return copyArea(scratch, area);
}

// Sorts the look's pixels; false (and the look unchanged) when they contradict the
// painter's properties the sorting rests on.
bool sortLook(Look& look, const QRect& area, const std::vector<std::uint32_t>& overBlack,
              const std::vector<std::uint32_t>& overWhite) {
    std::vector<Run> covered;
    std::vector<Blend> blended;
    std::vector<Span> spans;  // of the covered and blended pixels
    for (int row = 0; row < area.height(); ++row) {
        for (int column = 0; column < area.width(); ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * area.width() + column;
            const std::uint32_t black = overBlack[at], white = overWhite[at];
            const std::uint32_t before = look.before[at], after = look.after[at];
            if (black != kBlackPixel || white != kWhitePixel) {
                // A gap this short between touched pixels costs less compared than a span more.
                constexpr int kLongestGap = 16;
                Span* last = spans.empty() ? nullptr : &spans.back();
                if (last && last->row == row && column - (last->column + last->length) < kLongestGap) {
                    last->length = static_cast<std::uint16_t>(column - last->column + 1);
                } else {
                    spans.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column), 1, 0});
                }
            }
            if (black == white) {
                if (after != black) return false;
                Run* last = covered.empty() ? nullptr : &covered.back();
                if (last && last->row == row && last->column + last->length == column && last->colour == after &&
                    last->length < 0xFFFF) {
                    ++last->length;
                } else {
                    covered.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column), 1, after});
                }
            } else if (black == kBlackPixel && white == kWhitePixel) {
                if (after != before) return false;
            } else {
                blended.push_back({static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column), before, after});
            }
        }
    }
    // Comparing and copying a row of pixels goes many times faster than a pixel at a
    // time: the sorted pixels pay only when they are far fewer.
    constexpr std::size_t kRowSpeedUp = 16;
    std::size_t spanPixels = 0;
    for (Span& span : spans) {
        span.offset = static_cast<std::uint32_t>(spanPixels);
        spanPixels += span.length;
    }
    if ((covered.size() + blended.size()) * kRowSpeedUp < spanPixels || spans.empty()) {
        look.form = Look::Form::Sorted;
        look.covered = std::move(covered);
        look.blended = std::move(blended);
        look.before = {};
        look.after = {};
        look.spans = {};
        return true;
    }
    look.form = Look::Form::Ink;
    look.before = spansOf(look.before, area.width(), spans);
    look.after = spansOf(look.after, area.width(), spans);
    look.spans = std::move(spans);
    return true;
}

bool sortPixels(Look& look, const DrawingKey& key, const QImage& like, const std::function<void(QPainter&)>& render) {
    // Black and white tell covered from blended pixels only on an image without alpha.
    if (like.format() != QImage::Format_RGB32) return false;
    QImage& scratch = memory().scratch;
    if (scratch.size() != like.size() || scratch.format() != like.format() ||
        scratch.devicePixelRatio() != like.devicePixelRatio()) {
        scratch = QImage(like.size(), like.format());
        scratch.setDevicePixelRatio(like.devicePixelRatio());
    }
    const std::vector<std::uint32_t> overBlack = renderedOver(kBlackPixel, key.area, key.scale, render);
    const std::vector<std::uint32_t> overWhite = renderedOver(kWhitePixel, key.area, key.scale, render);
    return sortLook(look, key.area, overBlack, overWhite);
}

}  // namespace

std::vector<std::uint32_t> copyArea(const QImage& image, const QRect& area) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width()) * area.height());
    const std::size_t bytes = rowBytes(area);
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * area.width(), areaRow(image, area, row), bytes);
    return pixels;
}

Replay replayDrawing(const DrawingKey& key, QImage& image) {
    Memory& kept = memory();
    kept.lastLooks = nullptr;
    const auto found = kept.drawings.find(key);
    if (found == kept.drawings.end()) return Replay::None;
    const AreaPixels pixels(image, key.area);
    std::vector<Look>& looks = *found;
    for (std::size_t index = 0; index < looks.size(); ++index) {
        const Look& look = looks[index];
        if (look.form == Look::Form::Sorted) {
            if (!blendsMatch(pixels, look)) continue;
            putSorted(pixels, look);
        } else {
            if (!holdsBefore(pixels, look)) continue;
            putAfter(pixels, look);
        }
        ++kept.replayed;
        if (look.form != Look::Form::Plain || look.unsortable) {
            ++kept.replayedSorted;
            return Replay::Sorted;
        }
        kept.lastLooks = &looks;
        kept.lastLook = index;
        return Replay::Unsorted;
    }
    return Replay::None;
}

void keepDrawing(DrawingKey key, std::vector<std::uint32_t> before, const QImage& image,
                 const std::function<void(QPainter&)>* render) {
    Memory& kept = memory();
    kept.lastLooks = nullptr;
    Look look;
    for (int row = 0; row < key.area.height(); ++row)
        look.spans.push_back({static_cast<std::uint16_t>(row), 0, static_cast<std::uint16_t>(key.area.width()),
                              static_cast<std::uint32_t>(row * key.area.width())});
    look.before = std::move(before);
    look.after = copyArea(image, key.area);
    if (render && !sortPixels(look, key, image, *render)) look.unsortable = true;
    const std::size_t bytes = look.bytes();
    if (bytes > kMostBytesPerLook) return;
    if (kept.bytes + bytes > kBudgetBytes) kept.clear();
    std::vector<Look>& looks = kept.drawings[key];
    if (looks.size() >= kLooksPerDrawing) {
        kept.bytes -= looks.front().bytes();
        looks.erase(looks.begin());
    }
    looks.push_back(std::move(look));
    kept.bytes += bytes;
    kept.lastLooks = &looks;
    kept.lastLook = looks.size() - 1;
}

void sortDrawing(const DrawingKey& key, const QImage& like, const std::function<void(QPainter&)>& render) {
    Memory& kept = memory();
    if (!kept.lastLooks) return;
    Look& look = (*kept.lastLooks)[kept.lastLook];
    kept.lastLooks = nullptr;
    if (look.form != Look::Form::Plain || look.unsortable) return;
    const std::size_t bytesBefore = look.bytes();
    if (!sortPixels(look, key, like, render)) {
        look.unsortable = true;
        return;
    }
    kept.bytes = kept.bytes - bytesBefore + look.bytes();
}

void forgetKeptDrawings() { memory().clear(); }

std::size_t replayedDrawingCount() { return memory().replayed; }

std::size_t replayedSortedCount() { return memory().replayedSorted; }

}  // namespace numira
