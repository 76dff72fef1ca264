// The window icon (icon103.png, the owl on a sky-blue badge) and the mouse pointer
// (cursor102.png, a sun-yellow arrow whose tip, the hot spot, is pixel (0, 0)).
// Both need transparency, so they are PNG files in the output folder's root. The same
// badge, drawn at each size of the desktop's icon theme, is the menu entry's icon.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit.h"
#include "owl.h"
#include "palette.h"
#include "picture_set.h"

namespace numira::assets {
namespace {

constexpr int kIconSize = 64;  // the badge's drawing units; other sizes scale them
constexpr int kCursorSize = 32;
// The sizes of the hicolor icon theme the menu entry's icon comes in.
constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage transparentPicture(int size) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// The badge in its drawing units, on any paint device.
void paintIcon(QPainter& painter) {
    const QRectF badge(2, 2, kIconSize - 4, kIconSize - 4);
    painter.setPen(QPen(kInk, 2.5));
    painter.setBrush(kSky);
    painter.drawRoundedRect(badge, 14, 14);
    // The topic colours as a little band along the badge's bottom.
    for (int topic = 1; topic <= 5; ++topic) {
        painter.setPen(QPen(kInk, 1.2));
        painter.setBrush(topicColor(topic));
        painter.drawEllipse(QPointF(12 + (topic - 1) * 10, 54.5), 3.4, 3.4);
    }
    OwlLook look;
    look.graduationCap = true;
    drawOwl(painter, QRectF(12, 5, 40, 46), look);
}

QImage drawIcon(int size = kIconSize) {
    QImage picture = transparentPicture(size);
    QPainter painter(&picture);
    makeSmooth(painter);
    painter.scale(static_cast<double>(size) / kIconSize, static_cast<double>(size) / kIconSize);
    paintIcon(painter);
    return picture;
}

// The same badge as vector drawing, for the icon theme's scalable size.
void saveScalableIcon(const std::string& folder) {
    QDir().mkpath(QString::fromStdString(folder));
    const QString path = QString::fromStdString(folder + "/numira.svg");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kIconSize, kIconSize));
    svg.setViewBox(QRect(0, 0, kIconSize, kIconSize));
    svg.setTitle("NUMIRA");
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "numira-assets: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    makeSmooth(painter);
    paintIcon(painter);
    painter.end();
}

QImage drawCursor() {
    QImage picture = transparentPicture(kCursorSize);
    QPainter painter(&picture);
    makeSmooth(painter);
    // The outline's centre line starts just inside the tip, so the tip's ink covers
    // pixel (0, 0) and the pointer points exactly at its hot spot.
    const QPolygonF arrow({QPointF(1.2, 1.2), QPointF(1.2, 22), QPointF(6.5, 17), QPointF(10.5, 26),
                           QPointF(14.5, 24.2), QPointF(10.6, 15.6), QPointF(17.5, 15.6)});
    QPainterPath shadow;
    shadow.addPolygon(arrow.translated(1.5, 1.5));
    QColor shade = kInk;
    shade.setAlpha(70);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(shadow);
    painter.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(kSun);
    painter.drawPolygon(arrow);
    return picture;
}

void savePng(const std::string& folder, const std::string& name, const QImage& picture) {
    const QString path = QString::fromStdString(folder + "/" + name);
    QDir().mkpath(QString::fromStdString(folder));
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "numira-assets: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void drawWindowIconAndCursor(PictureWriter& writer) {
    savePng(writer.folder(), "icon103.png", drawIcon());
    savePng(writer.folder(), "cursor102.png", drawCursor());
    if (writer.iconThemeFolder().empty()) return;
    for (int size : kThemeIconSizes) {
        const std::string folder =
            writer.iconThemeFolder() + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        savePng(folder, "numira.png", drawIcon(size));
    }
    saveScalableIcon(writer.iconThemeFolder() + "/scalable/apps");
}

}  // namespace

NUMIRA_PICTURE_SET("window icon and cursor", drawWindowIconAndCursor);

}  // namespace numira::assets
