#include "shell/page_controls.h"

#include <array>

namespace numira {
namespace {

using Teardown = void (*)(Program&, Host&);

struct PageTeardown {
    ScreenId page;
    Teardown teardown;  // nullptr until the page is built
};

// In this order: the exercise sets' teardowns are destroyAnswerBoxes of their page.
constexpr std::array<PageTeardown, 18> kTeardowns{{
    {213, nullptr}, {222, nullptr}, {223, nullptr}, {23, nullptr}, {231, nullptr}, {23102, nullptr},
    {23103, nullptr}, {23202, nullptr}, {23203, nullptr}, {233, nullptr}, {24, nullptr}, {242, nullptr},
    {24201, nullptr}, {24202, nullptr}, {243, nullptr}, {25, nullptr}, {252, nullptr}, {253, nullptr},
}};

}  // namespace

void destroyAllPageControls(Program& program, Host& host) {
    for (const PageTeardown& entry : kTeardowns)
        if (entry.teardown) entry.teardown(program, host);
}

}  // namespace numira
