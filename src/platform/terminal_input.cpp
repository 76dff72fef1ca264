/*
 * Prompts on standard error and reads one line from standard input, with the terminal's echo
 * switched off only for the time of the read.
 */
#include "platform/terminal_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace numira {

std::optional<std::string> readSecretLine(std::string_view prompt) {
    std::cerr << prompt << std::flush;
    termios saved{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the closing line feed, so later output starts on a fresh line.
        silent.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // Restored before the end-of-input return, so that path too leaves the echo on.
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (!read) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace numira
