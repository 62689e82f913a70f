// The game's pictures and the rational-number lessons' pictures: every name the windows
// load, at the size of its frame, the level strip filling up step by step, and no two
// frames or rewards alike.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <random>
#include <set>

#include "asset_tree.h"

namespace fs = std::filesystem;

namespace {

class RationalPictures : public testing::Test {
 protected:
  // Laid out once for the suite: the pictures take a while to draw.
  static void SetUpTestSuite() {
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("ostrel-vorl-" + std::to_string(seed()));
    LayGamePictures(dir_.string());
    LayLessonPictures(dir_.string());
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }
  QImage Load(const std::string& relative) {
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString((dir_ / relative).string()), "BMP")) << relative;
    // Compared by their colours: two pictures may share the indices of different tables.
    return image.convertToFormat(QImage::Format_RGB32);
  }
  static inline fs::path dir_;
};

TEST_F(RationalPictures, EveryGamePictureAtTheSizeOfItsFrame) {
  std::vector<std::string> character = {"first", "m1",   "m2",     "m3",     "m11",   "m22", "m33",
                                        "m44",   "m222", "m1vis2", "m444",   "m1vis", "g!1", "g!2",
                                        "gg1",   "gg2",  "gg3",    "uneslo", "face"};
  for (int i = 1; i <= 24; ++i) {
    std::string name = "a";
    name += std::to_string(i);
    character.push_back(name);
  }
  std::set<QByteArray> seen;
  for (const std::string& name : character) {
    const QImage image = Load("Vorl/" + name + ".bmp");
    EXPECT_EQ(image.size(), QSize(393, 313)) << name;
    const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    EXPECT_TRUE(seen.insert(bytes).second) << name << " looks like another picture";
  }
  EXPECT_EQ(Load("Vorl/chdr4.bmp").size(), QSize(41, 17));
}

TEST_F(RationalPictures, TheLevelStripFillsOneStepPerSolvedExercise) {
  int previous = -1;
  for (int solved = 0; solved <= 12; ++solved) {
    const QImage strip = Load("Vorl/level" + std::to_string(solved) + ".bmp");
    ASSERT_EQ(strip.size(), QSize(26, 217)) << solved;
    int green = 0;
    for (int y = 0; y < strip.height(); ++y)
      for (int x = 0; x < strip.width(); ++x) {
        const QColor c = strip.pixelColor(x, y);
        green += c.green() > c.red() + 40 && c.green() > c.blue() + 40;
      }
    EXPECT_GT(green, previous) << solved;
    previous = green;
  }
}

TEST_F(RationalPictures, TheLessonsSeriesGradesAndBar) {
  for (const char* series : {"01", "02"}) {
    for (int k = 1; k <= 9; ++k)
      EXPECT_EQ(Load(std::string("vch/") + series + "(" + std::to_string(k) + ").bmp").size(),
                QSize(512, 489));
    EXPECT_EQ(Load(std::string("vch/") + series + ".bmp").size(), QSize(512, 489));
  }
  EXPECT_FALSE(fs::exists(dir_ / "vch/03.bmp"));
  for (int g = 0; g <= 10; ++g)
    EXPECT_EQ(Load("vch/ocenka" + std::to_string(g) + ".bmp").size(), QSize(433, 65));
  const QImage bar = Load("vch/chdr2.bmp");
  ASSERT_EQ(bar.size(), QSize(41, 17));
  EXPECT_LT(qGray(bar.pixel(20, 8)), 80);
  EXPECT_GT(qGray(bar.pixel(20, 2)), 200);
}

}  // namespace
