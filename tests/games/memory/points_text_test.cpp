// The points line of the memory game's player panel.
#include "games/memory/points_text.h"

#include <gtest/gtest.h>

#include <string>

#include "games/memory/rules.h"

namespace numira {
namespace {

// Checks each points value a property can give and its neighbours: 1 and -1 take "bod", 2 to 4
// "body", 0 and 5 "bodov", while 6 gives empty text like the no-hover value.
TEST(HoverPointsText, SlovakPluralsAndNothingForTheEmptyValue) {
    const std::pair<int, std::string> cases[] = {{-1, "-1 bod"}, {0, "0 bodov"}, {1, "1 bod"},
                                                 {2, "2 body"},  {3, "3 body"},  {4, "4 body"},
                                                 {5, "5 bodov"}, {kNoHoverPoints, ""}, {6, ""}};
    for (const auto& [points, text] : cases) EXPECT_EQ(hoverPointsText(points), text) << points;
}

}  // namespace
}  // namespace numira
