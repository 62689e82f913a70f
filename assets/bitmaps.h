// Writing pictures and files into the asset tree.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes the bytes to the file at place, replacing it whole: they go to a file beside it
// that is renamed over it once every byte is written. Any failure throws, naming the file
// and the system's reason, and leaves neither a half file nor the file beside it. Nothing
// is forced to disk: the tree can always be laid out again.
void WriteWholeFile(const std::filesystem::path& place, const std::string& bytes);
// Removes, anywhere below dir, the files beside their places that WriteWholeFile left when
// its run was ended before it could rename them: those whose writer no longer runs.
void RemoveLeftoverFiles(const std::string& dir);
// Saves a Windows bitmap at dir/relative (relative uses "/"), creating folders; see
// BitmapFile for what it holds.
void SaveBitmap(const QImage& image, const std::string& dir, const std::string& relative);
// A fresh white canvas with antialiased painting ready.
QImage Canvas(int width, int height, QColor background = Qt::white);
// Creates the folder dir/relative (and its parents) when absent.
void EnsureFolder(const std::string& dir, const std::string& relative);
// Creates an empty file when it is absent, forced to disk, since the program appends a
// pupil's results to it; an existing file is left untouched. Anything else at its place (a
// folder, a pipe) throws, naming it.
void EnsureEmptyFile(const std::string& dir, const std::string& relative);
// Writes a text file (UTF-8 given) as Windows-1251 with CR LF line ends, replacing it.
void WriteTaskSheet(const std::string& dir, const std::string& relative,
                    const std::string& utf8Text);

// A picture as a colour table and one entry of it per pixel, rows top to bottom.
struct IndexedPicture {
  int Width = 0, Height = 0;
  std::vector<QRgb> Colours;  // at most 256
  std::vector<std::uint8_t> Indices;
  QImage ToImage() const;  // as RGB32
};
// The picture in at most 256 colours: exactly its own when it has no more, otherwise each
// pixel the nearest of a table fitted to the picture's colours and how often they occur.
IndexedPicture Quantise(const QImage& image);
// How close two pictures of one size are: the peak signal-to-noise ratio in decibels over
// the red, green and blue channels (infinity when they are equal).
double PeakSignalToNoise(const QImage& a, const QImage& b);
// The pixels of a bitmap run-length encoded as BI_RLE8: rows bottom to top, each row as
// runs of one entry and literal stretches, ended by end-of-line and the last one by
// end-of-bitmap.
std::string Rle8Pixels(const IndexedPicture& picture);
// A whole Windows bitmap file of the picture with a colour table: 8-bit, run-length
// encoded when that is smaller than plain.
std::string IndexedBitmapFile(const IndexedPicture& picture, int dotsPerMeter = 3780);
// The bitmap file SaveBitmap writes: the 8-bit one when a colour table holds the picture
// without a difference a pupil could see, otherwise a plain 24-bit one.
std::string BitmapFile(const QImage& image);
