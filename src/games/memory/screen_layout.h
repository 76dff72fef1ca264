// Where things are on screen 31, the memory game: the card places, the player panel
// and the right-hand column of properties, options and buttons. Click and hover rows
// are inclusive on all four sides; redraw rectangles are drawing rectangles.
#pragma once

#include <array>
#include <string>

#include "games/memory/properties.h"
#include "games/memory/rules.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "ui/nav_bar.h"

namespace numira::pexeso_layout {

inline constexpr NavTargets kNavTargets{kGamesMenu, std::nullopt};

// Card places: 45 x 45 pixels, 47 apart, the first at (4, 53).
inline constexpr int kCardLeft = 4;
inline constexpr int kCardTop = 53;
inline constexpr int kCardPitch = 47;
inline constexpr int kCardSize = 45;

constexpr Point cardPosition(CardPlace place) {
    return {kCardLeft + kCardPitch * place.column, kCardTop + kCardPitch * place.row};
}
// What a redraw of one place covers.
constexpr Rect cardRect(CardPlace place) {
    const Point at = cardPosition(place);
    return Rect::fromSize(at.x, at.y, kCardSize, kCardSize);
}
// A click area is one pixel wider and taller than the picture.
constexpr Rect cardClickArea(CardPlace place) {
    const Point at = cardPosition(place);
    return Rect::inclusive(at.x, at.y, at.x + kCardSize, at.y + kCardSize);
}

inline constexpr Rect kBoardRect{4, 53, 613, 521};

// The player panel: texts drawn at the top-left corner of each rectangle, which holds
// one 16-pixel line (the points line a little more).
inline constexpr Rect kPlayerCountRect = Rect::inclusive(625, 60, 640, 75);
// Above the name: "Na ťahu:" during a game, "Víťaz:" or "Víťazi:" after it (pictures).
inline constexpr Rect kPanelLabelRect = Rect::inclusive(623, 76, 702, 89);
inline constexpr Rect kPlayerNameRect = Rect::inclusive(625, 90, 794, 105);
inline constexpr Rect kPlayerScoreRect = Rect::inclusive(625, 110, 650, 125);
// The points of the row under the pointer ("1 bod", then "za výber" at kPointsWordsX),
// or two lines about a wrong claim.
inline constexpr Rect kPointsRect = Rect::inclusive(625, 135, 795, 164);
inline constexpr int kPointsTextTop = 140;
inline constexpr int kPointsWordsX = 690;

// The scoreboard in the bottom strip: one cell per player, name (with the points of
// the last choice at the cell's right) over the score; the player on turn, or after
// the game the winners, on a light sun field.
inline constexpr Rect kScoreboardRect{277, 525, 697, 559};
inline constexpr int kScoreboardCellWidth = 84;
constexpr Rect scoreboardCell(int player) {
    const int left = kScoreboardRect.left + 1 + kScoreboardCellWidth * player;
    return {left, kScoreboardRect.top + 1, left + kScoreboardCellWidth - 1, kScoreboardRect.bottom - 1};
}
inline constexpr Rgb kTurnField{255, 236, 160};  // the palette's sun, lightened
inline constexpr Rgb kGainInk{46, 125, 50};      // grass, darkened
inline constexpr Rgb kLossInk{200, 40, 40};      // coral, darkened
inline constexpr Rgb kMutedInk{110, 112, 128};   // the panel's quiet labels
inline constexpr int kWrongClaimPauseMs = 1400;  // the wrong claim is read with the cards up

// The right-hand column: a row is its marker, drawn at (624, markerY), and the label
// beside it; the whole row reacts, x 624..795.
inline constexpr int kColumnLeft = 624;
inline constexpr int kColumnRight = 795;

struct ColumnRow {
    int top;
    int bottom;
    int markerY;

    constexpr Rect area() const { return Rect::inclusive(kColumnLeft, top, kColumnRight, bottom); }
    constexpr Point marker() const { return {kColumnLeft, markerY}; }
};

enum class ChoiceAction { Property, Pass, Discard };

// What the player can choose while both cards are up, top to bottom.
struct ChoiceRow {
    ChoiceAction action;
    int property;  // 1..9 for ChoiceAction::Property
    ColumnRow row;
    int shownPoints;  // the points line while the pointer is on the row
};

inline constexpr std::array<ChoiceRow, 11> kChoiceRows{{
    {ChoiceAction::Property, 1, {173, 188, 177}, kPexesoProperties[0].points},
    {ChoiceAction::Property, 2, {189, 204, 193}, kPexesoProperties[1].points},
    {ChoiceAction::Property, 3, {206, 221, 210}, kPexesoProperties[2].points},
    {ChoiceAction::Property, 4, {223, 238, 227}, kPexesoProperties[3].points},
    {ChoiceAction::Property, 5, {242, 257, 246}, kPexesoProperties[4].points},
    {ChoiceAction::Property, 6, {260, 275, 264}, kPexesoProperties[5].points},
    {ChoiceAction::Property, 7, {279, 294, 283}, kPexesoProperties[6].points},
    {ChoiceAction::Property, 8, {298, 313, 302}, kPexesoProperties[7].points},
    {ChoiceAction::Property, 9, {315, 330, 319}, kPexesoProperties[8].points},
    {ChoiceAction::Pass, 0, {350, 365, 354}, kPexesoOptions[0].shownPoints},
    {ChoiceAction::Discard, 0, {367, 382, 371}, kPexesoOptions[1].shownPoints},
}};

enum class PexesoButton { NewGame, Settings, Rules, BestScores };

struct ButtonRow {
    PexesoButton button;
    ColumnRow row;
};

inline constexpr std::array<ButtonRow, 4> kButtonRows{{
    {PexesoButton::NewGame, {403, 418, 407}},
    {PexesoButton::Settings, {420, 435, 424}},
    {PexesoButton::Rules, {438, 453, 442}},
    {PexesoButton::BestScores, {455, 470, 459}},
}};

// Pictures; the markers' normal looks are also part of the background.
inline constexpr const char* kBackground = "bmp/matpex/tmpl.bmp";
inline constexpr const char* kCardBack = "bmp/matpex/kartaF.bmp";
inline constexpr const char* kEmptyPlace = "bmp/matpex/kartaB.bmp";
inline constexpr const char* kChoiceMarker = "bmp/matpex/tz.bmp";
inline constexpr const char* kChoiceMarkerLit = "bmp/matpex/sz.bmp";
inline constexpr const char* kButtonMarker = "bmp/matpex/sm.bmp";
inline constexpr const char* kButtonMarkerLit = "bmp/matpex/tm.bmp";
// A row's marker and label as one picture at (kRowStripLeft, the row's top), for the
// hover: rows 1..9 the properties, 10 and 11 the options, 12..15 the buttons.
inline constexpr int kRowStripLeft = 622;
inline constexpr int kRowStripRight = 796;  // inclusive
constexpr Rect rowStripArea(const ColumnRow& row) { return Rect::inclusive(kRowStripLeft, row.top, kRowStripRight, row.bottom); }
const std::string& rowStripPicture(int row, bool lit);  // "bmp/matpex/r01n.bmp", "…r01a.bmp"
inline constexpr int kFirstButtonStrip = 12;

inline constexpr const char* kOnTurnLabel = "bmp/matpex/natahu.bmp";
inline constexpr const char* kWinnerLabel = "bmp/matpex/vitaz.bmp";
inline constexpr const char* kWinnersLabel = "bmp/matpex/vitazi.bmp";
inline constexpr const char* kNoWinnerLabel = "bmp/matpex/koniec.bmp";

}  // namespace numira::pexeso_layout
