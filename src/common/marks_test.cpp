/*
 * Runs the text comparison over a table, and the marking and fraction helpers on a small window
 * whose captions, colours and picture are read back. The fraction tests open a fixture folder
 * first, so each one decides whether the bar file exists.
 */
#include "common/marks.h"

#include <gtest/gtest.h>

#include "testing/testing.h"

namespace {

TEST(ExactTextCheck, NothingTrimmedNothingParsed) {
  struct Case {
    std::string answer, expected;
    bool right;
  };
  const Case cases[] = {
      {"12", "12", true},    {" 12", "12", false},  {"12 ", "12", false}, {"012", "12", false},
      {"+12", "12", false},  {"", "12", false},     {"", "", true},       {"1,5", "1,5", true},
      {"1.5", "1,5", false}, {"Так", "так", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExactTextCheck(c.answer, c.expected), c.right) << "'" << c.answer << "'";
}

// Edits 1 and 2 pair with labels 1 and 2 for the marks; label 3, image 1 and label 4 stand one
// above another as a fraction.
class MarkWindow : public TForm {
 public:
  MarkWindow()
      : TForm(FormSpec{
            .Number = 90,
            .Controls = {EditAt(1, 10, 10, 60, 30, Times(24)), EditAt(2, 10, 50, 60, 30, Times(24)),
                         LabelAt(1, 80, 10, Times(24), "Label1"),
                         LabelAt(2, 80, 50, Times(24), "Label2"),
                         LabelAt(3, 10, 100, Times(24), "Label3"), ImageAt(1, 10, 130, 41, 17),
                         LabelAt(4, 10, 150, Times(24), "Label4")}}) {}
};

TEST(RedMark, ColoursOnlyTheWrongControlAndShowsItsExpectedText) {
  MarkWindow window;
  // The second pair gets a known colour and caption, so the later checks prove that marking the
  // first pair left it alone.
  window.Edit(2).SetColor(clWhite);
  window.Label(2).SetCaption("");
  RedMark(window.Edit(1), window.Label(1), "42");
  EXPECT_EQ(window.Edit(1).Color(), clRed);
  EXPECT_EQ(window.Label(1).Caption(), "42");
  EXPECT_EQ(window.Edit(2).Color(), clWhite);
  EXPECT_EQ(window.Label(2).Caption(), "");
  RedMark(window.Edit(2));
  EXPECT_EQ(window.Edit(2).Color(), clRed);
}

TEST(FractionBar, TextsStandEvenWhenTheBarCannotBeLoaded) {
  FixtureFolder folder;
  MarkWindow window;
  // The folder is still empty, so the load throws, after both captions have been written.
  EXPECT_THROW(
      FractionBar(window.Label(3), window.Image(1), window.Label(4), 3, 14, "kr\\chdr2.bmp"),
      EPlatformError);
  EXPECT_EQ(window.Label(3).Caption(), "3");
  EXPECT_EQ(window.Label(4).Caption(), "14");
  EXPECT_FALSE(window.Image(1).HasPicture());
}

TEST(FractionBar, LoadsTheBarByItsPath) {
  FixtureFolder folder;
  folder.Write("kr/chdr2.bmp", FixtureBitmap());
  MarkWindow window;
  // The sign of a negative numerator stays in its label, and the picture keeps the path with the
  // backslash it was given.
  FractionBar(window.Label(3), window.Image(1), window.Label(4), -5, 6, "kr\\chdr2.bmp");
  EXPECT_EQ(window.Label(3).Caption(), "-5");
  EXPECT_EQ(window.Label(4).Caption(), "6");
  EXPECT_EQ(window.Image(1).PictureFile(), "kr\\chdr2.bmp");
}

}  // namespace
