// The sorted drop-down list filled at once keeps the order of entries added one by one:
// Slovak alphabetical order ignoring case, then exact.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

// Builds the expected order the slow way, putting each entry before the first one it sorts ahead
// of, and compares it with the list that sortedListEntries makes in one go. Both rest on
// listEntryBefore or its result, so the test also checks a few Slovak letter pairs directly.
QStringList addedOneByOne(const QStringList& entries) {
    QStringList list;
    for (const QString& entry : entries) {
        const auto position =
            std::find_if(list.begin(), list.end(), [&](const QString& e) { return listEntryBefore(entry, e); });
        list.insert(position, entry);
    }
    return list;
}

TEST(SortedListEntries, MatchTheOrderOfSingleInsertions) {
    // "eva" is there twice, so a dropped duplicate would show, and "Eva" tests entries that differ
    // only in case.
    const QStringList names = {toQString("šimon"), toQString("Cyril"), toQString("čaba"), toQString("dana"),
                               toQString("Eva"),   toQString("eva"),   toQString("chrobák"), toQString("hana"),
                               toQString("ián"),   toQString("Ďuro"),  toQString("Zuzka"), toQString("sára"),
                               toQString("eva"),   toQString("12"),    toQString("ľubo"),  toQString("lucia")};
    const QStringList sorted = sortedListEntries(names);
    EXPECT_EQ(sorted, addedOneByOne(names));
    EXPECT_LT(sorted.indexOf(toQString("Cyril")), sorted.indexOf(toQString("čaba")));
    EXPECT_LT(sorted.indexOf(toQString("čaba")), sorted.indexOf(toQString("dana")));
    EXPECT_LT(sorted.indexOf(toQString("sára")), sorted.indexOf(toQString("šimon")));
    // In Slovak "ch" is a letter of its own after "h"; comparing single characters would put
    // "chrobák" first.
    EXPECT_LT(sorted.indexOf(toQString("hana")), sorted.indexOf(toQString("chrobák")));
}

}  // namespace
}  // namespace numira
