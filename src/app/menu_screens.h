// The main menu (1), the topic menu (2) and the games menu (3).
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

// Each trio has the signatures of PaintFunction and PointerFunction, so that the screen table can
// hold its functions as plain pointers.
void paintMainMenu(Program& program, Host& host, Canvas& canvas);
void clickMainMenu(Program& program, Host& host, int x, int y);
void hoverMainMenu(Program& program, Host& host, int x, int y);

// The topic menu's progress of a topic: its star picture, filled to the share of the
// topic's maximum that `best` is (in twelfths, rounded down; full only at the maximum).
std::string topicProgressPicture(int topic, int best);

void paintTopicMenu(Program& program, Host& host, Canvas& canvas);
void clickTopicMenu(Program& program, Host& host, int x, int y);
void hoverTopicMenu(Program& program, Host& host, int x, int y);

// A click on a game button runs a function instead of following a listed target, so each game
// decides how it is entered.
void paintGamesMenu(Program& program, Host& host, Canvas& canvas);
void clickGamesMenu(Program& program, Host& host, int x, int y);
void hoverGamesMenu(Program& program, Host& host, int x, int y);

}  // namespace numira
