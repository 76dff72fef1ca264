// Client-area geometry shared by the drawing layer and the screens.
#pragma once

namespace numira {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A drawing rectangle: left/top inclusive, right/bottom exclusive (the drawing
// layer's convention, so a 1-pixel-wide rectangle has right == left + 1).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect fromSize(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }
    // A rectangle given with inclusive bounds on all four sides (hot areas).
    static constexpr Rect inclusive(int left, int top, int right, int bottom) {
        return {left, top, right + 1, bottom + 1};
    }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr Rect intersected(const Rect& other) const {
        Rect r{left > other.left ? left : other.left, top > other.top ? top : other.top,
               right < other.right ? right : other.right,
               bottom < other.bottom ? bottom : other.bottom};
        if (r.isEmpty()) return {};
        return r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The client area the screens draw on.
inline constexpr int kClientWidth = 800;
inline constexpr int kClientHeight = 600;
// The visible part of the client area below the menu bar.
inline constexpr int kVisibleClientHeight = 560;
inline constexpr Rect kClientRect{0, 0, kClientWidth, kClientHeight};

}  // namespace numira
