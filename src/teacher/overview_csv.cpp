/*
 * Builds the CSV text in memory and proposes names for export files; writing to disk is left to
 * the callers. The heading row and the data rows go through one helper, so they have the same
 * columns in the same order.
 */
#include "teacher/overview_csv.h"

#include <ctime>

namespace numira {

std::string quoteCsvField(std::string_view field, char separator) {
    if (field.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (char c : field) {
        // A quote inside the field is written twice: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string overviewCsv(const ClassOverview& overview, const std::vector<std::size_t>& order) {
    std::string csv = "\xEF\xBB\xBF";
    csv.reserve(64 * (order.size() + 1));
    // The cast relies on the OverviewColumn values running from 0 to kOverviewColumnCount - 1.
    auto addRow = [&csv](auto cellOf) {
        for (int column = 0; column < kOverviewColumnCount; ++column) {
            if (column > 0) csv += ';';
            csv += quoteCsvField(cellOf(static_cast<OverviewColumn>(column)));
        }
        csv += "\r\n";
    };
    addRow([](OverviewColumn column) { return std::string(overviewColumnTitle(column)); });
    for (std::size_t index : order)
        addRow([&](OverviewColumn column) { return overviewCell(overview.rows[index], column); });
    return csv;
}

std::string defaultExportFileName(const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                                  std::string_view extension) {
    std::string part = schoolClass ? *schoolClass : std::string("vsetky-triedy");
    for (char& c : part)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
            c == ' ' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    const std::time_t seconds = static_cast<std::time_t>(clockSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return "numira-" + part + "-" + date + "." + std::string(extension);
}

}  // namespace numira
