#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms.h"
#include "platform/widgets.h"
#include "testing/testing.h"

namespace {

FormSpec TwoPictures() {
  return FormSpec{.Number = 94,
                  .PageWidth = 300,
                  .PageHeight = 200,
                  .Controls = {ImageAt(1, 10, 10, 100, 80), ImageAt(2, 150, 10, 100, 80)}};
}

void PutLittle(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int k = 0; k < size; ++k) bytes[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A 24-bit bitmap as the toolkit writes it, one colour all over.
std::string Uncompressed(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(Qt::green);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes.toStdString();
}

// An 8-bit run-length coded bitmap of two colours, a band of the second across the middle:
// each row runs of at most 255 pixels, an end-of-row mark, and the end-of-picture mark.
std::string RunLength(int width, int height) {
  std::string pixels;
  for (int y = 0; y < height; ++y) {
    const char colour = y >= height / 3 && y < 2 * height / 3 ? 1 : 0;
    for (int left = width; left > 0; left -= 255) {
      pixels += static_cast<char>(std::min(left, 255));
      pixels += colour;
    }
    pixels += std::string("\0\0", 2);
  }
  pixels += std::string("\0\1", 2);
  const std::uint32_t pixelsAt = 14 + 40 + 2 * 4;
  std::string bytes(pixelsAt, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittle(bytes, 2, pixelsAt + static_cast<std::uint32_t>(pixels.size()), 4);
  PutLittle(bytes, 10, pixelsAt, 4);
  PutLittle(bytes, 14, 40, 4);
  PutLittle(bytes, 18, width, 4);
  PutLittle(bytes, 22, height, 4);
  PutLittle(bytes, 26, 1, 2);
  PutLittle(bytes, 28, 8, 2);
  PutLittle(bytes, 30, 1, 4);  // run-length coded, 8 bits a pixel
  PutLittle(bytes, 34, static_cast<std::uint32_t>(pixels.size()), 4);
  PutLittle(bytes, 46, 2, 4);           // two colours in the table
  PutLittle(bytes, 54, 0x0000FF00, 4);  // green
  PutLittle(bytes, 58, 0x000000FF, 4);  // blue
  return bytes + pixels;
}

// The same headers with another width and height.
std::string Claiming(std::string bytes, std::int32_t width, std::int32_t height) {
  PutLittle(bytes, 18, static_cast<std::uint32_t>(width), 4);
  PutLittle(bytes, 22, static_cast<std::uint32_t>(height), 4);
  return bytes;
}

long long ProcessKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stoll(line.substr(std::strlen(field)));
  return -1;
}

// Starts the resident high-water mark afresh from what is resident now and returns that:
// what a later VmHWM reads above it was touched since, whatever earlier tests held.
long long ResetResidentPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return ProcessKilobytes("VmRSS:");
}

// While it lives, a load that waits in `open` or `read` for a writer to the pipe is let
// go after a few seconds (the pipe then ends at once), and `Waited` tells that it did.
class PipeWatch {
 public:
  explicit PipeWatch(std::string pipe) : pipe_(std::move(pipe)), watch_([this] { Watch(); }) {}
  ~PipeWatch() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    watch_.join();
  }
  bool Waited() const { return waited_; }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!woken_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) {
      // A writer that comes and goes lets the waiting reader on, to an empty pipe.
      const int writer = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        waited_ = true;
        ::close(writer);
      }
    }
  }
  std::string pipe_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  bool waited_ = false;
  std::thread watch_;
};

}  // namespace

TEST(Pictures, ANamedPipeAtAPicturesPlaceIsReportedLikeAFileThatCannotBeOpened) {
  FixtureFolder folder;
  folder.MakeFolder("kr");
  folder.Write("kr/green.bmp", Uncompressed(8, 8));
  const std::string pipe = folder.File("kr/chdr2.bmp");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  TForm form(TwoPictures());
  ErrorBoxRecorder boxes;
  {
    PipeWatch watch(pipe);
    Dispatch([&] { form.Image(1).LoadFromFile("kr\\chdr2.bmp"); });
    EXPECT_FALSE(watch.Waited()) << "the load waited on the pipe";
  }
  ASSERT_EQ(boxes.Messages().size(), 1u);
  EXPECT_EQ(boxes.Messages()[0],
            "Cannot open file \"" + pipe + "\". " + std::strerror(ENXIO) + ".");
  EXPECT_FALSE(form.Image(1).HasPicture());

  // The program goes on; and a picture that turns into a pipe after its load does not
  // hold up the window that shows it.
  form.Image(2).LoadFromFile("kr/green.bmp");
  ASSERT_EQ(std::rename(pipe.c_str(), folder.File("kr/green.bmp").c_str()), 0);
  {
    PipeWatch watch(folder.File("kr/green.bmp"));
    EXPECT_TRUE(static_cast<ImageBox*>(form.Image(2).Widgets().Widget.data())->Pixmap().isNull());
    EXPECT_FALSE(watch.Waited()) << "showing the picture waited on the pipe";
  }
  EXPECT_EQ(boxes.Messages().size(), 1u);
}

TEST(Pictures, PixelsThatDoNotDecodeAreReportedOnceWhenThePictureIsFirstShown) {
  const std::string wholeUncompressed = Uncompressed(64, 48);
  const std::string wholeRunLength = RunLength(300, 60);
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"whole, uncompressed", wholeUncompressed, true},
      {"whole, run-length coded", wholeRunLength, true},
      {"uncompressed, cut to half", wholeUncompressed.substr(0, wholeUncompressed.size() / 2),
       false},
      {"run-length coded, cut to half", wholeRunLength.substr(0, wholeRunLength.size() / 2), false},
      {"uncompressed, claiming 30000 x 30000", Claiming(wholeUncompressed, 30000, 30000), false},
      {"run-length coded, claiming 30000 x 30000", Claiming(wholeRunLength, 30000, 30000), false},
      // Its runs and marks end far inside the claim, and the toolkit would decode it.
      {"run-length coded, claiming 5600 x 5600", Claiming(wholeRunLength, 5600, 5600), false},
      {"run-length coded, claiming 4000 x 3000", Claiming(wholeRunLength, 4000, 3000), false},
      // Whole, and far larger than any picture of the program.
      {"run-length coded, 5600 x 5600", RunLength(5600, 5600), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureFolder folder;
    folder.Write("z1/g1.bmp", c.bytes);
    ErrorBoxRecorder boxes;
    TForm form(TwoPictures());
    const long long peakBefore = ProcessKilobytes("VmPeak:");
    const long long residentBefore = ResetResidentPeak();
    form.Image(1).LoadFromFile("z1\\g1.bmp");  // the headers are fine
    EXPECT_TRUE(boxes.Messages().empty());
    auto* box = static_cast<ImageBox*>(form.Image(1).Widgets().Widget.data());
    form.Image(2).LoadFromFile("z1/g1.bmp");  // shown a second time, in a shown window
    form.Image(1).LoadFromFile("z1/g1.bmp");
    EXPECT_EQ(box->Pixmap().isNull(), !c.valid);
    if (c.valid) {
      EXPECT_TRUE(boxes.Messages().empty());
      EXPECT_EQ(box->grab().toImage().pixelColor(2, 2), QColor(Qt::green));
    } else {
      EXPECT_EQ(boxes.Messages(), std::vector<std::string>{"Bitmap image is not valid."});
    }
    EXPECT_LT(ProcessKilobytes("VmPeak:") - peakBefore, 512 * 1024) << "kB more address space";
    EXPECT_LT(ProcessKilobytes("VmHWM:") - residentBefore, 32 * 1024) << "kB more resident";
  }
}

TEST(Pictures, AReopenedWindowShowsWhatItShowedWhateverBecameOfItsFiles) {
  FixtureFolder folder;
  const std::string second = Uncompressed(64, 48);
  folder.Write("kr/pi.bmp", RunLength(300, 60));
  folder.Write("kr/chdr2.bmp", second);
  folder.Write("kr/chdr4.bmp", RunLength(120, 90));
  TForm form(FormSpec{.Number = 95,
                      .PageWidth = 400,
                      .PageHeight = 200,
                      .Controls = {ImageAt(1, 10, 10, 100, 80), ImageAt(2, 150, 10, 100, 80),
                                   ImageAt(3, 280, 10, 100, 80)}});
  ErrorBoxRecorder boxes;
  form.Image(1).LoadFromFile("kr\\pi.bmp");
  form.Image(2).LoadFromFile("kr/chdr2.bmp");
  form.Image(3).LoadFromFile("kr/chdr4.bmp");
  auto shown = [&form] {
    std::vector<QImage> pixels;
    for (int n = 1; n <= 3; ++n)
      pixels.push_back(
          static_cast<ImageBox*>(form.Image(n).Widgets().Widget.data())->Pixmap().toImage());
    return pixels;
  };
  std::vector<std::vector<QImage>> visits;
  ModalDriver driver([&](TForm&) { visits.push_back(shown()); });

  form.ShowModal();
  // Closed, the window holds no decoded pixels; then its files go, are cut or replaced.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(form.Image(n).Widgets().Picture->Decoded());
  folder.Remove("kr/pi.bmp");
  folder.Write("kr/chdr2.bmp", second.substr(0, second.size() / 2));
  folder.Write("kr/chdr4.bmp", Uncompressed(30, 30));
  form.ShowModal();

  ASSERT_EQ(visits.size(), 2u);
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE("Image" + std::to_string(n + 1));
    EXPECT_FALSE(visits[0][n].isNull());
    EXPECT_TRUE(visits[1][n] == visits[0][n]) << "not the pixels it showed";
  }
  EXPECT_TRUE(boxes.Messages().empty());
}
