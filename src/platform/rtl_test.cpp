/*
 * Checks the run-time library from the outside, against fixed tables or, for random draws, against
 * ranges and spreads. Tests that replace the generator or the clock do so through a scope object,
 * and the library looks at that hook on each call, so the scope's lifetime decides which source
 * answers. Seeds and scripts make draws repeat from run to run, while the program's own generator
 * and the system's clock can be checked by range alone. The hooks belong to the whole process, so
 * a scope must end with its block.
 */
#include "platform/rtl.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "testing/testing.h"

namespace {

// ---- random numbers -------------------------------------------------------------------

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(42), b(42), c(43);
  std::vector<int> first, second, third;
  for (int k = 0; k < 100; ++k) {
    first.push_back(a.Next(1000));
    second.push_back(b.Next(1000));
    third.push_back(c.Next(1000));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);
}

TEST(SeededRandom, StaysInRangeAndReachesEveryOutcome) {
  SeededRandom random(7);
  for (int n : {1, 2, 3, 7, 10, 100, INT_MAX}) {
    for (int k = 0; k < 2000; ++k) {
      const int v = random.Next(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
  std::set<int> seen;
  // With ten equal outcomes, a given one stays unseen in 1000 draws with a chance of about
  // 0.9^1000, and the fixed seed gives the same result on each run.
  for (int k = 0; k < 1000; ++k) seen.insert(random.Next(10));
  EXPECT_EQ(seen.size(), 10u);
}

TEST(SeededRandom, RoughlyUniform) {
  SeededRandom random(2024);
  std::map<int, int> counts;
  const int draws = 60000;
  for (int k = 0; k < draws; ++k) ++counts[random.Next(6)];
  for (int face = 0; face < 6; ++face) {
    // Each face is expected 60000 / 6 = 10000 times with a standard deviation of about 91, so 500
    // allows more than five deviations.
    EXPECT_NEAR(counts[face], draws / 6, 500) << "face " << face;
  }
}

TEST(SeededRandom, NonPositiveBoundGivesZero) {
  SeededRandom random(1);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(-5), 0);
}

TEST(Random, UsesTheInstalledSource) {
  // Three scripted outcomes serve five calls: 4 goes to Random(5), 0 to Random(1) and 2 to
  // Random(3). Had Random(1) skipped the source, Random(3) would have received the 0.
  RandomScope swap(std::make_unique<ScriptedRandom>(std::vector<int>{4, 0, 2}));
  EXPECT_EQ(Random(5), 4);
  EXPECT_EQ(Random(1), 0);  // Random(1) asks the source too, so the script stays aligned
  EXPECT_EQ(Random(0), 0);  // Random(0) asks nothing
  EXPECT_EQ(Random(-3), 0);
  EXPECT_EQ(Random(3), 2);
}

TEST(Random, AScopePutsBackTheGeneratorItReplaced) {
  RandomScope outer(std::vector<int>{3, 3});
  {
    RandomScope inner(std::vector<int>{1});
    EXPECT_EQ(Random(5), 1);
  }
  EXPECT_EQ(Random(5), 3);
}

TEST(Random, SeededSourceReplays) {
  std::vector<int> first, second;
  {
    RandomScope swap(std::make_unique<SeededRandom>(99));
    for (int k = 0; k < 20; ++k) first.push_back(Random(50));
  }
  {
    // A second generator built from the same seed starts at the first state again, so the twenty
    // draws match only if Randomize did not touch it.
    RandomScope swap(std::make_unique<SeededRandom>(99));
    Randomize();  // leaves a source set by a test alone
    for (int k = 0; k < 20; ++k) second.push_back(Random(50));
  }
  EXPECT_EQ(first, second);
}

TEST(Random, DefaultSourceWorksAndRandomizes) {
  RandomScope swap(nullptr);  // nullptr: the program's own clock-seeded generator
  Randomize();
  for (int k = 0; k < 100; ++k) {
    const int v = Random(10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
  }
}

// ---- numbers ---------------------------------------------------------------------------

TEST(Trunc, TowardZero) {
  EXPECT_EQ(Trunc(2.9), 2);
  // Rounding down would give -3 here, and -1 for the -0.5 below.
  EXPECT_EQ(Trunc(-2.9), -2);
  EXPECT_EQ(Trunc(0.0), 0);
  EXPECT_EQ(Trunc(-0.5), 0);
  EXPECT_EQ(Trunc(7.0), 7);
  EXPECT_EQ(Trunc(1e12 + 0.5), 1000000000000LL);
  // Converting a double outside the 64-bit range is undefined in C++, so Trunc compares with the
  // limits before its cast.
  EXPECT_EQ(Trunc(1e30), INT64_MAX);
  EXPECT_EQ(Trunc(-1e30), INT64_MIN);
}

TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(42), "42");
  EXPECT_EQ(IntToStr(-7), "-7");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

struct LenientCase {
  const char* text;
  int value;
};

TEST(StrToIntLenient, Table) {
  // The negative limit is one larger than the positive: "-2147483648" fits exactly, while
  // "2147483648" is held at INT_MAX. Long digit runs are clamped after each digit, so the 64-bit
  // sum cannot overflow.
  const LenientCase cases[] = {
      {"", 0},
      {"   ", 0},
      {"0", 0},
      {"5", 5},
      {"05", 5},
      {"  12", 12},
      {"12 ", 12},
      {"12:34", 12},
      {"9:05:07", 9},
      {"-3", -3},
      {"+3", 3},
      {"-", 0},
      {"abc", 0},
      {"3abc", 3},
      {"1,5", 1},
      {" -0", 0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999", INT_MIN},
      {"99999999999999999999999", INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntLenient(c.text), c.value) << '"' << c.text << '"';
}

struct StrictCase {
  const char* text;
  bool ok;
  int value;
};

TEST(TryStrToInt, Table) {
  // "0X10" fails because only a lower-case x makes the two-character prefix: the 0 is read as a
  // decimal digit and the X is then refused. The sign comes before the prefix, so "-$10" is -16
  // and "$-2" fails.
  const StrictCase cases[] = {
      // accepted
      {"2", true, 2},
      {"02", true, 2},
      {" 2", true, 2},
      {"   2", true, 2},
      {"+2", true, 2},
      {"$2", true, 2},
      {"-2", true, -2},
      {"0", true, 0},
      {"-0", true, 0},
      {"x1F", true, 31},
      {"X1f", true, 31},
      {"0x10", true, 16},
      {"$ff", true, 255},
      {"-$10", true, -16},
      {" +$A", true, 10},
      {"2147483647", true, INT_MAX},
      {"-2147483648", true, INT_MIN},
      {"$7FFFFFFF", true, INT_MAX},
      {"-$80000000", true, INT_MIN},
      {"0000000000000000011", true, 11},
      // rejected
      {"0X10", false, 0},
      {"2 ", false, 0},
      {"2,", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"   ", false, 0},
      {"99999999999", false, 0},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$80000000", false, 0},
      {"$FFFFFFFF", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"x", false, 0},
      {"0x", false, 0},
      {"$g", false, 0},
      {"1F", false, 0},
      {"2.0", false, 0},
      {"1 2", false, 0},
      {"--2", false, 0},
      {"+-2", false, 0},
      {"- 2", false, 0},
      {"$-2", false, 0},
      {"\t2", false, 0},
      {"2\t", false, 0},
      {"２", false, 0} /* a full-width digit */,
      {"2е", false, 0} /* Cyrillic е */,
  };
  for (const auto& c : cases) {
    // No row expects -12345, so a success that left value unwritten would fail the comparison.
    int value = -12345;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

// ---- character counts ------------------------------------------------------------------

TEST(Length, CountsCharacters) {
  EXPECT_EQ(Length(""), 0);
  EXPECT_EQ(Length("abc"), 3);
  EXPECT_EQ(Length("Помилок "), 8);
  EXPECT_EQ(Length("їжак ґанок"), 10);
  EXPECT_EQ(Length("№1"), 2);
  EXPECT_EQ(Length("€"), 1);
  EXPECT_EQ(Length("中文"), 2);
  EXPECT_EQ(Length("\xF0\x9F\x98\x80"), 1);  // one emoji
  // The literal is split because a hex escape takes every hex digit that follows, and b would
  // become part of it.
  EXPECT_EQ(Length("a\xFF"
                   "b"),
            3);                  // a stray byte counts as one character
  EXPECT_EQ(Length("\xD0"), 1);  // a cut-off sequence too
}

struct CopyCase {
  const char* text;
  int index, count;
  const char* result;
};

TEST(Copy, OneBasedAndClipped) {
  // An index below 1 becomes 1 without shortening the count, so ("abc", 0, 2) gives "ab". For
  // ("Привіт", 2, 3) one letter of two bytes is skipped and three are taken, bytes 2 to 7.
  const CopyCase cases[] = {
      {"9:05:07", 1, 1, "9"},   {"9:05:07", 3, 2, "05"},  {"9:05:07", 6, 2, "07"},
      {"14:05:07", 1, 2, "14"}, {"14:05:07", 4, 2, "05"}, {"14:05:07", 7, 2, "07"},
      {"abc", 2, 100, "bc"},    {"abc", 4, 1, ""},        {"abc", 10, 1, ""},
      {"abc", 0, 2, "ab"},      {"abc", -5, 1, "a"},      {"abc", 1, 0, ""},
      {"abc", 1, -1, ""},       {"", 1, 1, ""},           {"Привіт", 2, 3, "рив"},
      {"Привіт", 5, 10, "іт"},  {"їжак", 1, 1, "ї"},      {"ab№5", 3, 1, "№"},
      {"ґєї", 2, 2, "єї"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Copy(c.text, c.index, c.count), c.result)
        << '"' << c.text << "\", " << c.index << ", " << c.count;
  }
}

// ---- clock -----------------------------------------------------------------------------

TEST(DateToStr, DayMonthYear) {
  TDateTime moment;
  moment.Year = 2026;
  moment.Month = 12;
  moment.Day = 14;
  EXPECT_EQ(DateToStr(moment), "14.12.2026");
  moment.Month = 3;
  moment.Day = 5;
  EXPECT_EQ(DateToStr(moment), "05.03.2026");
}

TEST(TimeToStr, TwentyFourHourWithoutLeadingZeroOnTheHour) {
  auto at = [](int h, int m, int s) {
    TDateTime moment;
    moment.Hour = h;
    moment.Minute = m;
    moment.Second = s;
    return TimeToStr(moment);
  };
  EXPECT_EQ(at(9, 5, 7), "9:05:07");
  EXPECT_EQ(at(14, 5, 7), "14:05:07");
  EXPECT_EQ(at(0, 0, 20), "0:00:20");
  EXPECT_EQ(at(23, 59, 59), "23:59:59");
  EXPECT_EQ(at(12, 0, 0), "12:00:00");
}

TEST(Clock, ASetClockAndThenTheSystemsClockAgain) {
  {
    ClockScope fixed(TestMoment(23, 59, 58));
    EXPECT_EQ(DateToStr(Now()), "14.12.2026");
    EXPECT_EQ(TimeToStr(Now()), "23:59:58");
  }
  const TDateTime now = Now();
  // The system's moment is unknown, so the fields are checked by range; Second stays at 59 or
  // below even in a leap second because Now clips it.
  EXPECT_GE(now.Year, 2024);
  EXPECT_GE(now.Month, 1);
  EXPECT_LE(now.Month, 12);
  EXPECT_GE(now.Day, 1);
  EXPECT_LE(now.Day, 31);
  EXPECT_LE(now.Hour, 23);
  EXPECT_LE(now.Minute, 59);
  EXPECT_LE(now.Second, 59);
  EXPECT_GE(now.Millisecond, 0);
  EXPECT_LE(now.Millisecond, 999);
}

}  // namespace

TEST(Clock, ANestedSetClockPutsTheOuterOneBack) {
  // The hours 9 and 23 tell the two clocks apart, so the last check fails if the inner scope
  // clears the hook instead of restoring it.
  ClockScope outer(TestMoment(9, 0, 0));
  {
    ClockScope inner(TestMoment(23, 59, 59));
    EXPECT_EQ(Now().Hour, 23);
  }
  EXPECT_EQ(Now().Hour, 9);
}
