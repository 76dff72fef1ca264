// The whole program's state: each room's own state struct, all living for the whole
// run. Screen functions receive it together with the Host, so tests build a fresh
// program per case. Nothing here but the aggregation.
#pragma once

#include <map>

#include "exercises/exercise_state.h"
#include "games/memory/rules.h"
#include "games/nim/rules.h"
#include "topics/topic1/topic1.h"
#include "topics/topic2/topic2.h"
#include "topics/topic3/topic3.h"
#include "topics/topic4/topic4.h"
#include "topics/topic5/topic5.h"
#include "ui/hover_lights.h"
#include "ui/page_context.h"
#include "ui/random_generator.h"
#include "ui/screen_id.h"
#include "users/users_state.h"

namespace numira {

struct ShellState {
    ScreenId screen = kSplashScreen;
    // The highlights of the screen shown as pointer moves left them; forgotten by
    // every paint, click, menu command and change of screen.
    HoverLights hoverLights;
};

struct Program {
    ShellState shell;
    UsersState users;
    ExerciseState exercises;
    Topic1State topic1;
    Topic2State topic2;
    Topic3State topic3;
    Topic4State topic4;
    Topic5State topic5;
    // The answer boxes of the lesson pages that have them, by screen.
    std::map<ScreenId, LessonPageBoxes> lessonBoxes;
    // The topic sections the pupil has opened since logging in.
    OpenedSections openedSections;
    PexesoGame memory;
    NimGame nim;
    RandomGenerator random;
};

}  // namespace numira
