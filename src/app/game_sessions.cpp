/*
 * Fits the memory game and NIM, whose screen functions take a room, to a program that hands round
 * Program and Host. Each event builds a room for one call and passes it to the overload of the
 * same name that takes a room. The other functions prepare the games at start-up and at a change
 * of user, and open their screens from the menu bar or the games menu.
 */
#include "app/game_sessions.h"

#include "app/navigator.h"
#include "app/page_controls.h"
#include "app/screen_table.h"

namespace numira {
namespace {

// The navigator and the room are locals that end with this call, so the action must do its work at
// once and keep no reference to either.
template <typename Action>
void withMemoryRoom(Program& program, Host& host, Action action) {
    ProgramNavigator navigator(program, host);
    MemoryRoom room{program.memory, program.random, navigator, &program.shell.hoverLights};
    action(room);
}

template <typename Action>
void withNimRoom(Program& program, Host& host, Action action) {
    ProgramNavigator navigator(program, host);
    NimRoom room{program.nim, program.random, navigator, &program.shell.hoverLights};
    action(room);
}

}  // namespace

void paintPexesoScreen(Program& program, Host& host, Canvas& canvas) {
    withMemoryRoom(program, host, [&](MemoryRoom& room) { paintPexesoScreen(room, host, canvas); });
}
void clickPexesoScreen(Program& program, Host& host, int x, int y) {
    withMemoryRoom(program, host, [&](MemoryRoom& room) { clickPexesoScreen(room, host, x, y); });
}
void hoverPexesoScreen(Program& program, Host& host, int x, int y) {
    withMemoryRoom(program, host, [&](MemoryRoom& room) { hoverPexesoScreen(room, host, x, y); });
}
void paintNimScreen(Program& program, Host& host, Canvas& canvas) {
    withNimRoom(program, host, [&](NimRoom& room) { paintNimScreen(room, host, canvas); });
}
void clickNimScreen(Program& program, Host& host, int x, int y) {
    withNimRoom(program, host, [&](NimRoom& room) { clickNimScreen(room, host, x, y); });
}
void hoverNimScreen(Program& program, Host& host, int x, int y) {
    withNimRoom(program, host, [&](NimRoom& room) { hoverNimScreen(room, host, x, y); });
}

bool pexesoResetWithBestScores(Program& program, Host& host) {
    return pexesoResetWithBestScores(program.memory, program.random, host);
}

bool writeBestScores(Program& program, Host& host, bool atShutDown) {
    return writeBestScores(program.memory, host, atShutDown);
}

// startUp and switchAccount call this before resetUserState, whose gamesForPupil then puts in the
// player names.
void nimStartUp(Program& program) { nimSetDefaults(program.nim); }

void gamesForPupil(Program& program) {
    // Without an account the name is empty, and both games are still given it.
    const std::string firstName = program.users.currentIsAccount ? program.users.current.name : std::string();
    pexesoDefaultNames(program.memory, firstName);
    nimDefaultNames(program.nim, firstName);
}

void enterPexesoScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kMemoryGameScreen);
    // This sets the menu command apart from openPexesoFromGamesMenu, which leaves the flag as it
    // was.
    program.memory.gameRunning = false;
}

void enterNimScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kNimGameScreen);
}

void openPexesoFromGamesMenu(Program& program, Host& host) { goToScreen(program, host, kMemoryGameScreen); }

}  // namespace numira
