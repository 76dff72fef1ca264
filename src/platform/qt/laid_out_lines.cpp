#include "platform/qt/laid_out_lines.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

// Far more distinct lines than all screens show; past it the cache starts again.
constexpr std::size_t kMaxLines = 4096;

struct LineKey {
    int fontKey;
    std::string text;
};

// A line looked for: found without making a key of its own.
struct LineView {
    int fontKey;
    std::string_view text;
};

struct LineHash {
    using is_transparent = void;
    std::size_t operator()(const LineView& line) const {
        return std::hash<std::string_view>()(line.text) ^ (static_cast<std::size_t>(line.fontKey) * 0x9E3779B97F4A7C15u);
    }
    std::size_t operator()(const LineKey& line) const { return (*this)(LineView{line.fontKey, line.text}); }
};

struct LineEqual {
    using is_transparent = void;
    static LineView view(const LineKey& line) { return {line.fontKey, line.text}; }
    static LineView view(const LineView& line) { return line; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        const LineView left = view(a), right = view(b);
        return left.fontKey == right.fontKey && left.text == right.text;
    }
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
        for (QPointF& position : positions) position.ry() -= ascent;
        run.setPositions(positions);
        laidOut.runs.push_back(run);
    }
    return laidOut;
}

}  // namespace

const LaidOutLine& laidOutLine(int fontKey, const QFont& font, std::string_view utf8) {
    static std::unordered_map<LineKey, LaidOutLine, LineHash, LineEqual> lines;
    static std::uint64_t lastId = 0;
    const auto found = lines.find(LineView{fontKey, utf8});
    if (found != lines.end()) return found->second;
    if (lines.size() >= kMaxLines) lines.clear();
    LaidOutLine laidOut = layOut(font, toQString(utf8));
    laidOut.id = ++lastId;
    return lines.emplace(LineKey{fontKey, std::string(utf8)}, std::move(laidOut)).first->second;
}

}  // namespace numira
