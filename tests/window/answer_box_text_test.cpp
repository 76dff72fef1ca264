// Typed answers look like the digits printed beside their box: the same size, on the
// same baseline as a page line drawn at the box's top, in the real window's line edits
// and in the scripted host's pictures alike.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <sstream>

#include "platform/qt/edit_fit.h"
#include "platform/qt/window/qt_host.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

// Rows and width of the dark ink in a part of an image.
struct Ink {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
};

Ink inkIn(const QImage& image, const QRect& area) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 100) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

struct BoxCase {
    int width;
    EditBorder border;
    const char* answer;   // the longest answer such a box of topic 1 takes
    const char* longest;  // what the box is told to hold whole, if more than digits
};

// Boxes of topic 1's exercise set.
const BoxCase kBoxes[] = {
    {40, EditBorder::Borderless, "99999", ""}, {35, EditBorder::Borderless, " 1000", " 1000"},
    {20, EditBorder::Borderless, "20", ""},    {10, EditBorder::Borderless, "3", ""},
    {30, EditBorder::Bordered, "28", ""},      {12, EditBorder::Bordered, "7", ""},
};

constexpr int kTop = 200;
constexpr int kPageTextLeft = 20;
constexpr int kBoxLeft = 300;

// The ink of the answer printed as page text at (kPageTextLeft, kTop), relative to the
// line's top.
Ink pageInk(Canvas& canvas, const QImage& screen, const char* answer) {
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.textOut(kPageTextLeft, kTop, answer);
    Ink ink = inkIn(screen, QRect(kPageTextLeft, kTop, 200, 20));
    ink.top -= kTop;
    ink.bottom -= kTop;
    return ink;
}

void expectLikePageText(const Ink& box, const Ink& page) {
    EXPECT_EQ(box.bottom, page.bottom) << "baseline";
    // The same size: the same height (the narrow cut's digits may start a pixel higher),
    // and no narrower than the page font's narrow cut.
    EXPECT_NEAR(box.top, page.top, 1) << "top of the digits";
    EXPECT_GE(box.right - box.left, (page.right - page.left) * 88 / 100);
}

TEST(AnswerBoxText, TheRealBoxesShowTheTextLikeThePageBesideThem) {
    testing::widgetApplication();
    testing::Deadline deadline;
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.answer);
        testing::WorkDir folder;
        QtHost host(folder.path());
        const Ink page = pageInk(host.directCanvas(), host.screenImage(), c.answer);
        const EditBoxId id = host.createEditBox(Rect::fromSize(kBoxLeft, kTop, c.width, 20), c.border, c.longest);
        auto* edit = host.mainWindowWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, c.answer);
        ASSERT_EQ(host.editBoxText(id), c.answer) << "the answer fits";
        edit->deselect();
        edit->setCursorPosition(0);
        const QImage shown = edit->grab().toImage();
        const int frame = c.border == EditBorder::Bordered ? 1 : 0;
        // The text's cursor is a dark vertical line too: leave the column it blinks in.
        const Ink box = inkIn(shown, QRect(frame + 2, frame, c.width - 2 * frame - 2, 20 - 2 * frame));
        expectLikePageText(box, page);
        host.destroyEditBox(id);
    }
}

TEST(AnswerBoxText, TheScriptedPicturesShowTheTextLikeThePageBesideThem) {
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.answer);
        testing::WorkDir folder;
        std::ostringstream transcript;
        testing::TestHost host({folder.path()}, transcript);
        const Ink page = pageInk(host.directCanvas(), host.screenImage(), c.answer);
        host.createEditBox(Rect::fromSize(kBoxLeft, kTop, c.width, 20), c.border, c.longest);
        ASSERT_TRUE(host.typeIntoBox(1, c.answer));
        const int frame = c.border == EditBorder::Bordered ? 1 : 0;
        Ink box = inkIn(host.shot(), QRect(kBoxLeft + frame, kTop + frame, c.width - 2 * frame, 20 - 2 * frame));
        box.top -= kTop;
        box.bottom -= kTop;
        expectLikePageText(box, page);
    }
}

// A centred box (topic 5's fraction and pairs) puts its text in the middle of its
// width, in the window and in the scripted pictures alike.
TEST(AnswerBoxText, CentredBoxesPutTheirTextInTheMiddle) {
    testing::widgetApplication();
    testing::Deadline deadline;
    constexpr int kWidth = 30;
    for (const char* answer : {"2", "18", "180"}) {
        SCOPED_TRACE(answer);
        testing::WorkDir folder;
        QtHost host(folder.path());
        host.createEditBox(Rect::fromSize(kBoxLeft, kTop, kWidth, 20), EditBorder::Borderless, {}, EditAlign::Centre);
        auto* edit = host.mainWindowWidget()->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, answer);
        edit->deselect();
        edit->clearFocus();
        const Ink real = inkIn(edit->grab().toImage(), QRect(0, 0, kWidth, 20));
        EXPECT_NEAR(real.left + real.right, kWidth - 1, 3) << "window: " << real.left << ".." << real.right;

        std::ostringstream transcript;
        testing::TestHost scripted({folder.path()}, transcript);
        scripted.createEditBox(Rect::fromSize(kBoxLeft, kTop, kWidth, 20), EditBorder::Borderless, {},
                               EditAlign::Centre);
        ASSERT_TRUE(scripted.typeIntoBox(1, answer));
        const Ink drawn = inkIn(scripted.shot(), QRect(kBoxLeft, kTop, kWidth, 20));
        EXPECT_NEAR(drawn.left - kBoxLeft + drawn.right - kBoxLeft, kWidth - 1, 3)
            << "pictures: " << drawn.left << ".." << drawn.right;
    }
}

// A borderless box is seen by its light underline along its bottom, white above it,
// in the window and in the scripted pictures alike.
TEST(AnswerBoxText, BorderlessBoxesShowALightUnderline) {
    testing::widgetApplication();
    testing::Deadline deadline;
    constexpr int kWidth = 30;
    const QRgb underline = kBorderlessBoxUnderline.rgb();
    testing::WorkDir folder;
    QtHost host(folder.path());
    host.createEditBox(Rect::fromSize(kBoxLeft, kTop, kWidth, 20), EditBorder::Borderless);
    auto* edit = host.mainWindowWidget()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->clearFocus();
    const QImage real = edit->grab().toImage().scaled(kWidth, 20);
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        EXPECT_EQ(real.pixel(x, 19), underline) << "window, x " << x;
        EXPECT_EQ(real.pixel(x, 18), QColor(Qt::white).rgb()) << "window, x " << x;
    }

    std::ostringstream transcript;
    testing::TestHost scripted({folder.path()}, transcript);
    scripted.createEditBox(Rect::fromSize(kBoxLeft, kTop, kWidth, 20), EditBorder::Borderless);
    const QImage shot = scripted.shot();
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        EXPECT_EQ(shot.pixel(kBoxLeft + x, kTop + 19), underline) << "scripted, x " << x;
        EXPECT_EQ(shot.pixel(kBoxLeft + x, kTop + 18), QColor(Qt::white).rgb()) << "scripted, x " << x;
    }
}

}  // namespace
}  // namespace numira
