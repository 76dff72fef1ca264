/*
 * Draws the answer to a pupil's input onto the finished screen image: a speech bubble with a tail
 * towards the owl, and frames around wrong boxes. The bubble's height follows from its wrapped
 * text, so measuring and drawing both go through linesOf and must use the same font and width.
 * verdictRegion names the area that all of this can cover, and drawVerdict paints it within a
 * given clip.
 */
#include "platform/qt/verdict_bubble.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

struct BubbleLook {
    QColor fill;
    // Also fills the circle behind the tick.
    QColor border;
    QColor text;
};

// Green for a right answer; calm blue for a wrong or refused one, warm sand for a
// near miss: no alarm colours, the pupil simply tries again.
BubbleLook lookOf(VerdictKind kind) {
    switch (kind) {
        case VerdictKind::Right: return {QColor(226, 245, 224), QColor(46, 139, 58), QColor(20, 80, 28)};
        case VerdictKind::Near: return {QColor(255, 243, 214), QColor(190, 140, 40), QColor(90, 60, 10)};
        case VerdictKind::Wrong:
        case VerdictKind::Refused: break;
    }
    return {QColor(228, 238, 250), QColor(84, 120, 170), QColor(30, 50, 90)};
}

constexpr int kPadding = 8;
constexpr int kTickSize = 18;
constexpr int kTickGap = 6;
// Kept free below the bubble, inside the bubble area, for the tail.
constexpr int kTailHeight = 12;
// The owl's head, where the tail points.
constexpr QPoint kOwlHead{722, 412};

// A right answer's text starts 18 + 6 = 24 pixels further in, beside the tick; textWidthFor takes
// the same amount off the line width.
int textLeftOffset(VerdictKind kind) { return kind == VerdictKind::Right ? kTickSize + kTickGap : 0; }

// The words broken into lines no wider than `width` (the text's own line feeds kept).
QStringList wrapWords(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        // Runs of spaces collapse to one, while an empty paragraph still gives an empty line.
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            // The first word of a line is taken whatever its width, so a single word wider than
            // the limit stays whole and sticks out.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

int textWidthFor(VerdictKind kind) { return kVerdictBubbleArea.width() - 2 * kPadding - textLeftOffset(kind); }

QStringList linesOf(const Verdict& verdict) {
    return wrapWords(toQString(verdict.text), QFontMetrics(pageFont()), textWidthFor(verdict.kind));
}

}  // namespace

QRect verdictBubbleRect(const Verdict& verdict) {
    const QFontMetrics metrics(pageFont());
    const int lines = static_cast<int>(linesOf(verdict).size());
    // A single line lower than the tick still gets the tick's height: a line of 15 gives 18, and
    // with the padding the bubble is 34 high.
    const int textHeight = std::max(lines * metrics.height(), verdict.kind == VerdictKind::Right ? kTickSize : 0);
    const int height = std::min(textHeight + 2 * kPadding, kVerdictBubbleArea.height() - kTailHeight);
    const int bottom = kVerdictBubbleArea.bottom() - kTailHeight;
    // The bottom edge is fixed and the bubble grows upwards. QRect's bottom() is top + height - 1,
    // hence the + 1.
    return QRect(kVerdictBubbleArea.left(), bottom - height + 1, kVerdictBubbleArea.width() - 2, height);
}

void drawVerdictBubble(QPainter& painter, const Verdict& verdict) {
    const BubbleLook look = lookOf(verdict.kind);
    const QRect bubble = verdictBubbleRect(verdict);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(bubble).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QPainterPath tail;
    const qreal base = bubble.bottom();
    // The tail starts 2 pixels inside the bubble so that the two shapes overlap; united() then
    // gives one outline with no border line between them.
    tail.moveTo(kOwlHead.x() - 16, base - 2);
    tail.lineTo(kOwlHead.x() - 2, kOwlHead.y() - 2);
    tail.lineTo(kOwlHead.x() + 4, base - 2);
    tail.closeSubpath();
    path = path.united(tail);
    painter.setPen(QPen(look.border, 2));
    painter.setBrush(look.fill);
    painter.drawPath(path);

    const QRect inside = bubble.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    if (verdict.kind == VerdictKind::Right) {
        const QRectF circle(inside.left(), inside.top(), kTickSize, kTickSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.border);
        painter.drawEllipse(circle);
        QPainterPath tick;
        tick.moveTo(circle.left() + 4.5, circle.top() + 9.5);
        tick.lineTo(circle.left() + 8, circle.top() + 13);
        tick.lineTo(circle.left() + 14, circle.top() + 5.5);
        painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(pageFont());
    painter.setPen(look.text);
    const QFontMetrics metrics(pageFont());
    // drawText takes the baseline, so the first line lies one ascent below the inner top edge.
    int y = inside.top() + metrics.ascent();
    for (const QString& line : linesOf(verdict)) {
        // Reached when the height was capped at the bubble area: lines whose baseline falls below
        // the inside are left out.
        if (y > inside.bottom()) break;
        painter.drawText(inside.left() + textLeftOffset(verdict.kind), y, line);
        y += metrics.height();
    }
    painter.restore();
}

void drawWrongBoxFrame(QPainter& painter, const QRect& box) {
    painter.save();
    painter.setPen(QPen(QColor(214, 40, 40), 2));
    painter.setBrush(Qt::NoBrush);
    // Puts the two-pixel frame around the box, not over its content; the 4-pixel margin in
    // verdictRegion has to cover it.
    painter.drawRect(box.adjusted(-2, -2, 1, 1));
    painter.restore();
}

QRegion verdictRegion(const Verdict& verdict, const std::vector<QRect>& wrongBoxes) {
    // Taking the whole bubble area, not just this verdict's bubble, also covers one of another
    // height shown before.
    QRegion region(kVerdictBubbleArea);
    region += verdictBubbleRect(verdict);
    for (const QRect& box : wrongBoxes) region += box.adjusted(-4, -4, 4, 4);
    return region;
}

void drawVerdict(QImage& screen, const QRegion& clip, const Verdict& verdict, const std::vector<QRect>& wrongBoxes) {
    // Opens its own painter on the image, and Qt allows one at a time, so a ScreenPainter on the
    // same image must be ended first and told to forget the area painted here.
    QPainter painter(&screen);
    painter.setClipRegion(clip);
    // Frames come first, so the bubble lies on top where they meet.
    for (const QRect& box : wrongBoxes) drawWrongBoxFrame(painter, box);
    drawVerdictBubble(painter, verdict);
}

}  // namespace numira
