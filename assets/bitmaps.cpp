// Writing into the asset tree. Every folder and file is looked up without regard to
// letter case before anything is created, so that a tree laid out again over an older one
// (or over folders a teacher copied in as "deli" or "ADD") keeps one spelling on disk of
// each name, as the program's own lookup expects.
#include "bitmaps.h"

#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::vector<std::string> Components(const std::string& relative) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of `folder` named `name` in any letter case, or folder/name as spelled.
fs::path Entry(const fs::path& folder, const std::string& name) {
  fs::path exact = folder / name;
  std::error_code error;
  if (fs::exists(exact, error)) return exact;
  const std::string wanted = Lower(name);
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (Lower(it->path().filename().string()) == wanted) return it->path();
  return exact;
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
  const std::vector<std::string> parts = Components(relative);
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

void SaveBitmap(const QImage& image, const std::string& dir, const std::string& relative) {
  const fs::path place = FilePlace(dir, relative);
  // RGB32 is what the writer turns into a plain 24-bit bitmap: no palette, no alpha.
  const QImage plain = image.convertToFormat(QImage::Format_RGB32);
  if (!plain.save(QString::fromStdString(place.string()), "BMP"))
    throw std::runtime_error("cannot write " + place.string());
}

QImage Canvas(int width, int height, QColor background) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

void EnsureFolder(const std::string& dir, const std::string& relative) {
  const std::vector<std::string> parts = Components(relative);
  MakeFolder(dir, parts, parts.size());
}

void EnsureEmptyFile(const std::string& dir, const std::string& relative) {
  const fs::path place = FilePlace(dir, relative);
  if (fs::exists(place)) return;
  std::ofstream file(place, std::ios::binary);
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
  const std::string bytes = ToCp1251(text);
  const fs::path place = FilePlace(dir, relative);
  std::ofstream file(place, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + place.string());
}
