/*
 * Checks the generators and the window of the first paper against rules worked out again here.
 * Generator tests run over many seeds, or give RandomScope a script of outcomes so that each draw
 * can be followed by hand. Window tests open a Page for a seed, fill in the controls, press button
 * 2 and read back colours, captions, the error count and the appended result line. One answering
 * helper reads only the visible captions, the other uses the Numbers behind the page. Tests of the
 * factor boxes put a known product into those numbers first.
 */
#include "papers/kr1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

// Generator loops run from seed 1 up to this value. A failure message that names the seed lets the
// same draw be repeated with a RandomScope of that seed.
constexpr std::uint32_t kSeeds = 2000;

// A known product for task 2: the factors in drawing order.
void SetProduct(Kr1Numbers& s, const std::vector<int>& factors) {
  // The factor arrays count from 1, so factors[0] goes to Factors[1]. Uses has to return to zero
  // together with Occurrences, because CountEnteredFactor adds to it and an old count would make
  // right entries fail.
  s.FactorCount = static_cast<int>(factors.size());
  s.Product = 1;
  s.Occurrences.fill(0);
  s.Uses.fill(0);
  for (int i = 0; i < s.FactorCount; ++i) {
    s.Factors[i + 1] = factors[i];
    s.Product *= factors[i];
    // Occurrences runs parallel to Primes: the factors 2, 2, 3, 3, 5, 7, 11 give 2, 2, 1, 1, 1 in
    // slots 1 to 5.
    for (int j = 1; j <= 5; ++j)
      if (s.Primes[j] == factors[i]) ++s.Occurrences[j];
  }
}

const std::vector<int> kSevenFactors = {2, 2, 3, 3, 5, 7, 11};

using Page = KrPage<TForm3>;

// Answers every task the way a pupil would, from the page's own texts.
void AnswerEverythingRight(TForm3& f) {
  // Labels 3 to 8 and 10 to 15 start with the six numbers of each set. The sixth label also
  // carries the divisor as the second integer of its caption, which is why that label is read for
  // both.
  for (int set = 0; set < 2; ++set) {
    const int first = set == 0 ? 3 : 10;
    const long long divisor = Integers(f.Label(first + 5).Caption())[1];
    for (int k = 0; k < 6; ++k)
      if (Integers(f.Label(first + k).Caption())[0] % divisor == 0)
        Click(f.CheckBox(set * 6 + 1 + k));
  }
  // The caption opens with the task number 2, so the product is the integer at index 1. With seven
  // factors boxes 8 and 9 stay empty, and that counts as right.
  std::vector<int> factors = PrimeFactors(Integers(f.Label(16).Caption())[1]);
  std::reverse(factors.begin(), factors.end());  // any order will do
  for (size_t i = 0; i < factors.size(); ++i) Type(f.Edit(1 + i), std::to_string(factors[i]));

  // Takes the last two integers of a caption, since a task or item number in front would shift
  // positions counted from the start.
  auto lastTwo = [&](int label) {
    const auto n = Integers(f.Label(label).Caption());
    return std::pair{n[n.size() - 2], n[n.size() - 1]};
  };
  auto [a1, b1] = lastTwo(17);
  auto [a2, b2] = lastTwo(18);
  Type(f.Edit(10), std::to_string(std::gcd(a1, b1)));
  Type(f.Edit(11), std::to_string(std::gcd(a2, b2)));
  const int lcmLabels[] = {21, 23, 25};
  for (int k = 0; k < 3; ++k) {
    auto [x, y] = lastTwo(lcmLabels[k]);
    Type(f.Edit(12 + k), std::to_string(std::lcm(x, y)));
  }
  auto [x5, y5] = lastTwo(27);
  // Item 0 of the list stands for coprime numbers, item 1 for a common divisor above 1.
  Choose(f.ComboBox(1), std::gcd(x5, y5) == 1 ? 0 : 1);

  const long long star = Integers(f.Label(29).Caption())[1];
  const long long k1 = Integers(f.Label(30).Caption())[1];
  const long long k2 = Integers(f.Label(34).Caption())[1];
  // The digit is appended to the three-digit number: 473 with digit 4 becomes 4730 + 4 = 4734.
  // Boxes 13 to 22 stand for the digits 0 to 9 under the first divisor, boxes 23 to 32 for the
  // same digits under the second.
  for (int digit = 0; digit <= 9; ++digit) {
    if ((star * 10 + digit) % k1 == 0) Click(f.CheckBox(13 + digit));
    if ((star * 10 + digit) % k2 == 0) Click(f.CheckBox(23 + digit));
  }

  auto [drawers1, drawers2] = lastTwo(36);
  auto [low, high] = lastTwo(37);
  const long long both = std::lcm(drawers1, drawers2);
  // Both bounds are excluded. The generator leaves a single common multiple between them, so the
  // box is typed into once.
  for (long long nuts = low + 1; nuts < high; ++nuts)
    if (nuts % both == 0) Type(f.Edit(15), std::to_string(nuts));
}

// Gets every item wrong, the two boxes after the factors included.
void AnswerEverythingWrong(TForm3& f) {
  const Kr1Numbers& s = f.Numbers;
  // Ticks exactly the boxes that should stay empty, so all twelve come out wrong: half by a
  // surplus tick or half by a missing one, in whatever shares the draw gives.
  for (int k = 1; k <= 6; ++k) {
    if (s.Set1[k] % s.Divisor1 != 0) Click(f.CheckBox(k));
    if (s.Set2[k] % s.Divisor2 != 0) Click(f.CheckBox(6 + k));
  }
  // The check does not accept 1 as a factor, so all nine boxes are wrong, even those past the last
  // factor, which would pass if left empty. No answer in boxes 10 to 15 can be 0.
  for (int box = 1; box <= 9; ++box) Type(f.Edit(box), "1");
  for (int edit = 10; edit <= 15; ++edit) Type(f.Edit(edit), "0");
  Choose(f.ComboBox(1), s.SharedPrime == 1 ? 1 : 0);
  for (int digit = 0; digit <= 9; ++digit) {
    if ((s.StarNumber * 10 + digit) % s.StarDivisor1 != 0) Click(f.CheckBox(13 + digit));
    if ((s.StarNumber * 10 + digit) % s.StarDivisor2 != 0) Click(f.CheckBox(23 + digit));
  }
}

std::uint32_t SeedWithFactorCount(int count) {
  // The loop has no upper limit and ends because both 7 and 8 factors occur among the seeds. The
  // two divisibility sets are drawn first since they use up outcomes ahead of the factorisation;
  // without them the count found here need not match the page opened with the same seed.
  for (std::uint32_t seed = 1;; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeDivisibilitySet1(s);
    MakeDivisibilitySet2(s);
    MakeFactorizationTask(s);
    if (s.FactorCount == count) return seed;
  }
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(Kr1Generators, DivisibilitySetsHoldSixDistinctNumbersAndAMultiple) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeDivisibilitySet1(s);
    MakeDivisibilitySet2(s);
    ASSERT_NE(s.Divisor1, s.Divisor2) << seed;
    for (auto [divisor, set] : {std::pair{s.Divisor1, s.Set1}, std::pair{s.Divisor2, s.Set2}}) {
      ASSERT_TRUE(divisor == 2 || divisor == 3 || divisor == 5 || divisor == 7) << seed;
      // Slot 0 holds no task number and would spoil both the count of six and the lower limit of
      // 20. A std::set is sorted, so its first and last elements are the smallest and the largest
      // number.
      std::set<int> distinct(set.begin() + 1, set.end());
      ASSERT_EQ(distinct.size(), 6u) << seed;
      ASSERT_GE(*distinct.begin(), 20) << seed;
      ASSERT_LE(*distinct.rbegin(), 999) << seed;
      ASSERT_TRUE(std::any_of(set.begin() + 1, set.end(), [d = divisor](int x) {
        return x % d == 0;
      })) << seed;
    }
  }
}

TEST(Kr1Generators, TheFactorisationIsSevenOrEightPrimesUpToElevenAndCountsThem) {
  std::set<int> counts;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeFactorizationTask(s);
    counts.insert(s.FactorCount);
    std::vector<int> drawn(s.Factors.begin() + 1, s.Factors.begin() + 1 + s.FactorCount);
    std::sort(drawn.begin(), drawn.end());
    // Comparing with the sorted prime factors shows two things at once: the drawn factors multiply
    // to Product, and each of them is prime. A drawn 4 would come back as 2 and 2 and make the
    // lists differ.
    ASSERT_EQ(PrimeFactors(s.Product), drawn) << seed;
    ASSERT_LE(drawn.back(), 11) << seed;
    for (int j = 1; j <= 5; ++j)
      ASSERT_EQ(s.Occurrences[j], std::count(drawn.begin(), drawn.end(), s.Primes[j])) << seed;
  }
  // Both lengths have to turn up, so a generator that yields only seven or only eight factors
  // fails here.
  EXPECT_EQ(counts, (std::set<int>{7, 8}));

  // 70 / 10 gives seven factors; outcomes 0, 0, 10, 10, 20, 30, 40 pick 2, 2, 3, 3, 5, 7, 11.
  RandomScope scripted(std::vector<int>{0, 0, 0, 10, 10, 20, 30, 40});
  Kr1Numbers s;
  MakeFactorizationTask(s);
  EXPECT_EQ(s.FactorCount, 7);
  EXPECT_EQ(s.Product, 13860);
}

// Replayed outcome by outcome: which draw comes when, what is drawn again, and nothing
// drawn beyond (a further Random finds the script used up).
TEST(Kr1Generators, ReplayedDrawsComeInTheirOrderWithTheirRedraws) {
  {
    // p1 = 2; p2 = 2 again, so redrawn as 3. The place of the sure multiple is 1: 21 is
    // odd, so it becomes 2·(0 + 10) = 20; the second number draws 20 too and is drawn
    // again. The second set's place is 2, where 21 already divides by 3: no extra draw.
    RandomScope scripted(std::vector<int>{0, 5, 10,                        // p1, p2, p2 again
                                          0, 1, 0, 0, 80, 30, 31, 32, 33,  // first set
                                          10, 80, 1, 30, 31, 32, 33});     // second set
    // Apart from the doubled first number, an outcome n stands for the number n + 20: 80 becomes
    // 100, 1 becomes 21, and 30 to 33 become 50 to 53.
    Kr1Numbers s;
    MakeDivisibilitySet1(s);
    MakeDivisibilitySet2(s);
    EXPECT_EQ(s.Divisor1, 2);
    EXPECT_EQ(s.Divisor2, 3);
    EXPECT_EQ(s.Set1, (std::array<int, 7>{0, 20, 100, 50, 51, 52, 53}));
    EXPECT_EQ(s.Set2, (std::array<int, 7>{0, 100, 21, 50, 51, 52, 53}));
    EXPECT_THROW(Random(2), std::logic_error);
  }
  {
    // One shared prime, 3 (index 2); the others skip index 2 (taken) and index 3 (5).
    RandomScope scripted(std::vector<int>{50, 0, 0, 10, 20, 30, 40, 50, 60});
    // Outcome 50 selects the shared case and the next 0 picks the prime 3. The following 0 and 10
    // are passed over, then 20 to 60 pick 7, 11, 13, 17 and 19, giving 231 and 12597 with the
    // common divisor 3.
    Kr1Numbers s;
    MakeCoprimeTask(s);
    EXPECT_EQ(s.SharedPrime, 3);
    EXPECT_EQ(s.CoprimeX, 3 * 7 * 11);
    EXPECT_EQ(s.CoprimeY, 13 * 17 * 19 * 3);
    EXPECT_THROW(Random(2), std::logic_error);
  }
  {
    // 2·2 drawers, then 3 and 11: 132 nuts. The upper bound is drawn first.
    RandomScope scripted(std::vector<int>{0, 0, 10, 0, 4, 0});
    // With 4 and 11 the common multiples are 44 apart, so the bounds 100 and 168 let in 132 but
    // neither 88 nor 176.
    Kr1Numbers s;
    MakeNutsProblem(s);
    EXPECT_EQ(s.Nuts, 132);
    EXPECT_EQ(s.High, 132 + 4 + 32);
    EXPECT_EQ(s.Low, 132 - 0 - 32);
    EXPECT_EQ(s.DrawerWord, " шухлядки");
    EXPECT_THROW(Random(2), std::logic_error);
  }
}

TEST(Kr1Generators, GcdAndLcmPairsHaveTheDrawnDivisorAndMultiple) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeGcdTasks(s);
    MakeLcmTasks(s);
    ASSERT_EQ(std::gcd(s.GcdA1, s.GcdB1), s.Gcd1) << seed;
    ASSERT_EQ(std::gcd(s.GcdA2, s.GcdB2), s.Gcd2) << seed;
    ASSERT_TRUE(s.Gcd1 >= 4 && s.Gcd1 <= 9 && s.Gcd2 >= 13 && s.Gcd2 <= 20) << seed;
    for (int k = 1; k <= 3; ++k) {
      ASSERT_NE(s.LcmFirst[k], s.LcmSecond[k]) << seed;
      ASSERT_EQ(std::lcm(s.LcmFirst[k], s.LcmSecond[k]), s.Lcm[k]) << seed << " pair " << k;
    }
  }
}

TEST(Kr1Generators, CoprimeNumbersShareOnlyTheDrawnPrimeAndHideNoTwoOrFive) {
  int coprime = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeCoprimeTask(s);
    ASSERT_EQ(std::gcd(s.CoprimeX, s.CoprimeY), s.SharedPrime) << seed;
    if (s.SharedPrime == 1) {
      ++coprime;
      ASSERT_EQ(PrimeFactors(s.CoprimeX).size(), 3u) << seed;
      ASSERT_EQ(PrimeFactors(s.CoprimeY).size(), 4u) << seed;
    } else {
      const std::set<int> shared = {3, 5, 7, 11};
      ASSERT_TRUE(shared.count(s.SharedPrime)) << seed;
      // The shared prime is divided out first because it may itself be 5. What remains must have
      // no factor 2 or 5, which the last digit would give away.
      for (int n : {s.CoprimeX / s.SharedPrime, s.CoprimeY / s.SharedPrime})
        ASSERT_TRUE(n % 2 != 0 && n % 5 != 0) << seed << ": " << n;
    }
  }
  // 49 outcomes in 100 give coprime numbers.
  EXPECT_GT(coprime, kSeeds * 40 / 100);
  // About 980 of the 2000 seeds should be coprime. The limits of 800 and 1160 leave room for
  // chance but still catch a share that is far off.
  EXPECT_LT(coprime, kSeeds * 58 / 100);
}

TEST(Kr1Generators, TheStarDigitKeyAgreesWithDividingTheFourDigitNumber) {
  for (int number = 100; number <= 998; ++number) {
    // StarDigitKey receives the digit sum instead of the number. That is enough, since 3 and 9
    // depend on the digit sum and 2 and 5 on the last digit alone. For 473 the sum is 14; digit 4
    // makes it 18, so 4734 divides by 9.
    const int sum = number / 100 + number / 10 % 10 + number % 10;
    for (int divisor : {2, 3, 5, 9})
      for (int digit = 0; digit <= 9; ++digit)
        ASSERT_EQ(StarDigitKey(sum, divisor, digit), (number * 10 + digit) % divisor == 0)
            << number << "* by " << divisor << " with " << digit;
  }
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeStarDigitTask1(s);
    MakeStarDigitTask2(s);
    ASSERT_TRUE(s.StarNumber >= 100 && s.StarNumber <= 998) << seed;
    ASSERT_NE(s.StarDivisor1, s.StarDivisor2) << seed;
  }
}

TEST(Kr1Generators, TheNutsLieBetweenTheBoundsAsTheOnlyCommonMultiple) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr1Numbers s;
    MakeNutsProblem(s);
    ASSERT_TRUE(s.NutsB >= 11 && s.NutsB <= 19) << seed;
    const int both = std::lcm(s.NutsA, s.NutsB);
    std::vector<int> between;
    for (int n = s.Low + 1; n < s.High; ++n)
      if (n % both == 0) between.push_back(n);
    ASSERT_EQ(between, std::vector<int>{s.Nuts}) << seed;
    ASSERT_EQ(s.DrawerWord, DrawerWordAfter(s.NutsA));
  }
  // The noun follows Ukrainian number agreement: 1 and 21 take one form, 4 and 22 a second, the
  // others a third. 11 and 14 check that the teens do not follow their last digit.
  struct Case {
    int count;
    const char* word;
  } cases[] = {{4, " шухлядки"},  {6, " шухлядок"},  {9, " шухлядок"},  {10, " шухлядок"},
               {14, " шухлядок"}, {15, " шухлядок"}, {21, " шухлядку"}, {22, " шухлядки"},
               {25, " шухлядок"}, {11, " шухлядок"}, {1, " шухлядку"},  {49, " шухлядок"}};
  for (const Case& c : cases) EXPECT_EQ(DrawerWordAfter(c.count), c.word) << c.count;
}

// ---- task 2's factor boxes --------------------------------------------------------------

TEST(CountEnteredFactor, AcceptsEachPrimeAsOftenAsItOccursAndNoComposite) {
  Kr1Numbers s;
  SetProduct(s, kSevenFactors);
  for (int v : {11, 7, 5, 3, 3, 2, 2}) EXPECT_TRUE(CountEnteredFactor(s, v)) << v;
  EXPECT_FALSE(CountEnteredFactor(s, 2));  // a third 2

  // A new object is needed because the first has used up all its factors. 4 divides the product
  // but is composite, so it is refused like 13 and 1.
  Kr1Numbers t;
  SetProduct(t, kSevenFactors);
  EXPECT_FALSE(CountEnteredFactor(t, 4));
  EXPECT_FALSE(CountEnteredFactor(t, 13));
  EXPECT_FALSE(CountEnteredFactor(t, 1));
  EXPECT_EQ(t.Uses, (std::array<int, 6>{}));  // values not in the product count nothing
  for (int v : {2, 2, 2}) CountEnteredFactor(t, v);
  // The surplus 2 was counted, so no later 2 is accepted either.
  EXPECT_FALSE(CountEnteredFactor(t, 2));
  EXPECT_TRUE(CountEnteredFactor(t, 3));
}

TEST(FactorBoxRight, ReadsTheBoxByTheStrictConversion) {
  struct Case {
    const char* text;
    bool right;
  } cases[] = {
      {"2", true},
      {"02", true},
      {" 2", true},
      {"+2", true},
      {"$2", true},
      {"0x2", true},
      {"2 ", false},
      {"2,", false},
      {"", false},
      {"  ", false},
      {"4294967298", false},  // beyond 32 bits, not wrapped round to
                              // 2
      {"-2", false},
      {"2.0", false},
  };
  for (const Case& c : cases) {
    // Each text gets new numbers because a judged 2 is counted. With shared numbers the third
    // correct spelling would already fail, as the product holds only two 2s.
    Kr1Numbers s;
    SetProduct(s, kSevenFactors);
    EXPECT_EQ(FactorBoxRight(s, c.text), c.right) << '"' << c.text << '"';
  }
}

TEST(TForm3, FactorBoxesAreJudgedInBoxOrderWithTheListUnderThemOnAnError) {
  struct Case {
    std::vector<std::string> boxes;
    std::vector<int> red;
    bool listShown;
  } cases[] = {
      {{"11", "7", "5", "3", "3", "2", "2", "", ""}, {}, false},
      {{"2", "2", "2", "3", "3", "5", "7", "", ""}, {3}, true},
      {{"2", "2", "2", "2", "3", "3", "5", "", ""}, {3, 4}, true},
      {{"4", "3", "3", "5", "7", "11", "", "", ""}, {1, 7}, true},
      {{"2", "2", "3", "3", "5", "7", "11", "2", ""}, {8}, true},   // surplus after seven
      {{"2", "2", "3", "3", "5", "7", "11", "", "5"}, {9}, false},  // the last box brings no list
      {{"2", "2", "3", "3", "5", "7", "11", " ", " "}, {8, 9}, true},
  };
  // In the fourth row 4 is refused and box 7 is red for being empty, since seven factors are due.
  // The last row shows that a space, unlike an empty text, counts as an entry in boxes 8 and 9.
  for (const Case& c : cases) {
    Page page(1);
    // The page has already drawn and shown its own numbers. The check judges by Numbers, so
    // replacing them now is enough, although the caption keeps the drawn product.
    SetProduct(page.window.Numbers, kSevenFactors);
    for (int box = 1; box <= 9; ++box) Type(page.window.Edit(box), c.boxes[box - 1]);
    Press(page.window.Button(2));
    std::vector<int> red;
    for (int box = 1; box <= 9; ++box)
      if (page.window.Edit(box).Color() == clRed) red.push_back(box);
    EXPECT_EQ(red, c.red) << c.boxes[0] << " " << c.boxes[2];
    // The list gives the factors in drawing order in labels 39 to 45. A product of seven factors
    // leaves labels 46 and 47 with nothing to show.
    for (int i = 1; i <= 7; ++i)
      EXPECT_EQ(page.window.Label(38 + i).Caption(),
                c.listShown ? std::to_string(kSevenFactors[i - 1]) : "");
    EXPECT_EQ(page.window.Label(46).Caption(), "");
    EXPECT_EQ(page.window.Label(47).Caption(), "");
  }
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm3, APupilWhoAnswersFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Page page(seed);
    AnswerEverythingRight(page.window);
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(48).Caption(), "Помилок 0%") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::CheckBox, 1, 32) +
                  RedCount(page.window, ControlKind::Edit, 1, 15) +
                  RedCount(page.window, ControlKind::ComboBox, 1, 1),
              0)
        << seed;
  }
}

TEST(TForm3, AnUntouchedPageCountsEveryMultipleFactorAnswerAndKeyDigit) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Page page(seed);
    const Kr1Numbers& s = page.window.Numbers;
    // An empty page misses every factor, the six answers in boxes 10 to 15 and the one list, hence
    // + 7. An unticked box is an error only where a tick was due, so the multiples and the fitting
    // digits are added below.
    int expected = s.FactorCount + 7;
    for (int k = 1; k <= 6; ++k)
      expected += (s.Set1[k] % s.Divisor1 == 0) + (s.Set2[k] % s.Divisor2 == 0);
    for (int digit = 0; digit <= 9; ++digit)
      expected += ((s.StarNumber * 10 + digit) % s.StarDivisor1 == 0) +
                  ((s.StarNumber * 10 + digit) % s.StarDivisor2 == 0);
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Frame.Errors(), expected) << seed;
    // The full count is 12 number boxes, the factors, 6 edits, 1 list and 20 digit boxes, which
    // makes the factors + 39. Integer division drops the remainder.
    const int percent = expected * 100 / (s.FactorCount + 39);
    EXPECT_EQ(page.window.Label(48).Caption(), "Помилок " + std::to_string(percent) + "%") << seed;
    EXPECT_EQ(page.window.Label(48).Color(), clYellow);
    // Marked red, then disabled: the marks stay visible.
    EXPECT_EQ(page.window.Edit(10).Color(), clRed);
    EXPECT_EQ(page.window.Label(19).Caption(), std::to_string(s.Gcd1));
    EXPECT_EQ(page.window.Label(28).Caption(), std::to_string(s.SharedPrime));
    EXPECT_EQ(page.window.Label(38).Caption(), std::to_string(s.Nuts));
    for (int n = 1; n <= 32; ++n) EXPECT_FALSE(page.window.CheckBox(n).Enabled()) << n;
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(page.window.Edit(n).Enabled()) << n;
    EXPECT_FALSE(page.window.ComboBox(1).Enabled());
    EXPECT_FALSE(page.window.Button(2).Enabled());
  }
}

TEST(TForm3, EveryItemWrongWithBothSurplusBoxesGoesPastAHundred) {
  // All 12 + 9 + 6 + 1 + 20 = 48 items are wrong, but the percentage is taken of a total with only
  // the 7 or 8 factors due: 4800 / 46 gives 104 and 4800 / 47 gives 102.
  for (auto [count, percent] : {std::pair{7, 104}, std::pair{8, 102}}) {
    Page page(SeedWithFactorCount(count));
    ASSERT_EQ(page.window.Numbers.FactorCount, count);
    AnswerEverythingWrong(page.window);
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Frame.Errors(), 48);
    EXPECT_EQ(page.window.Label(48).Caption(), "Помилок " + std::to_string(percent) + "%");
  }
}

TEST(TForm3, TheCheckAppendsTheExactLineTimedFromProgramStart) {
  Page page(7);
  // Text already in the file must survive ahead of the new line. The time spent comes to 3600 +
  // 312 = 3912 seconds.
  page.folder.Write("stat.txt", "earlier\r\n");
  page.clock.AdvanceSeconds(3600 + 312);  // opened an hour after start-up
  AnswerEverythingRight(page.window);
  Press(page.window.Button(2));
  const std::string expected =
      "earlier\r\n"
      "\xE4\xE0\xF2\xE0 14.12.2026 \xF7\xE0\xF1 \xEF\xEE\xF7\xE0\xF2\xEA\xF3 9:05:07 "
      "\xEF\xEE\xEC\xE8\xEB\xEE\xEA 0% \xF7\xE0\xF1 \xE2\xE8\xEA\xEE\xED\xE0\xED\xED\xFF 3912"
      "\x20\x63\x20\xCA\x2E\xF0\x2E\xB9\x31\x20\xC2\xE0\x70\xB3\xE0\xED\xF2\x20\xB9\x20\x2B\x20"
      "\r\n";
  EXPECT_EQ(page.folder.Read("stat.txt"), expected);
  EXPECT_TRUE(page.boxes.Messages().empty());
}

TEST(TForm3, ThePageIsBuiltAtCreationWithItsDumpButtonHidden) {
  Page page(5);
  TForm3& f = page.window;
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота № 1");
  EXPECT_EQ(f.Button(2).Caption(), "Перевірка");
  EXPECT_EQ(f.Label(48).Caption(), "");
  for (int mark = 39; mark <= 47; ++mark) EXPECT_EQ(f.Label(mark).Caption(), "");
  EXPECT_EQ(f.Label(16).Caption(),
            "2. Розкладіть число " + std::to_string(f.Numbers.Product) + " на прості множники");
  EXPECT_EQ(f.ComboBox(1).ItemIndex(), -1);
  // The line prepared at opening stops just before the percentage, which the check adds together
  // with the rest.
  EXPECT_EQ(f.Frame.Clock().Timing().PendingResultLine,
            "дата 14.12.2026 час початку 9:05:07 помилок ");
  EXPECT_EQ(f.PageWidth(), 1017);
  EXPECT_EQ(f.PageHeight(), 705);
}
