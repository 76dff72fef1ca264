// The generated pictures of the memory game fit the screen they are drawn on: cards
// fill their places, and the pictures drawn straight onto the screen (the empty place,
// the normal markers) look exactly like the background a later repaint shows there.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace numira {
namespace {

Image loadPicture(const std::string& name) {
    std::ifstream file(std::string(NUMIRA_BMP_DIR) + "/matpex/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    DibDecodeResult decoded = decodeDib(bytes);
    EXPECT_TRUE(decoded.ok()) << name;
    return decoded.image;
}

// Whether `picture` equals the part of `screen` at (x, y).
bool matchesScreenAt(const Image& screen, const Image& picture, int x, int y) {
    if (x + picture.width > screen.width || y + picture.height > screen.height) return false;
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            if (picture.at(column, row) != screen.at(x + column, y + row)) return false;
    return true;
}

std::string faceName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "c%02d.bmp", number);
    return name;
}

TEST(MemoryPictures, CardsFillTheirPlacesAndEveryFaceDiffers) {
    std::set<std::vector<std::uint32_t>> faces;
    for (int number = 0; number < 100; ++number) {
        const Image face = loadPicture(faceName(number));
        EXPECT_EQ(face.width, 45) << number;
        EXPECT_EQ(face.height, 45) << number;
        faces.insert(face.pixels);
    }
    EXPECT_EQ(faces.size(), 100u);
    for (const char* name : {"kartaF.bmp", "kartaB.bmp"}) {
        const Image card = loadPicture(name);
        EXPECT_EQ(card.width, 45) << name;
        EXPECT_EQ(card.height, 45) << name;
    }
}

TEST(MemoryPictures, AnEmptyPlaceLooksLikeTheBackgroundAfterARepaint) {
    const Image background = loadPicture("tmpl.bmp");
    ASSERT_GE(background.width, 800);
    ASSERT_GE(background.height, 560);
    const Image emptyPlace = loadPicture("kartaB.bmp");
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 13; ++column)
            EXPECT_TRUE(matchesScreenAt(background, emptyPlace, 4 + 47 * column, 53 + 47 * row))
                << "row " << row << ", column " << column;
}

TEST(MemoryPictures, NormalMarkersAreThoseOfTheBackground) {
    const Image background = loadPicture("tmpl.bmp");
    const Image choice = loadPicture("tz.bmp");
    const Image button = loadPicture("sm.bmp");
    for (int y : {177, 193, 210, 227, 246, 264, 283, 302, 319, 354, 371})
        EXPECT_TRUE(matchesScreenAt(background, choice, 624, y)) << "choice marker at y " << y;
    for (int y : {407, 424, 442, 459}) EXPECT_TRUE(matchesScreenAt(background, button, 624, y)) << "button at y " << y;

    // The highlighted looks cover exactly the normal ones, and differ from them.
    const Image choiceLit = loadPicture("sz.bmp");
    const Image buttonLit = loadPicture("tm.bmp");
    EXPECT_EQ(choiceLit.width, choice.width);
    EXPECT_EQ(choiceLit.height, choice.height);
    EXPECT_NE(choiceLit.pixels, choice.pixels);
    EXPECT_EQ(buttonLit.width, button.width);
    EXPECT_EQ(buttonLit.height, button.height);
    EXPECT_NE(buttonLit.pixels, button.pixels);
    // Markers stay inside the clickable column x 624..644 and their row.
    EXPECT_LE(choice.width, 21);
    EXPECT_LE(choice.height, 12);
    EXPECT_LE(button.width, 21);
    EXPECT_LE(button.height, 12);
}

}  // namespace
}  // namespace numira
