// The pictures of the exercise pages (bmp/su/): the exercise selector buttons
// "úloha 1".."úloha 6" in three looks with their result badges, the help button in
// both looks, the result icons (not
// answered yet, right, wrong) and the question mark that counts the help used.
// They all sit on the white sheet of the topic-page frame.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <string>
#include <utility>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

// Paints small pictures one at a time, each on its own white image, and hands them to the writer
// under su/. drawExercisePictures drives the work: it calls a drawing function per picture, which
// makes an image, paints it from back to front and returns it, so no state passes from one picture
// to the next. Both kinds of button let drawButton paint the body and lay out their contents in
// the face rectangle it returns. That rectangle does not depend on the look, so words and symbols
// stay put when a button lights up.
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 43;
constexpr int kExerciseCount = 6;
const QColor kSheet = Qt::white;

// How an exercise button looks: normal, under the pointer, or the exercise selected
// (a deeper face with white labels and the sun glow, so it stays marked when the
// pointer leaves).
enum class SelectorLook { Normal, Highlighted, Selected };

// The result badge in the button's lower right corner, as its exercise's result:
// an empty ring (not tried), a tick on grass (solved at once), a tick on sun (solved
// after the hint), a cross on coral (failed).
enum class Mark { NotTried, AtOnce, AfterHint, Failed };

void drawMark(QPainter& painter, const QPointF& centre, Mark mark) {
    painter.save();
    makeSmooth(painter);
    const double radius = 7.5;
    const QColor fill = mark == Mark::AtOnce      ? kGrass
                        : mark == Mark::AfterHint ? kSun
                        : mark == Mark::Failed    ? kCoral
                                                  : QColor(Qt::white);
    painter.setPen(QPen(mark == Mark::NotTried ? darker(kMist, 0.35) : kInk, 1.4));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    const QColor strokeColour = mark == Mark::AfterHint ? kInk : QColor(Qt::white);
    painter.setPen(QPen(strokeColour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (mark == Mark::AtOnce || mark == Mark::AfterHint) {
        QPainterPath tick;
        tick.moveTo(centre + QPointF(-3.8, 0.2));
        tick.lineTo(centre + QPointF(-1.0, 3.0));
        tick.lineTo(centre + QPointF(4.0, -3.2));
        painter.drawPath(tick);
    }
    if (mark == Mark::Failed) {
        const double arm = 3.0;
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
    painter.restore();
}

QImage drawSelector(int exercise, SelectorLook look, Mark mark) {
    QImage picture = newPicture(kButtonWidth, kButtonHeight, kSheet);
    QPainter painter(&picture);
    makeSmooth(painter);
    const bool selected = look == SelectorLook::Selected;
    const QRectF area(0, 0, kButtonWidth, kButtonHeight);
    const QRectF face =
        drawButton(painter, area, selected ? darker(kSky, 0.35) : kSky, look == SelectorLook::Highlighted, 9);
    if (selected) {
        // A sun frame round the deeper face, drawn over the outline.
        painter.setPen(QPen(kSun, 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -3.5), 9, 9);
    }
    TextStyle word;
    word.maximumPixelSize = 12;
    if (selected) word.colour = Qt::white;
    drawFittedText(painter, QRectF(face.left(), face.top() + 1, face.width(), 14), QString::fromUtf8("úloha"), word);
    TextStyle number;
    number.maximumPixelSize = 20;
    if (selected) number.colour = Qt::white;
    drawFittedText(painter, QRectF(face.left(), face.top() + 14, face.width(), face.height() - 14),
                   QString::number(exercise), number);
    drawMark(painter, QPointF(face.right() - 10, face.bottom() - 10), mark);
    return picture;
}

// A light bulb: help gives an idea first, then the whole solution.
void drawBulb(QPainter& painter, const QPointF& centre, double radius) {
    painter.save();
    makeSmooth(painter);
    painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The angles are negative because y grows downwards: -90 points straight up, and the five rays
    // fan over the top of the glass only.
    const double rayAngles[] = {-150, -120, -90, -60, -30};
    for (double angle : rayAngles) {
        const double radians = angle * M_PI / 180.0;
        const QPointF direction(std::cos(radians), std::sin(radians));
        // Each ray starts 2 px outside the glass and is 2.5 px long. With the help button's radius
        // of 6.5 it runs from 8.5 to 11 px from the centre.
        painter.drawLine(centre + direction * (radius + 2.0), centre + direction * (radius + 4.5));
    }
    painter.setPen(QPen(kInk, 1.6));
    painter.setBrush(Qt::white);
    // The socket goes first because the glass must cover its top. With radius 6.5 it spans 4.55 to
    // about 9.4 px below the centre, while the glass reaches down to 6.5.
    painter.drawRoundedRect(QRectF(centre.x() - radius * 0.45, centre.y() + radius * 0.7, radius * 0.9, radius * 0.75),
                            1.5, 1.5);
    painter.setBrush(lighter(kSun, 0.55));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

QImage drawHelpButton(bool highlighted) {
    QImage picture = newPicture(kButtonWidth, kButtonHeight, kSheet);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF face = drawButton(painter, QRectF(0, 0, kButtonWidth, kButtonHeight), kSun, highlighted, 9);
    // With the face's top at 4 the bulb's centre is at y 14 and its socket ends near y 23.4, just
    // above the word's box, which starts at y 25. A larger radius would run into the word.
    drawBulb(painter, QPointF(face.center().x(), face.top() + 10), 6.5);
    TextStyle word;
    word.maximumPixelSize = 13;
    drawFittedText(painter, QRectF(face.left(), face.top() + 21, face.width(), face.height() - 21),
                   QStringLiteral("Pomoc"), word);
    return picture;
}

enum class Result { NotAnswered, Right, Wrong };

QImage drawResultIcon(Result result) {
    QImage picture = newPicture(32, 20, kSheet);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF pill(1.5, 1.5, 29, 17);
    // Anything that is neither Right nor Wrong falls through to the neutral grey, so a value added
    // to Result needs its own colour here as well as a case in the switch below.
    const QColor fill = result == Result::Right ? kGrass : result == Result::Wrong ? kCoral : kMist;
    painter.setPen(QPen(kInk, 1.6));
    painter.setBrush(fill);
    // The radius is half of the pill's 17 px height, which makes both ends full half circles.
    painter.drawRoundedRect(pill, 8.5, 8.5);
    const QPointF centre = pill.center();
    switch (result) {
        case Result::NotAnswered:
            // Three dots: waiting for an answer.
            painter.setPen(Qt::NoPen);
            painter.setBrush(lighter(kInk, 0.3));
            for (int i = -1; i <= 1; ++i) painter.drawEllipse(centre + QPointF(i * 6.5, 0), 2, 2);
            break;
        case Result::Right: {
            QPainterPath tick;
            tick.moveTo(centre + QPointF(-6, 0));
            tick.lineTo(centre + QPointF(-1.5, 4.5));
            tick.lineTo(centre + QPointF(6.5, -4.5));
            // drawPath would also fill the open tick as if its ends were joined, using the pill's
            // colour brush, so the brush is switched off.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
            // The same path again with a narrower pen: 4.6 px of ink under 2.6 px of white leaves
            // a 1 px ink rim on each side.
            painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
            break;
        }
        case Result::Wrong: {
            const double arm = 4.5;
            // Both strokes are drawn in ink before either is drawn in white. Finishing one stroke
            // at a time would lay the second one's ink rim across the first one's white.
            for (const QPen& pen :
                 {QPen(kInk, 4.6, Qt::SolidLine, Qt::RoundCap), QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap)}) {
                painter.setPen(pen);
                painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
                painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
            }
            break;
        }
    }
    return picture;
}

// One question mark for each step of help the pupil asked for or was given.
QImage drawQuestionMark() {
    // 16 px wide: the second mark, 54 px right of the column, ends at the cell's edge.
    QImage picture = newPicture(16, 20, kSheet);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF circle(0.5, 2, 15, 15);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kViolet);
    painter.drawEllipse(circle);
    TextStyle mark;
    mark.maximumPixelSize = 12;
    mark.colour = Qt::white;
    // The box is widened by 4 px on each side to cancel the side space drawFittedText keeps free,
    // so the mark may use the circle's full 15 px.
    drawFittedText(painter, circle.adjusted(-4, 0, 4, 0), QStringLiteral("?"), mark);
    return picture;
}

void drawExercisePictures(PictureWriter& writer) {
    for (int exercise = 1; exercise <= kExerciseCount; ++exercise) {
        const std::string number = std::to_string(exercise);
        // su/<exercise><look><mark>.bmp: looks n, a, s; marks "" (not tried), r (solved
        // at once), h (after the hint), f (failed).
        const std::pair<const char*, SelectorLook> looks[] = {
            {"n", SelectorLook::Normal}, {"a", SelectorLook::Highlighted}, {"s", SelectorLook::Selected}};
        const std::pair<const char*, Mark> marks[] = {
            {"", Mark::NotTried}, {"r", Mark::AtOnce}, {"h", Mark::AfterHint}, {"f", Mark::Failed}};
        for (const auto& [lookName, look] : looks)
            for (const auto& [markName, mark] : marks)
                writer.save("su/" + number + lookName + markName + ".bmp", drawSelector(exercise, look, mark));
    }
    writer.save("su/helpn.bmp", drawHelpButton(false));
    writer.save("su/helpa.bmp", drawHelpButton(true));
    writer.save("su/neries.bmp", drawResultIcon(Result::NotAnswered));
    writer.save("su/ano.bmp", drawResultIcon(Result::Right));
    writer.save("su/nie.bmp", drawResultIcon(Result::Wrong));
    writer.save("su/otaznik.bmp", drawQuestionMark());
}

}  // namespace

NUMIRA_PICTURE_SET("exercise pages", drawExercisePictures);

}  // namespace numira::assets
