// The unit tests run on the toolkit's offscreen platform, on a netbook's screen (1024 × 600,
// smaller than the pages, so a window shown scrolls as it does there), with a fixed seed. No test
// may wait for a click: an error box that no recorder expects fails the running test with its text,
// a fault of our own is thrown on from the dispatcher instead of shown, and a fault that escapes
// through the toolkit names itself before the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "platform/forms.h"
#include "platform/rtl.h"
#include "platform/seams.h"

namespace {

// The offscreen platform takes its screens from a file; read once, at start.
std::string NetbookScreen() {
  char path[] = "/tmp/ostrel-screen-XXXXXX";
  const int file = mkstemp(path);
  if (file < 0) return "";
  const std::string screens =
      R"({"screens": [{"name": "netbook", "x": 0, "y": 0, "width": 1024, "height": 600,)"
      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const bool written =
      write(file, screens.data(), screens.size()) == static_cast<ssize_t>(screens.size());
  close(file);
  if (!written) {
    unlink(path);
    return "";
  }
  return path;
}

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
  std::string screen;
  const char* asked = std::getenv("QT_QPA_PLATFORM");
  if (!asked || std::string(asked) == "offscreen") {
    screen = NetbookScreen();
    const std::string platform = screen.empty() ? "offscreen" : "offscreen:configfile=" + screen;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  }
  std::set_terminate(NameTheEscapedFault);
  TApplication app(argc, argv);
  if (!screen.empty()) unlink(screen.c_str());
  seams::RandomGenerator = std::make_unique<SeededRandom>(20261216);
  // A fault of our own fails the test that made it; a test that wants its box says so.
  seams::RethrowOwnFaults = true;
  seams::UnexpectedErrorBox = [](const std::string& text) {
    ADD_FAILURE() << "an error box that no test expected: " << text;
  };
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
