// The memory game's pictures under bmp/matpex/: the background of screen 31 (title,
// the green table with an empty place under every card, the player panel, the nine
// properties, the two options and the four buttons with their markers), the card back
// (kartaF), the empty place (kartaB), the faces c00..c99 and the row markers in their
// normal and highlighted looks (tz/sz for properties and options, sm/tm for buttons).
// Only the markers react to the pointer, so they are drawn as small buttons and the
// labels beside them as plain text.
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <cstdio>

#include "games/memory/properties.h"
#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Card places: 10 rows of 13, 45 x 45 px, 47 px apart, the first at (4, 53).
constexpr int kCardSize = 45;
constexpr int kCardPitch = 47;
constexpr int kBoardLeft = 4;
constexpr int kBoardTop = 53;
constexpr int kBoardRows = 10;
constexpr int kBoardColumns = 13;

// The table under the cards reaches 3 px beyond the outer places, down to the
// navigation strip.
const QRect kTableRect(0, 49, 617, kNavigationStripTop - 49);
const QColor kFelt{0x3E, 0x9C, 0x6E};

// Markers fill the clickable column x 624..644 from their row's drawing point down to
// the row's last line.
constexpr int kMarkerX = 624;
constexpr int kMarkerHeight = kRowMarkerHeight;
constexpr int kPropertyMarkerY[9] = {177, 193, 210, 227, 246, 264, 283, 302, 319};
constexpr int kOptionMarkerY[2] = {354, 371};
constexpr int kButtonMarkerY[4] = {407, 424, 442, 459};
const char* const kButtonLabels[4] = {"Nová hra", "Nastavenia", "Pravidlá hry", "Najlepšie skóre"};

// The rows of the right-hand column whose marker and label form one button: the nine
// properties, the two options and the four buttons, top to bottom, each with the
// part of the screen its hover redraws (x 622..796, the row's y range).
struct RowStrip {
    int top;
    int bottom;
    int markerY;
};
constexpr RowStrip kRowStrips[15] = {
    {173, 188, 177}, {189, 204, 193}, {206, 221, 210}, {223, 238, 227}, {242, 257, 246},
    {260, 275, 264}, {279, 294, 283}, {298, 313, 302}, {315, 330, 319}, {350, 365, 354},
    {367, 382, 371}, {403, 418, 407}, {420, 435, 424}, {438, 453, 442}, {455, 470, 459},
};
constexpr int kStripLeft = 622;
constexpr int kStripRight = 796;

// The right-hand column and its three cards.
constexpr double kPanelLeft = 619.5;
constexpr double kPanelRight = 797.5;
const QRectF kPlayerCard(kPanelLeft, 52.5, kPanelRight - kPanelLeft, 114);
const QRectF kPropertyCard(kPanelLeft, 169.5, kPanelRight - kPanelLeft, 165);
const QRectF kOptionCard(kPanelLeft, 338.5, kPanelRight - kPanelLeft, 49);
const QRectF kButtonCard(kPanelLeft, 394.5, kPanelRight - kPanelLeft, 81);

// Labels start right of the markers; the points badges sit at the right edge.
constexpr double kLabelLeft = 649;
constexpr double kBadgeLeft = 772;
constexpr double kBadgeWidth = 22;

// ---- cards --------------------------------------------------------------------

QRectF cardBody() { return QRectF(2, 1.5, kCardSize - 4, kCardSize - 5); }

void drawCardShadow(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 90));
    painter.drawRoundedRect(cardBody().translated(0, 2), 6, 6);
}

// The place of a removed card: the table with a faint outline, so the grid stays
// readable as the board empties.
QImage drawEmptyPlace() {
    QImage picture = newPicture(kCardSize, kCardSize, kFelt);
    QPainter painter(&picture);
    makeSmooth(painter);
    painter.setPen(QPen(mixColours(kFelt, Qt::white, 0.22), 1.2, Qt::DashLine));
    painter.setBrush(mixColours(kFelt, kInk, 0.10));
    painter.drawRoundedRect(cardBody().adjusted(2, 2, -2, -2), 5, 5);
    return picture;
}

// The back of a card: violet with a light inner frame and a quiet question mark, the
// look of the memory cards on the main menu.
QImage drawCardBack() {
    QImage picture = drawEmptyPlace();
    QPainter painter(&picture);
    makeSmooth(painter);
    drawCardShadow(painter);
    const QRectF body = cardBody();
    painter.setPen(QPen(kInk, kOutlineWidth));
    // A little softer than the pure topic colour: the board shows up to 130 of them.
    const QColor back = lighter(kViolet, 0.08);
    painter.setBrush(back);
    painter.drawRoundedRect(body, 6, 6);
    painter.setPen(QPen(lighter(back, 0.3), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
    TextStyle mark;
    mark.maximumPixelSize = 19;
    mark.colour = lighter(back, 0.45);
    drawFittedText(painter, body, QStringLiteral("?"), mark);
    return picture;
}

constexpr int kFaceDigitSize = 23;

// A face: the number large in ink on white.
QImage drawCardFace(int number) {
    QImage picture = drawEmptyPlace();
    QPainter painter(&picture);
    makeSmooth(painter);
    drawCardShadow(painter);
    const QRectF body = cardBody();
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(body, 6, 6);
    // One size for every number, so that 7 and 77 look alike, with room at the sides.
    TextStyle digits;
    digits.maximumPixelSize = kFaceDigitSize;
    digits.minimumPixelSize = kFaceDigitSize;
    drawFittedText(painter, body, QString::number(number), digits);
    return picture;
}

// ---- markers ------------------------------------------------------------------

// ---- background ---------------------------------------------------------------

// The largest bold pixel size in which every one of `labels` fits into `width`.
int commonLabelSize(const QStringList& labels, double width, int largest, int smallest, bool condensed) {
    for (int size = largest; size > smallest; --size) {
        const QFontMetricsF metrics(pictureFont(size, true, condensed));
        bool fits = true;
        for (const QString& label : labels) fits = fits && metrics.horizontalAdvance(label) <= width;
        if (fits) return size;
    }
    return smallest;
}

// Text with its visible middle on `middleY` (accents ignored, so rows line up).
void drawLabel(QPainter& painter, double x, double middleY, const QString& text, const QFont& font,
               const QColor& colour) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(x, middleY + metrics.xHeight() / 2.0 + 0.5), text);
}

// The points a choice brings, as a small round badge: green for a gain, grey for
// nothing, coral for a loss.
void drawPointsBadge(QPainter& painter, double middleY, int points) {
    const QRectF badge(kBadgeLeft, middleY - 6.5, kBadgeWidth, 13);
    const QColor fill = points > 0 ? lighter(kGrass, 0.15) : points == 0 ? kMist : lighter(kCoral, 0.1);
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(fill);
    painter.drawRoundedRect(badge, 6.5, 6.5);
    const QString text = points > 0    ? QStringLiteral("+%1").arg(points)
                         : points == 0 ? QStringLiteral("0")
                                       : QString::fromUtf8("−%1").arg(-points);
    const QFont font = pictureFont(9, true, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QPointF(badge.center().x() - metrics.horizontalAdvance(text) / 2.0,
                             badge.center().y() + metrics.capHeight() / 2.0),
                     text);
}

void drawTitleStrip(QPainter& painter) {
    // The game's name on a grass banner (the colour of the games), a short hint beside it.
    const QRectF banner(6, 6, 236, 36);
    const QRectF face = drawButton(painter, banner, kGrass, false, 10);
    TextStyle title;
    title.maximumPixelSize = 19;
    drawFittedText(painter, face, QString::fromUtf8("Varazurovad IDAVUZ"), title);

    TextStyle hint;
    hint.bold = false;
    hint.maximumPixelSize = 13;
    hint.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    drawFittedText(painter, QRectF(248, 4, 322, 42),
                   QString::fromUtf8("Otoč dve karty a klikni na vlastnosť,\nktorú majú obe čísla."), hint);

    drawOwl(painter, QRectF(572, 3, 38, 45));

    // The panel's heading above the player card.
    TextStyle heading;
    heading.maximumPixelSize = 15;
    heading.colour = darker(kGrass, 0.45);
    drawFittedText(painter, QRectF(kPanelLeft, 8, kPanelRight - kPanelLeft, 36), QString::fromUtf8("Pexeso\ns číslami"),
                   heading);
}

void drawTable(QPainter& painter, const QImage& emptyPlace) {
    painter.fillRect(kTableRect, kFelt);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(kTableRect.left(), kTableRect.top() - 2, kTableRect.width() + 2, 2), kInk);
    painter.fillRect(QRect(kTableRect.right() + 1, kTableRect.top() - 2, 2, kTableRect.height() + 2), kInk);
    painter.restore();
    for (int row = 0; row < kBoardRows; ++row)
        for (int column = 0; column < kBoardColumns; ++column)
            painter.drawImage(QPoint(kBoardLeft + kCardPitch * column, kBoardTop + kCardPitch * row), emptyPlace);
}

// The label above the name, drawn by the program at (623, 76): who is on turn during
// a game, the winner or winners after it.
constexpr int kPanelLabelLeft = 623;
constexpr int kPanelLabelTop = 76;
QImage drawPanelLabel(const char* text) {
    QImage picture = newPicture(80, 14, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawLabel(painter, 625 - kPanelLabelLeft, 83 - kPanelLabelTop, QString::fromUtf8(text), pictureFont(11, true, true),
              darker(kSky, 0.3));
    return picture;
}

// The player card: the program writes the player count at (625, 60), the label above
// the name at (623, 76), the name of the player on turn at (625, 90), the score at
// (625, 110) and the points line from (625, 135), in black on white.
void drawPlayerCard(QPainter& painter) {
    drawPanelCard(painter, kPlayerCard);
    const QFont label = pictureFont(11, true, true);
    const QColor muted = mixColours(kInk, Qt::white, 0.35);
    drawLabel(painter, 648, 68, QString::fromUtf8("počet hráčov"), label, muted);
    drawLabel(painter, 662, 118, QString::fromUtf8("skóre"), label, muted);
    painter.setPen(QPen(kMist, 1.5));
    painter.drawLine(QPointF(kPanelLeft + 6, 132.5), QPointF(kPanelRight - 6, 132.5));
    // The score and the player count get a light field, so the numbers stand out.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kSun, 70));
    painter.drawRoundedRect(QRectF(621, 58, 21, 19), 4, 4);
    painter.drawRoundedRect(QRectF(621, 108, 37, 19), 4, 4);
}

// The row drawn in its highlighted look (index into kRowStrips), -1: none. Each row's
// two looks are cut from a background drawn with that row lit and one with none lit.
int gLitRow = -1;

bool isLit(int markerY) { return gLitRow >= 0 && kRowStrips[gLitRow].markerY == markerY; }

// A row of the right-hand column in its highlighted look: a sun field behind marker and
// label within the row, the marker lit.
void drawRowHighlight(QPainter& painter) {
    const RowStrip& strip = kRowStrips[gLitRow];
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kSun, 120));
    painter.drawRoundedRect(
        QRectF(kMarkerX - 1.5, strip.top + 0.5, kPanelRight - kMarkerX - 2, strip.bottom - strip.top), 5, 5);
}

void drawChoiceRow(QPainter& painter, const QImage& marker, int markerY, const QString& label, const QFont& font,
                   int points) {
    const bool lit = isLit(markerY);
    if (lit) drawRowHighlight(painter);
    painter.drawImage(QPoint(kMarkerX, markerY), lit ? drawRowMarker(RowMarker::Choice, true) : marker);
    const double middle = markerY + kMarkerHeight / 2.0;
    drawLabel(painter, kLabelLeft, middle, label, font, kInk);
    drawPointsBadge(painter, middle, points);
}

void drawPropertyCard(QPainter& painter, const QImage& marker) {
    drawPanelCard(painter, kPropertyCard);
    QStringList labels;
    for (const auto& property : kPexesoProperties) labels << QString::fromUtf8(property.label);
    const int size = commonLabelSize(labels, kBadgeLeft - kLabelLeft - 3, 13, 9, true);
    const QFont font = pictureFont(size, true, true);
    for (std::size_t i = 0; i < kPexesoProperties.size(); ++i) {
        if (i > 0) {
            // A faint line between rows, half-way between the markers.
            const double y = (kPropertyMarkerY[i - 1] + kMarkerHeight + kPropertyMarkerY[i]) / 2.0;
            painter.setPen(QPen(withAlpha(kMist, 255), 1.0));
            painter.drawLine(QPointF(kLabelLeft - 2, y), QPointF(kPanelRight - 6, y));
        }
        drawChoiceRow(painter, marker, kPropertyMarkerY[i], labels[static_cast<int>(i)], font,
                      kPexesoProperties[i].points);
    }
}

void drawOptionCard(QPainter& painter, const QImage& marker) {
    drawPanelCard(painter, kOptionCard);
    QStringList labels;
    for (std::size_t i = 0; i < kPexesoOptions.size(); ++i)
        labels << QStringLiteral("%1. ").arg(i + 1) + QString::fromUtf8(kPexesoOptions[i].label);
    const int size = commonLabelSize(labels, kBadgeLeft - kLabelLeft - 3, 13, 9, true);
    const QFont font = pictureFont(size, true, true);
    for (std::size_t i = 0; i < kPexesoOptions.size(); ++i)
        drawChoiceRow(painter, marker, kOptionMarkerY[i], labels[static_cast<int>(i)], font,
                      kPexesoOptions[i].shownPoints);
}

void drawButtonCard(QPainter& painter, const QImage& marker) {
    drawPanelCard(painter, kButtonCard);
    QStringList labels;
    for (const char* label : kButtonLabels) labels << QString::fromUtf8(label);
    const int size = commonLabelSize(labels, kPanelRight - kLabelLeft - 8, 13, 9, false);
    const QFont font = pictureFont(size, true, false);
    const QColor colour = darker(kSky, 0.45);
    for (int i = 0; i < 4; ++i) {
        const bool lit = isLit(kButtonMarkerY[i]);
        if (lit) drawRowHighlight(painter);
        painter.drawImage(QPoint(kMarkerX, kButtonMarkerY[i]), lit ? drawRowMarker(RowMarker::Button, true) : marker);
        drawLabel(painter, kLabelLeft, kButtonMarkerY[i] + kMarkerHeight / 2.0, labels[i], font, colour);
    }
}

// The scoreboard card in the bottom strip, x 277..696, y 525..558: the program writes
// one cell per player into it.
void drawScoreboardCard(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(277, 525, 420, 34), kInk);
    painter.fillRect(QRect(278, 526, 418, 32), Qt::white);
    painter.restore();
}

QImage drawBackground(const QImage& emptyPlace) {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawTitleStrip(painter);
    drawTable(painter, emptyPlace);
    drawPlayerCard(painter);
    drawPropertyCard(painter, drawRowMarker(RowMarker::Choice, false));
    drawOptionCard(painter, drawRowMarker(RowMarker::Choice, false));
    drawButtonCard(painter, drawRowMarker(RowMarker::Button, false));
    drawNavigationStrip(painter, kWidth, kHeight);
    drawScoreboardCard(painter);
    return picture;
}

QImage rowStrip(const QImage& background, int row) {
    const RowStrip& strip = kRowStrips[row];
    return background.copy(kStripLeft, strip.top, kStripRight - kStripLeft + 1, strip.bottom - strip.top + 1);
}

void drawMemoryPictures(PictureWriter& writer) {
    const QImage emptyPlace = drawEmptyPlace();
    const QImage background = drawBackground(emptyPlace);
    writer.save("matpex/tmpl.bmp", background);
    for (int row = 0; row < 15; ++row) {
        char normal[32];
        char lit[32];
        std::snprintf(normal, sizeof normal, "matpex/r%02dn.bmp", row + 1);
        std::snprintf(lit, sizeof lit, "matpex/r%02da.bmp", row + 1);
        writer.save(normal, rowStrip(background, row));
        gLitRow = row;
        writer.save(lit, rowStrip(drawBackground(emptyPlace), row));
        gLitRow = -1;
    }
    writer.save("matpex/natahu.bmp", drawPanelLabel("Na ťahu:"));
    writer.save("matpex/vitaz.bmp", drawPanelLabel("Víťaz:"));
    writer.save("matpex/vitazi.bmp", drawPanelLabel("Víťazi:"));
    writer.save("matpex/koniec.bmp", drawPanelLabel("Koniec hry:"));
    writer.save("matpex/kartaB.bmp", emptyPlace);
    writer.save("matpex/kartaF.bmp", drawCardBack());
    writer.save("matpex/tz.bmp", drawRowMarker(RowMarker::Choice, false));
    writer.save("matpex/sz.bmp", drawRowMarker(RowMarker::Choice, true));
    writer.save("matpex/sm.bmp", drawRowMarker(RowMarker::Button, false));
    writer.save("matpex/tm.bmp", drawRowMarker(RowMarker::Button, true));
    BmpFormat palette;
    palette.bitsPerPixel = 8;
    for (int number = 0; number < 100; ++number) {
        char path[32];
        std::snprintf(path, sizeof path, "matpex/c%02d.bmp", number);
        const QImage face = drawCardFace(number);
        writer.save(path, face, countColours(face) <= 256 ? palette : BmpFormat{});
    }
}

}  // namespace

NUMIRA_PICTURE_SET("memory game", drawMemoryPictures);

}  // namespace numira::assets
