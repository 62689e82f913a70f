// The pictures' bitmap encoder: what it writes is what a standard reader decodes, pixel
// for pixel, whether run-length encoded or plain, 8-bit or 24-bit.
#include "bitmaps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QLinearGradient>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The values are appended one by one, so zero bytes stay in the string, and a value over 127 such
// as 255 keeps its eight bits in the char.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// A picture of entries into a table of as many distinct colours as it needs.
IndexedPicture Picture(int width, std::vector<std::vector<int>> rowsTopDown) {
  // Nothing checks a row's length: each row must hold exactly `width` entries, or Indices no
  // longer matches Width times Height.
  IndexedPicture picture;
  picture.Width = width;
  picture.Height = static_cast<int>(rowsTopDown.size());
  int highest = 0;
  for (const auto& row : rowsTopDown)
    for (int index : row) {
      picture.Indices.push_back(static_cast<std::uint8_t>(index));
      highest = std::max(highest, index);
    }
  // The table runs from 0 to the highest entry used, gaps included, so a picture of entry 1 alone
  // has two colours. Red equals the entry number, which keeps all 256 possible colours distinct:
  // entry 2 is (2, 253, 74).
  for (int i = 0; i <= highest; ++i) picture.Colours.push_back(qRgb(i, 255 - i, (i * 37) % 256));
  return picture;
}

// Reads a little-endian header field from its highest byte down. The cast to unsigned char stops a
// byte over 127 from spreading its sign into the value; `size` may be at most 4.
std::uint32_t Field(const std::string& file, int at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k)
    value = (value << 8) | static_cast<unsigned char>(file[at + k]);
  return value;
}

// Converting to RGB32 matters because images of different formats never compare equal, and ToImage
// gives RGB32. A failed load is reported here and yields a null image.
QImage Decoded(const std::string& file) {
  QImage image;
  EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(file.data()),
                                 static_cast<int>(file.size()), "BMP"));
  return image.convertToFormat(QImage::Format_RGB32);
}

TEST(BitmapEncoder, RunsLiteralStretchesAndLineEnds) {
  const int A = 1, B = 2, C = 3, D = 4;
  // In the expected bytes a non-zero count and an entry are a run. A leading 0 is an escape: 0
  // ends a line, 1 ends the bitmap, 3 or more opens that many literals. So 0 3 A B C 0 0 1 is
  // three literals, a pad byte and the end. Stretches of one or two have no code, hence 1 A 1 B.
  struct Case {
    const char* what;
    IndexedPicture picture;
    std::string pixels;
  } cases[] = {
      {"a run", Picture(5, {{A, A, A, A, A}}), Bytes({5, A, 0, 1})},
      {"an odd stretch is padded", Picture(3, {{A, B, C}}), Bytes({0, 3, A, B, C, 0, 0, 1})},
      {"an even stretch", Picture(4, {{A, B, C, D}}), Bytes({0, 4, A, B, C, D, 0, 1})},
      {"two pixels are runs of one", Picture(2, {{A, B}}), Bytes({1, A, 1, B, 0, 1})},
      {"one pixel", Picture(1, {{A}}), Bytes({1, A, 0, 1})},
      {"a run, then a stretch", Picture(8, {{A, A, A, A, A, B, C, D}}),
       Bytes({5, A, 0, 3, B, C, D, 0, 0, 1})},
      {"short repeats stay in the stretch", Picture(6, {{A, B, B, C, C, D}}),
       Bytes({0, 6, A, B, B, C, C, D, 0, 1})},
      {"the bottom row first, end of line between rows", Picture(3, {{A, A, A}, {B, C, D}}),
       Bytes({0, 3, B, C, D, 0, 0, 0, 3, A, 0, 1})},
      {"a run longer than a count holds", Picture(300, {std::vector<int>(300, A)}),
       Bytes({255, A, 45, A, 0, 1})},
  };
  for (const Case& c : cases) {
    // The first check fixes the exact bytes. The second goes through the whole file, which may be
    // plain: one pixel takes 4 bytes either way.
    EXPECT_EQ(Rle8Pixels(c.picture), c.pixels) << c.what;
    EXPECT_EQ(Decoded(IndexedBitmapFile(c.picture)), c.picture.ToImage()) << c.what;
  }
}

TEST(BitmapEncoder, QtDecodesEveryFileAsTheIndexedPicture) {
  // The fixed seed gives the same pictures on each run, so the expected choice between encoded and
  // plain cannot flicker.
  std::mt19937 random(7);
  const auto noise = [&](int width, int height, int colours, int sameInARow) {
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(height));
    for (auto& row : rows) {
      int index = 0;
      for (int x = 0; x < width; ++x) {
        if (x % sameInARow == 0) index = static_cast<int>(random() % colours);
        row.push_back(index);
      }
    }
    return Picture(width, rows);
  };
  // A long run beside a stretch longer than one count holds.
  IndexedPicture wide = noise(1001, 4, 200, 1);
  // The 600 equal pixels need three runs (255, 255, 90), and the 401 noisy ones after them exceed
  // one count as well.
  for (int y = 0; y < wide.Height; ++y) std::fill_n(wide.Indices.begin() + y * wide.Width, 600, 7);
  // Not a value of the compression field: the loop skips that check for it.
  const int either = -1;
  struct Case {
    const char* what;
    IndexedPicture picture;
    int compression;  // 1 run-length encoded, 0 plain
  } cases[] = {
      {"runs and stretches, odd width", noise(333, 41, 40, 6), 1},
      {"a long run and a long stretch", wide, 1},
      {"long runs", noise(517, 5, 256, 200), 1},
      // Plain where encoding would not be smaller, which is what noise does.
      {"noise", noise(601, 3, 256, 1), 0},
      {"width 1", noise(1, 17, 3, 1), either},
      {"width 2", noise(2, 5, 3, 1), either},
      {"width 7", noise(7, 9, 5, 2), either},
  };
  for (const Case& c : cases) {
    const std::string file = IndexedBitmapFile(c.picture);
    // Stops the test before the header offsets below are read from something that is no bitmap.
    ASSERT_EQ(file.substr(0, 2), "BM") << c.what;
    EXPECT_EQ(Field(file, 2, 4), file.size()) << c.what;
    EXPECT_EQ(Field(file, 28, 2), 8u) << c.what;
    if (c.compression != either) {
      EXPECT_EQ(Field(file, 30, 4), static_cast<std::uint32_t>(c.compression)) << c.what;
    }
    EXPECT_EQ(Field(file, 46, 4), c.picture.Colours.size()) << c.what;
    // The pixels start after 14 bytes of file header, 40 of info header and 4 per colour: 1078 for
    // a full table.
    EXPECT_EQ(Field(file, 10, 4), 54 + 4 * c.picture.Colours.size()) << c.what;
    EXPECT_EQ(Decoded(file), c.picture.ToImage()) << c.what;
  }
}

// A drawing as the pictures are drawn: flat fills, soft edges, shading and type.
QImage Drawing() {
  // The text needs Qt's fonts, so a QGuiApplication has to exist before this is called.
  QImage image = Canvas(203, 77, QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 0, 77);
  shade.setColorAt(0, QColor(200, 230, 255));
  shade.setColorAt(1, QColor(90, 160, 240));
  p.setBrush(shade);
  p.setPen(QPen(QColor(40, 80, 160), 3));
  p.drawRoundedRect(QRectF(4.5, 4.5, 120, 66), 14, 14);
  p.setBrush(QColor(255, 200, 30));
  p.drawEllipse(QPointF(160, 38), 30, 27);
  p.setPen(QColor(60, 60, 70));
  p.drawText(QRectF(10, 10, 110, 50), Qt::AlignCenter, "2 + 3 = 5");
  p.end();
  return image;
}

TEST(BitmapEncoder, ADrawingKeepsWhatThePupilSeesInAColourTable) {
  const QImage drawing = Drawing();
  const IndexedPicture quantised = Quantise(drawing);
  EXPECT_LE(quantised.Colours.size(), 256u);
  // 45 dB is a mean squared error of about 2 per channel, on a scale of 0 to 255.
  EXPECT_GE(PeakSignalToNoise(drawing, quantised.ToImage()), 45);
  const std::string file = BitmapFile(drawing);
  EXPECT_EQ(Field(file, 28, 2), 8u);
  EXPECT_EQ(Field(file, 30, 4), 1u);
  EXPECT_EQ(Decoded(file), quantised.ToImage());
  // The limit is 7815 bytes, headers and table included; plain 8-bit rows alone would take 204 x
  // 77 = 15708.
  EXPECT_LT(file.size(), static_cast<std::size_t>(drawing.width() * drawing.height() / 2));

  // A picture of few colours loses nothing.
  QImage flat = Canvas(9, 5);
  flat.setPixel(3, 2, qRgb(10, 20, 30));
  EXPECT_EQ(Quantise(flat).ToImage(), flat);
  EXPECT_EQ(Decoded(BitmapFile(flat)), flat);
}

TEST(BitmapEncoder, ASmoothPhotoLikePictureStaysTwentyFourBit) {
  // Every pixel its own colour, blending smoothly: any table of 256 would band it.
  QImage smooth(256, 96, QImage::Format_RGB32);
  // Red follows x and blue follows y, so all 256 x 96 = 24576 pixels differ.
  for (int y = 0; y < smooth.height(); ++y)
    for (int x = 0; x < smooth.width(); ++x) smooth.setPixel(x, y, qRgb(x, 255 - x / 2, y * 2));
  EXPECT_LT(PeakSignalToNoise(smooth, Quantise(smooth).ToImage()), 42);
  const std::string file = BitmapFile(smooth);
  EXPECT_EQ(Field(file, 28, 2), 24u);
  EXPECT_EQ(Field(file, 30, 4), 0u);
  EXPECT_EQ(Decoded(file), smooth);
  // An odd width pads every row.
  const QImage odd = smooth.copy(0, 0, 255, smooth.height());
  // 255 pixels take 765 bytes, padded to 768; the 256-wide rows above need no padding.
  EXPECT_EQ(Decoded(BitmapFile(odd)), odd);
}

// ImageMagick, the other reader a teacher is likely to open the pictures with, decodes the
// encoded pixels alike (skipped where it is not installed).
TEST(BitmapEncoder, ImageMagickDecodesTheEncodedPixels) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  const QImage drawing = Drawing();
  const std::string file = BitmapFile(drawing);
  // Without run-length encoding the comparison below would say nothing about the encoder.
  ASSERT_EQ(Field(file, 30, 4), 1u);
  const fs::path dir = fs::temp_directory_path() / ("ostrel-rle-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the command reads it.
  std::ofstream(dir / "picture.bmp", std::ios::binary) << file;
  const std::string command = "convert '" + (dir / "picture.bmp").string() +
                              "' -depth 8 'rgb:" + (dir / "picture.rgb").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir / "picture.rgb", std::ios::binary);
  std::ostringstream rgb;
  rgb << in.rdbuf();
  fs::remove_all(dir);
  const QImage expected = Decoded(file);
  std::string wanted;
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb c = expected.pixel(x, y);
      wanted += static_cast<char>(qRed(c));
      wanted += static_cast<char>(qGreen(c));
      wanted += static_cast<char>(qBlue(c));
    }
  // Compared as a truth value so that a mismatch does not print 46893 raw bytes twice.
  EXPECT_TRUE(rgb.str() == wanted) << "ImageMagick decoded it otherwise";
}

}  // namespace
