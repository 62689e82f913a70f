// Writing into the asset tree. Every folder and file is looked up without regard to
// letter case before anything is created, so that a tree laid out again over an older one
// (or over folders a teacher copied in as "deli" or "ADD") keeps one spelling on disk of
// each name, as the program's own lookup expects.
#include "bitmaps.h"

#include <iconv.h>

#include <QBuffer>
#include <QSaveFile>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/case_blind.h"

namespace fs = std::filesystem;

namespace {

// The entry of `folder` named `name` in any letter case (the program's own choice among
// several), or folder/name as spelled.
fs::path Entry(const fs::path& folder, const std::string& name) {
  std::string found;
  if (FindIgnoringCase(folder.string(), name, found)) return folder / found;
  return folder / name;
}

fs::path MakeFolder(const std::string& dir, const std::vector<std::string>& parts,
                    std::size_t count) {
  fs::path folder = dir;
  fs::create_directories(folder);
  for (std::size_t i = 0; i < count; ++i) {
    folder = Entry(folder, parts[i]);
    if (!fs::is_directory(folder)) fs::create_directory(folder);
  }
  return folder;
}

// The place of the file dir/relative, its folders made.
fs::path FilePlace(const std::string& dir, const std::string& relative) {
  const std::vector<std::string> parts = PathComponents(relative);
  if (parts.empty()) throw std::invalid_argument("no file name in \"" + relative + "\"");
  return Entry(MakeFolder(dir, parts, parts.size() - 1), parts.back());
}

// Windows-1251 bytes of a UTF-8 text; what the code page cannot hold becomes "?", one per
// character, so the sheets read the same in the program as they were written here.
std::string ToCp1251(const std::string& utf8) {
  iconv_t converter = iconv_open("CP1251", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error("no Windows-1251 converter");
  std::string out;
  std::vector<char> buffer(4 * utf8.size() + 16);
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer.data(), outPtr);
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: skip one UTF-8 character (or one stray byte).
    const auto lead = static_cast<unsigned char>(*in);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    if (length > inLeft) length = inLeft;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) {
        length = k;
        break;
      }
    out += '?';
    in += length;
    inLeft -= length;
  }
  iconv_close(converter);
  return out;
}

}  // namespace

void WriteWholeFile(const fs::path& place, const std::string& bytes) {
  // The new bytes go to a file beside the old one and replace it whole only when every
  // write, the flush and the close succeeded; a full disk leaves the old file, or none.
  QSaveFile file(QString::fromStdString(place.string()));
  if (!file.open(QIODevice::WriteOnly))
    throw std::runtime_error("cannot write " + place.string() + ": " +
                             file.errorString().toStdString());
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit())
    throw std::runtime_error("cannot write " + place.string() + ": " +
                             file.errorString().toStdString());
}

void SaveBitmap(const QImage& image, const std::string& dir, const std::string& relative) {
  // RGB32 is what the writer turns into a plain 24-bit bitmap: no palette, no alpha.
  const QImage plain = image.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!plain.save(&buffer, "BMP")) throw std::runtime_error("cannot encode " + relative);
  WriteWholeFile(FilePlace(dir, relative), std::string(bytes.constData(), bytes.size()));
}

QImage Canvas(int width, int height, QColor background) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

void EnsureFolder(const std::string& dir, const std::string& relative) {
  const std::vector<std::string> parts = PathComponents(relative);
  MakeFolder(dir, parts, parts.size());
}

void EnsureEmptyFile(const std::string& dir, const std::string& relative) {
  const fs::path place = FilePlace(dir, relative);
  if (fs::exists(place)) return;
  std::ofstream file(place, std::ios::binary);
  file.close();
  if (!file) throw std::runtime_error("cannot create " + place.string());
}

void WriteTaskSheet(const std::string& dir, const std::string& relative,
                    const std::string& utf8Text) {
  std::string text;
  text.reserve(utf8Text.size() + utf8Text.size() / 16);
  for (std::size_t i = 0; i < utf8Text.size(); ++i) {
    if (utf8Text[i] == '\n' && (i == 0 || utf8Text[i - 1] != '\r')) text += '\r';
    text += utf8Text[i];
  }
  WriteWholeFile(FilePlace(dir, relative), ToCp1251(text));
}
