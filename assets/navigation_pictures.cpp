// The bottom navigation bar: KONIEC, TÉMY, HRY and the back and forward arrows in
// their normal and highlighted looks, each the size of its hot area, and the small
// NUMIRA word that sits between them without any action.
#include <QFontMetricsF>
#include <QPainter>

#include "kit.h"
#include "palette.h"
#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

enum class NavigationFace { Label, BackArrow, ForwardArrow };

struct NavigationButton {
    const char* normalFile;
    const char* highlightedFile;
    int width;
    int height;
    NavigationFace face;
    const char* label;
    const QColor* fill;
};

// Sizes follow the hot areas: the pictures start at the bar's drawing points
// and end where the clickable rows end (y 550).
const NavigationButton kNavigationButtons[] = {
    {"tmpl02.bmp", "tmpl03.bmp", 71, 21, NavigationFace::Label, "KONIEC", &kCoral},
    {"tmpl04.bmp", "tmpl05.bmp", 61, 19, NavigationFace::Label, "TÉMY", &kSky},
    {"tmpl08.bmp", "tmpl09.bmp", 41, 19, NavigationFace::Label, "HRY", &kGrass},
    {"tmpl10.bmp", "tmpl11.bmp", 31, 16, NavigationFace::BackArrow, nullptr, &kSun},
    {"tmpl12.bmp", "tmpl13.bmp", 31, 16, NavigationFace::ForwardArrow, nullptr, &kSun},
};

QImage drawNavigationButton(const NavigationButton& button, bool highlighted) {
    QImage picture = newPicture(button.width, button.height, kNavigationStripColour);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF area(0, 0, button.width, button.height);
    if (button.face == NavigationFace::Label) {
        // A smaller margin than usual leaves room for the accent of TÉMY.
        const QRectF face = drawButton(painter, area, *button.fill, highlighted, 6, 2);
        TextStyle style;
        style.maximumPixelSize = 12;
        style.minimumPixelSize = 8;
        drawFittedText(painter, face.adjusted(-3, 0, 3, 0), QString::fromUtf8(button.label), style);
    } else {
        const auto direction = button.face == NavigationFace::BackArrow ? ArrowDirection::Left : ArrowDirection::Right;
        drawArrow(painter, area.adjusted(3, 2.5, -3, -3), direction, *button.fill, highlighted);
    }
    return picture;
}

// The word NUMIRA in the five topic colours: a small sign of the program, not a button.
QImage drawBarWordmark() {
    QImage picture = newPicture(50, 19, kNavigationStripColour);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QFont font = pictureFont(11, true, true);
    painter.setFont(font);
    const QString word = QStringLiteral("NUMIRA");
    const QFontMetricsF metrics(font);
    double x = (50 - metrics.horizontalAdvance(word)) / 2.0;
    for (int i = 0; i < word.size(); ++i) {
        const QString letter = word.mid(i, 1);
        painter.setPen(darker(topicColor(1 + i % 5), 0.4));
        painter.drawText(QPointF(x, 14), letter);
        x += metrics.horizontalAdvance(letter);
    }
    return picture;
}

void drawNavigationPictures(PictureWriter& writer) {
    for (const NavigationButton& button : kNavigationButtons) {
        writer.save(button.normalFile, drawNavigationButton(button, false));
        writer.save(button.highlightedFile, drawNavigationButton(button, true));
    }
    // Stored top-down, so the top-down reading path of the decoder is used by a real picture.
    BmpFormat topDown;
    topDown.topDown = true;
    writer.save("tmpl06.bmp", drawBarWordmark(), topDown);
}

}  // namespace

NUMIRA_PICTURE_SET("navigation bar", drawNavigationPictures);

}  // namespace numira::assets
