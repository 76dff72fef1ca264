// The menu bar "NUMIRA": its menus, items (with & mnemonics) and command codes.
#pragma once

#include <span>

namespace numira {

inline constexpr int kMenuSeparator = 0;

struct MenuItem {
    int code;          // kMenuSeparator for a separator line
    const char* text;  // UTF-8, '&' marks the mnemonic
};

struct Menu {
    const char* title;
    std::span<const MenuItem> items;
};

std::span<const Menu> menuBar();

inline constexpr int kFirstMenuCommand = 40001;
inline constexpr int kLastMenuCommand = 40024;

}  // namespace numira
