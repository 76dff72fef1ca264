// Where each lesson page sits in its topic: section, sub-page, and the targets of the
// back, forward and sub-page buttons. Pages whose content is not written yet show
// their frame alone and navigate through it.
#pragma once

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"
#include "ui/topic_page_frame.h"

namespace numira {

// nullptr for a screen that is not a lesson page.
const TopicPageSettings* lessonPageSettings(ScreenId page);

void paintLessonFrame(Program& program, Host& host, Canvas& canvas);
void clickLessonFrame(Program& program, Host& host, int x, int y);
void hoverLessonFrame(Program& program, Host& host, int x, int y);

}  // namespace numira
