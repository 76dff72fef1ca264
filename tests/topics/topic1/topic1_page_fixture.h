// A topic-1 lesson page on the scripted host: a fresh program on the page's screen in
// a working folder with the generated pictures and one pupil, and the texts the last
// paint drew.
#pragma once

#include <sstream>
#include <string>

#include "support/screen_fixture.h"
#include "topics/topic1/topic1.h"

namespace numira::testing {

class Topic1PageFixture : public ScreenFixture {
public:
    explicit Topic1PageFixture(ScreenId screen) {
        folder.writeDataFilesWithPupil();
        show(screen);
    }

    void goTo(ScreenId screen) {
        program.shell.screen = screen;
        repaintAll();
    }
    Topic1State& topic1() { return program.topic1; }

    // The texts drawn since the last paint whose top edge is at `y`, in drawing order
    // and joined by blanks; `from`..`to` limits their left edges.
    std::string textsAt(int y, int from = 0, int to = kClientWidth) const {
        std::string joined;
        for (const std::string& entry : host.drawnSinceLastPaint()) {
            std::istringstream parts(entry);
            std::string kind, colour;
            int x = 0, top = 0;
            if (!(parts >> kind >> x >> top >> colour) || kind != "text" || top != y || x < from || x > to) continue;
            const std::size_t quote = entry.find('"');
            const std::string text = entry.substr(quote + 1, entry.size() - quote - 2);
            joined += (joined.empty() ? "" : " ") + text;
        }
        return joined;
    }
};

}  // namespace numira::testing
