// The games menu: the background with number cards and bottles, and the buttons of
// the memory game (at (80, 305)) and of the take-away game (at (312, 400)) in their
// normal and highlighted looks. The take-away button's files are the other way
// round: tmpl49 is its normal look and tmpl48 the highlighted one.
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

// Builds the whole menu screen in memory and cuts the button pictures out of it, so a button's
// picture carries the same surroundings as the background it is laid over. drawGamesMenu paints in
// layers: page head, decorations, owl, the mats and last the buttons, with at most one button
// highlighted. drawGamesMenuPictures renders the screen once plain and once for each game, and
// saves the plain screen and the crops. The table kGameButtons ties both steps together: its
// rectangles say where a button is painted and also where it is cut out.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Chooses the small drawings on a game's mat and on its button. The code tests for Cards only, so
// any other value gets bottles.
enum class GameIcon { Cards, Bottles };

// One row describes a game completely. A row's index is also the number drawGamesMenu takes to
// highlight it, and the loops there and in drawGamesMenuPictures count to 2, so a third row needs
// those bounds changed.
struct GameButton {
    QRect clickArea;  // inclusive bounds turned into a rectangle
    const char* note;
    // Where the button is painted and cut out. It has to lie inside clickArea, with room above it
    // for the note and to its left for the little pictures.
    QRect rect;
    const char* normalFile;
    const char* highlightedFile;
    const char* name;
    const char* kind;
    // Points at the palette colour, so the colour is read when the button is drawn and not when
    // this table is built.
    const QColor* fill;
    GameIcon icon;
};

const GameButton kGameButtons[] = {
    {QRect(QPoint(27, 275), QPoint(314, 353)),
     "pre 2 až 5 hráčov",
     {80, 305, 232, 47},
     "tmpl46.bmp",
     "tmpl47.bmp",
     "Varazurovad IDAVUZ",
     "pexeso s číslami",
     &kViolet,
     GameIcon::Cards},
    {QRect(QPoint(231, 370), QPoint(518, 448)),
     "s počítačom alebo vo dvojici",
     {312, 400, 204, 47},
     "tmpl49.bmp",
     "tmpl48.bmp",
     "Varuradud AZI",
     "odnášanie fliaš",
     &kGrass,
     GameIcon::Bottles},
};

void drawSmallCard(QPainter& painter, const QRectF& card, double angle, const QString& number) {
    painter.save();
    // Moving the origin to the card's centre before rotating makes the card turn about its own
    // middle. That is why the box below is laid out around (0, 0) and not at the card's position.
    painter.translate(card.center());
    painter.rotate(angle);
    const QRectF box(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    painter.setPen(QPen(kInk, 1.5));
    // An empty number means a card lying face down: violet back and a pale question mark in place
    // of white paper and digits.
    painter.setBrush(number.isEmpty() ? kViolet : QColor(Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    TextStyle digits;
    digits.maximumPixelSize = 12;
    digits.colour = number.isEmpty() ? lighter(kViolet, 0.6) : kInk;
    // Widening the box by 4 px on each side makes up for the side space drawFittedText reserves,
    // which would take 8 of a 17 px wide card.
    drawFittedText(painter, box.adjusted(-4, 0, 4, 0), number.isEmpty() ? QStringLiteral("?") : number, digits);
    painter.restore();
}

// x is the bottle's middle and bottom its base line. It is 10 px wide and 26 px high, before the
// outline. The painter's pen and brush stay changed afterwards.
void drawSmallBottle(QPainter& painter, double x, double bottom, const QColor& glass) {
    QPainterPath bottle;
    bottle.moveTo(x - 5, bottom);
    bottle.lineTo(x - 5, bottom - 14);
    bottle.quadTo(x - 5, bottom - 19, x - 2, bottom - 20);
    bottle.lineTo(x - 2, bottom - 26);
    bottle.lineTo(x + 2, bottom - 26);
    bottle.lineTo(x + 2, bottom - 20);
    bottle.quadTo(x + 5, bottom - 19, x + 5, bottom - 14);
    bottle.lineTo(x + 5, bottom);
    bottle.closeSubpath();
    painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(glass);
    painter.drawPath(bottle);
}

// A soft mat under the whole click area of a game, with a short note on top, so the
// pupil sees how far the button reaches.
void drawGameMat(QPainter& painter, const GameButton& button) {
    const QRectF mat = QRectF(button.clickArea).adjusted(0, 0, 1, 1);
    painter.setPen(QPen(lighter(*button.fill, 0.3), 2, Qt::DashLine));
    painter.setBrush(lighter(*button.fill, 0.8));
    // The dashed pen is 2 px wide and centred on the path, so pulling the path in by 1 px puts the
    // outer edge of the dashes on the mat's edge.
    painter.drawRoundedRect(mat.adjusted(1, 1, -1, -1), 14, 14);
    TextStyle note;
    note.maximumPixelSize = 13;
    note.colour = darker(*button.fill, 0.45);
    const double top = mat.top() + 2;
    // The note fills the strip between the mat's top and the button, centred over the button and
    // not over the mat. For the first game that is y 277 to 305, 28 px high.
    drawFittedText(painter, QRectF(button.rect.left(), top, button.rect.width(), button.rect.top() - top),
                   QString::fromUtf8(button.note), note);
    // Pictures of the game in the mat's free corner, left of the button.
    const double left = mat.left() + 8;
    const double bottom = mat.bottom() - 8;
    if (button.icon == GameIcon::Cards) {
        drawSmallCard(painter, QRectF(left, bottom - 34, 22, 30), -12, QStringLiteral("12"));
        drawSmallCard(painter, QRectF(left + 18, bottom - 44, 22, 30), 10, QString());
    } else {
        const QColor glass[] = {kSky, kGrass, kSky, kGrass};
        // Every second bottle stands 6 px higher, which gives two staggered rows. In the second
        // game they cover x 244 to 302, left of the button at x 312.
        for (int i = 0; i < 4; ++i) drawSmallBottle(painter, left + 10 + i * 16, bottom - (i % 2) * 6, glass[i]);
    }
}

void drawGameButton(QPainter& painter, const GameButton& button, bool highlighted) {
    // For the 232 x 47 button the face is 224 x 38, which leaves a 44 x 38 badge for the icon and
    // a 177 x 32 plate for the two lines of text.
    const PlateButtonParts parts = drawPlateButton(painter, QRectF(button.rect), *button.fill, highlighted, 44);
    const QRectF badge = parts.badge;
    if (button.icon == GameIcon::Cards) {
        drawSmallCard(painter, QRectF(badge.left() + 4, badge.top() + 6, 17, 23), -10, QStringLiteral("7"));
        drawSmallCard(painter, QRectF(badge.left() + 19, badge.top() + 8, 17, 23), 8, QString());
    } else {
        const QColor glass[] = {kSky, lighter(kGrass, 0.45), kSky};
        for (int i = 0; i < 3; ++i) drawSmallBottle(painter, badge.left() + 10 + i * 12, badge.bottom() - 5, glass[i]);
    }
    const QRectF plate = parts.plate;
    TextStyle name;
    name.maximumPixelSize = 14;
    // The name's box and the kind's box overlap slightly. On a 32 px high plate they cover 1 to
    // 19.6 px and 17.6 to 31.4 px from its top, and each text is centred in its own box.
    drawFittedText(painter, QRectF(plate.left(), plate.top() + 1, plate.width(), plate.height() * 0.58),
                   QString::fromUtf8(button.name), name);
    TextStyle kind;
    kind.maximumPixelSize = 11;
    kind.bold = false;
    kind.colour = lighter(kInk, 0.25);
    drawFittedText(painter,
                   QRectF(plate.left(), plate.top() + plate.height() * 0.55, plate.width(), plate.height() * 0.43),
                   QString::fromUtf8(button.kind), kind);
}

// A fan of number cards and a crate of bottles decorate the free parts of the screen.
void drawDecorations(QPainter& painter) {
    const struct {
        QRectF rect;
        double angle;
        const char* number;
    } cards[] = {
        {{470, 150, 70, 92}, -16, "24"},
        {{535, 135, 70, 92}, -4, ""},
        {{600, 140, 70, 92}, 9, "36"},
        {{660, 160, 70, 92}, 20, ""},
    };
    // Cards are painted left to right and each starts before the last one ends, for example at x
    // 535 against 540, so later cards lie on top like a fan.
    for (const auto& card : cards) {
        painter.save();
        painter.translate(card.rect.center());
        painter.rotate(card.angle);
        const QRectF box(-card.rect.width() / 2, -card.rect.height() / 2, card.rect.width(), card.rect.height());
        QColor shadow = kInk;
        shadow.setAlpha(60);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        // The shadow is offset in the card's rotated axes, so it turns with the card. It has to be
        // painted before the card, which then hides all but its edge.
        painter.drawRoundedRect(box.translated(3, 4), 8, 8);
        const bool faceDown = card.number[0] == '\0';
        painter.setPen(QPen(kInk, kOutlineWidth));
        painter.setBrush(faceDown ? kViolet : QColor(Qt::white));
        painter.drawRoundedRect(box, 8, 8);
        TextStyle digits;
        digits.maximumPixelSize = 34;
        if (faceDown) {
            painter.setPen(QPen(lighter(kViolet, 0.35), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(7, 7, -7, -7), 4, 4);
            digits.colour = lighter(kViolet, 0.6);
        }
        drawFittedText(painter, box, faceDown ? QStringLiteral("?") : QString::fromUtf8(card.number), digits);
        painter.restore();
    }
    // The storeroom shelf with bottles, under the take-away button's side of the screen.
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(kWood);
    painter.drawRoundedRect(QRectF(566, 470, 190, 14), 4, 4);
    painter.drawRect(QRectF(578, 484, 10, 26));
    painter.drawRect(QRectF(734, 484, 10, 26));
    const QColor glass[] = {kSky, kGrass, kSky, kGrass, kSky, kGrass, kSky};
    // The bases sit 1 px inside the board, at y 471 against its top at 470, so no gap shows. The
    // middles run from x 584 to 740, which keeps all seven bottles within the board's 566 to 756.
    // The loop count must match the glass array.
    for (int i = 0; i < 7; ++i) {
        QPainterPath bottle;
        const double x = 584 + i * 26;
        const double bottom = 471;
        bottle.moveTo(x - 9, bottom);
        bottle.lineTo(x - 9, bottom - 30);
        bottle.quadTo(x - 9, bottom - 38, x - 3, bottom - 41);
        bottle.lineTo(x - 3, bottom - 52);
        bottle.lineTo(x + 3, bottom - 52);
        bottle.lineTo(x + 3, bottom - 41);
        bottle.quadTo(x + 9, bottom - 38, x + 9, bottom - 30);
        bottle.lineTo(x + 9, bottom);
        bottle.closeSubpath();
        painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(glass[i]);
        painter.drawPath(bottle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(lighter(glass[i], 0.5));
        painter.drawRoundedRect(QRectF(x - 6, bottom - 28, 3, 22), 1.5, 1.5);
    }
}

// highlightedGame is an index into kGameButtons; -1 matches no row and gives the plain screen. The
// fixed digit seed 31 scatters the same digits on each call, so the highlighted crops fit the
// plain background.
QImage drawGamesMenu(int highlightedGame) {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawMenuPageHead(painter, kWidth, kHeight, 31u, QString::fromUtf8("Vyber si hru"),
                     QString::fromUtf8("Zahraj si s číslami sám, s kamarátmi alebo s počítačom."));
    drawDecorations(painter);
    OwlLook look;
    look.wingRaised = true;
    look.lookRight = true;
    drawOwl(painter, QRectF(70, 392, 100, 120), look);
    // A mat spans its button's whole rectangle, so the mats must be painted before the buttons or
    // they would hide them.
    for (const GameButton& button : kGameButtons) drawGameMat(painter, button);
    for (int game = 0; game < 2; ++game) drawGameButton(painter, kGameButtons[game], game == highlightedGame);
    return picture;
}

void drawGamesMenuPictures(PictureWriter& writer) {
    const QImage normal = drawGamesMenu(-1);
    writer.save("tmpl45.bmp", normal);
    for (int game = 0; game < 2; ++game) {
        const GameButton& button = kGameButtons[game];
        // The crop has to use the rectangle the button was painted with. Shifted by even a pixel,
        // the surroundings would no longer line up with the saved background.
        writer.save(button.normalFile, normal.copy(button.rect));
        writer.save(button.highlightedFile, drawGamesMenu(game).copy(button.rect));
    }
}

}  // namespace

NUMIRA_PICTURE_SET("games menu", drawGamesMenuPictures);

}  // namespace numira::assets
