// Reading and writing DATA/skore.dat.
#include "games/memory/best_score_file.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/atomic_file.h"
#include "platform/cp1250.h"

namespace numira {
namespace {

// Hands out the file's lines one by one, without their LF or CR LF ending.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_position >= m_bytes.size(); }
    int lineNumber() const { return m_lineNumber; }

    std::string_view next() {
        const std::size_t end = m_bytes.find('\n', m_position);
        const std::size_t stop = end == std::string_view::npos ? m_bytes.size() : end;
        std::string_view line = m_bytes.substr(m_position, stop - m_position);
        m_position = stop == m_bytes.size() ? stop : stop + 1;
        ++m_lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    int m_lineNumber = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<int> parseScore(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    if (line.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return value;
}

BestScoreReadResult refusal(BestScoreReadStatus status, int line) {
    BestScoreReadResult result;
    result.status = status;
    result.line = line;
    return result;
}

}  // namespace

bool isStorableBestScoreName(std::string_view utf8Name) {
    const auto bytes = utf8ToCp1250(utf8Name);
    if (!bytes) return false;
    for (char c : *bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
    }
    return true;
}

BestScoreReadResult parseBestScores(std::string_view fileBytes) {
    BestScoreReadResult result;
    result.status = BestScoreReadStatus::Read;
    LineReader lines(fileBytes);
    for (int row = 0; row < kBestScoreRows && !lines.atEnd(); ++row) {
        std::string name = cp1250ToUtf8(lines.next());
        if (!isStorableBestScoreName(name)) return refusal(BestScoreReadStatus::BadName, lines.lineNumber());
        if (lines.atEnd()) return refusal(BestScoreReadStatus::RowCutShort, lines.lineNumber());
        const std::optional<int> score = parseScore(lines.next());
        if (!score) return refusal(BestScoreReadStatus::BadScore, lines.lineNumber());
        result.table[row] = {std::move(name), *score};
    }
    return result;
}

BestScoreReadResult readBestScoreFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return refusal(BestScoreReadStatus::CannotOpen, 0);
    std::ifstream file(path, std::ios::binary);
    if (!file) return refusal(BestScoreReadStatus::CannotOpen, 0);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return refusal(BestScoreReadStatus::CannotOpen, 0);
    return parseBestScores(bytes);
}

std::optional<std::string> formatBestScores(const BestScoreTable& table) {
    std::string contents;
    for (int row = 0; row < kBestScoreRows; ++row) {
        if (!isStorableBestScoreName(table[row].name)) return std::nullopt;
        contents += *utf8ToCp1250(table[row].name);
        contents += '\n';
        contents += std::to_string(table[row].score);
        if (row + 1 < kBestScoreRows) contents += '\n';
    }
    return contents;
}

BestScoreWriteStatus writeBestScoreFile(const std::filesystem::path& path, const BestScoreTable& table) {
    const std::optional<std::string> contents = formatBestScores(table);
    if (!contents) return BestScoreWriteStatus::UnstorableName;
    switch (writeFileAtomically(path, *contents)) {
        case AtomicWriteResult::Written:
            return BestScoreWriteStatus::Written;
        case AtomicWriteResult::OpenFailed:
            return BestScoreWriteStatus::CannotOpen;
        case AtomicWriteResult::WriteFailed:
        case AtomicWriteResult::RenameFailed:
            return BestScoreWriteStatus::WriteFailed;
    }
    return BestScoreWriteStatus::WriteFailed;
}

std::string defaultBestScoreFileContents() { return *formatBestScores(defaultBestScoreTable()); }

}  // namespace numira
