// Screen 0: the title picture, the way into the program.
#pragma once

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

inline constexpr const char* kSplashPicture = "bmp/numira.bmp";

void paintSplashScreen(Program& program, Host& host, Canvas& canvas);
void clickSplashScreen(Program& program, Host& host, int x, int y);
// The hand where a click leads on.
void hoverSplashScreen(Program& program, Host& host, int x, int y);

}  // namespace numira
