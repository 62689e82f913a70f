#include "problems/z2.h"

#include <gtest/gtest.h>

#include <numeric>

#include "testing/problem_sets.h"
#include "testing/testing.h"

namespace {

Q Mixed(const Set2Problem& p) { return Q(p.W) + Q(p.Num, p.Den); }
bool Lowest(int n, int d) { return std::gcd(n, d) == 1; }

TEST(Set2Generators, ManySeedsAgainstExactFractions) {
  const PrimeTable P(15);
  PrimeUsed used(15);
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    RandomScope scope(seed);
    {
      const Set2Problem p = MakeCheeseProblem(P, used);
      const Q first(p.N1, p.D1), second(p.N2, p.D2);
      ASSERT_GE(p.N1, 2);
      ASSERT_GE(p.N2, 1);
      ASSERT_LE(p.N2, p.D2);
      ASSERT_EQ(p.X, first < second ? 1 : 0) << p.N1 << "/" << p.D1 << " " << p.N2 << "/" << p.D2;
      // The second head is the nearest over its pieces on its side of the first.
      if (p.X == 1)
        ASSERT_FALSE(first < Q(p.N2 - 1, p.D2));
      else
        ASSERT_FALSE(Q(p.N2 + 1, p.D2) < first);
    }
    {
      const Set2Problem p = MakeCarOrTruckProblem();
      // The truck drove N2 of its N1 hours, the car D2 of its D1.
      const bool truckFurther = Q(p.D2, p.D1) < Q(p.N2, p.N1);
      ASSERT_EQ(p.X, truckFurther ? 1 : 0);
      ASSERT_NE(Q(p.D2, p.D1), Q(p.N2, p.N1));
      ASSERT_GE(p.N2, 1);
    }
    {
      const Set2Problem p = MakeSourCreamProblem(P, used);
      const Q first(p.N1, p.D1), second(p.N2, p.D2);
      ASSERT_EQ(p.X, first < second ? 1 : 0);
      ASSERT_EQ(Q(p.Num, p.Den), p.X == 1 ? second - first : first - second);
      ASSERT_TRUE(Lowest(p.Num, p.Den));
      ASSERT_LE(2 * p.N1, p.D1);
    }
    {
      const Set2Problem p = MakeCinderellaProblem(P, used);
      // Cleaning N1/D1 hours, dishes N2/D2 less than that: both together.
      ASSERT_EQ(Mixed(p), Q(2 * p.N1, p.D1) - Q(p.N2, p.D2));
      ASSERT_GE(p.Num, 1);
      ASSERT_LT(p.Num, p.Den);
      ASSERT_TRUE(Lowest(p.Num, p.Den));
    }
    {
      const Set2Problem p = MakeBoatProblem(P, used);
      ASSERT_EQ(Mixed(p), Q(p.W1) + Q(p.N1, p.D1) - Q(2) * (Q(p.W2) + Q(p.N2, p.D2)));
      ASSERT_GE(p.W, 2);
      ASSERT_GE(p.Num, 1);
      ASSERT_LT(p.Num, p.Den);
      ASSERT_TRUE(Lowest(p.Num, p.Den));
    }
  }
}

TEST(Set2Generators, WorkedExamplesFromScriptedDraws) {
  const PrimeTable P(15);
  PrimeUsed used(15);
  {
    // The car needs 10 h, the truck 12 h; in 13 h the truck covers 16/12 of the way,
    // the car 13/10: the truck goes further.
    RandomScope scope(std::vector<int>{5, 1, 2, 99});
    const Set2Problem p = MakeCarOrTruckProblem();
    EXPECT_EQ(p.N2, 16);
    EXPECT_EQ(p.X, 1);
  }
  {
    // Cleaning took 6/6 h (D1 = 6 allows it), the dishes 1/10 h less: 2 x 6/6 - 1/10.
    RandomScope scope(std::vector<int>{0, 10, 0, 2, 0});
    const Set2Problem p = MakeCinderellaProblem(P, used);
    EXPECT_EQ(std::vector<int>({p.N1, p.D1, p.N2, p.D2}), std::vector<int>({6, 6, 1, 10}));
    EXPECT_EQ(std::vector<int>({p.W, p.Num, p.Den}), std::vector<int>({1, 9, 10}));
  }
  {
    // 15 10/15 km/h downstream and a current of 2 3/9 cancel in their fraction parts
    // (10/15 = 2 x 3/9): the numerators are drawn again, 1/15 and 1/9 then, and one
    // whole is borrowed: 10 38/45.
    RandomScope scope(std::vector<int>{0, 0, 10, 20, 0, 9, 2, 0, 0});
    const Set2Problem p = MakeBoatProblem(P, used);
    EXPECT_EQ(std::vector<int>({p.W1, p.W2, p.N1, p.D1, p.N2, p.D2}),
              std::vector<int>({15, 2, 1, 15, 1, 9}));
    EXPECT_EQ(std::vector<int>({p.W, p.Num, p.Den}), std::vector<int>({10, 38, 45}));
  }
}

// ---- the window, driven as a pupil would ------------------------------------------------

// What a pupil gives, worked out from the page alone: the list item and the typed texts
// (numerator, denominator, whole part).
struct Solution {
  int Item = -1;
  std::string Num, Den, Whole;
};

int Value(TForm25& w, int label) { return std::stoi(w.Label(label).Caption()); }

Solution SolveOnScreen(TForm25& w) {
  const std::string line = w.Label(2).Caption();
  const std::vector<long long> n = Integers(line), n3 = Integers(w.Label(3).Caption());
  auto mixed = [](Q q) {
    Solution s;
    s.Whole = q.n / q.d > 0 ? std::to_string(q.n / q.d) : "";
    s.Num = std::to_string(q.n % q.d);
    s.Den = std::to_string(q.d);
    return s;
  };
  if (line.starts_with("Головку сиру")) return {Q(n[0], n[1]) < Q(n[2], n[3]) ? 1 : 0};
  if (line.starts_with("Відстань")) return {Q(n3[0], n[0]) < Q(n3[1], n[1]) ? 1 : 0};
  const std::string fractionLine = w.Label(5).Caption();
  if (fractionLine.starts_with("В одному")) {
    const Q first(Value(w, 18), Value(w, 19)), second(Value(w, 20), Value(w, 21));
    const Q difference = first < second ? second - first : first - second;
    return {first < second ? 1 : 0, std::to_string(difference.n), std::to_string(difference.d)};
  }
  if (fractionLine.find("Попелюшка") != std::string::npos)
    return mixed(Q(2) * Q(Value(w, 18), Value(w, 19)) - Q(Value(w, 12), Value(w, 13)));
  const std::vector<long long> speeds = Integers(fractionLine);
  return mixed(Q(speeds[0]) + Q(Value(w, 20), Value(w, 21)) -
               Q(2) * (Q(speeds[1]) + Q(Value(w, 22), Value(w, 23))));
}

void Answer(TForm25& w, const Solution& s) {
  if (s.Item >= 0) Choose(w.ComboBox(w.ComboBox(2).Visible() ? 2 : 1), s.Item);
  if (w.Edit(1).Visible()) {
    Type(w.Edit(1), s.Num);
    Type(w.Edit(2), s.Den);
  }
  if (w.Edit(3).Visible()) Type(w.Edit(3), s.Whole);
}

TEST(TForm25, TheCheeseHeadIsDrawnAgainRatherThanWeighingNothing) {
  ProblemSetRun<TForm25> run(5);
  TForm25& w = run.window;
  // Kind 1; first 2/44 against pieces of an 8th, none of them lighter: drawn again as
  // 12/27 against 21/45.
  RandomScope script(std::vector<int>{0, 0, 0, 40, 0, 0, 0, 10, 10, 10, 20, 10, 99});
  Press(w.Button(2));
  EXPECT_EQ(w.Set().ProblemCount(), 1);
  EXPECT_EQ(w.Label(1).Caption(), "Задача 1");
  EXPECT_EQ(w.Label(2).Caption(),
            "Головку сиру масою 12 кг поділили на 27 pівних кусочків, а головку масою 21 кг на 45");
  EXPECT_EQ(w.Label(3).Caption(),
            "pівних кусочків. Кусочок якої головки сиру, першої чи другої, ви  порадите з`їсти");
  EXPECT_EQ(w.Label(4).Caption(), "Мишкові, який дуже його полюбляє?");
  EXPECT_TRUE(w.ComboBox(1).Visible());
  EXPECT_FALSE(w.ComboBox(2).Visible());
  Choose(w.ComboBox(1), 0);
  Press(w.Button(3));
  EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(w.Label(9).Caption(), "Правильна відповідь:");
  EXPECT_EQ(w.Label(10).Caption(), "2");
}

TEST(TForm25, TheJugsListKeepsTheCheeseChoiceAndAMissingBarLeavesTheProblemAnswerable) {
  ProblemSetRun<TForm25> run(SeedPosing<TForm25>({1, 3}));
  TForm25& w = run.window;
  Press(w.Button(2));
  Choose(w.ComboBox(1), 1);
  Press(w.Button(3));
  run.folder.Remove("kr/chdr4.bmp");
  Press(w.Button(2));
  ASSERT_EQ(run.boxes.Messages().size(), 1u);
  EXPECT_NE(run.boxes.Messages()[0].find("chdr4.bmp"), std::string::npos);
  EXPECT_TRUE(w.ComboBox(1).Visible() && w.ComboBox(1).Enabled());
  EXPECT_EQ(w.ComboBox(1).ItemIndex(), 1);
  EXPECT_TRUE(w.Edit(1).Visible() && w.Edit(2).Visible());
  EXPECT_FALSE(w.Edit(3).Visible());
  EXPECT_EQ(w.Label(6).Caption(), "сметани і на кільки?");
  EXPECT_NE(w.Label(18).Caption(), "");
  EXPECT_EQ(w.Label(5).Caption(),
            "В одному глечику було         л сметани, а в другому -       л. У якому глечику було "
            "більше ");
  // Right jug, fraction doubled: wrong, and the expected values are shown.
  Solution s = SolveOnScreen(w);
  Answer(w, s);
  Type(w.Edit(1), std::to_string(2 * std::stoi(s.Num)));
  Type(w.Edit(2), std::to_string(2 * std::stoi(s.Den)));
  Press(w.Button(3));
  EXPECT_EQ(w.Label(8).Caption(), "Неправильно");
  EXPECT_EQ(w.Label(10).Caption(), std::to_string(s.Item + 1));
  EXPECT_EQ(w.Label(17).Caption(), s.Num);
  EXPECT_EQ(w.Label(16).Caption(), s.Den);
}

}  // namespace

void AnswerRightly(TForm25& window) { Answer(window, SolveOnScreen(window)); }
