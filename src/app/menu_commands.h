// What each menu command does; commands outside the table are ignored.
#pragma once

#include "platform/host.h"
#include "app/program.h"

namespace numira {

void runMenuCommand(Program& program, Host& host, int code);

}  // namespace numira
