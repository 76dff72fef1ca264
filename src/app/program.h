// The whole program's state: one plain struct per room, all living for the whole run.
// Screen functions receive it together with the Host, so tests build a fresh program
// per case.
#pragma once

#include "exercises/exercise_state.h"
#include "games/memory/rules.h"
#include "games/nim/rules.h"
#include "ui/random_generator.h"
#include "ui/screen_id.h"
#include "users/users_state.h"

namespace numira {

struct ShellState {
    ScreenId screen = kSplashScreen;
};

struct Program {
    ShellState shell;
    UsersState users;
    ExerciseState exercises;
    PexesoGame memory;
    NimGame nim;
    RandomGenerator random;
};

}  // namespace numira
