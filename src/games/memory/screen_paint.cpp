// Painting screen 31: the background with its labels, the navigation bar, the card
// backs, the cards turned up in the current turn, the player panel and the scoreboard.
#include <string>

#include "games/memory/points_text.h"
#include "games/memory/screen.h"
#include "games/memory/screen_layout.h"
#include "ui/bitmap_drawing.h"
#include "ui/nav_bar.h"
#include "ui/slovak_plural.h"

namespace numira {

using namespace pexeso_layout;

namespace {

bool showsFinishedGame(const PexesoGame& game) { return !game.gameRunning && game.finishedGame.has_value(); }

bool isWinner(const PexesoFinalScores& result, int player) {
    for (int winner : result.winners)
        if (winner == player) return true;
    return false;
}

// "+2" or "-1" for the last choice's points.
std::string signedPoints(int points) { return (points > 0 ? "+" : "") + std::to_string(points); }

// During a game (and before one) the player on turn; after a game its winners, their
// names joined and their score.
void drawPlayerPanel(const PexesoGame& game, Host& host, Canvas& canvas) {
    const Point label{kPanelLabelRect.left, kPanelLabelRect.top};
    if (showsFinishedGame(game)) {
        const PexesoFinalScores& result = *game.finishedGame;
        const std::size_t winners = result.winners.size();
        drawBitmapFile(host, canvas, label.x, label.y,
                       winners == 0   ? kNoWinnerLabel
                       : winners == 1 ? kWinnerLabel
                                      : kWinnersLabel);
        std::string names;
        for (int winner : result.winners) names += (names.empty() ? "" : ", ") + result.players[winner].name;
        canvas.drawText(kPlayerNameRect, winners == 0 ? "nikto" : names);
        if (winners > 0) canvas.drawText(kPlayerScoreRect, std::to_string(result.players[result.winners[0]].score));
        return;
    }
    drawBitmapFile(host, canvas, label.x, label.y, kOnTurnLabel);
    const PexesoPlayer& player = game.playerOnTurn();
    canvas.drawText(kPlayerNameRect, player.name);
    canvas.drawText(kPlayerScoreRect, std::to_string(player.score));
}

void drawPointsLine(const PexesoGame& game, Canvas& canvas) {
    if (const PexesoProperty* wrong = findPexesoProperty(game.wrongClaimProperty)) {
        canvas.selectFont(PageFont::Narrow);
        canvas.setTextColor(kLossInk);
        canvas.drawText(kPointsRect, wrong->wrongClaim);
        canvas.selectFont(PageFont::Regular);
        canvas.setTextColor(kBlack);
        return;
    }
    const std::string points = hoverPointsText(game.hoverPoints);
    if (points.empty()) return;
    canvas.drawText(Rect{kPointsRect.left, kPointsTextTop, kPointsWordsX, kPointsRect.bottom}, points);
    canvas.setTextColor(kMutedInk);
    canvas.drawText(Rect{kPointsWordsX, kPointsTextTop, kPointsRect.right, kPointsRect.bottom}, "za výber");
    canvas.setTextColor(kBlack);
}

void drawScoreboard(const PexesoGame& game, Canvas& canvas) {
    const bool finished = showsFinishedGame(game);
    const int count = finished ? static_cast<int>(game.finishedGame->players.size()) : game.playerCount;
    for (int player = 0; player < count; ++player) {
        const PexesoPlayer& shown = finished ? game.finishedGame->players[player] : game.players[player];
        const Rect cell = scoreboardCell(player);
        const bool lit = finished ? isWinner(*game.finishedGame, player) : player == game.currentPlayer;
        canvas.fillRect(cell, lit ? kTurnField : kWhite);
        const Rect nameLine{cell.left + 4, cell.top, cell.right - 2, cell.top + kPageLineHeight};
        const Rect scoreLine{cell.left + 4, cell.top + kPageLineHeight, cell.right - 2, cell.bottom};
        // The points of the last choice stand at the right of the name's line.
        const bool changed =
            !finished && game.lastTurn && game.lastTurn->player == player && game.lastTurn->pointsChange != 0;
        const std::string change = changed ? signedPoints(game.lastTurn->pointsChange) : std::string();
        const int nameRight = changed ? nameLine.right - canvas.textWidth(change) - 3 : nameLine.right;
        canvas.setTextColor(kBlack);
        canvas.selectFont(PageFont::Narrow);
        canvas.drawText(Rect{nameLine.left, nameLine.top, nameRight, nameLine.bottom}, shown.name);
        canvas.selectFont(PageFont::Regular);
        if (changed) {
            canvas.setTextColor(game.lastTurn->pointsChange > 0 ? kGainInk : kLossInk);
            canvas.drawText(nameLine, change, TextAlign::Right);
            canvas.setTextColor(kBlack);
        }
        canvas.drawText(scoreLine, countWithNoun(shown.score, kPointsForms));
    }
}

}  // namespace

void paintPexesoScreen(MemoryRoom& room, Host& host, Canvas& canvas) {
    const PexesoGame& game = room.memory;
    drawBitmapFile(host, canvas, 0, 0, kBackground);
    drawNavBar(host, canvas, kNavTargets);
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const CardPlace place{row, column};
            if (!game.card(place).onBoard) continue;
            const Point at = cardPosition(place);
            drawBitmapFile(host, canvas, at.x, at.y, kCardBack);
        }
    }
    // The faces of this turn are drawn too, so that a dialog or another window over the
    // board loses nothing.
    for (const CardPlace& place : pexesoTurnedUpCards(game)) {
        const Point at = cardPosition(place);
        drawBitmapFile(host, canvas, at.x, at.y, cardFacePicture(game.card(place).number));
    }

    // Each text stays inside the rectangle that its redraw covers, so a long name
    // leaves nothing behind when the next player's name replaces it.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    canvas.drawText(kPlayerCountRect, std::to_string(game.playerCount));
    drawPlayerPanel(game, host, canvas);
    drawPointsLine(game, canvas);
    drawScoreboard(game, canvas);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

void paintPexesoPointsLine(const PexesoGame& game, Canvas& canvas) {
    canvas.fillRect(kPointsRect, kWhite);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    drawPointsLine(game, canvas);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace numira
