// The main menu: the background with the topics board (x 30..310, y 30..200), the
// games table (x 430..770, y 10..240), the owl on its books (x 140..280,
// y 280..460) and the description panel at (487, 351), plus the panel in its
// three looks: empty, describing the topics and describing the games.
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

// Paints the main menu back to front as one 800 x 600 picture: digits and navigation strip, board,
// games table, owl, greeting and last the description panel. The whole screen is painted once for
// each panel content, and the panel pictures are cut out of the results. All coordinates are
// therefore screen pixels, and whatever lies behind the panel must come out the same each time.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The description panel: the empty look is drawn at (487, 351), the topics text
// at (492, 351), so that picture is the panel without its first 5 columns.
const QRect kPanelRect(487, 351, 291, 150);
constexpr int kTopicsTextOffset = 5;

// The felt colour is defined again with the same value in memory_pictures.cpp; change both
// together to keep the two tables alike.
const QColor kChalkboard{0x2F, 0x6B, 0x4F};
const QColor kFelt{0x3E, 0x9C, 0x6E};

// `baseline` is the left end of the text's baseline, not a top corner. Nothing is shrunk or
// wrapped here, unlike in drawFittedText, so a longer sum needs a smaller `size` to stay on the
// board.
void drawChalkLine(QPainter& painter, const QPointF& baseline, const QString& text, const QColor& colour, int size) {
    painter.setFont(pictureFont(size, false));
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

// The topics picture: a chalkboard full of the topics' sums, with a TÉMY sign.
void drawTopicsBoard(QPainter& painter) {
    const QRectF frame(36, 34, 268, 128);
    QColor shadow = kInk;
    shadow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(frame.translated(0, 4), 8, 8);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(kWood);
    painter.drawRoundedRect(frame, 8, 8);
    painter.setBrush(kChalkboard);
    // The 9 px inset leaves the wood visible as a frame: the green area covers x 45..295 and y
    // 43..153, and the chalk lines have to stay inside it.
    painter.drawRect(frame.adjusted(9, 9, -9, -9));
    const QColor chalk = lighter(kPaper, 0.3);
    drawChalkLine(painter, QPointF(56, 64), QString::fromUtf8("352 = 3·100 + 5·10 + 2"), chalk, 15);
    drawChalkLine(painter, QPointF(56, 86), QString::fromUtf8("17 : 5 = 3  zv. 2"), lighter(kSun, 0.3), 15);
    drawChalkLine(painter, QPointF(56, 108), QString::fromUtf8("3 | 123"), lighter(kGrass, 0.4), 15);
    drawChalkLine(painter, QPointF(150, 108), QString::fromUtf8("7 je prvočíslo"), lighter(kCoral, 0.4), 15);
    drawChalkLine(painter, QPointF(56, 130), QString::fromUtf8("NSD(12, 18) = 6"), lighter(kSky, 0.45), 15);
    // A stick of chalk on the ledge.
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(250, 147, 24, 6), 2, 2);

    // The sign ends at y 200 with the picture's click area.
    const QRectF sign(95, 165, 150, 36);
    const QRectF face = drawButton(painter, sign, kSky, false, 10);
    TextStyle label;
    label.maximumPixelSize = 20;
    drawFittedText(painter, face, QString::fromUtf8("TÉMY"), label);
}

// Draws a card turned by `angle` degrees (positive is clockwise) about its own centre; an empty
// `number` gives the violet back with a question mark, any other text the white face. The
// painter's state is saved and restored, so the turn does not leak into later drawing.
void drawCard(QPainter& painter, const QRectF& card, double angle, const QString& number) {
    painter.save();
    painter.translate(card.center());
    painter.rotate(angle);
    // The origin is now the card's centre, so the box is laid around it: a 46 x 60 card becomes
    // (-23, -30, 46, 60). The shadow is drawn in the same turned coordinates and tilts with the
    // card.
    const QRectF box(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    QColor shadow = kInk;
    shadow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(box.translated(2, 3), 6, 6);
    painter.setPen(QPen(kInk, kOutlineWidth));
    if (number.isEmpty()) {
        painter.setBrush(kViolet);
        painter.drawRoundedRect(box, 6, 6);
        painter.setPen(QPen(lighter(kViolet, 0.35), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(5, 5, -5, -5), 3, 3);
        TextStyle mark;
        mark.maximumPixelSize = 26;
        mark.colour = lighter(kViolet, 0.6);
        drawFittedText(painter, box, QStringLiteral("?"), mark);
    } else {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 6, 6);
        TextStyle digits;
        digits.maximumPixelSize = 26;
        drawFittedText(painter, box, number, digits);
    }
    painter.restore();
}

// `bottom` is the middle of the bottle's base. The body is 22 px wide and narrows to an 8 px neck
// ending 60 px above the base; the stopper reaches 64 px.
void drawBottle(QPainter& painter, const QPointF& bottom, const QColor& glass) {
    QPainterPath bottle;
    const double x = bottom.x();
    const double y = bottom.y();
    bottle.moveTo(x - 11, y);
    bottle.lineTo(x - 11, y - 34);
    bottle.quadTo(x - 11, y - 44, x - 4, y - 48);
    bottle.lineTo(x - 4, y - 60);
    bottle.lineTo(x + 4, y - 60);
    bottle.lineTo(x + 4, y - 48);
    bottle.quadTo(x + 11, y - 44, x + 11, y - 34);
    bottle.lineTo(x + 11, y);
    bottle.closeSubpath();
    painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(glass);
    painter.drawPath(bottle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(glass, 0.5));
    painter.drawRoundedRect(QRectF(x - 7, y - 32, 4, 26), 2, 2);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(kCoral);
    // Drawn last and 1 px down over the neck, so the stopper hides the outline across the bottle's
    // mouth.
    painter.drawRect(QRectF(x - 5, y - 64, 10, 5));
}

// The games picture: number cards of the memory game and the bottles of the
// take-away game on a green table, with an HRY sign.
void drawGamesTable(QPainter& painter) {
    const QRectF table(438, 22, 326, 170);
    QColor shadow = kInk;
    shadow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(table.translated(0, 4), 16, 16);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(kWood);
    painter.drawRoundedRect(table, 16, 16);
    painter.setBrush(kFelt);
    painter.drawRoundedRect(table.adjusted(9, 9, -9, -9), 10, 10);

    drawCard(painter, QRectF(462, 48, 46, 60), -8, QStringLiteral("12"));
    drawCard(painter, QRectF(516, 44, 46, 60), 4, QString());
    drawCard(painter, QRectF(488, 110, 46, 60), 6, QString());
    drawCard(painter, QRectF(542, 108, 46, 60), -5, QStringLiteral("18"));

    // Bottles and the tray of the take-away game.
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(lighter(kWood, 0.2));
    painter.drawRoundedRect(QRectF(606, 150, 140, 16), 5, 5);
    const QColor glass[] = {kSky, kGrass, kSky, kGrass, kSky};
    // The bases stand at x 622, 649, 676, 703 and 730. With 22 px bodies that leaves 5 px between
    // bottles, and the row spans 611..741 on the tray's 606..746. Their y of 152 is 2 px below the
    // tray's top edge, so they stand on it without a gap.
    for (int i = 0; i < 5; ++i) drawBottle(painter, QPointF(622 + i * 27, 152), glass[i]);

    const QRectF sign(525, 196, 150, 36);
    const QRectF face = drawButton(painter, sign, kGrass, false, 10);
    TextStyle label;
    label.maximumPixelSize = 22;
    drawFittedText(painter, face, QStringLiteral("HRY"), label);
}

// The owl on a pile of books: a picture with no action.
void drawOwlOnBooks(QPainter& painter) {
    const QColor covers[] = {kCoral, kSky, kSun};
    // Listed from the bottom book up. Each book reaches 1 px into the one below (the second ends
    // at y 431, the first starts at 430), so the pile shows no gaps, and the drawing order puts
    // the upper outline on top.
    const QRectF books[] = {{152, 430, 118, 18}, {158, 414, 104, 17}, {148, 399, 112, 16}};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(kInk, kOutlineWidth));
        painter.setBrush(covers[i]);
        painter.drawRoundedRect(books[i], 3, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPaper);
        // The page block stops 3 px short of the cover's right, top and bottom edges, so the cover
        // still frames it. For the lowest book it is x 258..267, y 433..445.
        painter.drawRect(QRectF(books[i].right() - 12, books[i].top() + 3, 9, books[i].height() - 6));
    }
    OwlLook look;
    look.lookRight = true;
    // The owl's area ends at y 406, 7 px below the top of the highest book, so it must be drawn
    // after the pile to sit in front of it.
    drawOwl(painter, QRectF(152, 286, 104, 120), look);
}

// A speech bubble of the owl inviting the pupil to choose.
void drawGreeting(QPainter& painter) {
    const QRectF bubble(276, 262, 190, 74);
    QPainterPath path;
    path.addRoundedRect(bubble, 16, 16);
    QPainterPath tail;
    tail.moveTo(300, 330);
    tail.lineTo(258, 350);
    tail.lineTo(322, 334);
    tail.closeSubpath();
    // Uniting the shapes gives a single outline around bubble and tail; drawn separately, a line
    // would cross the tail's root. Two tail corners, (300, 330) and (322, 334), lie inside the
    // bubble so that the shapes overlap, and only the tip at (258, 350) points out towards the
    // owl.
    path = path.united(tail);
    painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    TextStyle text;
    text.maximumPixelSize = 15;
    drawFittedText(painter, bubble.adjusted(6, 4, -6, -4),
                   QString::fromUtf8("Ahoj! Vyber si:\nchceš sa učiť\nalebo sa hrať?"), text);
}

// Chooses the panel's header colour and its texts; a new value needs a case in the switch of
// drawDescriptionPanel and, if sun yellow does not suit it, a header colour.
enum class PanelContent { Empty, Topics, Games };

// The description panel in the coordinates of the screen.
void drawDescriptionPanel(QPainter& painter, PanelContent content) {
    // The card becomes 285 x 142 at (490, 354). The larger inset below leaves room for the shadow,
    // which ends at y 499, inside the 150 px high cut-out that ends at 501.
    const QRectF card = QRectF(kPanelRect).adjusted(3, 3, -3, -5);
    QColor shadow = kInk;
    shadow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(card.translated(0, 3), 12, 12);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 12, 12);

    const QColor header = content == PanelContent::Topics ? kSky : content == PanelContent::Games ? kGrass : kSun;
    QPainterPath strip;
    strip.addRoundedRect(card, 12, 12);
    QPainterPath top;
    top.addRect(card.left(), card.top(), card.width(), 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(header);
    // Intersecting the card's shape with its top 30 px gives a band with rounded upper corners and
    // a straight lower edge.
    painter.drawPath(strip.intersected(top));
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.drawLine(QPointF(card.left() + 1, card.top() + 30), QPointF(card.right() - 1, card.top() + 30));
    painter.setBrush(Qt::NoBrush);
    // The header band was filled right up to the card's edge and covered the inner half of the
    // outline there, so the outline is drawn once more without a fill.
    painter.drawRoundedRect(card, 12, 12);

    const QRectF headerText(card.left() + 8, card.top(), card.width() - 16, 30);
    // Starts 6 px under the header line and ends 6 px above the card's bottom: y 390..490, 265 px
    // wide. The five lines of the longer texts share this height, so another line can make the
    // whole text smaller.
    const QRectF body(card.left() + 10, card.top() + 36, card.width() - 20, card.height() - 42);
    TextStyle title;
    title.maximumPixelSize = 17;
    TextStyle text;
    text.maximumPixelSize = 14;
    text.bold = false;
    text.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    switch (content) {
        case PanelContent::Empty:
            drawFittedText(painter, headerText, QString::fromUtf8("Čo tu nájdeš?"), title);
            text.colour = lighter(kInk, 0.35);
            text.alignment = Qt::AlignCenter;
            drawFittedText(painter, body, QString::fromUtf8("Ukáž myšou na tabuľu\nalebo na stôl s hrami."), text);
            break;
        case PanelContent::Topics:
            drawFittedText(painter, headerText, QString::fromUtf8("TÉMY"), title);
            drawFittedText(painter, body,
                           QString::fromUtf8("Päť tém o prirodzených číslach:\n"
                                             "zápis čísla, delenie so zvyškom,\n"
                                             "kritériá deliteľnosti, prvočísla,\n"
                                             "NSD a nsn. Na konci každej témy\n"
                                             "sú cvičenia, za ktoré získaš body."),
                           text);
            break;
        case PanelContent::Games:
            drawFittedText(painter, headerText, QStringLiteral("HRY"), title);
            drawFittedText(painter, body,
                           QString::fromUtf8("Varazurovad IDAVUZ: pexeso s číslami\n"
                                             "pre 2 až 5 hráčov. Nájdi dve čísla\n"
                                             "so spoločnou vlastnosťou!\n"
                                             "Varuradud AZI: odnášaj fľaše.\n"
                                             "Kto odnesie poslednú, vyhráva."),
                           text);
            break;
    }
}

void drawBackground(QPainter& painter) {
    // The fixed seed matters: the screen is drawn anew for each panel content, and the same digits
    // must appear behind the panel's rounded corners in every cut-out. The area ends at y 512, 10
    // px above the navigation strip.
    drawScatteredDigits(painter, QRectF(0, 0, kWidth, kNavigationStripTop - 10), 55, 11u, 0.10);
    drawNavigationStrip(painter, kWidth, kHeight);
}

QImage drawMainMenu(PanelContent content) {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawBackground(painter);
    drawTopicsBoard(painter);
    drawGamesTable(painter);
    drawOwlOnBooks(painter);
    drawGreeting(painter);
    drawDescriptionPanel(painter, content);
    return picture;
}

void drawMainMenuPictures(PictureWriter& writer) {
    // This one drawing serves twice, as the full background with the empty panel in place and as
    // the source of the empty panel's own picture.
    const QImage empty = drawMainMenu(PanelContent::Empty);
    writer.save("tmpl01.bmp", empty);
    // The panels are cut from the whole screen so their corners match the background.
    writer.save("tmpl17.bmp", empty.copy(kPanelRect));
    // Only the left edge moves, from x 487 to 492, so this picture is 286 px wide instead of 291
    // and still ends at the same right edge. Drawn at x 492, it covers the empty panel exactly
    // from there on.
    writer.save("tmpl14.bmp", drawMainMenu(PanelContent::Topics).copy(kPanelRect.adjusted(kTopicsTextOffset, 0, 0, 0)));
    writer.save("tmpl16.bmp", drawMainMenu(PanelContent::Games).copy(kPanelRect));
}

}  // namespace

// drawMainMenuPictures is local to this file and nothing here calls it, so this entry is what
// connects it with the list of picture sets.
NUMIRA_PICTURE_SET("main menu", drawMainMenuPictures);

}  // namespace numira::assets
