// What a page's own code gets when the window calls it: the window services, the way
// to leave the page (screen change, log-out), the answer boxes of lesson pages and the
// state of the room that owns the page. Rooms never see the whole program.
#pragma once

#include <array>
#include <string>

#include "platform/host.h"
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

// The answer boxes a lesson page has on screen. A page creates them in its paint
// when `created` is 0 and destroys them on every way out.
inline constexpr int kMaxLessonBoxes = 17;  // the most a page has (topic 4, screen 24201)
struct LessonPageBoxes {
    std::array<EditBoxId, kMaxLessonBoxes> handles{};
    int created = 0;
};

struct PageContext {
    Host& host;
    Navigator& navigator;
    LessonPageBoxes& boxes;  // the boxes of the page being handled
    void* roomState;         // the owning room's state (see roomState<T> below)

    // The text of the page's answer box `index` (0-based, the order of the page's
    // box table); empty while the boxes are not on screen.
    std::string answer(int index) const {
        if (!boxes.created || index < 0 || index >= kMaxLessonBoxes) return {};
        const EditBoxId id = boxes.handles[static_cast<std::size_t>(index)];
        return id == kNoEditBox ? std::string{} : host.editBoxText(id);
    }
};

// The room's own state struct; each room's rows are only ever called with it.
template <typename State>
State& roomState(PageContext& context) {
    return *static_cast<State*>(context.roomState);
}

}  // namespace numira
