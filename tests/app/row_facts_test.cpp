// The facts the program takes from the topics' rows and exercise sets, checked on the
// running program: each section's sub-page digits, the answer boxes every page
// creates and every teardown removes, the exercise count of each topic. A row added,
// moved or given boxes changes what these expect with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/page_controls.h"
#include "app/topic_rooms.h"
#include "exercises/exercise_pages.h"
#include "exercises/results.h"
#include "ui/topic_page_frame.h"
#include "platform/scripted/transcript.h"
#include "support/screen_fixture.h"

namespace numira {
namespace {

std::string digitEntry(int digit, bool current) {
    return "text " + std::to_string(657 + 15 * digit) + " 75 " + (current ? "#FF0000" : "#000000") + " " +
           testing::quoteText(std::to_string(digit));
}

// Per topic and section, the rows of the sections with sub-pages.
std::map<std::pair<int, int>, std::vector<const LessonPage*>> subPageSections() {
    std::map<std::pair<int, int>, std::vector<const LessonPage*>> sections;
    for (const LessonPage* page : allLessonPages())
        if (page->subPage > 0) sections[{page->topic, page->section}].push_back(page);
    return sections;
}

TEST(RowFacts, EverySubPageShowsOneDigitPerPageOfItsSectionAndItsOwnInRed) {
    const auto sections = subPageSections();
    ASSERT_FALSE(sections.empty());
    for (const auto& [section, pages] : sections) {
        const int count = static_cast<int>(pages.size());
        std::set<int> numbers;
        for (const LessonPage* page : pages) numbers.insert(page->subPage);
        EXPECT_EQ(numbers,
                  [&] {
                      std::set<int> oneToCount;
                      for (int k = 1; k <= count; ++k) oneToCount.insert(k);
                      return oneToCount;
                  }())
            << "topic " << section.first << " section " << section.second << ": sub-pages are not 1.." << count;
        for (const LessonPage* page : pages) {
            SCOPED_TRACE("screen " + std::to_string(page->code));
            testing::ScreenFixture f;
            f.show(page->code);
            f.repaintAll();
            for (int digit = 1; digit <= count; ++digit)
                EXPECT_TRUE(f.drew(digitEntry(digit, digit == page->subPage))) << "digit " << digit;
            EXPECT_FALSE(f.drew(digitEntry(count + 1, false))) << "a digit past the section's pages";
        }
    }
}

// Every page with answer boxes creates one per box of its row, and the teardown of
// every page (a log-out, a change of user, the shut-down) removes them all.
TEST(RowFacts, EveryPageCreatesTheBoxesOfItsRowAndTheTeardownRemovesThem) {
    for (const LessonPage* page : allLessonPages()) {
        if (page->answerBoxes.empty()) continue;
        SCOPED_TRACE("screen " + std::to_string(page->code));
        testing::ScreenFixture f;
        f.show(page->code);
        f.repaintAll();
        EXPECT_EQ(f.host.editBoxes().size(), page->answerBoxes.size());
        destroyAllPageControls(f.program, f.host);
        EXPECT_TRUE(f.host.editBoxes().empty());
    }
    for (const ExercisePage& exercises : exercisePages()) {
        SCOPED_TRACE("screen " + std::to_string(exercises.screen));
        testing::ScreenFixture f;
        f.show(exercises.screen);
        f.repaintAll();
        const auto definitions = topicRoom(exercises.topic).exercises();
        for (std::size_t exercise = 0; exercise < definitions.size(); ++exercise) {
            f.click(exerciseColumn(static_cast<int>(exercise) + 1) + 10, 80);
            EXPECT_EQ(f.host.editBoxes().size(), definitions[exercise].boxes.size()) << "exercise " << exercise + 1;
        }
        destroyAllPageControls(f.program, f.host);
        EXPECT_TRUE(f.host.editBoxes().empty());
    }
}

// The sub-page buttons go round each section's pages in the order of their numbers.
TEST(RowFacts, TheSubPageButtonsGoRoundTheSectionInOrder) {
    for (auto [section, pages] : subPageSections()) {
        std::sort(pages.begin(), pages.end(),
                  [](const LessonPage* a, const LessonPage* b) { return a->subPage < b->subPage; });
        const std::size_t count = pages.size();
        for (std::size_t k = 0; k < count; ++k) {
            const LessonNavigation& navigation = pages[k]->navigation;
            EXPECT_EQ(navigation.nextSubPage, pages[(k + 1) % count]->code) << "screen " << pages[k]->code;
            EXPECT_EQ(navigation.previousSubPage, pages[(k + count - 1) % count]->code) << "screen " << pages[k]->code;
        }
    }
}

// From the topic menu every lesson page can be reached by the pages' own buttons.
TEST(RowFacts, EveryLessonPageIsReachedByTheButtonsOfTheOthers) {
    std::set<ScreenId> reached;
    std::vector<ScreenId> open;
    for (int topic = 1; topic <= 5; ++topic) open.push_back(topicFirstPage(topic));
    while (!open.empty()) {
        const ScreenId code = open.back();
        open.pop_back();
        if (!reached.insert(code).second) continue;
        const LessonPage* page = findLessonPage(code);
        if (!page) continue;
        const LessonNavigation& navigation = page->navigation;
        for (std::optional<ScreenId> target :
             {std::optional{navigation.back}, navigation.forward, navigation.previousSubPage, navigation.nextSubPage})
            if (target) open.push_back(*target);
        for (int section = 1; section <= 4; ++section)
            open.push_back(navigation.sections[static_cast<std::size_t>(section - 1)].value_or(
                sectionScreen(page->topic, section)));
    }
    for (const LessonPage* page : allLessonPages()) EXPECT_TRUE(reached.count(page->code)) << page->code;
}

TEST(RowFacts, EachTopicCountsTheExercisesOfItsSet) {
    for (const TopicRoom& room : topicRooms())
        EXPECT_EQ(exerciseCount(room.topic), static_cast<int>(room.exercises().size())) << "topic " << room.topic;
}

}  // namespace
}  // namespace numira
