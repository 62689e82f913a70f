// Picture boxes: bitmaps loaded from the working folder, natural size or scaled to fit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/widgets.h"

namespace {

[[noreturn]] void FailToOpen(const std::string& full, int reason) {
  throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(reason));
}

// Why a file of this kind is not read as a picture: a folder is one, and a pipe, a device
// or a socket is "no such device" (it would wait for a writer, or never end).
int NotAFileReason(mode_t mode) { return S_ISDIR(mode) ? EISDIR : ENXIO; }

// Up to `limit` bytes from the start of the file (all of it with no limit); a file that
// cannot be opened or read is reported with the system's own reason for it. Only a
// regular file is read: it is opened without waiting, so a pipe at its place cannot hold
// the program up in open.
QByteArray ReadFile(const std::string& full, qsizetype limit = -1) {
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) FailToOpen(full, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int reason = errno;
    ::close(fd);
    FailToOpen(full, reason);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    FailToOpen(full, NotAFileReason(info.st_mode));
  }
  QByteArray bytes;
  char buffer[65536];
  while (limit < 0 || bytes.size() < limit) {
    const std::size_t wanted =
        limit < 0
            ? sizeof buffer
            : std::min<std::size_t>(sizeof buffer, static_cast<std::size_t>(limit - bytes.size()));
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      ::close(fd);
      FailToOpen(full, reason);
    }
    bytes.append(buffer, static_cast<qsizetype>(got));
  }
  ::close(fd);
  return bytes;
}

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// What the headers of a Windows bitmap say about its pixels.
struct BitmapHeader {
  std::uint32_t PixelsAt = 0;          // where the pixels start in the file
  std::int32_t Width = 0, Height = 0;  // a negative height: rows from the top down
  std::uint32_t Depth = 0, Compression = 0;
};
constexpr std::uint32_t kUncompressed = 0, kRunLength8 = 1, kRunLength4 = 2, kBitFields = 3;

// A Windows bitmap by its headers: the "BM" signature, an information header of a known
// size, a width and height, a depth a bitmap can have, and pixels that start inside the
// file. Only the headers are read here; the pixels are decoded when the picture is first
// shown, so the pages built at start-up read little more than their names.
bool ReadBitmapHeader(const QByteArray& head, off_t fileSize, BitmapHeader& header) {
  if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return false;
  header.PixelsAt = Little(head, 10, 4);
  const std::uint32_t infoSize = Little(head, 14, 4);
  if (header.PixelsAt >= static_cast<std::uint64_t>(fileSize)) return false;
  if (infoSize == 12) {  // the old core header
    header.Width = static_cast<std::int16_t>(Little(head, 18, 2));
    header.Height = static_cast<std::int16_t>(Little(head, 20, 2));
    header.Depth = Little(head, 24, 2);
  } else if (infoSize >= 40 && head.size() >= 34) {
    header.Width = static_cast<std::int32_t>(Little(head, 18, 4));
    header.Height = static_cast<std::int32_t>(Little(head, 22, 4));
    header.Depth = Little(head, 28, 2);
    header.Compression = Little(head, 30, 4);
  } else {
    return false;
  }
  const std::uint32_t depth = header.Depth;
  const bool knownDepth =
      depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
  return header.Width > 0 && header.Height != 0 && header.Height != INT32_MIN && knownDepth;
}

// Whether a run-length coded picture runs to its end before the file does: to its
// end-of-picture mark, or through its last row. A file cut short stops in the middle.
bool RunsReachTheEnd(const QByteArray& bytes, const BitmapHeader& header) {
  const bool fourBits = header.Compression == kRunLength4;
  const std::int64_t width = header.Width, height = header.Height;
  std::int64_t x = 0, y = 0;
  qsizetype at = header.PixelsAt;
  auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
  while (at + 1 < bytes.size()) {
    const int count = byte(at), code = byte(at + 1);
    at += 2;
    if (count > 0) {  // a run of one colour (or of two alternating ones)
      x += count;
      continue;
    }
    if (code == 0) {  // end of a row
      x = 0;
      if (++y >= height) return true;
    } else if (code == 1) {  // end of the picture
      return true;
    } else if (code == 2) {  // a jump right and down
      if (at + 1 >= bytes.size()) return false;
      x += byte(at);
      y += byte(at + 1);
      at += 2;
      if (y >= height) return true;
    } else {  // pixels written out, padded to a whole word
      const qsizetype written = fourBits ? (code + 1) / 2 : code;
      at += (written + 1) / 2 * 2;
      if (at > bytes.size()) return false;
      x += code;
    }
  }
  // A coder may leave the marks out after the last row.
  return y == height - 1 && x >= width;
}

// The widest and the tallest picture decoded. The program's pictures are under a thousand
// pixels a side and its pages barely more, so this leaves a wide margin; a claim beyond it
// is no picture of ours, and one that size costs hundreds of megabytes to decode.
constexpr std::uint64_t kLargestSide = 4096;

// The most pixels that run-length coded pixels of this many bytes can fill: a run fills
// at most 255 pixels with two bytes, and pixels written out take a byte or half of one
// each. The toolkit leaves blank whatever the runs stop short of, so a few runs and an
// end mark could otherwise claim any size.
std::uint64_t MostRunPixels(std::uint64_t runBytes) { return runBytes / 2 * 255; }

// Whether the file holds every pixel its headers promise, checked before decoding: a
// header cut loose from its pixels, or claiming far more of them than the file could
// hold, must not be decoded into a picture of that size.
bool HoldsItsPixels(const QByteArray& bytes) {
  BitmapHeader header;
  if (!ReadBitmapHeader(bytes, bytes.size(), header)) return false;
  const std::uint64_t columns = static_cast<std::uint64_t>(header.Width);
  const std::uint64_t rows =
      static_cast<std::uint64_t>(header.Height < 0 ? -std::int64_t{header.Height} : header.Height);
  if (columns > kLargestSide || rows > kLargestSide) return false;
  switch (header.Compression) {
    case kUncompressed:
    case kBitFields: {
      const std::uint64_t rowBytes = (std::uint64_t{header.Depth} * columns + 31) / 32 * 4;
      return header.PixelsAt + rowBytes * rows <= static_cast<std::uint64_t>(bytes.size());
    }
    case kRunLength8:
    case kRunLength4: {
      const std::uint64_t runBytes = static_cast<std::uint64_t>(bytes.size()) - header.PixelsAt;
      return columns * rows <= MostRunPixels(runBytes) && RunsReachTheEnd(bytes, header);
    }
    default:  // the toolkit's decoder judges the rest
      return true;
  }
}

}  // namespace

void ImageBox::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (mode_ == PictureMode::Natural ||
      (pixmap_.width() <= width() && pixmap_.height() <= height())) {
    painter.drawPixmap(0, 0, pixmap_);
    return;
  }
  QSize fitted = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), pixmap_);
}

TImage::TImage(TForm& owner, const ControlSpec& spec)
    : TControl(owner, spec), mode_(spec.Picture) {}

const QPixmap& PictureData::Pixmap() {
  if (decoded_ || invalid_) return pixmap_;
  if (!bytes_.isEmpty()) {  // shown before: these bytes decoded then
    pixmap_.loadFromData(bytes_, "BMP");
    decoded_ = true;
    return pixmap_;
  }
  QByteArray bytes;
  // A file that went away since it was loaded shows nothing; the load itself was fine.
  try {
    bytes = ReadFile(path_);
  } catch (const EPlatformError&) {
    decoded_ = true;
    return pixmap_;
  }
  if (HoldsItsPixels(bytes) && pixmap_.loadFromData(bytes, "BMP")) {
    decoded_ = true;
    bytes_ = std::move(bytes);
    return pixmap_;
  }
  // Shown from wherever the picture is first drawn, so never thrown: the window is built
  // or drawn on without it.
  invalid_ = true;
  pixmap_ = QPixmap();
  ErrorBox("Bitmap image is not valid");
  return pixmap_;
}

void PictureData::Release() {
  if (!decoded_ || invalid_) return;
  // A pixmap that is its only owner is shown in no picture box.
  if (!pixmap_.isNull() && !pixmap_.isDetached()) return;
  pixmap_ = QPixmap();
  decoded_ = false;
}

void PictureData::Forget() {
  Release();
  if (!decoded_) bytes_ = QByteArray();
}

void ReleaseUnshownPictures() {
  if (std::map<std::string, CachedPicture>* cache = PictureCache()) {
    for (auto& [file, cached] : *cache) {
      // Held by the cache alone, the picture is in no picture box: a window that loads it
      // again reads the file as it is then.
      if (cached.Picture.use_count() == 1) {
        cached.Picture->Forget();
      } else {
        cached.Picture->Release();
      }
    }
  }
}

void TImage::MakeWidget(QWidget* parent) { widgets_->Widget = new ImageBox(parent, mode_); }

void TImage::ShowPixmap() {
  auto* box = static_cast<ImageBox*>(widgets_->Widget.data());
  if (box && Drawn()) box->SetPixmap(widgets_->Picture ? widgets_->Picture->Pixmap() : QPixmap());
}

void TImage::AttachDrawing() { ShowPixmap(); }

void TImage::ReleaseDrawing() {
  if (auto* box = static_cast<ImageBox*>(widgets_->Widget.data())) box->SetPixmap(QPixmap());
  if (widgets_->Picture) widgets_->Picture->Release();
}

void TImage::LoadFromFile(const std::string& path) {
  std::string full = ResolveAssetPath(path);
  struct stat info {};
  errno = 0;
  if (::stat(full.c_str(), &info) != 0) FailToOpen(full, errno);
  if (!S_ISREG(info.st_mode)) FailToOpen(full, NotAFileReason(info.st_mode));
  // Many pages load the same bar or decoration: a file unchanged since it was last read
  // is not read again.
  std::map<std::string, CachedPicture>* cache = PictureCache();
  if (cache) {
    auto cached = cache->find(full);
    if (cached != cache->end() && cached->second.Size == info.st_size &&
        cached->second.Modified.tv_sec == info.st_mtim.tv_sec &&
        cached->second.Modified.tv_nsec == info.st_mtim.tv_nsec) {
      picture_ = path;
      widgets_->Picture = cached->second.Picture;
      ShowPixmap();
      return;
    }
  }
  BitmapHeader header;
  if (!ReadBitmapHeader(ReadFile(full, 34), info.st_size, header))
    throw EPlatformError("Bitmap image is not valid");
  auto picture = std::make_shared<PictureData>(full);
  if (cache) (*cache)[full] = CachedPicture{info.st_size, info.st_mtim, picture};
  picture_ = path;
  widgets_->Picture = picture;
  ShowPixmap();
}
