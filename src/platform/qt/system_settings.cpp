/*
 * Splits the configured folder list at its colons and reads the data folder from the first
 * settings file that exists there.
 */
#include "platform/qt/system_settings.h"

#include <QSettings>
#include <QString>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace numira {

std::vector<std::filesystem::path> systemSettingsFolders() {
    const char* configured = std::getenv("XDG_CONFIG_DIRS");
    // A variable that is set but empty counts as unset.
    std::string_view list = configured && *configured ? configured : "/etc/xdg";
    std::vector<std::filesystem::path> folders;
    // Taking one entry per turn, "/a::b:/c" gives /a and /c: the empty and the relative entry are
    // dropped.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view folder = list.substr(0, colon);
        // Relative entries are invalid and ignored.
        if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

std::optional<std::string> systemDataDir() {
    for (const std::filesystem::path& folder : systemSettingsFolders()) {
        const std::filesystem::path file = folder / "numira" / "numira.conf";
        std::error_code error;
        // With an error code the check returns false instead of throwing, so an unreachable folder
        // is passed over.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
        const QString dataDir = settings.value("DataDir").toString();
        if (dataDir.isEmpty()) return std::nullopt;
        return dataDir.toStdString();
    }
    return std::nullopt;
}

}  // namespace numira
