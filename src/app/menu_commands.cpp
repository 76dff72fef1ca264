/*
 * Looks up a menu command's code in a fixed table and runs the function beside it.
 * ShellEvents::onMenuCommand clears the last verdict before it calls in here.
 */
#include "app/menu_commands.h"

#include <array>

#include "app/game_sessions.h"
#include "app/lifecycle.h"
#include "app/page_controls.h"
#include "app/screen_table.h"
#include "app/account_sessions.h"
#include "teacher/teacher_room.h"

namespace numira {
namespace {

// Going to a screen from the menu first removes the answer boxes of every page.
template <ScreenId kTarget>
void goFromMenu(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kTarget);
}

struct MenuCommand {
    int code;
    void (*run)(Program&, Host&);
};

// The size is written by hand and must grow with the table. One too large would still compile and
// leave a last entry with code 0 and a null function, which a command 0 would then call.
constexpr std::array<MenuCommand, 15> kCommands{{
    {40001, [](Program& p, Host& h) { switchAccount(p, h, AccountSwitch::NewAccount); }},
    {40002, [](Program& p, Host& h) { switchAccount(p, h, AccountSwitch::OpenAccount); }},
    {40003, saveAccountsCommand},
    {40004, runChangesDialog},
    {40005,
     [](Program& p, Host& h) {
         destroyAllPageControls(p, h);
         logOut(p, h, true);
     }},
    {40006, goFromMenu<topicFirstPage(1)>},
    {40021, goFromMenu<topicFirstPage(2)>},
    {40007, goFromMenu<topicFirstPage(3)>},
    {40008, goFromMenu<topicFirstPage(4)>},
    {40009, goFromMenu<topicFirstPage(5)>},
    {40011, runPointsOverview},
    {40022, enterPexesoScreen},
    {40023, enterNimScreen},
    {40012, runAboutBox},
    {40024, [](Program& p, Host& h) { runClassOverview(p.users, h); }},
}};

}  // namespace

void runMenuCommand(Program& program, Host& host, int code) {
    program.shell.hoverLights.forget();
    // The loop does not stop at a match, so a code listed twice would run both its entries.
    for (const MenuCommand& command : kCommands)
        if (command.code == code) command.run(program, host);
}

}  // namespace numira
