/*
 * Picks a noun form by the size of a count and joins it to the number.
 */
#include "ui/slovak_plural.h"

namespace numira {

const char* nounFor(int count, const NounForms& forms) {
    // Widened before the minus sign, since the smallest int has no positive int counterpart.
    const long long size = count < 0 ? -static_cast<long long>(count) : count;
    if (size == 1) return forms.one;
    if (size >= 2 && size <= 4) return forms.twoToFour;
    return forms.many;
}

std::string countWithNoun(int count, const NounForms& forms) {
    return std::to_string(count) + " " + nounFor(count, forms);
}

}  // namespace numira
