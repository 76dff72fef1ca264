/*
 * Chooses the factor that makes Qt draw one program pixel as a whole number of device pixels, and
 * passes it on through QT_SCALE_FACTOR. Qt reads that variable while an application starts, so it
 * must be set or cleared before construction, whereas the screen queries need a living
 * application.
 */
#include "platform/qt/window_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace numira {
namespace {

constexpr int kWindowWidth = kClientWidth;
constexpr int kWindowHeight = kClientHeight;

}  // namespace

int fittingWindowScale(int availableWidth, int availableHeight) {
    return std::max(1, std::min(availableWidth / kWindowWidth, availableHeight / kWindowHeight));
}

std::optional<double> scaleFactorToAsk(std::optional<int> requested) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    int scale = requested.value_or(1);
    if (!requested && screen) {
        // Qt reports this area already divided by the ratio. At ratio 1.5, 1600 x 840 becomes 2400
        // x 1260 device pixels, so scale is min(3, 2) = 2 and the factor 2 / 1.5 = 1.333.
        const QRect available = screen->availableGeometry();
        scale = fittingWindowScale(static_cast<int>(std::lround(available.width() * ratio)),
                                   static_cast<int>(std::lround(available.height() * ratio)));
    }
    // The factor is the program's to choose: the desktop's own ratio is divided out.
    const double factor = scale / ratio;
    if (std::abs(factor - 1.0) <= 1e-9) return std::nullopt;
    return factor;
}

void letTheDesktopScale() { qunsetenv("QT_SCALE_FACTOR"); }

void askScaleFactor(double factor) { qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 10)); }

int windowScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max(1, static_cast<int>(std::lround(screen->devicePixelRatio()))) : 1;
}

}  // namespace numira
