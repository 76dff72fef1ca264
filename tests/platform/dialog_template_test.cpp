// The radio-button groups of a dialog template, which both the real and the scripted
// dialogs walk when a button is checked.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog.h"

namespace numira {
namespace {

using K = ControlKind;
namespace F = ControlFlag;

// Two marked groups side by side, then a run of buttons after a check box that its
// first button starts without a mark.
constexpr ControlTemplate kControls[] = {
    {10, K::Label, "Hráči", 0, 0, 10, 10},   {11, K::RadioButton, "a", 0, 0, 10, 10, F::kGroupStart},
    {12, K::RadioButton, "b", 0, 0, 10, 10}, {13, K::RadioButton, "c", 0, 0, 10, 10, F::kGroupStart},
    {14, K::RadioButton, "d", 0, 0, 10, 10}, {15, K::CheckBox, "e", 0, 0, 10, 10},
    {16, K::RadioButton, "f", 0, 0, 10, 10}, {17, K::RadioButton, "g", 0, 0, 10, 10},
};
constexpr DialogTemplate kDialog{"Test", "Test", 100, 100, true, kControls};

std::vector<int> groupOf(int id) {
    std::vector<int> ids;
    for (const ControlTemplate& button : kDialog.radioGroup(id)) ids.push_back(button.id);
    return ids;
}

TEST(DialogTemplate, RadioGroupRunsFromItsMarkedFirstButtonToTheNextGroup) {
    struct Case {
        int id;
        std::vector<int> group;
    };
    const Case cases[] = {
        {11, {11, 12}}, {12, {11, 12}}, {13, {13, 14}}, {14, {13, 14}}, {16, {16, 17}},
        {17, {16, 17}}, {15, {}},       {10, {}},       {99, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(groupOf(c.id), c.group) << c.id;
}

}  // namespace
}  // namespace numira
