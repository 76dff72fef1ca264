// The owl's speech bubble that shows a verdict on the page, drawn on the screen image
// by both the window and the scripted host after the program's paint.
#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

#include "platform/verdict.h"

class QImage;
class QPainter;

namespace numira {

// Everything the bubble may cover: the sidebar between the section buttons and the
// owl at its bottom.
inline const QRect kVerdictBubbleArea{650, 236, 148, 176};

// The bubble of `verdict` (its size follows its words) with its tail towards the owl.
QRect verdictBubbleRect(const Verdict& verdict);
void drawVerdictBubble(QPainter& painter, const Verdict& verdict);

// The red frame of a box whose part of the answer is wrong, just outside the box.
void drawWrongBoxFrame(QPainter& painter, const QRect& box);

// What a shown verdict covers: its bubble and the frames around the wrong boxes.
QRegion verdictRegion(const Verdict& verdict, const std::vector<QRect>& wrongBoxes);
// Draws the bubble and the frames on the screen image, within `clip`.
void drawVerdict(QImage& screen, const QRegion& clip, const Verdict& verdict, const std::vector<QRect>& wrongBoxes);

}  // namespace numira
