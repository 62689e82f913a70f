// Ukrainian count nouns after a number: the one, few and many forms.
#pragma once

#include <string>

enum class PluralCase { One, Few, Many, None };

// Which form follows the count n: 1, 21, 101 one; 2-4, 22-24, 102-104 few; 0, 5-20, 25-30,
// 111-114 many. A negative n takes no word at all.
PluralCase PluralCaseOf(long long n);

// The word for n among the three, "" for a negative n.
std::string PluralForm(long long n, const std::string& one, const std::string& few,
                       const std::string& many);

// The short form the pool-visit problem uses for its periods of 2 to 6 days: " дні" for 2
// to 4, " днів" for 5 and 6, nothing for any other n.
std::string PluralFormOfDays(long long n);
