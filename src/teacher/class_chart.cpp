/*
 * Draws topic results as bars on a canvas, as a chart with one group of bars per class and as a
 * small row for one pupil. Both drawings turn points into a share of the topic's maximum through
 * topicShare, then into a height in pixels, and paint through outlinedBar. The class chart first
 * asks classesThatFit how many groups have room, and then spreads those over the whole width.
 */
#include "teacher/class_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/palette.h"

namespace numira {
namespace {

constexpr int kAxisWidth = 44;     // the percentages at the left
constexpr int kLegendHeight = 20;  // the topics above the bars
constexpr int kNamesHeight = 18;   // the class names below
constexpr int kGroupGap = 8;
// With five topics a class needs at least 8 + 5 * 3 = 23 pixels, the gap included.
constexpr int kMinimumBarWidth = 3;
constexpr Rgb kGridGrey{0xC8, 0xC8, 0xC8};

// The fill comes first and the outline is drawn with a hollow brush; a solid brush would make
// rectangle paint over the topic's colour.
void outlinedBar(Canvas& canvas, const Rect& bar, int topic) {
    if (bar.height() <= 0) return;
    canvas.fillRect(bar, palette::topicColour(topic));
    canvas.selectBrush(StockBrush::Hollow);
    canvas.selectPen(StockPen::Black);
    canvas.rectangle(bar);
}

std::string percentText(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

}  // namespace

double topicShare(double points, int topicNumber) { return std::clamp(points / topicMaximum(topicNumber), 0.0, 1.0); }

// A width of 300 leaves 256 pixels beside the axis, and 256 / 23 gives 11 classes. The clamp turns
// a width smaller than the axis into 0 and never returns more classes than there are.
int classesThatFit(int width, int classCount) {
    const int plot = width - kAxisWidth;
    const int perClass = kGroupGap + kTopicCount * kMinimumBarWidth;
    return std::clamp(plot / perClass, 0, classCount);
}

void drawClassChart(Canvas& canvas, const Rect& area, const std::vector<ClassSummary>& summaries) {
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);

    // The legend: "Téma:", then a swatch and the number of each topic.
    canvas.textOut(area.left + 4, area.top + 1, "Téma:");
    int x = area.left + kAxisWidth;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        outlinedBar(canvas, Rect::fromSize(x, area.top + 4, 10, 10), topic);
        const std::string label = std::to_string(topic);
        canvas.textOut(x + 13, area.top + 1, label);
        x += 13 + canvas.textWidth(label) + 12;
    }

    const Rect plot{area.left + kAxisWidth, area.top + kLegendHeight + 8, area.right - 4, area.bottom - kNamesHeight};
    if (plot.isEmpty()) return;
    // Draws the lines for 0, 50 and 100 %; the one at 0 is the black base line.
    for (int step = 0; step <= 2; ++step) {
        const int y = plot.bottom - (plot.height() * step) / 2;
        canvas.fillRect(Rect{plot.left, y, plot.right, y + 1}, step == 0 ? kBlack : kGridGrey);
        const std::string label = std::to_string(step * 50) + " %";
        canvas.drawText(Rect{area.left, y - 8, plot.left - 4, y + 8}, label, TextAlign::Right);
    }

    // Classes that do not fit are left out from the end of the list, so the order of the summaries
    // decides which ones are seen.
    const int shown = classesThatFit(area.width(), static_cast<int>(summaries.size()));
    if (shown == 0) return;
    // Few classes get wide bars: 3 classes on a plot of 252 pixels have groups of 84, and each bar
    // is (84 - 8) / 5 = 15 wide.
    const int groupWidth = plot.width() / shown;
    const int barWidth = std::max(kMinimumBarWidth, (groupWidth - kGroupGap) / kTopicCount);
    for (int group = 0; group < shown; ++group) {
        const ClassSummary& summary = summaries[static_cast<std::size_t>(group)];
        const int left = plot.left + group * groupWidth + kGroupGap / 2;
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            const double share = topicShare(summary.averages[static_cast<std::size_t>(topic - 1)], topic);
            const int height = static_cast<int>(std::lround(share * plot.height()));
            // The bottom reaches one pixel below plot.bottom, over the base line. A share of 0
            // thus still has height 1 and passes the test in outlinedBar.
            const Rect bar{left + (topic - 1) * barWidth, plot.bottom - height, left + topic * barWidth,
                           plot.bottom + 1};
            outlinedBar(canvas, bar, topic);
            const std::string percent = percentText(share);
            // The percentage is left out where it is wider than the bar, as it would run into its
            // neighbours.
            if (canvas.textWidth(percent) <= barWidth)
                canvas.drawText(Rect{bar.left, bar.top - 16, bar.right, bar.top}, percent, TextAlign::Centre);
        }
        canvas.drawText(Rect{left, plot.bottom + 2, left + kTopicCount * barWidth, area.bottom}, summary.schoolClass,
                        TextAlign::Centre);
    }
}

// The full height is area.height() - 1, so even a full bar leaves the top pixel row free. The base
// line is drawn first and marks a topic with 0 points, whose bar has no height and is skipped.
void drawPupilBars(Canvas& canvas, const Rect& area, const BestPoints& points) {
    const int barWidth = area.width() / kTopicCount;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        const double share = topicShare(points[static_cast<std::size_t>(topic - 1)], topic);
        const int height = static_cast<int>(std::lround(share * (area.height() - 1)));
        const int left = area.left + (topic - 1) * barWidth;
        canvas.fillRect(Rect{left, area.bottom - 1, left + barWidth - 1, area.bottom}, kBlack);
        outlinedBar(canvas, Rect{left, area.bottom - height, left + barWidth - 1, area.bottom}, topic);
    }
}

}  // namespace numira
