#include "platform/qt/laid_out_lines.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

// Far more distinct lines than all screens show; past it the cache starts again.
constexpr std::size_t kMaxLines = 4096;

// A line with its hash, kept so that neither a lookup nor a growing table hashes a
// stored text again.
struct Entry {
    std::size_t hash;
    int fontKey;
    std::string text;
    LaidOutLine line;
};

std::size_t hashOf(int fontKey, std::string_view text) {
    return std::hash<std::string_view>()(text) ^ (static_cast<std::size_t>(fontKey) * 0x9E3779B97F4A7C15u);
}

// The lines in order of shaping and an open-addressed index of them: a lookup is one
// hash of the text and, almost always, one comparison.
class LineTable {
public:
    const LaidOutLine* find(std::size_t hash, int fontKey, std::string_view text) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t slot = hash & mask();; slot = (slot + 1) & mask()) {
            const std::uint32_t index = m_slots[slot];
            if (index == 0) return nullptr;
            const Entry& entry = m_entries[index - 1];
            if (entry.hash == hash && entry.fontKey == fontKey && entry.text == text) return &entry.line;
        }
    }
    const LaidOutLine& add(Entry entry) {
        if (m_entries.size() >= kMaxLines) clear();
        if ((m_entries.size() + 1) * 2 > m_slots.size()) grow();
        m_entries.push_back(std::move(entry));
        place(m_entries.size() - 1);
        return m_entries.back().line;
    }

private:
    std::size_t mask() const { return m_slots.size() - 1; }
    void place(std::size_t index) {
        std::size_t slot = m_entries[index].hash & mask();
        while (m_slots[slot] != 0) slot = (slot + 1) & mask();
        m_slots[slot] = static_cast<std::uint32_t>(index + 1);
    }
    void grow() {
        m_slots.assign(std::max<std::size_t>(64, m_slots.size() * 2), 0);
        for (std::size_t index = 0; index < m_entries.size(); ++index) place(index);
    }
    void clear() {
        m_entries.clear();
        std::fill(m_slots.begin(), m_slots.end(), 0);
    }

    std::deque<Entry> m_entries;         // a line stays where it is while others are added
    std::vector<std::uint32_t> m_slots;  // an entry's index + 1, or 0 for none
};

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

const LaidOutLine& laidOutLine(int fontKey, const QFont& font, std::string_view utf8) {
    static LineTable lines;
    static std::uint64_t lastId = 0;
    const std::size_t hash = hashOf(fontKey, utf8);
    if (const LaidOutLine* found = lines.find(hash, fontKey, utf8)) return *found;
    LaidOutLine laidOut = layOut(font, toQString(utf8));
    laidOut.id = ++lastId;
    return lines.add(Entry{hash, fontKey, std::string(utf8), std::move(laidOut)});
}

}  // namespace numira
