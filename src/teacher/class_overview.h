// The class overview of the teacher's room: every account with its best points per
// topic, ordered by any column in the account list's Slovak order, filtered to one
// class, and summed up per class (pupils and the average of each topic).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercises/results.h"
#include "users/user_record.h"

namespace numira {

// The most points a topic gives (two for each exercise): 10, 10, 12, 12, 10.
int topicMaximum(int topicNumber);
// The sum of the five maxima: 54.
int totalMaximum();

struct OverviewRow {
    std::string schoolClass;
    std::string surname;
    std::string name;
    std::string login;
    BestPoints points{};
    std::int64_t total = 0;  // the file may hold any 32-bit points: summed without overflow
};

enum class OverviewColumn { SchoolClass, Surname, Name, Login, Topic1, Topic2, Topic3, Topic4, Topic5, Total };
inline constexpr int kOverviewColumnCount = 10;

// The column's heading in the table and in the exports ("Trieda", "Téma 1", "Spolu").
const char* overviewColumnTitle(OverviewColumn column);
// A row's cell as the table and the exports show it.
std::string overviewCell(const OverviewRow& row, OverviewColumn column);

struct ClassOverview {
    std::vector<OverviewRow> rows;  // in the file's order
    // Each row's place in the Slovak order of its class, surname, first name and log-in name.
    std::vector<int> classRank;
    std::vector<int> surnameRank;
    std::vector<int> nameRank;
    std::vector<int> loginRank;
    std::vector<std::string> classes;  // every class once, in the Slovak order
};

ClassOverview buildClassOverview(const UserList& users);

// The rows of `schoolClass` (every row without one) as indices into `rows`, ordered by
// `column`: texts from A to Ž, points from the most; equal cells by class, surname,
// first name and log-in name.
std::vector<std::size_t> overviewOrder(const ClassOverview& overview, OverviewColumn column,
                                       const std::optional<std::string>& schoolClass = std::nullopt);

struct ClassSummary {
    std::string schoolClass;
    int pupils = 0;
    std::array<double, kTopicCount> averages{};
    double totalAverage = 0;
};

// One summary per class of `schoolClass`'s filter (every class without one), in the
// Slovak order of the classes.
std::vector<ClassSummary> classSummaries(const ClassOverview& overview,
                                         const std::optional<std::string>& schoolClass = std::nullopt);

// An average with one decimal and the Slovak decimal comma: "7,5".
std::string formatAverage(double average);

}  // namespace numira
