// A count with its noun in the Slovak form the count asks for: one, two to four, and
// five or more (also zero); a negative count takes the form of its size ("-1 bod").
#pragma once

#include <string>

namespace numira {

struct NounForms {
    const char* one;        // 1 fľašu
    const char* twoToFour;  // 2 fľaše
    const char* many;       // 0, 5 fliaš
};

inline constexpr NounForms kPointsForms{"bod", "body", "bodov"};

const char* nounFor(int count, const NounForms& forms);
// "3 body", "-1 bod", "12 bodov".
std::string countWithNoun(int count, const NounForms& forms);

}  // namespace numira
