// Checks a topic's test tables against the topic's own list of pages, so a page added
// to the room without a line in its navigation table fails.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>

#include "ui/screen_id.h"

namespace numira::testing {

template <typename Page, typename Table, typename Row>
void expectEveryPageInTable(std::span<const Page* const> pages, const Table& table, ScreenId Row::*code) {
    std::set<ScreenId> listed;
    for (const Row& row : table) listed.insert(row.*code);
    for (const Page* page : pages) EXPECT_TRUE(listed.count(page->code)) << "screen " << page->code << " has no row";
}

}  // namespace numira::testing
