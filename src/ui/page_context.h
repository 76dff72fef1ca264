// What a page's own code gets when the window calls it: the window services, the way
// to leave the page (screen change, log-out), the answer boxes of lesson pages and the
// state of the room that owns the page. Rooms never see the whole program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "ui/hover_lights.h"
#include "ui/screen_id.h"

namespace numira {

// Moving between screens, carried out by the program above the rooms.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual ScreenId currentScreen() const = 0;
    // Sets the current screen and asks for a repaint of the whole window without erase.
    virtual void goToScreen(ScreenId code) = 0;
    // The navigation bar's KONIEC: the pupil's work is saved and the log-in opens.
    virtual void logOut() = 0;
};

// The answer boxes a lesson page has on screen, one handle per box of the page's row.
// A page creates them in its paint while `created` is false and destroys them on
// every way out.
struct LessonPageBoxes {
    std::vector<EditBoxId> handles;
    bool created = false;
};

// The sections of each topic the pupil has opened since logging in: bit s - 1 of a
// topic's byte for section s (4 is the exercise set). The section buttons mark them.
struct OpenedSections {
    std::array<std::uint8_t, 5> topics{};  // index topic - 1

    void open(int topic, int section) {
        topics[static_cast<std::size_t>(topic - 1)] |= static_cast<std::uint8_t>(1u << (section - 1));
    }
    std::uint8_t of(int topic) const { return topics[static_cast<std::size_t>(topic - 1)]; }
};

// What every page gets, whichever room owns it.
struct PageContext {
    Host& host;
    Navigator& navigator;
    LessonPageBoxes& boxes;  // the boxes of the page being handled
    // How many pages the page's section has, on sections with sub-pages (counted
    // from the topic's rows by the program); 0 elsewhere.
    int subPageCount = 0;
    // The sections opened since logging in, for the section buttons' marks; none when
    // null.
    const OpenedSections* openedSections = nullptr;
    // The highlights of the screen as pointer moves left them; none when null (every
    // move draws the frame's buttons).
    HoverLights* hoverLights = nullptr;

    std::uint8_t openedSectionsOf(int topic) const { return openedSections ? openedSections->of(topic) : 0; }

    // The text of the page's answer box `index` (0-based, the order of the page's
    // box table); empty while the boxes are not on screen.
    std::string answer(int index) const {
        if (!boxes.created || index < 0 || static_cast<std::size_t>(index) >= boxes.handles.size()) return {};
        const EditBoxId id = boxes.handles[static_cast<std::size_t>(index)];
        return id == kNoEditBox ? std::string{} : host.editBoxText(id);
    }
};

// A page's context with the state of the room that owns the page. A room's hooks
// take the context of their own state type, so a page reaches its own room's state
// and no other: asking a context for another room's state does not compile.
template <typename State>
struct RoomContext : PageContext {
    State& state;
};

template <typename State>
State& roomState(RoomContext<State>& context) {
    return context.state;
}
template <typename State>
const State& roomState(const RoomContext<State>& context) {
    return context.state;
}

}  // namespace numira
