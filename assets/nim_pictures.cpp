// The NIM game's pictures under bmp/cernim/: the background of screen 32 (title, the
// storeroom with three shelves of twenty places, the table with its 10 x 6 places, the
// tray, the carry-away button, the status column and the three buttons with their
// markers), a bottle and an empty tray place (flasaA/flasaN, used on the shelves and
// the tray), a bottle seen from above and an empty table place (vrchnakA/vrchnakN) and
// the carry-away button in its two looks (odniestA/odniestN).
// Every place picture covers its place exactly; the background under the shelves and
// the tray is the same colour as the bottle pictures' own, so they sit seamlessly.
#include <QFontMetricsF>
#include <QPainter>
#include <cstdio>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "games/nim/elements.h"
#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Behind every bottle seen from the side: the storeroom wall and the tray's floor.
const QColor kWall = kMist;
// The table top, behind every bottle seen from above.
const QColor kTableTop = kWood;
const QColor kGlass = kGrass;
const QColor kCap = kCoral;
const QColor kCardFill = Qt::white;

// The carry-away button covers its hot area x 420..560, y 371..406.
const QRect kCarryButton(420, 371, 141, 36);

// The button markers are those of the memory game's screen (bmp/matpex/sm.bmp):
// 21 x 12 sky pills with a white triangle, on the white of the button card.
constexpr int kMarkerX = 624;
constexpr int kMarkerHeight = kRowMarkerHeight;
constexpr int kButtonMarkerY[3] = {407, 424, 442};
const char* const kButtonLabels[3] = {"Nová hra", "Nastavenia", "Pravidlá hry"};

// The status column: white cards like those of the memory game.
constexpr double kPanelLeft = 619.5;
constexpr double kPanelRight = 797.5;
const QRectF kTurnCard(kPanelLeft, 52.5, kPanelRight - kPanelLeft, 66);
const QRectF kCounterCard(kPanelLeft, 126.5, kPanelRight - kPanelLeft, 220);
const QRectF kButtonCard(kPanelLeft, 396.5, kPanelRight - kPanelLeft, 62);
constexpr double kButtonLabelLeft = 649;

struct CounterRow {
    NimElement element;
    const char* caption;
};
const CounterRow kCounterRows[] = {
    {kNimTotalCounter, "Počet fliaš"},
    {kNimCarriedCounter, "Odnesené"},
    {kNimRemainingCounter, "Zostáva"},
    {kNimCapacityCounter, "Kapacita tácky"},
};

QRectF toRectF(const Rect& rect) { return QRectF(rect.left, rect.top, rect.width(), rect.height()); }

// Text with its visible middle on `middleY`.
void drawLabel(QPainter& painter, double x, double middleY, const QString& text, const QFont& font,
               const QColor& colour) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(x, middleY + metrics.xHeight() / 2.0 + 0.5), text);
}

// ---- bottles --------------------------------------------------------------------

// A bottle standing in a 22 x 45 place: cap, neck, shoulders and body, its bottom on
// the place's bottom edge (on the shelf plank or the tray's floor).
QPainterPath bottleOutline() {
    QPainterPath path;
    path.moveTo(8.6, 8.5);
    path.lineTo(8.6, 15.0);
    path.cubicTo(8.6, 18.5, 3.8, 19.5, 3.8, 24.5);
    path.lineTo(3.8, 40.5);
    path.quadTo(3.8, 43.5, 6.8, 43.5);
    path.lineTo(15.2, 43.5);
    path.quadTo(18.2, 43.5, 18.2, 40.5);
    path.lineTo(18.2, 24.5);
    path.cubicTo(18.2, 19.5, 13.4, 18.5, 13.4, 15.0);
    path.lineTo(13.4, 8.5);
    path.closeSubpath();
    return path;
}

QImage drawBottle() {
    QImage picture = newPicture(22, 45, kWall);
    QPainter painter(&picture);
    makeSmooth(painter);
    // A soft shadow where the bottle stands.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 45));
    painter.drawEllipse(QRectF(2.5, 41.0, 17, 4));

    const QPainterPath outline = bottleOutline();
    painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kGlass);
    painter.drawPath(outline);
    // One shade on the right side, a shine on the left.
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(darker(kGlass, 0.25));
    painter.drawRect(QRectF(14.2, 8, 6, 37));
    painter.restore();
    painter.setPen(QPen(withAlpha(Qt::white, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6.4, 25.0), QPointF(6.4, 38.5));
    // The label.
    painter.setPen(QPen(kInk, 1.0));
    painter.setBrush(kPaper);
    painter.drawRect(QRectF(4.3, 28.0, 13.4, 7.0));
    painter.setPen(QPen(kCap, 1.2));
    painter.drawLine(QPointF(7.0, 31.5), QPointF(15.0, 31.5));
    // The cap.
    painter.setPen(QPen(kInk, 1.3));
    painter.setBrush(kCap);
    painter.drawRoundedRect(QRectF(7.6, 3.0, 6.8, 6.0), 1.5, 1.5);
    return picture;
}

// An empty place: the wall with a faint dashed outline of a bottle.
QImage drawEmptyBottlePlace() {
    QImage picture = newPicture(22, 45, kWall);
    QPainter painter(&picture);
    makeSmooth(painter);
    QPen pen(mixColours(kWall, kInk, 0.22), 1.1, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({2.0, 2.0});
    painter.setPen(pen);
    painter.setBrush(mixColours(kWall, kInk, 0.04));
    painter.drawPath(bottleOutline());
    return picture;
}

// ---- the table ------------------------------------------------------------------

constexpr double kCellMiddle = 12.5;

QImage drawEmptyTablePlace() {
    QImage picture = newPicture(25, 25, kTableTop);
    QPainter painter(&picture);
    makeSmooth(painter);
    painter.setPen(QPen(darker(kTableTop, 0.22), 1.1));
    painter.setBrush(darker(kTableTop, 0.08));
    painter.drawEllipse(QPointF(kCellMiddle, kCellMiddle), 8.5, 8.5);
    return picture;
}

// A bottle seen from above: the round body, the lighter shoulders and the cap.
QImage drawBottleFromAbove() {
    QImage picture = drawEmptyTablePlace();
    QPainter painter(&picture);
    makeSmooth(painter);
    const QPointF middle(kCellMiddle, kCellMiddle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 70));
    painter.drawEllipse(middle + QPointF(1.0, 1.3), 10.0, 10.0);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kGlass);
    painter.drawEllipse(middle, 10.0, 10.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(kGlass, 0.35));
    painter.drawEllipse(middle, 6.4, 6.4);
    painter.setPen(QPen(kInk, 1.3));
    painter.setBrush(kCap);
    painter.drawEllipse(middle, 4.0, 4.0);
    painter.setPen(QPen(withAlpha(Qt::white, 190), 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(middle.x() - 7.8, middle.y() - 7.8, 15.6, 15.6), 100 * 16, 60 * 16);
    return picture;
}

// ---- the carry-away button -----------------------------------------------------

QImage drawCarryButton(bool highlighted) {
    QImage picture = newPicture(kCarryButton.width(), kCarryButton.height(), kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF face = drawButton(painter, QRectF(0, 0, picture.width(), picture.height()), kSky, highlighted, 9);
    // An arrow up, towards the storeroom, then the words.
    drawArrow(painter, QRectF(face.left() + 5, face.top() + 4, 15, face.height() - 8), ArrowDirection::Up, kSun, false);
    TextStyle label;
    label.maximumPixelSize = 13;
    label.colour = kInk;
    drawFittedText(painter, face.adjusted(20, 0, 0, 0), QString::fromUtf8("Odniesť\ndo komory"), label);
    return picture;
}

// ---- markers ---------------------------------------------------------------------

// ---- background --------------------------------------------------------------------

void drawTitle(QPainter& painter) {
    const QRectF face = drawButton(painter, QRectF(6, 6, 190, 36), kGrass, false, 10);
    TextStyle title;
    title.maximumPixelSize = 19;
    drawFittedText(painter, face, QString::fromUtf8("Varuradud AZI"), title);

    TextStyle hint;
    hint.bold = false;
    hint.maximumPixelSize = 13;
    hint.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    drawFittedText(painter, QRectF(202, 4, 410, 42),
                   QString::fromUtf8("Keď si na ťahu, polož na tácku aspoň jednu fľašu\n"
                                     "(najviac toľko, koľko sa na ňu zmestí) a odnes ju do komory."),
                   hint);

    TextStyle heading;
    heading.maximumPixelSize = 15;
    heading.colour = darker(kGrass, 0.45);
    drawFittedText(painter, QRectF(kPanelLeft, 8, kPanelRight - kPanelLeft, 36),
                   QString::fromUtf8("Hra o poslednú\nfľašu"), heading);
}

// The storeroom: a wall with three wooden shelves; the bottles carried away stand on
// them in the order they came, twenty to a shelf.
void drawStoreroom(QPainter& painter, const QImage& emptyPlace) {
    const QRectF wall(2.5, 48.5, 452, 224);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(kWall);
    painter.drawRoundedRect(wall, 8, 8);

    for (int place = 0; place < kNimShelfPlaces; ++place) {
        const Rect rect = nimElementRect(NimElement::shelfPlace(place));
        painter.drawImage(QPoint(rect.left, rect.top), emptyPlace);
    }
    for (int shelf = 0; shelf < kNimShelfPlaces / kNimShelfPlacesPerShelf; ++shelf) {
        const Rect first = nimElementRect(NimElement::shelfPlace(shelf * kNimShelfPlacesPerShelf));
        const double top = first.bottom;
        // Brackets under the plank, then the plank with its darker front edge.
        painter.setPen(QPen(kInk, 1.2));
        painter.setBrush(darker(kWood, 0.2));
        for (double x : {24.0, 220.0, 416.0}) {
            QPainterPath bracket;
            bracket.moveTo(x, top + 6);
            bracket.lineTo(x + 14, top + 6);
            bracket.lineTo(x + 14, top + 9);
            bracket.quadTo(x + 13, top + 15, x + 7, top + 16);
            bracket.lineTo(x + 5, top + 16);
            bracket.quadTo(x + 1, top + 15, x, top + 9);
            bracket.closeSubpath();
            painter.drawPath(bracket);
        }
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(kWood);
        painter.drawRoundedRect(QRectF(4.5, top + 0.5, 448, 7), 2, 2);
        painter.setPen(QPen(darker(kWood, 0.25), 1.2));
        painter.drawLine(QPointF(6, top + 5.5), QPointF(451, top + 5.5));
    }

    // The sign above the first shelf.
    const QRectF sign(188.5, 51.5, 80, 20);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kSun);
    painter.drawRoundedRect(sign, 5, 5);
    TextStyle label;
    label.maximumPixelSize = 13;
    drawFittedText(painter, sign, QString::fromUtf8("Komora"), label);
}

// How to play, beside the owl between the storeroom and the status column.
void drawOwlWithRule(QPainter& painter) {
    const QRectF bubble(462.5, 64.5, 148, 112);
    QPainterPath shape;
    shape.addRoundedRect(bubble, 10, 10);
    QPainterPath tail;
    tail.moveTo(540, bubble.bottom() - 1);
    tail.lineTo(556, bubble.bottom() + 18);
    tail.lineTo(560, bubble.bottom() - 1);
    tail.closeSubpath();
    shape = shape.united(tail);
    painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kCardFill);
    painter.drawPath(shape);
    TextStyle rule;
    rule.maximumPixelSize = 13;
    rule.colour = kInk;
    drawFittedText(painter, bubble.adjusted(2, 2, -2, -2),
                   QString::fromUtf8("Vyhráva ten,\nkto odnesie\nposlednú fľašu\ndo komory!"), rule);
    OwlLook look;
    look.lookRight = false;
    drawOwl(painter, QRectF(516, 200, 80, 96), look);
}

void drawTable(QPainter& painter, const QImage& emptyPlace) {
    TextStyle hint;
    hint.bold = false;
    hint.maximumPixelSize = 13;
    hint.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    drawFittedText(painter, QRectF(6, 280, 404, 62),
                   QString::fromUtf8("Klikni na fľašu na stole: položí sa na tácku.\n"
                                     "Klikni na fľašu na tácke: vráti sa na stôl.\n"
                                     "Potom odnes tácku do komory."),
                   hint);

    const Rect first = nimElementRect(NimElement::tableCell(0));
    const Rect last = nimElementRect(NimElement::tableCell(kNimTableCells - 1));
    const QRectF grid(first.left, first.top, last.right - first.left, last.bottom - first.top);
    const QRectF top = grid.adjusted(-9.5, -9.5, 9.5, 5.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 60));
    painter.drawRoundedRect(top.translated(0, 2), 8, 8);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(darker(kTableTop, 0.12));
    painter.drawRoundedRect(top, 8, 8);
    for (int cell = 0; cell < kNimTableCells; ++cell) {
        const Rect rect = nimElementRect(NimElement::tableCell(cell));
        painter.drawImage(QPoint(rect.left, rect.top), emptyPlace);
    }
    painter.setPen(QPen(darker(kTableTop, 0.3), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid.adjusted(-0.5, -0.5, 0.5, 0.5));
}

// The tray: a wooden rim with two handles around a floor the colour of the wall.
void drawTray(QPainter& painter, const QImage& emptyPlace) {
    const Rect first = nimElementRect(NimElement::trayPlace(0));
    const Rect last = nimElementRect(NimElement::trayPlace(kNimTrayPlaces - 1));
    const QRectF floor(first.left, first.top, last.right - first.left, last.bottom - first.top);
    const QRectF rim = floor.adjusted(-6.5, -5.5, 6.5, 6.5);

    QPainterPath outer;
    outer.addRoundedRect(rim, 8, 8);
    outer.addRoundedRect(QRectF(rim.left() - 12, rim.center().y() - 9, 24, 18), 7, 7);
    outer.addRoundedRect(QRectF(rim.right() - 12, rim.center().y() - 9, 24, 18), 7, 7);
    outer.setFillRule(Qt::WindingFill);
    outer = outer.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 60));
    painter.drawPath(outer.translated(0, 2));
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(kWood);
    painter.drawPath(outer);
    // Holes in the handles.
    painter.setBrush(kPaper);
    painter.setPen(QPen(kInk, 1.5));
    painter.drawRoundedRect(QRectF(rim.left() - 8, rim.center().y() - 3.5, 7, 7), 3, 3);
    painter.drawRoundedRect(QRectF(rim.right() + 1, rim.center().y() - 3.5, 7, 7), 3, 3);
    painter.setPen(QPen(darker(kWood, 0.3), 1.2));
    painter.setBrush(kWall);
    painter.drawRoundedRect(floor.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);
    for (int place = 0; place < kNimTrayPlaces; ++place) {
        const Rect rect = nimElementRect(NimElement::trayPlace(place));
        painter.drawImage(QPoint(rect.left, rect.top), emptyPlace);
    }

    TextStyle label;
    label.maximumPixelSize = 13;
    label.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    drawFittedText(painter, QRectF(rim.left() - 4, 421, 80, 20), QString::fromUtf8("Tácka"), label);
}

// The turn card and the counter card: the program writes the name of the player on
// turn at (625, 90) and the counters at x 625 into the light fields, in black.
void drawStatus(QPainter& painter) {
    const QColor accent = darker(kSky, 0.3);
    const QColor field = withAlpha(kSun, 70);

    drawPanelCard(painter, kTurnCard);
    drawLabel(painter, 625, 76, QString::fromUtf8("Na ťahu:"), pictureFont(12, true, true), accent);
    const QRectF name = toRectF(nimElementRect(kNimTurnLabel));
    painter.setPen(Qt::NoPen);
    painter.setBrush(field);
    painter.drawRoundedRect(QRectF(name.left() - 3, name.top() - 4, kPanelRight - 5 - name.left() + 3, 22), 4, 4);

    drawPanelCard(painter, kCounterCard);
    TextStyle heading;
    heading.maximumPixelSize = 14;
    heading.colour = accent;
    drawFittedText(painter, QRectF(kPanelLeft, kCounterCard.top() + 6, kPanelRight - kPanelLeft, 30),
                   QString::fromUtf8("Fľaše"), heading);
    const QFont caption = pictureFont(13, true, true);
    for (const CounterRow& row : kCounterRows) {
        const QRectF value = toRectF(nimElementRect(row.element));
        painter.setPen(Qt::NoPen);
        painter.setBrush(field);
        painter.drawRoundedRect(QRectF(value.left() - 3, value.top() - 4, 37, 22), 4, 4);
        drawLabel(painter, value.left() + 40, value.top() + 7, QString::fromUtf8(row.caption), caption, kInk);
    }
    // The capacity is a setting, not a count: a line sets it apart.
    const double line = (nimElementRect(kNimRemainingCounter).bottom + nimElementRect(kNimCapacityCounter).top) / 2.0;
    painter.setPen(QPen(kMist, 1.5));
    painter.drawLine(QPointF(kPanelLeft + 6, line), QPointF(kPanelRight - 6, line));
}

void drawMarkers(QPainter& painter, const QImage& marker) {
    for (int y : kButtonMarkerY) painter.drawImage(QPoint(kMarkerX, y), marker);
}

// The three button rows (marker and label) that react as one button, x 622..796, and
// the row drawn in its highlighted look (-1: none) while a lit strip is cut.
struct RowStrip {
    int top;
    int bottom;
};
constexpr RowStrip kRowStrips[3] = {{403, 418}, {420, 435}, {438, 453}};
constexpr int kStripLeft = 622;
constexpr int kStripRight = 796;
int gLitRow = -1;

void drawButtonCard(QPainter& painter, const QImage& marker) {
    drawPanelCard(painter, kButtonCard);
    const QFont font = pictureFont(13, true, false);
    const QColor colour = darker(kSky, 0.45);
    if (gLitRow >= 0) {
        const RowStrip& strip = kRowStrips[gLitRow];
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(kSun, 120));
        painter.drawRoundedRect(
            QRectF(kMarkerX - 1.5, strip.top + 0.5, kPanelRight - kMarkerX - 2, strip.bottom - strip.top), 5, 5);
    }
    drawMarkers(painter, marker);
    if (gLitRow >= 0)
        painter.drawImage(QPoint(kMarkerX, kButtonMarkerY[gLitRow]), drawRowMarker(RowMarker::Button, true));
    for (int i = 0; i < 3; ++i) {
        drawLabel(painter, kButtonLabelLeft, kButtonMarkerY[i] + kMarkerHeight / 2.0,
                  QString::fromUtf8(kButtonLabels[i]), font, colour);
    }
}

QImage drawBackground(const QImage& emptyShelfPlace, const QImage& emptyTablePlace, const QImage& carryButton,
                      const QImage& marker) {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawTitle(painter);
    drawStoreroom(painter, emptyShelfPlace);
    drawOwlWithRule(painter);
    drawTable(painter, emptyTablePlace);
    drawTray(painter, emptyShelfPlace);
    drawStatus(painter);
    drawButtonCard(painter, marker);
    painter.drawImage(QPoint(kCarryButton.left(), kCarryButton.top()), carryButton);
    drawNavigationStrip(painter, kWidth, kHeight);
    return picture;
}

// The background in at most 256 colours for an 8-bit palette file: its colours limited
// (only antialiased edges change) and the memory game's markers put back exact, so
// nothing shifts when the hover redraws them. Null when that does not fit.
QImage limitBackgroundColours(const QImage& background, const QImage& marker) {
    for (int budget = 224; budget >= 96; budget -= 32) {
        QImage limited = limitColours(background, budget);
        QPainter painter(&limited);
        drawMarkers(painter, marker);
        painter.end();
        if (countColours(limited) <= 256) return limited;
    }
    return {};
}

void drawNimPictures(PictureWriter& writer) {
    const QImage emptyBottlePlace = drawEmptyBottlePlace();
    const QImage emptyTablePlace = drawEmptyTablePlace();
    const QImage carryButton = drawCarryButton(false);
    const QImage marker = drawRowMarker(RowMarker::Button, false);
    const QImage background = drawBackground(emptyBottlePlace, emptyTablePlace, carryButton, marker);
    const QImage limited = limitBackgroundColours(background, marker);
    BmpFormat eightBits;
    eightBits.bitsPerPixel = 8;
    if (limited.isNull()) {
        writer.save("cernim/nim.bmp", background);
        writer.save("cernim/odniestN.bmp", carryButton);
    } else {
        // The normal carry button is cut from the background, so the two are the same pixels.
        writer.save("cernim/nim.bmp", limited, eightBits);
        writer.save("cernim/odniestN.bmp", limited.copy(kCarryButton));
    }
    const QImage& shown = limited.isNull() ? background : limited;
    for (int row = 0; row < 3; ++row) {
        const RowStrip& strip = kRowStrips[row];
        const QRect area(kStripLeft, strip.top, kStripRight - kStripLeft + 1, strip.bottom - strip.top + 1);
        char normal[32];
        char lit[32];
        std::snprintf(normal, sizeof normal, "cernim/r%02dn.bmp", row + 1);
        std::snprintf(lit, sizeof lit, "cernim/r%02da.bmp", row + 1);
        writer.save(normal, shown.copy(area));
        gLitRow = row;
        writer.save(lit, drawBackground(emptyBottlePlace, emptyTablePlace, carryButton, marker).copy(area));
        gLitRow = -1;
    }
    writer.save("cernim/flasaA.bmp", drawBottle());
    writer.save("cernim/flasaN.bmp", emptyBottlePlace);
    writer.save("cernim/vrchnakA.bmp", drawBottleFromAbove());
    writer.save("cernim/vrchnakN.bmp", emptyTablePlace);
    writer.save("cernim/odniestA.bmp", drawCarryButton(true));
}

}  // namespace

NUMIRA_PICTURE_SET("NIM game", drawNimPictures);

}  // namespace numira::assets
