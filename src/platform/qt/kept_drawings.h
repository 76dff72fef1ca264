// Text lines and shapes kept as the pixels they made. Drawing a line's glyphs or a
// shape's antialiased edges costs far more than putting pixels back, and a page draws
// the same lines and shapes at the same places over the same background at every
// paint. A drawing is put back only where the screen ends up byte for byte as if it
// had been drawn again.
//
// A drawing is first kept as the device pixels of its area before and after it. Drawn
// again over exactly those pixels, it gets the kept ones back and is then sorted pixel
// by pixel, from two more drawings of it over black and over white:
// - covered: the same colour over both; it does not depend on what was under it;
// - untouched: black stayed black and white stayed white; the drawing leaves it;
// - blended: any other; its colour was made from the pixel under it.
// From then on a drawing is put back when its blended pixels lie over the colours they
// were blended with, and only covered and blended pixels are written. This rests on two
// properties of the painter's raster drawing of solid colours and glyphs: a pixel's
// result depends only on that pixel before it, and in each channel it does not
// decrease when the channel under it increases (so the same result over black and
// white is the result over every colour, and black and white both left alone means
// every colour is). A drawing whose pixels contradict that when sorted stays kept as
// its pixels before and after.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace numira {

// What decides the pixels a drawing makes besides the pixels under it.
struct DrawingKey {
    enum class Kind : std::uint8_t { Line, Rectangle, RoundRect, Ellipse, Button };
    Kind kind = Kind::Line;
    std::uint64_t line = 0;    // a line's font and text: its LaidOutLine::id
    std::uint32_t colour = 0;  // a line's colour, a shape's fill
    std::uint32_t frame = 0;   // a shape's outline
    bool opaque = false;       // a line's white background, a shape's fill drawn at all
    QRect place;               // a line's top-left corner (empty size), a shape's box, in the program's pixels
    QSize rounding;            // a rounded rectangle's ellipse
    int scale = 1;             // device pixels per program pixel
    QRect area;                // the device pixels drawing may change (the clip within reach of the ink)
    friend bool operator==(const DrawingKey&, const DrawingKey&) = default;
};

size_t qHash(const DrawingKey& key, size_t seed = 0);

// The device pixels of `area` in `image`, row after row.
std::vector<std::uint32_t> copyArea(const QImage& image, const QRect& area);

enum class Replay {
    None,      // not kept over these pixels: nothing changed, draw it
    Sorted,    // put back
    Unsorted,  // put back from its plain pixels: sortDrawing() may sort it now
};

// Puts into `image` what the drawing made over the pixels `image` holds now, when it
// was kept for them.
Replay replayDrawing(const DrawingKey& key, QImage& image);

// Keeps what the drawing made: `before` the area's pixels before it was drawn, `image`
// the picture just after; with `render` (as for sortDrawing) it is sorted at once, so
// that a large shape takes only the room of its sorted pixels.
void keepDrawing(DrawingKey key, std::vector<std::uint32_t> before, const QImage& image,
                 const std::function<void(QPainter&)>* render = nullptr);

// Sorts the pixels of the drawing just kept or put back from its plain pixels (see
// above). `render` draws it with a painter whose clip is the key's area, on an image
// like `like` (its size, format and scale).
void sortDrawing(const DrawingKey& key, const QImage& like, const std::function<void(QPainter&)>& render);

// Lets every kept drawing go (the next drawing of each draws it).
void forgetKeptDrawings();
// How many drawings were put back so far, and how many of them from sorted pixels.
std::size_t replayedDrawingCount();
std::size_t replayedSortedCount();

}  // namespace numira
