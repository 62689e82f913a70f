// Where the focus and the page go when a pupil's click makes its own button give way, on a
// screen smaller than the page (the toolkit's offscreen screen), so that the page scrolls:
// every trainer through a whole lesson, and a window of each other family along its
// pupil's path. After every click the focus is still on the button, with the window, or on
// the control the window gave it; and the page has moved only to bring that control into
// view, no further. (The windows of every family meet here, in the test support.)
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "lessons/add.h"
#include "lessons/dd.h"
#include "lessons/delitelir.h"
#include "lessons/nnd.h"
#include "lessons/oz.h"
#include "papers/kr1.h"
#include "platform/seams.h"
#include "problems/z4.h"
#include "problems/z8.h"
#include "rational/finger.h"
#include "rational/fraction.h"
#include "rational/maugli.h"
#include "testing/lessons.h"
#include "testing/testing.h"
#include "works/sr1.h"

namespace {

// Where a scroll bar stands after bringing [start, start + length) into a view `view`
// long from `first`, as little as it takes.
int LeastMove(int first, int start, int length, int view) {
  if (start < first) return start;
  if (start + length > first + view) return std::min(start, start + length - view);
  return first;
}

// The pupil's click: the press gives the control the focus (the page brings it into view
// first, as the pupil scrolled to it), then its handler runs.
void ClickOnScreen(TForm& form, TControl& control, const std::string& step) {
  SCOPED_TRACE(step);
  control.SetFocus();
  const seams::PageView before = seams::VisiblePage(form);
  if (control.Kind() == ControlKind::CheckBox) {
    Click(static_cast<TCheckBox&>(control));
  } else {
    Press(static_cast<TButton&>(control));
  }
  const seams::PageView after = seams::VisiblePage(form);
  TControl* active = seams::ActiveControl(form);
  if (active == &control) {
    EXPECT_TRUE(control.Visible() && control.Enabled()) << control.Name() << " kept the focus";
  } else if (active != nullptr) {
    EXPECT_TRUE(active->Focused())
        << "the focus went on to " << active->Name() << ", which the window never gave it";
  }
  if (active == nullptr || active == &control) {
    EXPECT_EQ(after.Left, before.Left) << "the page moved with no control to show";
    EXPECT_EQ(after.Top, before.Top) << "the page moved with no control to show";
    return;
  }
  EXPECT_EQ(after.Left, LeastMove(before.Left, active->Left(), active->Width(), before.Width))
      << active->Name() << " given the focus";
  EXPECT_EQ(after.Top, LeastMove(before.Top, active->Top(), active->Height(), before.Height))
      << active->Name() << " given the focus";
}

void ExpectAScrollingPage(TForm& form) {
  const seams::PageView view = seams::VisiblePage(form);
  ASSERT_LT(view.Height, form.PageHeight()) << "the screen must be smaller than the page";
}

struct FocusRow {
  std::string Name;
  std::function<void()> Walk;
};

void PrintTo(const FocusRow& row, std::ostream* out) { *out << row.Name; }

// A whole lesson: the lesson's buttons, then every task answered (every third one wrongly),
// checked and continued.
template <class Trainer>
FocusRow Lesson(std::string name, std::vector<int> start, int check, int next) {
  return {name, [=] {
            FixtureFolder folder(true);
            std::unique_ptr<LessonRun> run = LessonOpenerOf<Trainer>()(1, kMorning);
            LessonWindow& form = run->Form();
            VisitOnScreen(form, [&] {
              ExpectAScrollingPage(form);
              for (int button : start) ClickOnScreen(form, form.Button(button), "the lesson");
              const int tasks = form.Trainer().CurrentPlan().Tasks;
              for (int task = 1; task <= tasks; ++task) {
                const std::string at = "task " + std::to_string(task);
                AnswerTexts answer = run->RightAnswer();
                if (task % 3 == 0 && answer.size() > 1) answer.back() += "1";
                run->TypeAnswer(answer);
                ClickOnScreen(form, form.Button(check), "the check of " + at);
                if (task < tasks) ClickOnScreen(form, form.Button(next), "the continue of " + at);
              }
            });
          }};
}

// A window of another family along the pupil's path of the end-to-end run.
template <class Window>
FocusRow Path(std::string name, std::function<void(Window&)> path) {
  return {name, [=] {
            WindowFixture<Window> fixture(WindowSetup{.LayAssets = true});
            VisitOnScreen(fixture.window, [&] {
              ExpectAScrollingPage(fixture.window);
              path(fixture.window);
            });
          }};
}

std::vector<FocusRow> Rows() {
  return {
      Lesson<TForm19>("TForm19", {5}, 3, 4),
      Lesson<TForm20>("TForm20", {2, 3}, 8, 9),
      Lesson<TForm21>("TForm21", {2, 5}, 7, 8),
      Lesson<TForm22>("TForm22", {2, 6}, 11, 12),
      Lesson<TForm23>("TForm23", {2}, 3, 4),
      Lesson<TForm34>("TForm34", {4}, 3, 2),
      Lesson<TForm35>("TForm35", {2}, 3, 4),
      Path<TForm3>("TForm3",
                   [](TForm3& w) {
                     ClickOnScreen(w, w.CheckBox(1), "task 1.1");
                     Type(w.Edit(1), "2");
                     ClickOnScreen(w, w.Button(2), "the check");
                   }),
      Path<TForm27>("TForm27",
                    [](TForm27& w) {
                      for (int problem = 1; problem <= 5; ++problem) {
                        ClickOnScreen(w, w.Button(2), "problem " + std::to_string(problem));
                        ClickOnScreen(w, w.Button(3), "its check");
                      }
                    }),
      Path<TForm31>("TForm31",
                    [](TForm31& w) {
                      for (int problem = 1; problem <= 8; ++problem) {
                        ClickOnScreen(w, w.Button(2), "problem " + std::to_string(problem));
                        Type(w.Edit(1), "0");
                        ClickOnScreen(w, w.Button(3), "its check");
                      }
                    }),
      Path<TForm15>("TForm15",
                    [](TForm15& w) {
                      ClickOnScreen(w, w.Button(1), "variant 1");
                      ClickOnScreen(w, w.CheckBox(7), "task 7");
                      ClickOnScreen(w, w.Button(5), "the start");
                      Type(w.Edit(2), "12");
                      ClickOnScreen(w, w.Button(6), "the check");
                      ClickOnScreen(w, w.Button(7), "the continue");
                    }),
      Path<TForm36>("TForm36",
                    [](TForm36& w) {
                      ClickOnScreen(w, w.Button(2), "garden 1");
                      for (int edit = 1; edit <= 3; ++edit) Type(w.Edit(edit), "9");
                      ClickOnScreen(w, w.Button(3), "the check");
                    }),
  };
}

class FocusOnScreen : public ::testing::TestWithParam<FocusRow> {};

TEST_P(FocusOnScreen, AClickThatHidesItsButtonLeavesTheFocusAndThePageWhereThePupilExpects) {
  GetParam().Walk();
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusOnScreen, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
