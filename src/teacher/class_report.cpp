/*
 * Lays out the class overview as pages drawn on the canvas of a PrintDocument. writeClassReport
 * opens the document and finishes it, printClassReport walks the class summaries, and printClass
 * draws one class from the top of a page downwards. The height reached on the page is carried in
 * y: startPage returns where the rows begin, each row adds its height, and y is tested before a
 * row is drawn so that a long class runs on to further pages. Table cells take their horizontal
 * place from kColumns.
 */
#include "teacher/class_report.h"

#include <array>
#include <ctime>

#include "teacher/class_chart.h"

namespace numira {
namespace {

constexpr int kMargin = 48;
constexpr int kRowHeight = 20;
constexpr int kChartHeight = 230;
constexpr Rgb kRuleGrey{0x90, 0x90, 0x90};

// The columns of a class page: surname, first name, log-in name, the five topics, the
// total and the pupil's bars.
struct ReportColumn {
    const char* title;
    int width;
    TextAlign align;
};
// The code below addresses these entries by index: 0 to 2 are the names and the log-in name, 3 to
// 7 the topics, 8 the total and 9 the bars. A column added or moved here needs the same change in
// startPage, printClass and kBarsColumn.
constexpr std::array<ReportColumn, 10> kColumns = {{
    {"Priezvisko", 130, TextAlign::Left},
    {"Meno", 100, TextAlign::Left},
    {"Prihlasovacie meno", 150, TextAlign::Left},
    {"T1", 34, TextAlign::Right},
    {"T2", 34, TextAlign::Right},
    {"T3", 34, TextAlign::Right},
    {"T4", 34, TextAlign::Right},
    {"T5", 34, TextAlign::Right},
    {"Spolu", 54, TextAlign::Right},
    {"", 86, TextAlign::Left},
}};
constexpr int kBarsColumn = 9;

int columnLeft(std::size_t column) {
    int left = kMargin;
    for (std::size_t at = 0; at < column; ++at) left += kColumns[at].width;
    return left;
}

// The text keeps 3 units away from both edges of its column. Column 0 with top 100 gives left 51,
// top 102, right 175 and bottom 120.
Rect cell(std::size_t column, int top) {
    const int left = columnLeft(column);
    return Rect{left + 3, top + 2, left + kColumns[column].width - 3, top + kRowHeight};
}

void rule(Canvas& canvas, int y, Rgb colour) {
    canvas.fillRect(Rect{kMargin, y, kPrintPageSize.width - kMargin, y + 1}, colour);
}

// Two lines: the topic, then its maximum.
std::string topicHeading(int topic) {
    return "T" + std::to_string(topic) + "\nz " + std::to_string(topicMaximum(topic));
}

constexpr int kPageBottom = kPrintPageSize.height - kMargin;

// The page's title and the column headings; returns where the rows start.
int startPage(Canvas& canvas, const std::string& schoolClass, const std::string& year, bool continued) {
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    std::string title = "NUMIRA – prehľad triedy " + schoolClass;
    if (continued) title += " (pokračovanie)";
    canvas.textOut(kMargin, kMargin, title);
    canvas.textOut(kMargin, kMargin + 18, year);
    int y = kMargin + 52;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        std::string heading = kColumns[column].title;
        // Column 3 is topic 1 and column 7 is topic 5; their short titles give way to two lines
        // such as "T1" over "z 10".
        if (column >= 3 && column < 8) heading = topicHeading(static_cast<int>(column) - 2);
        if (column == 8) heading += "\nz " + std::to_string(totalMaximum());
        canvas.drawText(
            Rect{columnLeft(column), y, columnLeft(column) + kColumns[column].width - 3, y + 2 * kPageLineHeight},
            heading, kColumns[column].align);
    }
    y += 2 * kPageLineHeight + 2;
    rule(canvas, y, kBlack);
    return y + 2;
}

void printRow(Canvas& canvas, int y, const std::array<std::string, 9>& cells) {
    for (std::size_t column = 0; column < cells.size(); ++column)
        canvas.drawText(cell(column, y), cells[column], kColumns[column].align);
}

void printClass(PrintDocument& document, const ClassOverview& overview, const ClassSummary& summary,
                const std::string& year) {
    Canvas& canvas = document.canvas();
    int y = startPage(canvas, summary.schoolClass, year, false);
    for (std::size_t index : overviewOrder(overview, OverviewColumn::Surname, summary.schoolClass)) {
        // A row that ends exactly at the bottom margin still fits. Otherwise the page is changed
        // before any part of the row is drawn, so a row is never split.
        if (y + kRowHeight > kPageBottom) {
            document.newPage();
            y = startPage(canvas, summary.schoolClass, year, true);
        }
        const OverviewRow& row = overview.rows[index];
        // The initialiser sets the three texts and leaves six empty strings, filled below with the
        // five topics and the total.
        std::array<std::string, 9> cells = {row.surname, row.name, row.login};
        for (int topic = 0; topic < kTopicCount; ++topic)
            cells[static_cast<std::size_t>(3 + topic)] = std::to_string(row.points[static_cast<std::size_t>(topic)]);
        cells[8] = std::to_string(row.total);
        printRow(canvas, y, cells);
        const Rect bars = cell(kBarsColumn, y);
        // The bars end at y + 18, which keeps them clear of the grey rule drawn at y + 19, the
        // last line of the row.
        drawPupilBars(canvas, Rect{bars.left + 6, bars.top, bars.right, bars.bottom - 2}, row.points);
        y += kRowHeight;
        rule(canvas, y - 1, kRuleGrey);
    }

    // The class's averages, its number of pupils and its chart stay together.
    if (y + 2 * kRowHeight + kChartHeight + 16 > kPageBottom) {
        document.newPage();
        y = startPage(canvas, summary.schoolClass, year, true);
    }
    rule(canvas, y, kBlack);
    std::array<std::string, 9> averages = {"Priemer", "", ""};
    for (int topic = 0; topic < kTopicCount; ++topic)
        averages[static_cast<std::size_t>(3 + topic)] =
            formatAverage(summary.averages[static_cast<std::size_t>(topic)]);
    averages[8] = formatAverage(summary.totalAverage);
    printRow(canvas, y + 2, averages);
    y += kRowHeight + 4;
    canvas.textOut(kMargin + 3, y, "Počet žiakov: " + std::to_string(summary.pupils));
    y += kRowHeight + 12;
    canvas.textOut(kMargin + 3, y, "Priemer každej témy ako podiel z najvyššieho počtu bodov:");
    y += kRowHeight;
    drawClassChart(canvas, Rect{kMargin, y, kMargin + 420, y + kChartHeight}, {summary});
}

}  // namespace

std::string schoolYearLine(std::int64_t clockSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(clockSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int year = local.tm_year + 1900;
    // tm_mon counts from 0, so 8 is September. In March it is 2, and the school year began in the
    // year before.
    const int start = local.tm_mon >= 8 ? year : year - 1;
    return "školský rok " + std::to_string(start) + "/" + std::to_string(start + 1) + ", " +
           std::to_string(local.tm_mday) + ". " + std::to_string(local.tm_mon + 1) + ". " + std::to_string(year);
}

void printClassReport(PrintDocument& document, const ClassOverview& overview,
                      const std::optional<std::string>& schoolClass, std::int64_t clockSeconds) {
    const std::string year = schoolYearLine(clockSeconds);
    bool first = true;
    for (const ClassSummary& summary : classSummaries(overview, schoolClass)) {
        // The first class uses the page the document already has; a new page is asked for only
        // between classes.
        if (!first) document.newPage();
        first = false;
        printClass(document, overview, summary, year);
    }
}

bool writeClassReport(const std::filesystem::path& file, const ClassOverview& overview,
                      const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                      PrintDocumentFactory openDocument) {
    const std::unique_ptr<PrintDocument> document =
        openDocument(file, "NUMIRA – prehľad triedy " + schoolClass.value_or("(všetky triedy)"));
    // There are two ways to fail: the factory gives no document, in which case nothing is drawn,
    // or finish reports false after the drawing.
    if (!document) return false;
    printClassReport(*document, overview, schoolClass, clockSeconds);
    return document->finish();
}

}  // namespace numira
