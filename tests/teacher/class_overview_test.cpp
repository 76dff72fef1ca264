// The class overview's rows, orders, filter and per-class averages on three classes
// whose points are known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted/qt_test_environment.h"
#include "teacher/class_fixture.h"
#include "teacher/class_overview.h"

namespace numira {
namespace {

// Seven pupils in three classes are turned into a ClassOverview once per test, and everything else
// is read from it: overviewOrder gives row indexes, overviewCell the text of a cell,
// classSummaries the averages. The rows themselves are not rearranged by sorting or filtering, so
// a test has to go through the index list to see an order. The free tests around the fixture cover
// the maxima, totals beyond the range of int, and the rounding of averages.
class ClassOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ensureQtApplication();  // the Slovak order of the account list
        overview = buildClassOverview(testing::threeClasses());
    }

    // Turns the row indexes into log-in names, which are unique in the fixture and so identify a
    // pupil in the expected lists. Without a class, all pupils are ordered.
    std::vector<std::string> logins(OverviewColumn column, std::optional<std::string> schoolClass = {}) const {
        std::vector<std::string> result;
        for (std::size_t index : overviewOrder(overview, column, schoolClass))
            result.push_back(overview.rows[index].login);
        return result;
    }

    ClassOverview overview;
};

TEST(TopicMaxima, AreTwoPointsPerExercise) {
    EXPECT_EQ(topicMaximum(1), 10);
    EXPECT_EQ(topicMaximum(2), 10);
    EXPECT_EQ(topicMaximum(3), 12);
    EXPECT_EQ(topicMaximum(4), 12);
    EXPECT_EQ(topicMaximum(5), 10);
    // 10 + 10 + 12 + 12 + 10 = 54, which is also the total of the pupil "adamec", who has full
    // points in every topic.
    EXPECT_EQ(totalMaximum(), 54);
}

TEST_F(ClassOverviewTest, EveryCellOfTheDefaultOrder) {
    // By class, then surname in the Slovak order: C before Č, s before Š whatever the case.
    const std::vector<std::vector<std::string>> expected = {
        {"5.A", "Cibuľa", "Peter", "cibula", "4", "4", "6", "6", "2", "22"},
        {"5.A", "Čierna", "Anna", "cierna", "10", "8", "12", "0", "5", "35"},
        {"5.A", "sova", "Oto", "sova", "3", "0", "1", "0", "0", "4"},
        {"5.A", "Šimko", "Eva", "simko", "0", "0", "0", "0", "0", "0"},
        {"5.B", "Adamec", "Jozef", "adamec", "10", "10", "12", "12", "10", "54"},
        {"5.B", "Zeman", "Ivan", "zeman", "5", "5", "6", "6", "5", "27"},
        {"6.A", "Horák", "Marta", "horak", "1", "2", "3", "4", "5", "15"},
    };
    // The rows are reached through order[row]; overview.rows[row] would be a different pupil.
    const std::vector<std::size_t> order = overviewOrder(overview, OverviewColumn::SchoolClass);
    ASSERT_EQ(order.size(), expected.size());
    // Columns are made by casting 0, 1, 2 and so on, so the enumerators must keep the order of the
    // expected cells. A new column needs a new cell in every expected row, or the inner index runs
    // past its end.
    for (std::size_t row = 0; row < order.size(); ++row)
        for (int column = 0; column < kOverviewColumnCount; ++column)
            EXPECT_EQ(overviewCell(overview.rows[order[row]], static_cast<OverviewColumn>(column)),
                      expected[row][static_cast<std::size_t>(column)])
                << "row " << row << ", column " << overviewColumnTitle(static_cast<OverviewColumn>(column));
    EXPECT_EQ(overview.classes, (std::vector<std::string>{"5.A", "5.B", "6.A"}));
}

TEST_F(ClassOverviewTest, EveryColumnSorts) {
    struct Case {
        OverviewColumn column;
        std::vector<std::string> logins;
    };
    // Worked ties: in Topic1 "cierna" and "adamec" both have 10, and 5.A goes before 5.B. In
    // Topic4 "cibula" and "zeman" share 6 and are split the same way, while the three pupils with
    // 0 are all in 5.A and follow their surnames Čierna, sova, Šimko. By log-in name "simko"
    // precedes "sova", the reverse of the surname order, because the log-in has no Š.
    const Case cases[] = {
        {OverviewColumn::Surname, {"adamec", "cibula", "cierna", "horak", "sova", "simko", "zeman"}},
        {OverviewColumn::Name, {"cierna", "simko", "zeman", "adamec", "horak", "sova", "cibula"}},
        {OverviewColumn::Login, {"adamec", "cibula", "cierna", "horak", "simko", "sova", "zeman"}},
        // Points from the most; equal points by class and surname.
        {OverviewColumn::Topic1, {"cierna", "adamec", "zeman", "cibula", "sova", "horak", "simko"}},
        {OverviewColumn::Topic4, {"adamec", "cibula", "zeman", "horak", "cierna", "sova", "simko"}},
        {OverviewColumn::Total, {"adamec", "cierna", "zeman", "cibula", "horak", "sova", "simko"}},
    };
    for (const Case& c : cases) EXPECT_EQ(logins(c.column), c.logins) << overviewColumnTitle(c.column);
}

TEST_F(ClassOverviewTest, TheFilterKeepsOneClassInItsOrder) {
    EXPECT_EQ(logins(OverviewColumn::SchoolClass, "5.A"),
              (std::vector<std::string>{"cibula", "cierna", "sova", "simko"}));
    EXPECT_EQ(logins(OverviewColumn::Total, "5.B"), (std::vector<std::string>{"adamec", "zeman"}));
    // A class nobody belongs to gives an empty order, not an error.
    EXPECT_TRUE(logins(OverviewColumn::SchoolClass, "9.C").empty());
}

TEST_F(ClassOverviewTest, SummariesCountPupilsAndAverageEachTopic) {
    const std::vector<ClassSummary> summaries = classSummaries(overview);
    ASSERT_EQ(summaries.size(), 3u);
    struct Expected {
        const char* schoolClass;
        int pupils;
        std::vector<std::string> averages;  // topics 1..5, then the total
    };
    // For 5.A, topic 1 is (0 + 10 + 4 + 3) / 4 = 4.25, shown as 4,3. The total is averaged from
    // the pupils' totals, (0 + 35 + 22 + 4) / 4 = 15.25, shown as 15,3; adding up the five rounded
    // averages would give 15,4.
    const Expected expected[] = {
        {"5.A", 4, {"4,3", "3,0", "4,8", "1,5", "1,8", "15,3"}},
        {"5.B", 2, {"7,5", "7,5", "9,0", "9,0", "7,5", "40,5"}},
        {"6.A", 1, {"1,0", "2,0", "3,0", "4,0", "5,0", "15,0"}},
    };
    for (std::size_t at = 0; at < summaries.size(); ++at) {
        EXPECT_EQ(summaries[at].schoolClass, expected[at].schoolClass);
        EXPECT_EQ(summaries[at].pupils, expected[at].pupils);
        std::vector<std::string> shown;
        for (double average : summaries[at].averages) shown.push_back(formatAverage(average));
        shown.push_back(formatAverage(summaries[at].totalAverage));
        EXPECT_EQ(shown, expected[at].averages) << expected[at].schoolClass;
    }
    // The summary keeps the exact average; rounding happens only in formatAverage.
    EXPECT_DOUBLE_EQ(summaries[0].averages[0], 17.0 / 4);

    // With a class given, only its summary is returned, still counted over that class's pupils.
    const std::vector<ClassSummary> one = classSummaries(overview, "5.B");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].pupils, 2);
}

TEST(ClassOverview, PointsAsTheFileHoldsThemAreSummedWithoutOverflow) {
    testing::ensureQtApplication();
    const ClassOverview overview =
        buildClassOverview({testing::pupil("A", "B", "C", "d", {2147483647, 2147483647, 2147483647, -5, 0})});
    // The sum is 6442450936, too large for a 32-bit int, so the total needs a wider type. The LL
    // makes the expected value be computed in long long too.
    EXPECT_EQ(overview.rows[0].total, 3LL * 2147483647 - 5);
    // A negative number of points is shown and summed as it is, not raised to 0.
    EXPECT_EQ(overviewCell(overview.rows[0], OverviewColumn::Topic4), "-5");
}

TEST(FormatAverage, RoundsHalvesAwayFromZero) {
    // 4.25 and -1.25 are exact in binary, so they are true halves; rounding halves to even would
    // give 4,2 and -1,2. Whole numbers keep their decimal place.
    const std::pair<double, const char*> cases[] = {{0, "0,0"},   {4.25, "4,3"},   {4.24, "4,2"},
                                                    {54, "54,0"}, {-1.25, "-1,3"}, {2.0 / 3, "0,7"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(formatAverage(value), text) << value;
}

}  // namespace
}  // namespace numira
