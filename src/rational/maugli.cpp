/*
 * Runs a game in which button clicks set counters and a timer tick turns them into pictures, new
 * exercises and the end of the game. StartGarden picks the garden, starts the clock and poses the
 * first exercise; Button3Click judges the boxes and leaves an action in tickAction_, where 7 plays
 * a slip and 5 moves on after a right answer. Timer1Timer carries that action out, advances climb_
 * and counts timeLimit_ towards a loss. The clicks and the tick share these counters, so the order
 * of the steps inside a tick matters.
 */
#include "rational/maugli.h"

#include <string>

#include "common/layout_dump.h"
#include "common/marks.h"
#include "platform/rtl.h"

namespace {

FormSpec Layout() {
  const FontSpec f32 = Times(32), f37 = Times(37), small = DefaultFont();
  // Button numbers do not follow the gardens: 2, 4, 5 and 6 start gardens 1 to 4, and 3 is the
  // check. Images 3 and 4 are the bars between labels 3 and 4 and labels 5 and 6.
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

// The states where climbing stops until the next right answer. From 0 the climb runs through 1, 2,
// 3 to 4, from 4 through 5, 6 to 7, and from 7 through 8, 9 and back to 4.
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
  // Rests 0 and 7 share the low frames, and rest 4 has its own. The frame counts from 1 and must
  // stay within 1 to 4, which the timer checks before calling.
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
  // With all four at zero a tick changes nothing, so the timer may run before a garden is chosen.
  solved_ = tickAction_ = climb_ = timeLimit_ = 0;
  Image(1).LoadFromFile("Vorl\\first.bmp");
}

void TForm36::Button1Click() { Close(); }
void TForm36::Button2Click() { StartGarden(1); }
void TForm36::Button4Click() { StartGarden(2); }
void TForm36::Button5Click() { StartGarden(3); }
void TForm36::Button6Click() { StartGarden(4); }
void TForm36::Button7Click() { LayoutDump(*this, 7); }

// Goes through reported_ because some pictures are loaded again on every tick, and a missing one
// would otherwise raise a message each time.
void TForm36::Picture(TImage& image, const std::string& file) {
  reported_.ReportOnceAndGoOn(file, [&] { image.LoadFromFile(file); });
}

void TForm36::StartGarden(int garden) {
  // The game's line has no errors field: the start time is followed by one blank.
  StampStartTime(timing_, " ");
  timing_.StartReading = ClockSeconds(timing_);
  // Must be set before MakeExercise, which picks the generator and the template by garden_.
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
  // Takes the counter from 0 to 1, which starts the time limit, since a tick only advances a
  // counter that is not zero.
  timeLimit_ += 1;
  // wrongFrame_ is still 0 here, so the first tick shows no frame and the slip takes five ticks
  // instead of the four after a wrong answer.
  if (garden != 1) tickAction_ = 7;  // the gardens after the first open with a slip
  Label(2).SetCaption("");
  Edit(1).SetText("");
  MakeExercise(0, garden == 2);
  Button(2).Hide();
  Button(5).Hide();
  Button(6).Hide();
}

void TForm36::MakeExercise(int band, bool firstOfGarden2) {
  // The template and the labels below are filled from exercise_, so it has to be drawn first.
  exercise_ = GeneratorOf(garden_, band)(primes_, used_);
  std::string line = ExerciseTemplate(garden_, band, exercise_);
  if (firstOfGarden2) line = std::string(14, ' ') + "+(-" + std::string(12, ' ') + ")=";
  Label(1).SetCaption(line);
  Label(3).SetCaption(exercise_.FirstNumeratorText);
  Label(4).SetCaption(exercise_.FirstDenominatorText);
  Label(5).SetCaption(exercise_.SecondNumeratorText);
  Label(6).SetCaption(exercise_.SecondDenominatorText);
}

// Judges the boxes and only records the outcome; the next exercise and the pictures follow on the
// timer's ticks. A wrong answer leaves timeLimit_ alone, so it gains no time.
void TForm36::Button3Click() {
  if (tickAction_ == 5) return;  // a right answer waits for the next tick
  // Once the game is lost, even matching texts take the wrong branch, so solved_ and climb_ no
  // longer move.
  const bool right = ExactTextCheck(Edit(1).Text(), exercise_.AnswerWhole) &&
                     ExactTextCheck(Edit(2).Text(), exercise_.AnswerNumerator) &&
                     ExactTextCheck(Edit(3).Text(), exercise_.AnswerDenominator) && gameOver_ == 0;
  if (right) {
    // Leaves the rest, for example 4 to 5, and the ticks then climb on to the next one.
    ++climb_;
    timeLimit_ = 1;
    Label(2).SetCaption(kRightVerdict);
    // Replaces a slip that is still playing, so a right answer cuts it short.
    tickAction_ = 5;
    ++solved_;
    for (int l = 12; l <= 15; ++l) Label(l).SetCaption("");
  } else {
    Label(2).SetCaption(kWrongVerdict);
    tickAction_ = 7;
    wrongFrame_ = 1;
    Label(12).SetCaption("Було введено");
    // The labels stand as a mixed number on the page: 13 is the upper one, 14 is on the left and
    // 15 is below.
    Label(13).SetCaption(Edit(2).Text());
    Label(14).SetCaption(Edit(1).Text());
    Label(15).SetCaption(Edit(3).Text());
  }
  // Reached once per game, because the check button is hidden here and solved_ cannot grow
  // further.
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
    // Frames show only at a rest, but the counter below advances either way, so a slip during a
    // climb still ends.
    if (wrongFrame_ >= 1 && wrongFrame_ <= 4 && IsRest(climb_))
      Picture(Image(1), WrongFrameFile(climb_, wrongFrame_));
    ++wrongFrame_;
    if (wrongFrame_ > 4) tickAction_ = 0;
  }
  if (tickAction_ == 5) {
    // No branch handles 9, so the step runs once, and the check button accepts answers again.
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
  // A right answer given while climb_ is 9 makes it 10. That state has no frame, so it is skipped
  // here and wrapped to 4 below.
  if (!IsRest(climb_) && climb_ <= 9) {
    Picture(Image(1), ClimbFrame(climb_));
    ++climb_;
    // Climbing ticks do not count against the pupil; the limit starts again from the last of them.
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
      // The extra step makes the loss come one tick sooner. Counting from 1, the 89th tick reaches
      // 90, this makes it 91, and the 90th tick reaches 92.
      ++timeLimit_;
    } else if (timeLimit_ == 92) {
      Picture(Image(1), "Vorl\\uneslo.bmp");
      for (int e = 1; e <= 3; ++e) Edit(e).SetEnabled(false);
      gameOver_ = 2;
      // A value past 12 marks a lost game: it shuts off the warnings above and cannot match the
      // win below.
      solved_ = 13;
    }
  }
  if (gameOver_ == 2) {
    Label(9).SetCaption(exercise_.AnswerWhole);
    Label(10).SetCaption(exercise_.AnswerNumerator);
    Label(11).SetCaption(exercise_.AnswerDenominator);
  }
  if (solved_ == 12) {
    // gameOver_ changes on the first tick after the win, so the reward is drawn once and stays.
    if (gameOver_ == 0) {
      gameOver_ = 1;
      const int reward = RangeDraw(59, 10);
      // Each garden starts six numbers after the one before: garden 3 with a reward of 2 shows
      // a14.bmp.
      Picture(Image(2), "Vorl\\a" + IntToStr(6 * (garden_ - 1) + reward) + ".bmp");
    }
    // Comes after the climbing step, so this picture replaces any climbing frame loaded in the
    // same tick.
    Picture(Image(1), "Vorl\\face.bmp");
  }
}
