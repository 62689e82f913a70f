/*
 * Drives the reward animation by hand over three small pictures and reads back which one the image
 * holds. Animated wires a form's timer to the animation, and Shown lists the picture after each
 * tick. The tests cover the loop, a frame that fails to load, and a window hidden and shown again,
 * where a controlled steady clock decides how many ticks were slept through.
 */
#include "common/reward_animation.h"

#include <gtest/gtest.h>

#include <functional>

#include "testing/testing.h"

namespace {

// The order of the members matters: the animation keeps references to the form's image and timer,
// so it is built after the form and destroyed before it. The interval is an hour, which leaves the
// ticking to the tests.
struct Animated {
  FixtureFolder folder;
  ErrorBoxRecorder boxes;
  TForm form{FormSpec{.Number = 93,
                      .PageWidth = 300,
                      .PageHeight = 300,
                      .Controls = {ImageAt(1, 0, 0, 257, 337), TimerOf(1, 3600000)}}};
  RewardAnimation reward{form.Image(1), form.Timer(1), RewardAnimation::FrameFiles("z9\\f", 3)};
  Animated() {
    for (int frame = 1; frame <= 3; ++frame)
      folder.Write("z9/f" + std::to_string(frame) + ".bmp", FixtureBitmap());
    form.Timer(1).OnTimer = [this] { reward.Tick(); };
  }
  // Ticks are made directly, even when the timer is stopped, so an idle animation can be shown to
  // ignore them.
  std::vector<std::string> Shown(int ticks) {
    std::vector<std::string> shown;
    for (int i = 0; i < ticks; ++i) {
      form.Timer(1).Tick();
      shown.push_back(form.Image(1).PictureFile());
    }
    return shown;
  }
};

TEST(RewardAnimation, IdleUntilStartedThenLoopsOverItsFrames) {
  Animated a;
  EXPECT_EQ(a.reward.Frames(),
            (std::vector<std::string>{"z9\\f1.bmp", "z9\\f2.bmp", "z9\\f3.bmp"}));
  // Idle, a tick would change nothing: the toolkit's timer is stopped.
  EXPECT_FALSE(a.form.Timer(1).TimerEnabled());
  EXPECT_EQ(a.Shown(4), std::vector<std::string>(4, ""));
  EXPECT_EQ(a.reward.AnimationFrame(), 0);
  EXPECT_FALSE(a.form.Timer(1).TimerEnabled());
  a.reward.Start();
  EXPECT_TRUE(a.form.Timer(1).TimerEnabled());
  EXPECT_EQ(a.Shown(7),
            (std::vector<std::string>{"z9\\f1.bmp", "z9\\f2.bmp", "z9\\f3.bmp", "z9\\f1.bmp",
                                      "z9\\f2.bmp", "z9\\f3.bmp", "z9\\f1.bmp"}));
  // Seven ticks are two loops of three and one more, so frame 1 is showing and frame 2 is due.
  EXPECT_EQ(a.reward.AnimationFrame(), 2);
  EXPECT_TRUE(a.form.Timer(1).TimerEnabled());
  EXPECT_TRUE(a.boxes.Messages().empty());
  a.reward.Stop();
  EXPECT_FALSE(a.form.Timer(1).TimerEnabled());
  EXPECT_EQ(a.Shown(1), std::vector<std::string>{"z9\\f1.bmp"});  // the last frame shown stays
}

// The third tick fails and makes the animation idle, so the other seventeen neither change the
// picture nor report again.
TEST(RewardAnimation, AMissingFrameIsReportedOnceAndTheLastPictureStays) {
  Animated a;
  a.folder.Remove("z9/f3.bmp");
  a.reward.Start();
  const std::vector<std::string> shown = a.Shown(20);
  EXPECT_EQ(shown[0], "z9\\f1.bmp");
  for (int i = 1; i < 20; ++i) EXPECT_EQ(shown[i], "z9\\f2.bmp") << i;
  ASSERT_EQ(a.boxes.Messages().size(), 1u);
  EXPECT_NE(a.boxes.Messages()[0].find("f3.bmp"), std::string::npos);
  EXPECT_EQ(a.reward.AnimationFrame(), 0);
  EXPECT_FALSE(a.form.Timer(1).TimerEnabled());  // nothing left to show
}

TEST(RewardAnimation, SleepsWhileItsWindowIsHiddenAndGoesOnAtTheFrameItWouldBeShowing) {
  const long long interval = 3600000;  // the fixture's timer
  // Closed 0.4 of an interval after frame 2 was shown; frame 3 was due 0.6 later.
  struct Case {
    long long hidden;
    const char* shown;  // when the window is shown again
    const char* next;   // at the tick after that
  } cases[] = {
      {interval / 2, "z9\\f2.bmp", "z9\\f3.bmp"},                         // no tick slept through
      {interval * 6 / 10, "z9\\f3.bmp", "z9\\f1.bmp"},                    // one, due as it is shown
      {interval * 5, "z9\\f1.bmp", "z9\\f2.bmp"},                         // f3 f1 f2 f3 f1
      {interval * 3000 + interval * 6 / 10, "z9\\f3.bmp", "z9\\f1.bmp"},  // a thousand loops
  };
  // Each hidden time adds to the 0.4 already passed. Five intervals make 5.4, so five ticks were
  // missed with frame 3 due: (2 + 4 % 3) % 3 + 1 gives frame 1, and frame 2 follows. Half an
  // interval makes 0.9, so nothing is caught up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hidden);
    Animated a;
    SteadyClockScope clock;
    std::function<void()> visit = [&] {
      a.reward.Start();
      for (int frame = 1; frame <= 2; ++frame) {
        clock.AdvanceMilliseconds(interval);
        a.form.Timer(1).Tick();
      }
      clock.AdvanceMilliseconds(interval * 4 / 10);
    };
    // The driver calls visit through a reference, so assigning it anew below changes what happens
    // at the second showing.
    ModalDriver driver([&](TForm&) { visit(); });
    a.form.ShowModal();
    ASSERT_EQ(a.form.Image(1).PictureFile(), "z9\\f2.bmp");
    clock.AdvanceMilliseconds(c.hidden);
    std::string shown;
    visit = [&] { shown = a.form.Image(1).PictureFile(); };
    a.form.ShowModal();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(a.Shown(1), std::vector<std::string>{c.next});
    EXPECT_TRUE(a.boxes.Messages().empty());
  }
}

// Ten intervals pass while the window is hidden, yet frame 0 means idle and catching up must not
// revive it. The started case keeps the one picture it had loaded.
TEST(RewardAnimation, AnIdleOrStoppedAnimationStaysSoWhenItsWindowIsShownAgain) {
  for (bool started : {false, true}) {
    SCOPED_TRACE(started);
    Animated a;
    SteadyClockScope clock;
    if (started) {
      a.reward.Start();
      a.Shown(1);
      a.reward.Stop();
    }
    ModalDriver driver([](TForm&) {});
    a.form.ShowModal();
    clock.AdvanceMilliseconds(3600000LL * 10);
    a.form.ShowModal();
    EXPECT_EQ(a.form.Image(1).PictureFile(), started ? "z9\\f1.bmp" : "");
    EXPECT_EQ(a.reward.AnimationFrame(), 0);
  }
}

}  // namespace
