/*
 * Names the kinds of verdict and trims a verdict's words.
 */
#include "platform/verdict.h"

namespace numira {

std::string_view verdictKindName(VerdictKind kind) {
    switch (kind) {
        case VerdictKind::Right: return "right";
        case VerdictKind::Wrong: return "wrong";
        case VerdictKind::Refused: return "refused";
        case VerdictKind::Near: return "near";
    }
    return "wrong";
}

// Strips spaces only, not tabs or line feeds: "  ab " has first 2 and last 3, so 3 - 2 + 1 = 2
// characters stay.
std::string verdictWords(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace numira
