/*
 * Tests for blank text in which only the space counts as blank; a tab is filled text.
 */
#include "ui/text_tests.h"

namespace numira {

bool isFilledText(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

bool isFieldFilled(const Dialog& dialog, int id) {
    const std::string text = dialog.itemText(id);
    return !text.empty() && isFilledText(text);
}

}  // namespace numira
