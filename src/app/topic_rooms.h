// The five topic rooms as the program assembles them: each room's lesson-page rows,
// exercise set, state and reset, and the screen functions that hand a lesson or
// exercise page its room.
#pragma once

#include <span>
#include <vector>

#include "app/program.h"
#include "exercises/exercise_definition.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/lesson_page.h"

namespace numira {

struct TopicRoom {
    int topic;
    std::span<const LessonPage> (*lessonPages)();
    const TopicExercises& (*exercises)();
    void* (*state)(Program& program);
    void (*reset)(Program& program);
};

std::span<const TopicRoom> topicRooms();
const TopicRoom& topicRoom(int topic);

// Every lesson page of every topic, in the rooms' order.
const std::vector<const LessonPage*>& allLessonPages();
// nullptr for a screen that is not a lesson page.
const LessonPage* findLessonPage(ScreenId code);

// Every topic's state back to its initial values.
void resetTopicRooms(Program& program);

// The screen functions of every lesson page and of the exercise page of topic T.
void paintLessonScreen(Program& program, Host& host, Canvas& canvas);
void clickLessonScreen(Program& program, Host& host, int x, int y);
void hoverLessonScreen(Program& program, Host& host, int x, int y);
template <int kTopic>
void paintExerciseScreen(Program& program, Host& host, Canvas& canvas);
template <int kTopic>
void clickExerciseScreen(Program& program, Host& host, int x, int y);
template <int kTopic>
void hoverExerciseScreen(Program& program, Host& host, int x, int y);

// The teardowns of the pages with answer boxes, in their fixed order: the exercise
// pages' destroyAnswerBoxes and the lesson pages' box teardown.
void destroyTopicPageControls(Program& program, Host& host);
// The order the teardowns run in; every page with boxes is in it.
std::span<const ScreenId> pageTeardownOrder();

}  // namespace numira
