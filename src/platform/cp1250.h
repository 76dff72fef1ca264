// Conversion between the program's UTF-8 texts and the Windows-1250 bytes of the
// data files. What the data files can store is one rule (`isStorableChar`): the
// answer boxes and dialog fields refuse everything else at typing time, so a typed
// text can always be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numira {

// Every byte maps to a character (undefined positions map to U+FFFD only when reading
// a file that holds them).
std::string cp1250ToUtf8(std::string_view bytes);
// nullopt when the text holds a character Windows-1250 cannot store or is not UTF-8.
std::optional<std::string> utf8ToCp1250(std::string_view text);
// The same conversions appended to `out`, for readers and writers of whole files: false
// at a byte Windows-1250 leaves undefined, or at a character it has not (or text that
// is not UTF-8); `out` then holds a part of the text.
bool appendCp1250AsUtf8(std::string& out, std::string_view bytes);
bool appendUtf8AsCp1250(std::string& out, std::string_view text);
bool isCp1250Char(char32_t codePoint);
bool isCp1250Text(std::string_view utf8);
// A character a text line of the data files can hold: in Windows-1250, and no control
// character (a line feed would split the line, a carriage return would be taken for a
// line end) except the tab; DEL is a control character too.
bool isStorableChar(char32_t codePoint);
bool isStorableText(std::string_view utf8);

// A data file that a teacher's editor saved: one that starts with the UTF-8 byte-order
// mark, or is valid UTF-8 and holds non-ASCII letters, is read as UTF-8 (Windows-1250
// text with letters beyond ASCII is hardly ever valid UTF-8). Removes the mark.
bool readsAsUtf8(std::string_view& bytes);
bool isValidUtf8(std::string_view text);

// UTF-8 helpers.
std::u32string decodeUtf8(std::string_view text);  // invalid bytes become U+FFFD
std::string encodeUtf8(std::u32string_view text);
std::size_t utf8Length(std::string_view text);  // number of characters
std::string utf8Prefix(std::string_view text, std::size_t characters);

}  // namespace numira
