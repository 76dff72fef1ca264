// The state of every topic page, put back to its initial values at every change of user.
#pragma once

#include "app/program.h"

namespace numira {

void resetTopicPages(Program& program);

}  // namespace numira
