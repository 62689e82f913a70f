// The twelve expression cards of test No. 9: each card pictures an expression in two
// letters; the test knows only the card's simplified form, its other accepted order, the
// two values of the letters and the value there. The asset generator draws each card from
// the expression below, so the picture and the key are one piece of data.
#pragma once

#include <string>

struct ExpressionCard {
  const char* Form;
  const char* Alternative;
  const char* FirstValue;   // "m=10"
  const char* SecondValue;  // "n=0,1"
  const char* Value;
  // The pictured expression: Factor1·(A1·x + B1·y) + Factor2·(A2·x + B2·y), with x and y
  // the letters in the order the form names them and the inner coefficients in tenths.
  char FirstLetter, SecondLetter;
  int Factor1, A1, B1;
  int Factor2, A2, B2;
};

inline constexpr int kExpressionCards = 12;

// Row 1 to 12 is entry 0 to 11; picture "kr/pr<row>.bmp". Every letter is Latin.
inline constexpr ExpressionCard ExpressionCardTable[kExpressionCards] = {
    {"1,2m-17n", "-17n+1,2m", "m=10", "n=0,1", "10,3", 'm', 'n', 4, 8, -30, -5, 4, 10},
    {"-0,6p-15m", "-15m-0,6p", "p=10", "m=-0,1", "-4,5", 'p', 'm', 3, 4, -10, -2, 9, 60},
    {"2,8m-13n", "-13n+2,8m", "m=10", "n=0,1", "26,7", 'm', 'n', 2, 9, 10, -5, -2, 30},
    {"-4,2m-9,5n", "-9,5n-4,2m", "m=-10", "n=0,1", "41,05", 'm', 'n', 2, 7, -30, -7, 8, 5},
    {"-3,2m-8n", "-8n-3,2m", "m=-10", "n=0,1", "31,2", 'm', 'n', 4, 7, 10, -3, 20, 40},
    {"-2,8m-6n", "-6n-2,8m", "m=-10", "n=0,1", "27,4", 'm', 'n', 2, 10, 30, -6, 8, 20},
    {"1,2m-13n", "-13n+1,2m", "m=10", "n=0,1", "10,7", 'm', 'n', 3, 8, 10, -4, 3, 40},
    {"-1,8p-9,5m", "-9,5m-1,8p", "p=-10", "m=1", "8,5", 'p', 'm', 2, 5, -30, -7, 4, 5},
    {"-0,6p-12,5m", "-12,5m-0,6p", "p=-10", "m=0,1", "4,75", 'p', 'm', 3, 8, -40, -5, 6, 1},
    {"0,8p-8m", "-8m+0,8p", "p=10", "m=0,1", "7,2", 'p', 'm', 4, 7, -10, -2, 10, 20},
    {"4,4p-17m", "-17m+4,4p", "p=10", "m=0,1", "42,3", 'p', 'm', 6, 9, -20, -5, 2, 10},
    {"-1,2p-10m", "-10m-1,2p", "p=-10", "m=0,1", "11", 'p', 'm', 2, 9, 10, -3, 10, 40},
};

// A coefficient of tenths before a letter, as a pupil writes it: 8 -> "0,8", 10 -> "",
// 20 -> "2", 5 -> "0,5"; its sign is written by the caller.
inline std::string CardCoefficientText(int tenths) {
  if (tenths == 10) return "";
  const std::string whole = std::to_string(tenths / 10);
  return tenths % 10 == 0 ? whole : whole + "," + std::to_string(tenths % 10);
}

// "4(0,8m-3n)-5(0,4m+n)": the expression the card shows.
inline std::string CardExpressionText(const ExpressionCard& card) {
  auto term = [](int tenths, char letter, bool first) {
    const int magnitude = tenths < 0 ? -tenths : tenths;
    const std::string sign = tenths < 0 ? "-" : (first ? "" : "+");
    return sign + CardCoefficientText(magnitude) + letter;
  };
  auto bracket = [&](int factor, int a, int b, bool first) {
    const int magnitude = factor < 0 ? -factor : factor;
    const std::string sign = factor < 0 ? "-" : (first ? "" : "+");
    return sign + std::to_string(magnitude) + "(" + term(a, card.FirstLetter, true) +
           term(b, card.SecondLetter, false) + ")";
  };
  return bracket(card.Factor1, card.A1, card.B1, true) +
         bracket(card.Factor2, card.A2, card.B2, false);
}
