/*
 * Checks a paper's generated numbers, its accepted answer texts and its window against exact
 * arithmetic. The generator tests open a RandomScope, let the Make functions fill a Kr9Numbers,
 * and recompute the results as Q fractions or as integers scaled to tenths, hundredths or
 * thousandths, so no floating-point rounding enters. The window tests open a Page from a seed,
 * type answers taken from the window's own Numbers, press button 2 and read colours and captions.
 * Answers have to be typed before that press, because the check disables the button.
 */
#include "papers/kr9.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "data/expression_cards.h"
#include "testing/pages.h"
#include "testing/testing.h"

namespace {

constexpr std::uint32_t kSeeds = 3000;

// "-12,5" or "10" as a count of thousandths.
long long Thousandths(const std::string& text) {
  // The sign is taken off first and put back at the end, because a whole part of "-0" would
  // convert to plain 0 and lose it: "-0,7" gives 0 and 700, then -700.
  const bool negative = text[0] == '-';
  const std::string digits = negative ? text.substr(1) : text;
  const auto comma = digits.find(',');
  long long whole = std::stoll(digits.substr(0, comma));
  // Padding on the right makes the fraction thousandths: "12,5" gives "500" and so 12500, and a
  // text without a comma gets "000". The text may have at most three decimals.
  std::string fraction = comma == std::string::npos ? "" : digits.substr(comma + 1);
  while (fraction.size() < 3) fraction += '0';
  const long long v = whole * 1000 + std::stoll(fraction);
  return negative ? -v : v;
}

// "1,2m-17n" as letter -> coefficient in thousandths.
std::map<char, long long> Terms(const std::string& form) {
  // For "1,2m-17n" the first letter is at index 3, so "1,2" is stored as 1200 under m; the next
  // turn starts at index 4 and stores -17000 under n. The form has to end in a lower-case Latin
  // letter, since each turn looks for one.
  std::map<char, long long> terms;
  std::size_t at = 0;
  while (at < form.size()) {
    std::size_t letter = form.find_first_of("abcdefghijklmnopqrstuvwxyz", at);
    std::string number = form.substr(at, letter - at);
    // A letter with no digits before it has the coefficient one, so "-n" becomes "-1" and is
    // stored as -1000.
    if (number == "" || number == "+" || number == "-") number += "1";
    if (number[0] == '+') number = number.substr(1);
    terms[form[letter]] = Thousandths(number);
    at = letter + 1;
  }
  return terms;
}

using Page = KrPage<TForm11>;

}  // namespace

// ---- generators -------------------------------------------------------------------------

TEST(TForm11Generators, DecimalProductsAndQuotientsKeepTheirDigits) {
  // The factors are held without a sign and in tenths, so their product counts hundredths: 408
  // reads "4,08", and the minus is put in front by hand.
  for (auto [a, b, text] : {std::tuple{2, 24, "-4,08"}, std::tuple{37, 58, "-31,96"}}) {
    RandomScope scripted(std::vector<int>{a, b});
    Kr9Numbers s;
    MakeDecimalProduct(s);
    EXPECT_EQ("-" + HundredthsText(s.ProductA * s.ProductB), text);
  }
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr9Numbers s;
    MakeDecimalProduct(s);
    MakeDecimalQuotient(s);
    MakeDecimalByIntegerQuotient(s);
    MakeMonomialProduct(s);
    // A product ends in 0 only if it has the factors 2 and 5. With no 5 in either number the last
    // decimal can't vanish, which is what the P % 10 check below relies on.
    for (int v : {s.ProductA, s.ProductB, s.QuotientA, s.QuotientB, s.ByIntegerA, s.ByIntegerB,
                  s.MonomialA, s.MonomialB})
      ASSERT_NE(v % 5, 0) << seed;
    const int P = s.ProductA * s.ProductB;
    ASSERT_EQ("-" + HundredthsText(P), CommaText(-P, 2)) << seed;
    ASSERT_NE(P % 10, 0) << seed;
    ASSERT_EQ(s.Simplified[0][0], CommaText(s.MonomialA * s.MonomialB, 1) + "ab") << seed;
    ASSERT_EQ(s.Simplified[0][1], CommaText(s.MonomialA * s.MonomialB, 1) + "ba") << seed;
  }
}

TEST(TForm11Generators, TheMixedProductIsExactAndItsFractionsAreAsDrawn) {
  {
    // -2 12/14 · (-5 4/16) = 15: a whole product leaves the fraction boxes empty.
    RandomScope scripted(std::vector<int>{4, 20, 0, 12, 10, 0});
    Kr9Numbers s;
    MakeMixedProduct(s);
    EXPECT_EQ(s.W1, 2);
    EXPECT_EQ(s.Y, 12);
    EXPECT_EQ(s.Z, 14);
    EXPECT_EQ(s.W2, 5);
    EXPECT_EQ(s.X, 4);
    EXPECT_EQ(s.N, 16);
    // 2 12/14 is 20/7 and 5 4/16 is 21/4, so the product is 420/28 = 15 exactly.
    EXPECT_EQ(s.Product.Whole, "15");
    EXPECT_EQ(s.Product.Numerator, "");
    EXPECT_EQ(s.Product.Denominator, "");
  }
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr9Numbers s;
    MakeMixedProduct(s);
    ASSERT_TRUE(s.W1 >= 1 && s.W2 >= 1 && s.Y > 0 && s.Y < s.Z && s.X > 0 && s.X < s.N) << seed;
    // Both factors are negative on the page, so their signs cancel and the product is worked out
    // from positive numbers.
    const Q product = (Q(s.W1) + Q(s.Y, s.Z)) * (Q(s.W2) + Q(s.X, s.N));
    ASSERT_TRUE(Q(1) < product) << seed;
    // Integer division drops the fraction of a positive product: 7/2 would give 3 and leave 1/2.
    // When nothing is left, both fraction boxes are expected to be empty, not "0".
    const long long whole = product.n / product.d;
    const Q part = product - Q(whole);
    ASSERT_EQ(s.Product.Whole, std::to_string(whole)) << seed;
    ASSERT_EQ(s.Product.Numerator, part.n ? std::to_string(part.n) : "") << seed;
    ASSERT_EQ(s.Product.Denominator, part.n ? std::to_string(part.d) : "") << seed;
  }
}

TEST(TForm11Generators, TheDecimalExpressionsValueIsExact) {
  for (auto [R, text] : {std::pair{0, "0"},
                         {20, "2"},
                         {-7, "-0,7"},
                         {7, "0,7"},
                         {-30, "-3"},
                         {64, "6,4"},
                         {-41, "-4,1"}})
    EXPECT_EQ(SignedTenthsText(R), text);
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr9Numbers s;
    MakeDecimalExpression(s);
    ASSERT_TRUE(s.DecimalX != 5 && s.DecimalY != 5) << seed;
    // A last digit other than 0 means U and V need both of their decimals; as hundredths, U lies
    // between 1,01 and 9,99.
    ASSERT_TRUE(s.U % 10 != 0 && s.V % 10 != 0 && s.U >= 100 && s.U <= 999) << seed;
    // (-u + v) / (-w/10) + (x/10)(-y), all in hundredths, is R tenths.
    const Q value = Q(-s.U + s.V, 100) / Q(-s.W, 10) + Q(s.DecimalX, 10) * Q(-s.DecimalY);
    ASSERT_TRUE(value == Q(s.R, 10)) << seed;
  }
}

TEST(TForm11Generators, SimplifiedFormsAndValuesFollowTheExpression) {
  // Records whether some seed gave a positive CX. Without one, the "+" branch of the form that
  // starts with y would never have been tried, and the loop would pass all the same.
  bool positive = false;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    RandomScope random(seed);
    Kr9Numbers s;
    MakeCombineLikeTerms(s);
    MakeOpenBrackets(s);
    MakeExpandAndCollect(s);
    MakeSimplifyAndEvaluate(s);
    MakeScaledExpression(s);
    ASSERT_EQ(s.Simplified[1].size(), 2u);
    // 0,C(A X - B Y) - D(E X + Y) with A, B, D, E in tenths.
    const Q cx = Q(s.C, 10) * Q(s.A, 10) - Q(s.D, 10) * Q(s.CoefficientE, 10);
    // Both Y terms are subtracted, so they are gathered into one positive amount and the forms
    // print a minus before it. With C=3, A=25, B=7, D=12 and E=11, CX is 75-132 = -57 and CY is
    // 21+120 = 141.
    const Q cy = Q(s.C, 10) * Q(s.B, 10) + Q(s.D, 10);
    ASSERT_TRUE(cx == Q(s.CX, 100) && cy == Q(s.CY, 100)) << seed;
    ASSERT_TRUE(s.CX % 10 != 0 && s.CY % 10 != 0 && s.CY > 0) << seed;
    ASSERT_EQ(s.Forms.size(), 8u);
    ASSERT_EQ(s.Forms[0], CommaText(s.CX, 2) + "X-" + CommaText(s.CY, 2) + "Y") << seed;
    ASSERT_EQ(s.Forms[6],
              "-" + CommaText(s.CY, 2) + "y" + (s.CX > 0 ? "+" : "") + CommaText(s.CX, 2) + "x")
        << seed;
    const Q value = cx * Q(s.K) - cy * Q(s.Y0, 10);
    ASSERT_TRUE(Q(Thousandths(s.Value), 1000) == value) << seed << " " << s.Value;
    // Hundredths times tenths give whole thousandths, so in lowest terms the denominator divides
    // 1000: 7/8 becomes 7·125 = 875 thousandths. Zero is a case of its own because it is written
    // "0", without decimals.
    ASSERT_EQ(s.Value, value.n == 0 ? "0" : CommaText(value.n * (1000 / value.d), 3)) << seed;
    positive = positive || s.CX > 0;
    // a1(P1 X + Q1 Y) + a2(P2 X + Q2 Y) is s(U X + W Y).
    ASSERT_EQ(s.A1 * s.P1 + s.A2 * s.P2, s.S * s.U5) << seed;
    ASSERT_EQ(s.A1 * s.Q1 + s.A2 * s.Q2, s.S * s.W5) << seed;
    ASSERT_TRUE(s.U5 != 0 && s.W5 != 0) << seed;
  }
  EXPECT_TRUE(positive);
}

TEST(TForm11Generators, EachCardSimplifiesToItsRowAndTakesItsValue) {
  for (int row = 1; row <= kExpressionCards; ++row) {
    const ExpressionCard& card = ExpressionCardTable[row - 1];
    // Factor·(A x + B y), coefficients in tenths, gives thousandths ·100.
    const long long x = 100LL * (card.Factor1 * card.A1 + card.Factor2 * card.A2);
    // The first card, 4(0,8m-3n)-5(0,4m+n), gives 100·(4·8-5·4) = 1200 for m and
    // 100·(4·(-30)-5·10) = -17000 for n, which is "1,2m-17n".
    const long long y = 100LL * (card.Factor1 * card.B1 + card.Factor2 * card.B2);
    auto form = Terms(card.Form);
    // The size has to be checked before the lookups below, since operator[] on a map adds a
    // missing letter with the value 0.
    EXPECT_EQ(form.size(), 2u) << row;
    EXPECT_EQ(form[card.FirstLetter], x) << row;
    EXPECT_EQ(form[card.SecondLetter], y) << row;
    EXPECT_EQ(Terms(card.Alternative), form) << row;
    const std::string first = card.FirstValue, second = card.SecondValue;
    EXPECT_EQ(first[0], card.FirstLetter);
    EXPECT_EQ(second[0], card.SecondLetter);
    // substr(2) skips the letter and the one character after it, leaving only the number.
    const Q value = Q(x, 1000) * Q(Thousandths(first.substr(2)), 1000) +
                    Q(y, 1000) * Q(Thousandths(second.substr(2)), 1000);
    EXPECT_TRUE(value == Q(Thousandths(card.Value), 1000)) << row << ": " << value.Text();
  }
  EXPECT_EQ(CardExpressionText(ExpressionCardTable[0]), "4(0,8m-3n)-5(0,4m+n)");
}

// ---- the window -------------------------------------------------------------------------

TEST(TForm11, AnUntouchedPageHasEveryItemWrong) {
  Page page(1);
  TForm11& f = page.window;
  ASSERT_TRUE(page.boxes.Messages().empty()) << page.boxes.Messages().front();
  // Labels 24 and 30 start as headings. The check replaces the caption of label 24 with the right
  // form when its item is wrong, and leaves the heading when it is right.
  EXPECT_EQ(f.Label(24).Caption(), "Спрощений вигляд");
  EXPECT_EQ(f.Label(30).Caption(), "Значення виразу");
  page.clock.AdvanceSeconds(3600);
  Press(f.Button(2));
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 100%");
  EXPECT_EQ(RedCount(f, ControlKind::Edit, 1, 16), 16);
  EXPECT_EQ(f.Label(24).Caption(), f.Numbers.Forms[0]);
  EXPECT_EQ(f.Label(27).Caption(), f.Numbers.Value);
  EXPECT_EQ(f.Label(29).Caption(), ExpressionCardTable[f.Numbers.Card - 1].Form);
  EXPECT_EQ(f.Label(17).Caption(), f.Numbers.Simplified[1][0]);
  EXPECT_FALSE(f.Button(2).Enabled());
  // The log is written in code page 1251, so it is converted before being compared with this UTF-8
  // text.
  EXPECT_EQ(Cp1251ToUtf8(page.folder.Read("stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 100% час виконання 3600 c К.р.№9 "
            "Ваpіант № + \r\n");
}

TEST(TForm11, EveryAcceptedFormIsRightAndOthersAreWrong) {
  for (int form = 0; form < 8; ++form) {
    // Each turn needs a fresh page, because a page can be checked only once. The same seed keeps
    // the numbers equal, so only the spelling of the answers varies.
    Page page(2);
    TForm11& f = page.window;
    const Kr9Numbers& s = f.Numbers;
    Type(f.Edit(7), s.Simplified[0][form % 2]);
    Type(f.Edit(8), s.Simplified[1][form % 2]);
    Type(f.Edit(9), s.Simplified[2][form % 2]);
    Type(f.Edit(10), s.Simplified[3][form % 2]);
    Type(f.Edit(12), s.Forms[form]);
    Type(f.Edit(13), s.Value);
    const ExpressionCard& card = ExpressionCardTable[s.Card - 1];
    Type(f.Edit(14), form % 2 ? card.Alternative : card.Form);
    Type(f.Edit(15), card.Value);
    Press(f.Button(2));
    EXPECT_EQ(RedCount(f, ControlKind::Edit, 7, 15), 1) << form;  // only the decimal task
    EXPECT_EQ(f.Label(24).Caption(), "Спрощений вигляд");
  }
  Page page(2);
  TForm11& f = page.window;
  const std::string q = f.Numbers.Simplified[0][0];
  // Cuts the closing two letters off and writes them with a dot between. Answers are compared as
  // exact text, so this and the leading space below both count as errors.
  Type(f.Edit(7), q.substr(0, q.size() - 2) + "a·b");
  Type(f.Edit(12), " " + f.Numbers.Forms[0]);
  Press(f.Button(2));
  EXPECT_EQ(f.Edit(7).Color(), clRed);
  EXPECT_EQ(f.Label(16).Caption(), q);
  EXPECT_EQ(f.Edit(12).Color(), clRed);
}

TEST(TForm11, APupilWhoWorksFromTheKeyGetsNoErrors) {
  Page page(3);
  TForm11& f = page.window;
  const Kr9Numbers& s = f.Numbers;
  Type(f.Edit(1), CommaText(-s.ProductA * s.ProductB, 2));
  Type(f.Edit(2), s.Product.Whole);
  Type(f.Edit(3), s.Product.Numerator);
  Type(f.Edit(4), s.Product.Denominator);
  Type(f.Edit(5), CommaText(s.QuotientA, 1));
  Type(f.Edit(6), CommaText(-s.ByIntegerA, 2));
  for (int item = 0; item < 4; ++item) Type(f.Edit(7 + item), s.Simplified[item][1]);
  Type(f.Edit(11), CommaText(s.R, 1, true));
  Type(f.Edit(12), s.Forms[3]);
  Type(f.Edit(13), s.Value);
  Type(f.Edit(14), ExpressionCardTable[s.Card - 1].Form);
  Type(f.Edit(15), ExpressionCardTable[s.Card - 1].Value);
  Type(f.Edit(16), std::to_string(s.S * s.Z5));
  Press(f.Button(2));
  EXPECT_EQ(f.Label(2).Caption(), "Помилок 0%");
  EXPECT_EQ(f.Image(7).PictureFile(), "kr/pr" + std::to_string(s.Card) + ".bmp");
}

TEST(TForm11, LongerWholePartsMoveTheFractionsAndTheAnswerAlong) {
  // The first page whose W1 has two digits, and the first whose W2 has three.
  std::uint32_t longFirst = 0, longSecond = 0;
  for (std::uint32_t seed = 1; seed <= 20000 && !(longFirst && longSecond); ++seed) {
    RandomScope random(seed);
    Kr9Numbers s;
    // The decimal product is made first, as for the page, so that the mixed product gets the same
    // draws here as in a window opened with that seed.
    MakeDecimalProduct(s);
    MakeMixedProduct(s);
    // Each search keeps the other whole part short, so a page shows one shift alone. Seeds start
    // at 1, which leaves 0 free to mean "not found yet".
    if (!longFirst && s.W1 >= 10 && s.W2 < 100) longFirst = seed;
    if (!longSecond && s.W1 < 10 && s.W2 >= 100) longSecond = seed;
  }
  ASSERT_TRUE(longFirst && longSecond);
  {
    Page page(longFirst);
    TForm11& f = page.window;
    EXPECT_EQ(f.Image(2).Left(), 480 + 12);
    EXPECT_EQ(f.Label(5).Left(), 486 + 12);
    EXPECT_EQ(f.Image(3).Left(), 587 + 12);
    EXPECT_EQ(f.Edit(2).Left(), 669 + 12);
  }
  Page page(longSecond);
  TForm11& f = page.window;
  // A longer W2 stands to the right of this image, so the image keeps its place and only what
  // follows W2 moves by 12.
  EXPECT_EQ(f.Image(2).Left(), 480);
  EXPECT_EQ(f.Label(7).Left(), 592 + 12);
  EXPECT_EQ(f.Edit(4).Left(), 723 + 12);
  EXPECT_EQ(f.Label(11).Left(), 725 + 12);
}
