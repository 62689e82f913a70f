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

// Up to `limit` bytes from the start of the file (all of it with no limit); a file that
// cannot be opened or read is reported with the system's own reason for it.
QByteArray ReadFile(const std::string& full, qsizetype limit = -1) {
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FailToOpen(full, errno);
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

std::uint32_t Little(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int k = size - 1; k >= 0; --k)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + k]);
  return value;
}

// A Windows bitmap by its headers: the "BM" signature, an information header of a known
// size, a width and height, a depth a bitmap can have, and pixels that start inside the
// file. Only the headers are read here; the pixels are decoded when the picture is first
// shown, so the pages built at start-up read little more than their names.
bool LooksLikeABitmap(const QByteArray& head, off_t fileSize) {
  if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return false;
  const std::uint32_t pixelsAt = Little(head, 10, 4);
  const std::uint32_t infoSize = Little(head, 14, 4);
  if (pixelsAt >= static_cast<std::uint64_t>(fileSize)) return false;
  std::int32_t width = 0, height = 0;
  std::uint32_t depth = 0;
  if (infoSize == 12) {  // the old core header
    width = static_cast<std::int16_t>(Little(head, 18, 2));
    height = static_cast<std::int16_t>(Little(head, 20, 2));
    depth = Little(head, 24, 2);
  } else if (infoSize >= 40 && head.size() >= 30) {
    width = static_cast<std::int32_t>(Little(head, 18, 4));
    height = static_cast<std::int32_t>(Little(head, 22, 4));
    depth = Little(head, 28, 2);
  } else {
    return false;
  }
  const bool knownDepth =
      depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
  return width > 0 && height != 0 && knownDepth;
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
  if (!decoded_) {
    decoded_ = true;
    // A file that went away since it was loaded shows nothing; the load itself was fine.
    try {
      pixmap_.loadFromData(ReadFile(path_), "BMP");
    } catch (const EPlatformError&) {
    }
  }
  return pixmap_;
}

void TImage::MakeWidget(QWidget* parent) {
  auto* box = new ImageBox(parent, mode_);
  widgets_->Widget = box;
  ShowPixmap();
}

void TImage::ShowPixmap() {
  auto* box = static_cast<ImageBox*>(widgets_->Widget.data());
  if (box && widgets_->Picture) box->SetPixmap(widgets_->Picture->Pixmap());
}

void TImage::LoadFromFile(const std::string& path) {
  std::string full = ResolveAssetPath(path);
  struct stat info {};
  errno = 0;
  if (::stat(full.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
    int reason = S_ISDIR(info.st_mode) && errno == 0 ? EISDIR : errno;
    throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(reason));
  }
  // Many pages load the same bar or decoration: a file unchanged since it was last read
  // is not decoded again.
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
  if (!LooksLikeABitmap(ReadFile(full, 32), info.st_size))
    throw EPlatformError("Bitmap image is not valid");
  auto picture = std::make_shared<PictureData>(full);
  if (cache) (*cache)[full] = CachedPicture{info.st_size, info.st_mtim, picture};
  picture_ = path;
  widgets_->Picture = picture;
  ShowPixmap();
}
