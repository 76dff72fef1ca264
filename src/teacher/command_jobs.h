// The teacher's jobs from the command line, without a window: setting the teacher's
// password and exporting the class overview. Each returns the exit code (0 done, 1
// failed) and writes its message to `messages`.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/print_document.h"

namespace numira {

// Asks for one secret line with the prompt; nullopt at the end of the input.
using SecretReader = std::function<std::optional<std::string>(std::string_view prompt)>;

int setTeacherPasswordJob(const std::filesystem::path& workDir, const SecretReader& readSecret, std::ostream& messages);

int exportPdfJob(const std::filesystem::path& workDir, const std::filesystem::path& file,
                 const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                 PrintDocumentFactory openDocument, std::ostream& messages);

int exportCsvJob(const std::filesystem::path& workDir, const std::filesystem::path& file,
                 const std::optional<std::string>& schoolClass, std::ostream& messages);

}  // namespace numira
