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
    // An opening counts only with a known name, a colon and a closing brace somewhere after it;
    // anything else stays in the text as typed. The closing brace is required so that
    // layoutColouredRuns can search for it without handling a failure.
    if (text[at] != '{') return nullptr;
    for (const ColourName& colour : kColourNames) {
        const std::string_view rest = text.substr(at + 1);
        // The size test comes first because the character after the name is read next.
        if (rest.size() > colour.name.size() && rest.substr(0, colour.name.size()) == colour.name &&
            rest[colour.name.size()] == ':' && rest.find('}') != std::string_view::npos)
            return &colour;
    }
    return nullptr;
}

// A run found in the text: where it stands in the plain text.
struct PendingRun {
    std::string_view text;
    Rgb colour;
    std::size_t at;  // byte offset in the plain text
};

}  // namespace

bool hasColouredRuns(std::string_view text) {
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (runOpening(text, at)) return true;
    return false;
}

ColouredRunLayout layoutColouredRuns(const Canvas& canvas, const Rect& box, std::string_view text, TextAlign align,
                                     bool asLine) {
    ColouredRunLayout layout;
    // The plain text first, the runs' places in it noted; each run's line is then a
    // stretch of the plain text.
    std::vector<PendingRun> pending;
    layout.plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const ColourName* colour = runOpening(text, at)) {
            const std::size_t start = at + 1 + colour->name.size() + 1;
            const std::size_t end = text.find('}', start);
            pending.push_back({text.substr(start, end - start), colour->colour, layout.plain.size()});
            at = end + 1;
            continue;
        }
        // Up to where the next run may open, taken whole.
        const std::size_t next = std::min(text.find('{', at + 1), text.size());
        layout.plain.append(text.substr(at, next - at));
        at = next;
    }
    const std::string_view plain(layout.plain);
    // The line the runs so far stand in: its start and number (a line's text takes in
    // its line feeds only when it is laid out as one line).
    std::size_t lineStart = 0;
    int lineNumber = 0;
    for (const PendingRun& run : pending) {
        for (std::size_t feed; !asLine && (feed = plain.find('\n', lineStart)) < run.at;) {
            lineStart = feed + 1;
            ++lineNumber;
        }
        const std::string_view line =
            asLine ? plain : plain.substr(lineStart, std::min(plain.find('\n', lineStart), plain.size()) - lineStart);
        const std::size_t column = run.at - lineStart;
        int left = box.left;
        if (align != TextAlign::Left && !asLine) {
            const int spare = box.width() - canvas.textWidth(line);
            left += align == TextAlign::Centre ? spare / 2 : spare;
        }
        int x = left;
        if (column > 0) {
            // The blank stretch around the run, from the end of the word before it
            // to the start of the word after it.
            std::size_t roomStart = column;
            while (roomStart > 0 && line[roomStart - 1] == ' ') --roomStart;
            std::size_t roomEnd = column;
            while (roomEnd < line.size() && line[roomEnd] == ' ') ++roomEnd;
            const int roomLeft = left + canvas.textWidth(line.substr(0, roomStart));
            const int roomRight = left + canvas.textWidth(line.substr(0, roomEnd));
            x = roomLeft + (roomRight - roomLeft - canvas.textWidth(run.text)) / 2;
        }
        layout.runs.push_back(
            {std::string(run.text), run.colour, {x, box.top + lineNumber * kPageLineHeight}, lineNumber});
    }
    return layout;
}

}  // namespace numira
