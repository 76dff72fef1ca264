/*
 * Turns five topics, each with its own state type, into one table of plain function pointers that
 * the program can drive without knowing those types. RoomGlue is instantiated once per RoomParts
 * constant; its screen functions build a navigator and a context around the topic's state for the
 * length of one call and pass them to the lesson-page kit or the exercise frame. The functions at
 * the end walk the same table to list or find lesson pages, reset the topics and tear down their
 * edit boxes. The table is in topic order, because topicRoom() turns a topic number straight into
 * an index.
 */
#include "app/topic_rooms.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <type_traits>

#include "app/navigator.h"
#include "exercises/exercise_frame.h"

namespace numira {
namespace {

// What the program needs of a topic room, typed by the room's state.
template <typename State>
struct RoomParts {
    using RoomState = State;
    int topic;
    // A pointer to member, so the parts can be compile-time constants; the Program it applies to
    // is chosen at each call with `program.*state`.
    State Program::*state;
    std::span<const RoomLessonPage<State>* const> (*lessonPages)();
    const TopicExercises<State>& (*exercises)();
    void (*reset)(State& state, RandomGenerator& random);
};

// RoomGlue takes these constants by reference as template arguments, so they must stay objects
// with static storage.
constexpr RoomParts<Topic1State> kTopic1{1, &Program::topic1, topic1LessonPages, topic1Exercises, resetTopic1State};
constexpr RoomParts<Topic2State> kTopic2{2, &Program::topic2, topic2LessonPages, topic2Exercises, resetTopic2State};
constexpr RoomParts<Topic3State> kTopic3{3, &Program::topic3, topic3LessonPages, topic3Exercises, resetTopic3State};
constexpr RoomParts<Topic4State> kTopic4{4, &Program::topic4, topic4LessonPages, topic4Exercises, resetTopic4State};
constexpr RoomParts<Topic5State> kTopic5{5, &Program::topic5, topic5LessonPages, topic5Exercises, resetTopic5State};

// The functions of one room's TopicRoom: each builds the context of the room's own
// state and hands it to the kit or the exercise frame.
template <const auto& kRoom>
struct RoomGlue {
    using State = typename std::remove_cvref_t<decltype(kRoom)>::RoomState;

    // A span of RoomLessonPage<State> pointers cannot be viewed as a span of LessonPage pointers,
    // so the pointers are converted into a vector once. The vector is static because the returned
    // span points into it.
    static std::span<const LessonPage* const> lessonPages() {
        static const std::vector<const LessonPage*> rows = [] {
            std::vector<const LessonPage*> all;
            for (const RoomLessonPage<State>* page : kRoom.lessonPages()) all.push_back(page);
            return all;
        }();
        return rows;
    }
    static std::span<const ExerciseDefinition> exercises() { return kRoom.exercises().exercises; }
    static void reset(Program& program) { kRoom.reset(program.*kRoom.state, program.random); }

    // How many of the room's pages the page's section has, on sections with sub-pages.
    static int subPageCount(const LessonPage& page) {
        // A section without sub-pages gives 0. If a section has rows with subPage 1, 2 and 3, each
        // of the three pages gets 3.
        if (page.subPage == 0) return 0;
        const auto pages = kRoom.lessonPages();
        return static_cast<int>(std::count_if(pages.begin(), pages.end(), [&](const LessonPage* other) {
            return other->section == page.section && other->subPage > 0;
        }));
    }

    // Runs `action` with the row and context of the room's lesson page on screen.
    template <typename Action>
    static void withLessonPage(Program& program, Host& host, Action action) {
        // When the current screen is none of this room's lesson pages, the action does not run and
        // the call has no effect.
        for (const RoomLessonPage<State>* page : kRoom.lessonPages()) {
            if (page->code != program.shell.screen) continue;
            // The navigator and the context end with this call, so an action must not keep
            // references to them.
            ProgramNavigator navigator(program, host);
            RoomContext<State> context{{host, navigator, program.lessonBoxes[page->code], subPageCount(*page),
                                        &program.openedSections, &program.shell.hoverLights},
                                       program.*kRoom.state};
            action(*page, context);
            return;
        }
    }
    // A page on screen opens its section for the section buttons' marks.
    static void paintLesson(Program& program, Host& host, Canvas& canvas) {
        withLessonPage(program, host, [&](const auto& page, auto& context) {
            // Comes before the painting: the context points to the same openedSections, so this
            // very paint already counts the section as opened.
            program.openedSections.open(page.topic, page.section);
            paintLessonPage(page, context, canvas);
        });
    }
    static void clickLesson(Program& program, Host& host, int x, int y) {
        withLessonPage(program, host, [&](const auto& page, auto& context) { clickLessonPage(page, context, x, y); });
    }
    static void hoverLesson(Program& program, Host& host, int x, int y) {
        withLessonPage(program, host, [&](const auto& page, auto& context) { hoverLessonPage(page, context, x, y); });
    }

    static std::optional<Point> lessonCheckPoint(Program& program, Host& host, EditBoxId box) {
        // Stays nullopt when the screen is not one of the room's lesson pages.
        std::optional<Point> at;
        withLessonPage(program, host,
                       [&](const auto& page, auto& context) { at = lessonCheckPointFor(page, context, box); });
        return at;
    }

    template <typename Action>
    static void withExercisePage(Program& program, Host& host, Action action) {
        ProgramNavigator navigator(program, host);
        // The context needs lesson boxes, but the exercise page keeps its own boxes in its
        // ExercisePageState, so an empty set fills the place.
        LessonPageBoxes unused;
        RoomContext<State> context{{host, navigator, unused, 0, &program.openedSections, &program.shell.hoverLights},
                                   program.*kRoom.state};
        const TopicExercises<State>& set = kRoom.exercises();
        // The bound steps keep references to the set and the context, which therefore have to be
        // declared first and outlive them.
        const BoundExerciseSteps<State> steps(set, context);
        ExerciseScreen screen{
            program.exercises, context, exercisePage(kRoom.topic),
            set.exercises,     steps,   program.users.current.bestPoints[static_cast<std::size_t>(kRoom.topic - 1)]};
        action(screen);
    }
    static void paintExercises(Program& program, Host& host, Canvas& canvas) {
        // The exercise page counts as section 4 of its topic, the same number that the frame's
        // settings use.
        program.openedSections.open(kRoom.topic, 4);
        withExercisePage(program, host, [&](ExerciseScreen& screen) { paintExercisePage(screen, canvas); });
    }
    static void clickExercises(Program& program, Host& host, int x, int y) {
        withExercisePage(program, host, [&](ExerciseScreen& screen) { clickExercisePage(screen, x, y); });
    }
    static void hoverExercises(Program& program, Host& host, int x, int y) {
        withExercisePage(program, host, [&](ExerciseScreen& screen) { hoverExercisePage(screen, x, y); });
    }

    // The box does not matter: one check button judges all boxes of the selected exercise
    // together.
    static std::optional<Point> exerciseCheckPoint(Program& program, Host& host, EditBoxId) {
        std::optional<Point> at;
        withExercisePage(program, host, [&](ExerciseScreen& screen) { at = exerciseCheckPointFor(screen); });
        return at;
    }

    // The values are matched to TopicRoom's fields by position. The click and hover functions
    // share one type, so the compiler would not notice two of them swapped.
    static constexpr TopicRoom room() {
        return {kRoom.topic, lessonPages,    exercises,      reset,          paintLesson,      clickLesson,
                hoverLesson, paintExercises, clickExercises, hoverExercises, lessonCheckPoint, exerciseCheckPoint};
    }
};

constexpr std::array<TopicRoom, 5> kRooms{RoomGlue<kTopic1>::room(), RoomGlue<kTopic2>::room(),
                                          RoomGlue<kTopic3>::room(), RoomGlue<kTopic4>::room(),
                                          RoomGlue<kTopic5>::room()};

}  // namespace

std::span<const TopicRoom> topicRooms() { return kRooms; }

// Topics count from 1: topic 5 is kRooms[4]. The range is checked by the assert alone, so callers
// must pass 1 to 5.
const TopicRoom& topicRoom(int topic) {
    assert(topic >= 1 && topic <= static_cast<int>(kRooms.size()));
    return kRooms[static_cast<std::size_t>(topic - 1)];
}

const std::vector<const LessonPage*>& allLessonPages() {
    // Collected at the first call and kept from then on, so the rooms' rows must not change while
    // the program runs.
    static const std::vector<const LessonPage*> pages = [] {
        std::vector<const LessonPage*> all;
        for (const TopicRoom& room : kRooms)
            for (const LessonPage* page : room.lessonPages()) all.push_back(page);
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

// Rooms that were never visited can be included, since destroyAnswerBoxes() skips exercises whose
// boxes were not created. It also marks each exercise page's panel as closed.
void destroyTopicPageControls(Program& program, Host& host) {
    for (const TopicRoom& room : kRooms) {
        for (const LessonPage* page : room.lessonPages())
            if (!page->answerBoxes.empty()) destroyLessonPageBoxes(program.lessonBoxes[page->code], host);
        destroyAnswerBoxes(program.exercises.page(room.topic), host);
    }
}

}  // namespace numira
