// Pieces topic 4's pages share: the redrawing of a word that changes colour
// under the pointer, lines, the "Skontroluj" click words and the message after
// a typed answer.
#pragma once

#include <span>
#include <string>

#include "platform/canvas.h"
#include "ui/answer_check.h"
#include "ui/lesson_page.h"
#include "ui/page_context.h"

namespace numira {

inline constexpr const char* kCheckWordLabel = "Skontroluj";

// A "Skontroluj" at `text`, reacting in the 70 x 20 rectangle from there on.
constexpr ClickWord checkWord(Point text, int action) {
    return {kCheckWordLabel, text, Rect::inclusive(text.x, text.y, text.x + 70, text.y + 20), action, std::nullopt};
}

// Draws the word on a cleared background, so it looks the same however often it
// is redrawn.
void redrawWord(Canvas& canvas, Point at, const char* text, bool red);
void drawLine(Canvas& canvas, Point from, Point to);

// The texts of answer boxes `first` .. `first + count - 1` of the page.
std::vector<std::string> pageAnswers(const PageContext& context, int first, int count);
// Checks the boxes against `check` and shows "Správne." or "Nesprávne.".
void checkTypedTask(PageContext& context, const AnswerCheck& check, int firstBox, int boxCount);

}  // namespace numira
