// window-pixels WINDOW X Y WIDTH HEIGHT: what a rectangle of a window's client area shows, for
// the end-to-end run's waits, which poll a control until it has appeared, gone or changed.
// Prints one line, the number of distinct colours in the rectangle and a hash of its pixels:
//
//   1 8c3ba6f1d4a0b29e
//
// A hidden control leaves the page's plain background, one colour; a shown one draws more. It
// reads the window's pixels straight from the X server (DISPLAY), a few milliseconds a look, so
// a wait can look every few hundredths of a second without loading the machine.
//
// window-pixels --picture FILE X Y WIDTH HEIGHT: the same line for a rectangle of a Windows
// bitmap of the working folder, as a picture box shows it at its own size: what a look at the
// box gives once the box shows that picture. So a path waits for a picture it can name, known
// before the window draws it, instead of for a number of changes. It reads the bitmaps the
// working folder holds: uncompressed ones of 1, 4, 8, 24 or 32 bits and run-length coded ones
// of 8 bits; any other is reported rather than guessed at.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool ReadNumber(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 0);  // 0: the window id comes as 0x... or in decimal
  return end != text && *end == '\0';
}

// The line a look prints for pixels given as 0xRRGGBB, row by row: hashed blue, green, red,
// in the order the X server hands over the bytes of a 24-bit pixel.
void PrintLook(const std::vector<uint32_t>& pixels) {
  std::unordered_set<uint32_t> colours;
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const uint32_t pixel : pixels) {
    colours.insert(pixel);
    for (int shift = 0; shift < 24; shift += 8) {
      hash ^= (pixel >> shift) & 0xff;
      hash *= 1099511628211ull;
    }
  }
  std::printf("%zu %016llx\n", colours.size(), static_cast<unsigned long long>(hash));
}

int WindowLook(long long window, long long x, long long y, long long width, long long height) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "window-pixels: no X display\n");
    xcb_disconnect(connection);
    return 1;
  }
  const auto id = static_cast<xcb_window_t>(window);
  xcb_generic_error_t* error = nullptr;
  std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
      xcb_get_image_reply(
          connection,
          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), static_cast<uint16_t>(width),
                        static_cast<uint16_t>(height), ~0u),
          &error),
      &std::free);
  if (!image) {
    // The server refuses a rectangle that leaves the window, and a window that is gone.
    std::fprintf(stderr, "window-pixels: no %lldx%lld+%lld+%lld in window 0x%llx (X error %d)\n",
                 width, height, x, y, window, error ? error->error_code : 0);
    std::free(error);
    xcb_disconnect(connection);
    return 1;
  }

  // The image comes in the window's own pixel format; the run's screens are 24 bits deep, four
  // bytes a pixel. Anything else is reported rather than misread.
  const int length = xcb_get_image_data_length(image.get());
  const uint8_t* data = xcb_get_image_data(image.get());
  const long long count = width * height;
  if (image->depth != 24 || length != count * 4) {
    std::fprintf(stderr, "window-pixels: a %d-bit image of %d bytes for %lld pixels\n",
                 image->depth, length, count);
    xcb_disconnect(connection);
    return 1;
  }
  std::vector<uint32_t> pixels(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; ++i)
    pixels[i] =
        uint32_t{data[4 * i]} | uint32_t{data[4 * i + 1]} << 8 | uint32_t{data[4 * i + 2]} << 16;
  xcb_disconnect(connection);
  PrintLook(pixels);
  return 0;
}

// A decoded bitmap: its pixels as 0xRRGGBB, rows top to bottom.
struct Bitmap {
  long long Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;
};

uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return value;
}

bool Refuse(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}

// Decodes the bitmap in BYTES into PICTURE; on failure says why in WHY.
bool DecodeBitmap(const std::string& bytes, Bitmap& picture, std::string& why) {
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return Refuse(why, "no bitmap");
  const uint32_t pixelsAt = Little(bytes, 10, 4), infoSize = Little(bytes, 14, 4);
  int32_t width = 0, height = 0;
  uint32_t depth = 0, compression = 0, used = 0;
  if (infoSize == 12) {
    width = static_cast<int16_t>(Little(bytes, 18, 2));
    height = static_cast<int16_t>(Little(bytes, 20, 2));
    depth = Little(bytes, 24, 2);
  } else if (infoSize >= 40 && bytes.size() >= 54) {
    width = static_cast<int32_t>(Little(bytes, 18, 4));
    height = static_cast<int32_t>(Little(bytes, 22, 4));
    depth = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
    used = Little(bytes, 46, 4);
  } else {
    return Refuse(why, "an information header of " + std::to_string(infoSize) + " bytes");
  }
  const bool topDown = height < 0;
  if (width <= 0 || height == 0 || width > 4096 || height > 4096 || height < -4096)
    return Refuse(why, "a size of " + std::to_string(width) + "x" + std::to_string(height));
  if (topDown) height = -height;
  const bool indexed = depth == 1 || depth == 4 || depth == 8;
  const bool known = (compression == 0 && (indexed || depth == 24 || depth == 32)) ||
                     (compression == 1 && depth == 8);
  if (!known)
    return Refuse(why, std::to_string(depth) + " bits, compression " + std::to_string(compression));

  std::vector<uint32_t> table;
  if (indexed) {
    const std::size_t entries = used != 0 ? used : std::size_t{1} << depth;
    const std::size_t entrySize = infoSize == 12 ? 3 : 4;
    const std::size_t tableAt = 14 + infoSize;
    if (entries > 256 || tableAt + entries * entrySize > bytes.size())
      return Refuse(why, "a colour table beyond the file");
    for (std::size_t e = 0; e < entries; ++e)
      table.push_back(Little(bytes, tableAt + e * entrySize, 3));  // blue, green, red
  }
  const auto colour = [&table](uint32_t index) {
    return index < table.size() ? table[index] : uint32_t{0};
  };

  picture.Width = width;
  picture.Height = height;
  picture.Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        colour(0));
  // Row r of the file, as it lies in the picture.
  const auto rowAt = [&](long long r) {
    const long long y = topDown ? r : height - 1 - r;
    return picture.Pixels.data() + y * width;
  };
  if (compression == 0) {
    const std::size_t rowBytes =
        (std::size_t{depth} * static_cast<std::size_t>(width) + 31) / 32 * 4;
    if (pixelsAt + rowBytes * static_cast<std::size_t>(height) > bytes.size())
      return Refuse(why, "pixels beyond the end of the file");
    for (long long r = 0; r < height; ++r) {
      const std::size_t at = pixelsAt + rowBytes * static_cast<std::size_t>(r);
      uint32_t* row = rowAt(r);
      for (long long x = 0; x < width; ++x) {
        const auto ux = static_cast<std::size_t>(x);
        if (depth == 24 || depth == 32) {
          row[x] = Little(bytes, at + ux * (depth / 8), 3);
        } else {
          const std::size_t bit = ux * depth;
          const auto byte = static_cast<unsigned char>(bytes[at + bit / 8]);
          const unsigned shift = 8 - depth - bit % 8;
          row[x] = colour((byte >> shift) & ((1u << depth) - 1));
        }
      }
    }
    return true;
  }
  // Run-length coded, 8 bits: runs of one entry, pixels written out, and the marks for the end
  // of a row, the end of the picture and a jump.
  long long x = 0, r = 0;
  std::size_t at = pixelsAt;
  const auto put = [&](uint32_t index) {
    if (x < width && r < height) rowAt(r)[x] = colour(index);
    ++x;
  };
  while (at + 1 < bytes.size() && r < height) {
    const auto count = static_cast<unsigned char>(bytes[at]);
    const auto code = static_cast<unsigned char>(bytes[at + 1]);
    at += 2;
    if (count > 0) {
      for (int k = 0; k < count; ++k) put(code);
    } else if (code == 0) {
      x = 0;
      ++r;
    } else if (code == 1) {
      break;
    } else if (code == 2) {
      if (at + 1 >= bytes.size()) return Refuse(why, "a jump beyond the end of the file");
      x += static_cast<unsigned char>(bytes[at]);
      r += static_cast<unsigned char>(bytes[at + 1]);
      at += 2;
    } else {
      if (at + code > bytes.size()) return Refuse(why, "pixels beyond the end of the file");
      for (int k = 0; k < code; ++k)
        put(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]));
      at += (code + 1u) / 2 * 2;
    }
  }
  return true;
}

int PictureLook(const char* file, long long x, long long y, long long width, long long height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "window-pixels: cannot read %s\n", file);
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Bitmap picture;
  std::string why;
  if (!DecodeBitmap(bytes, picture, why)) {
    std::fprintf(stderr, "window-pixels: %s is no bitmap read here: %s\n", file, why.c_str());
    return 1;
  }
  if (x + width > picture.Width || y + height > picture.Height) {
    // Beyond the picture a box shows the page, which the picture cannot tell.
    std::fprintf(stderr, "window-pixels: no %lldx%lld+%lld+%lld in the %lldx%lld picture %s\n",
                 width, height, x, y, picture.Width, picture.Height, file);
    return 1;
  }
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width * height));
  for (long long row = y; row < y + height; ++row)
    for (long long column = x; column < x + width; ++column)
      pixels.push_back(picture.Pixels[static_cast<std::size_t>(row * picture.Width + column)]);
  PrintLook(pixels);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool picture = argc == 7 && std::strcmp(argv[1], "--picture") == 0;
  const int first = picture ? 2 : 1;
  long long window = 0, x = 0, y = 0, width = 0, height = 0;
  if (argc != first + 5 || (!picture && (!ReadNumber(argv[1], window) || window <= 0)) ||
      !ReadNumber(argv[first + 1], x) || !ReadNumber(argv[first + 2], y) ||
      !ReadNumber(argv[first + 3], width) || !ReadNumber(argv[first + 4], height) || x < 0 ||
      y < 0 || width <= 0 || height <= 0 || x + width > 32767 || y + height > 32767) {
    std::fprintf(stderr,
                 "usage: window-pixels WINDOW X Y WIDTH HEIGHT\n"
                 "       window-pixels --picture FILE X Y WIDTH HEIGHT\n");
    return 2;
  }
  return picture ? PictureLook(argv[first], x, y, width, height)
                 : WindowLook(window, x, y, width, height);
}
