#include "app/splash_screen.h"

#include "ui/bitmap_drawing.h"
#include "app/page_controls.h"
#include "app/screen_table.h"

namespace numira {

void paintSplashScreen(Program& program, Host& host, Canvas& canvas) {
    drawBitmapFile(host, canvas, 0, 0, kSplashPicture);
    // Every way back to the title picture, the log-out included, removes all answer boxes.
    destroyAllPageControls(program, host);
}

namespace {
// Where a click leads on to the main menu.
constexpr Rect kWayIn = Rect::inclusive(170, 295, 780, 510);
}  // namespace

void clickSplashScreen(Program& program, Host& host, int x, int y) {
    if (kWayIn.contains(x, y)) goToScreen(program, host, kMainMenu);
}

void hoverSplashScreen(Program&, Host& host, int x, int y) {
    if (kWayIn.contains(x, y)) host.setPointer(PointerShape::Hand);
}

}  // namespace numira
