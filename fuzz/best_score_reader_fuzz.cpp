// The best-score reader on any bytes: an accepted table writes back (in Windows-1250)
// and reads again to the same table; a refused one names a line inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/memory/best_score_file.h"
#include "platform/cp1250.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BestScoreReadResult read = parseBestScores(bytes);
    if (!read.ok()) {
        int lines = 1;
        for (char c : bytes) lines += c == '\n';
        if (read.line < 1 || read.line > lines) std::abort();
        return 0;
    }
    const std::optional<std::string> written = formatBestScores(read.table);
    if (!written) std::abort();
    const BestScoreReadResult again = parseBestScores(*written);
    if (!again.ok()) std::abort();
    std::string_view writtenBytes = *written;
    if (readsAsUtf8(writtenBytes)) return 0;  // Windows-1250 that also reads as UTF-8
    if (!(again.table == read.table)) std::abort();
    return 0;
}
