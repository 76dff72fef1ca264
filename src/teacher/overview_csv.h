// The class overview as a CSV file for spreadsheets: UTF-8 with a byte-order mark,
// ";" between fields (what Slovak spreadsheet settings expect), a header row, CR LF
// after every row, and fields quoted as RFC 4180 says (a field with ";", a quote or a
// line break is put in quotes, its quotes doubled).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "teacher/class_overview.h"

namespace numira {

std::string quoteCsvField(std::string_view field, char separator = ';');

// The rows in the given order, every column of the table.
std::string overviewCsv(const ClassOverview& overview, const std::vector<std::size_t>& order);

// "numira-5.A-2026-12-18.csv", or "numira-vsetky-triedy-..." for every class; a class
// name's characters that a file name cannot hold become "_".
std::string defaultExportFileName(const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                                  std::string_view extension);

}  // namespace numira
