// Coloured runs inside page texts, laid out with a font whose blank is 4 pixels wide
// and every other byte 10: the text keeps its place without the runs, and each run
// sits in the middle of the blank stretch it is written in.
#include "ui/coloured_runs.h"

#include <gtest/gtest.h>

#include <vector>

namespace numira {
namespace {

class MeasuringCanvas final : public Canvas {
public:
    int textWidth(std::string_view line) const override {
        int width = 0;
        for (char c : line) width += c == ' ' ? 4 : 10;
        return width;
    }
    void drawImage(int, int, const Image&, std::string_view) override {}
    void copyToImage(const Rect&, Image& out) const override { out = Image(1, 1); }
    void textOut(int, int, std::string_view) override {}
    void drawText(const Rect&, std::string_view, TextAlign) override {}
    void setTextColor(Rgb) override {}
    void setBackgroundMode(BackgroundMode) override {}
    void selectFont(PageFont) override {}
    void selectBrush(StockBrush) override {}
    void selectPen(StockPen) override {}
    void rectangle(const Rect&) override {}
    void roundRect(const Rect&, int, int) override {}
    void ellipse(const Rect&) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void fillRect(const Rect&, Rgb) override {}
};

struct ExpectedRun {
    const char* text;
    Rgb colour;
    Point at;
};

struct Case {
    const char* name;
    const char* text;
    TextAlign align;
    bool asLine;
    const char* plain;
    std::vector<ExpectedRun> runs;
};

constexpr Rect kBox{100, 50, 500, 300};

const Case kCases[] = {
    {"no runs", "ab  cd\nef", TextAlign::Left, false, "ab  cd\nef", {}},
    // Room from x 120 ("ab") to 160 ("cd"), 40 wide; the run is 20: 10 on each side.
    {"centred in its blanks",
     "ab     {red:xy}     cd",
     TextAlign::Left,
     false,
     "ab          cd",
     {{"xy", kRed, {130, 50}}}},
    // Where the run is written in the stretch does not matter.
    {"written off-centre",
     "ab{red:xy}          cd",
     TextAlign::Left,
     false,
     "ab          cd",
     {{"xy", kRed, {130, 50}}}},
    {"odd room rounds down",
     "ab      {green:x}     cd",
     TextAlign::Left,
     false,
     "ab           cd",
     {{"x", kGreen, {137, 50}}}},
    {"blanks at the line's start",
     "     {red:xy}     cd",
     TextAlign::Left,
     false,
     "          cd",
     {{"xy", kRed, {110, 50}}}},
    {"starts its line", "{red:xyz}   cd", TextAlign::Left, false, "   cd", {{"xyz", kRed, {100, 50}}}},
    {"second and third line",
     "a\nb    {red:x}    c\n{green:yy}  d",
     TextAlign::Left,
     false,
     "a\nb        c\n  d",
     {{"x", kRed, {121, 66}}, {"yy", kGreen, {100, 82}}}},
    // The blanks before the run end the line: the room reaches to the line's end.
    {"a run that ends its line", "ab  {red:x}\ncd", TextAlign::Left, false, "ab  \ncd", {{"x", kRed, {119, 50}}}},
    // The second line "b    c" is 36 wide: centred in the 400-wide box it starts at 282.
    {"a centred second line", "a\nb  {red:x}  c", TextAlign::Centre, false, "a\nb    c", {{"x", kRed, {295, 66}}}},
    // Laid out as one line, a line feed is one more byte of it.
    {"a line feed in a one-line text",
     "a\nb  {red:x}  c",
     TextAlign::Left,
     true,
     "a\nb    c",
     {{"x", kRed, {133, 50}}}},
    {"two runs on a line",
     "a  {red:b}  c  {red:d}  e",
     TextAlign::Left,
     false,
     "a    c    e",
     {{"b", kRed, {113, 50}}, {"d", kRed, {139, 50}}}},
    // The line "a    b" is 36 wide; centred in the 400-wide box it starts at 282.
    {"centred line", "a  {red:x}  b", TextAlign::Centre, false, "a    b", {{"x", kRed, {295, 50}}}},
    {"right-aligned line", "a  {red:x}  b", TextAlign::Right, false, "a    b", {{"x", kRed, {477, 50}}}},
    // A one-line text starts at the box's corner, whatever the alignment.
    {"one-line text", "a  {red:x}  b", TextAlign::Right, true, "a    b", {{"x", kRed, {113, 50}}}},
    {"unknown colour stays text", "{blue:x} a", TextAlign::Left, false, "{blue:x} a", {}},
    {"unclosed run stays text", "a {red:x", TextAlign::Left, false, "a {red:x", {}},
};

class ColouredRuns : public ::testing::TestWithParam<Case> {};

TEST_P(ColouredRuns, TextKeepsItsPlaceAndRunsSitInTheirRoom) {
    const Case& c = GetParam();
    MeasuringCanvas canvas;
    const ColouredRunLayout layout = layoutColouredRuns(canvas, kBox, c.text, c.align, c.asLine);
    EXPECT_EQ(layout.plain, c.plain);
    EXPECT_EQ(hasColouredRuns(c.text), !c.runs.empty());
    ASSERT_EQ(layout.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        EXPECT_EQ(layout.runs[i].text, c.runs[i].text);
        EXPECT_EQ(layout.runs[i].colour, c.runs[i].colour) << c.runs[i].text;
        EXPECT_EQ(layout.runs[i].at, c.runs[i].at) << c.runs[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ColouredRuns, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace numira
