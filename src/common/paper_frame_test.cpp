/*
 * Drives a whole small test page as a pupil would, typing, choosing, clicking and pressing, then
 * reads the controls, the frame's numbers and the log. SmallTest joins a page, its tick flags and
 * a frame, and its check handler judges five items and finishes. The tests vary the typed answers,
 * the clock and the presence of "stat.txt" around it. Folder and clock fixtures are set up before
 * SmallTest, because its constructor already opens the page and stamps the start. The percentage
 * and flag rules are also tested alone, without a page.
 */
#include "common/paper_frame.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "testing/testing.h"

namespace {

// A page with one of each kind of answer: a two-edit group, a single edit, a list and two
// check boxes, with their mark labels.
FormSpec SmallTestPage() {
  // Labels 1 and 2 are the title and the result. Labels 3 and 4 mark edits 1 and 2, label 5 marks
  // edit 3 and label 6 the list; the check boxes have none.
  return FormSpec{.Number = 91,
                  .PageWidth = 600,
                  .PageHeight = 400,
                  .Controls = {
                      ButtonAt(1, 400, 300, 150, 40, Times(27), "Button1"),
                      ButtonAt(2, 400, 10, 150, 40, Times(27), "Button2"),
                      ButtonAt(3, 370, 10, 25, 25, DefaultFont(), "Button3"),
                      CheckBoxAt(1, 10, 200, 15, 17, DefaultFont(), "CheckBox1"),
                      CheckBoxAt(2, 40, 200, 15, 17, DefaultFont(), "CheckBox2"),
                      ComboBoxAt(1, 10, 150, 60, Times(24), {"так", "ні"}),
                      EditAt(1, 10, 60, 32, 35, Times(24)),
                      EditAt(2, 10, 100, 32, 35, Times(24)),
                      EditAt(3, 100, 60, 45, 35, Times(24)),
                      LabelAt(1, 100, 0, Times(48), "Label1"),
                      LabelAt(2, 10, 10, Times(24), "Label2"),
                      LabelAt(3, 50, 60, DefaultFont(), "Label3"),
                      LabelAt(4, 50, 100, DefaultFont(), "Label4"),
                      LabelAt(5, 150, 60, DefaultFont(), "Label5"),
                      LabelAt(6, 90, 150, DefaultFont(), "Label6"),
                  }};
}

// Only the percentage's spelling and the way the check button is locked differ between tests.
TestFrameSpec SmallSpec(ResultText result, CheckButtonLock lock) {
  return {.Title = "Контрольна робота №99",
          .ResultLabel = 2,
          .DumpButton = 3,
          .Result = result,
          .Lock = lock,
          .PercentReplacesCount = true,
          .Tail = " c К.р.№99 Ваpіант № + "};
}

// The small page, opened by the frame, with a check that judges its five items against
// the key "2" over "3", "15", "ні", box 1 ticked and box 2 not, over a divisor of 8.
struct SmallTest {
  SmallTest(ResultText result, CheckButtonLock lock) : frame(SmallSpec(result, lock)) {
    frame.Open(page, {3, 4, 5, 6});
    // The handler captures this, so a SmallTest must stay where it was built.
    page.Button(2).OnClick = [this] {
      frame.JudgeEdits(
          {{&page.Edit(1), &page.Label(3), "2"}, {&page.Edit(2), &page.Label(4), "3"}});
      frame.JudgeEdits({{&page.Edit(3), &page.Label(5), "15"}});
      // Index 1 is the second entry of the list. The mark text "5" is not an entry, which shows
      // that the label gets the given text and not the expected item.
      frame.JudgeList(page.ComboBox(1), 1, &page.Label(6), "5");
      frame.JudgeTick(page.CheckBox(1), ticks, 1, true);
      frame.JudgeTick(page.CheckBox(2), ticks, 2, false);
      // The divisor is larger than the number of items, so even five errors stay at 62%.
      frame.Finish(page, 8,
                   {{ControlKind::Edit, 1, 3},
                    {ControlKind::ComboBox, 1, 1},
                    {ControlKind::CheckBox, 1, 2}});
    };
    ticks.Bind(page);
  }
  // Members are built in this order and before the constructor's body, so page, flags and frame
  // all exist when Open and Bind run.
  TForm page{SmallTestPage()};
  TickFlags ticks{2, TickForm::ZeroOne};
  TestFrame frame;
};

}  // namespace

TEST(ErrorPercent, IsTheTruncatedShareOverTheTestsOwnDivisorAndIsNotCapped) {
  struct Case {
    // The rows cover exact shares (2 of 8 is 25), cut ones (1 of 8 is 12.5, so 12) and counts
    // above the divisor (36 of 35 is 102.8, so 102).
    int errors, divisor, percent;
  } cases[] = {
      {0, 8, 0},     {1, 8, 12},   {2, 8, 25},    {3, 8, 37},    {4, 8, 50},    {5, 8, 62},
      {6, 8, 75},    {7, 8, 87},   {8, 8, 100},   {1, 17, 5},    {2, 17, 11},   {3, 17, 17},
      {9, 17, 52},   {16, 17, 94}, {17, 17, 100}, {1, 14, 7},    {7, 14, 50},   {13, 14, 92},
      {1, 35, 2},    {16, 35, 45}, {36, 35, 102}, {48, 46, 104}, {48, 47, 102}, {1, 47, 2},
      {2, 14, 14},   {3, 14, 21},  {14, 14, 100}, {1, 80, 1},    {3, 80, 3},    {4, 80, 5},
      {80, 80, 100}, {0, 7, 0},    {1, 7, 14},    {2, 7, 28},    {3, 7, 42},    {4, 7, 57},
      {5, 7, 71},    {6, 7, 85},   {7, 7, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorPercent(c.errors, c.divisor), c.percent) << c.errors << "/" << c.divisor;
}

TEST(TickFlags, EachFormStartsUntickedAndAClickFlipsBetweenItsTwoValues) {
  TickFlags zeroOne(3, TickForm::ZeroOne);
  TickFlags minusPlus(3, TickForm::MinusPlus);
  EXPECT_EQ(zeroOne.Value(2), 0);
  EXPECT_EQ(minusPlus.Value(2), -1);
  zeroOne.Toggle(2);
  minusPlus.Toggle(2);
  EXPECT_EQ(zeroOne.Value(2), 1);
  EXPECT_EQ(minusPlus.Value(2), 1);
  EXPECT_TRUE(zeroOne.Ticked(2) && minusPlus.Ticked(2));
  // Boxes that were not clicked keep their unticked value, so a click reaches one flag only.
  EXPECT_FALSE(zeroOne.Ticked(1) || minusPlus.Ticked(3));
  EXPECT_TRUE(minusPlus.Matches(2, true) && minusPlus.Matches(1, false));
  EXPECT_FALSE(minusPlus.Matches(1, true));
  zeroOne.Toggle(2);
  minusPlus.Toggle(2);
  EXPECT_EQ(zeroOne.Value(2), 0);
  EXPECT_EQ(minusPlus.Value(2), -1);
  // Reset is tried on MinusPlus because its unticked value is not zero; clearing the flags to 0
  // would fail here.
  minusPlus.Toggle(1);
  minusPlus.Reset();
  EXPECT_EQ(minusPlus.Value(1), -1);
}

TEST(TestFrame, OpeningHidesTheDumpButtonStampsTheStartAndClearsThePage) {
  FixtureFolder folder;
  ClockScope clock(kMorning);
  SmallTest test(ResultText::Percent, CheckButtonLock::Disable);
  TForm& page = test.page;
  EXPECT_FALSE(page.Button(3).Visible());
  EXPECT_EQ(page.Button(1).Caption(), "Повернення");
  EXPECT_EQ(page.Button(2).Caption(), "Перевірка");
  EXPECT_EQ(page.Label(1).Caption(), "Контрольна робота №99");
  for (int label : {2, 3, 4, 5, 6}) EXPECT_EQ(page.Label(label).Caption(), "") << label;
  // The hour is written without a leading zero, the minutes and seconds with two digits.
  EXPECT_EQ(test.frame.Clock().Timing().PendingResultLine,
            "дата 14.12.2026 час початку 9:05:07 помилок ");
  // The reading is in seconds since midnight: 32400 + 300 + 7 = 32707.
  EXPECT_EQ(test.frame.Clock().Timing().StartReading, 9 * 3600 + 5 * 60 + 7);
}

TEST(TestFrame, AWrongGroupIsOneErrorWithEveryPartRedAndShownARightOneStaysUntouched) {
  FixtureFolder folder;
  // An empty log is enough for Finish to append its line without an error.
  folder.Write("stat.txt", "");
  SmallTest test(ResultText::Percent, CheckButtonLock::Disable);
  TForm& page = test.page;
  Type(page.Edit(1), "2");
  // The only wrong text on the page: edits 1 and 2 form one group, so this single slip costs one
  // error and reddens both.
  Type(page.Edit(2), "4");
  Type(page.Edit(3), "15");
  Choose(page.ComboBox(1), 1);
  // The click sets flag 1 through the bound handler and so agrees with the key; box 2 is right by
  // being left alone.
  Click(page.CheckBox(1));
  Press(page.Button(2));

  EXPECT_EQ(page.Label(2).Caption(), "Помилок 12%");  // one error in 8
  EXPECT_EQ(page.Edit(1).Color(), clRed);
  EXPECT_EQ(page.Edit(2).Color(), clRed);
  EXPECT_EQ(page.Label(3).Caption(), "2");  // the right part is shown too
  EXPECT_EQ(page.Label(4).Caption(), "3");
  EXPECT_NE(page.Edit(3).Color(), clRed);
  EXPECT_EQ(page.Label(5).Caption(), "");
  EXPECT_NE(page.ComboBox(1).Color(), clRed);
  EXPECT_NE(page.CheckBox(1).Color(), clRed);
  EXPECT_NE(page.CheckBox(2).Color(), clRed);
}

TEST(TestFrame, AnUntouchedPageFindsTheListAndTheTickedKeyWrongAndTheLeftBoxRight) {
  FixtureFolder folder;
  folder.Write("stat.txt", "");
  SmallTest test(ResultText::SpacedPercent, CheckButtonLock::Disable);
  TForm& page = test.page;
  Press(page.Button(2));
  // Both edit items, the list without a choice and box 1: 4 errors in 8.
  EXPECT_EQ(page.Label(2).Caption(), "Помилок 50 %");
  EXPECT_EQ(page.ComboBox(1).Color(), clRed);
  // The list's mark label shows its text even though nothing was chosen.
  EXPECT_EQ(page.Label(6).Caption(), "5");
  EXPECT_EQ(page.CheckBox(1).Color(), clRed);
  EXPECT_NE(page.CheckBox(2).Color(), clRed);
  EXPECT_EQ(test.frame.Percent(), 50);
  EXPECT_EQ(test.frame.Errors(), 50);  // the percentage takes the count's place
}

TEST(TestFrame, TheCheckLocksThePageKeepsItsMarksAndLogsOneLineAcrossMidnight) {
  FixtureFolder folder;
  folder.Write("stat.txt", "earlier line\r\n");
  // The start is 10 seconds before midnight, so 30 seconds later the clock reads 0:00:20 of the
  // next day.
  ClockScope clock(
      TDateTime{.Year = 2026, .Month = 12, .Day = 14, .Hour = 23, .Minute = 59, .Second = 50});
  SmallTest test(ResultText::Percent, CheckButtonLock::Hide);
  TForm& page = test.page;
  // Ticking box 2 goes against the key, while box 1 is left unticked and the edits stay empty.
  Click(page.CheckBox(2));  // every item wrong now: 5 in 8
  clock.AdvanceSeconds(30);
  Press(page.Button(2));

  EXPECT_EQ(page.Label(2).Color(), clYellow);
  for (int edit = 1; edit <= 3; ++edit) {
    EXPECT_FALSE(page.Edit(edit).Enabled()) << edit;
    EXPECT_EQ(page.Edit(edit).Color(), clRed) << edit;  // the mark stays on a disabled edit
  }
  EXPECT_FALSE(page.ComboBox(1).Enabled());
  EXPECT_FALSE(page.CheckBox(1).Enabled());
  EXPECT_FALSE(page.CheckBox(2).Enabled());
  EXPECT_FALSE(page.Button(2).Visible());
  // The readings are 86390 and 20; the difference of -86370 gains a day of 86400 and gives 30.
  EXPECT_EQ(test.frame.Clock().Seconds(), 30);
  // The log holds Cp1251 bytes, so it is converted before the comparison. The earlier line stays
  // in front, and the date is that of the start.
  EXPECT_EQ(Cp1251ToUtf8(folder.Read("stat.txt")),
            "earlier line\r\n"
            "дата 14.12.2026 час початку 23:59:50 помилок 62% час виконання 30"
            " c К.р.№99 Ваpіант № + \r\n");
}

TEST(TestFrame, ACheckInTheSameSecondAsTheStartCountsAWholeDay) {
  FixtureFolder folder;
  folder.Write("stat.txt", "");
  ClockScope clock(kMorning);
  SmallTest test(ResultText::Percent, CheckButtonLock::Disable);
  Press(test.page.Button(2));
  // Equal readings give a difference of 0, which is taken as a full day and not as no time.
  EXPECT_EQ(test.frame.Clock().Seconds(), 86400);
  // Disable greys the button but leaves it on the page, unlike Hide in the midnight test.
  EXPECT_FALSE(test.page.Button(2).Enabled());
  EXPECT_TRUE(test.page.Button(2).Visible());
}

TEST(TestFrame, AMissingLogIsReportedAfterThePageIsJudgedAndLocked) {
  FixtureFolder folder;
  // The recorder collects the message that the error thrown in the click handler ends up as, so
  // the test can go on after the press.
  ErrorBoxRecorder boxes;
  ClockScope clock(kMorning);
  SmallTest test(ResultText::Percent, CheckButtonLock::Disable);
  Press(test.page.Button(2));
  EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"File not found."});
  EXPECT_EQ(test.page.Label(2).Caption(), "Помилок 50%");
  EXPECT_FALSE(test.page.Edit(1).Enabled());
  EXPECT_FALSE(test.page.Button(2).Enabled());
  // Appending needs an existing file and does not create one.
  EXPECT_FALSE(folder.Exists("stat.txt"));
  // The percentage and the time are added only once the log is open, so the pending line still
  // ends where the start left it.
  EXPECT_EQ(test.frame.Clock().Timing().PendingResultLine,
            "дата 14.12.2026 час початку 9:05:07 помилок ");
}

TEST(TestFrame, OtherAcceptedFormsACorrectionTextOfItsOwnAndAnEditWithNoCorrectionLabel) {
  // The frame is used here without Open or Finish: judging needs only the controls it is handed.
  TForm page{SmallTestPage()};
  TestFrame frame(SmallSpec(ResultText::Percent, CheckButtonLock::Disable));
  Type(page.Edit(1), "0.5");
  EXPECT_TRUE(frame.JudgeEdits({{&page.Edit(1), &page.Label(3), "0,5", {"0.5"}}}));
  // This text equals neither the expected form nor the other accepted one, since nothing is parsed
  // as a number.
  Type(page.Edit(1), "0;5");
  EXPECT_FALSE(frame.JudgeEdits({{&page.Edit(1), &page.Label(3), "0,5", {"0.5"}}}));
  EXPECT_EQ(page.Label(3).Caption(), "0,5");  // the first form is the one shown
  Type(page.Edit(2), "1");
  // The key is an empty text and "0" is only what the label shows; it is never compared with the
  // typed text.
  EXPECT_FALSE(frame.JudgeEdits({{&page.Edit(2), &page.Label(4), "", {}, "0"}}));
  EXPECT_EQ(page.Label(4).Caption(), "0");
  Type(page.Edit(3), "7");
  EXPECT_FALSE(frame.JudgeEdits({{&page.Edit(3), nullptr, "15"}}));  // only coloured
  EXPECT_EQ(page.Edit(3).Color(), clRed);
  // Three of the four calls failed. Finish has not run, so this is still the count and not a
  // percentage.
  EXPECT_EQ(frame.Errors(), 3);
}
