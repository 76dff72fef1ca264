// The ore train of exercise 5 of topic 1 (bmp/t1/vlacik.bmp, drawn at (23, 380)): a
// locomotive and five numbered wagons. Each wagon carries a white plate where the
// page writes its load or puts an answer box: 12 x 20 px at screen x 215, 300, 385,
// 470 and 555, y 445. The picture ends above y 490, where the check button starts.
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

// Screen point where the page draws the picture.
constexpr int kLeft = 23;
constexpr int kTop = 380;
constexpr int kWidth = 584;
constexpr int kHeight = 108;
constexpr int kWagonCount = 5;
constexpr int kWagonPitch = 85;
// The load of wagon 1 (screen coordinates of its box).
constexpr int kFirstLoadX = 215;
constexpr int kLoadY = 445;
constexpr int kLoadWidth = 12;
constexpr int kLoadHeight = 20;

constexpr double kRailTop = 104;
const QColor kOre{0x6B, 0x6F, 0x7A};

QPen outlinePen(double width = kOutlineWidth) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void drawWheel(QPainter& painter, const QPointF& centre, double radius) {
    painter.setPen(outlinePen());
    painter.setBrush(lighter(kInk, 0.35));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kMist);
    painter.drawEllipse(centre, radius * 0.4, radius * 0.4);
}

// The load area of wagon `index` (0..4), in picture coordinates.
QRectF loadArea(int index) {
    return QRectF(kFirstLoadX + index * kWagonPitch - kLeft, kLoadY - kTop, kLoadWidth, kLoadHeight);
}

void drawWagon(QPainter& painter, int index) {
    const QRectF load = loadArea(index);
    const double centre = load.center().x();
    const QRectF body(centre - 38, 28, 76, 68);

    // A heap of ore above the sides.
    QPainterPath heap;
    heap.moveTo(body.left() + 4, body.top() + 4);
    heap.cubicTo(body.left() + 10, body.top() - 14, body.left() + 28, body.top() - 16, centre, body.top() - 14);
    heap.cubicTo(body.right() - 26, body.top() - 16, body.right() - 10, body.top() - 12, body.right() - 4,
                 body.top() + 4);
    heap.closeSubpath();
    painter.setPen(outlinePen());
    painter.setBrush(kOre);
    painter.drawPath(heap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(kOre, 0.35));
    painter.drawEllipse(QPointF(centre - 14, body.top() - 6), 4, 2.5);
    painter.drawEllipse(QPointF(centre + 9, body.top() - 9), 3.5, 2.2);

    painter.setPen(outlinePen());
    painter.setBrush(kWood);
    painter.drawRoundedRect(body, 5, 5);
    painter.setPen(QPen(darker(kWood, 0.2), 1.5));
    painter.drawLine(QPointF(body.left() + 3, body.top() + 8), QPointF(body.right() - 3, body.top() + 8));

    // The wagon's number, so the pupil can tell the second from the fourth.
    painter.setFont(pictureFont(10, true, true));
    painter.setPen(kInk);
    const QString name = QString::fromUtf8("%1. vagón").arg(index + 1);
    painter.drawText(QRectF(body.left(), body.top() + 9, body.width(), 16), Qt::AlignCenter, name);

    // The plate for the load: plain white around the 12 x 20 box place.
    const QRectF plate = load.adjusted(-9, -5, 9, 5);
    painter.setPen(outlinePen(1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(plate, 4, 4);
    // "t" for tons after the load.
    painter.setFont(pictureFont(12, true));
    painter.setPen(kInk);
    painter.drawText(QRectF(plate.right() + 3, plate.top(), 12, plate.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("t"));

    // Chassis and wheels.
    painter.setPen(outlinePen());
    painter.setBrush(lighter(kInk, 0.2));
    painter.drawRect(QRectF(body.left() + 4, body.bottom(), body.width() - 8, 3));
    drawWheel(painter, QPointF(body.left() + 17, kRailTop - 7), 7);
    drawWheel(painter, QPointF(body.right() - 17, kRailTop - 7), 7);
}

void drawCoupling(QPainter& painter, double left, double right) {
    painter.setPen(outlinePen(2.5));
    painter.drawLine(QPointF(left, 84), QPointF(right, 84));
}

void drawLocomotive(QPainter& painter) {
    // Smoke puffs drifting back from the chimney.
    painter.setPen(outlinePen(1.2));
    painter.setBrush(kMist);
    painter.drawEllipse(QPointF(30, 10), 8, 6);
    painter.drawEllipse(QPointF(46, 6), 6, 5);
    painter.drawEllipse(QPointF(58, 4), 4, 3.5);

    // Chimney, boiler and dome.
    painter.setPen(outlinePen());
    painter.setBrush(kInk);
    painter.drawRect(QRectF(22, 18, 14, 26));
    painter.setBrush(lighter(kInk, 0.3));
    painter.drawRect(QRectF(19, 16, 20, 5));
    painter.setBrush(kCoral);
    painter.drawRoundedRect(QRectF(12, 42, 96, 44), 12, 12);
    painter.setBrush(kSun);
    painter.drawRoundedRect(QRectF(58, 34, 18, 12), 6, 6);
    painter.setPen(QPen(darker(kCoral, 0.25), 2));
    for (double x : {40.0, 66.0, 90.0}) painter.drawLine(QPointF(x, 44), QPointF(x, 84));
    // Headlamp at the front.
    painter.setPen(outlinePen());
    painter.setBrush(kSun);
    painter.drawEllipse(QPointF(12, 56), 5, 5);

    // Cab with a window and a roof.
    painter.setBrush(kSky);
    painter.drawRect(QRectF(104, 24, 48, 70));
    painter.setBrush(darker(kSky, 0.35));
    painter.drawRoundedRect(QRectF(98, 16, 60, 10), 4, 4);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(114, 34, 28, 22), 4, 4);

    // Buffer beam, cowcatcher and wheels.
    painter.setBrush(lighter(kInk, 0.2));
    painter.drawRect(QRectF(6, 86, 148, 5));
    painter.setBrush(kCoral);
    painter.drawPolygon(QPolygonF({QPointF(2, 100), QPointF(12, 86), QPointF(18, 86), QPointF(18, 100)}));
    drawWheel(painter, QPointF(44, kRailTop - 11), 11);
    drawWheel(painter, QPointF(78, kRailTop - 11), 11);
    drawWheel(painter, QPointF(132, kRailTop - 8), 8);
}

QImage drawTrain() {
    QImage picture = newPicture(kWidth, kHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    // Rails and sleepers under the whole train.
    painter.setPen(QPen(darker(kWood, 0.1), 3));
    for (double x = 4; x < kWidth; x += 14) painter.drawLine(QPointF(x, kRailTop + 1), QPointF(x + 6, kRailTop + 1));
    painter.setPen(outlinePen(2));
    painter.drawLine(QPointF(0, kRailTop), QPointF(kWidth, kRailTop));

    drawLocomotive(painter);
    drawCoupling(painter, 154, loadArea(0).center().x() - 38);
    for (int index = 0; index < kWagonCount; ++index) {
        drawWagon(painter, index);
        if (index + 1 < kWagonCount) {
            drawCoupling(painter, loadArea(index).center().x() + 38, loadArea(index + 1).center().x() - 38);
        }
    }
    return picture;
}

void drawTrainPicture(PictureWriter& writer) { writer.save("t1/vlacik.bmp", drawTrain()); }

}  // namespace

NUMIRA_PICTURE_SET("ore train", drawTrainPicture);

}  // namespace numira::assets
