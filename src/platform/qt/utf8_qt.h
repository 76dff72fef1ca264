// The one place where the program's UTF-8 texts meet QString.
#pragma once

#include <QCollator>
#include <QLocale>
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

// The order of a sorted drop-down list: Slovak alphabetical order ignoring case (so
// Č follows C and Š follows S), then exact.
inline bool listEntryBefore(const QString& a, const QString& b) {
    static const QCollator collator = [] {
        QCollator slovak{QLocale(QLocale::Slovak, QLocale::Slovakia)};
        slovak.setCaseSensitivity(Qt::CaseInsensitive);
        return slovak;
    }();
    const int c = collator.compare(a, b);
    return c != 0 ? c < 0 : a < b;
}

}  // namespace numira
