// Writing into the asset tree: the pictures' own bitmap encoder and the files' checked
// writer. Every folder and file is looked up without regard to
// letter case before anything is created, so that a tree laid out again over an older one
// (or over folders a teacher copied in as "deli" or "ADD") keeps one spelling on disk of
// each name, as the program's own lookup expects.
#include "bitmaps.h"

#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <regex>
#include <stdexcept>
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

namespace {

// ---- Colours: a histogram, a table fitted to it, the nearest entry of the table.

struct Colour {
  int R = 0, G = 0, B = 0;
};

Colour Of(QRgb rgb) { return {qRed(rgb), qGreen(rgb), qBlue(rgb)}; }

int Distance(const Colour& a, const Colour& b) {
  const int r = a.R - b.R, g = a.G - b.G, b2 = a.B - b.B;
  return r * r + g * g + b2 * b2;
}

// How often each colour of a picture occurs: an open-addressing table keyed by the 24 bits
// of the colour (a key with the top byte set marks a free slot).
class Histogram {
 public:
  static constexpr std::uint32_t kFree = 0xFFFFFFFFu;

  explicit Histogram(const QImage& image) : keys_(4096, kFree), counts_(4096, 0) {
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      std::uint32_t previous = kFree;
      std::size_t slot = 0;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t key = row[x] & 0xFFFFFFu;
        // Pictures are mostly flat: a pixel like the one before it costs no lookup.
        if (key != previous) {
          slot = Add(key);
          previous = key;
        }
        ++counts_[slot];
      }
    }
  }

  // The slot of a colour that is in the table.
  std::size_t Find(std::uint32_t key) const {
    std::size_t slot = Hash(key);
    while (keys_[slot] != key) slot = (slot + 1) & (keys_.size() - 1);
    return slot;
  }
  std::size_t Slots() const { return keys_.size(); }
  std::uint32_t Key(std::size_t slot) const { return keys_[slot]; }
  std::uint32_t Count(std::size_t slot) const { return counts_[slot]; }
  std::size_t Distinct() const { return used_; }

 private:
  std::size_t Hash(std::uint32_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B1u) >> 8) & (keys_.size() - 1);
  }
  std::size_t Add(std::uint32_t key) {
    std::size_t slot = Hash(key);
    while (keys_[slot] != key) {
      if (keys_[slot] == kFree) {
        if (2 * (used_ + 1) > keys_.size()) {
          Grow();
          return Add(key);
        }
        keys_[slot] = key;
        ++used_;
        return slot;
      }
      slot = (slot + 1) & (keys_.size() - 1);
    }
    return slot;
  }
  void Grow() {
    std::vector<std::uint32_t> keys(keys_.size() * 2, kFree), counts(keys_.size() * 2, 0);
    keys.swap(keys_);
    counts.swap(counts_);
    used_ = 0;
    for (std::size_t old = 0; old < keys.size(); ++old)
      if (keys[old] != kFree) counts_[Add(keys[old])] = counts[old];
  }

  std::vector<std::uint32_t> keys_, counts_;
  std::size_t used_ = 0;
};

struct ColourCount {
  Colour Value;
  double Weight = 0;  // how many pixels have this colour
  std::size_t Slot = 0;
  int Nearest = 0;  // its entry in the colour table
};

int Channel(const Colour& c, int axis) { return axis == 0 ? c.R : axis == 1 ? c.G : c.B; }

// A box of the colour cube holding entries [begin, end), with its spread along each axis.
struct Box {
  std::size_t Begin = 0, End = 0;
  double Spread[3] = {0, 0, 0};  // weighted sum of squared distances from the mean
  double Mean[3] = {0, 0, 0};
  double Total() const { return Spread[0] + Spread[1] + Spread[2]; }
};

Box Measure(const std::vector<ColourCount>& entries, std::size_t begin, std::size_t end) {
  Box box{begin, end};
  double weight = 0, sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    const ColourCount& e = entries[i];
    weight += e.Weight;
    for (int axis = 0; axis < 3; ++axis) {
      const double v = Channel(e.Value, axis);
      sum[axis] += e.Weight * v;
      squares[axis] += e.Weight * v * v;
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    box.Mean[axis] = sum[axis] / weight;
    box.Spread[axis] = std::max(0.0, squares[axis] - sum[axis] * sum[axis] / weight);
  }
  return box;
}

// Median cut: the box that strays most from its mean is halved by weight along its widest
// axis, until there are `wanted` boxes; each box's mean is a colour of the table.
std::vector<Colour> MedianCut(std::vector<ColourCount>& entries, std::size_t wanted) {
  std::vector<Box> boxes = {Measure(entries, 0, entries.size())};
  while (boxes.size() < wanted) {
    std::size_t worst = boxes.size();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].End - boxes[i].Begin > 1 &&
          (worst == boxes.size() || boxes[i].Total() > boxes[worst].Total()))
        worst = i;
    if (worst == boxes.size() || boxes[worst].Total() <= 0) break;
    const Box box = boxes[worst];
    const int axis = static_cast<int>(std::max_element(box.Spread, box.Spread + 3) - box.Spread);
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.Begin),
              entries.begin() + static_cast<std::ptrdiff_t>(box.End),
              [axis](const ColourCount& a, const ColourCount& b) {
                return Channel(a.Value, axis) < Channel(b.Value, axis);
              });
    double half = 0;
    for (std::size_t i = box.Begin; i < box.End; ++i) half += entries[i].Weight;
    half /= 2;
    std::size_t split = box.Begin + 1;
    double below = entries[box.Begin].Weight;
    while (split < box.End - 1 && below + entries[split].Weight <= half)
      below += entries[split++].Weight;
    boxes[worst] = Measure(entries, box.Begin, split);
    boxes.push_back(Measure(entries, split, box.End));
  }
  std::vector<Colour> table;
  for (const Box& box : boxes)
    table.push_back({static_cast<int>(std::lround(box.Mean[0])),
                     static_cast<int>(std::lround(box.Mean[1])),
                     static_cast<int>(std::lround(box.Mean[2]))});
  return table;
}

// The nearest colour of a table, found from the table ordered by green: the search walks
// out from the colour's own green both ways and stops where green alone is already further
// than the best found.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<Colour>& table) : table_(table) {
    for (std::size_t i = 0; i < table.size(); ++i) order_.push_back(static_cast<int>(i));
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return table[a].G < table[b].G; });
  }
  int operator()(const Colour& c) const {
    const auto start = std::lower_bound(order_.begin(), order_.end(), c.G,
                                        [&](int i, int g) { return table_[i].G < g; });
    int best = -1, bestDistance = std::numeric_limits<int>::max();
    for (auto up = start; up != order_.end(); ++up) {
      const int dg = table_[*up].G - c.G;
      if (dg * dg >= bestDistance) break;
      const int d = Distance(table_[*up], c);
      if (d < bestDistance) bestDistance = d, best = *up;
    }
    for (auto down = start; down != order_.begin();) {
      --down;
      const int dg = c.G - table_[*down].G;
      if (dg * dg >= bestDistance) break;
      const int d = Distance(table_[*down], c);
      if (d < bestDistance) bestDistance = d, best = *down;
    }
    return best;
  }

 private:
  const std::vector<Colour>& table_;
  std::vector<int> order_;
};

struct Quantised {
  IndexedPicture Picture;
  double SquaredError = 0;  // summed over pixels and channels
};

Quantised QuantiseMeasured(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const Histogram histogram(image);
  std::vector<ColourCount> entries;
  entries.reserve(histogram.Distinct());
  for (std::size_t slot = 0; slot < histogram.Slots(); ++slot)
    if (histogram.Key(slot) != Histogram::kFree)
      entries.push_back(
          {Of(histogram.Key(slot)), static_cast<double>(histogram.Count(slot)), slot});
  // The table: the picture's own colours when they fit, the most frequent first; otherwise
  // a median cut refined by a few rounds of moving each colour to the mean of the picture's
  // colours nearest it.
  std::vector<Colour> table;
  if (entries.size() <= 256) {
    std::sort(entries.begin(), entries.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.Weight > b.Weight; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
      table.push_back(entries[i].Value);
      entries[i].Nearest = static_cast<int>(i);
    }
  } else {
    table = MedianCut(entries, 256);
    constexpr int kRounds = 2;
    for (int round = 0; round < kRounds; ++round) {
      const NearestColour nearest(table);
      std::vector<double> sum(table.size() * 4, 0.0);
      for (ColourCount& e : entries) {
        e.Nearest = nearest(e.Value);
        double* s = &sum[static_cast<std::size_t>(e.Nearest) * 4];
        s[0] += e.Weight * e.Value.R, s[1] += e.Weight * e.Value.G, s[2] += e.Weight * e.Value.B;
        s[3] += e.Weight;
      }
      for (std::size_t i = 0; i < table.size(); ++i)
        if (const double* s = &sum[i * 4]; s[3] > 0)
          table[i] = {static_cast<int>(std::lround(s[0] / s[3])),
                      static_cast<int>(std::lround(s[1] / s[3])),
                      static_cast<int>(std::lround(s[2] / s[3]))};
    }
    const NearestColour nearest(table);
    for (ColourCount& e : entries) e.Nearest = nearest(e.Value);
  }

  Quantised result;
  IndexedPicture& picture = result.Picture;
  picture.Width = image.width();
  picture.Height = image.height();
  for (const Colour& c : table) picture.Colours.push_back(qRgb(c.R, c.G, c.B));
  std::vector<std::uint8_t> indexOfSlot(histogram.Slots(), 0);
  for (const ColourCount& e : entries) {
    indexOfSlot[e.Slot] = static_cast<std::uint8_t>(e.Nearest);
    result.SquaredError += e.Weight * Distance(e.Value, table[e.Nearest]);
  }
  picture.Indices.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
  std::uint8_t* out = picture.Indices.data();
  for (int y = 0; y < picture.Height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint32_t previous = Histogram::kFree;
    std::uint8_t index = 0;
    for (int x = 0; x < picture.Width; ++x) {
      const std::uint32_t key = row[x] & 0xFFFFFFu;
      if (key != previous) {
        index = indexOfSlot[histogram.Find(key)];
        previous = key;
      }
      *out++ = index;
    }
  }
  return result;
}

double PeakSignalToNoiseOf(double squaredError, double samples) {
  if (squaredError <= 0) return std::numeric_limits<double>::infinity();
  return 10 * std::log10(255.0 * 255.0 * samples / squaredError);
}

// ---- The bitmap file.

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// The file header and the 40-byte information header; the colour table and pixels follow.
std::string Headers(int width, int height, int depth, std::uint32_t compression,
                    std::uint32_t colours, std::uint32_t pixelBytes, int dotsPerMeter) {
  const std::uint32_t pixelsAt = 14 + 40 + 4 * colours;
  std::string out;
  out.reserve(pixelsAt + pixelBytes);
  out += "BM";
  PutLittle(out, pixelsAt + pixelBytes, 4);
  PutLittle(out, 0, 4);  // reserved
  PutLittle(out, pixelsAt, 4);
  PutLittle(out, 40, 4);
  PutLittle(out, static_cast<std::uint32_t>(width), 4);
  PutLittle(out, static_cast<std::uint32_t>(height), 4);  // positive: rows bottom to top
  PutLittle(out, 1, 2);                                   // planes
  PutLittle(out, static_cast<std::uint32_t>(depth), 2);
  PutLittle(out, compression, 4);
  PutLittle(out, pixelBytes, 4);
  PutLittle(out, static_cast<std::uint32_t>(dotsPerMeter), 4);
  PutLittle(out, static_cast<std::uint32_t>(dotsPerMeter), 4);
  PutLittle(out, colours, 4);
  PutLittle(out, 0, 4);  // every colour is important
  return out;
}

constexpr std::uint32_t kRgb = 0, kRle8 = 1;

std::string PlainBitmapFile(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int rowBytes = (3 * image.width() + 3) / 4 * 4;
  std::string out =
      Headers(image.width(), image.height(), 24, kRgb, 0,
              static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(image.height()),
              image.dotsPerMeterX());
  for (int y = image.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      out += static_cast<char>(qBlue(row[x]));
      out += static_cast<char>(qGreen(row[x]));
      out += static_cast<char>(qRed(row[x]));
    }
    out.append(static_cast<std::size_t>(rowBytes - 3 * image.width()), '\0');
  }
  return out;
}

// A colour table loses nothing a pupil could see above this (antialiased edges and soft
// shading come out within a step or two of each channel).
constexpr double kInvisibleLoss = 42.0;

}  // namespace

QImage IndexedPicture::ToImage() const {
  QImage image(Width, Height, QImage::Format_RGB32);
  for (int y = 0; y < Height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* indices = Indices.data() + static_cast<std::size_t>(y) * Width;
    for (int x = 0; x < Width; ++x) row[x] = Colours[indices[x]];
  }
  return image;
}

IndexedPicture Quantise(const QImage& image) { return QuantiseMeasured(image).Picture; }

double PeakSignalToNoise(const QImage& a, const QImage& b) {
  const QImage one = a.convertToFormat(QImage::Format_RGB32);
  const QImage two = b.convertToFormat(QImage::Format_RGB32);
  if (one.size() != two.size()) throw std::invalid_argument("pictures of different sizes");
  double squaredError = 0;
  for (int y = 0; y < one.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
    for (int x = 0; x < one.width(); ++x) squaredError += Distance(Of(p[x]), Of(q[x]));
  }
  return PeakSignalToNoiseOf(squaredError, 3.0 * one.width() * one.height());
}

std::string Rle8Pixels(const IndexedPicture& picture) {
  // A literal stretch costs a byte a pixel and two of header; a run costs two bytes. So a
  // stretch takes in repeats too short to pay for breaking it, and a stretch of one or
  // two pixels (which the format cannot hold) is written as runs.
  constexpr int kLongest = 255, kWorthBreaking = 4;
  std::string out;
  for (int y = picture.Height - 1; y >= 0; --y) {
    const std::uint8_t* row = picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width;
    const int width = picture.Width;
    const auto runAt = [&](int x) {
      int end = x + 1;
      while (end < width && end - x < kLongest && row[end] == row[x]) ++end;
      return end - x;
    };
    int x = 0;
    while (x < width) {
      const int run = runAt(x);
      if (run >= 2) {
        out += static_cast<char>(run);
        out += static_cast<char>(row[x]);
        x += run;
        continue;
      }
      const int start = x;
      while (x < width && x - start < kLongest) {
        const int repeat = runAt(x);
        if (repeat >= kWorthBreaking) break;
        x += std::min(repeat, kLongest - (x - start));
      }
      const int length = x - start;
      if (length >= 3) {
        out += '\0';
        out += static_cast<char>(length);
        out.append(reinterpret_cast<const char*>(row + start), static_cast<std::size_t>(length));
        if (length % 2 != 0) out += '\0';  // a stretch ends on a 16-bit boundary
      } else {
        for (int k = start; k < x; ++k) {
          out += '\1';
          out += static_cast<char>(row[k]);
        }
      }
    }
    out += '\0';
    out += y == 0 ? '\1' : '\0';  // end of bitmap after the top row, end of line before
  }
  return out;
}

std::string IndexedBitmapFile(const IndexedPicture& picture, int dotsPerMeter) {
  const auto colours = static_cast<std::uint32_t>(picture.Colours.size());
  const int rowBytes = (picture.Width + 3) / 4 * 4;
  const auto plainBytes =
      static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(picture.Height);
  const std::string encoded = Rle8Pixels(picture);
  const bool rle = encoded.size() < plainBytes;
  std::string out =
      Headers(picture.Width, picture.Height, 8, rle ? kRle8 : kRgb, colours,
              rle ? static_cast<std::uint32_t>(encoded.size()) : plainBytes, dotsPerMeter);
  for (QRgb c : picture.Colours) {
    out += static_cast<char>(qBlue(c));
    out += static_cast<char>(qGreen(c));
    out += static_cast<char>(qRed(c));
    out += '\0';
  }
  if (rle) {
    out += encoded;
  } else {
    for (int y = picture.Height - 1; y >= 0; --y) {
      out.append(reinterpret_cast<const char*>(picture.Indices.data()) +
                     static_cast<std::size_t>(y) * picture.Width,
                 static_cast<std::size_t>(picture.Width));
      out.append(static_cast<std::size_t>(rowBytes - picture.Width), '\0');
    }
  }
  return out;
}

std::string BitmapFile(const QImage& image) {
  const Quantised quantised = QuantiseMeasured(image);
  const double samples = 3.0 * image.width() * image.height();
  if (PeakSignalToNoiseOf(quantised.SquaredError, samples) < kInvisibleLoss)
    return PlainBitmapFile(image);
  return IndexedBitmapFile(quantised.Picture, image.dotsPerMeterX());
}

namespace {

[[noreturn]] void FailToWrite(const fs::path& place, int reason) {
  throw std::runtime_error("cannot write " + place.string() + ": " + std::strerror(reason));
}

// The writer's process id in the name of a file beside its place, which is
// ".NAME.new-PID-COUNT", or 0 for any other name.
pid_t WriterOf(const std::string& name) {
  static const std::regex beside(R"(^\..+\.new-([0-9]{1,9})-[0-9]+$)");
  std::smatch match;
  return std::regex_match(name, match, beside) ? static_cast<pid_t>(std::stol(match[1])) : 0;
}

}  // namespace

void RemoveLeftoverFiles(const std::string& dir) {
  std::error_code error;
  fs::recursive_directory_iterator entry(dir, error), end;
  for (; !error && entry != end; entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    const pid_t writer = WriterOf(entry->path().filename().string());
    // A file whose writer still runs is on its way to its place: another layout of the
    // same tree is under way.
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(entry->path().c_str());
  }
}

void WriteWholeFile(const fs::path& place, const std::string& bytes) {
  // A name beside the file that no other writer of this tree uses at the same time; it is
  // hidden, so a lookup of a picture never picks it up.
  static std::atomic<unsigned> written{0};
  std::string name = ".";
  name += place.filename().string();
  name += ".new-";
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(++written);
  const fs::path temporary = place.parent_path() / name;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) FailToWrite(place, errno);
  const auto fail = [&](int reason, bool open) {
    if (open) ::close(fd);
    ::unlink(temporary.c_str());
    FailToWrite(place, reason);
  };
  // A short write is no reason of its own: the next write says why it stopped (a full
  // disk, a size limit).
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t wrote = ::write(fd, data, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      fail(errno, true);
    }
    if (wrote == 0) fail(EIO, true);
    data += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  if (::close(fd) != 0) fail(errno, false);
  if (::rename(temporary.c_str(), place.c_str()) != 0) fail(errno, false);
}

void SaveBitmap(const QImage& image, const std::string& dir, const std::string& relative) {
  WriteWholeFile(FilePlace(dir, relative), BitmapFile(image));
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
  const auto fail = [&](int reason) {
    throw std::runtime_error("cannot create " + place.string() + ": " + std::strerror(reason));
  };
  // Created only where nothing is, so a pupil's log is never emptied; a new one is forced
  // to disk with its folder's entry, for the program to append to after any crash.
  const int fd = ::open(place.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno != EEXIST) fail(errno);
    // Something is there already: a log kept from earlier runs, or something the program
    // could never append to, which has to be said now rather than at a pupil's finish.
    struct stat there;
    if (::stat(place.c_str(), &there) != 0) fail(errno);
    if (S_ISDIR(there.st_mode)) fail(EISDIR);
    if (!S_ISREG(there.st_mode)) {
      throw std::runtime_error("cannot create " + place.string() + ": not a plain file");
    }
    return;
  }
  if (::fsync(fd) != 0) {
    const int reason = errno;
    ::close(fd);
    fail(reason);
  }
  if (::close(fd) != 0) fail(errno);
  const int folder = ::open(place.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) fail(errno);
  const bool synced = ::fsync(folder) == 0;
  const int reason = errno;
  ::close(folder);
  if (!synced) fail(reason);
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
