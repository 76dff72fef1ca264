// A pupil whose log-in name is the text the log-in field shows before anybody has
// logged in is still a pupil: the log-out writes that account like any other.
#include <gtest/gtest.h>

#include "support/work_dir.h"

namespace numira {
namespace {

TEST(PlaceholderLogin, AnAccountNamedLikeThePlaceholderIsSavedAtLogOut) {
    testing::WorkDir folder;
    folder.writeDefaultDataFiles();
    folder.writeFile("DATA/users.dat", "Eva\nMal\xE1\n5.A\nPrihlasovacie meno\nheslo\n0\n0\n0\n0\n0");
    const auto result = testing::runDrive(folder,
                                          "set 1029 Prihlasovacie meno\nset 1030 heslo\npress 1\n"
                                          "menu 40005\npress 1081\n");
    EXPECT_NE(result.transcript.find("title \"Numira, v1.0 - Eva Malá, 5.A\""), std::string::npos) << result.transcript;
    const std::size_t logOut = result.transcript.find("title \"Numira, v1.0\"\n", 20);
    ASSERT_NE(logOut, std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.find("write DATA/users.dat", logOut), std::string::npos) << result.transcript;
    // Written means the plain password became a hash.
    EXPECT_EQ(folder.readFile("DATA/users.dat").find("\nheslo\n"), std::string::npos);
}

}  // namespace
}  // namespace numira
