// The drawing subset the screens use, on the 800 x 600 client area. Coordinates are
// client pixels; rectangles follow the drawing layer's rules (right and bottom edges
// exclusive). Texts are UTF-8 and are drawn in the page font with a line height of
// 16 pixels; line breaks happen only at the text's own line feeds.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/geometry.h"
#include "platform/image.h"

namespace numira {

enum class BackgroundMode { Transparent, Opaque };
enum class StockBrush { White, LightGrey, Hollow };
enum class StockPen { Black, White };
enum class TextAlign { Left, Centre, Right };
// The page font, or its narrow cut for panels whose lines are written close to their
// width (the solution panel); both keep the 16-pixel lines.
enum class PageFont { Regular, Narrow };

inline constexpr int kPageLineHeight = 16;

class Canvas {
public:
    virtual ~Canvas() = default;

    // Draws a decoded picture whole, unscaled, with its top-left corner at (x, y).
    // `source` names where it came from (a bmp/ path) for the drive transcript.
    virtual void drawImage(int x, int y, const Image& image, std::string_view source) = 0;
    // The same for a picture handed out again and again (by the picture cache), which
    // `picture` keeps alive: a canvas may hold on to it to draw the same screen again.
    virtual void drawPicture(int x, int y, const std::shared_ptr<const Image>& picture, std::string_view source) {
        drawImage(x, y, *picture, source);
    }
    // Whether the screen still shows, untouched since, the picture from `source` that
    // was drawn with its top-left corner at (x, y).
    virtual bool showsPicture(int /*x*/, int /*y*/, std::string_view /*source*/) const { return false; }
    // Copies a rectangle of the screen into `out` (resized to the rectangle); parts
    // outside the screen read as white.
    virtual void copyToImage(const Rect& source, Image& out) const = 0;

    virtual void textOut(int x, int y, std::string_view text) = 0;
    // Draws the text into the rectangle, clipped to it; lines start at the top.
    virtual void drawText(const Rect& box, std::string_view text, TextAlign align = TextAlign::Left) = 0;
    virtual void setTextColor(Rgb color) = 0;
    virtual void setBackgroundMode(BackgroundMode mode) = 0;
    virtual void selectFont(PageFont font) = 0;
    // Width in pixels of one line of text in the selected font.
    virtual int textWidth(std::string_view line) const = 0;

    virtual void selectBrush(StockBrush brush) = 0;
    virtual void selectPen(StockPen pen) = 0;
    virtual void rectangle(const Rect& box) = 0;
    virtual void roundRect(const Rect& box, int ellipseWidth, int ellipseHeight) = 0;
    virtual void ellipse(const Rect& box) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;  // the end point itself is not drawn
    virtual void fillRect(const Rect& box, Rgb color) = 0;
    // A small button's face: `box` filled with `fill` inside a one-pixel `frame` with
    // rounded corners (a canvas that cannot round them fills the box).
    virtual void roundedButton(const Rect& box, Rgb fill, Rgb frame) {
        (void)frame;
        fillRect(box, fill);
    }

    // The bounding rectangle of where drawing is limited to during a paint of part of the
    // screen; nullopt where it is the whole screen or not known.
    virtual std::optional<Rect> clipBounds() const { return std::nullopt; }

    // The colour of the screen pixel at (x, y) (white outside the screen).
    virtual Rgb pixelAt(int x, int y) const {
        Image pixel;
        copyToImage(Rect::fromSize(x, y, 1, 1), pixel);
        const std::uint32_t argb = pixel.at(0, 0);
        return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb)};
    }
};

}  // namespace numira
