#include "ui/bitmap_drawing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace numira {
namespace {

// Reads the whole file; nullopt when it cannot be opened or read, is 4 GiB or
// larger, or does not fit in memory.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) >= (std::uint64_t{1} << 32)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(static_cast<std::size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return std::nullopt;
    }
    std::size_t done = 0;
    while (done < buffer.size()) {
        ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ::close(fd);
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return buffer;
}

}  // namespace

int drawBitmapFile(Host& host, Canvas& surface, int x, int y, std::string_view path) {
    const std::string fullPath = (host.workDir() / std::string(path)).string();
    std::optional<Image> picture;
    if (auto bytes = readWholeFile(fullPath)) picture = decodeBmp(*bytes);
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
