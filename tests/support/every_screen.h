// The code of every screen in the program's table, in its order: for the suites that
// run once per screen.
#pragma once

#include <vector>

#include "app/screen_table.h"

namespace numira::testing {

inline std::vector<ScreenId> everyScreenCode() {
    std::vector<ScreenId> codes;
    for (const ScreenEntry& entry : screenTable()) codes.push_back(entry.code);
    return codes;
}

}  // namespace numira::testing
