/*
 * Checks the run logic shared by the problem sets, first in its parts and then through small
 * windows whose handlers are called as button clicks would call them. The kind draw gets scripted
 * outcomes for its arithmetic and seeded ones for its promise of five different kinds. SmallSet
 * poses a one-number problem and notes what its window shows at generation, which makes the place
 * of the reset visible; GeneratedSet serves to be made or refused. A run calls FormCreate once,
 * then Button2Click and Button3Click in turn, while scoped objects replace the random source, the
 * clock and the error boxes.
 */
#include "common/problem_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/testing.h"

namespace {

// With six kinds the draw is Random(59), so outcomes run from 0 to 58. Both ends of a kind's range
// matter here: 9 gives 19 / 10 = 1 and 10 gives 20 / 10 = 2, while the last kind ends at 58, since
// 68 / 10 = 6.
TEST(KindDraw, ScriptedOutcomesAndRedrawsOfUsedKinds) {
  struct Case {
    std::vector<int> outcomes;
    std::vector<int> usedBefore;
    int kind;
  };
  // The last three cases meet used kinds: 49 gives the used 5, so 0 is drawn next and gives 1; 50
  // gives the used 6 twice before 20 gives 3.
  const Case cases[] = {
      {{0}, {}, 1},           {{9}, {}, 1},  {{10}, {}, 2},     {{49}, {}, 5},
      {{50}, {}, 6},          {{58}, {}, 6}, {{49, 0}, {5}, 1}, {{0, 10, 58}, {1, 2}, 6},
      {{50, 50, 20}, {6}, 3},
  };
  for (const Case& c : cases) {
    auto source = std::make_unique<ScriptedRandom>(c.outcomes);
    ScriptedRandom* script = source.get();
    RandomScope scope(std::move(source));
    // Kinds count from 1, so six of them need seven flags and index 0 stays unused.
    std::vector<int> used(7, 0);
    for (int k : c.usedBefore) used[k] = 1;
    EXPECT_EQ(KindDraw(used, 6), c.kind) << c.outcomes[0];
    EXPECT_EQ(used[c.kind], 1);
    // An empty script proves that the draw repeats only while it meets a used kind.
    EXPECT_EQ(script->Left(), 0u);
  }
}

// The set drops duplicates, so five entries after five draws mean that no kind came twice. Five
// kinds is the tightest case, because the fifth draw has a single free kind to find.
TEST(KindDraw, FiveDrawsGiveFiveDifferentKinds) {
  std::set<int> lastKindsOfFive;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    RandomScope scope(seed);
    for (int kinds : {5, 6, 7, 8}) {
      std::vector<int> used(kinds + 1, 0);
      std::set<int> drawn;
      for (int problem = 0; problem < 5; ++problem) {
        const int kind = KindDraw(used, kinds);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, kinds);
        drawn.insert(kind);
        if (kinds == 5 && problem == 4) lastKindsOfFive.insert(kind);
      }
      ASSERT_EQ(drawn.size(), 5u);
    }
  }
  // With five kinds the last one left can be any of them.
  EXPECT_EQ(lastKindsOfFive.size(), 5u);
}

// Set 1 counts its pictures up and set 2 counts them down, so the order of the names decides what
// the pupil sees after each right answer. The last check shows that Join keeps the order of its
// lists.
TEST(ProblemSet, ProgressSeriesCountUpOrDown) {
  EXPECT_EQ(SetFolderFiles(kSet1Pictures, ProgressPictureNames(kSet1Pictures)),
            (std::vector<std::string>{"z1\\g1(1).bmp", "z1\\g1(2).bmp", "z1\\g1(3).bmp",
                                      "z1\\g1(4).bmp"}));
  EXPECT_EQ(SetFolderFiles(kSet2Pictures, ProgressPictureNames(kSet2Pictures)),
            (std::vector<std::string>{"z2\\i1(4).bmp", "z2\\i1(3).bmp", "z2\\i1(2).bmp",
                                      "z2\\i1(1).bmp"}));
  EXPECT_EQ(Join({Span(ControlKind::Edit, 1, 2), Span(ControlKind::Image, 3, 3)}),
            (ControlList{{ControlKind::Edit, 1}, {ControlKind::Edit, 2}, {ControlKind::Image, 3}}));
}

// Where the small set below keeps its verdict, answer and time.
const AnswerArea kSmallSetAnswer = {.VerdictLabel = {5}, .AnswerLabel = {4}, .TimeLabel = {6}};

// A small set whose one kind asks for one number: enough to see what the skeleton does
// around the generator.
class SmallSet : public TForm, private ProblemKinds {
 public:
  // The form base is built before the member set, so the controls exist when the set receives the
  // window. Label 3 is left out of the creation list, which keeps the reference text, but falls
  // within the posing span 2 to 5, which empties it.
  explicit SmallSet(bool resetAfterGenerator, int kinds = 5)
      : TForm(FormSpec{
            .Number = 94,
            .Controls = {ButtonAt(1, 0, 0, 80, 30, Times(24), "Button1"),
                         ButtonAt(2, 100, 0, 80, 30, Times(24), "Button2"),
                         ButtonAt(3, 200, 0, 80, 30, Times(24), "Button3"),
                         ButtonAt(4, 300, 0, 20, 20, DefaultFont(), "Button4"),
                         LabelAt(1, 0, 40, Times(32), "Label1"),
                         LabelAt(2, 0, 80, Times(24), "Label2"),
                         LabelAt(3, 0, 120, DefaultFont(), "Label3"),
                         LabelAt(4, 0, 160, Times(24), "Label4"),
                         LabelAt(5, 0, 200, Times(24), "Label5"),
                         LabelAt(6, 0, 240, DefaultFont(), "Label6"),
                         EditAt(1, 100, 200, 80, 35, Times(24)), ImageAt(1, 400, 0, 257, 337),
                         ImageAt(2, 400, 400, 361, 65), TimerOf(1, 3600000)}}),
        set(*this,
            ProblemSetSpec{.Pictures = {.Folder = "z9", .Series = "p", .Frame = "f", .Frames = 2},
                           .ReferenceLabel = 3,
                           .ReferenceText = "1-2  (5)",
                           .Answer = kSmallSetAnswer,
                           .CreationCleared = Join(
                               {Span(ControlKind::Label, 1, 2), Span(ControlKind::Label, 4, 6)}),
                           .CreationHidden = {{ControlKind::Edit, 1}},
                           .PosingCleared = Span(ControlKind::Label, 2, 5),
                           .PosingHidden = {{ControlKind::Edit, 1}},
                           .ResetAfterGenerator = resetAfterGenerator,
                           .ProgressImage = 1,
                           .GradeImage = 2,
                           .Level = "9",
                           .TimeLabelHeight = 24},
            kinds, *this) {}

  ProblemSet set;
  std::string textAtGeneration;
  bool editShownAtGeneration = false;

 private:
  // Label 2 and the edit are noted before Pose changes them, so they tell whether the reset has
  // already run. The expected text is never empty: kind 3 as the first problem gives 3 * 10 + 1,
  // or "31", and an untouched edit is therefore a wrong answer.
  void Generate(int kind, const PrimeTable&, PrimeUsed&) override {
    textAtGeneration = Label(2).Caption();
    editShownAtGeneration = Edit(1).Visible();
    expected_ = IntToStr(kind * 10 + set.ProblemCount());
  }
  // The reset hides the edit and a check disables it, so each posing has to show, enable and empty
  // it again.
  void Pose(int kind) override {
    Label(2).SetCaption("problem of kind " + IntToStr(kind));
    Edit(1).Show();
    Edit(1).SetEnabled(true);
    Edit(1).SetText("");
  }
  // Label 4 is both the answer label and the correction label, so a wrong answer overwrites its
  // caption until the next problem.
  std::vector<AnswerField> Answers(int) override {
    return {TypedAnswer(Edit(1), expected_, Label(4))};
  }
  std::string expected_;
};

// Two posings are needed, because only the second finds traces of an earlier problem. With the
// reset first, the generator sees an empty label and a hidden edit; with the reset last, it still
// sees the first problem's text and its edit.
TEST(ProblemSet, TheResetRunsBeforeOrAfterTheGeneratorAndMayClearTheReference) {
  for (bool after : {false, true}) {
    ErrorBoxRecorder boxes;
    SmallSet w(after);
    Dispatch([&] { w.set.FormCreate(); });
    EXPECT_EQ(w.Label(3).Caption(), "1-2  (5)");
    w.set.Button2Click();
    EXPECT_EQ(w.Label(3).Caption(), "");  // the reference is part of this set's reset
    w.set.Button3Click();                 // wrong: nothing typed
    w.set.Button2Click();
    // Before: the generator sees the answer area already reset; after: still the last one.
    EXPECT_EQ(w.textAtGeneration.starts_with("problem of kind "), after) << after;
    EXPECT_EQ(w.editShownAtGeneration, after) << after;
    EXPECT_TRUE(boxes.Messages().empty());
    // The wrong answer had put the expected number here; the second posing restores the caption.
    EXPECT_EQ(w.Label(4).Caption(), "Відповідь: ");
  }
}

// A set window whose kinds are the generators it is given, laid out with the engine's rows
// alone: enough to be made. Its answer area, none, stands in a constant, as the small set's
// does.
const AnswerArea kNoAnswerArea{};
// The reference label and both images come from the shared layout, which is why the window below
// can pass no rows of its own.
const ProblemSetSpec kGeneratedSetSpec{.Pictures = {.Folder = "z9", .Series = "p"},
                                       .ReferenceLabel = 3,
                                       .Answer = kNoAnswerArea,
                                       .ProgressImage = 1,
                                       .GradeImage = 2};

class GeneratedSet : public ProblemSetWindowOf<int> {
 public:
  explicit GeneratedSet(std::vector<Generator> generators)
      : ProblemSetWindowOf(95, {}, kGeneratedSetSpec, std::move(generators)) {}

 private:
  void Pose(int) override {}
  std::vector<AnswerField> Answers(int) override { return {}; }
};

// Only its address is used: the windows given it are made but never pose a problem.
int KindOne(const PrimeTable&, PrimeUsed&) { return 1; }

// A run poses five problems of different kinds, so a set of fewer kinds could never pose its
// last ones: it is refused as it is made, naming itself and its kinds, whether the kinds are a
// window's generators or the engine's own count.
TEST(ProblemSet, ASetOfFewerKindsThanARunPosesIsRefusedWhenMade) {
  const auto refusal = [](int form, int kinds) {
    return "Form" + std::to_string(form) + ", the problem set in z9, has " + std::to_string(kinds) +
           " kinds: a run poses 5 problems of different kinds, so it needs at least 5";
  };
  // Only std::logic_error is accepted as a refusal. The expected message is a std::string, so the
  // comparison is by content although what() returns a char pointer.
  const auto expectRefused = [&](int form, int kinds, const std::function<void()>& make) {
    try {
      make();
      ADD_FAILURE() << "Form" << form << " was made with " << kinds << " kinds";
    } catch (const std::logic_error& fault) {
      EXPECT_EQ(fault.what(), refusal(form, kinds));
    }
  };
  // No generators, a single one, and four, which is one below the limit.
  for (int kinds : {0, 1, 4}) {
    expectRefused(95, kinds, [kinds] {
      GeneratedSet w(std::vector<GeneratedSet::Generator>(kinds, KindOne));
    });
  }
  expectRefused(94, 3, [] { SmallSet w(false, 3); });
  // Five is the smallest number accepted.
  EXPECT_EQ(GeneratedSet(std::vector<GeneratedSet::Generator>(5, KindOne)).Set().Kinds(), 5);
}

// Each answer is left empty, so the run ends with five errors and grade 5 - 5 = 0. The five waits
// of 7 seconds make 35, which must appear both on the label and in the log.
TEST(ProblemSet, TheTimeLabelCanTakeALargerFontForTheTime) {
  FixtureFolder folder;
  folder.Write("z9/stat.txt", "");
  // Grades run from 0 to 5, so a picture is supplied for each possible result.
  for (int g = 0; g <= 5; ++g)
    folder.Write("z9/ocenka" + std::to_string(g) + "s.bmp", FixtureBitmap());
  ClockScope clock(kMorning);
  ErrorBoxRecorder boxes;
  SmallSet w(false);
  Dispatch([&] { w.set.FormCreate(); });
  EXPECT_EQ(w.Label(6).Font().Height, DefaultFont().Height);
  for (int problem = 1; problem <= 5; ++problem) {
    w.set.Button2Click();
    clock.AdvanceSeconds(7);
    w.set.Button3Click();
  }
  EXPECT_EQ(w.Label(6).Caption(), "Час 35 c");
  // Only the height changes; the font keeps its name.
  EXPECT_EQ(w.Label(6).Font().Height, 24);
  EXPECT_EQ(w.Label(6).Font().Name, DefaultFont().Name);
  EXPECT_EQ(w.Image(2).PictureFile(), "z9\\ocenka0s.bmp");
  EXPECT_TRUE(boxes.Messages().empty());
  // The log holds Windows-1251 bytes, converted here to compare with the UTF-8 literal.
  EXPECT_EQ(Cp1251ToUtf8(folder.Read("z9/stat.txt")),
            "дата 14.12.2026 час початку 9:05:07 помилок 5 час виконання 35 c  рівень 9\r\n");
}

}  // namespace
