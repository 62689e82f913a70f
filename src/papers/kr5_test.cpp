/*
 * Checks the generators on their own and then the whole window as a pupil would use it. Generator
 * tests run either over many seeds, to test rules that must hold for any draw, or over scripted
 * random outcomes, to pin exact results and fallbacks. Window tests build a Page, type and choose
 * answers through AnswerAll, press button 2 and look at marks, colours and the log. RightAnswers
 * solves the tasks from the captions rather than from Numbers, so a page whose text disagrees with
 * its stored answers fails.
 */
#include "papers/kr5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 2000;

std::vector<std::string> Texts(const MixedTexts& t) {
  return {t.Whole, t.Numerator, t.Denominator};
}

using Page = KrPage<TForm7>;

// What a pupil types and chooses, worked out from the page's own texts.
struct Answers {
  // The outer index is the item and the inner one its edits, so item 3, the equation, holds three
  // texts and the others one.
  std::vector<std::vector<std::string>> edits;  // items 1 to 4 and 6
  int ore = -1;
};
// The first edit of each item. Item 3 fills edits 4 to 6, which is why the next entry is 7.
const int kItemEdits[] = {1, 2, 3, 4, 7};

Answers RightAnswers(TForm7& f) {
  // Values are read as integer tenths, and index 0 is the task's own number, so the data starts at
  // index 1.
  const auto sunflower = DecimalsIn(f.Label(3).Caption(), 1);  // "1.", b, a
  const long long seeds = DecimalsIn(f.Label(4).Caption(), 1)[0];
  // The rule of three on the printed masses: with 143, 10 and 70 tenths it gives 143·70/10 = 1001
  // tenths, the same as b·c in the generator.
  const Q sunflowerNeeded = Q(sunflower[1] * seeds, sunflower[2]);
  const auto flats = Integers(f.Label(6).Caption());  // "2.", A, B
  const Q allFlats = Q(flats[1] * 100, flats[2]);
  const auto price = Integers(f.Label(9).Caption());  // "3.", old, new
  const Q rise = Q((price[2] - price[1]) * 100, price[1]);
  const auto left = Integers(f.Label(13).Caption());  // a, b of "aX-b"
  // Solves (aX - b)/c = d/e from the labels as X = (d/e·c + b)/a.
  const Q x = (FractionIn(f, 15, 16) * Q(NumberIn(f, 14)) + Q(left[1])) / Q(left[0]);
  const auto ores = DecimalsIn(f.Label(20).Caption(), 1);  // "5.", 10a, a·b, 10c, c·d
  // Iron divided by ore for each sort. Just the order of the two shares matters, so a scale common
  // to both has no effect.
  const Q first = Q(ores[2], ores[1]), second = Q(ores[4], ores[3]);
  const Q percent = Q(10000, Integers(f.Label(23).Caption())[1]);
  // Four of the answers are typed from their numerators alone, so a denominator other than 1 would
  // silently give a wrong text; this catches it first.
  EXPECT_TRUE(sunflowerNeeded.d == 1 && allFlats.d == 1 && rise.d == 1 && percent.d == 1);
  return {{{CommaText(sunflowerNeeded.n, 1, true)},
           {std::to_string(allFlats.n)},
           {std::to_string(rise.n)},
           WriteMixed(x, false).Texts(),
           {std::to_string(percent.n)}},
          second < first ? 0 : 1};
}

void AnswerAll(TForm7& f, const Answers& answers) {
  for (size_t item = 0; item < answers.edits.size(); ++item)
    TypeInto(f, kItemEdits[item], answers.edits[item]);
  // A negative choice leaves the list as it was, with nothing selected.
  if (answers.ore >= 0) Choose(f.ComboBox(1), answers.ore);
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(TForm7Generators, MassesAreWrittenInTenthsWithoutAZeroTenth) {
  // The cases cover a mass below 1 kg, whole kilograms, where the comma and the zero are dropped,
  // and masses above 100 kg.
  const std::pair<int, const char*> cases[] = {{8, "0,8"},     {49, "4,9"},   {10, "1"},
                                               {20, "2"},      {175, "17,5"}, {1001, "100,1"},
                                               {1024, "102,4"}};
  for (auto [tenths, text] : cases) EXPECT_EQ(TenthsText(tenths), text) << tenths;
}

TEST(TForm7Generators, TheSunflowerSeedsScaleWithTheirMass) {
  // The products of two of 2, 3, 5 and of two of 7, 11, 13, which pins the index ranges of the
  // draws.
  const std::set<int> as = {4, 6, 9, 10, 15, 25}, bs = {49, 77, 91, 121, 143, 169};
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr5Numbers s;
    MakeSunflowerProblem(s);
    ASSERT_TRUE(as.count(s.SunflowerA) && bs.count(s.SunflowerB)) << seed;
    ASSERT_EQ(s.SunflowerAnswer, CommaText(s.SunflowerB * s.SunflowerC, 1, true)) << seed;
  }
  // The draws are the raw random outcomes in the order the generator asks for them: two for a, two
  // for b, one for c. In the first row 0 and 20 pick 2 and 5, 10 and 20 pick 11 and 13, and 30
  // picks 7.
  const struct {
    std::vector<int> draws;
    std::string answer, seeds;
  } cases[] = {
      {{0, 20, 10, 20, 30}, "100,1", "7"},   // a = 10, b = 143, c = 7
      {{0, 0, 20, 20, 30}, "118,3", "2,8"},  // a = 4, b = 169, c = 7
      {{0, 20, 0, 0, 0}, "9,8", "2"},        // a = 10, b = 49, c = 2
  };
  for (const auto& c : cases) {
    RandomScope scripted(c.draws);
    Kr5Numbers s;
    MakeSunflowerProblem(s);
    EXPECT_EQ(s.SunflowerAnswer, c.answer);
    EXPECT_EQ(TenthsText(s.SunflowerA * s.SunflowerC), c.seeds);
  }
}

TEST(TForm7Generators, PercentagesAreWholeNumbersOfTheShownAmounts) {
  std::set<int> rows;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr5Numbers s;
    MakeFlatsProblem(s);
    MakePriceRiseProblem(s);
    MakePercentInverseTask(s);
    // Drawn values run from 10 to 39, and an even one is raised by 1, so 11 is the lowest
    // possible.
    ASSERT_TRUE(s.FlatsB % 2 == 1 && s.FlatsB >= 11 && s.FlatsB <= 39) << seed;
    ASSERT_TRUE(Q(s.FlatsA * 100, s.FlatsB) == Q(s.FlatsAnswer)) << seed;
    ASSERT_TRUE(Q((s.PriceNew - s.PriceOld) * 100, s.PriceOld) == Q(s.PriceAnswer)) << seed;
    ASSERT_EQ(s.PercentShown * s.PercentAnswer, 10000) << seed;
    rows.insert(s.PercentShown);
  }
  // Comparing the whole set shows both that each of the seven amounts turns up and that the
  // leading 0 of the table does not.
  EXPECT_EQ(rows, (std::set<int>{200, 400, 500, 1000, 2000, 2500, 5000}));
}

TEST(TForm7Generators, TheProportionsRootSatisfiesItsEquation) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr5Numbers s;
    MakeProportionEquation(s);
    // A gcd with a single prime factor means the two denominators share one prime and no more,
    // which holds because the three indices are distinct.
    ASSERT_EQ(PrimeFactors(std::gcd(s.EquationC, s.EquationE)).size(), 1u) << seed;
    const Q x = Q(s.EquationB * s.EquationE + s.EquationC * s.EquationD, s.EquationA * s.EquationE);
    // Puts the root back into the equation in exact fractions, so no rounding can hide an error.
    ASSERT_TRUE((Q(s.EquationA) * x - Q(s.EquationB)) / Q(s.EquationC) ==
                Q(s.EquationD, s.EquationE))
        << seed;
    ASSERT_EQ(Texts(s.EquationResult), WriteMixed(x, false).Texts()) << seed;
  }
  // a = b = 2, d = 5, c = 6, e = 15: X = 2 with both fraction texts empty.
  RandomScope scripted(std::vector<int>{10, 0, 0, 3, 0, 0});
  Kr5Numbers s;
  // The outcomes 10, 0, 0 pick the primes 3, 2 and 5, then 3, 0, 0 give d = 5 and a = b = 2. The
  // root is (2·15 + 6·5)/(2·15) = 60/30.
  MakeProportionEquation(s);
  EXPECT_EQ(s.EquationC, 6);
  EXPECT_EQ(s.EquationE, 15);
  EXPECT_EQ(Texts(s.EquationResult), (std::vector<std::string>{"2", "", ""}));
}

TEST(TForm7Generators, TheOresNeverShareANumberAndTheirPercentagesDiffer) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr5Numbers s;
    MakeOreProblem(s);
    ASSERT_TRUE(s.OreA * s.OreB % 10 != 0 && s.OreC * s.OreD % 10 != 0) << seed;
    const std::set<int> first = {s.OreA, s.OreB};
    ASSERT_TRUE(!first.count(s.OreC) && !first.count(s.OreD)) << seed;
    ASSERT_EQ(s.OreIndex, s.OreB > s.OreD ? 0 : 1) << seed;
    ASSERT_EQ(s.OreCorrection,
              std::to_string(s.OreB) + (s.OreB > s.OreD ? ">" : "<") + std::to_string(s.OreD));
  }
  // 32 is the highest number an ore can hold, so this is the largest mass of iron the page can
  // print.
  EXPECT_EQ(TenthsText(32 * 32), "102,4");
}

// Each ore is a pair of outcomes; a thousand pairs that fail bring the fixed pair.
TEST(TForm7Generators, AnOreWhoseDrawsAllFailTakesItsFallback) {
  // Appends the same failing pair a thousand times, the generator's limit of tries. The starting
  // draws come first, so a valid first ore can precede the failures. Outcomes are 11 below the
  // numbers they produce: 4 and 1 mean 15 and 12.
  auto failing = [](std::vector<int> draws, int c, int d) {
    for (int k = 0; k < 1000; ++k) draws.insert(draws.end(), {c, d});
    return draws;
  };
  const struct {
    const char* what;
    std::vector<int> draws;
    int a, b, c, d;
  } cases[] = {
      // 15·12 is a multiple of 10 a thousand times: 11, 12; then 13 and 17 pass.
      {"first ore",
       [&] {
         auto draws = failing({}, 4, 1);
         draws.insert(draws.end(), {2, 6});
         return draws;
       }(),
       11, 12, 13, 17},
      {"second ore", failing({0, 1}, 0, 0), 11, 12, 13, 14},
      // 13 and 14 are taken by the first ore: counted up from 11.
      {"second ore after 13, 14", failing({2, 3}, 2, 0), 13, 14, 11, 11},
      {"second ore after 11, 13", failing({0, 2}, 0, 0), 11, 13, 12, 12},
  };
  for (const auto& c : cases) {
    RandomScope scripted(c.draws);
    Kr5Numbers s;
    MakeOreProblem(s);
    EXPECT_EQ(s.OreA, c.a) << c.what;
    EXPECT_EQ(s.OreB, c.b) << c.what;
    EXPECT_EQ(s.OreC, c.c) << c.what;
    EXPECT_EQ(s.OreD, c.d) << c.what;
    EXPECT_NE(s.OreB, s.OreD) << c.what;
    // The script must be used up exactly: one more draw throws, which shows that the generator
    // made all its tries and that the fallback itself draws nothing.
    EXPECT_THROW(Random(2), std::logic_error) << c.what;
  }
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm7, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Page page(seed);
    AnswerAll(page.window, RightAnswers(page.window));
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(2).Caption(), "Помилок 0%") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 7), 0) << seed;
    // The list is checked apart from the edits because RedCount is asked here about edits alone.
    EXPECT_NE(page.window.ComboBox(1).Color(), clRed) << seed;
  }
}

TEST(TForm7, AnUntouchedPageHasEveryItemWrongAndLogsTheLine) {
  Page page(3);
  Kr5Numbers& s = page.window.Numbers;
  // Replacing the result after the page is built works because the check reads Numbers when the
  // button is pressed. A root below 1 is fixed here so that the "0" mark can be tested.
  s.EquationResult = {"", "3", "4"};
  // The clock is moved by hand, and these 59 seconds reappear as the duration in the logged line.
  page.clock.AdvanceSeconds(59);
  Press(page.window.Button(2));
  TForm7& f = page.window;
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(f.Label(2).Color(), clYellow);
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 7), 7);
  EXPECT_EQ(f.ComboBox(1).Color(), clRed);
  EXPECT_EQ(f.Label(5).Caption(), s.SunflowerAnswer);
  EXPECT_EQ(f.Label(17).Caption(), "0");  // an empty whole part is marked as 0
  EXPECT_EQ(f.Label(18).Caption(), "3");
  EXPECT_EQ(f.Label(22).Caption(), s.OreCorrection);
  EXPECT_EQ(f.Label(25).Caption(), std::to_string(s.PercentAnswer) + "%");
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(f.Edit(n).Enabled());
  EXPECT_FALSE(f.ComboBox(1).Enabled());
  EXPECT_FALSE(f.Button(2).Visible());
  // The log is stored in Windows-1251, so it is converted before being compared with the UTF-8
  // literal.
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 59 "
            "c К.р.№5 Ваpіант № + \r\n");
}

TEST(TForm7, EachItemIsJudgedByItsExactTextOrChoice) {
  struct Case {
    const char* what;
    int item;  // 0 .. 4 the edits' items, 5 the list
    std::vector<std::string> typed;
    int choice;
    bool wrong;
  } cases[] = {
      {"the seeds with a comma", 0, {"100,1"}, 0, false},
      {"the seeds with a dot", 0, {"100.1"}, 0, true},
      {"a root below 1 with its whole box empty", 3, {"", "3", "4"}, 0, false},
      {"a root below 1 with 0 typed", 3, {"0", "3", "4"}, 0, true},
      {"the per cent typed with its sign", 4, {"50%"}, 0, true},
      {"no ore chosen", 5, {}, -1, true},
      {"the other ore", 5, {}, 1, true},
  };
  for (const Case& c : cases) {
    Page page(5);
    // The stored answers are overwritten with fixed ones, so the captions no longer match them.
    // RightAnswers still supplies the items left alone, and the four overwritten ones are set by
    // hand below.
    Kr5Numbers& s = page.window.Numbers;
    s.SunflowerAnswer = "100,1";
    s.EquationResult = {"", "3", "4"};
    s.PercentAnswer = 50;
    s.OreIndex = 0;
    Answers answers = RightAnswers(page.window);
    answers.edits[0] = {"100,1"};
    answers.edits[3] = {"", "3", "4"};
    answers.edits[4] = {"50"};
    answers.ore = 0;
    if (c.item < 5) answers.edits[c.item] = c.typed;
    if (c.item == 5) answers.ore = c.choice;
    AnswerAll(page.window, answers);
    Press(page.window.Button(2));
    const int red = RedCount(page.window, ControlKind::Edit, 1, 7) +
                    RedCount(page.window, ControlKind::ComboBox, 1, 1);
    // A wrong item turns all its edits red, not just the differing one: "0", "3", "4" against an
    // empty whole part gives 3. The ore cases type nothing, so the maximum with 1 accounts for the
    // list.
    EXPECT_EQ(red, c.wrong ? std::max<int>(1, c.typed.size()) : 0) << c.what;
    // One wrong item of six is 16.67 per cent, and the page shows it cut to 16.
    EXPECT_EQ(page.window.Label(2).Caption(), c.wrong ? "Помилок 16%" : "Помилок 0%") << c.what;
    if (c.item == 3 && c.wrong) {
      EXPECT_EQ(page.window.Label(17).Caption(), "0");
    }
  }
}

TEST(TForm7, ThePageIsBuiltAtCreationAndItsBarsLoadLast) {
  Page page(8);
  TForm7& f = page.window;
  EXPECT_TRUE(page.boxes.Messages().empty());
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №5");
  EXPECT_EQ(f.Label(2).Caption(), "");
  EXPECT_EQ(f.ComboBox(1).Items(), (std::vector<std::string>{"в першій", "в другій"}));
  // -1 means nothing is selected, so the pupil starts without a default choice.
  EXPECT_EQ(f.ComboBox(1).ItemIndex(), -1);
  EXPECT_EQ(f.Image(1).PictureFile(), "kr\\chdr.bmp");
  EXPECT_EQ(f.Image(1).Width(), 57);
  EXPECT_EQ(f.Image(3).PictureFile(), "kr\\chdr2.bmp");

  // With the first bar missing there is one message and no image has a picture, so the failure
  // stops the later loads too. The last check shows that the captions were written before it.
  Page without(8, {.Missing = {"kr/chdr.bmp"}});
  ASSERT_EQ(without.boxes.Messages().size(), 1u);
  EXPECT_NE(without.boxes.Messages()[0].find("/kr/chdr.bmp"), std::string::npos);
  for (int image = 1; image <= 3; ++image) EXPECT_FALSE(without.window.Image(image).HasPicture());
  EXPECT_EQ(without.window.Label(16).Caption(), std::to_string(without.window.Numbers.EquationE));
}
