/*
 * Tests the generators over many seeds and by scripted draws, then the window as a pupil uses it.
 * The seeded tests recompute each rule from the generated fields. The window tests open a page,
 * type answers, press button 2 and read back colours, captions and the log line. RightAnswers
 * takes its numbers from the captions and given cells instead of from the stored answers, so a
 * page that shows one task and checks another fails. Its result and kGroupEdits are parallel lists
 * in check order, which AnswerAll joins by index.
 */
#include "papers/kr6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

// The generator tests walk seeds 1 to 2000, and most of their assertions print the seed, so a
// failing page can be drawn again.
constexpr std::uint32_t kSeeds = 2000;

using Page = KrPage<TForm8>;

// The cards 1 .. cards with a property, counted one by one.
Q CountedChance(int cards, const std::string& property) {
  // Text that matches none of the three named properties falls through to the multiples of 5, so a
  // misspelt or untrimmed property gives a wrong count instead of an error. With ten cards, "число
  // кратне 3" counts 3, 6 and 9 and gives 3/10.
  int count = 0;
  for (int card = 1; card <= cards; ++card) {
    const bool has = property == "парне число"      ? card % 2 == 0
                     : property == "непарне число"  ? card % 2 == 1
                     : property == "число кратне 3" ? card % 3 == 0
                                                    : card % 5 == 0;
    count += has;
  }
  return Q(count, cards);
}

// Drops trailing spaces only. CountedChance compares whole strings, so one space left at the end
// would send the property to its last branch.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Numerator first, then denominator, the order of the two edits of a chance group (7 and 8, 9 and
// 10).
std::vector<std::string> FractionTexts(Q q) { return {std::to_string(q.n), std::to_string(q.d)}; }

// Works every task out from the page's own texts, as a pupil would.
std::vector<std::vector<std::string>> RightAnswers(TForm8& f) {
  // The numbers come back in tenths, so the product of two of them is in hundredths: 12 · 15 = 180
  // is written "1,80".
  const auto travel = DecimalsIn(f.Label(3).Caption(), 1);  // "1.", a, b
  // Index 1 steps over the task's own number at the head of the caption; the radius is read in
  // hundredths.
  const long long radius = DecimalsIn(f.Label(6).Caption(), 2)[1];
  const long long area = Integers(f.Label(9).Caption())[1];
  const auto split = Integers(f.Label(12).Caption());  // "4.", T, p1, p2, p3
  // A share is T · p / parts. The products below are formed before the division, so no remainder
  // is lost on the way.
  const long long parts = split[2] + split[3] + split[4];
  const auto cards = Integers(f.Label(17).Caption());  // "5.", h, 1, h
  const std::string first = f.Label(18).Caption(), second = f.Label(19).Caption();
  const std::string marker = "написано 1) ";
  const Q chance1 = CountedChance(static_cast<int>(cards[1]),
                                  Trimmed(first.substr(first.find(marker) + marker.size())));
  // The second property starts after a lead of three bytes, and here it runs to the end of the
  // caption.
  const Q chance2 = CountedChance(static_cast<int>(cards[1]), second.substr(3));
  // Reads a given table cell in tenths. at(0) throws when the cell holds no number, so a blank
  // given cell stops the test.
  auto cell = [&](int edit) { return DecimalsIn(f.Edit(edit).Text(), 1).at(0); };
  // Edits 12 to 15 hold the m row and 17 to 20 the n row below it. The second column is the only
  // one with both cells given, so n/m there yields the factor for the other three.
  const Q factor = Q(cell(18), cell(13));
  const Q n1 = factor * Q(cell(12)), m3 = Q(cell(19)) / factor, n4 = factor * Q(cell(15));
  const auto three = Integers(f.Label(28).Caption());  // "7.", S, a, b, c, d
  // Both ratios are brought to a common n: m:n:q = ac : bc : bd. For 2:3 and 4:5 that is 8:12:15,
  // and S = 70 then gives t = 2 and the parts 16, 24, 30.
  const long long m = three[2] * three[4], n = three[3] * three[4], q = three[3] * three[5];
  const long long t = three[1] / (m + n + q);
  // Only numerators go into the answers below and t came from an integer division, so both have to
  // be exact for the list to mean anything.
  EXPECT_TRUE(n1.d == 1 && m3.d == 1 && n4.d == 1 && t * (m + n + q) == three[1]);
  // One entry per group, in the order of kGroupEdits. The circumference takes π as 3,14: 628 · r
  // is in ten-thousandths and + 50 rounds it to hundredths, so r = 102 gives 64056, then 641,
  // "6,41". The area takes π as 3,1 and needs no rounding: 31 · 25 = 775 is "77,5".
  return {
      {CommaText(travel[1] * travel[2], 2)},
      {CommaText((628 * radius + 50) / 100, 2)},
      {CommaText(31 * area * area, 1)},
      {std::to_string(split[1] * split[2] / parts), std::to_string(split[1] * split[3] / parts),
       std::to_string(split[1] * split[4] / parts)},
      FractionTexts(chance1),
      FractionTexts(chance2),
      {CommaText(n1.n, 1)},
      {CommaText(m3.n, 1)},
      {CommaText(n4.n, 1)},
      {std::to_string(t * m), std::to_string(t * n), std::to_string(t * q)},
  };
}

// The first edit of each group, in check order.
const int kGroupEdits[] = {1, 2, 3, 4, 7, 9, 17, 14, 20, 21};

// A group with several texts fills consecutive edits from its first one. There must be no more
// answers than the ten entries of kGroupEdits.
void AnswerAll(TForm8& f, const std::vector<std::vector<std::string>>& answers) {
  for (size_t group = 0; group < answers.size(); ++group)
    TypeInto(f, kGroupEdits[group], answers[group]);
}

}  // namespace

// ---- generators -----------------------------------------------------------------------

TEST(TForm8Generators, TimesAndCirclesAreWrittenWithTheirDecimals) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr6Numbers s;
    MakeTravelTimeTask(s);
    MakeCircumferenceTask(s);
    MakeCircleAreaTask(s);
    // No multiple of ten may be drawn, so both factors show a real digit after the comma.
    ASSERT_TRUE(s.TravelA % 10 != 0 && s.TravelB % 10 != 0 && s.TravelA >= 11) << seed;
    ASSERT_EQ(s.TravelAnswer, CommaText(s.TravelA * s.TravelB, 2)) << seed;
    const long long C = 628LL * s.CircleRadius;
    ASSERT_TRUE(s.CircleRadius >= 100 && s.CircleRadius <= 998 && s.CircleRadius % 5 != 0);
    // A 9 in the hundredths before rounding could carry into the tenths: radius 113 gives C =
    // 70964, which would round to 7,10.
    ASSERT_NE(C / 100 % 10, 9) << seed;
    ASSERT_EQ(s.CircumferenceAnswer, CommaText((C + 50) / 100, 2)) << seed;
    ASSERT_TRUE(s.AreaRadius >= 5 && s.AreaRadius <= 14 && s.AreaRadius != 10) << seed;
    ASSERT_EQ(s.AreaAnswer, CommaText(31 * s.AreaRadius * s.AreaRadius, 1)) << seed;
  }
  {
    RandomScope scripted(std::vector<int>{1, 4});  // 1,2 hours, 1,5 times the distance
    Kr6Numbers s;
    MakeTravelTimeTask(s);
    EXPECT_EQ(s.TravelAnswer, "1,80");
  }
  // Radius outcomes: r - 100; 1,05 is a multiple of 5 and 1,13 (C = 7,0964) ends its
  // hundredths in 9, so both are drawn again.
  const struct {
    std::vector<int> draws;
    int radius;
    std::string answer;
  } circles[] = {
      {{2}, 102, "6,41"},    {{1}, 101, "6,34"},  {{61}, 161, "10,11"},
      {{898}, 998, "62,67"}, {{59}, 159, "9,99"}, {{5, 13, 2}, 102, "6,41"},
  };
  for (const auto& c : circles) {
    RandomScope scripted(c.draws);
    Kr6Numbers s;
    MakeCircumferenceTask(s);
    EXPECT_EQ(s.CircleRadius, c.radius);
    EXPECT_EQ(s.CircumferenceAnswer, c.answer) << c.radius;
    // The script is used up by now, so a further draw throws. This proves that the generator took
    // every scripted outcome, including the two rejected ones in {5, 13, 2}.
    EXPECT_THROW(Random(2), std::logic_error);
  }
  // The outcomes 0 and 9 are the two ends of the range, radius 5 and radius 14: 31 · 196 = 6076
  // tenths.
  for (auto [outcome, answer] : {std::pair{0, "77,5"}, std::pair{9, "607,6"}}) {
    RandomScope scripted(std::vector<int>{outcome});
    Kr6Numbers s;
    MakeCircleAreaTask(s);
    EXPECT_EQ(s.AreaAnswer, answer);
  }
}

TEST(TForm8Generators, SharesAndPartsKeepTheirRatiosAndSum) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr6Numbers s;
    MakeProportionalSplitTask(s);
    MakeThreePartsTask(s);
    const auto& p = s.Ratio;
    ASSERT_EQ(std::set<int>(p.begin(), p.end()).size(), 3u) << seed;
    ASSERT_EQ(s.Shares[0] + s.Shares[1] + s.Shares[2], s.SplitTotal) << seed;
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(Q(s.Shares[i], s.SplitTotal) == Q(p[i], p[0] + p[1] + p[2])) << seed;

    // Together with the next assertion this makes a, b, c and d four different numbers.
    const std::set<int> ab = {s.PartsA, s.PartsB};
    ASSERT_TRUE(ab.size() == 2 && s.PartsC != s.PartsD) << seed;
    ASSERT_TRUE(!ab.count(s.PartsC) && !ab.count(s.PartsD)) << seed;
    ASSERT_EQ(s.Parts[0] + s.Parts[1] + s.Parts[2], s.PartsTotal) << seed;
    ASSERT_TRUE(Q(s.Parts[0], s.Parts[1]) == Q(s.PartsA, s.PartsB)) << seed;
    ASSERT_TRUE(Q(s.Parts[1], s.Parts[2]) == Q(s.PartsC, s.PartsD)) << seed;
  }
}

TEST(TForm8Generators, ChancesAreTheCountedCardsInLowestTerms) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr6Numbers s;
    MakeCardProbabilityTask(s);
    ASSERT_TRUE(s.Cards % 2 == 0 && s.Cards >= 10 && s.Cards <= 18) << seed;
    ASSERT_NE(s.FirstKind, s.SecondKind) << seed;
    // Both chances must equal the plain count over the cards, numerator and denominator apart,
    // which also proves that they are reduced: 5 of 10 has to come out as 1/2.
    for (auto [kind, chance] :
         {std::pair{s.FirstKind, s.FirstChance}, std::pair{s.SecondKind, s.SecondChance}}) {
      const Q counted = CountedChance(s.Cards, CardPropertyText(kind));
      ASSERT_EQ(chance.Numerator(), counted.n) << seed;
      ASSERT_EQ(chance.Denominator(), counted.d) << seed;
    }
  }
  // Ten cards: the even ones 1/2, the multiples of 5 1/5, of 3 3/10, the odd ones 1/2.
  const struct {
    int first, second;
    long long n1, d1, n2, d2;
  } cases[] = {{1, 3, 1, 2, 1, 5}, {2, 4, 3, 10, 1, 2}};
  for (const auto& c : cases) {
    // The first outcome, 0, gives ten cards. After it the outcome (kind - 1) · 10 selects a kind,
    // so 0 and 20 pick kinds 1 and 3.
    RandomScope scripted(std::vector<int>{0, (c.first - 1) * 10, (c.second - 1) * 10});
    Kr6Numbers s;
    MakeCardProbabilityTask(s);
    EXPECT_EQ(s.FirstChance, ExactFraction(c.n1, c.d1));
    EXPECT_EQ(s.SecondChance, ExactFraction(c.n2, c.d2));
  }
  EXPECT_EQ(CardPropertyText(3), "число кратне 5");
}

TEST(TForm8Generators, TheTableIsDirectlyProportional) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr6Numbers s;
    MakeProportionTableTask(s);
    ASSERT_TRUE(s.TableFactor >= 2 && s.TableFactor <= 9 && s.TableFactor != 5) << seed;
    ASSERT_EQ(std::set<int>(s.M.begin(), s.M.end()).size(), 4u) << seed;
    for (int i = 0; i < 4; ++i) {
      // Neither the factor nor m is divisible by 5, so n is not either and never ends in 0: 3 ·
      // 4,7 = 14,1. A whole-looking cell such as 12,0 cannot arise, which matters because cells
      // are judged as exact text.
      ASSERT_TRUE(s.M[i] >= 10 && s.M[i] <= 98 && s.M[i] % 5 != 0) << seed;
      ASSERT_EQ(s.N[i], s.TableFactor * s.M[i]) << seed;
    }
  }
}

// ---- the window -----------------------------------------------------------------------

TEST(TForm8, APupilWhoWorksFromThePageGetsNoErrors) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Page page(seed);
    AnswerAll(page.window, RightAnswers(page.window));
    Press(page.window.Button(2));
    EXPECT_EQ(page.window.Label(2).Caption(), "Помилок 0%") << seed;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 23), 0) << seed;
    // The heading over the shares survives a right answer; a wrong group would have replaced it
    // with the expected share.
    EXPECT_EQ(page.window.Label(14).Caption(), "перша") << seed;
  }
}

TEST(TForm8, AnUntouchedPageHasEveryGroupWrongAndLogsTheLine) {
  Page page(3);
  const Kr6Numbers& s = page.window.Numbers;
  page.clock.AdvanceSeconds(86399);  // checked just before the same time next day
  Press(page.window.Button(2));
  TForm8& f = page.window;
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(f.Label(2).Color(), clYellow);
  // The ten groups hold 16 answer edits. The other seven of the 23 are the row names and given
  // cells of the table, which are never judged.
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 23), 16);
  EXPECT_NE(f.Edit(12).Color(), clRed);
  EXPECT_EQ(f.Label(8).Caption(), s.CircumferenceAnswer);
  // The headings give way to the expected shares and parts.
  EXPECT_EQ(f.Label(14).Caption(), std::to_string(s.Shares[0]));
  EXPECT_EQ(f.Label(16).Caption(), std::to_string(s.Shares[2]));
  EXPECT_EQ(f.Label(29).Caption(), std::to_string(s.Parts[0]));
  EXPECT_EQ(f.Label(23).Caption(), std::to_string(s.SecondChance.Denominator()));
  EXPECT_EQ(f.Label(26).Caption(), CommaText(s.M[2], 1));
  for (int n = 1; n <= 23; ++n) EXPECT_FALSE(f.Edit(n).Enabled()) << n;
  EXPECT_FALSE(f.Button(2).Visible());
  // The log is stored in code page 1251, so it is converted before the comparison with this UTF-8
  // literal.
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 86399 "
            "c К.р.№6 Ваpіант № + \r\n");
}

TEST(TForm8, AGroupIsOneItemJudgedByItsExactTexts) {
  struct Case {
    const char* what;
    int group;
    std::vector<std::string> typed;
    bool wrong;
  } cases[] = {
      {"the time with its trailing zero", 0, {"1,80"}, false},
      {"the time without it", 0, {"1,8"}, true},
      {"the time with a dot", 0, {"1.80"}, true},
      {"a table cell with a comma", 6, {"2,1"}, false},
      {"a table cell with a dot", 6, {"2.1"}, true},
      {"one share wrong", 3, {"200", "300", "401"}, true},
      {"one part wrong", 9, {"10", "15", "21"}, true},
  };
  for (const Case& c : cases) {
    Page page(5);
    // The numbers are replaced after the page was written. The captions still show the drawn
    // tasks, but the check compares with these values, so the four groups concerned need their
    // answers set by hand below.
    Kr6Numbers& s = page.window.Numbers;
    s.TravelAnswer = "1,80";
    s.N[0] = 21;
    s.Shares = {200, 300, 400};
    s.Parts = {10, 15, 20};
    auto answers = RightAnswers(page.window);
    answers[0] = {"1,80"};
    answers[6] = {"2,1"};
    answers[3] = {"200", "300", "400"};
    answers[9] = {"10", "15", "20"};
    // This has to follow the fixed answers above, or the right text would overwrite the case being
    // tried.
    answers[c.group] = c.typed;
    AnswerAll(page.window, answers);
    Press(page.window.Button(2));
    const int edits = static_cast<int>(c.typed.size());
    const int first = kGroupEdits[c.group];
    // A wrong group reddens all its edits, the right ones too: 200, 300, 401 marks three. The next
    // assertion shows that nothing else turned red, and the caption that three red edits still
    // count as one error of ten.
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, first, first + edits - 1),
              c.wrong ? edits : 0)
        << c.what;
    EXPECT_EQ(RedCount(page.window, ControlKind::Edit, 1, 23), c.wrong ? edits : 0) << c.what;
    EXPECT_EQ(page.window.Label(2).Caption(), c.wrong ? "Помилок 10%" : "Помилок 0%") << c.what;
  }
}

TEST(TForm8, ThePageIsBuiltAtCreationAndItsPicturesLoadLast) {
  Page page(8);
  TForm8& f = page.window;
  const Kr6Numbers& s = f.Numbers;
  EXPECT_TRUE(page.boxes.Messages().empty());
  EXPECT_FALSE(f.Button(3).Visible());
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №6");
  EXPECT_EQ(f.Label(31).Caption(), "q");
  EXPECT_EQ(f.Edit(11).Text(), "m");
  EXPECT_EQ(f.Edit(18).Text(), CommaText(s.N[1], 1));
  for (int cell : {11, 12, 13, 15, 16, 18, 19}) EXPECT_FALSE(f.Edit(cell).Enabled()) << cell;
  for (int cell : {14, 17, 20}) EXPECT_EQ(f.Edit(cell).Text(), "") << cell;
  EXPECT_EQ(f.Image(3).PictureFile(), "kr\\pi.bmp");
  EXPECT_EQ(f.PageWidth(), 1017);

  // Loading stops at the first missing file, so the images after it stay empty as well. Without
  // pi.bmp images 1 and 2 are filled and 3 and 4 are not, while the captions are already written.
  for (auto [missing, firstEmpty] : {std::pair{"kr/chdr2.bmp", 1}, std::pair{"kr/pi.bmp", 3}}) {
    Page without(8, {.Missing = {missing}});
    ASSERT_EQ(without.boxes.Messages().size(), 1u) << missing;
    EXPECT_NE(without.boxes.Messages()[0].find(missing), std::string::npos);
    for (int image = 1; image <= 4; ++image)
      EXPECT_EQ(without.window.Image(image).HasPicture(), image < firstEmpty) << image;
    EXPECT_EQ(without.window.Label(30).Caption(), "n");
  }
}

// The π over the "п" of "(число п" hides the letter and leaves the word after it. Task 3's
// picture stands where the letter is for a radius of one digit.
TEST(TForm8, EachPiSignHidesItsLetterAndLeavesTheNextWord) {
  std::uint32_t seed = 1;
  // Looks for a seed with a one-digit radius. The generators run in the same order as at creation,
  // because each one consumes draws that decide what the next one gets.
  while ([&] {
    RandomScope random(seed);
    Kr6Numbers s;
    MakeTravelTimeTask(s);
    MakeCircumferenceTask(s);
    MakeCircleAreaTask(s);
    return s.AreaRadius >= 10;
  }())
    ++seed;
  Page page(seed);
  const std::string bitmap = page.folder.Read("kr/pi.bmp");
  ASSERT_GE(bitmap.size(), 26u);
  // Reads the low 16 bits of a little-endian field of the BMP header, where the width is at byte
  // 18 and the height at byte 22. The casts to unsigned char keep bytes above 127 from turning
  // negative.
  auto field = [&](size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bitmap[at]) |
                            static_cast<unsigned char>(bitmap[at + 1]) << 8);
  };
  const int width = field(18), height = field(22);
  ASSERT_TRUE(width <= 25 && height <= 25) << "shown at its own size";
  for (auto [label, image] : {std::pair{6, 3}, std::pair{9, 4}}) {
    TLabel& text = page.window.Label(label);
    const std::string caption = text.Caption();
    // A byte offset, not a character count: a Cyrillic letter takes two bytes in UTF-8. So letter
    // + 2 ends just after "п", and letter + 5 takes in the space and the first letter of the next
    // word.
    const size_t letter = caption.find("(число п") + std::string("(число ").size();
    // Measures a text by putting it into the label itself, so that the label's own font applies.
    // The caption must be restored before the next use of the page.
    auto widthOf = [&](const std::string& shown) {
      text.SetCaption(shown);
      return text.Width();
    };
    const int letterRight = text.Left() + widthOf(caption.substr(0, letter + 2));
    const int letterLeft = letterRight - widthOf("п");
    const int nextLeft = text.Left() + widthOf(caption.substr(0, letter + 5)) - widthOf("о");
    text.SetCaption(caption);
    const int left = page.window.Image(image).Left();
    // The picture must start no later than the letter, reach at least its right edge and end
    // before the next word begins.
    EXPECT_LE(left, letterLeft) << label;
    EXPECT_GE(left + width, letterRight) << label;
    EXPECT_LT(left + width, nextLeft) << label;
  }
}
