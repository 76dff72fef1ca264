// Topic 3's lesson pages: the rows of both families, in reading order.
#include <vector>

#include "topics/topic3/topic3.h"

namespace numira {

void resetTopic3State(Topic3State& state, RandomGenerator& random) {
    resetTopic3Lessons(state.lessons, random);
    resetTopic3Practice(state.practice, random);
}

std::span<const LessonPage> topic3LessonPages() {
    static const std::vector<LessonPage> pages = [] {
        std::vector<LessonPage> all;
        for (const LessonPage& page : topic3LessonRows()) all.push_back(page);
        for (const LessonPage& page : topic3PracticeRows()) all.push_back(page);
        return all;
    }();
    return pages;
}

}  // namespace numira
