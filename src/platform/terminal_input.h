// Reading a secret line from the terminal: the typed characters are not echoed. When
// standard input is no terminal (a script), the line is read as it comes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numira {

// Writes `prompt` to standard error and reads one line (without its line feed);
// nullopt at the end of the input.
std::optional<std::string> readSecretLine(std::string_view prompt);

}  // namespace numira
