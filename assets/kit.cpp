// Shared drawing helpers of the picture sets (see kit.h).
#include "kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "palette.h"
#include "platform/qt/fonts.h"

namespace numira::assets {

// Provides the painting steps the picture sets share: colour mixing, buttons, arrows, badges,
// fitted text, page heads and colour reduction. Shapes are built from back to front, with glow or
// shadow first, then the outlined body, then shine or text. Larger pieces are made of smaller
// ones: drawPlateButton starts from drawButton and returns the areas left for the caller, while
// badges and page heads hand their text to drawFittedText. The helpers that change the caller's
// painter put it back with save and restore, except makeSmooth, whose purpose is the change, and
// drawPanelCard.
const QColor kNavigationStripColour = kMist;

QColor mixColours(const QColor& from, const QColor& to, double amount) {
    const double keep = 1.0 - amount;
    return QColor::fromRgbF(static_cast<float>(from.redF() * keep + to.redF() * amount),
                            static_cast<float>(from.greenF() * keep + to.greenF() * amount),
                            static_cast<float>(from.blueF() * keep + to.blueF() * amount));
}

QColor lighter(const QColor& colour, double amount) { return mixColours(colour, Qt::white, amount); }
// Goes towards the ink colour and not towards black, so darkened edges stay in tune with the
// outlines.
QColor darker(const QColor& colour, double amount) { return mixColours(colour, kInk, amount); }

QImage newPicture(int width, int height, const QColor& background) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is blended onto it.
    picture.fill(background);
    return picture;
}

void makeSmooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor buttonFill(const QColor& fill, bool highlighted) { return highlighted ? lighter(fill, 0.4) : fill; }

QRectF drawButton(QPainter& painter, const QRectF& area, const QColor& fill, bool highlighted, double radius,
                  double margin) {
    painter.save();
    makeSmooth(painter);
    // The outline is centred on the body's edge: with the default margin of 3 px that
    // leaves 2 px for the glow (top and sides) or the shadow (bottom, 1 px more).
    const QRectF body = area.adjusted(margin, margin, -margin, -margin - 1);
    // The corner radius is capped at half the shorter side, so a flat button gets round ends.
    const double bodyRadius = std::min(radius, std::min(body.width(), body.height()) / 2.0);
    if (highlighted) {
        QColor glow = kSun;
        glow.setAlpha(110);
        // Pens are centred on the edge: the 7 px glow reaches 3.5 px outwards and the solid 4.5 px
        // ring 2.25 px. The inner halves disappear under the body painted afterwards.
        painter.setPen(QPen(glow, 7.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body, bodyRadius, bodyRadius);
        painter.setPen(QPen(kSun, 4.5));
        painter.drawRoundedRect(body, bodyRadius, bodyRadius);
    } else {
        QColor shadow = kInk;
        shadow.setAlpha(80);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(body.translated(0, 2), bodyRadius, bodyRadius);
    }
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(buttonFill(fill, highlighted));
    painter.drawRoundedRect(body, bodyRadius, bodyRadius);
    // A soft shine on the upper half makes the button look pressable.
    QColor shine = Qt::white;
    shine.setAlpha(highlighted ? 90 : 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    // The shine starts 2 px below the body's top and stops at half its height, for example y 5 to
    // 21 on a 36 px body whose top is at 3.
    const QRectF upper = body.adjusted(2.5, 2.0, -2.5, -body.height() * 0.5);
    painter.drawRoundedRect(upper, std::max(0.0, bodyRadius - 2), std::max(0.0, bodyRadius - 2));
    painter.restore();
    // Gives the caller the body less 1 px on each side as the area for contents. A 70 x 43 area
    // with margin 3 has a 64 x 36 body at (3, 3) and returns 62 x 34 at (4, 4).
    return body.adjusted(1, 1, -1, -1);
}

PlateButtonParts drawPlateButton(QPainter& painter, const QRectF& area, const QColor& fill, bool highlighted,
                                 double badgeWidth, double plateTint) {
    const QRectF face = drawButton(painter, area, fill, highlighted, 10);
    PlateButtonParts parts;
    parts.badge = QRectF(face.left(), face.top(), badgeWidth, face.height());
    // The plate takes what the badge leaves, inset 3 px at the top, right and bottom. badgeWidth
    // must therefore stay more than 3 px below the face's width, or no plate is left.
    parts.plate = QRectF(face.left() + badgeWidth, face.top() + 3, face.width() - badgeWidth - 3, face.height() - 6);
    painter.save();
    makeSmooth(painter);
    painter.setPen(QPen(darker(fill, 0.35), 1.5));
    const QColor plate = highlighted ? QColor(0xFF, 0xFB, 0xE6) : QColor(Qt::white);
    // A tint of 0 keeps the plate white, or cream when highlighted; larger values pull it towards
    // the button's own colour.
    painter.setBrush(mixColours(plate, fill, plateTint));
    painter.drawRoundedRect(parts.plate, 6, 6);
    painter.restore();
    return parts;
}

void drawNumberBadge(QPainter& painter, const QRectF& area, const QString& number, const QColor& fill) {
    painter.save();
    makeSmooth(painter);
    // The circle is 4 px smaller than the shorter side, which leaves room for its outline. A 44 x
    // 38 area gives a diameter of 34, and text of at most 23 px after 34 * 0.7 is cut to a whole
    // number.
    const double diameter = std::min(area.width(), area.height()) - 4;
    const QRectF circle(area.center().x() - diameter / 2, area.center().y() - diameter / 2, diameter, diameter);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    TextStyle style;
    style.maximumPixelSize = static_cast<int>(diameter * 0.7);
    drawFittedText(painter, circle.adjusted(-2, 0, 2, 0), number, style);
    painter.restore();
}

namespace {

// The visible height of a block of lines above and below its first baseline: accents
// count in full, descenders by half, so capitals with accents sit in the middle.
struct InkExtent {
    double above = 0;
    double below = 0;
};

InkExtent inkExtent(const QFontMetricsF& metrics, const QStringList& lines) {
    // Starting from the capital height keeps short lowercase words on the same baseline as
    // capitals, and gives empty text a height too.
    InkExtent extent{metrics.capHeight(), 0};
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const QRectF ink = metrics.tightBoundingRect(line);
        // Ink above the baseline has a negative y, hence the sign change. The tallest accent of
        // any line counts, not only the first line's.
        extent.above = std::max(extent.above, -ink.top());
    }
    if (!lines.isEmpty() && !lines.back().isEmpty()) {
        extent.below = std::max(0.0, metrics.tightBoundingRect(lines.back()).bottom()) * 0.5;
    }
    // The block hangs from its first baseline, so each further line adds a full line step. The
    // caller's list comes from split, which returns at least one entry even for empty text, so the
    // factor is not negative.
    extent.below += (lines.size() - 1) * metrics.lineSpacing();
    return extent;
}

}  // namespace

// Tries sizes from the largest downwards and draws with the first that fits, returning the size
// used. Lines break only at newline characters. At the minimum size the text is drawn even if it
// overflows the box, and if the maximum is not above the minimum the search is skipped and the
// maximum is used.
int drawFittedText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double spare = 4.0;
    int size = style.maximumPixelSize;
    for (; size > style.minimumPixelSize; --size) {
        const QFontMetricsF metrics(pictureFont(size, style.bold, style.condensed));
        double widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        const InkExtent extent = inkExtent(metrics, lines);
        // A line must leave 4 px free on both sides and the block 2 px in height: a 62 px wide box
        // accepts lines up to 54 px.
        if (widest <= box.width() - 2 * spare && extent.above + extent.below + 2 <= box.height()) break;
    }
    const QFont font = pictureFont(size, style.bold, style.condensed);
    // Measured again because the loop can end at the minimum size, which it never measured.
    const QFontMetricsF metrics(font);
    const InkExtent extent = inkExtent(metrics, lines);
    painter.save();
    makeSmooth(painter);
    painter.setFont(font);
    painter.setPen(style.colour);
    // Centres the ink and not the font's line box. With a 20 px box, 10 px above and 2 px below,
    // the baseline is at 14, leaving 4 px free at the top and bottom.
    double baseline = box.top() + (box.height() - extent.above - extent.below) / 2.0 + extent.above;
    if (style.alignment & Qt::AlignTop) baseline = box.top() + 1 + extent.above;
    // below already includes the lines that follow, so the first baseline moves up far enough for
    // the last line to end inside the box. If both vertical flags are set, bottom wins.
    if (style.alignment & Qt::AlignBottom) baseline = box.bottom() - 1 - extent.below;
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line);
        double x = box.left() + (box.width() - width) / 2.0;
        if (style.alignment & Qt::AlignLeft) x = box.left() + spare;
        if (style.alignment & Qt::AlignRight) x = box.right() - spare - width;
        painter.drawText(QPointF(x, baseline), line);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
    return size;
}

QPainterPath arrowPath(const QRectF& area, ArrowDirection direction) {
    // Drawn pointing right in a unit square, then mapped onto the area.
    const std::pair<double, double> shape[] = {{0.0, 0.3},  {0.48, 0.3}, {0.48, 0.0}, {1.0, 0.5},
                                               {0.48, 1.0}, {0.48, 0.7}, {0.0, 0.7}};
    QPainterPath path;
    bool first = true;
    for (auto [u, v] : shape) {
        double along = u;
        double across = v;
        // Mirroring the long axis makes the arrow point back; for Up and Down the two axes are
        // swapped as well. In a 20 x 10 area at (0, 0) the tip lands at (20, 5) for Right, (0, 5)
        // for Left and (10, 0) for Up.
        if (direction == ArrowDirection::Left || direction == ArrowDirection::Up) along = 1.0 - u;
        QPointF point;
        if (direction == ArrowDirection::Left || direction == ArrowDirection::Right) {
            point = {area.left() + along * area.width(), area.top() + across * area.height()};
        } else {
            point = {area.left() + across * area.width(), area.top() + along * area.height()};
        }
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    // Closing the path adds the tail's straight end; without it the outline would be open there.
    path.closeSubpath();
    return path;
}

void drawArrow(QPainter& painter, const QRectF& area, ArrowDirection direction, const QColor& fill, bool highlighted) {
    painter.save();
    makeSmooth(painter);
    // The arrow fills the area to its edges, unlike drawButton, which insets its body. Outline,
    // shadow and the 3 px of glow fall outside, so the caller has to leave room around the area.
    const QPainterPath path = arrowPath(area, direction);
    if (highlighted) {
        QColor glow = kSun;
        glow.setAlpha(120);
        painter.setPen(QPen(glow, 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(QPen(kSun, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    } else {
        QColor shadow = kInk;
        shadow.setAlpha(80);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawPath(path.translated(0, 1.5));
    }
    painter.setPen(QPen(kInk, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(buttonFill(fill, highlighted));
    painter.drawPath(path);
    painter.restore();
}

void drawNavigationStrip(QPainter& painter, int width, int height) {
    painter.save();
    // Without antialiasing the strip and its 2 px ink line keep hard pixel edges. The line lies on
    // top of the strip's first rows, so it must be filled second.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, kNavigationStripTop, width, height - kNavigationStripTop), kNavigationStripColour);
    painter.fillRect(QRect(0, kNavigationStripTop, width, 2), kInk);
    painter.restore();
}

void drawScatteredDigits(QPainter& painter, const QRectF& area, int count, unsigned seed, double opacity) {
    painter.save();
    makeSmooth(painter);
    painter.setOpacity(opacity);
    // A small generator of its own, so the same seed and area give the same digits each time, and
    // pictures rendered separately line up. Unsigned arithmetic makes the overflow wrap in a
    // defined way.
    std::uint32_t state = seed;
    auto next = [&state](int range) {
        state = state * 214013u + 2531011u;
        // The mask keeps 15 bits, so the result is never negative and lies in 0 to range - 1.
        // range must not be 0, so the area has to be at least 1 px wide and high.
        return static_cast<int>((state >> 16) & 0x7FFF) % range;
    };
    for (int i = 0; i < count; ++i) {
        const double x = area.left() + next(static_cast<int>(area.width()));
        const double y = area.top() + next(static_cast<int>(area.height()));
        // Each digit uses six numbers in a fixed order: x, y, size, digit, angle, colour. Adding
        // or moving a call changes all digits after it. Sizes run from 18 to 43 and angles from
        // -20 to 20 degrees.
        const int size = 18 + next(26);
        const QString digit = QString::number(next(10));
        painter.save();
        painter.translate(x, y);
        painter.rotate(next(41) - 20);
        painter.setFont(pictureFont(size));
        painter.setPen(topicColor(1 + next(5)));
        painter.drawText(QPointF(0, 0), digit);
        painter.restore();
    }
    painter.restore();
}

int countColours(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<std::uint32_t, int> seen;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        // The top byte of an RGB32 pixel carries no colour, so it is forced to one value;
        // otherwise equal colours could be counted twice.
        for (int x = 0; x < rgb.width(); ++x) seen[line[x] | 0xFF000000u] = 1;
    }
    return static_cast<int>(seen.size());
}

// Keeps the most frequent colours and repaints every other pixel with the nearest kept one. A
// picture already within the limit comes back with its colours unchanged. maximumColours must be
// at least 1, since the search below starts from the first kept colour.
QImage limitColours(const QImage& picture, int maximumColours) {
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] | 0xFF000000u];
    }
    if (static_cast<int>(counts.size()) <= maximumColours) return rgb;
    std::vector<std::pair<std::uint32_t, int>> byCount(counts.begin(), counts.end());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        // Equal counts are ordered by colour value. The hash map's own order is unspecified, so
        // without this the choice at the cut-off could differ between builds.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    byCount.resize(static_cast<std::size_t>(maximumColours));
    std::unordered_map<std::uint32_t, std::uint32_t> nearest;
    // Kept colours map to themselves, so their pixels skip the search.
    for (const auto& [colour, count] : byCount) nearest[colour] = colour;
    auto distance = [](std::uint32_t a, std::uint32_t b) {
        const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
        const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
        const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
        // Squared differences weighted 3, 4 and 2 for red, green and blue: 10 steps of green cost
        // 400, of blue only 200. The largest possible sum is 585225, well within an int.
        return dr * dr * 3 + dg * dg * 4 + db * db * 2;
    };
    for (int y = 0; y < rgb.height(); ++y) {
        // Writable access gives rgb its own pixel data if it still shares them with the argument,
        // so the caller's picture keeps its colours.
        auto* line = reinterpret_cast<std::uint32_t*>(rgb.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const std::uint32_t colour = line[x] | 0xFF000000u;
            auto found = nearest.find(colour);
            if (found == nearest.end()) {
                std::uint32_t best = byCount.front().first;
                for (const auto& [candidate, count] : byCount) {
                    // The strict comparison lets the earlier candidate win a tie, which is the
                    // more frequent colour.
                    if (distance(colour, candidate) < distance(colour, best)) best = candidate;
                }
                // The answer is stored, so the search through the kept colours runs once per
                // distinct colour and not once per pixel.
                found = nearest.emplace(colour, best).first;
            }
            line[x] = found->second;
        }
    }
    return rgb;
}

// The colour arrives by value, so palette constants passed in stay as they are.
QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Expects a painter already made smooth, and leaves its pen and brush changed: the caller must set
// its own before drawing on the card.
void drawPanelCard(QPainter& painter, const QRectF& card) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kInk, 60));
    painter.drawRoundedRect(card.translated(0, 2), 8, 8);
    painter.setPen(QPen(kInk, kOutlineWidth));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 8, 8);
}

QImage drawRowMarker(RowMarker kind, bool highlighted) {
    QImage picture = newPicture(kRowMarkerWidth, kRowMarkerHeight, Qt::white);
    QPainter painter(&picture);
    makeSmooth(painter);
    const QRectF body(1, 1, kRowMarkerWidth - 2, kRowMarkerHeight - 2);
    const QColor normal = kind == RowMarker::Choice ? kMist : kSky;
    painter.setPen(QPen(kInk, 1.5));
    // The highlight replaces the kind's own colour, so both kinds look the same when lit, down to
    // the ink triangle.
    painter.setBrush(highlighted ? kSun : normal);
    painter.drawRoundedRect(body, 5, 5);
    if (highlighted) {
        painter.setPen(QPen(withAlpha(Qt::white, 150), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(4.5, 3), QPointF(kRowMarkerWidth - 5.5, 3));
    }
    QPainterPath triangle;
    const double middle = kRowMarkerHeight / 2.0;
    triangle.moveTo(8, middle - 3.2);
    triangle.lineTo(14, middle);
    triangle.lineTo(8, middle + 3.2);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kind == RowMarker::Button && !highlighted ? QColor(Qt::white) : kInk);
    painter.drawPath(triangle);
    return picture;
}

void drawMenuPageHead(QPainter& painter, int width, int height, unsigned digitSeed, const QString& title,
                      const QString& subtitle) {
    // The digits come first so that the strip and the texts cover them. Their origins stay at
    // least 10 px above the strip.
    drawScatteredDigits(painter, QRectF(0, 0, width, kNavigationStripTop - 10), 45, digitSeed, 0.09);
    drawNavigationStrip(painter, width, height);
    TextStyle titleStyle;
    titleStyle.maximumPixelSize = 40;
    // The text boxes run from x 100 to 700 whatever width is passed, so they are centred only on
    // an 800 px wide page.
    drawFittedText(painter, QRectF(100, 40, 600, 56), title, titleStyle);
    TextStyle subtitleStyle;
    subtitleStyle.maximumPixelSize = 17;
    subtitleStyle.bold = false;
    drawFittedText(painter, QRectF(100, 98, 600, 28), subtitle, subtitleStyle);
}

}  // namespace numira::assets
