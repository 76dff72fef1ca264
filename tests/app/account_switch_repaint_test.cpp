// After every account switch of the menu (new account or open account,
// completed or cancelled) the window shows the fresh state: what a program just
// started would paint on the same screen, with no leftover of the previous
// pupil's work.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "app/game_sessions.h"
#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "exercises/exercise_pages.h"
#include "games/memory/screen_layout.h"
#include "users/account_flows.h"
#include "app/account_sessions.h"

namespace numira {
namespace {

using testing::eva;
using testing::jano;
using testing::logInLines;
using testing::ProgramParts;
using testing::WorkDir;
using testing::writeAccountsFolder;

// A program on its scripted host, started up, showing its window.
struct RunningProgram : ProgramParts {
    explicit RunningProgram(const WorkDir& folder) : ProgramParts(folder), events(program, host) {}
    ~RunningProgram() { host.setEventSink(nullptr); }
    void start() {
        ASSERT_TRUE(startUp(program, host));
        host.setEventSink(&events);
        host.showWindow();
    }
    void show(ScreenId screen) {
        program.shell.screen = screen;
        host.invalidate(std::nullopt, true);
        host.flushPaint();
    }
    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    ShellEvents events;
};

// Topic 1, exercise 1 solved: two points in its status cell.
void solveFirstExercise(RunningProgram& run) {
    run.click(exerciseColumn(1) + 10, 80);
    const char* answers[] = {"28", "19", "7", "3"};
    for (int box = 1; box <= 4; ++box) ASSERT_TRUE(run.host.typeIntoBox(box, answers[box - 1]));
    run.click(570, 500);
    ASSERT_EQ(run.program.exercises.results.slot(1, 1).points, 2);
}

// A three-player memory game with two faces up.
void turnUpTwoCards(RunningProgram& run) {
    PexesoGame& game = run.program.memory;
    game.playerCount = 3;
    pexesoNewGame(game, run.program.random, run.host.clockSeconds());
    game.gameRunning = true;
    run.host.invalidate(std::nullopt, true);
    run.host.flushPaint();
    for (CardPlace place : {CardPlace{0, 0}, CardPlace{4, 7}}) {
        const Rect area = pexeso_layout::cardClickArea(place);
        run.click(area.left + 5, area.top + 5);
    }
    ASSERT_EQ(pexesoTurnedUpCards(game).size(), 2u);
}

// NIM with three bottles carried and 42 left on the table.
void carryThreeBottles(RunningProgram& run) {
    NimGame& game = run.program.nim;
    game.carriedCount = 3;
    game.tableCount = 42;
    for (int cell = 42; cell < 45; ++cell) game.tableCells[static_cast<std::size_t>(cell)] = false;
    run.host.invalidate(std::nullopt, true);
    run.host.flushPaint();
}

struct SwitchCase {
    const char* what;
    ScreenId screen;
    std::function<void(RunningProgram&)> makeWork;
    AccountSwitch kind;
    const char* dialogLines;
    ScreenId screenAfter;
};

const SwitchCase kSwitchCases[] = {
    {"exercise page, Otvoriť cancelled", 213, solveFirstExercise, AccountSwitch::OpenAccount, "press 2\n", 213},
    {"exercise page, Nový cancelled", 213, solveFirstExercise, AccountSwitch::NewAccount, "key escape\n", 213},
    {"exercise page, Otvoriť completed", 213, solveFirstExercise, AccountSwitch::OpenAccount,
     "select 1047 eva\nset 1039 heslo\npress 1\npress 1033\n", kSplashScreen},
    {"memory game, Otvoriť cancelled", kMemoryGameScreen, turnUpTwoCards, AccountSwitch::OpenAccount, "press 2\n",
     kMemoryGameScreen},
    {"NIM, Nový cancelled", kNimGameScreen, carryThreeBottles, AccountSwitch::NewAccount, "press 2\n", kNimGameScreen},
};

TEST(AccountSwitch, TheWindowShowsTheFreshStateAfterwards) {
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano(), eva()});

        RunningProgram run(folder);
        run.start();
        run.lines(logInLines("jano", "tajne"));
        runLoginDialog(run.program, run.host);
        run.show(c.screen);
        c.makeWork(run);
        run.lines(c.dialogLines);
        switchAccount(run.program, run.host, c.kind);
        run.host.flushPaint();
        EXPECT_EQ(run.program.shell.screen, c.screenAfter);

        RunningProgram fresh(folder);
        fresh.start();
        // The same pupil as in `run`: the games' player 1 bears the pupil's name.
        fresh.program.users = run.program.users;
        gamesForPupil(fresh.program);
        fresh.show(c.screenAfter);
        EXPECT_TRUE(run.host.shot() == fresh.host.shot());
        EXPECT_EQ(run.host.editBoxes().size(), fresh.host.editBoxes().size());
    }
}

}  // namespace
}  // namespace numira
