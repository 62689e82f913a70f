// The unit tests run on the toolkit's offscreen platform with a fixed seed. No test may
// wait for a click: an error box that no recorder expects fails the running test with
// its text, a fault of our own is thrown on from the dispatcher instead of shown, and a
// fault that escapes through the toolkit names itself before the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/forms.h"
#include "platform/rtl.h"
#include "platform/seams.h"

namespace {

void NameTheEscapedFault() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::fprintf(stderr, "a fault escaped%s%s%s: ", test ? " in " : "",
               test ? test->test_suite_name() : "", test ? "." : "");
  if (test) std::fprintf(stderr, "%s: ", test->name());
  try {
    if (std::current_exception()) std::rethrow_exception(std::current_exception());
    std::fprintf(stderr, "terminate without an exception\n");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "an exception of unknown type\n");
  }
  std::fflush(stderr);
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::set_terminate(NameTheEscapedFault);
  TApplication app(argc, argv);
  seams::RandomGenerator = std::make_unique<SeededRandom>(20261216);
  // A fault of our own fails the test that made it; a test that wants its box says so.
  seams::RethrowOwnFaults = true;
  seams::UnexpectedErrorBox = [](const std::string& text) {
    ADD_FAILURE() << "an error box that no test expected: " << text;
  };
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
