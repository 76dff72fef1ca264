// The bar chart of the class overview: for each class shown, five bars, the class's
// average of each topic as a share of the topic's maximum, in the topics' colours of
// the program's palette. Every bar is outlined and the legend and the topic order name
// the topics, so the chart reads in grey print too.
#pragma once

#include <vector>

#include "platform/canvas.h"
#include "teacher/class_overview.h"

namespace numira {

// How many classes' bars fit into a chart of `width` pixels (every one when 0 or more).
int classesThatFit(int width, int classCount);

void drawClassChart(Canvas& canvas, const Rect& area, const std::vector<ClassSummary>& summaries);

// A pupil's five topics as a small row of bars, each a share of its topic's maximum.
void drawPupilBars(Canvas& canvas, const Rect& area, const BestPoints& points);

// A topic's share of its maximum, 0..1 (values outside are clamped).
double topicShare(double points, int topicNumber);

}  // namespace numira
