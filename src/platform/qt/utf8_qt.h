// The one place where the program's UTF-8 texts meet QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace numira {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string fromQString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace numira

namespace numira {

// The order of a sorted drop-down list: case-insensitive, then exact.
inline bool listEntryBefore(const QString& a, const QString& b) {
    int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

}  // namespace numira
