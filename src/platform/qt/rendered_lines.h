// Lines of text kept as the pixels they made. Drawing a line's glyphs costs far more
// than copying its pixels, and a page draws the same fixed lines at the same places
// over the same background at every paint. A line is drawn from memory only over
// exactly the pixels it was first drawn over, so the screen ends up byte for byte as
// if the glyphs had been drawn again.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace numira {

// What decides the pixels a line makes besides the pixels under it.
struct RenderedLineKey {
    int fontKey = 0;
    QString text;
    std::uint32_t colour = 0;
    bool opaque = false;
    QPoint origin;  // the line's top-left corner, in the program's pixels
    int scale = 1;  // device pixels per program pixel
    QRect area;     // the device pixels drawing may change (the clip within reach of the ink)
    friend bool operator==(const RenderedLineKey&, const RenderedLineKey&) = default;
};

size_t qHash(const RenderedLineKey& key, size_t seed = 0);

// The device pixels of `area` in `image`, row after row.
std::vector<std::uint32_t> copyArea(const QImage& image, const QRect& area);

// Puts into `image` what the line made over the pixels `image` holds now, when it was
// drawn over exactly these before; returns false (and changes nothing) otherwise.
bool replayRenderedLine(const RenderedLineKey& key, QImage& image);

// Keeps what the line made: `before` the area's pixels before it was drawn, `image`
// the picture just after.
void keepRenderedLine(RenderedLineKey key, std::vector<std::uint32_t> before, const QImage& image);

// Lets every kept line go (the next drawing of each line draws its glyphs).
void forgetRenderedLines();
// How many lines were put back from memory so far.
std::size_t replayedLineCount();

}  // namespace numira
