// The laid-out tree is what the program finds at start: every folder, every log, pictures
// the platform's bitmap loading accepts, and a pupil's results kept across layouts.
#include "asset_tree.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "bitmaps.h"
#include "testing/testing.h"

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

// A Windows bitmap as the program's picture loading takes it (the signature, an information
// header, a size, a depth, pixels inside the file) and Qt's reader decodes it: 8-bit with a
// colour table, plain or run-length encoded, or plain 24-bit.
void ExpectLoadableBitmap(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[34] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const auto field = [&](int at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k) value = (value << 8) | header[at + k];
    return value;
  };
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header), 2), "BM") << path;
  EXPECT_EQ(field(14, 4), 40u) << path;
  EXPECT_LT(field(10, 4), fs::file_size(path)) << path;
  const std::uint32_t depth = field(28, 2), compression = field(30, 4);
  EXPECT_TRUE((depth == 8 && compression <= 1) || (depth == 24 && compression == 0))
      << path << ": depth " << depth << ", compression " << compression;
  QImageReader reader(QString::fromStdString(path.string()));
  EXPECT_EQ(reader.format(), "bmp") << path;
  const QImage image = reader.read();
  EXPECT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
  EXPECT_EQ(image.width(), static_cast<int>(field(18, 4))) << path;
  EXPECT_EQ(image.height(), static_cast<int>(field(22, 4))) << path;
}

TEST_F(AssetTreeTest, EveryPictureIsALoadableBitmapAndStartUpFindsItsPictures) {
  LayOutAssetTree(Dir());
  int pictures = 0;
  std::uintmax_t treeBytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
    if (entry.is_regular_file()) treeBytes += entry.file_size();
    if (entry.path().extension() == ".bmp") {
      ExpectLoadableBitmap(entry.path());
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 0);
  // The working folder is light enough to copy around: within 25 MB.
  EXPECT_LE(treeBytes, 25u << 20);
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

// Runs `body` with no file allowed to grow past `bytes`, so that a write beyond fails as on
// a full disk (with "File too large"). Here in this process rather than in a child: a fork
// of the threaded test process can stall in the child under the sanitizers' allocator.
// Gives what the body threw, "" when it threw nothing.
std::string FailureUnderFileSizeLimit(rlim_t bytes, const std::function<void()>& body) {
  FileSizeLimit limit(static_cast<long long>(bytes));
  try {
    body();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// A picture that no colour table or run shortens much: 400 by 300 of 256 colours.
QImage Noise() {
  QImage image = Canvas(400, 300);
  std::mt19937 random(3);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int red = static_cast<int>(random() % 16) * 17;
      const int blue = static_cast<int>(random() % 16) * 17;
      image.setPixel(x, y, qRgb(red, 0, blue));
    }
  return image;
}

}  // namespace

TEST_F(AssetTreeTest, AFailedWriteIsAnErrorAndKeepsTheOldFileWhole) {
  Write("kr/old.bmp", "the old picture");
  Write("n5/t1v1.txt", "the old sheet");
  const QImage big = Noise();  // 120 000 bytes of bitmap
  for (const auto& write : std::vector<std::function<void()>>{
           [&] { SaveBitmap(big, Dir(), "kr/old.bmp"); },
           [&] { SaveBitmap(big, Dir(), "kr/new.bmp"); },
           [&] { WriteTaskSheet(Dir(), "n5/t1v1.txt", std::string(100000, 'x')); },
       })
    EXPECT_NE(FailureUnderFileSizeLimit(4096, write), "");
  EXPECT_EQ(Read("kr/old.bmp"), "the old picture");
  EXPECT_EQ(Read("n5/t1v1.txt"), "the old sheet");
  EXPECT_FALSE(fs::exists(dir_ / "kr/new.bmp"));
  for (const char* folder : {"kr", "n5"})
    for (const auto& entry : fs::directory_iterator(dir_ / folder))
      EXPECT_TRUE(entry.path().filename() == "old.bmp" || entry.path().filename() == "t1v1.txt")
          << "left behind: " << entry.path();
}

TEST_F(AssetTreeTest, AFailedWriteNamesTheFileAndTheSystemsReason) {
  // A write cut short is followed by one that fails with the reason: here the size limit,
  // on a full disk "No space left on device".
  const QImage big = Noise();
  for (rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{100000}}) {
    EXPECT_EQ(FailureUnderFileSizeLimit(limit, [&] { SaveBitmap(big, Dir(), "z1/g1.bmp"); }),
              "cannot write " + (dir_ / "z1/g1.bmp").string() + ": File too large")
        << limit;
    EXPECT_EQ(FailureUnderFileSizeLimit(
                  limit, [&] { WriteTaskSheet(Dir(), "n9/11.txt", std::string(200000, 'x')); }),
              "cannot write " + (dir_ / "n9/11.txt").string() + ": File too large")
        << limit;
  }
  EXPECT_FALSE(fs::exists(dir_ / "z1/g1.bmp"));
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

namespace {

struct GeneratorRun {
  int Status = -1;  // as waitpid gives it
  std::string Errors;
};

// Starts the built generator on dir as a pupil's computer would, with its own signal
// set-up (SIGXFSZ at its default, not as the test process may have it) and no file allowed
// to grow past fileSizeLimit.
GeneratorRun RunGenerator(const std::string& dir, rlim_t fileSizeLimit) {
  const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "ostrel-assets");
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Only what is safe between fork and exec: no allocation.
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    execl(program.c_str(), program.c_str(), dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  GeneratorRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    run.Errors.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  waitpid(child, &run.Status, 0);
  return run;
}

bool EndedWithError(const GeneratorRun& run) {
  return WIFEXITED(run.Status) && WEXITSTATUS(run.Status) == 1;
}

}  // namespace

TEST_F(AssetTreeTest, TheGeneratorPastAFileSizeLimitNamesTheFileAndTheReasonAndLeavesNoHalfFile) {
  const GeneratorRun run = RunGenerator(Dir(), 4096);
  ASSERT_TRUE(EndedWithError(run)) << "wait status " << run.Status << ": " << run.Errors;
  EXPECT_NE(run.Errors.find("ostrel-assets: cannot write " + Dir() + "/"), std::string::npos)
      << run.Errors;
  EXPECT_NE(run.Errors.find(": File too large\n"), std::string::npos) << run.Errors;
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos)
        << "left behind: " << entry.path();
}

TEST_F(AssetTreeTest, AFolderAtALogsPlaceIsAnErrorNamingIt) {
  fs::create_directories(dir_ / "z1/stat.txt");
  const GeneratorRun run = RunGenerator(Dir(), RLIM_INFINITY);
  EXPECT_TRUE(EndedWithError(run)) << "wait status " << run.Status << ": " << run.Errors;
  EXPECT_NE(
      run.Errors.find("cannot create " + (dir_ / "z1/stat.txt").string() + ": Is a directory\n"),
      std::string::npos)
      << run.Errors;
}

TEST_F(AssetTreeTest, WhatAnEndedRunLeftBesideItsPlacesIsRemoved) {
  // 999999999 is above the largest process id the kernel hands out.
  Write("z1/.g1.bmp.new-999999999-4", "half a picture");
  Write("n5/.t1v1.txt.new-999999999-12", "half a sheet");
  const std::string running = "kr/.pi.bmp.new-" + std::to_string(getpid()) + "-7";
  Write(running, "a picture on its way");
  Write("z1/.keep", "the pupil's own");
  LayOutAssetTree(Dir());
  EXPECT_FALSE(fs::exists(dir_ / "z1/.g1.bmp.new-999999999-4"));
  EXPECT_FALSE(fs::exists(dir_ / "n5/.t1v1.txt.new-999999999-12"));
  EXPECT_EQ(Read(running), "a picture on its way");
  EXPECT_EQ(Read("z1/.keep"), "the pupil's own");
}
