// The pictures of topic 1's introduction (screen 21): the wolf bone with its notches
// (bmp/t1/kost.bmp at (355, 120), above its caption), 2001 in Egyptian hieroglyphs
// (c2001.bmp at (450, 250)), the numeral 3 of five peoples (zc3.bmp at (395, 345))
// and the seven hieroglyphs for 1 .. 1 000 000 with their values (hieroglyfy.bmp at
// (70, 240), in the four blank lines of the page's text). The three on the right are
// centred on the caption column (x 360..600).
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

// Fill of the bone. The groove line along the shaft is derived from it with darker(), so a change
// here carries over to that line, while the notches keep their own fixed brown.
const QColor kBone{0xF1, 0xE4, 0xC4};
const QColor kHieroglyphInk{0x1F, 0x5F, 0x8B};

QPen inkPen(double width, const QColor& colour = kInk) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A long bone with knobby ends and 55 notches in groups of five, as on the wolf bone
// found in Dolní Věstonice.
QImage drawBone() {
    constexpr int kWidth = 250;
    constexpr int kHeight = 46;
    QImage picture = newPicture(kWidth, kHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    QPainterPath bone;
    bone.addRoundedRect(QRectF(18, 15, 214, 16), 6, 6);
    // Four knobs of radius 10 by 9 sit at the corners of the shaft, 10 px above and below its
    // middle line y = 23. They reach from x = 4 to x = 246, which leaves 4 px at both sides of the
    // picture for the outline and the shadow.
    for (double x : {14.0, 236.0})
        for (double y : {13.0, 33.0}) bone.addEllipse(QPointF(x, y), 10, 9);
    // Merges the shaft and the knobs into one outline. Without this the overlaps would show inner
    // contour lines, and the path's odd-even fill would leave them as holes.
    bone = bone.simplified();
    // The shadow is the same shape moved by (1.5, 2) and has to come before the bone, which then
    // covers all but its lower right edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 35));
    painter.drawPath(bone.translated(1.5, 2));
    painter.setPen(inkPen(kOutlineWidth));
    painter.setBrush(kBone);
    painter.drawPath(bone);
    painter.setPen(inkPen(1.2, darker(kBone, 0.25)));
    painter.drawLine(QPointF(30, 27), QPointF(220, 27));

    painter.setPen(inkPen(1.6, QColor(0x6B, 0x4A, 0x2B)));
    // Within a group the notches are 2.8 px apart, and the extra 5.8 after each group widens the
    // gap to 8.6. A group thus advances x by 5 * 2.8 + 5.8 = 19.8: the last one starts at 28 + 10
    // * 19.8 = 226 and its last notch at 237.2, left of the knob's edge at 246. Changing a step or
    // a count moves that end.
    double x = 28;
    for (int group = 0; group < 11; ++group) {
        for (int notch = 0; notch < 5; ++notch) {
            painter.drawLine(QPointF(x, 18), QPointF(x + 0.6, 24));
            x += 2.8;
        }
        x += 5.8;
    }
    return picture;
}

// The hieroglyphs, each drawn into a cell of the given size.
void drawStroke(QPainter& painter, const QRectF& cell) {
    painter.setPen(inkPen(3, kHieroglyphInk));
    painter.drawLine(QPointF(cell.center().x(), cell.top() + 4), QPointF(cell.center().x(), cell.bottom() - 3));
}

// The arch is 14 px wide at any cell size, and only its legs grow with the cell. The control
// points at top + 3 are not reached: the curve peaks at top + 5.75.
void drawHeelBone(QPainter& painter, const QRectF& cell) {
    QPainterPath arch;
    const double left = cell.center().x() - 7;
    const double right = cell.center().x() + 7;
    arch.moveTo(left, cell.bottom() - 3);
    arch.lineTo(left, cell.top() + 14);
    arch.cubicTo(left, cell.top() + 3, right, cell.top() + 3, right, cell.top() + 14);
    arch.lineTo(right, cell.bottom() - 3);
    painter.setPen(inkPen(2.6, kHieroglyphInk));
    // drawPath would also fill the open arch, closing it with a straight line, using the brush the
    // caller left behind.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arch);
}

void drawCoiledRope(QPainter& painter, const QRectF& cell) {
    QPainterPath spiral;
    const QPointF centre(cell.center().x(), cell.center().y() + 2);
    spiral.moveTo(centre);
    // Approximates the spiral by 60 short lines. A full turn takes about 19 steps (2π / 0.33), in
    // which the radius grows by about 3.2 px, so a pen of width 2 leaves a visible gap between the
    // turns. The last radius is 0.8 + 60 * 0.17 = 11, after a little more than three turns.
    for (int step = 1; step <= 60; ++step) {
        const double angle = step * 0.33;
        const double radius = 0.8 + step * 0.17;
        spiral.lineTo(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    // The loose end of the rope, continuing the same path from the last point of the coil up to
    // the cell's top.
    spiral.lineTo(centre.x() + 4, cell.top() + 3);
    painter.setPen(inkPen(2, kHieroglyphInk));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spiral);
}

// The widest part is the leaf, 9 px to the left of the centre, so a 22 px cell still holds the
// sign. The stem is drawn first because the filled flower then hides its upper end: the stem
// starts at top + 11 and the flower reaches down to top + 12.
void drawLotus(QPainter& painter, const QRectF& cell) {
    const double x = cell.center().x();
    painter.setPen(inkPen(2, kHieroglyphInk));
    painter.setBrush(Qt::NoBrush);
    // The stem with a leaf, the flower on top.
    painter.drawLine(QPointF(x, cell.top() + 11), QPointF(x, cell.bottom() - 2));
    QPainterPath leaf;
    leaf.moveTo(x, cell.bottom() - 8);
    leaf.quadTo(x - 9, cell.bottom() - 10, x - 9, cell.bottom() - 3);
    leaf.quadTo(x - 4, cell.bottom() - 3, x, cell.bottom() - 8);
    painter.setBrush(lighter(kHieroglyphInk, 0.5));
    painter.drawPath(leaf);
    QPainterPath flower;
    flower.moveTo(x - 7, cell.top() + 3);
    flower.quadTo(x - 6, cell.top() + 11, x, cell.top() + 12);
    flower.quadTo(x + 6, cell.top() + 11, x + 7, cell.top() + 3);
    flower.quadTo(x + 3, cell.top() + 7, x, cell.top() + 1);
    flower.quadTo(x - 3, cell.top() + 7, x - 7, cell.top() + 3);
    painter.setBrush(lighter(kHieroglyphInk, 0.3));
    painter.drawPath(flower);
}

void drawFinger(QPainter& painter, const QRectF& cell) {
    QPainterPath finger;
    // The outline runs from x - 3 to x + 7, so shifting x by 2 puts it evenly 5 px to both sides
    // of the cell's centre.
    const double x = cell.center().x() - 2;
    finger.moveTo(x - 3, cell.bottom() - 3);
    finger.lineTo(x - 3, cell.top() + 7);
    finger.quadTo(x - 3, cell.top() + 2, x + 1, cell.top() + 2);
    finger.quadTo(x + 6, cell.top() + 2, x + 7, cell.top() + 8);
    finger.lineTo(x + 4, cell.top() + 9);
    finger.lineTo(x + 3, cell.bottom() - 3);
    finger.closeSubpath();
    painter.setPen(inkPen(1.8, kHieroglyphInk));
    painter.setBrush(lighter(kHieroglyphInk, 0.55));
    painter.drawPath(finger);
}

void drawTadpole(QPainter& painter, const QRectF& cell) {
    // The head is set left and low to make room for the tail, whose tip is 12 px right of it and
    // 17 px above it. That tip lies 14 px above the cell's centre, so a cell lower than about 30
    // px would not contain it.
    const QPointF head(cell.center().x() - 4, cell.center().y() + 3);
    QPainterPath tail;
    tail.moveTo(head.x() + 4, head.y() - 2);
    tail.cubicTo(head.x() + 10, head.y() - 10, head.x() + 6, head.y() - 14, head.x() + 12, head.y() - 17);
    painter.setPen(inkPen(2, kHieroglyphInk));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tail);
    // The filled head comes after the tail because it covers the tail's first point, which lies
    // inside the ellipse.
    painter.setBrush(lighter(kHieroglyphInk, 0.3));
    painter.drawEllipse(head, 6, 5);
}

void drawAstonishedMan(QPainter& painter, const QRectF& cell) {
    const double x = cell.center().x();
    // All offsets count from here and do not scale with the cell. The feet end at top + 29, which
    // is 31 px below the cell's top, so the 33 px cell of the table just holds the figure and its
    // round caps.
    const double top = cell.top() + 2;
    painter.setPen(inkPen(2, kHieroglyphInk));
    painter.setBrush(lighter(kHieroglyphInk, 0.3));
    // Kneeling, both arms raised in wonder.
    painter.drawEllipse(QPointF(x, top + 9), 3, 3);
    painter.drawLine(QPointF(x, top + 12), QPointF(x, top + 21));
    painter.drawLine(QPointF(x, top + 14), QPointF(x - 7, top + 9));
    painter.drawLine(QPointF(x - 7, top + 9), QPointF(x - 6, top + 2));
    painter.drawLine(QPointF(x, top + 14), QPointF(x + 7, top + 9));
    painter.drawLine(QPointF(x + 7, top + 9), QPointF(x + 6, top + 2));
    painter.drawLine(QPointF(x, top + 21), QPointF(x + 6, top + 24));
    painter.drawLine(QPointF(x + 6, top + 24), QPointF(x + 1, top + 29));
    painter.drawLine(QPointF(x, top + 21), QPointF(x - 6, top + 29));
}

using GlyphFunction = void (*)(QPainter&, const QRectF&);
// Pairs a drawing function with its caption. The caption is decoded as Latin-1, so characters
// outside that set would come out wrong.
struct Hieroglyph {
    GlyphFunction draw;
    const char* value;
};
// In rising order, which is the order of the cards. The table's width and its loop use a literal
// 7, so a new entry needs both changed as well.
const Hieroglyph kHieroglyphs[] = {
    {drawStroke, "1"},      {drawHeelBone, "10"},     {drawCoiledRope, "100"},          {drawLotus, "1000"},
    {drawFinger, "10 000"}, {drawTadpole, "100 000"}, {drawAstonishedMan, "1 000 000"},
};

// The seven hieroglyphs on a row of light cards, each value under its sign.
QImage drawHieroglyphTable() {
    constexpr int kCell = 40;
    constexpr int kHeight = 50;
    QImage picture = newPicture(kCell * 7, kHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    for (int index = 0; index < 7; ++index) {
        const QRectF card(index * kCell + 1.5, 1.5, kCell - 3, kHeight - 3);
        // Pen and brush have to be set again for each card, since the sign drawn in the previous
        // pass leaves its own in the painter.
        painter.setPen(inkPen(1.2, lighter(kInk, 0.55)));
        painter.setBrush(kPaper);
        painter.drawRoundedRect(card, 6, 6);
        kHieroglyphs[index].draw(painter, QRectF(card.left(), card.top() + 1, card.width(), 33));
        TextStyle style;
        style.maximumPixelSize = 10;
        style.condensed = true;
        // The text's rectangle is 43 px wide against the card's 37, which gives the long \"1 000
        // 000\" more room. It starts 1 px above the lower end of the sign's cell.
        drawFittedText(painter, QRectF(card.left() - 3, card.top() + 33, card.width() + 6, 13),
                       QString::fromLatin1(kHieroglyphs[index].value), style);
    }
    return picture;
}

// 2001: two lotus flowers and one stroke.
QImage drawYear2001() {
    // Egyptian numbers add up their signs and have no zero, so 2001 is 1000 + 1000 + 1. The three
    // cells take 22 + 22 + 14 = 58 of the 60 px.
    QImage picture = newPicture(60, 40, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawLotus(painter, QRectF(0, 2, 22, 36));
    drawLotus(painter, QRectF(22, 2, 22, 36));
    drawStroke(painter, QRectF(44, 2, 14, 36));
    return picture;
}

// The numeral 3 of the Sumerians, the Greeks, the Romans, today's Arabs and the Maya,
// in the order of the caption.
QImage drawThrees() {
    constexpr int kCell = 34;
    constexpr int kHeight = 32;
    QImage picture = newPicture(kCell * 5, kHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    for (int index = 0; index < 5; ++index) {
        const QRectF card(index * kCell + 1.5, 1.5, kCell - 3, kHeight - 3);
        painter.setPen(inkPen(1.2, lighter(kInk, 0.55)));
        painter.setBrush(kPaper);
        painter.drawRoundedRect(card, 6, 6);
    }
    // Sumerian: three wedges pressed into clay.
    painter.setPen(inkPen(1.2));
    painter.setBrush(kInk);
    for (int wedge = 0; wedge < 3; ++wedge) {
        // The wedges stand at x = 9.5, 17 and 24.5, so the middle one is on the centre line of the
        // first card (34 / 2).
        const double x = 9.5 + wedge * 7.5;
        QPainterPath path;
        path.moveTo(x - 3, 8);
        path.lineTo(x + 3, 8);
        path.lineTo(x, 12);
        path.closeSubpath();
        // The stem is a second, open part of the path. It has no area to fill, so the pen alone
        // makes it visible.
        path.moveTo(x, 11);
        path.lineTo(x, 24);
        painter.drawPath(path);
    }
    // Greek, Roman and Arabic as letters.
    painter.setPen(kInk);
    painter.setFont(pictureFont(17, true));
    // These take cards 1 to 3, hence index + 1 below: card 0 holds the wedges and card 4 the dots.
    // The text rectangles span whole cells, whose centres coincide with those of the cards.
    const QString letters[] = {QString::fromUtf8("γʹ"), QStringLiteral("III"), QString::fromUtf8("٣")};
    for (int index = 0; index < 3; ++index)
        painter.drawText(QRectF((index + 1) * kCell, 0, kCell, kHeight), Qt::AlignCenter, letters[index]);
    // Maya: three dots.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // The dots lie at x = 145, 153 and 161, centred in the last cell (136 + 17 = 153), with 2 px
    // between them.
    for (int dot = 0; dot < 3; ++dot) painter.drawEllipse(QPointF(4 * kCell + 9 + dot * 8, kHeight / 2.0), 3, 3);
    return picture;
}

void drawHistoryPictures(PictureWriter& writer) {
    writer.save("t1/kost.bmp", drawBone());
    writer.save("t1/hieroglyfy.bmp", drawHieroglyphTable());
    writer.save("t1/c2001.bmp", drawYear2001());
    writer.save("t1/zc3.bmp", drawThrees());
}

}  // namespace

// The function is local to this file through the unnamed namespace, so it has to be handed over
// here and cannot be named from another source file.
NUMIRA_PICTURE_SET("history of numerals", drawHistoryPictures);

}  // namespace numira::assets
