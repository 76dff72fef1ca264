// Lines of text shaped once and kept: a page's fixed texts are drawn at every paint,
// and shaping a line (itemising, font matching, glyph lookup) costs many times more
// than drawing its glyphs. Lines are found by their UTF-8 text, so a line drawn again
// costs one lookup and no conversion.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <cstdint>
#include <string_view>

class QFont;

namespace numira {

struct LaidOutLine {
    QList<QGlyphRun> runs;  // glyph positions relative to the line's baseline
    int width = 0;          // the line's advance in pixels
    // Tells laid-out lines apart for the whole run: one id is one font and one text
    // (a line shaped again after the cache started again gets a new one).
    std::uint64_t id = 0;
};

// The line shaped in `font`; `fontKey` tells the program's fonts apart (a different
// key for each font object ever passed). The reference stays valid until the next call.
const LaidOutLine& laidOutLine(int fontKey, const QFont& font, std::string_view utf8);

}  // namespace numira
