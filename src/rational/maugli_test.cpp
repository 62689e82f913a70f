/*
 * Plays the fraction game through its window, with fixture files, a fixed clock and seeded or
 * scripted draws. Game sets up that world and creates the form; the tests press buttons, type
 * answers and tick the timer by hand, then compare captions, pictures, counters and reported
 * errors. Right answers are worked out from the exercise shown on screen, not taken from the
 * form's stored answer, so the display and the judging are tested against each other. A garden
 * must be chosen before there is an exercise to read.
 */
#include "rational/maugli.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/paths.h"
#include "testing/mowgli.h"
#include "testing/testing.h"

namespace {

// ---- the window, driven as a pupil would ------------------------------------------------

const char* const kGamePictures[] = {"first", "m1",   "m2",     "m3",     "m11",   "m22",  "m33",
                                     "m44",   "m222", "m1vis2", "m444",   "m1vis", "g!1",  "g!2",
                                     "gg1",   "gg2",  "gg3",    "uneslo", "face",  "chdr4"};

void LayGamePictures(const FixtureFolder& folder) {
  for (const char* name : kGamePictures)
    folder.Write(std::string("Vorl/") + name + ".bmp", FixtureBitmap());
  // Thirteen strips, level0 to level12: one for each count of solved exercises from none to the
  // winning twelve.
  for (int i = 0; i <= 12; ++i)
    folder.Write("Vorl/level" + std::to_string(i) + ".bmp", FixtureBitmap());
  // Twenty-four rewards, six for each of the four gardens.
  for (int i = 1; i <= 24; ++i)
    folder.Write("Vorl/a" + std::to_string(i) + ".bmp", FixtureBitmap());
}

// The game created as start-up creates it, with its pictures (or none) laid out first.
struct Game {
  explicit Game(std::uint32_t seed = 1, bool pictures = true, bool realTree = false)
      : folder(realTree), clock(TestMoment(9, 5, 7)), random(seed) {
    // The log has to exist before a game is won; without it the win reports "File not found." and
    // shows no time.
    folder.Write("Vorl/stat.txt", "");
    // Pictures go down before FormCreate, which already loads first.bmp and reports it when it is
    // missing.
    if (pictures) LayGamePictures(folder);
    Dispatch([this] { window.FormCreate(); });
  }
  // Members are built in this order and destroyed in reverse, so the window comes last: the
  // folder, clock, draws and error recorder are in place before it and outlive it.
  FixtureFolder folder;
  ClockScope clock;
  RandomScope random;
  ErrorBoxRecorder boxes;
  TForm36 window;

  // Runs the timer handler directly. Ticks do not move the test clock, so the time limit, counted
  // in ticks, and the play time, read from the clock, can be tested apart.
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) window.Timer(1).Tick();
  }
  // Rebuilds the exercise from the line in label 1 and the four fraction labels, then computes its
  // value. An unreadable line fails the test and gives empty boxes, so the caller carries on
  // without reading an absent value.
  MixedBoxes OnScreen() {
    TForm36& w = window;
    const auto shown =
        ReadExercise(w.Label(1).Caption(), w.Label(3).Caption(), w.Label(4).Caption(),
                     w.Label(5).Caption(), w.Label(6).Caption());
    EXPECT_TRUE(shown) << w.Label(1).Caption();
    return shown ? MixedBoxesOf(shown->value) : MixedBoxes{};
  }
  // Boxes 1 to 3 take whole part, numerator and denominator. The labels that later repeat the
  // typed texts run in another order: 14, 13, 15.
  void Answer(const MixedBoxes& texts) {
    Type(window.Edit(1), texts.Whole);
    Type(window.Edit(2), texts.Numerator);
    Type(window.Edit(3), texts.Denominator);
  }
  std::string Picture(int image) { return window.Image(image).PictureFile(); }
};

TEST(TForm36, CreationOffersTheFourGardens) {
  Game g;
  TForm36& w = g.window;
  EXPECT_EQ(VisibleButtons(w),
            (std::vector<std::string>{"Button1", "Button2", "Button4", "Button5", "Button6"}));
  EXPECT_EQ(w.Button(2).Caption() + w.Button(4).Caption() + w.Button(5).Caption() +
                w.Button(6).Caption() + w.Button(3).Caption() + w.Button(1).Caption(),
            "Сад 1Сад 2Сад 3Сад 4ПеревіркаПовернення");
  EXPECT_EQ(g.Picture(1), "Vorl\\first.bmp");
  // The clock ticks from the start and does nothing before a garden is chosen.
  g.Tick(200);
  // 200 ticks are well past the limit of 90, so a counter still at 0 shows that no time runs
  // before a garden is chosen.
  EXPECT_EQ(w.TimeLimitCounter(), 0);
  EXPECT_EQ(g.Picture(1), "Vorl\\first.bmp");
  EXPECT_TRUE(g.boxes.Messages().empty());
}

TEST(TForm36, TwelveRightAnswersClimbWinAndLogOneLine) {
  Game g(9);
  TForm36& w = g.window;
  Press(w.Button(2));
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1", "Button3"}));
  EXPECT_EQ(g.Picture(1), "Vorl\\m1.bmp");
  EXPECT_EQ(g.Picture(5), "Vorl\\level0.bmp");
  EXPECT_EQ(w.Label(1).Caption(), std::string(14, ' ') + "+" + std::string(15, ' ') + "=");
  for (int solved = 1; solved <= 12; ++solved) {
    // The clock moves just once, before the last answer, so the time shown and logged must be
    // exactly 200 seconds however many ticks have passed.
    if (solved == 12) g.clock.AdvanceSeconds(200);
    g.Answer(g.OnScreen());
    Press(w.Button(3));
    EXPECT_EQ(w.Label(2).Caption(), "Правильно");
    if (solved < 12) Press(w.Button(3));  // a second press before the tick counts nothing
    ASSERT_EQ(w.SolvedCount(), solved);
    // The first climb is followed frame by frame, with the new level strip shown from its first
    // tick. It rests at 4 with the answer box emptied for the next exercise.
    if (solved == 1) {
      for (const char* frame : {"Vorl\\m1.bmp", "Vorl\\m2.bmp", "Vorl\\m3.bmp"}) {
        g.Tick();
        EXPECT_EQ(g.Picture(1), frame);
        EXPECT_EQ(g.Picture(5), "Vorl\\level1.bmp");
      }
      EXPECT_EQ(w.ClimbAnimation(), 4);
      EXPECT_EQ(w.Edit(1).Text(), "");
      continue;
    }
    // Three ticks finish the climb. After the twelfth answer they are left out, because the checks
    // below expect the congratulation, the hidden button and the log line from the press itself.
    if (solved < 12) g.Tick(3);
  }
  EXPECT_EQ(w.Label(7).Caption(), "Поздоровляю!");
  EXPECT_EQ(w.Label(8).Caption(), "Час 200 c");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(g.folder.Read("Vorl/stat.txt"),
            Utf8ToCp1251("дата 14.12.2026 час початку 9:05:07  час виконання 200 c  рівень 1\r\n"));
  g.Tick();
  EXPECT_EQ(g.Picture(5), "Vorl\\level12.bmp");
  EXPECT_EQ(g.Picture(1), "Vorl\\face.bmp");
  // The reward is drawn at random from garden 1's six, so the test accepts a1 to a6 and then
  // checks that the choice stays the same.
  const std::string reward = g.Picture(2);
  EXPECT_TRUE(std::regex_match(reward, std::regex("Vorl\\\\a[1-6]\\.bmp"))) << reward;
  // 150 ticks would lose a running game; a won one keeps its pictures and its state.
  g.Tick(150);
  EXPECT_EQ(g.Picture(2), reward);
  EXPECT_EQ(g.Picture(1), "Vorl\\face.bmp");
  EXPECT_EQ(w.GameOver(), 1);
  EXPECT_TRUE(g.boxes.Messages().empty());
}

TEST(TForm36, EachGardenWinsWithARewardOfItsOwnSix) {
  for (int garden = 2; garden <= 4; ++garden) {
    Game g(40 + garden);
    TForm36& w = g.window;
    // Button 3 checks answers, so the garden buttons skip it: gardens 1 to 4 are buttons 2, 4, 5
    // and 6.
    Press(w.Button(garden == 2 ? 4 : garden + 2));
    for (int solved = 1; solved <= 12; ++solved) {
      g.Answer(g.OnScreen());
      Press(w.Button(3));
      ASSERT_EQ(w.SolvedCount(), solved) << garden;
      // One tick is enough for the next answer to count; the climb need not finish.
      g.Tick();
    }
    // Skips the six characters of "Vorl\a"; the number ends at the dot. Garden 3 must give 13 to
    // 18.
    const int reward = std::stoi(g.Picture(2).substr(6));
    EXPECT_GE(reward, 6 * (garden - 1) + 1);
    EXPECT_LE(reward, 6 * garden);
    EXPECT_NE(g.folder.Read("Vorl/stat.txt")
                  .find(Utf8ToCp1251(" c  рівень " + std::to_string(garden) + "\r\n")),
              std::string::npos);
    EXPECT_TRUE(g.boxes.Messages().empty());
  }
}

TEST(TForm36, OneHalfAndOneHalfIsOneInTheWholeBox) {
  Game g;
  TForm36& w = g.window;
  {
    // Two draws of 0 make both denominators 2. The script lives in its own block, so later
    // exercises draw from the game's seed again.
    RandomScope script(std::vector<int>{0, 0});
    Press(w.Button(2));
  }
  EXPECT_EQ(w.Label(3).Caption() + "/" + w.Label(4).Caption() + " " + w.Label(5).Caption() + "/" +
                w.Label(6).Caption(),
            "1/2 1/2");
  // Zeros are not accepted for an absent fraction: a whole result needs the other two boxes empty.
  g.Answer({"1", "0", "0"});
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
  g.Tick(5);
  g.Answer({"1", "", ""});
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Правильно");
  EXPECT_EQ(w.SolvedCount(), 1);
}

TEST(TForm36, OnTheLaidOutTreeEveryPictureOfAGameIsThere) {
  Game g(77, false, true);
  TForm36& w = g.window;
  Press(w.Button(6));
  g.Tick(6);
  // 9 9/9 is not in lowest terms, so it can't be right whatever was drawn. The wrong answer makes
  // the game load the slip pictures as well.
  g.Answer({"9", "9", "9"});
  Press(w.Button(3));
  for (int solved = 1; solved <= 12; ++solved) {
    g.Tick(3);
    g.Answer(g.OnScreen());
    Press(w.Button(3));
  }
  g.Tick(3);
  EXPECT_EQ(w.GameOver(), 1);
  EXPECT_EQ(g.Picture(1), "Vorl\\face.bmp");
  // The first message is read only if the check fails, when there is one; on success the list is
  // empty and index 0 is never touched.
  EXPECT_TRUE(g.boxes.Messages().empty()) << g.boxes.Messages()[0];
}

TEST(TForm36, WithoutItsLogTheGameIsStillWonButShowsNoTime) {
  Game g(31);
  TForm36& w = g.window;
  // Removed after creation, so the failure comes at the win, when the line is to be written.
  g.folder.Remove("Vorl/stat.txt");
  Press(w.Button(2));
  for (int solved = 1; solved <= 12; ++solved) {
    g.Answer(g.OnScreen());
    Press(w.Button(3));
    g.Tick();
  }
  EXPECT_EQ(g.boxes.Messages(), (std::vector<std::string>{"File not found."}));
  EXPECT_EQ(w.Label(7).Caption(), "Поздоровляю!");
  // The missing log costs the time label, while the congratulation, the hidden check button and
  // the final picture still come. The file is not created anew either.
  EXPECT_EQ(w.Label(8).Caption(), "");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1"}));
  EXPECT_EQ(g.Picture(1), "Vorl\\face.bmp");
  EXPECT_FALSE(g.folder.Exists("Vorl/stat.txt"));
}

TEST(TForm36, LaterGardensOpenWithTheSlip) {
  Game g(3);
  TForm36& w = g.window;
  Press(w.Button(4));
  EXPECT_EQ(w.Garden(), 2);
  EXPECT_EQ(w.Label(1).Caption(), std::string(14, ' ') + "+(-" + std::string(12, ' ') + ")=");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1", "Button3"}));
  // The slip runs forward and back through the same pictures and ends on m1, where the tick action
  // returns to 0.
  const std::vector<std::string> frames = {"Vorl\\m1.bmp",   "Vorl\\m222.bmp", "Vorl\\m1vis2.bmp",
                                           "Vorl\\m222.bmp", "Vorl\\m1.bmp",   "Vorl\\m1.bmp"};
  for (const std::string& frame : frames) {
    g.Tick();
    EXPECT_EQ(g.Picture(1), frame);
  }
  EXPECT_EQ(w.TickAction(), 0);
}

TEST(TForm36, IdleTicksWarnThreeTimesAndLoseOnTheNinetieth) {
  // The warning pictures depend on whether the player has climbed yet, so both cases are played
  // with the same count of idle ticks.
  for (bool climbedFirst : {false, true}) {
    Game g(11);
    TForm36& w = g.window;
    Press(w.Button(2));
    if (climbedFirst) {
      g.Answer(g.OnScreen());
      Press(w.Button(3));
      g.Tick(3);  // m1, m2, m3: the climb rests at 4 and the count starts again
    }
    const MixedBoxes expected = g.OnScreen();
    // Typed texts alone must neither stop the countdown nor count as an answer.
    g.Answer(expected);  // typed, never checked
    const char* const warnings[2][3] = {{"Vorl\\g!1.bmp", "Vorl\\g!2.bmp", "Vorl\\g!2.bmp"},
                                        {"Vorl\\gg1.bmp", "Vorl\\gg2.bmp", "Vorl\\gg3.bmp"}};
    const std::string before = g.Picture(1);
    // Choosing a garden sets the counter to 1, so 28 ticks bring it to 29 and the next one to 30,
    // the first warning. The others follow at 60 and 90, after 59 and 89 ticks, and the ninetieth
    // tick loses.
    g.Tick(28);
    EXPECT_EQ(g.Picture(1), before);
    for (int i = 0; i < 3; ++i) {
      g.Tick();
      EXPECT_EQ(g.Picture(1), warnings[climbedFirst][i]) << i;
      if (i < 2) g.Tick(29);
    }
    EXPECT_EQ(w.GameOver(), 0);
    EXPECT_TRUE(w.Edit(1).Enabled());
    g.Tick();
    EXPECT_EQ(g.Picture(1), "Vorl\\uneslo.bmp");
    EXPECT_EQ(w.GameOver(), 2);
    // A loss sets the count to 13, past the winning 12, so it can't be taken for a win.
    EXPECT_EQ(w.SolvedCount(), 13);
    for (int e = 1; e <= 3; ++e) EXPECT_FALSE(w.Edit(e).Enabled());
    // Labels 9 to 11 reveal the right answer after a loss.
    EXPECT_EQ(w.Label(9).Caption(), expected.Whole);
    EXPECT_EQ(w.Label(10).Caption(), expected.Numerator);
    EXPECT_EQ(w.Label(11).Caption(), expected.Denominator);

    // The right texts still standing in the boxes are judged wrong after the loss, and the
    // slip replaces the loss picture.
    Press(w.Button(3));
    EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
    EXPECT_EQ(w.Label(12).Caption(), "Було введено");
    EXPECT_EQ(w.Label(14).Caption() + "|" + w.Label(13).Caption() + "|" + w.Label(15).Caption(),
              expected.Whole + "|" + expected.Numerator + "|" + expected.Denominator);
    g.Tick();
    EXPECT_EQ(g.Picture(1), climbedFirst ? "Vorl\\m444.bmp" : "Vorl\\m222.bmp");
    EXPECT_EQ(w.Label(9).Caption(), expected.Whole);
    EXPECT_TRUE(g.boxes.Messages().empty());
  }
}

TEST(TForm36, AWrongAnswerKeepsTheExerciseAndTheNextRightOneClearsTheTypedTexts) {
  Game g(5);
  TForm36& w = g.window;
  Press(w.Button(2));
  const std::string line = w.Label(1).Caption() + w.Label(3).Caption() + w.Label(4).Caption();
  const MixedBoxes right = g.OnScreen();
  // A first exercise in garden 1 is a sum of two unit fractions and at most 1, so 7 8/9 is
  // certainly wrong.
  g.Answer({"7", "8", "9"});
  g.Tick(5);
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
  EXPECT_EQ(w.Label(14).Caption() + w.Label(13).Caption() + w.Label(15).Caption(), "789");
  // The counter began at 1 and five ticks were added; the wrong answer did not reset it. A right
  // one does, as the last check shows.
  EXPECT_EQ(w.TimeLimitCounter(), 6);  // the time limit runs on
  g.Tick(2);
  EXPECT_EQ(w.Label(1).Caption() + w.Label(3).Caption() + w.Label(4).Caption(), line);
  g.Answer(right);
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Правильно");
  EXPECT_EQ(
      w.Label(12).Caption() + w.Label(13).Caption() + w.Label(14).Caption() + w.Label(15).Caption(),
      "");
  EXPECT_EQ(w.TimeLimitCounter(), 1);
}

TEST(TForm36, MissingPicturesAreReportedOnceAndTheGameGoesOnToItsEnd) {
  Game g(7, false);
  TForm36& w = g.window;
  ASSERT_EQ(g.boxes.Messages().size(), 1u);  // "first.bmp" at creation
  Press(w.Button(2));
  // m1, the bar (once for both bars) and the level strip; the game has started.
  ASSERT_EQ(g.boxes.Messages().size(), 4u);
  EXPECT_NE(w.Label(1).Caption(), "");
  EXPECT_NE(w.Label(3).Caption(), "");
  EXPECT_EQ(VisibleButtons(w), (std::vector<std::string>{"Button1", "Button3"}));
  EXPECT_EQ(w.TimeLimitCounter(), 1);
  // Nothing typed is no answer.
  Press(w.Button(3));
  EXPECT_EQ(w.Label(2).Caption(), "Неправильно");
  EXPECT_EQ(w.SolvedCount(), 0);
  g.Tick(4);  // m222, m1vis2, m222 again, m1 again
  // Four ticks show two new pictures, each reported once although m222 comes twice: 4 + 2 = 6.
  ASSERT_EQ(g.boxes.Messages().size(), 6u);
  // With the four ticks before, this makes 90, the losing tick. Three new names are reported,
  // because the second and third warnings share g!2: 6 + 3 = 9.
  g.Tick(86);  // g!1, g!2, g!2 again, and the loss
  const auto& boxes = g.boxes.Messages();
  ASSERT_EQ(boxes.size(), 9u);
  EXPECT_NE(boxes[8].find("Vorl/uneslo.bmp"), std::string::npos) << boxes[8];
  EXPECT_EQ(w.GameOver(), 2);
  EXPECT_FALSE(w.Edit(1).Enabled());
  EXPECT_EQ(w.Label(10).Caption(), w.Exercise().AnswerNumerator);
  g.Tick(100);
  EXPECT_EQ(g.boxes.Messages().size(), 9u);
}

TEST(TForm36, TheClockRunsOnWhileTheWindowIsClosed) {
  Game g(12);
  TForm36& w = g.window;
  {
    // Chooses garden 3 and leaves at once, while the window is shown modally. The driver has to be
    // set up before ShowModal, which does not return until the window closes.
    ModalDriver driver([&](TForm& form) {
      Press(form.Button(5));
      Press(form.Button(1));
    });
    w.ShowModal();
  }
  EXPECT_FALSE(w.Showing());
  // More than the 90 ticks of the limit pass while the window is hidden, so the game is already
  // lost when it opens again.
  g.Tick(120);  // two minutes in the menu
  ModalDriver driver([&](TForm&) {
    EXPECT_EQ(w.GameOver(), 2);
    EXPECT_EQ(g.Picture(1), "Vorl\\uneslo.bmp");
    EXPECT_NE(w.Label(10).Caption(), "");
  });
  w.ShowModal();
}

TEST(TForm36, LayoutDumpWritesTwentyNineEntries) {
  Game g;
  // Button 7 is not among the visible buttons, so its handler is called directly.
  Dispatch([&] { g.window.Button7Click(); });
  const std::vector<std::string> lines = ReadLines(g.folder.File("zzkf.txt"));
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[0], "button1.Left:=735;");
  EXPECT_EQ(lines[11], "button6.Top:=640;");
  EXPECT_EQ(lines[12], "edit1.Left:=869;");
  EXPECT_EQ(lines[18], "image1.Left:=32;");
  EXPECT_EQ(lines[28], "label1.Left:=599;");
  EXPECT_EQ(lines[57], "label15.Top:=494;");
}

}  // namespace
