#include "common/plural.h"

#include <gtest/gtest.h>

namespace {

// The rule as a grammar book states it: the last two digits 11..19 take the many form,
// otherwise the last digit decides.
std::string BookForm(long long n) {
  if (n < 0) return "";
  const long long lastTwo = n % 100, last = n % 10;
  if (lastTwo >= 11 && lastTwo <= 19) return "many";
  if (last == 1) return "one";
  if (last >= 2 && last <= 4) return "few";
  return "many";
}

TEST(PluralForm, AgreesWithTheGrammarBookFromZeroTo130) {
  for (long long n = -3; n <= 130; ++n)
    EXPECT_EQ(PluralForm(n, "one", "few", "many"), BookForm(n)) << n;
  for (long long n : {211, 1071, 1001, 12345})
    EXPECT_EQ(PluralForm(n, "one", "few", "many"), BookForm(n)) << n;
  // The words are appended as they stand, blanks and punctuation included.
  EXPECT_EQ(PluralForm(21, " штуці ", " штуки ", " штук "), " штуці ");
  EXPECT_EQ(PluralForm(1071, " банан. ", " банани. ", " бананів. "), " банан. ");
  EXPECT_EQ(PluralForm(152, " банан. ", " банани. ", " бананів. "), " банани. ");
  EXPECT_EQ(PluralForm(136, " банан. ", " банани. ", " бананів. "), " бананів. ");
}

TEST(PluralForm, DaysCoverOnlyTheCountsThePoolProblemUses) {
  const std::string expected[] = {"", "", " дні", " дні", " дні", " днів", " днів", "", ""};
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(PluralFormOfDays(n), expected[n]) << n;
  EXPECT_EQ(PluralFormOfDays(-2), "");
  EXPECT_EQ(PluralFormOfDays(22), "");
}

}  // namespace
