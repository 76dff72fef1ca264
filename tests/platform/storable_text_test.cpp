// The one rule for what a text line of the data files can hold, on each class of
// characters, and that both data files store every text the rule lets through (the
// answer boxes and dialog fields refuse the rest at typing time).
#include <gtest/gtest.h>

#include <string>

#include "games/memory/best_score_file.h"
#include "platform/cp1250.h"
#include "users/accounts_file.h"

namespace numira {
namespace {

struct CharacterClass {
    const char* what;
    std::string text;  // UTF-8
    bool storable;
};

const CharacterClass kClasses[] = {
    {"ASCII letters, digits, blanks, punctuation", "Eva 5.A, 12-3!", true},
    {"Slovak letters", "Ľuboš Ďurčo ôäéťňŕĺ", true},
    {"other Windows-1250 characters", "€„‰ł§", true},
    {"a no-break space", "a\u00A0b", true},
    {"a tab", "a\tb", true},
    {"a line feed", "12\n3", false},
    {"a carriage return", "12\r3", false},
    {"NUL", std::string("a\0b", 3), false},
    {"another C0 control",
     "a\x01"
     "b",
     false},
    {"the last C0 control", "a\x1F", false},
    {"DEL", "a\x7F", false},
    {"a C1 control", "a\u0085", false},
    {"a letter outside Windows-1250", "señor", false},
    {"an arrow", "a→b", false},
    {"an emoji", "a😀", false},
    {"a malformed UTF-8 byte", "a\xC3", false},
};

TEST(StorableText, OneRuleForEveryClassOfCharacters) {
    for (const CharacterClass& c : kClasses) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isStorableText(c.text), c.storable);

        BestScoreTable scores = defaultBestScoreTable();
        scores[0].name = c.text;
        EXPECT_EQ(formatBestScores(scores).has_value(), c.storable) << "DATA/skore.dat";

        if (c.storable) {
            const UserRecord record{c.text, c.text, c.text, "login", "heslo", {}};
            EXPECT_TRUE(formatAccountsFile(UserList{record}).ok()) << "DATA/users.dat";
        }
    }
}

}  // namespace
}  // namespace numira
