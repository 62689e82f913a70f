// The laid-out tree is what the program finds at start: every folder, every log, pictures
// the platform's bitmap loading accepts, and a pupil's results kept across layouts.
#include "asset_tree.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <QImageReader>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "bitmaps.h"

namespace fs = std::filesystem;

namespace {

class AssetTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("ostrel-assets-" + std::to_string(seed()));
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Dir() const { return dir_.string(); }
  std::string Read(const std::string& relative) const {
    std::ifstream file(dir_ / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories((dir_ / relative).parent_path());
    std::ofstream(dir_ / relative, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

const char* const kFolders[] = {"kr",      "Deli", "NDD",  "OZ", "Add", "dd", "vch",
                                "z1",      "z2",   "z3",   "z4", "z5",  "z6", "z7",
                                "zcircle", "z8",   "Vorl", "n9", "n5",  "n8"};
const char* const kLogs[] = {"stat.txt",     "Deli/stat.txt", "NDD/stat.txt", "OZ/stat.txt",
                             "Add/stat.txt", "dd/stat.txt",   "vch/stat.txt", "z1/stat.txt",
                             "z2/stat.txt",  "z3/stat.txt",   "z4/stat.txt",  "z5/stat.txt",
                             "z6/stat.txt",  "z7/stat.txt",   "z8/stat.txt",  "zcircle/stat.txt",
                             "Vorl/stat.txt"};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(AssetTreeTest, LaysEveryFolderAndEmptyLogButNotTheAnswerRecord) {
  LayOutAssetTree(Dir());
  for (const char* folder : kFolders) EXPECT_TRUE(fs::is_directory(dir_ / folder)) << folder;
  for (const char* log : kLogs) {
    ASSERT_TRUE(fs::is_regular_file(dir_ / log)) << log;
    EXPECT_EQ(fs::file_size(dir_ / log), 0u) << log;
  }
  // Independent work No. 3 writes its own answer record; an empty one would read as a
  // record of nothing.
  EXPECT_FALSE(fs::exists(dir_ / "n8/stat.txt"));
  // One spelling of each name on disk, or the program's case-blind lookup could pick
  // either of two folders.
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
    std::map<std::string, int> spellings;
    if (!entry.is_directory()) continue;
    for (const auto& child : fs::directory_iterator(entry.path()))
      EXPECT_EQ(++spellings[Lower(child.path().filename().string())], 1) << child.path();
  }
}

TEST_F(AssetTreeTest, LayingOutAgainKeepsWhatThePupilAndTheProgramWrote) {
  LayOutAssetTree(Dir());
  const std::string line = "\xE4\xE0\xF2\xE0 16.12.2024 \xF7\xE0\xF1 10:00:00\r\n";
  Write("stat.txt", line);
  Write("z8/stat.txt", line + line);
  Write("n8/stat.txt", "1\r\n2\r\n");
  Write("zzkf.txt", "button1\r\n");
  // A folder copied in by hand in another letter case is used, not doubled.
  fs::remove_all(dir_ / "Deli");
  Write("deli/STAT.TXT", line);

  LayOutAssetTree(Dir());
  EXPECT_EQ(Read("stat.txt"), line);
  EXPECT_EQ(Read("z8/stat.txt"), line + line);
  EXPECT_EQ(Read("n8/stat.txt"), "1\r\n2\r\n");
  EXPECT_EQ(Read("zzkf.txt"), "button1\r\n");
  EXPECT_EQ(Read("deli/STAT.TXT"), line);
  EXPECT_FALSE(fs::exists(dir_ / "Deli"));
  EXPECT_FALSE(fs::exists(dir_ / "deli/stat.txt"));
}

// A plain 24-bit Windows bitmap, as the program's picture loading takes it.
void ExpectPlainBitmap(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  char header[30] = {};
  file.read(header, sizeof header);
  EXPECT_EQ(std::string(header, 2), "BM") << path;
  EXPECT_EQ(static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8,
            24)
      << path;
  QImageReader reader(QString::fromStdString(path.string()));
  EXPECT_EQ(reader.format(), "bmp") << path;
  const QImage image = reader.read();
  EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
}

TEST_F(AssetTreeTest, EveryPictureIsAPlainBitmapAndStartUpFindsItsPictures) {
  LayOutAssetTree(Dir());
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    if (entry.path().extension() == ".bmp") {
      ExpectPlainBitmap(entry.path());
      ++pictures;
    }
  EXPECT_GT(pictures, 0);
  // What the menus and the first windows load while the program starts.
  std::vector<std::string> startUp = {"sova4.bmp", "zovra2.bmp", "Vorl/first.bmp", "kr/umn.bmp"};
  for (int i = 1; i <= 15; ++i)
    startUp.push_back((i < 10 ? "p0" : "p") + std::to_string(i) + ".bmp");
  for (int i = 1; i <= 10; ++i) startUp.push_back("kr/t" + std::to_string(i) + ".bmp");
  for (const std::string& name : startUp) EXPECT_TRUE(fs::is_regular_file(dir_ / name)) << name;
}

TEST_F(AssetTreeTest, TaskSheetIsWindows1251WithCrLf) {
  struct Case {
    std::string utf8, bytes;
  } cases[] = {
      {"Задача 1\n", "\xC7\xE0\xE4\xE0\xF7\xE0 1\r\n"},
      {"a\r\nb\n\nc", "a\r\nb\r\n\r\nc"},         // existing CR LF kept, no final line end added
      {"x² ≠ y\n", "x? ? y\r\n"},                 // what the code page lacks becomes "?"
      {"ґ Є і ї №", "\xB4 \xAA \xB3 \xBF \xB9"},  // the Ukrainian letters and the number sign
      {"", ""},
  };
  for (const Case& c : cases) {
    WriteTaskSheet(Dir(), "n9/11.txt", c.utf8);
    EXPECT_EQ(Read("n9/11.txt"), c.bytes) << c.utf8;
  }
}

}  // namespace

namespace {

// While it lives, no file may grow past `bytes`: a write beyond fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

}  // namespace

TEST_F(AssetTreeTest, AFailedWriteIsAnErrorAndKeepsTheOldFileWhole) {
  Write("kr/old.bmp", "the old picture");
  Write("n5/t1v1.txt", "the old sheet");
  const QImage big = Canvas(400, 300);  // 360 000 bytes of bitmap
  {
    FileSizeLimit limit(4096);
    EXPECT_THROW(SaveBitmap(big, Dir(), "kr/old.bmp"), std::runtime_error);
    EXPECT_THROW(SaveBitmap(big, Dir(), "kr/new.bmp"), std::runtime_error);
    EXPECT_THROW(WriteTaskSheet(Dir(), "n5/t1v1.txt", std::string(100000, 'x')),
                 std::runtime_error);
  }
  EXPECT_EQ(Read("kr/old.bmp"), "the old picture");
  EXPECT_EQ(Read("n5/t1v1.txt"), "the old sheet");
  EXPECT_FALSE(fs::exists(dir_ / "kr/new.bmp"));
  for (const auto& entry : fs::directory_iterator(dir_ / "kr"))
    EXPECT_TRUE(entry.path().filename() == "old.bmp") << "left behind: " << entry.path();
}

TEST_F(AssetTreeTest, TheGeneratorAndTheProgramPickTheSameOfTwoSpellings) {
  Write("DELI/stat.txt", "pupil's line\r\n");
  Write("Deli/stat.txt", "");
  LayOutAssetTree(Dir());
  // Both pick the first spelling in byte order, "DELI": no second log appears in it.
  EXPECT_EQ(Read("DELI/stat.txt"), "pupil's line\r\n");
  EXPECT_TRUE(fs::exists(dir_ / "DELI/01.bmp"));
  EXPECT_FALSE(fs::exists(dir_ / "Deli/01.bmp"));
}
