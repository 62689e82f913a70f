#include <gtest/gtest.h>

#include "platform/widgets.h"

namespace {

// The program runs on X wherever it has an X display and no platform is named, a Wayland
// login included; a platform named (the tests' offscreen) is taken, and without an X display
// the toolkit chooses.
TEST(Platform, XcbWhenNoneIsNamedAndAnXDisplayIsAtHand) {
  struct Case {
    const char* platform;
    const char* display;
    bool xcb;
  };
  for (const Case& c : {
           Case{nullptr, ":0", true},
           Case{"", ":1", true},
           Case{"offscreen", ":0", false},
           Case{"wayland", ":0", false},
           Case{nullptr, nullptr, false},
           Case{nullptr, "", false},
           Case{"", nullptr, false},
       }) {
    EXPECT_EQ(WantsXcb(c.platform, c.display), c.xcb)
        << "QT_QPA_PLATFORM " << (c.platform ? c.platform : "unset") << ", DISPLAY "
        << (c.display ? c.display : "unset");
  }
}

}  // namespace
