// A whole game of the memory game on the board dealt at a given clock that ends with
// both players at the same positive score, as script lines for the program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "games/memory/pexeso_screen_fixture.h"

namespace numira::pexesotest {

enum class Choice { Claim, Pass, Discard };

struct Turn {
    int firstIndex;
    int secondIndex;
    Choice choice;
    int property = 0;
};

struct Removal {
    int firstIndex;
    int secondIndex;
    Choice choice;
    int property;
};

// A game on the dealt board that ends with both players at the same score: player 1
// claims one pair of multiples of 5 (2 points) and pairs of equal parity (1 point
// each); player 2 claims pairs of equal parity and discards the one pair of mixed
// parity left over, if any. Player 1 passes at the start as often as player 2 has more
// pairs to take.
struct TiePlan {
    std::vector<Turn> turns;
    int score = 0;
};

inline TiePlan planTie(const std::array<int, kBoardCards>& numbers) {
    std::vector<int> rest(kBoardCards);
    std::iota(rest.begin(), rest.end(), 0);
    std::vector<int> fives;
    for (int index : rest)
        if (numbers[index] % 5 == 0 && fives.size() < 2) fives.push_back(index);
    EXPECT_EQ(fives.size(), 2u);
    std::vector<int> evens, odds;
    for (int index : rest) {
        if (index == fives[0] || index == fives[1]) continue;
        (numbers[index] % 2 == 0 ? evens : odds).push_back(index);
    }
    std::vector<Removal> parityPairs;
    for (std::size_t i = 0; i + 1 < evens.size(); i += 2)
        parityPairs.push_back({evens[i], evens[i + 1], Choice::Claim, 1});
    for (std::size_t i = 0; i + 1 < odds.size(); i += 2)
        parityPairs.push_back({odds[i], odds[i + 1], Choice::Claim, 2});
    const bool mixedLeft = evens.size() % 2 == 1;
    const int parity = static_cast<int>(parityPairs.size());
    const int secondClaims = (parity + 2 + (mixedLeft ? 1 : 0)) / 2;
    const int firstClaims = parity - secondClaims;

    std::vector<Removal> first{{fives[0], fives[1], Choice::Claim, 7}};
    std::vector<Removal> second;
    if (mixedLeft) second.push_back({evens.back(), odds.back(), Choice::Discard, 0});
    for (int i = 0; i < parity; ++i) (i < firstClaims ? first : second).push_back(parityPairs[i]);

    TiePlan plan;
    plan.score = 2 + firstClaims;
    EXPECT_EQ(plan.score, secondClaims - (mixedLeft ? 1 : 0));
    std::size_t nextFirst = 0, nextSecond = 0;
    auto take = [&](const Removal& r) { plan.turns.push_back({r.firstIndex, r.secondIndex, r.choice, r.property}); };
    // Player 1 passes on the pair player 2 takes next.
    for (std::size_t extra = second.size() - first.size(); extra > 0; --extra) {
        const Removal& r = second[nextSecond++];
        plan.turns.push_back({r.firstIndex, r.secondIndex, Choice::Pass});
        take(r);
    }
    while (nextFirst < first.size()) {
        take(first[nextFirst++]);
        take(second[nextSecond++]);
    }
    EXPECT_EQ(nextSecond, second.size());
    return plan;
}

inline std::vector<std::string> turnLines(const Turn& turn) {
    std::vector<std::string> lines{clickLine(cardPoint(placeOfIndex(turn.firstIndex))),
                                   clickLine(cardPoint(placeOfIndex(turn.secondIndex)))};
    switch (turn.choice) {
        case Choice::Claim: lines.push_back(clickLine(propertyPoint(turn.property))); break;
        case Choice::Pass: lines.push_back(clickLine(passPoint())); break;
        case Choice::Discard: lines.push_back(clickLine(discardPoint())); break;
    }
    return lines;
}

}  // namespace numira::pexesotest
