// Lines of text shaped once and kept: a page's fixed texts are drawn at every paint,
// and shaping a line (itemising, font matching, glyph lookup) costs many times more
// than drawing its glyphs.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

class QFont;

namespace numira {

struct LaidOutLine {
    QList<QGlyphRun> runs;  // glyph positions relative to the line's baseline
    int width = 0;          // the line's advance in pixels
};

// The line shaped in `font`; `fontKey` tells the program's fonts apart (a different
// key for each font object ever passed). The reference stays valid until the next call.
const LaidOutLine& laidOutLine(int fontKey, const QFont& font, const QString& line);

}  // namespace numira
