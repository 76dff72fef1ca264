// The printed document as a PDF file written by Qt's QPdfWriter: A4, the program's
// fonts embedded, so that the Slovak letters print and the text can be searched.
#pragma once

#include "platform/print_document.h"

namespace numira {

std::unique_ptr<PrintDocument> openPdfDocument(const std::filesystem::path& file, std::string_view title);

}  // namespace numira
