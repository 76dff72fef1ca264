// A topic-3 lesson page on the scripted host: a fresh program on the page's screen
// with the generated pictures and fresh exercise state.
#pragma once

#include "exercises/session.h"
#include "support/screen_fixture.h"

namespace numira::testing {

class Topic3PageFixture : public ScreenFixture {
public:
    explicit Topic3PageFixture(ScreenId screen) {
        setSolutionPanelRect(program.exercises);
        resetExerciseState(program.exercises);
        show(screen);
        takeVerdicts();
    }

    // Leaves the page by the back button and comes back by the given button.
    void leaveAndReturn(int returnX, int returnY) {
        click(719, 540);
        click(returnX, returnY);
    }
};

}  // namespace numira::testing
