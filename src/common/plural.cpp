/*
 * Reduces a count to its last two digits, then to its last one, and maps the resulting case to one
 * of the caller's words.
 */
#include "common/plural.h"

PluralCase PluralCaseOf(long long n) {
  // A negative n skips both reductions and matches no range, so it ends as None; 1071 becomes 71,
  // then 1.
  long long r = n > 99 ? n - 100 * (n / 100) : n;
  if (r >= 10 && r <= 19) return PluralCase::Many;
  if (r > 9) r = r - 10 * (r / 10);
  if (r == 1) return PluralCase::One;
  if (r >= 2 && r <= 4) return PluralCase::Few;
  if (r == 0 || (r >= 5 && r <= 9)) return PluralCase::Many;
  return PluralCase::None;
}

std::string PluralForm(long long n, const std::string& one, const std::string& few,
                       const std::string& many) {
  switch (PluralCaseOf(n)) {
    case PluralCase::One:
      return one;
    case PluralCase::Few:
      return few;
    case PluralCase::Many:
      return many;
    case PluralCase::None:
      break;
  }
  return "";
}

std::string PluralFormOfDays(long long n) {
  if (n >= 2 && n <= 4) return " дні";
  if (n == 5 || n == 6) return " днів";
  return "";
}
