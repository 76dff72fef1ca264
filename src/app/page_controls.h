// Answer boxes exist only while their page is on screen. Each page that owns boxes
// registers a teardown; `destroyAllPageControls` runs them all in a fixed order
// whenever the screen is changed from outside the page.
#pragma once

#include "platform/host.h"
#include "app/program.h"

namespace numira {

void destroyAllPageControls(Program& program, Host& host);

}  // namespace numira
