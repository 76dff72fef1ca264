// The one place where the program's UTF-8 texts meet QString.
#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>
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
inline const QCollator& listCollator() {
    static const QCollator collator = [] {
        QCollator slovak{QLocale(QLocale::Slovak, QLocale::Slovakia)};
        slovak.setCaseSensitivity(Qt::CaseInsensitive);
        return slovak;
    }();
    return collator;
}

inline bool listEntryBefore(const QString& a, const QString& b) {
    const int c = listCollator().compare(a, b);
    return c != 0 ? c < 0 : a < b;
}

// The entries in the order of listEntryBefore, sorted once with one collation key per
// entry, so that a list of ten thousand names fills in milliseconds.
inline QStringList sortedListEntries(const QStringList& entries) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries) keys.push_back(listCollator().sortKey(entry));
    std::vector<qsizetype> order(static_cast<std::size_t>(entries.size()));
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = static_cast<qsizetype>(index);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
        return c != 0 ? c < 0 : entries[a] < entries[b];
    });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (qsizetype index : order) sorted.push_back(entries[index]);
    return sorted;
}

// Makes rankTexts (platform/text_order.h) follow listEntryBefore.
void installListTextOrder();

}  // namespace numira
