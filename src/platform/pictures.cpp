// Picture boxes: bitmaps loaded from the working folder, natural size or scaled to fit.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cerrno>
#include <cstring>

#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/widgets.h"

namespace {

// The file's bytes; a file that cannot be opened or read is reported with the system's
// own reason for it.
QByteArray ReadWholeFile(const std::string& full) {
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(errno));
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      ::close(fd);
      throw EPlatformError("Cannot open file \"" + full + "\". " + std::strerror(reason));
    }
    bytes.append(buffer, static_cast<int>(got));
  }
  ::close(fd);
  return bytes;
}

// A Windows bitmap by its signature and a header the reader accepts, with a size; the
// pixels are decoded when the picture is first shown.
bool LooksLikeABitmap(const QByteArray& bytes) {
  if (bytes.size() < 14 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  const QSize size = reader.size();
  return reader.canRead() && size.isValid() && !size.isEmpty();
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
    pixmap_.loadFromData(bytes_, "BMP");
    bytes_.clear();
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
  QByteArray bytes = ReadWholeFile(full);
  if (!LooksLikeABitmap(bytes)) throw EPlatformError("Bitmap image is not valid");
  auto picture = std::make_shared<PictureData>(std::move(bytes));
  if (cache) (*cache)[full] = CachedPicture{info.st_size, info.st_mtim, picture};
  picture_ = path;
  widgets_->Picture = picture;
  ShowPixmap();
}
