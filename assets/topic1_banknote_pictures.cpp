// The banknote task of topic 1 (screen 2101): four banknotes of 1000, 100, 10 and
// 1 Sk (bmp/t1/sk_*.bmp, 19 x 32, exactly the part of the note a click hits) and
// the four money boxes they fly into (bmp/t1/pok*.bmp, 150 x 120, drawn 31 px left
// of their note and 164 px lower). Each value has the colour its digit has in the
// page's sum lines, so a pupil sees which note goes to which place.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <string>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

struct NoteLook {
    const char* value;
    QColor colour;  // the colour of the value's digit in the sum lines
};
const NoteLook kNotes[] = {
    {"1000", QColor(0, 128, 255)},
    {"100", QColor(255, 0, 0)},
    {"10", QColor(175, 175, 0)},
    {"1", QColor(185, 139, 87)},
};

constexpr int kNoteWidth = 19;
constexpr int kNoteHeight = 32;

// An upright note: a tinted paper with a darker frame, a round watermark and the value
// written along it (read from the bottom up), large enough to read at this size.
QImage drawNote(const NoteLook& look) {
    QImage picture = newPicture(kNoteWidth, kNoteHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF paper(0.5, 0.5, kNoteWidth - 1, kNoteHeight - 1);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(lighter(look.colour, 0.55));
    painter.drawRoundedRect(paper, 2, 2);
    painter.setPen(QPen(look.colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paper.adjusted(2, 2, -2, -2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lighter(look.colour, 0.3));
    painter.drawEllipse(QPointF(kNoteWidth / 2.0, 6.5), 2.5, 2.5);

    painter.translate(kNoteWidth / 2.0, kNoteHeight / 2.0 + 3);
    painter.rotate(-90);
    const int size = std::string(look.value).size() > 3 ? 9 : 11;
    painter.setFont(pictureFont(size, true, true));
    painter.setPen(darker(look.colour, 0.45));
    painter.drawText(QRectF(-12, -7, 24, 14), Qt::AlignCenter, QString::fromLatin1(look.value));
    return picture;
}

constexpr int kBoxWidth = 150;
constexpr int kBoxHeight = 120;
// Where the flying note lands in the money box's picture (18 x 31): the slot lies
// under its lower end.
constexpr double kSlotCentreX = 90;
constexpr double kSlotY = 44;

// A piggy bank in the note's colour with the slot on its back and the value on its
// belly.
QImage drawMoneyBox(const NoteLook& look) {
    QImage picture = newPicture(kBoxWidth, kBoxHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QPen outline(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor body = lighter(look.colour, 0.35);

    // Shadow, legs, tail.
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 40));
    painter.drawEllipse(QRectF(24, 106, 104, 10));
    painter.setPen(outline);
    painter.setBrush(darker(body, 0.12));
    for (double x : {40.0, 58.0, 96.0, 112.0}) painter.drawRoundedRect(QRectF(x, 90, 13, 20), 4, 4);
    QPainterPath tail;
    tail.moveTo(20, 66);
    tail.cubicTo(6, 62, 10, 48, 17, 54);
    tail.cubicTo(22, 58, 12, 66, 8, 60);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tail);

    // Body, ear, snout, eye.
    painter.setBrush(body);
    painter.drawEllipse(QRectF(18, 36, 116, 66));
    QPainterPath ear;
    ear.moveTo(106, 44);
    ear.lineTo(112, 26);
    ear.lineTo(122, 48);
    ear.closeSubpath();
    painter.setBrush(darker(body, 0.1));
    painter.drawPath(ear);
    painter.setBrush(lighter(body, 0.25));
    painter.drawRoundedRect(QRectF(126, 58, 18, 22), 7, 7);
    painter.setBrush(kInk);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(132, 69), 1.8, 2.4);
    painter.drawEllipse(QPointF(138, 69), 1.8, 2.4);
    painter.drawEllipse(QPointF(116, 56), 2.6, 2.6);

    // The slot on the back, where the note goes in.
    painter.setPen(outline);
    painter.setBrush(kInk);
    painter.drawRoundedRect(QRectF(kSlotCentreX - 13, kSlotY - 2, 26, 5), 2, 2);

    // The value on the belly.
    const QRectF label(38, 62, 76, 24);
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(label, 7, 7);
    TextStyle style;
    style.maximumPixelSize = 15;
    style.colour = darker(look.colour, 0.35);
    drawFittedText(painter, label, QString::fromLatin1(look.value) + QStringLiteral(" Sk"), style);
    return picture;
}

void drawBanknotePictures(PictureWriter& writer) {
    for (const NoteLook& look : kNotes) {
        const std::string value = look.value;
        writer.save("t1/sk_" + value + ".bmp", drawNote(look));
        writer.save("t1/pok" + value + ".bmp", drawMoneyBox(look));
    }
}

}  // namespace

NUMIRA_PICTURE_SET("banknotes and money boxes", drawBanknotePictures);

}  // namespace numira::assets
