// The frame of every topic page: the background (a white sheet for the page's text,
// the sidebar with the four section buttons, the bottom strip), the five topic
// title banners, the section markers and buttons in both looks, and the previous
// and next sub-page buttons in both looks. Every small picture is cut from the
// background with the piece drawn on it, so the two always match.
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// The page's text sheet: pages write from about y 50 and x 10..637.
constexpr int kSheetRight = 646;
constexpr int kSheetTop = 52;

struct SectionButton {
    QRect rect;
    const char* normalFile;
    const char* highlightedFile;
    const char* label;
    const QColor* fill;
};

const SectionButton kSectionButtons[] = {
    {{652, 106, 113, 27}, "tmpl37.bmp", "tmpl41.bmp", "Úvod", &kSky},
    {{652, 138, 113, 27}, "tmpl38.bmp", "tmpl42.bmp", "Výklad", &kSky},
    {{653, 171, 113, 27}, "tmpl39.bmp", "tmpl43.bmp", "Úlohy", &kSky},
    {{653, 203, 113, 27}, "tmpl40.bmp", "tmpl44.bmp", "Cvičenia", &kSun},
};

// Markers sit right of the section buttons; the current section's is a star.
const QRect kMarkerRect(773, 114, 16, 16);

struct SubPageButton {
    QRect rect;
    const char* normalFile;
    const char* highlightedFile;
    ArrowDirection direction;
};

const SubPageButton kSubPageButtons[] = {
    {{657, 245, 51, 21}, "tmpl50.bmp", "tmpl52.bmp", ArrowDirection::Left},
    {{708, 245, 52, 21}, "tmpl51.bmp", "tmpl53.bmp", ArrowDirection::Right},
};

const QRect kTitleRect(71, 14, 566, 36);
const char* const kTitleFiles[] = {"tmpl32.bmp", "tmpl33.bmp", "tmpl34.bmp", "tmpl35.bmp", "tmpl36.bmp"};
const char* const kTopicNames[] = {
    "Zápis čísla v desiatkovej sústave",
    "Delenie so zvyškom a deliteľnosť",
    "Kritériá deliteľnosti",
    "Prvočísla, zložené čísla",
    "NSD, nsn",
};

void drawSectionButton(QPainter& painter, int section, bool highlighted) {
    const SectionButton& button = kSectionButtons[section - 1];
    const QRectF face = drawButton(painter, QRectF(button.rect), *button.fill, highlighted, 8);
    const QRectF badge(face.left() + 2, face.top() - 1, face.height() + 2, face.height() + 2);
    drawNumberBadge(painter, badge, QString::number(section), highlighted ? lighter(kSun, 0.3) : QColor(Qt::white));
    TextStyle label;
    label.maximumPixelSize = 13;
    drawFittedText(painter, QRectF(badge.right(), face.top(), face.right() - badge.right(), face.height()),
                   QString::fromUtf8(button.label), label);
}

void drawSubPageButton(QPainter& painter, const SubPageButton& button, bool highlighted) {
    const QRectF face = drawButton(painter, QRectF(button.rect), kViolet, highlighted, 7, 2);
    // A little page with an arrow beside it: "the page before" or "the page after".
    const bool back = button.direction == ArrowDirection::Left;
    const QRectF sheet(back ? face.right() - 15 : face.left() + 4, face.top() + 1.5, 11, face.height() - 3);
    painter.save();
    makeSmooth(painter);
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - 4, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + 4);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    painter.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.setPen(QPen(lighter(kInk, 0.5), 1));
    for (int line = 0; line < 2; ++line) {
        const double y = sheet.top() + 6 + line * 3.5;
        painter.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
    }
    painter.restore();
    const QRectF arrowArea(back ? face.left() + 5 : face.right() - 25, face.top() + 1, 20, face.height() - 2);
    drawArrow(painter, arrowArea, button.direction, Qt::white, false);
}

// A section the pupil has opened since logging in: a grass dot with a white tick.
void drawOpenedMarker(QPainter& painter, const QRectF& area) {
    painter.save();
    makeSmooth(painter);
    const QPointF centre = area.center();
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(kGrass);
    painter.drawEllipse(centre, 6.2, 6.2);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-3.2, 0.2));
    tick.lineTo(centre + QPointF(-0.8, 2.6));
    tick.lineTo(centre + QPointF(3.4, -2.6));
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    painter.restore();
}

void drawMarker(QPainter& painter, const QRectF& area, bool current) {
    painter.save();
    makeSmooth(painter);
    const QPointF centre = area.center();
    if (current) {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 7.6 : 3.4;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + 0.6 + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(kCoral);
        painter.drawPath(star);
    } else {
        painter.setPen(QPen(darker(kMist, 0.25), 1.4));
        painter.setBrush(kMist);
        painter.drawEllipse(centre, 4, 4);
    }
    painter.restore();
}

void drawTitleBanner(QPainter& painter, int topic) {
    const PlateButtonParts parts = drawPlateButton(painter, QRectF(kTitleRect), topicColor(topic), false, 36, 0.22);
    drawNumberBadge(painter, parts.badge, QString::number(topic), Qt::white);
    TextStyle title;
    title.maximumPixelSize = 19;
    drawFittedText(painter, parts.plate, QString::fromUtf8(kTopicNames[topic - 1]), title);
}

void drawBackground(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The five topic colours as a thin ribbon along the top edge.
    for (int topic = 1; topic <= 5; ++topic) {
        painter.fillRect(QRect((topic - 1) * kWidth / 5, 0, kWidth / 5 + 1, 5), topicColor(topic));
    }
    // The sheet that carries the page's texts, figures and answer boxes: plain white,
    // like the background the pages' opaque texts and boxes bring with them.
    painter.fillRect(QRect(0, kSheetTop, kSheetRight, kNavigationStripTop - kSheetTop), Qt::white);
    const QColor edge = darker(kMist, 0.15);
    painter.fillRect(QRect(0, kSheetTop, kSheetRight, 1), edge);
    painter.fillRect(QRect(kSheetRight, kSheetTop, 1, kNavigationStripTop - kSheetTop), edge);
    painter.restore();
    drawNavigationStrip(painter, kWidth, kHeight);

    // The program's mark in the top-left corner.
    OwlLook look;
    look.graduationCap = true;
    drawOwl(painter, QRectF(16, 6, 40, 46), look);
    // The owl keeps the pupil company at the bottom of the sidebar.
    drawOwl(painter, QRectF(680, 410, 86, 104));
}

QImage drawFrame() {
    QImage picture = newPicture(kWidth, kHeight, kPaper);
    QPainter painter(&picture);
    makeSmooth(painter);
    drawBackground(painter);
    return picture;
}

// The background with one piece drawn on it, cut out at `rect`.
template <typename DrawPiece>
QImage cutPiece(const QImage& background, const QRect& rect, DrawPiece drawPiece) {
    QImage screen = background.copy();
    QPainter painter(&screen);
    makeSmooth(painter);
    drawPiece(painter);
    painter.end();
    return screen.copy(rect);
}

void drawFramePictures(PictureWriter& writer) {
    const QImage plain = drawFrame();
    QImage background = plain.copy();
    {
        QPainter painter(&background);
        for (int section = 1; section <= 4; ++section) drawSectionButton(painter, section, false);
    }
    writer.save("tmpl29.bmp", background);

    for (int section = 1; section <= 4; ++section) {
        const SectionButton& button = kSectionButtons[section - 1];
        writer.save(button.normalFile, background.copy(button.rect));
        writer.save(button.highlightedFile, cutPiece(plain, button.rect, [&](QPainter& painter) {
                        drawSectionButton(painter, section, true);
                    }));
    }

    // The markers' background is the plain sidebar, the same at all four places.
    // They use the 12-byte core header, so that reading path serves real pictures.
    BmpFormat core;
    core.header = BmpHeader::Core12;
    writer.save(
        "tmpl30.bmp",
        cutPiece(background, kMarkerRect, [](QPainter& painter) { drawMarker(painter, QRectF(kMarkerRect), true); }),
        core);
    // The plain dot needs few colours: a 4-bit palette picture, for that reading path.
    BmpFormat coreFourBit = core;
    coreFourBit.bitsPerPixel = 4;
    writer.save("tmpl31.bmp",
                limitColours(cutPiece(background, kMarkerRect,
                                      [](QPainter& painter) { drawMarker(painter, QRectF(kMarkerRect), false); }),
                             16),
                coreFourBit);

    writer.save("otvorena.bmp", cutPiece(background, kMarkerRect,
                                         [](QPainter& painter) { drawOpenedMarker(painter, QRectF(kMarkerRect)); }));

    for (const SubPageButton& button : kSubPageButtons) {
        writer.save(button.normalFile, cutPiece(background, button.rect,
                                                [&](QPainter& painter) { drawSubPageButton(painter, button, false); }));
        writer.save(button.highlightedFile, cutPiece(background, button.rect, [&](QPainter& painter) {
                        drawSubPageButton(painter, button, true);
                    }));
    }

    // The title banners are palette pictures (8 bits per pixel).
    BmpFormat palette;
    palette.bitsPerPixel = 8;
    for (int topic = 1; topic <= 5; ++topic) {
        const QImage banner =
            cutPiece(background, kTitleRect, [&](QPainter& painter) { drawTitleBanner(painter, topic); });
        writer.save(kTitleFiles[topic - 1], limitColours(banner, 256), palette);
    }
}

}  // namespace

NUMIRA_PICTURE_SET("topic page frame", drawFramePictures);

}  // namespace numira::assets
