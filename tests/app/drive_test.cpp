// The driver end to end: start-up, shut-down and the refusal of a small screen.
#include <gtest/gtest.h>

#include <QImage>

#include "support/work_dir.h"

namespace numira {
namespace {

using testing::kLogInPupil;
using testing::runDrive;
using testing::WorkDir;

TEST(Drive, CloseRunsTheShutDownAndEndsWithZero) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    auto result = runDrive(folder, std::string(kLogInPupil) + "close\n");
    EXPECT_EQ(result.exitCode, 0);
    // Searching backwards from position 0 ties the match to the start: these must be the first two
    // lines of the transcript, with nothing reported before them.
    EXPECT_EQ(result.transcript.rfind("screen 0\ntitle \"Numira, v1.0\"\n", 0), 0u) << result.transcript;
    EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.rfind("exit 0\n"), std::string::npos);
}

// A screen that is too small counts as an ordinary end, hence exit code 0. The message alone is
// not enough: the log-in dialog must not appear either, so the program has to stop before it.
TEST(Drive, SmallScreenShowsTheResolutionMessageAndEnds) {
    WorkDir folder;
    folder.writeDefaultDataFiles();
    auto result = runDrive(folder, "click 400 400\n", "--screen 640x480");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.transcript.find("message \"NUMIRA\" info \"Tento program vyžaduje rozlíšenie obrazovky "
                                     "800x600 a vyššie.\""),
              std::string::npos)
        << result.transcript;
    EXPECT_EQ(result.transcript.find("dialog ULogin"), std::string::npos);
}

// The order of the script decides which errors appear. The click comes while ULogin is still open,
// so it is refused; the second "press 1" comes after the log-in lines, when there is no dialog
// left to press in. Exit code 0 at the end shows that close was still carried out after all the
// failed commands.
TEST(Drive, ReportsScriptErrorsAndGoesOn) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    auto result = runDrive(folder, "# a comment\nfly away\npress 1\nclick 1 1\n" + std::string(kLogInPupil) +
                                       "press 1\ntype 3 12\nclose\n");
    EXPECT_NE(result.transcript.find("error click: a dialog is open (ULogin)"), std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.find("error unknown command \"fly\""), std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.find("error press: no dialog is open"), std::string::npos);
    EXPECT_NE(result.transcript.find("error type: no answer box 3"), std::string::npos);
    EXPECT_EQ(result.exitCode, 0);
}

// The dialog has to be shot before "press 1", which completes the log-in and takes the dialog
// away; the second shot then shows the window itself.
TEST(Drive, ShotsShowWhatTheWindowShows) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string screen = (folder.path() / "screen.png").string();
    const std::string dialog = (folder.path() / "dialog.png").string();
    // In the log-in dialog: its picture, the name typed over the selected placeholder.
    auto result =
        runDrive(folder, "type jano\nshot " + dialog + "\nkey tab\ntype tajne\npress 1\nshot " + screen + "\nclose\n");
    EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
    const QImage screenPicture(QString::fromStdString(screen));
    EXPECT_EQ(screenPicture.size(), QSize(800, 560)) << "the rows the window shows";
    const QImage dialogPicture(QString::fromStdString(dialog));
    // Stops here if the file did not load: a null image has width 0 and would pass the width check
    // below without showing anything.
    ASSERT_FALSE(dialogPicture.isNull());
    // Narrower than the 800 pixel window, so the shot holds the dialog alone and not the whole
    // screen.
    EXPECT_LT(dialogPicture.width(), 800);
    // Somewhere in it the typed name is drawn: dark ink on the field's white.
    int dark = 0;
    // Each comparison adds 1 for a pixel with a grey value under 80. The count runs over the whole
    // picture, not only the name field.
    for (int y = 0; y < dialogPicture.height(); ++y)
        for (int x = 0; x < dialogPicture.width(); ++x) dark += qGray(dialogPicture.pixel(x, y)) < 80;
    EXPECT_GT(dark, 20);
}

// The shot stands ahead of the log-in lines, so it is taken while the log-in is still pending.
TEST(Drive, ShotWritesAPictureOfTheScreen) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string shot = (folder.path() / "splash.png").string();
    auto result = runDrive(folder, "texts\nshot " + shot + "\n" + std::string(kLogInPupil) + "close\n");
    EXPECT_NE(result.transcript.find("bitmap 0 0 bmp/numira.bmp"), std::string::npos) << result.transcript;
    EXPECT_TRUE(folder.exists("splash.png"));
}

}  // namespace
}  // namespace numira
