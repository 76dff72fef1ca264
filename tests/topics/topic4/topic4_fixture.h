// Topic 4's pages on the scripted host: a fresh program on a page's screen with the
// generated pictures and a fresh user state, and the ink and boxes a page shows.
#pragma once

#include <string>

#include "exercises/exercise_frame.h"
#include "exercises/session.h"
#include "platform/scripted/transcript.h"
#include "support/screen_fixture.h"

namespace numira::testing {

class Topic4Fixture : public ScreenFixture {
public:
    explicit Topic4Fixture(ScreenId screen) {
        setSolutionPanelRect(program.exercises);
        resetUserState(program, host);
        show(screen);
        takeVerdicts();
    }

    // Whether any message box of any caption was shown (a missing picture shows
    // one).
    bool anyMessageBox() const { return transcript.str().find("message ") != std::string::npos; }
    // Whether any pixel of the rectangle is dark (ink).
    bool inkIn(const Rect& area) const {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (qGray(host.screenImage().pixel(x, y)) < 128) return true;
        return false;
    }
    Topic4State& topic() { return program.topic4; }
    std::size_t boxCount() const { return host.editBoxes().size(); }
};

inline std::string textEntry(int x, int y, const char* color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + color + " " + quoteText(text);
}

inline const std::string kRightWide = "right \"Správne\"";
inline const std::string kWrongWide = "wrong \"Nesprávne\"";

}  // namespace numira::testing
