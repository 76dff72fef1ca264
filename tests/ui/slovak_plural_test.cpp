// Counts with the Slovak noun form they ask for, and the games' default player names.
#include <gtest/gtest.h>

#include "ui/player_names.h"
#include "ui/slovak_plural.h"

namespace numira {
namespace {

TEST(SlovakPlural, OneTwoToFourAndFiveOrMore) {
    constexpr NounForms kBottles{"fľašu", "fľaše", "fliaš"};
    const std::pair<int, const char*> cases[] = {
        {1, "1 fľašu"},   {2, "2 fľaše"},   {3, "3 fľaše"},   {4, "4 fľaše"},   {5, "5 fliaš"},
        {7, "7 fliaš"},   {0, "0 fliaš"},   {11, "11 fliaš"}, {21, "21 fliaš"}, {22, "22 fliaš"},
        {-1, "-1 fľašu"}, {-3, "-3 fľaše"}, {-5, "-5 fliaš"},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(countWithNoun(count, kBottles), text) << count;
    EXPECT_EQ(countWithNoun(1, kPointsForms), "1 bod");
    EXPECT_EQ(countWithNoun(4, kPointsForms), "4 body");
    EXPECT_EQ(countWithNoun(12, kPointsForms), "12 bodov");
}

TEST(PlayerNames, PlayerOneIsThePupilTheOthersHracWithTheirNumber) {
    EXPECT_EQ(defaultPlayerName(1, "Zuzka"), "Zuzka");
    EXPECT_EQ(defaultPlayerName(2, "Zuzka"), "Hráč 2");
    EXPECT_EQ(defaultPlayerName(5, "Zuzka"), "Hráč 5");
    // Nobody logged in, or a first name of blanks only.
    EXPECT_EQ(defaultPlayerName(1, ""), "Hráč 1");
    EXPECT_EQ(defaultPlayerName(1, "   "), "Hráč 1");
}

}  // namespace
}  // namespace numira
