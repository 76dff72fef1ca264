/*
 * Turns a text into one quoted token, byte by byte, so UTF-8 passes through unchanged and an empty
 * text gives two quotes.
 */
#include "platform/scripted/transcript.h"

namespace numira::testing {

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace numira::testing
