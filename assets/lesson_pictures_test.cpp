// Every picture the lesson trainers load is laid out, by the name the trainer spells, at the
// size of the box that shows it.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "testing/testing.h"

namespace fs = std::filesystem;

namespace {

struct Expected {
  std::string File;
  int Width, Height;
};

std::string Code(int series) {
  std::string code = series < 10 ? "0" : "";
  code += std::to_string(series);
  return code;
}

// A series of `steps` pictures: code(steps - 1).bmp .. code(1).bmp, then code.bmp.
void AddSeries(std::vector<Expected>& all, const std::string& folder, const std::string& code,
               int steps, int width, int height) {
  for (int k = steps - 1; k >= 1; --k)
    all.push_back({folder + "/" + code + "(" + std::to_string(k) + ").bmp", width, height});
  all.push_back({folder + "/" + code + ".bmp", width, height});
}

void AddGrades(std::vector<Expected>& all, const std::string& folder, int best,
               const std::string& suffix, int width, int height) {
  for (int g = 0; g <= best; ++g)
    all.push_back({folder + "/ocenka" + std::to_string(g) + suffix + ".bmp", width, height});
}

TEST(LessonPictures, EveryTrainersSeriesAndGradesAtTheirBoxSize) {
  std::vector<Expected> all;
  for (int s = 1; s <= 5; ++s) AddSeries(all, "NDD", Code(s), 10, 512, 489);
  AddGrades(all, "NDD", 10, "", 433, 65);
  for (int s = 1; s <= 5; ++s) AddSeries(all, "OZ", Code(s), 10, 497, 441);
  for (int s = 1; s <= 17; ++s) AddSeries(all, "Add", Code(s), 10, 536, 380);
  AddGrades(all, "Add", 10, "", 448, 70);
  for (int s = 1; s <= 4; ++s) AddSeries(all, "dd", Code(s), 10, 409, 401);
  AddSeries(all, "dd", "s01", 5, 409, 401);
  AddSeries(all, "dd", "s02", 5, 409, 401);
  AddGrades(all, "dd", 10, "", 497, 73);
  AddGrades(all, "dd", 5, "s", 497, 73);
  EXPECT_EQ(all.front().File, "NDD/01(9).bmp");

  std::random_device seed;
  const fs::path dir = fs::temp_directory_path() / ("ostrel-lessons-" + std::to_string(seed()));
  for (const char* folder : {"NDD", "Deli", "OZ", "Add", "dd"})
    fs::create_directories(dir / folder);
  LayLessonPictures(dir.string());
  for (const Expected& e : all) {
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString((dir / e.File).string()), "BMP")) << e.File;
    EXPECT_EQ(picture.width(), e.Width) << e.File;
    EXPECT_EQ(picture.height(), e.Height) << e.File;
  }
  // Nothing beyond the list: no "010" for series 10, no grades for the trainer that shows
  // another trainer's.
  for (const char* folder : {"OZ", "Add", "dd"}) {
    std::size_t listed = 0, laid = 0;
    for (const Expected& e : all) listed += e.File.rfind(std::string(folder) + "/", 0) == 0;
    for (const auto& entry : fs::directory_iterator(dir / folder)) laid += entry.is_regular_file();
    EXPECT_EQ(laid, listed) << folder;
  }
  fs::remove_all(dir);
}

QImage Picture(const FixtureFolder& folder, const std::string& file) {
  QImage picture;
  EXPECT_TRUE(picture.load(QString::fromStdString(folder.File(file)), "BMP")) << file;
  return picture;
}

// The badge left of the grade's digits.
std::string Badge(const QImage& grade) {
  return grade.pixelColor(12, grade.height() / 2).name().toStdString();
}

TEST(LessonPictures, AShortLessonsGradeWearsTheColourOfTheSameShareOfTen) {
  FixtureFolder folder(true);
  const std::pair<int, int> shares[] = {{5, 10}, {4, 8}, {3, 6}, {1, 2}, {0, 0}};
  for (const auto& [outOfFive, outOfTen] : shares)
    EXPECT_EQ(Badge(Picture(folder, "dd/ocenka" + std::to_string(outOfFive) + "s.bmp")),
              Badge(Picture(folder, "dd/ocenka" + std::to_string(outOfTen) + ".bmp")))
        << outOfFive;
}

TEST(LessonPictures, TheCheeringStarsLeaveTheTopStepsNumberClear) {
  // The climb is drawn at its page size in "NDD"; the other folders scale the same scene.
  FixtureFolder folder(true);
  const QImage top = Picture(folder, "NDD/01.bmp");
  int gold = 0;
  for (int x = 362; x <= 400; ++x)
    for (int y = 150; y <= 174; ++y) {
      const QColor c = top.pixelColor(x, y);
      gold += c.red() >= 235 && c.green() >= 170 && c.green() <= 220 && c.blue() <= 90;
    }
  EXPECT_EQ(gold, 0);
}

}  // namespace
