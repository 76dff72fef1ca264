/*
 * Gives each text its rank in the drop-down lists' order, computing one collation key per text
 * before sorting, and installs that function for the program's text ranking.
 */
#include "platform/qt/utf8_qt.h"

#include <numeric>

#include "platform/text_order.h"

namespace numira {
namespace {

std::vector<int> rankInListOrder(const std::vector<std::string>& texts) {
    std::vector<QString> entries;
    std::vector<QCollatorSortKey> keys;
    entries.reserve(texts.size());
    keys.reserve(texts.size());
    for (const std::string& text : texts) {
        entries.push_back(toQString(text));
        keys.push_back(listCollator().sortKey(entries.back()));
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : entries[a] < entries[b];
    });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        // The rank rises only when the text differs, so duplicates share one: "b", "a", "b" get 1,
        // 0, 1. "A" and "a" differ and get separate ranks.
        if (at > 0 && texts[order[at]] != texts[order[at - 1]]) ++rank;
        ranks[order[at]] = rank;
    }
    return ranks;
}

}  // namespace

void installListTextOrder() { setTextRanking(rankInListOrder); }

}  // namespace numira
