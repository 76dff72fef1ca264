#include "app/topic_rooms.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "app/navigator.h"
#include "exercises/exercise_frame.h"

namespace numira {
namespace {

template <typename State, State Program::*kMember>
void* stateOf(Program& program) {
    return &(program.*kMember);
}

template <typename State, State Program::*kMember, void (*kReset)(State&, RandomGenerator&)>
void resetRoom(Program& program) {
    kReset(program.*kMember, program.random);
}

const std::array<TopicRoom, 5> kRooms{{
    {1, topic1LessonPages, topic1Exercises, stateOf<Topic1State, &Program::topic1>,
     resetRoom<Topic1State, &Program::topic1, resetTopic1State>},
    {2, topic2LessonPages, topic2Exercises, stateOf<Topic2State, &Program::topic2>,
     resetRoom<Topic2State, &Program::topic2, resetTopic2State>},
    {3, topic3LessonPages, topic3Exercises, stateOf<Topic3State, &Program::topic3>,
     resetRoom<Topic3State, &Program::topic3, resetTopic3State>},
    {4, topic4LessonPages, topic4Exercises, stateOf<Topic4State, &Program::topic4>,
     resetRoom<Topic4State, &Program::topic4, resetTopic4State>},
    {5, topic5LessonPages, topic5Exercises, stateOf<Topic5State, &Program::topic5>,
     resetRoom<Topic5State, &Program::topic5, resetTopic5State>},
}};

// The teardowns run in this order (pages without boxes are skipped).
constexpr std::array<ScreenId, 18> kTeardownOrder{213, 222, 223, 23,    231,   23102, 23103, 23202, 23203,
                                                  233, 24,  242, 24201, 24202, 243,   25,    252,   253};

// Runs `action` with the context of the lesson page on screen.
template <typename Action>
void withLessonPage(Program& program, Host& host, Action action) {
    const LessonPage* page = findLessonPage(program.shell.screen);
    if (!page) return;
    ProgramNavigator navigator(program, host);
    PageContext context{host, navigator, program.lessonBoxes[page->code], topicRoom(page->topic).state(program)};
    action(*page, context);
}

template <int kTopic, typename Action>
void withExercisePage(Program& program, Host& host, Action action) {
    const TopicRoom& room = topicRoom(kTopic);
    ProgramNavigator navigator(program, host);
    LessonPageBoxes unused;
    PageContext context{host, navigator, unused, room.state(program)};
    ExerciseScreen screen{program.exercises, context, exercisePage(kTopic), room.exercises()};
    action(screen);
}

}  // namespace

std::span<const TopicRoom> topicRooms() { return kRooms; }

const TopicRoom& topicRoom(int topic) {
    assert(topic >= 1 && topic <= static_cast<int>(kRooms.size()));
    return kRooms[static_cast<std::size_t>(topic - 1)];
}

const std::vector<const LessonPage*>& allLessonPages() {
    static const std::vector<const LessonPage*> pages = [] {
        std::vector<const LessonPage*> all;
        for (const TopicRoom& room : kRooms)
            for (const LessonPage& page : room.lessonPages()) all.push_back(&page);
        return all;
    }();
    return pages;
}

const LessonPage* findLessonPage(ScreenId code) {
    for (const LessonPage* page : allLessonPages())
        if (page->code == code) return page;
    return nullptr;
}

void resetTopicRooms(Program& program) {
    for (const TopicRoom& room : kRooms) room.reset(program);
}

void paintLessonScreen(Program& program, Host& host, Canvas& canvas) {
    withLessonPage(program, host,
                   [&](const LessonPage& page, PageContext& context) { paintLessonPage(page, context, canvas); });
}

void clickLessonScreen(Program& program, Host& host, int x, int y) {
    withLessonPage(program, host,
                   [&](const LessonPage& page, PageContext& context) { clickLessonPage(page, context, x, y); });
}

void hoverLessonScreen(Program& program, Host& host, int x, int y) {
    withLessonPage(program, host,
                   [&](const LessonPage& page, PageContext& context) { hoverLessonPage(page, context, x, y); });
}

template <int kTopic>
void paintExerciseScreen(Program& program, Host& host, Canvas& canvas) {
    withExercisePage<kTopic>(program, host, [&](ExerciseScreen& screen) { paintExercisePage(screen, canvas); });
}
template <int kTopic>
void clickExerciseScreen(Program& program, Host& host, int x, int y) {
    withExercisePage<kTopic>(program, host, [&](ExerciseScreen& screen) { clickExercisePage(screen, x, y); });
}
template <int kTopic>
void hoverExerciseScreen(Program& program, Host& host, int x, int y) {
    withExercisePage<kTopic>(program, host, [&](ExerciseScreen& screen) { hoverExercisePage(screen, x, y); });
}

#define NUMIRA_EXERCISE_SCREENS(topic)                                   \
    template void paintExerciseScreen<topic>(Program&, Host&, Canvas&);  \
    template void clickExerciseScreen<topic>(Program&, Host&, int, int); \
    template void hoverExerciseScreen<topic>(Program&, Host&, int, int);
NUMIRA_EXERCISE_SCREENS(1)
NUMIRA_EXERCISE_SCREENS(2)
NUMIRA_EXERCISE_SCREENS(3)
NUMIRA_EXERCISE_SCREENS(4)
NUMIRA_EXERCISE_SCREENS(5)
#undef NUMIRA_EXERCISE_SCREENS

std::span<const ScreenId> pageTeardownOrder() { return kTeardownOrder; }

void destroyTopicPageControls(Program& program, Host& host) {
    for (ScreenId code : kTeardownOrder) {
        if (const LessonPage* page = findLessonPage(code)) {
            if (!page->answerBoxes.empty()) destroyLessonPageBoxes(program.lessonBoxes[code], host);
            continue;
        }
        for (const ExercisePage& exercisePage : exercisePages())
            if (exercisePage.screen == code) destroyAnswerBoxes(program.exercises.page(exercisePage.topic), host);
    }
    // A page left out of the order still loses its boxes.
    for (auto& [code, boxes] : program.lessonBoxes) destroyLessonPageBoxes(boxes, host);
}

}  // namespace numira
