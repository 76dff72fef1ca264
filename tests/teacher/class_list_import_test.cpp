// Reading a class list: encodings, separators, quoting, the optional header, and every
// reason a row is refused.
#include <gtest/gtest.h>

#include "teacher/class_fixture.h"
#include "teacher/class_list_import.h"

namespace numira {
namespace {

// Class lists written out as byte strings go through previewClassList together with the accounts
// that already exist, and the preview that comes back is checked on both sides: the pupils it
// would create and the rows it refuses. createdLogins cuts the accepted side down to log-in names
// in list order, so one comparison shows which rows got through. The refused side is compared by
// line, reason and the Slovak text that refusalText makes of them.
std::vector<std::string> createdLogins(const ImportPreview& preview) {
    std::vector<std::string> logins;
    for (const ImportedPupil& pupil : preview.created) logins.push_back(pupil.login);
    return logins;
}

TEST(ClassListImport, EncodingsSeparatorsQuotesAndHeader) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // All three spell the same two pupils, so one set of checks serves them. They also differ in
    // how they end: CR LF, an empty last line that must not count as a row, and no line break at
    // all. In the Windows-1250 bytes the literal is split after \x9D because the "a" that follows
    // is a hexadecimal digit and would be read into the escape.
    const Case cases[] = {
        {"UTF-8 with BOM, ';', header, CR LF",
         "\xEF\xBB\xBFMeno;Priezvisko;Trieda;Prihlasovacie meno;Heslo\r\nĽubo;Šťastný;5.C;lubo;a1\r\n"
         "Eva;\"Nová; ml.\";5.C;eva2;\"b\"\"2\"\r\n"},
        {"UTF-8 without header, ','", "Ľubo,Šťastný,5.C,lubo,a1\nEva,\"Nová; ml.\",5.C,eva2,\"b\"\"2\"\n\n"},
        {"Windows-1250, ';'",
         "\xBCubo;\x8A\x9D"
         "astn\xFD;5.C;lubo;a1\nEva;\"Nová; ml.\";5.C;eva2;\"b\"\"2\""},
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes;
        if (std::string(c.what).starts_with("Windows")) {
            // "Nová" in Windows-1250 as well.
            const std::size_t at = bytes.find("Nová");
            // Left as UTF-8, the two bytes of "á" would be read as two Windows-1250 characters and
            // the surname would not match.
            bytes.replace(at, std::string("Nová").size(), "Nov\xE1");
        }
        // With no existing accounts, no row can be refused for a log-in name already taken.
        const ImportPreview preview = previewClassList(bytes, {});
        ASSERT_EQ(preview.created.size(), 2u) << c.what;
        EXPECT_TRUE(preview.refused.empty()) << c.what;
        EXPECT_EQ(preview.created[0].name, "Ľubo") << c.what;
        EXPECT_EQ(preview.created[0].surname, "Šťastný") << c.what;
        EXPECT_EQ(preview.created[1].surname, "Nová; ml.") << c.what;
        EXPECT_EQ(preview.created[1].password, "b\"2") << c.what;
        EXPECT_EQ(preview.created[1].schoolClass, "5.C") << c.what;
    }
}

TEST(ClassListImport, EveryRefusalHasItsReason) {
    const UserList existing = testing::threeClasses();
    const std::string list =
        "Meno;Priezvisko;Trieda;Prihlasovacie meno;Heslo\n"
        "Ana;Nová;5.C;nova;x\n"                // 2: created
        "Ana;Nová;5.C;cierna;x\n"              // 3: an account has this log-in name
        "Ana;   ;5.C;nova2;x\n"                // 4: blank surname
        "Ana;Nová;5.C;nova3;\n"                // 5: empty password
        "Ana;Nová;5.C\n"                       // 6: three fields
        "Ana;Nová;5.C;nova;y\n"                // 7: repeated in the list
        "Ana;Nová \xE2\x82\xAC;5.C;nova4;x\n"  // 8: created: Windows-1250 has €
        "Ana;Nová ☃;5.C;nova5;x\n"             // 9: a snowman Windows-1250 lacks
        "Ana;\"two\nlines\";5.C;nova6;x\n"     // 10: a line break inside a field
        "Ana;Nová;5.C;nova7;   \n";            // 12: a password of blanks is a password
    const ImportPreview preview = previewClassList(list, existing);
    EXPECT_EQ(createdLogins(preview), (std::vector<std::string>{"nova", "nova4", "nova7"}));
    struct Expected {
        std::size_t line;
        ImportRefusal reason;
        const char* text;
    };
    const Expected expected[] = {
        {3, ImportRefusal::LoginExists, "Prihlasovacie meno už má iný účet."},
        {4, ImportRefusal::EmptyField, "Pole Priezvisko je prázdne."},
        {5, ImportRefusal::EmptyField, "Pole Heslo je prázdne."},
        {6, ImportRefusal::FieldCount, "Riadok nemá päť polí (meno, priezvisko, trieda, prihlasovacie meno, heslo)."},
        {7, ImportRefusal::LoginRepeated, "Prihlasovacie meno je v zozname viackrát."},
        {9, ImportRefusal::Unstorable, "Pole Priezvisko obsahuje znak, ktorý sa nedá uložiť."},
        {10, ImportRefusal::Unstorable, "Pole Priezvisko obsahuje znak, ktorý sa nedá uložiť."},
    };
    // Stops here on a different count, because the loop indexes both lists with the same position.
    ASSERT_EQ(preview.refused.size(), std::size(expected));
    for (std::size_t at = 0; at < preview.refused.size(); ++at) {
        EXPECT_EQ(preview.refused[at].line, expected[at].line) << at;
        EXPECT_EQ(preview.refused[at].reason, expected[at].reason) << at;
        EXPECT_EQ(refusalText(preview.refused[at]), expected[at].text) << at;
    }
}

TEST(ClassListImport, ATextLongerThanADialogFieldTakesIsRefused) {
    const std::string longName(kMaxImportedTextLength + 1, 'a');
    // Both sides of the limit: the first surname is one character over it and is refused, while
    // substr(1) drops one character, which leaves exactly the limit, and "z" is created.
    const ImportPreview preview =
        previewClassList("Ana;" + longName + ";5.C;x;y\nAna;" + longName.substr(1) + ";5.C;z;y\n", {});
    ASSERT_EQ(preview.refused.size(), 1u);
    EXPECT_EQ(preview.refused[0].reason, ImportRefusal::TooLong);
    EXPECT_EQ(refusalText(preview.refused[0]), "Pole Priezvisko je príliš dlhé.");
    EXPECT_EQ(createdLogins(preview), (std::vector<std::string>{"z"}));
}

}  // namespace
}  // namespace numira
