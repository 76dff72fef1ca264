// A hash for tables keyed by std::string that are looked up with a std::string_view:
// no string is made for a look-up (with std::equal_to<> as the table's equality).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace numira {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace numira
