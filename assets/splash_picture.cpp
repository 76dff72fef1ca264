// The title picture: the name NUMIRA, a row of prime-number balloons, the owl and
// the big "Vstúpiť" door that covers the clickable part (x 170..780, y 295..510).
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

// Composes the title picture on one canvas in absolute pixels, from the background to the front.
// drawSplash creates the image and hands the same painter to the helpers for the title, the
// balloons and the entrance, then adds the owl and the version text. The helpers set their own pen
// and brush before drawing, so none relies on the state left by the one before. The finished image
// goes to the PictureWriter through a function registered at the end.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The clickable door, inclusive bounds 170..780 x 295..510.
const QRectF kDoorArea(170, 295, 611, 216);

// Text as an outlined shape: coloured letters with a thick ink edge read at any size.
void drawOutlinedText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                      const QColor& fill, double outlineWidth) {
    QPainterPath path;
    path.addText(baseline, font, text);
    // The pen is centred on the letter's edge, so half its width falls inside the fill: a width of
    // 4 adds 2 pixels around the letter and covers 2 pixels of its colour.
    painter.setPen(QPen(kInk, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

void drawTitle(QPainter& painter) {
    const QFont font = pictureFont(112);
    const QFontMetricsF metrics(font);
    const QString title = QStringLiteral("NUMIRA");
    // The whole word is measured once to find the left edge that centres it; the loop then steps
    // on by the width of each single letter.
    double x = (kWidth - metrics.horizontalAdvance(title)) / 2.0;
    // Each letter in its own colour, gently bouncing, with a drop shadow.
    for (int i = 0; i < title.size(); ++i) {
        const QString letter = title.mid(i, 1);
        // Even positions sit on 132 and odd ones 8 pixels higher, on 124. The shadow uses the same
        // baseline, so it follows the bounce.
        const double baseline = 132 + (i % 2 == 0 ? 0 : -8);
        QPainterPath shadow;
        shadow.addText(QPointF(x + 4, baseline + 5), font, letter);
        QColor shade = kInk;
        shade.setAlpha(60);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPath(shadow);
        // The index wraps after five colours, so the sixth letter, A, has the same colour as the
        // first, N.
        drawOutlinedText(painter, QPointF(x, baseline), letter, font, topicColor(1 + i % 5), 4.0);
        x += metrics.horizontalAdvance(letter);
    }
    TextStyle subtitle;
    subtitle.maximumPixelSize = 24;
    drawFittedText(painter, QRectF(60, 150, 680, 36), QString::fromUtf8("Výučbový program elementárnej teórie čísel"),
                   subtitle);
}

// Balloons with the primes below 30, tied to one string: the motif of the program.
void drawPrimeBalloons(QPainter& painter) {
    // Both loops below run to a fixed 10, which must match the length of this list.
    const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    const double left = 110;
    // Centres run from 110 to 668. With a radius of 24 this leaves 14 pixels between neighbours,
    // and the last balloon ends at 692, left of the caption at 704.
    const double step = 62;
    painter.setPen(QPen(kInk, 1.5));
    // The strings get their own pass before the balloons, so each upper end, 22 pixels below the
    // centre, disappears under the balloon's edge. They stop at 286, above the entrance.
    for (int i = 0; i < 10; ++i) {
        const double x = left + i * step;
        const double y = 236 + (i % 2 == 0 ? -6 : 6);
        painter.drawLine(QPointF(x, y + 22), QPointF(x + (i % 2 == 0 ? 4 : -4), 286));
    }
    for (int i = 0; i < 10; ++i) {
        const double x = left + i * step;
        // Must stay the same formula as in the string loop, or the balloons part from their
        // strings.
        const double y = 236 + (i % 2 == 0 ? -6 : 6);
        const QColor colour = topicColor(1 + i % 5);
        // The bright centre sits up and to the left of the balloon's middle; beyond the radius of
        // 28 the gradient goes on in the plain colour.
        QRadialGradient shine(QPointF(x - 7, y - 8), 28);
        shine.setColorAt(0, lighter(colour, 0.55));
        shine.setColorAt(1, colour);
        painter.setPen(QPen(kInk, kOutlineWidth));
        painter.setBrush(shine);
        painter.drawEllipse(QPointF(x, y), 24, 24);
        painter.setBrush(colour);
        painter.drawPolygon(QPolygonF({QPointF(x - 4, y + 27), QPointF(x + 4, y + 27), QPointF(x, y + 22)}));
        TextStyle number;
        number.maximumPixelSize = 22;
        drawFittedText(painter, QRectF(x - 22, y - 16, 44, 32), QString::number(primes[i]), number);
    }
    TextStyle caption;
    caption.maximumPixelSize = 13;
    caption.bold = false;
    drawFittedText(painter, QRectF(704, 222, 90, 36), QString::fromUtf8("prvočísla\ndo 30"), caption);
}

// A door standing ajar with warm light behind it.
void drawDoor(QPainter& painter, const QRectF& frame) {
    painter.setPen(QPen(kInk, 3));
    painter.setBrush(darker(kWood, 0.35));
    // The surround shows 8 pixels at the top and sides but only 2 below; the light and then the
    // leaf are painted over it.
    painter.drawRoundedRect(frame.adjusted(-8, -8, 8, 2), 10, 10);
    QLinearGradient light(frame.topLeft(), frame.bottomRight());
    light.setColorAt(0, lighter(kSun, 0.6));
    light.setColorAt(1, kSun);
    painter.setBrush(light);
    painter.setPen(QPen(kInk, 2));
    painter.drawRect(frame);
    // The door leaf, opened towards the viewer.
    QPolygonF leaf({frame.topLeft(), QPointF(frame.left() + frame.width() * 0.55, frame.top() + 14),
                    QPointF(frame.left() + frame.width() * 0.55, frame.bottom() - 10), frame.bottomLeft()});
    // The leaf has full height at the left edge, while its free edge, at 55% of the width, is 24
    // pixels shorter, which gives the perspective. The light stays visible to the right of it.
    painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kWood);
    painter.drawPolygon(leaf);
    painter.setPen(QPen(darker(kWood, 0.3), 2));
    painter.drawLine(QPointF(frame.left() + 10, frame.top() + 20),
                     QPointF(frame.left() + frame.width() * 0.45, frame.top() + 26));
    painter.drawLine(QPointF(frame.left() + 10, frame.bottom() - 20),
                     QPointF(frame.left() + frame.width() * 0.45, frame.bottom() - 24));
    painter.setPen(QPen(kInk, 2));
    painter.setBrush(kSun);
    // The knob is placed at 46% of the width to stay on the leaf: in a frame 110 wide it reaches
    // 55.6, and the leaf ends at 60.5.
    painter.drawEllipse(QPointF(frame.left() + frame.width() * 0.46, frame.center().y() + 4), 5, 5);
}

void drawEntrance(QPainter& painter) {
    // The inset of 2 leaves room for the 3 pixel outline, half of which falls outside the shape,
    // so the panel stays within the clickable bounds.
    const QRectF area = kDoorArea.adjusted(2, 2, -2, -2);
    QColor shadow = kInk;
    shadow.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    // Five pixels down and three off the bottom puts the shadow's lower edge at 511, exactly where
    // kDoorArea ends. The panel itself stops at 503, so a strip of shadow shows beneath it.
    painter.drawRoundedRect(area.translated(0, 5).adjusted(4, 0, -4, -3), 26, 26);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, lighter(kSky, 0.25));
    fill.setColorAt(1, kSky);
    painter.setPen(QPen(kInk, 3));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(0, 0, 0, -6), 26, 26);

    drawDoor(painter, QRectF(area.left() + 40, area.top() + 34, 110, 150));

    const QFont font = pictureFont(78);
    const QString word = QString::fromUtf8("Vstúpiť");
    const QFontMetricsF metrics(font);
    // Starts to the right of the door, whose surround ends at 330, and runs from 362 to 759. The
    // word and the invitation are both placed by this area.
    const QRectF textArea(area.left() + 190, area.top(), area.width() - 210, area.height());
    // drawOutlinedText takes a baseline point and does no aligning, so the centring is worked out
    // here.
    const double x = textArea.left() + (textArea.width() - metrics.horizontalAdvance(word)) / 2.0;
    drawOutlinedText(painter, QPointF(x, area.top() + 118), word, font, Qt::white, 4.0);
    TextStyle invitation;
    invitation.maximumPixelSize = 22;
    invitation.colour = kInk;
    drawFittedText(painter, QRectF(textArea.left(), area.top() + 140, textArea.width(), 30),
                   QString::fromUtf8("Klikni sem a poďme objavovať čísla!"), invitation);
}

QImage drawSplash() {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    // Comes before everything else, so that the title, balloons and entrance cover the digits they
    // meet.
    drawScatteredDigits(painter, QRectF(0, 20, kWidth, kHeight - 20), 40, 7u, 0.10);
    drawTitle(painter);
    drawPrimeBalloons(painter);
    drawEntrance(painter);
    OwlLook look;
    look.graduationCap = true;
    look.wingRaised = true;
    look.lookRight = true;
    // The area has the owl's own 100 : 120 proportions, so the scale is 1.4 both ways and no space
    // is left over.
    drawOwl(painter, QRectF(18, 340, 140, 168), look);
    TextStyle version;
    version.maximumPixelSize = 12;
    version.bold = false;
    version.alignment = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(painter, QRectF(560, 524, 230, 22), QStringLiteral("verzia 1.0"), version);
    return picture;
}

void drawSplashPicture(PictureWriter& writer) { writer.save("numira.bmp", drawSplash()); }

}  // namespace

// Registration happens while static objects are initialised, so drawSplashPicture needs no direct
// call, but this object file must be linked into the program.
NUMIRA_PICTURE_SET("title picture", drawSplashPicture);

}  // namespace numira::assets
