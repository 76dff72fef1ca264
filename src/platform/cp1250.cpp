/*
 * Converts text between UTF-8 and single Windows-1250 bytes, and answers whether a text fits that
 * code page. Two tables carry the mapping: one from the upper 128 bytes to characters, and its
 * inverse, derived from it at compile time so that the two cannot disagree. Text coming in as
 * UTF-8 is taken apart by one strict decoder, and the checks and conversions differ only in what
 * they do with each character or with a malformed sequence. The functions keep no state between
 * calls.
 */
#include "platform/cp1250.h"

#include <algorithm>
#include <array>

namespace numira {
namespace {

// Characters of the bytes 0x80..0xFF; 0 marks a byte that has none.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// The table starts at byte 0x80, so 0x8A reads entry 10 and gives U+0160.
char32_t charOfByte(unsigned char byte) {
    if (byte < 0x80) return byte;
    char16_t c = kHighHalf[byte - 0x80];
    return c == 0 ? U'\uFFFD' : c;
}

// The highest character Windows-1250 has (U+2122, the trade mark sign) bounds the
// reverse table; 0 marks a character that has no byte.
constexpr char32_t kHighestChar = 0x2122;

// Zero can mean "no byte" because the stored values start at 0x80. ASCII characters also stay zero
// here, so a lookup has to deal with them before it comes to this table.
constexpr std::array<unsigned char, kHighestChar + 1> kByteOfChar = [] {
    std::array<unsigned char, kHighestChar + 1> table{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] != 0) table[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
}();

std::optional<unsigned char> byteOfChar(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    // The range test comes first, as it keeps the index inside the table.
    if (c > kHighestChar || kByteOfChar[c] == 0) return std::nullopt;
    return kByteOfChar[c];
}

// Picks the shortest form that holds the character. U+0160 takes two bytes: 0xC0 | 5 gives C5, and
// 0x80 | 0x20 gives A0.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `pos`, advancing it; nullopt for a malformed sequence
// (then `pos` has moved past one byte).
std::optional<char32_t> nextChar(std::string_view text, std::size_t& pos) {
    // The caller makes sure that `pos` is inside the text; there is no check before this read.
    unsigned char lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return std::nullopt;
    if (pos + extra > text.size()) return std::nullopt;
    for (int i = 0; i < extra; ++i) {
        unsigned char next = static_cast<unsigned char>(text[pos]);
        // The byte that breaks the sequence is not consumed, so the next call starts with it:
        // after C5 41 fails, 41 is still read as "A".
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
        ++pos;
    }
    // The smallest character for each number of continuation bytes refuses overlong forms: C0 80
    // decodes to 0, below 0x80. Surrogates and values past U+10FFFF are refused too.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

}  // namespace

std::string cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) appendUtf8(out, charOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8ToCp1250(std::string_view text) {
    std::string out;
    // A character takes at least one byte of UTF-8 and becomes exactly one here, so this is room
    // enough.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto c = nextChar(text, pos);
        if (!c) return std::nullopt;
        auto byte = byteOfChar(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

// An undefined byte is met while counting, before `out` is resized, so a false return leaves `out`
// as it was. `bytes` must not point into `out`, whose memory may move when it grows.
bool appendCp1250AsUtf8(std::string& out, std::string_view bytes) {
    // The length first, so that the text is made at its size in one step.
    std::size_t length = 0;
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            ++length;
            continue;
        }
        const char16_t c = kHighHalf[byte - 0x80];
        if (c == 0) return false;
        // No table entry needs four bytes: 0x8A (U+0160) counts two, 0x80 (U+20AC) three.
        length += c < 0x800 ? 2 : 3;
    }
    std::size_t at = out.size();
    out.resize(at + length);
    char* const to = out.data();
    // This pass must write exactly the bytes counted above, so both split the characters at the
    // same limits. U+20AC becomes E2 82 AC.
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte < 0x80) {
            to[at++] = b;
            continue;
        }
        const char16_t c = kHighHalf[byte - 0x80];
        if (c < 0x800) {
            to[at++] = static_cast<char>(0xC0 | (c >> 6));
        } else {
            to[at++] = static_cast<char>(0xE0 | (c >> 12));
            to[at++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        to[at++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    return true;
}

// ASCII is copied without going through the decoder. On failure, the characters converted before
// the bad one stay appended.
bool appendUtf8AsCp1250(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            out += text[pos++];
            continue;
        }
        const std::optional<char32_t> c = nextChar(text, pos);
        if (!c) return false;
        const std::optional<unsigned char> byte = byteOfChar(*c);
        if (!byte) return false;
        out += static_cast<char>(*byte);
    }
    return true;
}

bool isCp1250Char(char32_t c) { return byteOfChar(c).has_value(); }

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size())
        if (!nextChar(text, pos)) return false;
    return true;
}

bool readsAsUtf8(std::string_view& bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        return true;
    }
    // Pure ASCII reads the same either way, so it is reported as not UTF-8 and the caller's bytes
    // stay untouched.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && isValidUtf8(bytes);
}

bool isCp1250Text(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = nextChar(utf8, pos);
        if (!c || !byteOfChar(*c)) return false;
    }
    return true;
}

// The tab is let through before the control range that contains it is refused. U+0080 to U+009F
// need no test of their own, since the table has no byte for them.
bool isStorableChar(char32_t c) {
    if (c == U'\t') return true;
    if (c < 0x20 || c == 0x7F) return false;
    return isCp1250Char(c);
}

bool isStorableText(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = nextChar(utf8, pos);
        if (!c || !isStorableChar(*c)) return false;
    }
    return true;
}

// The decoder moves on by at least one byte even when it fails, so the loop always ends.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t pos = 0;
    while (pos < text.size()) out += nextChar(text, pos).value_or(U'\uFFFD');
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::size_t utf8Length(std::string_view text) { return decodeUtf8(text).size(); }

// Cuts between characters, never inside a sequence. A shorter text keeps its length, but malformed
// input comes back with U+FFFD in its place.
std::string utf8Prefix(std::string_view text, std::size_t characters) {
    std::u32string chars = decodeUtf8(text);
    if (chars.size() > characters) chars.resize(characters);
    return encodeUtf8(chars);
}

}  // namespace numira
