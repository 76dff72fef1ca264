// The NIM game as start-up, account switches and the games menu use it.
#pragma once

#include "platform/host.h"
#include "app/program.h"

namespace numira {

void nimStartUp(Program& program);
// Menu command 40023: screen 32.
void enterNimScreen(Program& program, Host& host);

}  // namespace numira
