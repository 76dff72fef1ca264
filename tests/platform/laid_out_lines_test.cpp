// Lines shaped once and found again by font and text: a line is the same whenever it
// is asked for again, two fonts or two texts are never taken for each other, and a
// line shaped again after the cache started again is shaped as before under an id no
// other line had.
#include <gtest/gtest.h>

#include <QFont>
#include <cstdint>
#include <set>
#include <string>

#include "platform/qt/fonts.h"
#include "platform/qt/laid_out_lines.h"
#include "platform/scripted/qt_test_environment.h"

namespace numira {
namespace {

// Font keys the canvas never hands out, so these lines share no entry with its own.
constexpr int kRegularKey = 9001;
constexpr int kNarrowKey = 9002;

TEST(LaidOutLines, ALineIsFoundByItsFontAndItsWholeText) {
    testing::ensureQtApplication();
    loadProgramFonts();
    const QFont regular = pageFont(), narrow = narrowPageFont();
    struct Case {
        const char* name;
        int firstKey;
        std::string first;
        int secondKey;
        std::string second;
        bool same;
    };
    const std::string longPrefix(300, 'm');
    const Case cases[] = {
        {"the same line", kRegularKey, "Ľudo delí 12", kRegularKey, "Ľudo delí 12", true},
        {"digits swapped", kRegularKey, "Ľudo delí 12", kRegularKey, "Ľudo delí 21", false},
        {"the other font", kRegularKey, "deliteľné", kNarrowKey, "deliteľné", false},
        {"a letter more", kRegularKey, "Ťava", kRegularKey, "Ťavam", false},
        {"a long common start", kRegularKey, longPrefix + "a", kRegularKey, longPrefix + "b", false},
        {"empty and a blank", kRegularKey, "", kRegularKey, " ", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QFont& firstFont = test.firstKey == kNarrowKey ? narrow : regular;
        const QFont& secondFont = test.secondKey == kNarrowKey ? narrow : regular;
        const std::uint64_t firstId = laidOutLine(test.firstKey, firstFont, test.first).id;
        const int firstWidth = laidOutLine(test.firstKey, firstFont, test.first).width;
        const LaidOutLine& second = laidOutLine(test.secondKey, secondFont, test.second);
        EXPECT_EQ(second.id == firstId, test.same);
        if (test.same) {
            EXPECT_EQ(second.width, firstWidth);
        }
        // Found again, not shaped again.
        EXPECT_EQ(laidOutLine(test.firstKey, firstFont, test.first).id, firstId);
    }
}

TEST(LaidOutLines, ALineShapedAgainAfterTheCacheStartedAgainGetsANewId) {
    testing::ensureQtApplication();
    loadProgramFonts();
    const QFont font = pageFont();
    const std::string text = "Prirodzené číslo je deliteľné ôsmimi";
    const LaidOutLine& first = laidOutLine(kRegularKey, font, text);
    const std::uint64_t firstId = first.id;
    const int firstWidth = first.width;
    const qsizetype firstRuns = first.runs.size();
    std::set<std::uint64_t> ids{firstId};
    // Far more other lines than the cache keeps.
    for (int line = 0; line < 10000; ++line)
        ids.insert(laidOutLine(kRegularKey, font, "riadok " + std::to_string(line)).id);
    EXPECT_EQ(ids.size(), 10001u);
    const LaidOutLine& again = laidOutLine(kRegularKey, font, text);
    EXPECT_FALSE(ids.contains(again.id));
    EXPECT_EQ(again.width, firstWidth);
    EXPECT_EQ(again.runs.size(), firstRuns);
    // And it is found again from then on.
    EXPECT_EQ(laidOutLine(kRegularKey, font, text).id, again.id);
}

}  // namespace
}  // namespace numira
