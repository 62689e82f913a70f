/*
 * Checks the generators by exact fractions and the window by its captions, colours and result
 * file. Scripted RandomScope values force chosen draws and pin exact results, while long runs of
 * seeds test the rules that hold for whatever is drawn. Scripted values are consumed in the order
 * in which a generator draws, so reordering draws in the generator breaks these tests even if the
 * mathematics still holds.
 */
#include "papers/kr12.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/pages.h"
#include "testing/testing.h"

namespace {

using Page = KrPage<TForm13>;

// Expects an untouched page: the click toggles, so on a box already ticked it would take the tick
// away. Edit 9 is left empty because its text is not judged.
void AnswerRight(TForm13& f) {
  const Kr12Numbers& s = f.Numbers;
  Type(f.Edit(1), std::to_string(-s.TimesP));
  Type(f.Edit(2), "-");
  Type(f.Edit(3), "1");
  Type(f.Edit(4), std::to_string(s.M));
  Type(f.Edit(5), std::to_string(s.L2));
  Type(f.Edit(6), std::to_string(s.L3));
  Type(f.Edit(7), std::to_string(s.BoxS));
  Type(f.Edit(8), std::to_string(s.BoxC));
  Click(f.CheckBox(2));
}

}  // namespace

// ---- generators -------------------------------------------------------------------------

TEST(TForm13Generators, TheFirstExpressionIsMinusP) {
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    RandomScope random(seed);
    Kr12Numbers s;
    MakeFractionTimesSum(s);
    ASSERT_TRUE(s.TimesP == 3 || s.TimesP == 7 || s.TimesP == 11) << seed;
    // B must stay positive because the caption puts a plus before it, and neither decimal may end
    // in ,0.
    ASSERT_TRUE(s.TimesA % 10 != 0 && s.TimesB % 10 != 0 && s.TimesB > 0) << seed;
    const Q value = (Q(-s.TimesA, 10) + Q(s.TimesB, 10)) * (Q(s.TimesW) + Q(s.TimesN, s.TimesD));
    ASSERT_TRUE(value == Q(-s.TimesP)) << seed << ": " << value.Text();
  }
}

// Two values of b, four third numbers and three values of m give 24 combinations, listed in the
// order of the loops below.
TEST(TForm13Generators, TheQuotientsTwentyFourRowsAreTheTable) {
  struct Row {
    int b, W3, N3, D3, m, F, W1, T, D1, S, D2;
  } rows[] = {
      {11, 1, 5, 6, 2, 12, 1, 3, 4, 5, 6},    {11, 1, 5, 6, 3, 18, 1, 1, 6, 5, 9},
      {11, 1, 5, 6, 7, 42, 0, 1, 2, 5, 21},   {11, 1, 3, 8, 2, 16, 1, 1, 4, 9, 16},
      {11, 1, 3, 8, 3, 24, 0, 7, 8, 5, 12},   {11, 1, 3, 8, 7, 56, 0, 3, 8, 5, 28},
      {11, 1, 2, 9, 2, 18, 1, 1, 6, 5, 9},    {11, 1, 2, 9, 3, 27, 0, 7, 9, 10, 27},
      {11, 1, 2, 9, 7, 63, 0, 1, 3, 10, 63},  {11, 1, 1, 10, 2, 20, 1, 1, 20, 1, 2},
      {11, 1, 1, 10, 3, 30, 0, 7, 10, 1, 3},  {11, 1, 1, 10, 7, 70, 0, 3, 10, 1, 7},
      {13, 2, 1, 6, 2, 12, 1, 1, 1, 11, 12},  {13, 2, 1, 6, 3, 18, 1, 1, 3, 11, 18},
      {13, 2, 1, 6, 7, 42, 0, 25, 42, 2, 7},  {13, 1, 5, 8, 2, 16, 1, 1, 2, 11, 16},
      {13, 1, 5, 8, 3, 24, 1, 1, 24, 1, 2},   {13, 1, 5, 8, 7, 56, 0, 25, 56, 3, 14},
      {13, 1, 4, 9, 2, 18, 1, 1, 3, 11, 18},  {13, 1, 4, 9, 3, 27, 0, 25, 27, 4, 9},
      {13, 1, 4, 9, 7, 63, 0, 25, 63, 4, 21}, {13, 1, 3, 10, 2, 20, 1, 1, 4, 3, 5},
      {13, 1, 3, 10, 3, 30, 0, 5, 6, 2, 5},   {13, 1, 3, 10, 7, 70, 0, 5, 14, 6, 35},
  };
  int row = 0;
  for (int b : {11, 13})
    for (int k = 1; k <= 4; ++k)
      for (int mIndex = 1; mIndex <= 3; ++mIndex) {
        // row is raised here, so failure messages count rows from 1.
        const Row& want = rows[row++];
        // The three values steer b, the third number and m in turn: 60 selects 13 and 0 selects
        // 11, while 0, 10, 20 and 30 select the first to the fourth entry of a table.
        RandomScope scripted(std::vector<int>{b == 13 ? 60 : 0, 10 * (k - 1), 10 * (mIndex - 1)});
        Kr12Numbers s;
        MakeFractionQuotient(s);
        EXPECT_EQ(s.QuotientB, want.b) << row;
        EXPECT_EQ(s.D3, want.D3) << row;
        EXPECT_EQ(s.M, want.m) << row;
        EXPECT_EQ(s.F, want.F) << row;
        EXPECT_EQ(s.W1, want.W1) << row;
        EXPECT_EQ(s.T, want.T) << row;
        EXPECT_EQ(s.D1, want.D1) << row;
        EXPECT_EQ(s.S, want.S) << row;
        EXPECT_EQ(s.D2, want.D2) << row;
        // (W1 t/D1 - s/D2) : (-W3 N3/D3) = -1/m.
        const Q value = (Q(s.W1) + Q(s.T, s.D1) - Q(s.S, s.D2)) / (Q(0) - Q(s.W3) - Q(s.N3, s.D3));
        // W3 and N3 are not compared with the row directly; the quotient fixes their joint value.
        // In the first row 1 3/4 - 5/6 = 11/12, and 11/12 : (-11/6) = -1/2.
        EXPECT_TRUE(value == Q(-1, s.M)) << row << ": " << value.Text();
      }
}

TEST(TForm13Generators, EveryEquationOfTaskFourIsAnIdentity) {
  int identities = 0;
  for (int b = 6; b <= 9; ++b)
    for (int k = 1; k <= 8; ++k) {
      const std::string right = IdentityRightPiece(b, k);
      // Empty entries are skipped here, so the count after the loops is what notices a piece gone
      // missing.
      if (right.empty()) continue;
      ++identities;
      // left: (2b/10)(5X - k) = bX - (2b/10)k; right: R - (10,x - bX) = bX + R - 10,x.
      const long long R = right[0] - '0';
      // The four characters after "R-(" are the decimal, "10,2" in "9-(10,2-", read as 102 tenths.
      const long long inner = CommaNumbers(right.substr(3, 4)).at(0).Units;
      // Compares the constant terms in tenths, as bX is the same on both sides. For b = 6 and k =
      // 1, 10 * 9 - 102 = -12 and -2 * 6 * 1 = -12.
      EXPECT_EQ(10 * R - inner, -2 * b * k) << b << " " << k;
    }
  // The rows for b = 6, 7, 8 and 9 hold 7, 6, 5 and 4 pieces.
  EXPECT_EQ(identities, 22);
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    RandomScope random(seed);
    Kr12Numbers s;
    MakeIdentityEquation(s);
    ASSERT_NE(s.IdentityK, 5) << seed;
    // An empty piece would mean that k was drawn beyond the filled part of the row for b.
    ASSERT_FALSE(s.RightPiece.empty()) << seed << ": " << s.IdentityB << " " << s.IdentityK;
    // The factor is 2b/10, so b = 7 gives 2 * 7 - 10 = 4 and the text "1,4(5X-".
    ASSERT_EQ(s.LeftPiece, "1," + std::to_string(2 * s.IdentityB - 10) + "(5X-") << seed;
  }
}

TEST(TForm13Generators, TheWordProblemsComeOutWhole) {
  {
    // The draws give the prime 7, n = 1 + 2 = 3, t = 2 + 2 = 4 and the factor 2 + 10 = 12, so L1 =
    // 7 * 4 * 12.
    RandomScope scripted(std::vector<int>{10, 1, 2, 2});
    Kr12Numbers s;
    MakeWireProblem(s);
    EXPECT_EQ(s.L1, 336);
    EXPECT_EQ(s.L2, 144);
    EXPECT_EQ(s.L3, 360);
  }
  {
    // The draws give 5 + 20 = 25 kg in the second box, the ratio 4, and 9 + 1 = 10 kg taken.
    RandomScope scripted(std::vector<int>{5, 10, 9});
    Kr12Numbers s;
    MakeTangerineProblem(s);
    EXPECT_EQ(s.BoxS, 100);
    EXPECT_EQ(s.BoxC, 25);
    EXPECT_EQ(s.RatioText, "4 рази ");
  }
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    RandomScope random(seed);
    Kr12Numbers s;
    MakeWireProblem(s);
    MakeTangerineProblem(s);
    ASSERT_TRUE(Q(s.L2) == Q(s.L1) * Q(s.WireN, s.WireD)) << seed;
    // Goes back from the third part to the second through the percentage, so a remainder dropped
    // in computing L3 would show.
    ASSERT_TRUE(Q(s.L2) == Q(s.L3) * Q(10 * s.WireT, 100)) << seed;
    ASSERT_EQ(s.BoxS, s.Ratio * s.BoxC) << seed;
    // Both boxes must weigh the same after the move, as the task says.
    ASSERT_EQ(s.BoxS - s.TakenY, s.BoxC + s.AddedZ) << seed;
    ASSERT_TRUE(s.TakenY >= 1 && s.AddedZ >= 1) << seed;
    // The ratio starts at 3, so just two plural forms are needed: "рази" for 3 and 4, "разів" from
    // 5 on.
    ASSERT_EQ(s.RatioText, std::to_string(s.Ratio) + (s.Ratio <= 4 ? " рази " : " разів "));
  }
}

// ---- the window -------------------------------------------------------------------------

TEST(TForm13, AnUntouchedPageHasSevenErrors) {
  Page page(1);
  TForm13& f = page.window;
  ASSERT_TRUE(page.boxes.Messages().empty()) << page.boxes.Messages().front();
  EXPECT_EQ(f.Label(22).Caption(), "Друга частина");
  page.clock.AdvanceSeconds(120);
  Press(f.Button(2));
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 9), 9);
  EXPECT_EQ(RedCount(f, ControlKind::CheckBox, 1, 2), 2);
  // The number now stands where the heading was, which is why the heading is read before the
  // press.
  EXPECT_EQ(f.Label(22).Caption(), std::to_string(f.Numbers.L2));
  EXPECT_EQ(f.Label(28).Caption(), std::to_string(f.Numbers.BoxC));
  EXPECT_EQ(f.Label(14).Caption(), "-");
  EXPECT_EQ(f.Label(16).Caption(), std::to_string(f.Numbers.M));
  EXPECT_FALSE(f.Button(2).Enabled());
  // The check boxes are locked together with the button, so a judged page can no longer be
  // changed.
  EXPECT_FALSE(f.CheckBox(1).Enabled());
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 120 c К.р.№12 "
            "Ваpіант № + \r\n");
}

// One error of seven is 14%. Ticking both boxes and typing a number costs nothing as long as box 2
// is ticked; ticking box 1 alone, or clicking box 2 twice and so clearing it, loses the item.
TEST(TForm13, OnlyTheArbitraryXBoxIsJudged) {
  struct Case {
    std::vector<int> clicks;
    const char* edit;
    const char* percent;
  } cases[] = {
      {{2}, "", "0"}, {{1, 2}, "5", "0"}, {{1}, "", "14"}, {{}, "", "14"}, {{2, 2}, "", "14"}};
  for (const Case& c : cases) {
    Page page(2);
    TForm13& f = page.window;
    AnswerRight(f);
    Click(f.CheckBox(2));  // undo the right tick, then tick as the case says
    for (int box : c.clicks) Click(f.CheckBox(box));
    Type(f.Edit(9), c.edit);
    Press(f.Button(2));
    EXPECT_EQ(f.Label(2).Caption(), std::string("Помилок ") + c.percent + "%") << c.clicks.size();
    // Edit 9 must be red exactly when the item is lost, whatever was typed in it.
    EXPECT_EQ(f.Edit(9).Color() == clRed, std::string(c.percent) != "0");
  }
}

TEST(TForm13, ThePageShowsItsNumbers) {
  Page page(3);
  TForm13& f = page.window;
  const Kr12Numbers& s = f.Numbers;
  EXPECT_EQ(f.Label(1).Caption(), "Контрольна робота №12");
  EXPECT_EQ(f.Label(29).Caption(), "4. Розв`яжіть рівняння: " + s.LeftPiece +
                                       std::to_string(s.IdentityK) + ")=" + s.RightPiece +
                                       std::to_string(s.IdentityB) +
                                       "X)     X=                 Немає коренів     Х-довільне");
  EXPECT_EQ(f.Image(1).PictureFile(), "kr\\umn.bmp");
  EXPECT_EQ(f.Image(7).PictureFile(), "kr\\chdr4.bmp");
  // The dot and the fraction stay clear of B's text whatever its length.
  EXPECT_EQ(f.Image(1).Left(), s.TimesB >= 100 ? 466 : 454);
  // Label 4 moves by the same 12 pixels as the dot, 503 to 515, so the gap between them is kept.
  EXPECT_EQ(f.Label(4).Left(), s.TimesB >= 100 ? 515 : 503);
}
