#include "app/page_controls.h"

#include <array>

#include "exercises/exercise_frame.h"

namespace numira {
namespace {

using Teardown = void (*)(Program&, Host&);

struct PageTeardown {
    ScreenId page;
    Teardown teardown;  // nullptr until the page is built
};

// In this order: the exercise sets' teardowns are destroyAnswerBoxes of their page.
constexpr std::array<PageTeardown, 18> kTeardowns{{
    {213, destroyExercisePageBoxes<1>}, {222, nullptr}, {223, destroyExercisePageBoxes<2>}, {23, nullptr}, {231, nullptr}, {23102, nullptr},
    {23103, nullptr}, {23202, nullptr}, {23203, nullptr}, {233, destroyExercisePageBoxes<3>}, {24, nullptr}, {242, nullptr},
    {24201, nullptr}, {24202, nullptr}, {243, destroyExercisePageBoxes<4>}, {25, nullptr}, {252, nullptr}, {253, destroyExercisePageBoxes<5>},
}};

}  // namespace

void destroyAllPageControls(Program& program, Host& host) {
    for (const PageTeardown& entry : kTeardowns)
        if (entry.teardown) entry.teardown(program, host);
}

}  // namespace numira
