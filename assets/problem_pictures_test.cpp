// The word-problem sets find every picture they read, at the size their boxes expect, and
// their reward frames differ from one another so that the loop is seen to move; the circle
// problems' figures sit in the middle of their pictures.
#include "problem_pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "asset_tree.h"
#include "data/problem_picture_names.h"
#include "testing/testing.h"

namespace fs = std::filesystem;

namespace {

struct PictureFolder {
  fs::path dir;
  PictureFolder() {
    std::random_device seed;
    dir = fs::temp_directory_path() / ("ostrel-problems-" + std::to_string(seed()));
  }
  ~PictureFolder() { fs::remove_all(dir); }
  QImage Load(const std::string& relative) const {
    QImage image;
    image.load(QString::fromStdString((dir / relative).string()), "BMP");
    return image;
  }
};

TEST(ProblemPictures, EverySetFindsItsSeriesFramesAndGrades) {
  PictureFolder folder;
  LayProblemPictures(folder.dir.string());
  for (const ProblemSetPictureNames& set :
       {kSet1Pictures, kSet2Pictures, kSet3Pictures, kSet4Pictures, kSet5Pictures, kSet6Pictures,
        kSet7Pictures, kShareProblemPictures}) {
    std::vector<std::string> names = ProgressPictureNames(set);
    const std::vector<std::string> frames = FramePictureNames(set);
    names.insert(names.end(), frames.begin(), frames.end());
    for (const std::string& name : names) {
      const QImage image = folder.Load(set.Folder + "/" + name);
      ASSERT_FALSE(image.isNull()) << set.Folder << "/" << name;
      EXPECT_EQ(image.size(), QSize(257, 337)) << name;
    }
    for (int grade = 0; grade <= 5; ++grade) {
      const QImage image = folder.Load(set.Folder + "/ocenka" + std::to_string(grade) + "s.bmp");
      EXPECT_EQ(image.size(), QSize(361, 65)) << set.Folder << " " << grade;
    }
    for (int frame = 1; frame < set.Frames; ++frame)
      EXPECT_NE(folder.Load(set.Folder + "/" + frames[frame - 1]),
                folder.Load(set.Folder + "/" + frames[frame]))
          << set.Folder << " frame " << frame;
  }
  // The series of a set that counts down names the first picture with the highest number.
  EXPECT_EQ(ProgressPictureNames(kSet2Pictures).front(), "i1(4).bmp");
  EXPECT_NE(folder.Load("z2/i1(4).bmp"), folder.Load("z2/i1(1).bmp"));
}

TEST(ProblemPictures, ALongerSeriesHasAGradeForEveryCount) {
  PictureFolder folder;
  std::vector<std::string> progress;
  for (int step = 7; step >= 1; --step) progress.push_back("p4(" + std::to_string(step) + ").bmp");
  LayProblemSetPictures(folder.dir.string(), {.Folder = "ladder",
                                              .Progress = progress,
                                              .Frames = {"f1.bmp", "f2.bmp"},
                                              .Colour = QColor(70, 175, 90),
                                              .GradeSuffix = "ps"});
  for (const std::string& name : progress)
    EXPECT_FALSE(folder.Load("ladder/" + name).isNull()) << name;
  for (int grade = 0; grade <= 8; ++grade)
    EXPECT_FALSE(folder.Load("ladder/ocenka" + std::to_string(grade) + "ps.bmp").isNull()) << grade;
  EXPECT_FALSE(fs::exists(folder.dir / "ladder/ocenka9ps.bmp"));
}

// Each figure sits in the middle of its 400 × 300 picture: the blank margins left and right
// (and above and below) differ by at most a tenth of the side.
TEST(CirclePictures, EachFigureSitsInTheMiddleOfItsPicture) {
  const FixtureFolder folder(/*layAssets=*/true);
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "zcircle/il" + std::to_string(i) + ".bmp";
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(folder.File(name)), "BMP")) << name;
    ASSERT_EQ(picture.size(), QSize(400, 300)) << name;
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (QColor(picture.pixel(x, y)).lightness() > 247) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    EXPECT_LE(std::abs(left - (picture.width() - 1 - right)), picture.width() / 10) << name;
    EXPECT_LE(std::abs(top - (picture.height() - 1 - bottom)), picture.height() / 10) << name;
  }
}

}  // namespace
