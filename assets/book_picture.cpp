// The little open book (bmp/t1/kniha.bmp) that marks the lesson boxes. Pages draw it
// 10 px right of and 10 px above the top-left corner of a light-grey rounded box
// (corner ellipses 50 x 50), so its background repeats that corner: white outside,
// the box's grey with its black edge inside. It is 20 px high because the box's
// text starts 10 px below the box's top edge.
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 20;
// The lesson box's top-left corner in the picture's coordinates.
constexpr int kBoxLeft = -10;
constexpr int kBoxTop = 10;
const QColor kLessonBoxGrey{192, 192, 192};

void drawLessonBoxCorner(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kLessonBoxGrey);
    painter.drawRoundedRect(QRectF(kBoxLeft + 0.5, kBoxTop + 0.5, 400, 200), 25, 25);
    painter.restore();
}

void drawOpenBook(QPainter& painter) {
    painter.save();
    makeSmooth(painter);
    const QPen outline(kInk, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The cover shows under the pages.
    QPainterPath cover;
    cover.moveTo(1.5, 5);
    cover.lineTo(1.5, 17.5);
    cover.quadTo(11, 15.5, 20, 19);
    cover.quadTo(29, 15.5, 38.5, 17.5);
    cover.lineTo(38.5, 5);
    cover.closeSubpath();
    painter.setPen(outline);
    painter.setBrush(kCoral);
    painter.drawPath(cover);
    // Two pages, curving down to the spine.
    for (int side = 0; side < 2; ++side) {
        const double outer = side == 0 ? 4 : 36;
        QPainterPath page;
        page.moveTo(20, 4);
        page.quadTo((20 + outer) / 2, 0.5, outer, 2.5);
        page.lineTo(outer, 15);
        page.quadTo((20 + outer) / 2, 13, 20, 16.5);
        page.closeSubpath();
        painter.setPen(outline);
        painter.setBrush(Qt::white);
        painter.drawPath(page);
        painter.setPen(QPen(lighter(kSky, 0.1), 1.1, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 3; ++line) {
            const double y = 6 + line * 3;
            const double from = side == 0 ? 7 : 23;
            painter.drawLine(QPointF(from, y), QPointF(from + 10, y));
        }
    }
    painter.setPen(outline);
    painter.drawLine(QPointF(20, 4), QPointF(20, 16.5));
    painter.restore();
}

void drawBookPicture(PictureWriter& writer) {
    QImage picture = newPicture(kWidth, kHeight, Qt::white);
    QPainter painter(&picture);
    drawLessonBoxCorner(painter);
    drawOpenBook(painter);
    painter.end();
    writer.save("t1/kniha.bmp", picture);
}

}  // namespace

NUMIRA_PICTURE_SET("lesson book", drawBookPicture);

}  // namespace numira::assets
