// A canvas on a plain Image that notes where pictures were put: for tests of the
// block animation and of pixel copies, with no text or shapes.
#pragma once

#include <vector>

#include "platform/canvas.h"

namespace numira::testing {

// Only drawImage and copyToImage touch pixels. The other operations do nothing, so a test cannot
// see text or shapes through this canvas.
class ImageCanvas : public Canvas {
public:
    // The image is borrowed, not copied, and must outlive the canvas.
    explicit ImageCanvas(Image& image) : m_image(image) {}

    void drawImage(int x, int y, const Image& picture, std::string_view) override {
        // Noted before clipping, so a picture wholly outside the image is listed too.
        placed.push_back({x, y});
        for (int row = 0; row < picture.height; ++row)
            for (int column = 0; column < picture.width; ++column) {
                // Pixels outside the image are skipped: at x = -2 the picture's columns 0 and 1
                // are dropped and column 2 lands at 0.
                int tx = x + column, ty = y + row;
                if (tx >= 0 && ty >= 0 && tx < m_image.width && ty < m_image.height)
                    m_image.at(tx, ty) = picture.at(column, row);
            }
    }
    void copyToImage(const Rect& source, Image& out) const override {
        // The result always has the full size of source; parts beyond the canvas keep the new
        // Image's initial pixels. out must not be the canvas's own image, which would be replaced
        // before it is read.
        out = Image(source.width(), source.height());
        for (int row = 0; row < out.height; ++row)
            for (int column = 0; column < out.width; ++column) {
                int sx = source.left + column, sy = source.top + row;
                if (sx >= 0 && sy >= 0 && sx < m_image.width && sy < m_image.height)
                    out.at(column, row) = m_image.at(sx, sy);
            }
    }
    void textOut(int, int, std::string_view) override {}
    void drawText(const Rect&, std::string_view, TextAlign) override {}
    void setTextColor(Rgb) override {}
    void setBackgroundMode(BackgroundMode) override {}
    void selectFont(PageFont) override {}
    int textWidth(std::string_view) const override { return 0; }
    void selectBrush(StockBrush) override {}
    void selectPen(StockPen) override {}
    void rectangle(const Rect&) override {}
    void roundRect(const Rect&, int, int) override {}
    void ellipse(const Rect&) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void fillRect(const Rect&, Rgb) override {}

    std::vector<Point> placed;  // every drawImage, in order

private:
    Image& m_image;
};

}  // namespace numira::testing
