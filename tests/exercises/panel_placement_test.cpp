// The hint and solution panel never hides the task: for every exercise of the five
// sets, each panel lies on none of the ink the exercise puts on the page (statement
// lines, figures, figure texts and formulas), on none of its answer boxes and not on
// the help button, inside the page's column (where the page is full, in the band of
// the exercise buttons and status row above the statement), and its text is not cut.
// A failure lists free places of the panel's size to choose from.
#include <gtest/gtest.h>

#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "app/topic_rooms.h"
#include "exercises/exercise_frame.h"
#include "exercises/exercise_page_fixture.h"

namespace numira {
namespace {

// An exercise page with the program's own pictures, so figures have their true size.
class RealPicturesPage : public testing::ScreenFixture {
public:
    explicit RealPicturesPage(ScreenId screen) : topic(screen / 10 % 10) {
        setSolutionPanelRect(program.exercises);
        resetExerciseState(program.exercises);
        show(screen);
    }
    void select(int exercise) { click(exerciseColumn(exercise) + 10, 80); }
    void help() { click(testing::kHelpClick); }
    const ExercisePageState& page() const { return program.exercises.page(topic); }

    int topic;
};

constexpr Rect kPanelRoom = Rect::inclusive(10, 58, 637, 514);  // left of the sidebar, above the navigation bar
constexpr int kClearance = 3;                                   // pixels kept free around the panel
constexpr Point kNowhere{642, 300};                             // between the page and the sidebar: reacts to nothing

// The exercise's own marks: pixels that differ from the page with no exercise, and
// its answer boxes (drawn over the screen image by the window). The selected
// exercise's button changes its look too, but the panel may lie over the buttons.
struct ExerciseInk {
    QImage blank;
    QImage page;
    std::vector<Rect> boxes;

    bool inked(int x, int y) const {
        for (int button = 1; button <= kMaxExercisesPerPage; ++button)
            if (selectorButton(button).contains(x, y)) return false;
        return page.pixel(x, y) != blank.pixel(x, y);
    }
    // Whether `area`, widened by the clearance, holds ink or meets a box.
    bool covers(const Rect& area) const {
        const Rect wide{area.left - kClearance, area.top - kClearance, area.right + kClearance,
                        area.bottom + kClearance};
        for (const Rect& box : boxes)
            if (!wide.intersected(box).isEmpty()) return true;
        for (int y = std::max(wide.top, 0); y < std::min(wide.bottom, page.height()); ++y)
            for (int x = std::max(wide.left, 0); x < std::min(wide.right, page.width()); ++x)
                if (inked(x, y)) return true;
        return false;
    }
};

// Free places of the panel's size, the highest first, each the rightmost of its row.
std::string freePlaces(const ExerciseInk& ink, int width, int height) {
    std::ostringstream out;
    int found = 0;
    for (int y = 162 + kClearance; y + height + kClearance <= kPanelRoom.bottom && found < 4; y += 4)
        for (int x = kPanelRoom.right - kClearance - width; x >= kPanelRoom.left + kClearance; x -= 4)
            if (!ink.covers(Rect::fromSize(x, y, width, height))) {
                out << " (" << x << ", " << y << ")";
                ++found;
                y += height / 2;
                break;
            }
    return found ? out.str() : " none";
}

TEST(PanelPlacement, EveryPanelLeavesTheWholeExerciseInSight) {
    for (const TopicRoom& room : topicRooms()) {
        const auto exercises = room.exercises();
        for (int exercise = 1; exercise <= static_cast<int>(exercises.size()); ++exercise) {
            SCOPED_TRACE("topic " + std::to_string(room.topic) + " exercise " + std::to_string(exercise));
            RealPicturesPage f(topicExercisePage(room.topic));
            ExerciseInk ink;
            ink.blank = f.host.screenImage().copy();
            f.select(exercise);
            ink.page = f.host.screenImage().copy();
            for (const auto* box : f.host.editBoxes()) ink.boxes.push_back(box->rect);

            // Help once gives the hint; after a click elsewhere, help again the solution.
            for (PanelKind kind : {PanelKind::Hint, PanelKind::Solution}) {
                if (kind == PanelKind::Solution) f.click(kNowhere);
                f.help();
                const ExercisePageState& state = f.page();
                ASSERT_EQ(state.panelShown, 1);
                ASSERT_EQ(state.shownPanelCode, panelCode(room.topic, exercise, kind));
                const Rect panel = state.shownPanelRect;
                SCOPED_TRACE("panel " + std::to_string(state.shownPanelCode) + " at " + std::to_string(panel.left) +
                             ", " + std::to_string(panel.top) + " size " + std::to_string(panel.width()) + " x " +
                             std::to_string(panel.height()));
                EXPECT_FALSE(ink.covers(panel))
                    << "free places of its size:" << freePlaces(ink, panel.width(), panel.height());
                EXPECT_TRUE(kPanelRoom.contains(panel.left, panel.top) &&
                            kPanelRoom.contains(panel.right - 1, panel.bottom - 1));
                EXPECT_TRUE(panel.intersected(kHelpButton).isEmpty());
                // Highlighting the buttons under the pointer leaves it whole.
                const QImage before = f.host.screenImage().copy(panel.left, panel.top, panel.width(), panel.height());
                for (int button = 1; button <= static_cast<int>(exercises.size()); ++button)
                    f.move(exerciseColumn(button) + 30, 80);
                f.move(testing::kHelpClick.x, testing::kHelpClick.y);
                EXPECT_TRUE(f.host.screenImage().copy(panel.left, panel.top, panel.width(), panel.height()) == before);
                // Its text ends inside it: nothing but the grey along its inner edges.
                const QImage& screen = f.host.screenImage();
                const QRgb grey = qRgb(192, 192, 192);
                for (int y = panel.top + 1; y < panel.bottom - 1; ++y)
                    for (int x : {panel.left + 2, panel.right - 3})
                        EXPECT_EQ(screen.pixel(x, y), grey) << "text at " << x << ", " << y;
                for (int x = panel.left + 1; x < panel.right - 1; ++x)
                    EXPECT_EQ(screen.pixel(x, panel.bottom - 3), grey) << "text at " << x << ", bottom";
            }
            EXPECT_TRUE(f.takeMessages().empty());
        }
    }
}

}  // namespace
}  // namespace numira
