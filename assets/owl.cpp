// The owl mascot (see owl.h), drawn in a 100 x 120 design box mapped onto the area.
#include "owl.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>

#include "kit.h"
#include "palette.h"

namespace numira::assets {
namespace {

// Paints the owl from flat shapes laid over one another, back to front, so the order of the calls
// decides what hides what. All coordinates below belong to the design box; a single transform set
// up at the start fits them to the caller's area. The three flags of OwlLook swap the ear tufts
// for a cap, change one wing and shift the pupils, while the rest of the drawing stays the same.
constexpr double kDesignWidth = 100.0;
constexpr double kDesignHeight = 120.0;

}  // namespace

void drawOwl(QPainter& painter, const QRectF& area, const OwlLook& look) {
    // Paired with the restore at the end, so the caller gets back its own transform, pen and
    // brush.
    painter.save();
    makeSmooth(painter);
    painter.translate(area.topLeft());
    // The smaller ratio keeps the owl whole and undistorted, and the next line centres it in the
    // spare space: an area of 200 x 120 gives scale 1 and a shift of 50 to the right. Both sides
    // must be positive, because pen widths are divided by the scale.
    const double scale = std::min(area.width() / kDesignWidth, area.height() / kDesignHeight);
    painter.translate((area.width() - kDesignWidth * scale) / 2.0, (area.height() - kDesignHeight * scale) / 2.0);
    painter.scale(scale, scale);
    // The ink outline stays about 2 screen pixels wide whatever the size.
    const QPen outline(kInk, kOutlineWidth / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor feathers = kWood;
    const QColor darkFeathers = darker(kWood, 0.25);
    const QColor face = lighter(kWood, 0.6);

    // Feet first, so the body overlaps them.
    painter.setPen(outline);
    painter.setBrush(kSun);
    painter.drawEllipse(QPointF(38, 114), 8, 4.5);
    painter.drawEllipse(QPointF(62, 114), 8, 4.5);

    // Ear tufts (hidden under the cap when it is worn).
    if (!look.graduationCap) {
        painter.setBrush(darkFeathers);
        painter.drawPolygon(QPolygonF({QPointF(16, 44), QPointF(20, 12), QPointF(42, 32)}));
        painter.drawPolygon(QPolygonF({QPointF(84, 44), QPointF(80, 12), QPointF(58, 32)}));
    }

    // Wings behind the body.
    painter.setBrush(darkFeathers);
    painter.save();
    // Moving the origin to the wing's centre first makes the rotation turn the wing in place; the
    // inner save and restore keep this from the later shapes.
    painter.translate(15, 80);
    painter.rotate(12);
    painter.drawEllipse(QPointF(0, 0), 11, 24);
    painter.restore();
    painter.save();
    if (look.wingRaised) {
        painter.translate(90, 58);
        painter.rotate(-50);
        painter.drawEllipse(QPointF(0, -6), 10, 24);
    } else {
        painter.translate(85, 80);
        painter.rotate(-12);
        painter.drawEllipse(QPointF(0, 0), 11, 24);
    }
    painter.restore();

    // Body.
    painter.setBrush(feathers);
    painter.drawEllipse(QPointF(50, 70), 38, 44);
    // Belly with three rows of little feather arcs.
    painter.setBrush(kPaper);
    painter.drawEllipse(QPointF(50, 90), 23, 21);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(feathers, 1.9 / scale, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row) {
        const int count = row == 1 ? 3 : 2;
        for (int i = 0; i < count; ++i) {
            // Centres each row on x = 50: two arcs land at 44.5 and 55.5, three at 39, 50 and 61.
            const double x = 50 + (i - (count - 1) / 2.0) * 11;
            const double y = 82 + row * 8;
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock, so 200 to 340 degrees is the lower, cup-shaped part.
            painter.drawArc(QRectF(x - 4, y - 3, 8, 6), 200 * 16, 140 * 16);
        }
    }

    // Face discs and eyes.
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(QPointF(35, 50), 16, 16);
    painter.drawEllipse(QPointF(65, 50), 16, 16);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(35, 50), 11, 11);
    painter.drawEllipse(QPointF(65, 50), 11, 11);
    // Added to the pupils and their highlights alike, so they move together. At 3.0 the pupil
    // still lies inside the white, whose radius is 11.
    const double pupilShift = look.lookRight ? 3.0 : 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(35 + pupilShift, 51), 5.5, 5.5);
    painter.drawEllipse(QPointF(65 + pupilShift, 51), 5.5, 5.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(33.5 + pupilShift, 48.5), 1.8, 1.8);
    painter.drawEllipse(QPointF(63.5 + pupilShift, 48.5), 1.8, 1.8);

    // Beak.
    painter.setPen(outline);
    painter.setBrush(kSun);
    painter.drawPolygon(QPolygonF({QPointF(44, 60), QPointF(56, 60), QPointF(50, 71)}));

    // Drawn last to lie over the head; the band ends at y = 31, just above the face discs, which
    // start at 34.
    if (look.graduationCap) {
        painter.setBrush(kInk);
        painter.drawRect(QRectF(33, 22, 34, 9));
        painter.drawPolygon(QPolygonF({QPointF(50, 6), QPointF(90, 17), QPointF(50, 28), QPointF(10, 17)}));
        painter.setPen(QPen(kSun, 2.6 / scale, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(50, 17), QPointF(84, 21));
        painter.drawLine(QPointF(84, 21), QPointF(85, 36));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSun);
        painter.drawEllipse(QPointF(85, 38), 3, 4);
    }
    painter.restore();
}

}  // namespace numira::assets
