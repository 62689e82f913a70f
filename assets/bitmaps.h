// Writing pictures and files into the asset tree.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

// Writes the bytes to the file at place, replacing it whole; any failure throws, and a
// half-written file is never left.
void WriteWholeFile(const std::filesystem::path& place, const std::string& bytes);
// Saves as a 24-bit Windows bitmap at dir/relative (relative uses "/"), creating folders.
void SaveBitmap(const QImage& image, const std::string& dir, const std::string& relative);
// A fresh white canvas with antialiased painting ready.
QImage Canvas(int width, int height, QColor background = Qt::white);
// Creates the folder dir/relative (and its parents) when absent.
void EnsureFolder(const std::string& dir, const std::string& relative);
// Creates an empty file when it is absent; an existing file is left untouched.
void EnsureEmptyFile(const std::string& dir, const std::string& relative);
// Writes a text file (UTF-8 given) as Windows-1251 with CR LF line ends, replacing it.
void WriteTaskSheet(const std::string& dir, const std::string& relative,
                    const std::string& utf8Text);
