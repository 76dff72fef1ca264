/*
 * Ranks texts through one replaceable function pointer, which starts out as the byte order.
 */
#include "platform/text_order.h"

#include <algorithm>
#include <numeric>

namespace numira {
namespace {

// Sorts indexes, then numbers the groups of equal texts: {"b", "a", "b"} gives the order 1, 0, 2
// and the ranks {1, 0, 1}.
std::vector<int> rankByBytes(const std::vector<std::string>& texts) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at > 0 && texts[order[at]] != texts[order[at - 1]]) ++rank;
        ranks[order[at]] = rank;
    }
    return ranks;
}

TextRanking g_ranking = rankByBytes;

}  // namespace

// Null brings the byte order back, so rankTexts can call the pointer unchecked.
void setTextRanking(TextRanking ranking) { g_ranking = ranking ? ranking : rankByBytes; }

std::vector<int> rankTexts(const std::vector<std::string>& texts) { return g_ranking(texts); }

}  // namespace numira
