// The pictures of topic 2's fruit-crates page: the market stall's seven kinds of fruit
// (bmp/t2/ovocie.bmp, drawn at (50, 200)) and the wooden crate (bmp/t2/debnicka.bmp,
// drawn at (60, 390) and (400, 390)).
//
// Each fruit sits on its own tile with its weight underneath, strictly inside the
// screen x range the page covers with a white rectangle once the fruit is packed:
// nothing of a packed fruit may stay visible, so nothing is drawn between the tiles.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>
#include <functional>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

// Screen point where the page draws the fruit picture, and its size: the fruits cover y
// 200..264 on the screen.
constexpr int kFruitLeft = 50;
constexpr int kFruitTop = 200;
// The picture spans screen x 50..579, enough for the last fruit, whose range ends at 570. A fruit
// placed further right than that needs a wider picture.
constexpr int kFruitPictureWidth = 530;
constexpr int kFruitPictureHeight = 65;
// The weight label's band at the bottom of each tile.
constexpr double kLabelHeight = 15;

// Mixed from the shared palette, so these shades follow a change of the palette's colours.
const QColor kOrange = mixColours(kSun, kCoral, 0.55);
const QColor kCherry = darker(kCoral, 0.25);
const QColor kLeaf = darker(kGrass, 0.1);
const QColor kStem = darker(kWood, 0.35);

// Half of the pen's width falls outside a shape, so the default adds 0.75 px around each fruit.
// The positions below leave room for it.
QPen outlinePen(double width = 1.5) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A round fruit with its shine.
void drawRoundFruit(QPainter& painter, const QPointF& centre, double radius, const QColor& colour) {
    painter.setPen(outlinePen());
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
    // The shine has no outline and scales with the radius: for radius 10 it is a 5.6 by 4 px
    // ellipse, 3.5 px left of and above the centre, well inside the fruit. Its pen and brush stay
    // set afterwards, so later drawing has to choose its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(colour, 0.55));
    painter.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.28, radius * 0.2);
}

// The leaf is built along the x axis from its base and then turned. As y points down, negative
// angles lift the tip: -90 points straight up. The save and restore keep the move and the turn
// from affecting what the caller draws next.
void drawLeaf(QPainter& painter, const QPointF& base, double length, double angleDegrees) {
    painter.save();
    painter.translate(base);
    painter.rotate(angleDegrees);
    QPainterPath leaf;
    // A quadratic curve reaches half the height of its control point, so the leaf is 0.175 *
    // length thick on each side of its axis, about 2.5 px for a length of 14.
    leaf.moveTo(0, 0);
    leaf.quadTo(length * 0.5, -length * 0.35, length, 0);
    leaf.quadTo(length * 0.5, length * 0.35, 0, 0);
    painter.setPen(outlinePen(1.2));
    painter.setBrush(kLeaf);
    painter.drawPath(leaf);
    painter.restore();
}

// The fruits, each drawn into the area above its label (picture coordinates).
void drawOranges(QPainter& painter, const QRectF& area) {
    const double radius = 10;
    // Centre of the lower row, 1 px above the area's end. The two lower oranges are 22 px apart
    // and do not touch. The third is 18.6 px from both, less than the diameter of 20, so it is
    // drawn after them and appears in front.
    const QPointF bottom(area.center().x(), area.bottom() - radius - 1);
    drawRoundFruit(painter, bottom + QPointF(-11, 0), radius, kOrange);
    drawRoundFruit(painter, bottom + QPointF(11, 0), radius, kOrange);
    drawRoundFruit(painter, bottom + QPointF(0, -15), radius, kOrange);
    drawLeaf(painter, bottom + QPointF(2, -25), 8, -30);
}

void drawLemon(QPainter& painter, const QPointF& centre, double angleDegrees) {
    painter.save();
    painter.translate(centre);
    painter.rotate(angleDegrees);
    QPainterPath lemon;
    // Drawn around the origin so that the rotation turns the lemon about its own centre. The
    // control points at 11 give a real half height of 8.25 px, as a cubic with both control points
    // level reaches three quarters of the way.
    lemon.moveTo(-14, 0);
    lemon.cubicTo(-12, -11, 12, -11, 14, 0);
    lemon.cubicTo(12, 11, -12, 11, -14, 0);
    painter.setPen(outlinePen());
    painter.setBrush(kSun);
    painter.drawPath(lemon);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(kSun, 0.6));
    painter.drawEllipse(QPointF(-4, -4), 5, 2.2);
    painter.restore();
}

void drawLemons(QPainter& painter, const QRectF& area) {
    const double x = area.center().x();
    // The lower lemons tilt by opposite angles so that their inner ends dip towards each other.
    // The third comes last and rests in front of them.
    drawLemon(painter, QPointF(x - 11, area.bottom() - 10), 10);
    drawLemon(painter, QPointF(x + 11, area.bottom() - 10), -10);
    drawLemon(painter, QPointF(x, area.bottom() - 25), 0);
}

void drawApple(QPainter& painter, const QPointF& centre, double radius) {
    // Stem and leaf go first, so the body painted over them hides whatever reaches into it.
    painter.setPen(QPen(kStem, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(0, -radius * 0.7), centre + QPointF(2, -radius - 3));
    drawLeaf(painter, centre + QPointF(1, -radius - 1), 7, -20);
    QPainterPath apple;
    apple.moveTo(centre + QPointF(0, -radius * 0.7));
    // From the dip at the top to the bottom: the control point at -1.3 * radius pulls the shoulder
    // above the dip at -0.7 * radius. The second curve returns with the x offsets mirrored, so a
    // change to one side has to be repeated in the other. The body is about 0.9 * radius wide on
    // each side.
    apple.cubicTo(centre + QPointF(radius * 0.9, -radius * 1.3), centre + QPointF(radius * 1.5, radius * 0.4),
                  centre + QPointF(0, radius));
    apple.cubicTo(centre + QPointF(-radius * 1.5, radius * 0.4), centre + QPointF(-radius * 0.9, -radius * 1.3),
                  centre + QPointF(0, -radius * 0.7));
    painter.setPen(outlinePen());
    painter.setBrush(kCoral);
    painter.drawPath(apple);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(kCoral, 0.55));
    painter.drawEllipse(centre + QPointF(-radius * 0.45, -radius * 0.15), radius * 0.22, radius * 0.3);
}

void drawApples(QPainter& painter, const QRectF& area) {
    const double x = area.center().x();
    drawApple(painter, QPointF(x - 10, area.bottom() - 10), 10);
    drawApple(painter, QPointF(x + 10, area.bottom() - 10), 10);
    drawApple(painter, QPointF(x, area.bottom() - 26), 9);
}

void drawCherryPair(QPainter& painter, const QPointF& top, double spread) {
    // The stems end at different heights, 22 and 20 px below their common top, so the two cherries
    // do not hang level.
    const QPointF left = top + QPointF(-spread, 22);
    const QPointF right = top + QPointF(spread, 20);
    painter.setPen(QPen(kStem, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The stems are two open curves in one path, and a brush would fill the area between each
    // curve and its chord.
    painter.setBrush(Qt::NoBrush);
    QPainterPath stems;
    stems.moveTo(top);
    stems.quadTo(top + QPointF(-spread, 6), left);
    stems.moveTo(top);
    stems.quadTo(top + QPointF(spread * 0.6, 8), right);
    painter.drawPath(stems);
    drawLeaf(painter, top, 9, -15);
    // The centre is 5 px below the stem's end and the radius is 6.5, so the stem reaches 1.5 px
    // into the cherry. Drawing the fruit after the stems hides that end.
    drawRoundFruit(painter, left + QPointF(0, 5), 6.5, kCherry);
    drawRoundFruit(painter, right + QPointF(0, 5), 6.5, kCherry);
}

void drawCherries(QPainter& painter, const QRectF& area) {
    const double x = area.center().x();
    // The second pair hangs 5 px lower and partly covers the first. Its lowest edge is at 8 + 22 +
    // 5 + 6.5 = 41.5 px below the area's top, within the area's 45.
    drawCherryPair(painter, QPointF(x - 8, area.top() + 3), 8);
    drawCherryPair(painter, QPointF(x + 9, area.top() + 8), 7);
}

void drawBanana(QPainter& painter, const QPointF& offset, double length) {
    QPainterPath banana;
    const QPointF tip = offset;
    const QPointF end = offset + QPointF(length, 0);
    banana.moveTo(tip);
    // The outer edge sags by 18 * 3/4 = 13.5 px and the inner one by 10 * 3/4 = 7.5, so the banana
    // is 6 px thick in the middle and runs to a point at both ends.
    banana.cubicTo(tip + QPointF(length * 0.25, 18), end + QPointF(-length * 0.25, 18), end);
    banana.cubicTo(end + QPointF(-length * 0.3, 10), tip + QPointF(length * 0.3, 10), tip);
    painter.setPen(outlinePen());
    painter.setBrush(kSun);
    painter.drawPath(banana);
    painter.setPen(QPen(darker(kSun, 0.35), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(end, end + QPointF(3, -4));
    painter.setPen(QPen(kStem, 3, Qt::SolidLine, Qt::RoundCap));
    // With a round cap a point becomes a dot as wide as the pen, here 3 px.
    painter.drawPoint(tip);
}

void drawBananas(QPainter& painter, const QRectF& area) {
    const double left = area.left() + 10;
    const double length = area.width() - 22;
    // Each banana starts 2 px further right and is 2 px shorter than the one above, so the right
    // ends line up. The steps of 10 px down exceed the thickness of 6 and keep them apart.
    drawBanana(painter, QPointF(left, area.top() + 6), length);
    drawBanana(painter, QPointF(left + 2, area.top() + 16), length - 2);
    drawBanana(painter, QPointF(left + 4, area.top() + 26), length - 4);
}

void drawPineapple(QPainter& painter, const QRectF& area) {
    const double x = area.center().x();
    const double bodyTop = area.top() + 16;
    // The crown comes before the body, which covers the leaves' lowest 2 px. The middle leaf's tip
    // is at 16 + 2 - 14 = 4 px below the area's top.
    for (double angle : {-60.0, -90.0, -120.0}) drawLeaf(painter, QPointF(x, bodyTop + 2), 14, angle);
    const QRectF body(x - 11, bodyTop, 22, area.bottom() - bodyTop - 1);
    painter.setPen(outlinePen());
    painter.setBrush(mixColours(kSun, kWood, 0.45));
    painter.drawRoundedRect(body, 10, 10);
    // The diamond pattern of the skin.
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 9, 9);
    // Keeps the pattern 1.5 px inside the outline. This replaces the clip set for the whole tile
    // instead of narrowing it, so the restore below is needed to bring the tile's clip back.
    painter.setClipPath(clip);
    painter.setPen(QPen(darker(kWood, 0.2), 1));
    // Ten lines in each direction, each moving 30 px sideways on its way down. Starting at -30
    // lets the first one end at the body's lower corner, and the last starts at 33, beyond the
    // body's width of 22, so no corner stays bare.
    for (double step = -30; step < 40; step += 7) {
        painter.drawLine(QPointF(body.left() + step, body.top()), QPointF(body.left() + step + 30, body.bottom()));
        painter.drawLine(QPointF(body.right() - step, body.top()), QPointF(body.right() - step - 30, body.bottom()));
    }
    painter.restore();
}

void drawPineapples(QPainter& painter, const QRectF& area) { drawPineapple(painter, area); }

void drawGrapes(QPainter& painter, const QRectF& area) {
    const double x = area.center().x();
    const double top = area.top() + 9;
    painter.setPen(QPen(kStem, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, top), QPointF(x + 3, top - 6));
    drawLeaf(painter, QPointF(x + 2, top - 3), 12, -10);
    // Rows of berries narrowing downwards.
    const std::array<int, 4> rowCounts{4, 3, 2, 1};
    const double radius = 5;
    for (std::size_t row = 0; row < rowCounts.size(); ++row) {
        const int count = rowCounts[row];
        for (int berry = 0; berry < count; ++berry) {
            // Centres the row on x. For four berries the offsets are -1.5, -0.5, 0.5 and 1.5 times
            // 9.5 px. The division needs 2.0, since whole numbers would turn 1.5 into 1 and shift
            // the even rows. With a spacing of 9.5 and a diameter of 10 the berries overlap
            // slightly.
            const double bx = x + (berry - (count - 1) / 2.0) * radius * 1.9;
            // Rows are 8 px apart, so each covers the bottom of the one above. The lowest berry
            // ends 34 px below top, 2 px above the area's end.
            const double by = top + radius + row * radius * 1.6;
            drawRoundFruit(painter, QPointF(bx, by), radius, kViolet);
        }
    }
}

struct FruitTile {
    int screenLeft;  // the page's x range of the fruit (both ends included)
    int screenRight;
    int kilograms;
    // Called with the area above the label, in picture coordinates. It need not restore pen and
    // brush, as drawFruitTile does that around the call.
    std::function<void(QPainter&, const QRectF&)> draw;
    QColor tint;  // the tile's light colour
};

// Turns the page's range into picture coordinates by taking off kFruitLeft. For the oranges,
// 70..120 becomes a tile from x = 21 to 69, and the outline adds 0.6 px on both sides.
void drawFruitTile(QPainter& painter, const FruitTile& fruit) {
    // Inside the range, clear of its last column (the cover stops before it).
    const QRectF tile(fruit.screenLeft - kFruitLeft + 1, 1, fruit.screenRight - fruit.screenLeft - 2,
                      kFruitPictureHeight - 3);
    painter.save();
    // Cuts off whatever a fruit draws outside its range. For the oranges the clip is x = 20..70,
    // which is pixel columns 20 to 69 or screen 70 to 119, so column 120 stays untouched.
    painter.setClipRect(
        QRectF(fruit.screenLeft - kFruitLeft, 0, fruit.screenRight - fruit.screenLeft, kFruitPictureHeight));
    painter.setPen(outlinePen(1.2));
    painter.setBrush(lighter(fruit.tint, 0.82));
    painter.drawRoundedRect(tile, 7, 7);
    // Leaves the fruit y = 3..48 of the picture, 45 px high. The label follows directly below, so
    // a larger kLabelHeight takes its room from the fruit.
    fruit.draw(painter, tile.adjusted(2, 2, -2, -kLabelHeight));
    TextStyle label;
    label.maximumPixelSize = 11;
    drawFittedText(painter, QRectF(tile.left(), tile.bottom() - kLabelHeight, tile.width(), kLabelHeight - 1),
                   QString::fromUtf8("%1 kg").arg(fruit.kilograms), label);
    painter.restore();
}

QImage drawFruitPicture() {
    QImage picture = newPicture(kFruitPictureWidth, kFruitPictureHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    // The ranges do not overlap, so each tile can be covered without touching its neighbour. They
    // have to agree with the ranges the page uses, because a tile wider than its cover would leave
    // a strip behind.
    const std::array<FruitTile, 7> fruits{{
        {70, 120, 30, drawOranges, kOrange},
        {130, 190, 20, drawLemons, kSun},
        {210, 260, 14, drawApples, kCoral},
        {280, 335, 10, drawCherries, kCoral},
        {340, 425, 9, drawBananas, kSun},
        {440, 480, 6, drawPineapples, kGrass},
        {490, 570, 1, drawGrapes, kViolet},
    }};
    for (const FruitTile& fruit : fruits) drawFruitTile(painter, fruit);
    return picture;
}

// The crate: an open wooden box seen from the front and a little from above, its inside
// dark, three slats on the front.
constexpr int kCrateWidth = 200;
constexpr int kCrateHeight = 100;

QImage drawCratePicture() {
    QImage picture = newPicture(kCrateWidth, kCrateHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QColor wood = kWood;
    const QColor darkWood = darker(kWood, 0.3);
    // The back rim and the inside.
    const QPolygonF opening({QPointF(14, 10), QPointF(186, 10), QPointF(196, 26), QPointF(4, 26)});
    painter.setPen(outlinePen(2));
    painter.setBrush(darkWood);
    painter.drawPolygon(opening);
    painter.setBrush(lighter(wood, 0.2));
    painter.drawRoundedRect(QRectF(14, 6, 172, 6), 2, 2);
    // The front with three slats and the gaps between them.
    const QRectF front(4, 26, 192, 68);
    // The dark panel is what shows through between the slats, so it has to be painted before them.
    painter.setBrush(darker(wood, 0.45));
    painter.drawRoundedRect(front, 4, 4);
    const double slatHeight = 20;
    for (int slat = 0; slat < 3; ++slat) {
        // The slats start at y = 28, 50.5 and 73, with 2.5 px of the dark panel between them. The
        // last ends at 93, 1 px above the panel's lower edge.
        const QRectF board(front.left() + 2, front.top() + 2 + slat * (slatHeight + 2.5), front.width() - 4,
                           slatHeight);
        painter.setPen(outlinePen(1.5));
        painter.setBrush(wood);
        painter.drawRoundedRect(board, 3, 3);
        painter.setPen(QPen(lighter(wood, 0.3), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(board.left() + 8, board.top() + 5), QPointF(board.right() - 40, board.top() + 5));
        painter.setPen(QPen(darker(wood, 0.15), 1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(board.left() + 30, board.bottom() - 6),
                         QPointF(board.right() - 12, board.bottom() - 6));
    }
    // Corner posts with nails.
    for (double x : {4.0, 180.0}) {
        const QRectF post(x, 22, 16, 74);
        painter.setPen(outlinePen(2));
        painter.setBrush(darker(wood, 0.1));
        painter.drawRoundedRect(post, 3, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        // The nails' spacing of 22.5 equals a slat and its gap (20 + 2.5), so each nail hits its
        // own slat, 3 px above the middle. A new slat height needs this number changed too.
        for (int nail = 0; nail < 3; ++nail)
            painter.drawEllipse(QPointF(post.center().x(), 35 + nail * 22.5), 1.6, 1.6);
    }
    return picture;
}

void drawFruitCratesPictures(PictureWriter& writer) {
    writer.save("t2/ovocie.bmp", drawFruitPicture());
    writer.save("t2/debnicka.bmp", drawCratePicture());
}

}  // namespace

// The label differs from the file names: those are given in the function itself, relative to the
// folder of the pictures.
NUMIRA_PICTURE_SET("topic 2 fruit crates", drawFruitCratesPictures);

}  // namespace numira::assets
