#include "rational/maugli.h"

#include <utility>

#include "common/layout_dump.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

FormSpec Layout() {
  const FontSpec f32 = Times(32), f37 = Times(37), small = DefaultFont();
  return FormSpec{.Number = 36,
                  .Controls = {
                      ImageAt(2, 32, 32, 393, 313),
                      ImageAt(1, 32, 352, 393, 313),
                      ImageAt(5, 7, 392, 26, 217),
                      LabelAt(1, 599, 143, f32, "Label1"),
                      LabelAt(3, 639, 123, f32, "Label3"),
                      ImageAt(3, 638, 155, 41, 17),
                      LabelAt(4, 639, 167, f32, "Label4"),
                      LabelAt(5, 783, 123, f32, "Label5"),
                      ImageAt(4, 782, 155, 41, 17),
                      LabelAt(6, 783, 167, f32, "Label6"),
                      EditAt(1, 869, 139, 59, 44, f32),
                      EditAt(2, 951, 108, 59, 44, f32),
                      EditAt(3, 951, 179, 59, 44, f32),
                      LabelAt(2, 728, 284, f32, "Label2"),
                      LabelAt(7, 632, 576, f32, "Label7"),
                      LabelAt(8, 632, 640, f32, "Label8"),
                      LabelAt(9, 472, 312, small, "Label9"),
                      LabelAt(10, 520, 280, small, "Label10"),
                      LabelAt(11, 520, 344, small, "Label11"),
                      LabelAt(12, 599, 406, small, "Label12"),
                      LabelAt(14, 575, 470, small, "Label14"),
                      LabelAt(13, 599, 446, small, "Label13"),
                      LabelAt(15, 599, 494, small, "Label15"),
                      ButtonAt(1, 735, 24, 250, 57, f37, "Stop"),
                      ButtonAt(3, 776, 356, 209, 57, f37, "Proverka"),
                      ButtonAt(2, 776, 428, 209, 57, f37, "Sad1"),
                      ButtonAt(4, 776, 499, 209, 57, f37, "Sad2"),
                      ButtonAt(5, 776, 576, 209, 57, f37, "Sad3"),
                      ButtonAt(6, 776, 640, 209, 57, f37, "Sad4"),
                      ButtonAt(7, 920, 296, 25, 25, small, "Button7"),
                      TimerOf(1, 1000),
                  }};
}

std::string Blanks(int count) { return std::string(count, ' '); }

// R(a..b): a to b, the last value from 9 of the 10n - 1 outcomes.
int Draw(int a, int b) { return RangeDraw(10 * (b - a + 1) - 1, 10 * a); }
// The R and K of that draw, for a draw that keeps apart from flagged indices.
int Distinct(PrimeUsed& used, int a, int b, bool mark) {
  return DistinctDraw(used, 10 * (b - a + 1) - 1, 10 * a, mark);
}
// A numerator below half of d, so the fraction stays below one half.
int BelowHalf(int d) { return Random(d / 2 - 1) + 1; }

enum class Operation { Sum, Difference, Product, Quotient };
enum class Wholes {
  None,   // a fraction band: no whole parts shown
  Drawn,  // mixed sums and differences: the drawn whole parts
  Split,  // mixed products and quotients: the improper operands split for display
};

// Computes the result from the fraction parts, reduces it, takes its whole units off and
// writes every text.
void Complete(MowgliExercise& e, Operation operation, Wholes wholes) {
  int n = 0, d = 1;
  switch (operation) {
    case Operation::Sum:
      n = e.FirstNumerator * e.SecondDenominator + e.SecondNumerator * e.FirstDenominator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Difference:
      n = e.FirstNumerator * e.SecondDenominator - e.SecondNumerator * e.FirstDenominator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Product:
      n = e.FirstNumerator * e.SecondNumerator;
      d = e.FirstDenominator * e.SecondDenominator;
      break;
    case Operation::Quotient:
      n = e.FirstNumerator * e.SecondDenominator;
      d = e.FirstDenominator * e.SecondNumerator;
      break;
  }
  e.ResultWhole = 0;
  if (wholes == Wholes::Drawn)
    e.ResultWhole =
        operation == Operation::Sum ? e.FirstWhole + e.SecondWhole : e.FirstWhole - e.SecondWhole;
  ReduceFraction(n, d);
  SplitWholePart(n, d, e.ResultWhole, SplitForm::Full);
  e.ResultNumerator = n;
  e.ResultDenominator = d;
  if (wholes == Wholes::Split) {
    e.FirstWhole = e.SecondWhole = 0;
    SplitWholePart(e.FirstNumerator, e.FirstDenominator, e.FirstWhole, SplitForm::Full);
    SplitWholePart(e.SecondNumerator, e.SecondDenominator, e.SecondWhole, SplitForm::Full);
  }
  e.FirstNumeratorText = IntToStr(e.FirstNumerator);
  e.FirstDenominatorText = IntToStr(e.FirstDenominator);
  e.SecondNumeratorText = IntToStr(e.SecondNumerator);
  e.SecondDenominatorText = IntToStr(e.SecondDenominator);
  auto wholeText = [wholes](int w) {
    if (wholes == Wholes::None || (wholes == Wholes::Split && w == 0)) return std::string();
    return IntToStr(w);
  };
  e.FirstWholeText = wholeText(e.FirstWhole);
  e.SecondWholeText = wholeText(e.SecondWhole);
  const MixedTexts answer = MixedNumberAnswer(false, e.ResultWhole, n, d);
  e.AnswerWhole = answer.Whole;
  e.AnswerNumerator = answer.Numerator;
  e.AnswerDenominator = answer.Denominator;
}

// Denominators p(i) p(j) and p(i) p(k) with k apart from j; i may meet either.
void DenominatorPair(MowgliExercise& e, const PrimeTable& p, PrimeUsed& used, int a, int b) {
  const int i = Draw(a, b);
  const int j = Draw(a, b);
  used[j] = 1;
  const int k = Distinct(used, a, b, false);
  e.FirstDenominator = p[i] * p[j];
  e.SecondDenominator = p[i] * p[k];
}

void SwapFractions(MowgliExercise& e) {
  std::swap(e.FirstNumerator, e.SecondNumerator);
  std::swap(e.FirstDenominator, e.SecondDenominator);
}

// Two different fractions below one half over R(1..4), the larger first.
void DifferentFractions(MowgliExercise& e, const PrimeTable& p, PrimeUsed& used) {
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = e.SecondDenominator = 2;
  auto quotient = [](int n, int d) { return static_cast<double>(n) / d; };
  while (quotient(e.FirstNumerator, e.FirstDenominator) ==
         quotient(e.SecondNumerator, e.SecondDenominator)) {
    used.Clear();
    DenominatorPair(e, p, used, 1, 4);
    e.FirstNumerator = BelowHalf(e.FirstDenominator);
    e.SecondNumerator = BelowHalf(e.SecondDenominator);
  }
  if (quotient(e.SecondNumerator, e.SecondDenominator) >
      quotient(e.FirstNumerator, e.FirstDenominator))
    SwapFractions(e);
}

// Garden 2: by a chance the operands change places, so the larger one is taken away and
// the result is negative.
MowgliExercise WithChanceSwap(MowgliExercise e) {
  if (ChanceDraw()) {
    SwapFractions(e);
    std::swap(e.FirstWhole, e.SecondWhole);
    std::swap(e.FirstNumeratorText, e.SecondNumeratorText);
    std::swap(e.FirstDenominatorText, e.SecondDenominatorText);
    std::swap(e.FirstWholeText, e.SecondWholeText);
    e.AnswerWhole = "-" + e.AnswerWhole;
  }
  return e;
}

// Garden 4: by a chance the second factor is negative, and so is the result.
MowgliExercise WithSignText(MowgliExercise e) {
  e.SignText = "";
  if (ChanceDraw()) {
    e.SignText = "-";
    e.AnswerWhole = "-" + e.AnswerWhole;
  }
  return e;
}

}  // namespace

MowgliExercise MakeUnitFractionSum(const PrimeTable&, PrimeUsed&) {
  MowgliExercise e;
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = Draw(2, 9);
  e.SecondDenominator = Draw(2, 9);
  Complete(e, Operation::Sum, Wholes::None);
  return e;
}

MowgliExercise MakeUnitFractionDifference(const PrimeTable&, PrimeUsed&) {
  MowgliExercise e;
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = Draw(2, 9);
  e.SecondDenominator = Draw(2, 9);
  while (e.SecondDenominator == e.FirstDenominator) e.SecondDenominator = Draw(2, 9);
  if (e.FirstDenominator > e.SecondDenominator) SwapFractions(e);
  Complete(e, Operation::Difference, Wholes::None);
  return e;
}

MowgliExercise MakeSignedUnitFractionSum(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeUnitFractionDifference(p, used));
}

MowgliExercise MakeFractionSum(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  DenominatorPair(e, p, used, 1, 4);
  e.FirstNumerator = BelowHalf(e.FirstDenominator);
  e.SecondNumerator = BelowHalf(e.SecondDenominator);
  Complete(e, Operation::Sum, Wholes::None);
  return e;
}

MowgliExercise MakeFractionDifference(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  DifferentFractions(e, p, used);
  Complete(e, Operation::Difference, Wholes::None);
  return e;
}

MowgliExercise MakeSignedFractionDifference(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeFractionDifference(p, used));
}

MowgliExercise MakeMixedSum(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  e.FirstWhole = Random(8) + 1;
  e.SecondWhole = Random(8) + 1;
  DenominatorPair(e, p, used, 1, 6);
  e.FirstNumerator = BelowHalf(e.FirstDenominator);
  e.SecondNumerator = BelowHalf(e.SecondDenominator);
  Complete(e, Operation::Sum, Wholes::Drawn);
  return e;
}

MowgliExercise MakeMixedDifference(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  e.FirstWhole = Random(7) + 3;
  e.SecondWhole = Random(e.FirstWhole - 1) + 1;
  // Only the fractions change places: the larger goes with the larger whole part.
  DifferentFractions(e, p, used);
  Complete(e, Operation::Difference, Wholes::Drawn);
  return e;
}

MowgliExercise MakeSignedMixedDifference(const PrimeTable& p, PrimeUsed& used) {
  return WithChanceSwap(MakeMixedDifference(p, used));
}

MowgliExercise MakeSimpleProduct(const PrimeTable& p, PrimeUsed&) {
  MowgliExercise e;
  const int i = Draw(1, 4), j = Draw(1, 4);
  const bool fractionFirst = ChanceDraw();
  int d = Random(4) + p[i] + 1;
  while (d == p[i] * p[j]) d = Random(4) + p[i] + 1;
  e.FirstNumerator = p[i];
  e.FirstDenominator = d;
  e.SecondNumerator = 1;
  e.SecondDenominator = p[i] * p[j];
  if (!fractionFirst) SwapFractions(e);
  Complete(e, Operation::Product, Wholes::None);
  return e;
}

MowgliExercise MakeSimpleQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int i = Draw(1, 4);
  const int x = Distinct(used, 1, 4, true);
  const int y = Distinct(used, 1, 4, false);
  e.FirstNumerator = e.SecondNumerator = 1;
  e.FirstDenominator = p[i] * p[x];
  e.SecondDenominator = p[i] * p[y];
  if (ChanceDraw()) std::swap(e.FirstDenominator, e.SecondDenominator);
  Complete(e, Operation::Quotient, Wholes::None);
  return e;
}

MowgliExercise MakeFractionProduct(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int i = Draw(1, 4);
  int j = Draw(1, 4);
  while (p[j] == p[i]) j = Draw(1, 4);
  used[j] = 1;
  const int k = Distinct(used, 3, 6, true);
  const int m = Distinct(used, 3, 6, false);
  e.FirstNumerator = p[i];
  e.FirstDenominator = p[j] * p[m];
  e.SecondNumerator = p[j];
  e.SecondDenominator = p[i] * p[k];
  Complete(e, Operation::Product, Wholes::None);
  return e;
}

MowgliExercise MakeProperFractionQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(1, 3);
  const int b = Draw(1, 3);
  used[b] = 1;
  const int c = Draw(4, 5);
  used[c] = 1;
  const int d = Distinct(used, 3, 6, true);
  const int f = Distinct(used, 3, 6, false);
  e.FirstNumerator = p[a];
  e.FirstDenominator = p[c];
  e.SecondNumerator = p[a] * p[b];
  e.SecondDenominator = p[d] * p[f];
  Complete(e, Operation::Quotient, Wholes::None);
  return e;
}

MowgliExercise MakeMixedNumberProduct(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(3, 5);
  const int b = Draw(3, 5);
  used[b] = 1;
  const int d1 = Draw(2, 3);
  const int c = Distinct(used, 1, 4, true);
  const int d = Draw(6, 8);
  e.FirstNumerator = p[a] * p[b];
  e.FirstDenominator = d1;
  e.SecondNumerator = p[d];
  e.SecondDenominator = p[a] * p[c];
  Complete(e, Operation::Product, Wholes::Split);
  return e;
}

MowgliExercise MakeMixedQuotient(const PrimeTable& p, PrimeUsed& used) {
  MowgliExercise e;
  used.Clear();
  const int a = Draw(3, 5);
  const int b = Draw(3, 5);
  used[b] = 1;
  const int d1 = Draw(2, 3);
  const int c = Distinct(used, 3, 5, true);
  const int d = Draw(6, 8);
  e.FirstNumerator = p[a] * p[b];
  e.FirstDenominator = d1;
  e.SecondNumerator = p[a] * p[c];
  e.SecondDenominator = p[d];
  Complete(e, Operation::Quotient, Wholes::Split);
  return e;
}

MowgliExercise MakeSignedSimpleProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeSimpleProduct(p, used));
}
MowgliExercise MakeSignedSimpleQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeSimpleQuotient(p, used));
}
MowgliExercise MakeSignedFractionProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeFractionProduct(p, used));
}
MowgliExercise MakeSignedFractionQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeProperFractionQuotient(p, used));
}
MowgliExercise MakeSignedMixedProduct(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeMixedNumberProduct(p, used));
}
MowgliExercise MakeSignedMixedQuotient(const PrimeTable& p, PrimeUsed& used) {
  return WithSignText(MakeMixedQuotient(p, used));
}

int ExerciseBand(int solved) {
  if (solved <= 2) return 0;
  if (solved <= 5) return 1;
  if (solved <= 7) return 2;
  if (solved <= 9) return 3;
  return solved == 10 ? 4 : 5;
}

MowgliGenerator GeneratorOf(int garden, int band) {
  static const MowgliGenerator table[4][6] = {
      {MakeUnitFractionSum, MakeUnitFractionDifference, MakeFractionSum, MakeFractionDifference,
       MakeMixedSum, MakeMixedDifference},
      {MakeSignedUnitFractionSum, MakeUnitFractionSum, MakeSignedFractionDifference,
       MakeFractionSum, MakeSignedMixedDifference, MakeMixedSum},
      {MakeSimpleProduct, MakeSimpleQuotient, MakeFractionProduct, MakeProperFractionQuotient,
       MakeMixedNumberProduct, MakeMixedQuotient},
      {MakeSignedSimpleProduct, MakeSignedSimpleQuotient, MakeSignedFractionProduct,
       MakeSignedFractionQuotient, MakeSignedMixedProduct, MakeSignedMixedQuotient},
  };
  return table[garden - 1][band];
}

std::string ExerciseTemplate(int garden, int band, const MowgliExercise& e) {
  // The sign between the operands: sums and differences alternate band by band, and so do
  // products and quotients; garden 2 writes its second operand as a negative number.
  static const char* const signs[4][2] = {{"+", "-"}, {"+(-", "-(-"}, {"X", ":"}, {"X", ":"}};
  const std::string sign = signs[garden - 1][band % 2];
  const bool negative = garden == 4 && e.SignText == "-";
  const std::string& w1 = e.FirstWholeText;
  const std::string& w2 = e.SecondWholeText;
  if (band <= 3) {
    if (garden == 1) return Blanks(14) + sign + Blanks(band == 0 ? 15 : 13) + "=";
    if (garden == 2) return Blanks(14) + sign + Blanks(11) + ")=";
    if (negative) return Blanks(14) + sign + "(-" + Blanks(11) + ")=";
    return Blanks(14) + sign + Blanks(14) + "=";
  }
  if (garden == 2) return w1 + Blanks(13) + sign + w2 + Blanks(9) + ")=";
  const int before = garden == 4 && band == 4 ? 10 : 13;
  if (negative) return w1 + Blanks(before) + sign + "(-" + w2 + Blanks(9) + ")=";
  return w1 + Blanks(before) + sign + Blanks(2) + w2 + Blanks(10) + "=";
}

// ---- the window ----------------------------------------------------------------------------

namespace {

bool IsRest(int climb) { return climb == 0 || climb == 4 || climb == 7; }

// The climbing frame shown at a climbing state that is no rest.
std::string ClimbFrame(int climb) {
  switch (climb) {
    case 1:
      return "Vorl\\m1.bmp";
    case 2:
      return "Vorl\\m2.bmp";
    case 3:
      return "Vorl\\m3.bmp";
    case 5:
      return "Vorl\\m11.bmp";
    case 6:
      return "Vorl\\m22.bmp";
    case 8:
      return "Vorl\\m33.bmp";
    case 9:
      return "Vorl\\m44.bmp";
    default:
      return "";
  }
}

// The frames of a wrong answer (1 to 4) at a rest.
std::string WrongFrameFile(int rest, int frame) {
  static const char* const low[4] = {"m222", "m1vis2", "m222", "m1"};
  static const char* const high[4] = {"m444", "m1vis", "m444", "m3"};
  return std::string("Vorl\\") + (rest == 4 ? high : low)[frame - 1] + ".bmp";
}

}  // namespace

TForm36::TForm36() : TForm(Layout()) {
  Button(1).OnClick = [this] { Button1Click(); };
  Button(2).OnClick = [this] { Button2Click(); };
  Button(4).OnClick = [this] { Button4Click(); };
  Button(5).OnClick = [this] { Button5Click(); };
  Button(6).OnClick = [this] { Button6Click(); };
  Button(3).OnClick = [this] { Button3Click(); };
  Button(7).OnClick = [this] { Button7Click(); };
  Timer(1).OnTimer = [this] { Timer1Timer(); };
}

void TForm36::FormCreate() {
  Button(7).Hide();
  wrongFrame_ = 0;
  primes_.Fill(10);
  for (int l = 1; l <= 15; ++l) Label(l).SetCaption("");
  Button(1).SetCaption(kReturnCaption);
  Button(2).SetCaption("Сад 1");
  Button(4).SetCaption("Сад 2");
  Button(5).SetCaption("Сад 3");
  Button(6).SetCaption("Сад 4");
  Button(3).SetCaption(kCheckCaption);
  for (int e = 1; e <= 3; ++e) Edit(e).Hide();
  Button(3).Hide();
  solved_ = tickAction_ = climb_ = timeLimit_ = 0;
  Image(1).LoadFromFile("Vorl\\first.bmp");
}

void TForm36::Button1Click() { Close(); }
void TForm36::Button2Click() { StartGarden(1); }
void TForm36::Button4Click() { StartGarden(2); }
void TForm36::Button5Click() { StartGarden(3); }
void TForm36::Button6Click() { StartGarden(4); }
void TForm36::Button7Click() { LayoutDump(*this, 7); }

void TForm36::Picture(TImage& image, const std::string& file) {
  reported_.ReportOnceAndGoOn(file, [&] { image.LoadFromFile(file); });
}

void TForm36::StartGarden(int garden) {
  // The game's line has no errors field: the start time is followed by one blank.
  StampStartTime(timing_, " ");
  timing_.StartReading = ClockSeconds(timing_);
  garden_ = garden;
  for (int e = 1; e <= 3; ++e) Edit(e).Show();
  Button(3).Show();
  Button(4).Hide();
  // A missing picture is reported and the game still starts: an exercise must stand
  // before Check can judge anything.
  Picture(Image(1), "Vorl\\m1.bmp");
  Picture(Image(3), "Vorl\\chdr4.bmp");
  Picture(Image(4), "Vorl\\chdr4.bmp");
  Picture(Image(5), "Vorl\\level0.bmp");
  timeLimit_ += 1;
  if (garden != 1) tickAction_ = 7;  // the gardens after the first open with a slip
  Label(2).SetCaption("");
  Edit(1).SetText("");
  MakeExercise(0, garden == 2);
  Button(2).Hide();
  Button(5).Hide();
  Button(6).Hide();
}

void TForm36::MakeExercise(int band, bool firstOfGarden2) {
  exercise_ = GeneratorOf(garden_, band)(primes_, used_);
  std::string line = ExerciseTemplate(garden_, band, exercise_);
  if (firstOfGarden2) line = Blanks(14) + "+(-" + Blanks(12) + ")=";
  Label(1).SetCaption(line);
  Label(3).SetCaption(exercise_.FirstNumeratorText);
  Label(4).SetCaption(exercise_.FirstDenominatorText);
  Label(5).SetCaption(exercise_.SecondNumeratorText);
  Label(6).SetCaption(exercise_.SecondDenominatorText);
}

void TForm36::Button3Click() {
  if (tickAction_ == 5) return;  // a right answer waits for the next tick
  const bool right = ExactTextCheck(Edit(1).Text(), exercise_.AnswerWhole) &&
                     ExactTextCheck(Edit(2).Text(), exercise_.AnswerNumerator) &&
                     ExactTextCheck(Edit(3).Text(), exercise_.AnswerDenominator) && gameOver_ == 0;
  if (right) {
    ++climb_;
    timeLimit_ = 1;
    Label(2).SetCaption(kRightVerdict);
    tickAction_ = 5;
    ++solved_;
    for (int l = 12; l <= 15; ++l) Label(l).SetCaption("");
  } else {
    Label(2).SetCaption(kWrongVerdict);
    tickAction_ = 7;
    wrongFrame_ = 1;
    Label(12).SetCaption("Було введено");
    Label(13).SetCaption(Edit(2).Text());
    Label(14).SetCaption(Edit(1).Text());
    Label(15).SetCaption(Edit(3).Text());
  }
  if (solved_ == 12) {
    Label(7).SetCaption(kCongratulation);
    Button(3).Hide();
    timing_.EndReading = ClockSeconds(timing_);
    const int seconds = ElapsedSeconds(timing_.StartReading, timing_.EndReading);
    AppendCompletedLine(timing_, "Vorl\\stat.txt",
                        " час виконання " + IntToStr(seconds) + LevelTail(IntToStr(garden_)));
    Label(8).SetCaption(TimeCaption(seconds));
  }
}

void TForm36::Timer1Timer() {
  // Every picture of a tick is reported once and the tick goes on without it, so the
  // clock, the climbing and the end of the game never wait on a missing file.
  if (tickAction_ == 7) {
    if (wrongFrame_ >= 1 && wrongFrame_ <= 4 && IsRest(climb_))
      Picture(Image(1), WrongFrameFile(climb_, wrongFrame_));
    ++wrongFrame_;
    if (wrongFrame_ > 4) tickAction_ = 0;
  }
  if (tickAction_ == 5) {
    tickAction_ = 9;
    if (solved_ != 12) {
      Label(2).SetCaption("");
      for (int e = 1; e <= 3; ++e) Edit(e).SetText("");
      MakeExercise(ExerciseBand(solved_), false);
    }
    if (solved_ >= 1 && solved_ <= 12)
      Picture(Image(5), "Vorl\\level" + IntToStr(solved_) + ".bmp");
  }
  if (timeLimit_ != 0) ++timeLimit_;
  if (!IsRest(climb_) && climb_ <= 9) {
    Picture(Image(1), ClimbFrame(climb_));
    ++climb_;
    timeLimit_ = 1;
  }
  if (climb_ > 9) climb_ = 4;
  if (solved_ < 12 && IsRest(climb_)) {
    const bool high = climb_ == 4;
    if (timeLimit_ == 30) {
      Picture(Image(1), high ? "Vorl\\gg1.bmp" : "Vorl\\g!1.bmp");
    } else if (timeLimit_ == 60) {
      Picture(Image(1), high ? "Vorl\\gg2.bmp" : "Vorl\\g!2.bmp");
    } else if (timeLimit_ == 90) {
      Picture(Image(1), high ? "Vorl\\gg3.bmp" : "Vorl\\g!2.bmp");
      ++timeLimit_;
    } else if (timeLimit_ == 92) {
      Picture(Image(1), "Vorl\\uneslo.bmp");
      for (int e = 1; e <= 3; ++e) Edit(e).SetEnabled(false);
      gameOver_ = 2;
      solved_ = 13;
    }
  }
  if (gameOver_ == 2) {
    Label(9).SetCaption(exercise_.AnswerWhole);
    Label(10).SetCaption(exercise_.AnswerNumerator);
    Label(11).SetCaption(exercise_.AnswerDenominator);
  }
  if (solved_ == 12) {
    if (gameOver_ == 0) {
      gameOver_ = 1;
      const int reward = RangeDraw(59, 10);
      Picture(Image(2), "Vorl\\a" + IntToStr(6 * (garden_ - 1) + reward) + ".bmp");
    }
    Picture(Image(1), "Vorl\\face.bmp");
  }
}
