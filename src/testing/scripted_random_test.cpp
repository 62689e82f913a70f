/*
 * Checks that scripted draws come back in order and that running out, or leaving the range on
 * either side, throws.
 */
#include "testing/scripted_random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ScriptedRandom, GivesOutcomesInOrder) {
  ScriptedRandom random({3, 0, 9});
  EXPECT_EQ(random.Left(), 3u);
  EXPECT_EQ(random.Next(4), 3);
  // Random(1) has 0 as its sole valid outcome.
  EXPECT_EQ(random.Next(1), 0);
  EXPECT_EQ(random.Next(10), 9);
  EXPECT_EQ(random.Left(), 0u);
}

TEST(ScriptedRandom, ExhaustedIsALogicError) {
  ScriptedRandom random({1});
  random.Next(2);
  EXPECT_THROW(random.Next(2), std::logic_error);
}

TEST(ScriptedRandom, OutcomeOutOfRangeIsALogicError) {
  ScriptedRandom tooBig({5});
  // 5 is the first value past the range of Next(5), which ends at 4.
  EXPECT_THROW(tooBig.Next(5), std::logic_error);
  ScriptedRandom negative({-1});
  EXPECT_THROW(negative.Next(5), std::logic_error);
  try {
    ScriptedRandom random({0, 7});
    random.Next(3);
    // The 0 passes, then 7 is refused for n = 3.
    random.Next(3);
    FAIL() << "no exception";
  } catch (const std::logic_error& error) {
    EXPECT_NE(std::string(error.what()).find("outside 0..2"), std::string::npos) << error.what();
  }
}

}  // namespace
