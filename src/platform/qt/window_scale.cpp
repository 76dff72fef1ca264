/*
 * Picks a whole-number window scale and hands it to Qt through an environment variable. Qt reads
 * that variable when the application is created, so prepareWindowScale must run before then;
 * windowScale afterwards reads the result back from the screen.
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

struct ScreenArea {
    int width = kWindowWidth;
    int height = kWindowHeight;
    double platformRatio = 1.0;  // what the desktop itself scales by
};

ScreenArea probePrimaryScreen(int& argc, char** argv) {
    const QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const double ratio = screen->devicePixelRatio();
    const QRect available = screen->availableGeometry();
    // Qt reports the area in scaled units; multiplying by the ratio gives device pixels.
    return {static_cast<int>(std::lround(available.width() * ratio)),
            static_cast<int>(std::lround(available.height() * ratio)), ratio};
}

}  // namespace

int fittingWindowScale(int availableWidth, int availableHeight) {
    // For 2560 x 1440 the quotients are 3 and 2, so the scale is 2; 700 x 500 gives 0, raised to
    // 1.
    return std::max(1, std::min(availableWidth / kWindowWidth, availableHeight / kWindowHeight));
}

int prepareWindowScale(std::optional<int> requested, int& argc, char** argv) {
    // The factor is the program's to choose: the probe sees the desktop's own ratio.
    qunsetenv("QT_SCALE_FACTOR");
    const ScreenArea area = probePrimaryScreen(argc, argv);
    const int scale = requested.value_or(fittingWindowScale(area.width, area.height));
    // Qt multiplies this by the desktop's ratio: scale 3 at ratio 1.5 needs a factor of 2.
    const double factor = scale / area.platformRatio;
    if (std::abs(factor - 1.0) > 1e-9) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 10));
    return scale;
}

int windowScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::max(1, static_cast<int>(std::lround(screen->devicePixelRatio()))) : 1;
}

}  // namespace numira
