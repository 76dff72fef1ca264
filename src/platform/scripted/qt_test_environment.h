// Tests that draw text need a Qt application (on the offscreen platform) and the
// program's fonts; this sets both up once per test program.
#pragma once

namespace numira::testing {

void ensureQtApplication();

}  // namespace numira::testing
