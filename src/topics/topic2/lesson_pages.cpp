// Topic 2's lesson pages: the rows of its page families, in reading order.
#include <vector>

#include "topics/topic2/topic2.h"

namespace numira {

void resetTopic2State(Topic2State& state, RandomGenerator&) { resetFruitBoxPage(state.fruitCrates); }

std::span<const LessonPage> topic2LessonPages() {
    static const std::vector<LessonPage> pages = [] {
        std::vector<LessonPage> all{fruitCratesRow()};
        for (const LessonPage& page : divisibilityLessonRows()) all.push_back(page);
        all.push_back(divisorTasksRow());
        return all;
    }();
    return pages;
}

}  // namespace numira
