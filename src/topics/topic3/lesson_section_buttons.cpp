#include "topics/topic3/lesson_behaviours.h"

namespace numira {
namespace {

// The third section's button of the topic-page frame.
constexpr Rect kSectionThreeButton = Rect::inclusive(653, 171, 765, 197);

}  // namespace

bool leaveToPartnerPage(PageContext& context, int x, int y, ScreenId partner) {
    if (!kSectionThreeButton.contains(x, y)) return false;
    destroyLessonPageBoxes(context.boxes, context.host);
    context.navigator.goToScreen(partner);
    return true;
}

}  // namespace numira
