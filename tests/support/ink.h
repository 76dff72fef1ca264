// Ink on rendered test pictures: what counts as ink (the text is antialiased), and
// whether two layers drawn apart come within a pixel of each other.
#pragma once

#include <QImage>
#include <optional>

#include "platform/geometry.h"

namespace numira::testing {

// Pixels darker than this count as ink (red and green text included).
inline bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

// A white picture of the client area to draw one layer on.
inline QImage blankClientPicture() {
    QImage picture(kClientWidth, kClientHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

inline int inkPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) count += isInk(picture.pixel(x, y));
    return count;
}

// The first ink pixel of `over` that has ink of `under` at it or beside it
// (diagonals included), if any: the two layers would read as touching.
inline std::optional<Point> inksTouch(const QImage& under, const QImage& over) {
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x) {
            if (!isInk(over.pixel(x, y))) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < under.width() && ny < under.height() && isInk(under.pixel(nx, ny)))
                        return Point{x, y};
                }
        }
    return std::nullopt;
}

}  // namespace numira::testing
