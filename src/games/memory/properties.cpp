// Deciding whether a pair of card numbers has one of the memory game's properties.
#include "games/memory/properties.h"

namespace numira {
namespace {

// Finds a property by its row number and tests it on two card numbers with integer arithmetic,
// keeping no state. The lookup comes first and can give nullptr, which must be ruled out before
// propertyHolds takes the reference.
bool isPrime(int n) {
    int divisors = 0;
    for (int d = 1; d <= n; ++d)
        if (n % d == 0) ++divisors;
    return divisors == 2;
}

// Right for at most two digits: 47 gives 4 + 7 = 11, but 123 would give 12 + 3 = 15.
int digitSum(int n) { return n / 10 + n % 10; }

}  // namespace

const PexesoProperty* findPexesoProperty(int number) {
    for (const auto& property : kPexesoProperties)
        if (property.number == number) return &property;
    return nullptr;
}

bool propertyHolds(const PexesoProperty& property, int a, int b) {
    switch (property.test) {
        case PropertyTest::BothDivisibleBy:
            return a % property.divisor == 0 && b % property.divisor == 0;
        case PropertyTest::BothOdd:
            return a % 2 != 0 && b % 2 != 0;
        case PropertyTest::BothPrime:
            return isPrime(a) && isPrime(b);
        case PropertyTest::EqualDigitSum:
            return digitSum(a) == digitSum(b);
        case PropertyTest::OneDividesOther:
            // The zero tests come first so that neither remainder divides by zero.
            return a != 0 && b != 0 && (a % b == 0 || b % a == 0);
    }
    return false;
}

}  // namespace numira
