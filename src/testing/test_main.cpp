// The unit tests run on the toolkit's offscreen platform with a fixed seed.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "platform/rtl.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  SetRandomSource(std::make_unique<SeededRandom>(20261216));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
