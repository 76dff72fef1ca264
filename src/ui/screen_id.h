// The code of the screen shown: decimal and hierarchical (0 splash, 1 main menu,
// 2 topic menu, 3 games menu, 2T topic T, 2TS its sections, parent x 100 + k for
// sub-pages, 31 memory game, 32 NIM game).
#pragma once

#include <cstdint>

namespace numira {

using ScreenId = std::uint32_t;

inline constexpr ScreenId kSplashScreen = 0;
inline constexpr ScreenId kMainMenu = 1;
inline constexpr ScreenId kTopicMenu = 2;
inline constexpr ScreenId kGamesMenu = 3;
inline constexpr ScreenId kMemoryGameScreen = 31;
inline constexpr ScreenId kNimGameScreen = 32;

// The first page of topic 1..5 (21..25) and its exercise set (213..253).
constexpr ScreenId topicFirstPage(int topic) { return static_cast<ScreenId>(20 + topic); }
constexpr ScreenId topicExercisePage(int topic) { return static_cast<ScreenId>(200 + topic * 10 + 3); }

}  // namespace numira
