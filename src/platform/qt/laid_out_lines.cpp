/*
 * Shapes a line of text into glyph runs on first use and answers later requests from one static
 * hash table. laidOutLine looks up the font key and text together and calls layOut only on a miss.
 * The key stands in for the font, so two fonts under one key would share glyphs.
 */
#include "platform/qt/laid_out_lines.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>

namespace numira {
namespace {

// Far more distinct lines than all screens show; past it the cache starts again.
constexpr qsizetype kMaxLines = 4096;

struct LineKey {
    int fontKey;
    QString text;
    friend bool operator==(const LineKey&, const LineKey&) = default;
};

size_t qHash(const LineKey& key, size_t seed = 0) { return qHashMulti(seed, key.fontKey, key.text); }

LaidOutLine layOut(const QFont& font, const QString& text) {
    LaidOutLine laidOut;
    laidOut.width = QFontMetrics(font).horizontalAdvance(text);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return laidOut;
    }
    line.setNumColumns(static_cast<int>(text.size()));
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const qreal ascent = line.ascent();
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        // The layout counts y from its top, where the baseline lies at the ascent; with an ascent
        // of 12, a glyph at y 12 moves to 0.
        for (QPointF& position : positions) position.ry() -= ascent;
        run.setPositions(positions);
        laidOut.runs.push_back(run);
    }
    return laidOut;
}

}  // namespace

const LaidOutLine& laidOutLine(int fontKey, const QFont& font, const QString& line) {
    static QHash<LineKey, LaidOutLine> lines;
    LineKey key{fontKey, line};
    auto found = lines.constFind(key);
    if (found != lines.constEnd()) return *found;
    if (lines.size() >= kMaxLines) lines.clear();
    // Inserting may rehash the table and move its entries, so references handed out earlier end
    // here.
    return *lines.insert(std::move(key), layOut(font, line));
}

}  // namespace numira
