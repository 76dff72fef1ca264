// The NIM screen in the whole program, run by numira-drive: reached from the menu and
// from the games menu, played, and left through the navigation bar's log-out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/work_dir.h"

namespace numira {
namespace {

using testing::kLogInPupil;
using testing::runDrive;
using testing::WorkDir;

// The transcript without the pictures drawn (texts and events stay).
std::string withoutBitmaps(const std::string& transcript) {
    std::string kept;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("bitmap ")) kept += line + "\n";
    return kept;
}

TEST(NimDrive, ComputerOpensOnScreen32AndTheBarLeadsAwayAndLogsOut) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string script = std::string(kLogInPupil) +
                               "menu 40023\n"
                               "texts\n"
                               // Hard play, the computer opens; then a new game.
                               "click 634 427\ncheck 1132\ncheck 1137\npress 1\n"
                               "click 634 410\n"
                               "texts\n"
                               // Two bottles on the tray, then away and back through the games menu.
                               "click 287 459\nclick 262 459\n"
                               "click 230 540\nclick 300 400\n"
                               "texts\n"
                               "click 490 388\n"
                               "texts\n"
                               "click 20 540\npress 1081\n";

    const auto result = runDrive(folder, script, "--clock 1700000000");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(withoutBitmaps(result.transcript),
              "screen 0\n"
              "title \"Numira, v1.0\"\n"
              "write DATA/skore.dat\n"
              "dialog ULogin\n"
              "title \"Numira, v1.0 - Ján Novák, 6.B\"\n"
              "end ULogin 1\n"
              "screen 32\n"
              "text 625 90 #000000 \"Ján\"\n"
              "text 625 187 #000000 \"45\"\n"
              "text 625 229 #000000 \"0\"\n"
              "text 625 262 #000000 \"45\"\n"
              "text 625 316 #000000 \"7\"\n"
              "dialog Hry32Nastavenia\n"
              "end Hry32Nastavenia 1\n"
              "text 625 90 #000000 \"Ján\"\n"
              "text 625 187 #000000 \"45\"\n"
              "text 625 229 #000000 \"5\"\n"
              "text 625 262 #000000 \"40\"\n"
              "text 625 316 #000000 \"7\"\n"
              "text 320 338 #BE2D2D \"Počítač zobral 5 fliaš.\"\n"
              "screen 3\n"
              "screen 32\n"
              "text 625 90 #000000 \"Ján\"\n"
              "text 625 187 #000000 \"45\"\n"
              "text 625 229 #000000 \"5\"\n"
              "text 625 262 #000000 \"40\"\n"
              "text 625 316 #000000 \"7\"\n"
              "text 320 338 #BE2D2D \"Počítač zobral 5 fliaš.\"\n"
              // 40 - 2 = 38 left; the computer takes 6 and leaves 32.
              "text 625 90 #000000 \"Ján\"\n"
              "text 625 187 #000000 \"45\"\n"
              "text 625 229 #000000 \"13\"\n"
              "text 625 262 #000000 \"32\"\n"
              "text 625 316 #000000 \"7\"\n"
              "text 320 338 #BE2D2D \"Počítač zobral 6 fliaš.\"\n"
              "title \"Numira, v1.0\"\n"
              "screen 0\n"
              "write DATA/skore.dat\n"
              "write DATA/users.dat\n"
              "dialog ULogin\n"
              "end ULogin 1081\n"
              "exit 0\n");
}

}  // namespace
}  // namespace numira
