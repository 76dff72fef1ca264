// The drive transcript: one event a line, texts quoted with ", \ and line feeds
// escaped, so every event stays on one line.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace numira::testing {

std::string quoteText(std::string_view text);

}  // namespace numira::testing
