// The pointer over a lesson page's click words: a word is drawn again only when its
// lit state changes, so a move that changes nothing draws no word; after a repaint,
// which draws every word unlit, the next move lights the word under the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/topic_rooms.h"
#include "support/screen_fixture.h"

namespace numira {
namespace {

// Whether the drawing steps hold the word's label.
bool drewWord(const std::vector<std::string>& drawn, const ClickWord& word) {
    const std::string label = "\"" + std::string(word.label) + "\"";
    for (const std::string& step : drawn)
        if (step.rfind("text ", 0) == 0 && step.ends_with(label)) return true;
    return false;
}

TEST(ClickWordHover, AWordIsDrawnAgainOnlyWhenItsLookChanges) {
    int pages = 0;
    for (const LessonPage* page : allLessonPages()) {
        if (page->clickWords.empty()) continue;
        SCOPED_TRACE(page->code);
        ++pages;
        testing::ScreenFixture screen;
        screen.folder.writeDataFilesWithPupil();
        screen.show(page->code);
        const ClickWord& word = page->clickWords.front();
        const Point over{(word.hot.left + word.hot.right) / 2, (word.hot.top + word.hot.bottom) / 2};
        const Point away{300, 530};  // the bar's empty middle

        EXPECT_TRUE(drewWord(screen.drawnByMove(over.x, over.y), word)) << "lit";
        EXPECT_FALSE(drewWord(screen.drawnByMove(over.x + 1, over.y), word)) << "still lit";
        EXPECT_TRUE(drewWord(screen.drawnByMove(away.x, away.y), word)) << "unlit";
        EXPECT_FALSE(drewWord(screen.drawnByMove(away.x + 1, away.y), word)) << "still unlit";
        screen.move(over.x, over.y);
        screen.repaintAll();
        EXPECT_TRUE(drewWord(screen.drawnByMove(over.x + 1, over.y), word)) << "lit again after the repaint";
    }
    EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace numira
