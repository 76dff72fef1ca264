#include "ui/coloured_runs.h"

#include <algorithm>
#include <array>

namespace numira {
namespace {

struct ColourName {
    std::string_view name;
    Rgb colour;
};
constexpr std::array kColourNames{ColourName{"red", kRed}, ColourName{"green", kGreen}};

// A run beginning at `text[at]`: its colour and the length of its "{name:" opening.
const ColourName* runOpening(std::string_view text, std::size_t at) {
    if (text[at] != '{') return nullptr;
    for (const ColourName& colour : kColourNames) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.size() > colour.name.size() && rest.substr(0, colour.name.size()) == colour.name &&
            rest[colour.name.size()] == ':' && rest.find('}') != std::string_view::npos)
            return &colour;
    }
    return nullptr;
}

// A run found while splitting: where it stood in its plain line.
struct PendingRun {
    std::string text;
    Rgb colour;
    int line;
    std::size_t column;  // byte offset in its plain line
};

}  // namespace

bool hasColouredRuns(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (runOpening(text, at)) return true;
    return false;
}

ColouredRunLayout layoutColouredRuns(const Canvas& canvas, const Rect& box, std::string_view text, TextAlign align,
                                     bool asLine) {
    ColouredRunLayout layout;
    // Most texts hold no run: they are their own plain text.
    if (text.find('{') == std::string_view::npos) {
        layout.plain = text;
        return layout;
    }
    std::vector<std::string> lines(1);
    std::vector<PendingRun> pending;
    for (std::size_t at = 0; at < text.size();) {
        if (const ColourName* colour = runOpening(text, at)) {
            const std::size_t start = at + 1 + colour->name.size() + 1;
            const std::size_t end = text.find('}', start);
            pending.push_back({std::string(text.substr(start, end - start)), colour->colour,
                               static_cast<int>(lines.size()) - 1, lines.back().size()});
            at = end + 1;
            continue;
        }
        // Up to where the next run may open, taken whole.
        const std::size_t next = std::min(text.find('{', at + 1), text.size());
        std::string_view stretch = text.substr(at, next - at);
        layout.plain.append(stretch);
        while (!asLine && !stretch.empty()) {
            const std::size_t feed = stretch.find('\n');
            if (feed == std::string_view::npos) break;
            lines.back().append(stretch.substr(0, feed));
            lines.emplace_back();
            stretch.remove_prefix(feed + 1);
        }
        lines.back().append(stretch);
        at = next;
    }
    for (const PendingRun& run : pending) {
        const std::string& line = lines[static_cast<std::size_t>(run.line)];
        int left = box.left;
        if (align != TextAlign::Left && !asLine) {
            const int spare = box.width() - canvas.textWidth(line);
            left += align == TextAlign::Centre ? spare / 2 : spare;
        }
        int x = left;
        if (run.column > 0) {
            // The blank stretch around the run, from the end of the word before it
            // to the start of the word after it.
            std::size_t roomStart = run.column;
            while (roomStart > 0 && line[roomStart - 1] == ' ') --roomStart;
            std::size_t roomEnd = run.column;
            while (roomEnd < line.size() && line[roomEnd] == ' ') ++roomEnd;
            const std::string_view written(line);
            const int roomLeft = left + canvas.textWidth(written.substr(0, roomStart));
            const int roomRight = left + canvas.textWidth(written.substr(0, roomEnd));
            x = roomLeft + (roomRight - roomLeft - canvas.textWidth(run.text)) / 2;
        }
        layout.runs.push_back({run.text, run.colour, {x, box.top + run.line * kPageLineHeight}, run.line});
    }
    return layout;
}

}  // namespace numira
