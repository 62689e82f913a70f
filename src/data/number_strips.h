// The ten number strips of test No. 7: what kind of number stands at each of a strip's
// eleven places, left to right. The test judges its answer grid by these kinds alone and
// the asset generator draws the strip pictures from them, so both read this one table.
#pragma once

enum class NumberKind { Natural, Zero, PositiveFraction, NegativeInteger, NegativeFraction };

inline constexpr int kNumberStrips = 10;
inline constexpr int kStripPlaces = 11;
inline constexpr int kStripRows = 5;

namespace strip_kinds {
inline constexpr NumberKind N = NumberKind::Natural, Z = NumberKind::Zero,
                            P = NumberKind::PositiveFraction, I = NumberKind::NegativeInteger,
                            F = NumberKind::NegativeFraction;
// Strip 1 to 10 is row 0 to 9; every strip holds exactly one zero.
inline constexpr NumberKind kTable[kNumberStrips][kStripPlaces] = {
    {N, I, Z, P, F, P, P, P, N, I, F}, {I, N, P, P, P, I, F, F, Z, F, N},
    {P, P, P, F, I, Z, N, P, N, F, P}, {P, P, N, P, F, N, Z, I, I, P, P},
    {P, N, I, N, P, N, I, Z, N, F, N}, {N, P, I, N, P, P, P, F, N, Z, I},
    {F, I, P, N, N, I, P, N, N, F, Z}, {I, F, N, I, P, N, P, P, Z, N, P},
    {Z, P, F, N, F, N, I, P, P, P, N}, {N, Z, F, N, P, F, N, N, I, P, P},
};
}  // namespace strip_kinds

inline constexpr const auto& NumberStripKey = strip_kinds::kTable;

// Whether a number of this kind belongs in row 1 to 5 of the answer grid: natural numbers,
// integers, positive numbers, negative integers, negative fractions.
constexpr bool KindInRow(NumberKind kind, int row) {
  switch (row) {
    case 1:
      return kind == NumberKind::Natural;
    case 2:
      return kind == NumberKind::Natural || kind == NumberKind::Zero ||
             kind == NumberKind::NegativeInteger;
    case 3:
      return kind == NumberKind::Natural || kind == NumberKind::PositiveFraction;
    case 4:
      return kind == NumberKind::NegativeInteger;
    case 5:
      return kind == NumberKind::NegativeFraction;
    default:
      return false;
  }
}
