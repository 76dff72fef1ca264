/*
 * Keeps the menu bar as constant tables: kMenuBar ties each title to its items, and menuBar hands
 * out a view that stays valid for the whole run.
 */
#include "resources/menu.h"

namespace numira {
namespace {

constexpr MenuItem kUserItems[] = {
    {40001, "&Nový"}, {40002, "&Otvoriť"}, {40003, "U&ložiť"}, {40004, "&Zmeny"},
    {kMenuSeparator, ""}, {40005, "&Koniec"},
};
// The codes do not follow the places: topic 2 is 40021, between 40006 and 40007, so a topic number
// cannot be had by subtraction.
constexpr MenuItem kTopicItems[] = {
    {40006, "&1    Zápis čísla v desiatkovej sústave"},
    {40021, "&2    Delenie so zvyškom a deliteľnosť"},
    {40007, "&3    Kritériá deliteľnosti"},
    {40008, "&4    Prvočísla, zložené čísla"},
    {40009, "&5    NSD, nsn"},
    {kMenuSeparator, ""},
    {40011, "&Prehľad bodov"},
};
constexpr MenuItem kGameItems[] = {
    {40022, "&Varazurovad IDAVUZ"},
    {40023, "Varuradud &AZI"},
};
constexpr MenuItem kHelpItems[] = {
    {40012, "&O programe NUMIRA..."},
};
// This code equals kLastMenuCommand; a higher one must raise that limit as well.
constexpr MenuItem kTeacherItems[] = {
    {40024, "&Prehľad triedy..."},
};

constexpr Menu kMenuBar[] = {
    {"&Užívateľ", kUserItems},
    {"&Témy ", kTopicItems},
    {"&Hry ", kGameItems},
    {"&Pomocník", kHelpItems},
    {"&Učiteľ", kTeacherItems},
};

}  // namespace

std::span<const Menu> menuBar() { return kMenuBar; }

}  // namespace numira
