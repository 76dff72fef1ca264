// The topic menu: the background with a dotted path that leads from topic to topic,
// and the five topic buttons in their normal and highlighted looks, each in its
// topic's colour, cut from the finished screen so their corners match it.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <string>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kButtonWidth = 186;
constexpr int kButtonHeight = 48;

struct TopicButton {
    int x;
    int y;
    const char* normalFile;
    const char* highlightedFile;
    const char* label;
};

// Drawing points of the buttons; each button lies inside its topic's click area.
const TopicButton kTopicButtons[] = {
    {112, 237, "tmpl19.bmp", "tmpl20.bmp", "Zápis čísla v\ndesiatkovej sústave"},
    {401, 273, "tmpl21.bmp", "tmpl22.bmp", "Delenie so zvyškom\na deliteľnosť"},
    {189, 337, "tmpl23.bmp", "tmpl24.bmp", "Kritériá\ndeliteľnosti"},
    {493, 362, "tmpl25.bmp", "tmpl26.bmp", "Prvočísla,\nzložené čísla"},
    {255, 418, "tmpl27.bmp", "tmpl28.bmp", "NSD, nsn"},
};

QRect buttonRect(const TopicButton& button) { return {button.x, button.y, kButtonWidth, kButtonHeight}; }

void drawTopicButton(QPainter& painter, int topic, bool highlighted) {
    const TopicButton& button = kTopicButtons[topic - 1];
    const PlateButtonParts parts =
        drawPlateButton(painter, QRectF(buttonRect(button)), topicColor(topic), highlighted, 37);
    // The badge lights up too, so even the sun-coloured topic changes clearly.
    drawNumberBadge(painter, parts.badge, QString::number(topic), highlighted ? lighter(kSun, 0.3) : QColor(Qt::white));
    TextStyle label;
    label.maximumPixelSize = 13;
    label.condensed = true;
    drawFittedText(painter, parts.plate, QString::fromUtf8(button.label), label);
}

// The path from topic 1 to topic 5, as on a board game, behind the buttons.
void drawPath(QPainter& painter) {
    QPainterPath path;
    path.moveTo(60, 200);
    path.cubicTo(120, 170, 180, 230, 205, 261);
    path.cubicTo(300, 300, 400, 240, 494, 297);
    path.cubicTo(560, 335, 380, 330, 282, 361);
    path.cubicTo(180, 395, 480, 360, 586, 386);
    path.cubicTo(700, 420, 460, 420, 348, 442);
    path.cubicTo(250, 462, 330, 500, 420, 500);
    painter.save();
    makeSmooth(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lighter(kWood, 0.45), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    QPen dots(kWood, 5, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
    dots.setDashPattern({0.1, 2.6});
    painter.setPen(dots);
    painter.drawPath(path);
    // A start flag at the beginning of the path and a star at its end.
    painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(52, 204), QPointF(52, 160));
    painter.setBrush(kCoral);
    painter.drawPolygon(QPolygonF({QPointF(52, 160), QPointF(84, 170), QPointF(52, 180)}));
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 20 : 9;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(440 + radius * std::cos(angle), 498 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.setBrush(kSun);
    painter.drawPath(star);
    painter.restore();
}

QImage drawTopicMenu(int highlightedTopic) {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawMenuPageHead(painter, kWidth, kHeight, 23u, QString::fromUtf8("Vyber si tému"),
                     QString::fromUtf8("Začni prvou témou a choď po cestičke až k hviezde."));
    drawPath(painter);
    OwlLook look;
    look.graduationCap = true;
    drawOwl(painter, QRectF(676, 418, 84, 100), look);
    for (int topic = 1; topic <= 5; ++topic) drawTopicButton(painter, topic, topic == highlightedTopic);
    return picture;
}

// The star of a topic's progress, filled from below to `level` twelfths, on a paper
// plate right of the topic's button; the program writes the points beside the star.
constexpr int kProgressLevels = 12;
constexpr int kPlateWidth = 80;
constexpr int kPlateHeight = 26;

QRect progressPlateRect(const TopicButton& button) {
    return {button.x + kButtonWidth + 4, button.y + 11, kPlateWidth, kPlateHeight};
}

QPainterPath starPath(const QPointF& centre, double outer, double inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

QImage drawProgressPlate(const QImage& menu, const TopicButton& button, int level) {
    const QRect rect = progressPlateRect(button);
    QImage picture = menu.copy(rect);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF plate(1, 1, kPlateWidth - 2, kPlateHeight - 2);
    painter.setPen(QPen(kInk, 1.4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(plate, 10, 10);
    const QPointF centre(14, kPlateHeight / 2.0 + 0.8);
    const QPainterPath star = starPath(centre, 10.5, 4.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMist);
    painter.drawPath(star);
    // The filled share rises from the star's lowest points to its top.
    const double top = centre.y() - 10.5;
    const double bottom = centre.y() + 10.5 * std::cos(M_PI / 5);
    const double fillTop = bottom - (bottom - top) * level / kProgressLevels;
    painter.save();
    painter.setClipRect(QRectF(0, fillTop, 28, kPlateHeight));
    painter.setBrush(kSun);
    painter.drawPath(star);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(level == kProgressLevels ? kInk : darker(kMist, 0.45), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(star);
    return picture;
}

void drawTopicMenuPictures(PictureWriter& writer) {
    const QImage normal = drawTopicMenu(0);
    writer.save("tmpl18.bmp", normal);
    // temy/hviezda<topic>_<level>.bmp, level 0..12 twelfths of the topic's maximum.
    for (int topic = 1; topic <= 5; ++topic)
        for (int level = 0; level <= kProgressLevels; ++level)
            writer.save("temy/hviezda" + std::to_string(topic) + "_" + std::to_string(level) + ".bmp",
                        drawProgressPlate(normal, kTopicButtons[topic - 1], level));
    for (int topic = 1; topic <= 5; ++topic) {
        const TopicButton& button = kTopicButtons[topic - 1];
        writer.save(button.normalFile, normal.copy(buttonRect(button)));
        writer.save(button.highlightedFile, drawTopicMenu(topic).copy(buttonRect(button)));
    }
}

}  // namespace

NUMIRA_PICTURE_SET("topic menu", drawTopicMenuPictures);

}  // namespace numira::assets
