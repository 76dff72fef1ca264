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

void clickSplashScreen(Program& program, Host& host, int x, int y) {
    if (Rect::inclusive(170, 295, 780, 510).contains(x, y)) goToScreen(program, host, kMainMenu);
}

}  // namespace numira
