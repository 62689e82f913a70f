// The tests' fraction bars fill their 41 by 17 boxes exactly and show one clean dark line
// across the middle, nothing above or below it.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "asset_tree.h"

namespace fs = std::filesystem;

TEST(TestPictures, EachBarIsOneDarkLineAcrossTheMiddleOfItsBox) {
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("ostrel-bars-" + std::to_string(seed()));
  LayPaperPictures(dir.string());
  for (auto [name, width] :
       {std::pair{"kr/chdr.bmp", 57}, {"kr/chdr2.bmp", 41}, {"kr/chdr4.bmp", 41}}) {
    QImage bar;
    ASSERT_TRUE(bar.load(QString::fromStdString((dir / name).string()), "BMP")) << name;
    ASSERT_EQ(bar.width(), width) << name;
    ASSERT_EQ(bar.height(), 17) << name;
    auto dark = [&](int x, int y) { return qGray(bar.pixel(x, y)) < 80; };
    int top = -1, bottom = -1;
    for (int y = 0; y < bar.height(); ++y)
      if (dark(20, y)) {
        if (top < 0) top = y;
        bottom = y;
      }
    ASSERT_GE(top, 0) << name;
    EXPECT_LE(std::abs(top - (bar.height() - 1 - bottom)), 1) << name << ": the line is centred";
    for (int y = 0; y < bar.height(); ++y)
      for (int x = 0; x < bar.width(); ++x) {
        const bool onLine = y >= top && y <= bottom;
        if (!onLine) {
          EXPECT_FALSE(dark(x, y)) << name << " at " << x << "," << y;
        } else if (x >= 5 && x <= width - 6) {
          EXPECT_TRUE(dark(x, y)) << name << " at " << x << "," << y;
        }
      }
  }
  fs::remove_all(dir);
}

// The modulus bar is one upright stroke with page colour either side; the other pictures of
// the tests on rational numbers are there at the sizes their boxes expect.
TEST(TestPictures, TheModulusBarIsOneUprightStrokeAndEveryCardIsThere) {
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("ostrel-mod-" + std::to_string(seed()));
  LayPaperPictures(dir.string());
  auto load = [&](const std::string& name) {
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString((dir / name).string()), "BMP")) << name;
    return image;
  };
  const QImage bar = load("kr/mod.bmp");
  ASSERT_EQ(bar.width(), 6);
  ASSERT_EQ(bar.height(), 40);
  for (int y = 4; y < 36; ++y) {
    EXPECT_LT(qGray(bar.pixel(2, y)), 80) << y;
    EXPECT_GT(qGray(bar.pixel(0, y)), 200) << y;
    EXPECT_GT(qGray(bar.pixel(5, y)), 200) << y;
  }
  EXPECT_EQ(load("kr/chdr4pumn.bmp").height(), 17);
  EXPECT_FALSE(load("kr/ner.bmp").isNull());
  for (int row = 1; row <= 12; ++row)
    EXPECT_EQ(load("kr/pr" + std::to_string(row) + ".bmp").width(), 420) << row;
  fs::remove_all(dir);
}

TEST(TestPictures, ThePiSignFillsItsBoxInDarkInk) {
  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("ostrel-pi-" + std::to_string(seed()));
  LayPaperPictures(dir.string());
  QImage pi;
  ASSERT_TRUE(pi.load(QString::fromStdString((dir / "kr/pi.bmp").string()), "BMP"));
  EXPECT_EQ(pi.size(), QSize(20, 25));
  int dark = 0, top = 25, bottom = -1;
  for (int y = 0; y < pi.height(); ++y)
    for (int x = 0; x < pi.width(); ++x)
      if (qGray(pi.pixel(x, y)) < 80) {
        ++dark;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GT(dark, 25);
  EXPECT_GE(bottom - top, 10);  // a glyph of its own size, not a speck
  fs::remove_all(dir);
}
