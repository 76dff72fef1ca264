// A printed document: A4 pages drawn through a Canvas in page pixels, 800 wide and
// 1131 high (the window's width across the page; the page font's 16-pixel lines print
// at about 12 points). The Qt layer writes it as PDF.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace numira {

inline constexpr Size kPrintPageSize{800, 1131};

class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // The page being drawn; the first page exists from the start.
    virtual Canvas& canvas() = 0;
    virtual void newPage() = 0;
    // Ends the document; false when the file could not be written.
    virtual bool finish() = 0;
};

// Opens a PDF document at `file` with the title in its properties; nullptr when it
// cannot be created.
using PrintDocumentFactory =
    std::function<std::unique_ptr<PrintDocument>(const std::filesystem::path& file, std::string_view title)>;

}  // namespace numira
