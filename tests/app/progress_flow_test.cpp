// The pupil's progress through the driver, as a pupil goes: the exercise page's points
// line and button marks, the topic menu's stars and the section buttons' marks, for a
// fresh pupil, after solving, and after a log-out and log-in (the best points kept,
// the exercises fresh); the accounts file keeps its record format.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_screens.h"
#include "platform/geometry.h"
#include "support/work_dir.h"

namespace numira {
namespace {

using testing::kLogInPupil;
using testing::runDrive;
using testing::WorkDir;

// Lines of a script, one after another.
std::string lines(std::initializer_list<const char*> parts) {
    std::string script;
    for (const char* part : parts) script += std::string(part) + "\n";
    return script;
}

const std::string kToTopicMenu = lines({"click 400 400", "click 100 100"});
// From the topic menu: topic 1's first page, then its exercise page.
const std::string kToTopic1Exercises = lines({"click 150 260", "click 700 215"});
const std::string kLogOutAndIn = lines({"click 45 540"}) + kLogInPupil;

// Topic 1's exercises and answers that are right or wrong.
const std::vector<std::string> kRight1{"28", "19", "7", "3"};
const std::vector<std::string> kRight2{"2148", "15", "5237", "17"};
const std::vector<std::string> kRight3{"1000", "99999", "20", "3"};
const std::vector<std::string> kRight4{"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "7"};
const std::vector<std::string> kRight5{"1", "4", "2"};
const std::vector<std::string> kWrong{"1"};

// Selects the exercise (its button's column) and checks each set of answers in turn.
std::string solve(int exercise, const std::vector<std::vector<std::string>>& tries) {
    std::string script = "click " + std::to_string(20 + 84 * (exercise - 1)) + " 80\n";
    for (const auto& answers : tries) {
        for (std::size_t box = 0; box < answers.size(); ++box)
            script += "type " + std::to_string(box + 1) + " " + answers[box] + "\n";
        script += "click 570 500\n";
    }
    return script;
}

// 1 right at once, 2 right after a wrong answer, 3 wrong twice, 4 and 5 right at
// once: 2 + 1 + 0 + 2 + 2 points.
const std::string kSolveTopic1Mixed = solve(1, {kRight1}) + solve(2, {kWrong, kRight2}) + solve(3, {kWrong, kWrong}) +
                                      solve(4, {kRight4}) + solve(5, {kRight5});
// All five right at once: the topic's maximum.
const std::string kSolveTopic1AtOnce =
    solve(1, {kRight1}) + solve(2, {kRight2}) + solve(3, {kRight3}) + solve(4, {kRight4}) + solve(5, {kRight5});

// The blocks of drawn entries the script's `texts` commands wrote, in order.
std::vector<std::vector<std::string>> drawnBlocks(const std::string& transcript) {
    std::vector<std::vector<std::string>> blocks;
    bool inBlock = false;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        const bool drawn = line.rfind("bitmap ", 0) == 0 || line.rfind("text ", 0) == 0;
        if (drawn && !inBlock) blocks.emplace_back();
        if (drawn) blocks.back().push_back(line);
        inBlock = drawn;
    }
    return blocks;
}

bool has(const std::vector<std::string>& block, const std::string& entry) {
    for (const std::string& line : block)
        if (line == entry) return true;
    return false;
}

std::string text(int x, int y, const std::string& words) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " #000000 \"" + words + "\"";
}
std::string bitmap(int x, int y, const std::string& path) {
    return "bitmap " + std::to_string(x) + " " + std::to_string(y) + " " + path;
}

// The topic menu's plates: where each topic's star goes and its maximum.
struct Plate {
    int x, y;
    int maximum;
};
constexpr Plate kPlates[] = {{302, 248, 10}, {591, 284, 10}, {379, 348, 12}, {683, 373, 12}, {445, 429, 10}};

void expectMenuProgress(const std::vector<std::string>& menu, int topic1Best, int topic1Level) {
    for (int topic = 1; topic <= 5; ++topic) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        const Plate& plate = kPlates[topic - 1];
        const int best = topic == 1 ? topic1Best : 0;
        const int level = topic == 1 ? topic1Level : 0;
        EXPECT_TRUE(
            has(menu, bitmap(plate.x, plate.y,
                             "bmp/temy/hviezda" + std::to_string(topic) + "_" + std::to_string(level) + ".bmp")));
        EXPECT_TRUE(
            has(menu, text(plate.x + 28, plate.y + 5, std::to_string(best) + " / " + std::to_string(plate.maximum))));
    }
}

// Marks of topic 1's five buttons as "" (not tried), "r", "h" or "f"; `selected` has the selected look.
void expectButtons(const std::vector<std::string>& page, const std::vector<std::string>& marks, int selected) {
    for (int exercise = 1; exercise <= 5; ++exercise) {
        const std::string look = exercise == selected ? "s" : "n";
        EXPECT_TRUE(has(page, bitmap(10 + 84 * (exercise - 1), 60,
                                     "bmp/su/" + std::to_string(exercise) + look + marks[exercise - 1] + ".bmp")))
            << "exercise " << exercise;
    }
}

constexpr Point kSectionMarkers[] = {{773, 114}, {773, 145}, {772, 179}, {772, 212}};

// The section markers of a topic page: "current", "opened" or "plain" per section.
void expectSections(const std::vector<std::string>& page, const std::vector<std::string>& looks) {
    for (int section = 1; section <= 4; ++section) {
        const std::string& look = looks[section - 1];
        const char* picture = look == "current"  ? "bmp/tmpl30.bmp"
                              : look == "opened" ? "bmp/otvorena.bmp"
                                                 : "bmp/tmpl31.bmp";
        const Point at = kSectionMarkers[section - 1];
        EXPECT_TRUE(has(page, bitmap(at.x, at.y, picture))) << "section " << section << " " << look;
    }
}

std::vector<std::string> fileLines(const std::string& bytes) {
    std::vector<std::string> result;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

TEST(ProgressFlow, AFreshPupilSeesNothingDoneYet) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const auto result =
        runDrive(folder, std::string(kLogInPupil) + kToTopicMenu + "texts\n" + kToTopic1Exercises + "texts\nclose\n");
    const auto blocks = drawnBlocks(result.transcript);
    ASSERT_EQ(blocks.size(), 2u) << result.transcript;
    expectMenuProgress(blocks[0], 0, 0);
    EXPECT_TRUE(has(blocks[1], text(290, 533, "Body: 0 / 10 · najlepšie 0")));
    expectButtons(blocks[1], {"", "", "", "", ""}, 0);
    // The topic's first page was opened on the way.
    expectSections(blocks[1], {"opened", "plain", "plain", "current"});
}

TEST(ProgressFlow, SolvingShowsEverywhereAndTheBestStaysAfterLoggingInAgain) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string script =
        std::string(kLogInPupil) + kToTopicMenu +
        lines({"click 150 260", "click 700 150", "click 700 215"}) +  // topic 1, its second section, the exercises
        kSolveTopic1Mixed + "texts\n" +                               // [0] the page after solving
        "click 120 540\ntexts\n" +                                    // [1] the topic menu
        kLogOutAndIn + kToTopicMenu + "texts\n" +                     // [2] the menu after logging in again
        kToTopic1Exercises + "texts\n" +                              // [3] the exercise page again
        kSolveTopic1AtOnce + "click 120 540\ntexts\n" +               // [4] the menu at the maximum
        "menu 40011\npress 2\nclose\n";
    const auto result = runDrive(folder, script);
    EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
    const auto blocks = drawnBlocks(result.transcript);
    ASSERT_EQ(blocks.size(), 5u) << result.transcript;

    EXPECT_TRUE(has(blocks[0], text(290, 533, "Body: 7 / 10 · najlepšie 7")));
    expectButtons(blocks[0], {"r", "h", "f", "r", "r"}, 5);
    expectSections(blocks[0], {"opened", "opened", "plain", "current"});
    expectMenuProgress(blocks[1], 7, 8);  // 7 of 10: 8 twelfths of the star

    // A new log-in: the best is kept, the exercises and the opened sections start afresh.
    expectMenuProgress(blocks[2], 7, 8);
    EXPECT_TRUE(has(blocks[3], text(290, 533, "Body: 0 / 10 · najlepšie 7")));
    expectButtons(blocks[3], {"", "", "", "", ""}, 0);
    expectSections(blocks[3], {"opened", "plain", "plain", "current"});

    expectMenuProgress(blocks[4], 10, 12);  // the full star

    // The accounts file keeps its record: five texts, then the five topics' best points.
    const auto record = fileLines(folder.readFile("DATA/users.dat"));
    ASSERT_EQ(record.size(), 10u) << folder.readFile("DATA/users.dat");
    EXPECT_EQ(record[3], "jano");
    EXPECT_EQ(std::vector<std::string>(record.begin() + 5, record.end()),
              (std::vector<std::string>{"10", "0", "0", "0", "0"}));
}

// The star drawn as the screen shows it: mist while nothing is done, sun at the maximum.
TEST(ProgressFlow, TheStarFillsOnTheScreen) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string before = (folder.path() / "before.png").string();
    const std::string after = (folder.path() / "after.png").string();
    const auto result =
        runDrive(folder, std::string(kLogInPupil) + kToTopicMenu + "shot " + before + "\n" + kToTopic1Exercises +
                             kSolveTopic1AtOnce + "click 120 540\nshot " + after + "\nclose\n");
    EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
    const QImage empty(QString::fromStdString(before));
    const QImage full(QString::fromStdString(after));
    ASSERT_FALSE(empty.isNull());
    ASSERT_FALSE(full.isNull());
    // Points inside the star of topic 1, from its middle up and down.
    for (const Point at : {Point{316, 262}, Point{316, 258}, Point{316, 264}}) {
        EXPECT_EQ(QColor(empty.pixel(at.x, at.y)), QColor(0xE3, 0xE7, 0xEE)) << at.x << "," << at.y;
        EXPECT_EQ(QColor(full.pixel(at.x, at.y)), QColor(0xFF, 0xD2, 0x3F)) << at.x << "," << at.y;
    }
    // Topic 2's star stays empty.
    EXPECT_EQ(QColor(full.pixel(605, 298)), QColor(0xE3, 0xE7, 0xEE));
}

// The star's level: twelfths of the topic's maximum rounded down, full only at the
// maximum, never outside 0..12 for a hand-edited best.
TEST(ProgressStar, LevelIsTheShareOfTheMaximum) {
    struct Case {
        int topic;
        int best;
        const char* picture;
    };
    const Case cases[] = {
        {1, 0, "bmp/temy/hviezda1_0.bmp"},   {1, 1, "bmp/temy/hviezda1_1.bmp"},   {1, 7, "bmp/temy/hviezda1_8.bmp"},
        {1, 9, "bmp/temy/hviezda1_10.bmp"},  {1, 10, "bmp/temy/hviezda1_12.bmp"}, {3, 11, "bmp/temy/hviezda3_11.bmp"},
        {3, 12, "bmp/temy/hviezda3_12.bmp"}, {4, 6, "bmp/temy/hviezda4_6.bmp"},   {5, 25, "bmp/temy/hviezda5_12.bmp"},
        {2, -3, "bmp/temy/hviezda2_0.bmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(topicProgressPicture(c.topic, c.best), c.picture) << c.topic << " " << c.best;
}

}  // namespace
}  // namespace numira
