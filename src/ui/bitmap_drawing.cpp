#include "ui/bitmap_drawing.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>

#include "platform/bounded_read.h"
#include "platform/dib.h"

namespace numira {
namespace {

// A picture file is read only when it is a regular file of at most this size: the
// largest picture (800 x 600 in 24 bits) takes 1.4 MiB, and kMaxDibPixels in 32 bits
// fit as well.
constexpr std::uint64_t kMaxPictureFileBytes = 40u << 20;

}  // namespace

int drawBitmapFile(Host& host, Canvas& surface, int x, int y, std::string_view path) {
    const std::string fullPath = (host.workDir() / std::string(path)).string();
    std::optional<Image> picture;
    const BoundedReadResult read = readFileBounded(fullPath, kMaxPictureFileBytes);
    if (read.ok()) {
        try {
            picture = decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size()));
        } catch (const std::bad_alloc&) {
            picture.reset();
        }
    }
    if (!picture) {
        host.messageBox(kBitmapErrorCaption, kBitmapErrorText, MessageIcon::Stop);
        return 0;
    }
    surface.drawImage(x, y, *picture, path);
    return 1;
}

AnimationSteps animationSteps(int sourceX, int sourceY, int destinationX, int destinationY, int stepLength) {
    const long long deltaX = destinationX - sourceX;
    const long long deltaY = destinationY - sourceY;
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(deltaX * deltaX + deltaY * deltaY)));
    const int count = stepLength > 0 ? distance / stepLength : 0;
    if (count == 0) return {0, 0, 0};
    return {count, static_cast<int>(deltaX / count), static_cast<int>(deltaY / count)};
}

void animateBlock(Host& host, Canvas& surface, int sourceX, int sourceY, int width, int height, int destinationX,
                  int destinationY, int eraseAtEnd, int delayMs, int stepLength) {
    if (width <= 0 || height <= 0) return;
    Image sprite;
    Image background;
    surface.copyToImage(Rect::fromSize(sourceX, sourceY, width, height), sprite);
    const AnimationSteps steps = animationSteps(sourceX, sourceY, destinationX, destinationY, stepLength);
    // The background starts as the block itself, so the block stays visible at the
    // source while its copy moves.
    background = sprite;
    Point position{sourceX, sourceY};
    for (int k = 1; k <= steps.count; ++k) {
        surface.drawImage(position.x, position.y, background, {});
        position = {sourceX + k * steps.stepX, sourceY + k * steps.stepY};
        surface.copyToImage(Rect::fromSize(position.x, position.y, width, height), background);
        surface.drawImage(position.x, position.y, sprite, {});
        host.sleepAndShow(delayMs);
    }
    surface.drawImage(position.x, position.y, background, {});
    surface.copyToImage(Rect::fromSize(destinationX, destinationY, width, height), background);
    surface.drawImage(destinationX, destinationY, sprite, {});
    host.sleepAndShow(delayMs);
    if (eraseAtEnd != 0) {
        surface.drawImage(destinationX, destinationY, background, {});
    }
}

}  // namespace numira
