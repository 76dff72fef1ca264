// Every picture any screen draws exists among the generated pictures and decodes:
// each screen is painted, the pointer is moved over a grid of points (hover pictures),
// and on the exercise pages every exercise is selected once. The grid is fine enough
// to fall into every hot area (the smallest are 15 pixels high and 20 wide).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "platform/dib.h"
#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "platform/scripted/test_host.h"
#include "support/every_screen.h"
#include "support/work_dir.h"

namespace numira {
namespace {

std::set<std::string> picturesDrawnBy(ScreenId code, bool probeHover, std::string& messages) {
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    std::ostringstream transcript;
    testing::TestHost host({folder.path()}, transcript);
    Program program;
    program.shell.screen = code;
    std::set<std::string> paths;
    // The record grows with every direct drawing until the next paint: read only what
    // is new.
    std::size_t seen = 0;
    int paints = host.paintCount();
    auto collect = [&] {
        const auto& drawn = host.drawnSinceLastPaint();
        if (host.paintCount() != paints || drawn.size() < seen) {
            paints = host.paintCount();
            seen = 0;
        }
        for (; seen < drawn.size(); ++seen)
            if (drawn[seen].rfind("bitmap ", 0) == 0) paths.insert(drawn[seen].substr(drawn[seen].rfind(' ') + 1));
    };
    dispatchPaint(program, host, host.directCanvas());
    collect();
    for (int y = 3; probeHover && y < kVisibleClientHeight; y += 14)
        for (int x = 3; x < kClientWidth; x += 18) {
            dispatchMouseMove(program, host, x, y);
            collect();
        }
    if (code == topicExercisePage(code / 10 % 10) && code >= 213 && code <= 253) {
        for (int exercise = 1; exercise <= 6; ++exercise) {
            dispatchClick(program, host, 10 + 84 * (exercise - 1) + 30, 80);
            program.shell.screen = code;
            dispatchPaint(program, host, host.directCanvas());
            collect();
        }
    }
    messages = transcript.str();
    return paths;
}

// Screens whose hover draws the same pictures share a key: the hover function, and
// for lesson pages their behaviour (the generic hover is the same for all of them).
template <typename Page>
void addBehaviours(std::span<const Page* const> pages, std::map<ScreenId, const void*>& behaviours) {
    for (const Page* page : pages) behaviours[page->code] = page->behaviour;
}

const std::map<ScreenId, const void*>& lessonBehaviours() {
    static const std::map<ScreenId, const void*> behaviours = [] {
        std::map<ScreenId, const void*> all;
        addBehaviours(topic1LessonPages(), all);
        addBehaviours(topic2LessonPages(), all);
        addBehaviours(topic3LessonPages(), all);
        addBehaviours(topic4LessonPages(), all);
        addBehaviours(topic5LessonPages(), all);
        return all;
    }();
    return behaviours;
}

const void* hoverKey(const ScreenEntry& entry) {
    if (const auto page = lessonBehaviours().find(entry.code); page != lessonBehaviours().end()) return page->second;
    return reinterpret_cast<const void*>(entry.hover);
}

// The hover is probed on the first screen of the table with its key.
bool probesHover(const ScreenEntry& entry) {
    if (!entry.hover) return false;
    for (const ScreenEntry& other : screenTable())
        if (hoverKey(other) == hoverKey(entry) && other.hover) return other.code == entry.code;
    return false;
}

void expectPicturesDecode(const std::set<std::string>& paths) {
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_EQ(path.rfind("bmp/", 0), 0u);
        std::ifstream file(std::string(NUMIRA_BMP_DIR) + "/" + path.substr(4), std::ios::binary);
        ASSERT_TRUE(file) << "missing";
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(decodeBmp(bytes).has_value()) << "does not decode";
    }
}

class PicturesPresent : public ::testing::TestWithParam<ScreenId> {};

TEST_P(PicturesPresent, EveryPictureTheScreenDrawsExistsAndDecodes) {
    const ScreenEntry* entry = findScreen(GetParam());
    ASSERT_NE(entry, nullptr);
    std::string messages;
    const auto paths = picturesDrawnBy(entry->code, probesHover(*entry), messages);
    EXPECT_EQ(messages.find("Chyba pri načítavaní dát zo súboru."), std::string::npos)
        << "screen " << entry->code << " could not draw a picture";
    EXPECT_FALSE(paths.empty()) << "screen " << entry->code << " drew no picture";
    expectPicturesDecode(paths);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PicturesPresent, ::testing::ValuesIn(testing::everyScreenCode()),
                         [](const auto& info) { return "screen" + std::to_string(info.param); });

}  // namespace
}  // namespace numira
