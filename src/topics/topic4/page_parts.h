// Pieces topic 4's pages share: lines and the message after a typed answer (the
// "Skontroluj" words and the words that change colour under the pointer are the
// lesson kit's).
#pragma once

#include <span>
#include <string>

#include "platform/canvas.h"
#include "ui/answer_check.h"
#include "ui/lesson_page.h"
#include "ui/page_context.h"

namespace numira {

// Topic 4's colour for the words its pages draw as buttons.
inline constexpr int kTopic4 = 4;

void drawLine(Canvas& canvas, Point from, Point to);

// The texts of answer boxes `first` .. `first + count - 1` of the page.
std::vector<std::string> pageAnswers(const PageContext& context, int first, int count);
// Checks the boxes against `check` and shows "Správne." or "Nesprávne.".
void checkTypedTask(PageContext& context, const AnswerCheck& check, int firstBox, int boxCount);

}  // namespace numira
