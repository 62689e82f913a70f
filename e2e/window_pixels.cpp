// window-pixels WINDOW X Y WIDTH HEIGHT: what a rectangle of a window's client area shows, for
// the end-to-end run's waits, which poll a control until it has appeared, gone or changed.
// Prints one line, the number of distinct colours in the rectangle and a hash of its pixels:
//
//   1 8c3ba6f1d4a0b29e
//
// A hidden control leaves the page's plain background, one colour; a shown one draws more. It
// reads the window's pixels straight from the X server (DISPLAY), a few milliseconds a look, so
// a wait can look every few hundredths of a second without loading the machine.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>

namespace {

bool ReadNumber(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 0);  // 0: the window id comes as 0x... or in decimal
  return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  long long window = 0, x = 0, y = 0, width = 0, height = 0;
  if (argc != 6 || !ReadNumber(argv[1], window) || !ReadNumber(argv[2], x) ||
      !ReadNumber(argv[3], y) || !ReadNumber(argv[4], width) || !ReadNumber(argv[5], height) ||
      window <= 0 || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > 32767 ||
      y + height > 32767) {
    std::fprintf(stderr, "usage: window-pixels WINDOW X Y WIDTH HEIGHT\n");
    return 2;
  }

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
  const long long pixels = width * height;
  if (image->depth != 24 || length != pixels * 4) {
    std::fprintf(stderr, "window-pixels: a %d-bit image of %d bytes for %lld pixels\n",
                 image->depth, length, pixels);
    xcb_disconnect(connection);
    return 1;
  }
  std::unordered_set<uint32_t> colours;
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (long long i = 0; i < pixels; ++i) {
    const uint32_t pixel =
        (uint32_t{data[4 * i]} | uint32_t{data[4 * i + 1]} << 8 | uint32_t{data[4 * i + 2]} << 16);
    colours.insert(pixel);
    for (int shift = 0; shift < 24; shift += 8) {
      hash ^= (pixel >> shift) & 0xff;
      hash *= 1099511628211ull;
    }
  }
  std::printf("%zu %016llx\n", colours.size(), static_cast<unsigned long long>(hash));
  xcb_disconnect(connection);
  return 0;
}
