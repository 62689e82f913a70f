// Text files with input/output checking: Windows-1251 bytes, lines ended by CR LF.
// Every failure throws EPlatformError with the platform's message: "File not found",
// "Invalid filename" (a missing folder), "File access denied" (also for anything that is
// no plain file: a folder, a pipe, a device), "Disk full", "I/O error %d".
// A line reaches the file whole or not at all: when the disk takes only part of it, the
// file is cut back to where the line began.
#pragma once

#include <string>
#include <vector>

struct TextFile {
  std::string Name;     // as the program spells it
  int Descriptor = -1;  // open while not -1
  bool Writing = false;
  std::string Pending;             // for writing: what Write gave since the last line end
  std::vector<std::string> Lines;  // for reading: the decoded lines
  std::size_t NextLine = 0;
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();  // closes quietly if still open
};

// The platform's message for an errno: of a failed open (folderExists tells a missing
// file from a missing folder), and of a failed read, write, flush or close.
std::string OpenFailureMessage(int error, bool folderExists);
std::string TransferFailureMessage(int error);

void AssignFile(TextFile& file, const std::string& name);
void Append(TextFile& file);   // the file must exist; never creates it
void Rewrite(TextFile& file);  // creates or empties; the folder must exist
void Reset(TextFile& file);    // opens for reading; the file must exist
void Write(TextFile& file, const std::string& text);
void Writeln(TextFile& file, const std::string& line = "");
std::string Readln(TextFile& file);  // "" past the end
bool Eof(TextFile& file);
void CloseFile(TextFile& file);
