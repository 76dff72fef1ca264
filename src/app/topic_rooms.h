// The five topic rooms as the program assembles them: each room's lesson-page rows,
// exercise set, state and reset, and the screen functions that hand a lesson or
// exercise page its room.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/program.h"
#include "exercises/exercise_definition.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/lesson_page.h"

namespace numira {

// One topic room as the program drives it. Each is generated from the room's typed
// parts (its state member, lesson pages, exercise set and reset), so every page is
// only ever handed its own room's state.
struct TopicRoom {
    int topic;
    // The rows of the room's lesson pages, in reading order.
    std::span<const LessonPage* const> (*lessonPages)();
    std::span<const ExerciseDefinition> (*exercises)();
    void (*reset)(Program& program);
    // The screen functions of the room's lesson pages (the current screen's row) and
    // of its exercise page.
    void (*paintLesson)(Program& program, Host& host, Canvas& canvas);
    void (*clickLesson)(Program& program, Host& host, int x, int y);
    void (*hoverLesson)(Program& program, Host& host, int x, int y);
    void (*paintExercises)(Program& program, Host& host, Canvas& canvas);
    void (*clickExercises)(Program& program, Host& host, int x, int y);
    void (*hoverExercises)(Program& program, Host& host, int x, int y);
    // Where a click checks the answer in the box (Enter in it does the same).
    std::optional<Point> (*lessonCheckPoint)(Program& program, Host& host, EditBoxId box);
    std::optional<Point> (*exerciseCheckPoint)(Program& program, Host& host, EditBoxId box);
};

std::span<const TopicRoom> topicRooms();
const TopicRoom& topicRoom(int topic);

// Every lesson page of every topic, in the rooms' order.
const std::vector<const LessonPage*>& allLessonPages();
// nullptr for a screen that is not a lesson page.
const LessonPage* findLessonPage(ScreenId code);

// Every topic's state back to its initial values.
void resetTopicRooms(Program& program);

// The teardowns of the pages with answer boxes, in the rooms' order and each room's
// reading order: its lesson pages' box teardowns, then its exercise page's
// destroyAnswerBoxes.
void destroyTopicPageControls(Program& program, Host& host);

}  // namespace numira
