// The nine number properties a pair of cards can be claimed for, and the two options
// for a pair that is not claimed. Both lists are tables in screen order, so the rules,
// the screen and the background picture read the same rows.
#pragma once

#include <array>

namespace numira {

enum class PropertyTest {
    BothDivisibleBy,  // remainder 0 for both, so 0 counts (and "both even" is divisor 2)
    BothOdd,
    BothPrime,        // exactly two divisors among 1..n, so 0 and 1 are not prime
    EqualDigitSum,    // n / 10 + n mod 10
    OneDividesOther,  // both non-zero and a mod b = 0 or b mod a = 0
};

struct PexesoProperty {
    int number;  // 1..9, the row on the screen from the top
    PropertyTest test;
    int divisor;  // for BothDivisibleBy only
    int points;
    const char* label;       // as the background picture shows it
    const char* wrongClaim;  // the points line after a claim that does not hold (two lines)
};

inline constexpr std::array<PexesoProperty, 9> kPexesoProperties = {{
    {1, PropertyTest::BothDivisibleBy, 2, 1, "obe párne", "Nesprávne: čísla nie sú\nobe párne."},
    {2, PropertyTest::BothOdd, 0, 1, "obe nepárne", "Nesprávne: čísla nie sú\nobe nepárne."},
    {3, PropertyTest::BothPrime, 0, 5, "obe prvočísla", "Nesprávne: čísla nie sú\nobe prvočísla."},
    {4, PropertyTest::EqualDigitSum, 0, 2, "rovnaký ciferný súčet", "Nesprávne: čísla nemajú\nrovnaký ciferný súčet."},
    {5, PropertyTest::BothDivisibleBy, 3, 3, "obe deliteľné 3", "Nesprávne: čísla nie sú\nobe deliteľné 3."},
    {6, PropertyTest::BothDivisibleBy, 4, 3, "obe deliteľné 4", "Nesprávne: čísla nie sú\nobe deliteľné 4."},
    {7, PropertyTest::BothDivisibleBy, 5, 2, "obe deliteľné 5", "Nesprávne: čísla nie sú\nobe deliteľné 5."},
    {8, PropertyTest::BothDivisibleBy, 6, 4, "obe deliteľné 6", "Nesprávne: čísla nie sú\nobe deliteľné 6."},
    {9, PropertyTest::OneDividesOther, 0, 4, "jedno delí druhé", "Nesprávne: ani jedno číslo\nnedelí druhé."},
}};

// nullptr outside 1..9.
const PexesoProperty* findPexesoProperty(int number);
// a and b are the numbers of the first and the second card (0..99 on the board).
bool propertyHolds(const PexesoProperty& property, int a, int b);

enum class PexesoOption { Pass, Discard };

struct PexesoOptionRow {
    PexesoOption option;
    const char* label;  // as the background picture shows it, after "1. " / "2. "
    int shownPoints;    // what the points line shows while the pointer is on the row
};

inline constexpr std::array<PexesoOptionRow, 2> kPexesoOptions = {{
    {PexesoOption::Pass, "nasledujúci hráč", 0},
    {PexesoOption::Discard, "vymazať karty", -1},
}};

}  // namespace numira
