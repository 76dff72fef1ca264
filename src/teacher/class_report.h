// The class overview printed: a title with the school year and the date, then one page
// per class (more where its pupils need them) with the table of points, each pupil's
// small row of bars, the class's averages and its bar chart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/print_document.h"
#include "teacher/class_overview.h"

namespace numira {

// "školský rok 2026/2027, 18. 12. 2026": a school year starts in September.
std::string schoolYearLine(std::int64_t clockSeconds);

// The classes of the filter (every class without one), each from a new page.
// Writes the report as a PDF file; false when the file could not be written.
bool writeClassReport(const std::filesystem::path& file, const ClassOverview& overview,
                      const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                      PrintDocumentFactory openDocument);

void printClassReport(PrintDocument& document, const ClassOverview& overview,
                      const std::optional<std::string>& schoolClass, std::int64_t clockSeconds);

}  // namespace numira
