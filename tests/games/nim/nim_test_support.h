// Helpers shared by the NIM tests: building games, taking bottles, checking the board's
// bookkeeping, and the random count worked out from the generator's definition.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/nim/rules.h"

namespace numira::nimtest {

struct GameSetup {
    int bottles = kNimDefaultBottles;
    int capacity = kNimDefaultCapacity;
    bool vsComputer = true;
    bool easyPlay = true;
    NimStarter starter = NimStarter::Player1;
};

inline NimGame makeGame(const GameSetup& setup) {
    NimGame game;
    game.bottleTotal = setup.bottles;
    game.trayCapacity = setup.capacity;
    game.vsComputer = setup.vsComputer;
    game.easyPlay = setup.easyPlay;
    game.starter = setup.starter;
    game.player1Name = "Adam";
    game.player2Name = "Bea";
    nimResetBoard(game);
    return game;
}

// The count nimRandomCount must give: x = x * 214013 + 2531011 from the seconds,
// draws are bits 16..30, redrawn until one falls into 1..highest.
inline int expectedRandomCount(std::int64_t seconds, int highest) {
    std::uint32_t state = static_cast<std::uint32_t>(seconds);
    for (;;) {
        state = state * 214013u + 2531011u;
        const int value = static_cast<int>((state >> 16) & 0x7FFF);
        if (value >= 1 && value <= highest) return value;
    }
}

inline int bottlesOnTable(const NimGame& game) {
    int count = 0;
    for (bool cell : game.tableCells) count += cell ? 1 : 0;
    return count;
}

inline int occupiedTrayPlaces(const NimGame& game) {
    int count = 0;
    for (const auto& slot : game.traySlots) count += slot.occupied ? 1 : 0;
    return count;
}

// The bookkeeping that must hold after every operation.
inline void expectConsistent(const NimGame& game) {
    EXPECT_EQ(game.tableCount + game.trayCount + game.carriedCount, game.bottleTotal);
    EXPECT_EQ(bottlesOnTable(game), game.tableCount);
    EXPECT_EQ(occupiedTrayPlaces(game), game.trayCount);
    EXPECT_LE(game.trayCount, game.trayCapacity);
    for (int place = game.trayCapacity; place < kNimTrayPlaces; ++place)
        EXPECT_FALSE(game.traySlots[place].occupied) << "tray place " << place;
    for (const auto& slot : game.traySlots)
        if (!slot.occupied) {
            EXPECT_EQ(slot, TraySlot{});
        }
}

// Puts `count` bottles on the tray, taking them from the last standing cells (the
// computer takes from the first, so both ends of the table get used).
inline void takeBottles(NimGame& game, int count) {
    for (int cell = kNimTableCells - 1; cell >= 0 && count > 0; --cell) {
        if (!game.tableCells[cell]) continue;
        const NimStep step = nimTakeBottle(game, cell / kNimTableColumns, cell % kNimTableColumns);
        ASSERT_EQ(step.outcome, NimOutcome::Taken);
        --count;
    }
    ASSERT_EQ(count, 0) << "not enough bottles on the table";
}

// The shelf places a step filled, in index order.
inline std::vector<int> filledShelfPlaces(const NimStep& step) {
    std::vector<int> places;
    for (const NimElement& element : step.changes.elements())
        if (element.kind == NimElementKind::ShelfPlace) places.push_back(element.index);
    return places;
}

inline std::vector<int> range(int first, int end) {
    std::vector<int> values;
    for (int value = first; value < end; ++value) values.push_back(value);
    return values;
}

}  // namespace numira::nimtest
