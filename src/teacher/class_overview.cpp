/*
 * Turns the accounts into the rows, orders, class averages and texts that a class overview shows.
 * buildClassOverview copies each account into a row and computes a rank for each of its texts, so
 * later sorting compares integers instead of strings. overviewOrder and classSummaries then work
 * from that result without changing it. Ranks and orders refer to rows by index, so the rows must
 * keep their places once the overview is built.
 */
#include "teacher/class_overview.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "platform/text_order.h"

namespace numira {
namespace {

// Indexed by the column's enum value, so titles and enumerators must stay in the same order.
constexpr std::array<const char*, kOverviewColumnCount> kColumnTitles = {
    "Trieda", "Priezvisko", "Meno", "Prihlasovacie meno", "Téma 1", "Téma 2", "Téma 3", "Téma 4", "Téma 5", "Spolu",
};

int topicIndex(OverviewColumn column) { return static_cast<int>(column) - static_cast<int>(OverviewColumn::Topic1); }

// Relies on the topic columns and the total standing after all text columns in the enum.
bool isPointsColumn(OverviewColumn column) { return column >= OverviewColumn::Topic1; }

// The member pointer chooses the text, so one function serves all four text columns. The result is
// indexed like the rows.
std::vector<int> ranksOf(const std::vector<OverviewRow>& rows, std::string OverviewRow::*field) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const OverviewRow& row : rows) texts.push_back(row.*field);
    return rankTexts(texts);
}

// No class given means that every row passes; otherwise the name has to be exactly equal.
bool inFilter(const OverviewRow& row, const std::optional<std::string>& schoolClass) {
    return !schoolClass || row.schoolClass == *schoolClass;
}

}  // namespace

// Two points for each exercise: a topic with 6 exercises has a maximum of 12.
int topicMaximum(int topicNumber) { return 2 * exerciseCount(topicNumber); }

int totalMaximum() {
    int total = 0;
    for (int topic = 1; topic <= kTopicCount; ++topic) total += topicMaximum(topic);
    return total;
}

const char* overviewColumnTitle(OverviewColumn column) { return kColumnTitles[static_cast<std::size_t>(column)]; }

std::string overviewCell(const OverviewRow& row, OverviewColumn column) {
    switch (column) {
        case OverviewColumn::SchoolClass: return row.schoolClass;
        case OverviewColumn::Surname: return row.surname;
        case OverviewColumn::Name: return row.name;
        case OverviewColumn::Login: return row.login;
        case OverviewColumn::Total: return std::to_string(row.total);
        default: return std::to_string(row.points[static_cast<std::size_t>(topicIndex(column))]);
    }
}

ClassOverview buildClassOverview(const UserList& users) {
    ClassOverview overview;
    overview.rows.reserve(users.size());
    for (const UserRecord& record : users) {
        OverviewRow row{record.schoolClass, record.surname, record.name, record.login, record.bestPoints, 0};
        // The total starts at 0 in the row above and is summed here, so it agrees with the topic
        // columns.
        for (std::int32_t points : record.bestPoints) row.total += points;
        overview.rows.push_back(std::move(row));
    }
    // The ranks are taken once all rows are in place; a row added later would have none.
    overview.classRank = ranksOf(overview.rows, &OverviewRow::schoolClass);
    overview.surnameRank = ranksOf(overview.rows, &OverviewRow::surname);
    overview.nameRank = ranksOf(overview.rows, &OverviewRow::name);
    overview.loginRank = ranksOf(overview.rows, &OverviewRow::login);

    std::vector<std::size_t> byClass(overview.rows.size());
    std::iota(byClass.begin(), byClass.end(), std::size_t{0});
    // Sorts indices, not rows, so the rows stay in the order of the accounts and the ranks keep
    // matching them.
    std::sort(byClass.begin(), byClass.end(),
              [&](std::size_t a, std::size_t b) { return overview.classRank[a] < overview.classRank[b]; });
    // Sorting has put the rows of a class next to each other, so comparing with the last name
    // added is enough to list each class once.
    for (std::size_t index : byClass)
        if (overview.classes.empty() || overview.classes.back() != overview.rows[index].schoolClass)
            overview.classes.push_back(overview.rows[index].schoolClass);
    return overview;
}

// Returns indices into overview.rows, not rows. Texts sort ascending and points descending, and
// ties fall through class, surname, name and log-in name to the row index. That last step leaves
// no two rows equal, so the result is always the same although std::sort is not stable.
std::vector<std::size_t> overviewOrder(const ClassOverview& overview, OverviewColumn column,
                                       const std::optional<std::string>& schoolClass) {
    std::vector<std::size_t> order;
    order.reserve(overview.rows.size());
    for (std::size_t index = 0; index < overview.rows.size(); ++index)
        if (inFilter(overview.rows[index], schoolClass)) order.push_back(index);

    // The order serves two purposes: it is the sequence of the tie-breaks, and it must match the
    // first four enum values, because a text column is used below as an index into it.
    const std::array<const std::vector<int>*, 4> textRanks = {&overview.classRank, &overview.surnameRank,
                                                              &overview.nameRank, &overview.loginRank};
    auto pointsOf = [&](std::size_t index) -> std::int64_t {
        const OverviewRow& row = overview.rows[index];
        if (column == OverviewColumn::Total) return row.total;
        return row.points[static_cast<std::size_t>(topicIndex(column))];
    };
    auto byTexts = [&](std::size_t a, std::size_t b) {
        for (const std::vector<int>* ranks : textRanks)
            if ((*ranks)[a] != (*ranks)[b]) return (*ranks)[a] < (*ranks)[b];
        return a < b;
    };
    if (isPointsColumn(column)) {
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::int64_t first = pointsOf(a), second = pointsOf(b);
            // The best come first: 20 points stand before 15, and two pupils with 20 are ordered
            // by their texts.
            return first != second ? first > second : byTexts(a, b);
        });
    } else {
        const std::vector<int>& primary = *textRanks[static_cast<std::size_t>(column)];
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return primary[a] != primary[b] ? primary[a] < primary[b] : byTexts(a, b);
        });
    }
    return order;
}

// Returns one summary per class in the order of overview.classes, or just the one asked for. A
// class name that no account has gives an empty list.
std::vector<ClassSummary> classSummaries(const ClassOverview& overview, const std::optional<std::string>& schoolClass) {
    std::vector<ClassSummary> summaries;
    std::unordered_map<std::string_view, std::size_t> summaryOfClass;
    for (const std::string& name : overview.classes) {
        if (schoolClass && name != *schoolClass) continue;
        // The keys are views of the names in overview.classes, which does not change here. Views
        // of the copies in summaries could dangle when that vector grows.
        summaryOfClass.emplace(name, summaries.size());
        summaries.push_back(ClassSummary{name, 0, {}, 0});
    }
    std::vector<std::array<std::int64_t, kTopicCount>> sums(summaries.size());
    std::vector<std::int64_t> totals(summaries.size(), 0);
    for (const OverviewRow& row : overview.rows) {
        const auto found = summaryOfClass.find(row.schoolClass);
        // Rows of classes left out by the filter have no entry and are skipped.
        if (found == summaryOfClass.end()) continue;
        const std::size_t at = found->second;
        ++summaries[at].pupils;
        for (std::size_t topic = 0; topic < kTopicCount; ++topic) sums[at][topic] += row.points[topic];
        totals[at] += row.total;
    }
    for (std::size_t at = 0; at < summaries.size(); ++at) {
        // Not zero for an overview from buildClassOverview: its class names are taken from the
        // rows, so each class has at least one pupil to divide by.
        const double pupils = summaries[at].pupils;
        for (std::size_t topic = 0; topic < kTopicCount; ++topic)
            summaries[at].averages[topic] = static_cast<double>(sums[at][topic]) / pupils;
        summaries[at].totalAverage = static_cast<double>(totals[at]) / pupils;
    }
    return summaries;
}

std::string formatAverage(double average) {
    // Halves round away from zero, as a teacher rounds by hand: 4,25 gives 4,3.
    const long long tenths = std::llround(average * 10);
    // The sign is split off and written separately, as it would be lost when the whole part is 0:
    // -0.5 gives -5 tenths, then 0 and 5, and so "-0,5".
    const long long whole = (tenths < 0 ? -tenths : tenths) / 10;
    const long long tenth = (tenths < 0 ? -tenths : tenths) % 10;
    return (tenths < 0 ? "-" : "") + std::to_string(whole) + "," + std::to_string(tenth);
}

}  // namespace numira
