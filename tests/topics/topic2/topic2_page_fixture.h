// A topic-2 page on the scripted host: a fresh program on the page's screen with the
// generated pictures and one pupil, menu commands and the messages of every caption.
#pragma once

#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "support/screen_fixture.h"

namespace numira::testing {

class Topic2PageFixture : public ScreenFixture {
public:
    explicit Topic2PageFixture(ScreenId screen) {
        folder.writeDataFilesWithPupil();
        resetUserState(program, host);
        show(screen);
        host.flushPaint();
        takeVerdicts();
    }

    void menu(int code) {
        runMenuCommand(program, host, code);
        host.flushPaint();
    }
    // Whether the screen's rectangle (drawing convention) holds anything but white.
    bool inked(const Rect& area) const {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (pixel(x, y) != kWhite) return true;
        return false;
    }
};

inline const std::string kRightShown = kRightVerdict;
inline const std::string kWrongShown = kWrongVerdict;

}  // namespace numira::testing
