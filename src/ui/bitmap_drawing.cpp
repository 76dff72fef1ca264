/*
 * Puts pictures from the cache on a canvas and glides a copy of a screen block across it. For a
 * glide, animationSteps splits the line into whole-pixel steps, and animateBlock repeats one cycle
 * per step: put back what the copy covered, save what the next position shows, draw the copy
 * there. A final placement lands exactly on the destination, whatever the rounding left over.
 */
#include "ui/bitmap_drawing.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "ui/picture_cache.h"

namespace numira {

int drawBitmapFile(Host& host, Canvas& surface, int x, int y, std::string_view path) {
    // A picture the surface already shows at this place counts as drawn, without a cache lookup.
    if (pictureCache().leavesShownPictures() && surface.showsPicture(x, y, path)) return 1;
    const PictureLookup lookup = pictureCache().picture(host.pictureFolder(), path);
    if (!lookup.picture) {
        host.messageBox(kBitmapErrorCaption, kBitmapErrorText, MessageIcon::Stop);
        return 0;
    }
    surface.drawPicture(x, y, lookup.picture, path);
    return 1;
}

AnimationSteps animationSteps(int sourceX, int sourceY, int destinationX, int destinationY, int stepLength) {
    // Widened so that the squares below are computed in 64 bits.
    const long long deltaX = destinationX - sourceX;
    const long long deltaY = destinationY - sourceY;
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(deltaX * deltaX + deltaY * deltaY)));
    const int count = stepLength > 0 ? distance / stepLength : 0;
    if (count == 0) return {0, 0, 0};
    // Division drops the remainder: (0, 0) to (100, 50) with step length 10 has distance 111, so
    // 11 steps of (9, 4) end at (99, 44).
    return {count, static_cast<int>(deltaX / count), static_cast<int>(deltaY / count)};
}

bool animateBlock(Host& host, Canvas& surface, int sourceX, int sourceY, int width, int height, int destinationX,
                  int destinationY, int eraseAtEnd, int delayMs, int stepLength, GlideWait wait) {
    if (width <= 0 || height <= 0) return false;
    const auto pause = [&] {
        if (wait == GlideWait::EndsOnClick) return host.sleepUnlessClicked(delayMs);
        host.sleepAndShow(delayMs);
        return false;
    };
    Image sprite;
    Image background;
    surface.copyToImage(Rect::fromSize(sourceX, sourceY, width, height), sprite);
    const AnimationSteps steps = animationSteps(sourceX, sourceY, destinationX, destinationY, stepLength);
    // The background starts as the block itself, so the block stays visible at the
    // source while its copy moves.
    background = sprite;
    Point position{sourceX, sourceY};
    bool clicked = false;
    for (int k = 1; k <= steps.count && !clicked; ++k) {
        surface.drawImage(position.x, position.y, background, {});
        position = {sourceX + k * steps.stepX, sourceY + k * steps.stepY};
        // Saved after the old spot is restored and before the sprite is drawn; otherwise the saved
        // background would contain the moving copy and leave a trail.
        surface.copyToImage(Rect::fromSize(position.x, position.y, width, height), background);
        surface.drawImage(position.x, position.y, sprite, {});
        clicked = pause();
    }
    // Also reached with no steps or after a click, so the copy always jumps to the exact
    // destination.
    surface.drawImage(position.x, position.y, background, {});
    surface.copyToImage(Rect::fromSize(destinationX, destinationY, width, height), background);
    surface.drawImage(destinationX, destinationY, sprite, {});
    // After a click the last delay is skipped; otherwise a click during this last pause still
    // counts.
    if (clicked)
        host.sleepAndShow(0);
    else
        clicked = pause();
    if (eraseAtEnd != 0) {
        surface.drawImage(destinationX, destinationY, background, {});
    }
    return clicked;
}

}  // namespace numira
