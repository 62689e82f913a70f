// Text files with input/output checking: Windows-1251 bytes on disk, lines ended by CR LF,
// every failure an EPlatformError with the platform's message. No Qt here. Files are read
// and written through their descriptors, so that what reaches the disk is known exactly and
// a line the disk took only part of can be taken back.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/paths.h"
#include "platform/rtl.h"

namespace {

// The platform's codes for a file used in a way it is not open for.
constexpr int kFileNotOpen = 103;
constexpr int kNotOpenForInput = 104;
constexpr int kNotOpenForOutput = 105;

[[noreturn]] void Fail(const std::string& message) { throw EPlatformError(message); }

[[noreturn]] void FailCode(int code) { Fail("I/O error " + std::to_string(code)); }

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string OpenFailureMessage(int error, bool folderExists) {
  if (error == ENOENT || error == ENOTDIR) {
    if (!folderExists) return "Invalid filename";
    if (error == ENOENT) return "File not found";
  }
  // ENXIO: a pipe with no reader or a socket, which is no file to write to.
  if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR || error == ENXIO) {
    return "File access denied";
  }
  if (error == ENOSPC) return "Disk full";
  return "I/O error " + std::to_string(error);
}

std::string TransferFailureMessage(int error) {
  if (error == 0) error = EIO;
  // A file that may grow no further is as full as the disk it is on.
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return "Disk full";
  if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR) {
    return "File access denied";
  }
  return "I/O error " + std::to_string(error);
}

namespace {

// The message for a failed open of path (error is its errno).
[[noreturn]] void FailOpen(const std::string& path, int error) {
  Fail(OpenFailureMessage(error, IsFolder(FolderOf(path))));
}

// The message for a failed read, write or close.
[[noreturn]] void FailTransfer(int error) { Fail(TransferFailureMessage(error)); }

// Writes what is pending at the end of the file. Returns 0, or the errno of a failure, after
// which the file is cut back to the length it had before: a line is written whole or not
// at all. What was pending is given up either way.
int WritePending(TextFile& file) {
  std::string bytes;
  bytes.swap(file.Pending);
  if (bytes.empty()) return 0;
  const off_t before = lseek(file.Descriptor, 0, SEEK_END);
  if (before < 0) return errno;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(file.Descriptor, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : ENOSPC;
      // Shrinking needs no room; should it fail all the same, the write's failure is still
      // the one to report.
      if (ftruncate(file.Descriptor, before) == 0) lseek(file.Descriptor, before, SEEK_SET);
      return error;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return 0;
}

// Closes without a word: what is pending is written if it can be.
void CloseQuietly(TextFile& file) {
  if (file.Descriptor >= 0) {
    if (file.Writing) WritePending(file);
    close(file.Descriptor);
  }
  file.Descriptor = -1;
  file.Writing = false;
  file.Pending.clear();
  file.Lines.clear();
  file.NextLine = 0;
}

// Opens the resolved path with open(2) flags. Anything but a plain file is refused before
// it is opened: opening a pipe waits until someone opens its other end, so the program
// would hang, and a folder or a device is no text file either. The open itself does not
// wait either, should a pipe take the file's place in between.
int OpenFile(const std::string& name, int flags) {
  const std::string path = ResolveAssetPath(name);
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) Fail("File access denied");
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) FailOpen(path, errno);
  if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(descriptor);
    Fail("File access denied");
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

void OpenForWriting(TextFile& file, int flags) {
  CloseQuietly(file);
  file.Descriptor = OpenFile(file.Name, flags);
  file.Writing = true;
}

void RequireOpen(const TextFile& file, bool forWriting) {
  if (file.Descriptor < 0) FailCode(kFileNotOpen);
  if (file.Writing != forWriting) FailCode(forWriting ? kNotOpenForOutput : kNotOpenForInput);
}

// Lines end at LF, one CR before it is part of the line end; a last line without an end
// is a line too.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos)
      end = bytes.size();
    else if (end > start && bytes[end - 1] == '\r')
      --end;
    lines.push_back(Cp1251ToUtf8(bytes.substr(start, end - start)));
    start = next;
  }
  return lines;
}

}  // namespace

TextFile::~TextFile() { CloseQuietly(*this); }

void AssignFile(TextFile& file, const std::string& name) {
  CloseQuietly(file);
  file.Name = name;
}

void Append(TextFile& file) { OpenForWriting(file, O_WRONLY | O_APPEND); }

void Rewrite(TextFile& file) { OpenForWriting(file, O_WRONLY | O_CREAT | O_TRUNC); }

void Reset(TextFile& file) {
  CloseQuietly(file);
  const int descriptor = OpenFile(file.Name, O_RDONLY);
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(descriptor);
      FailTransfer(error);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  file.Descriptor = descriptor;
  file.Writing = false;
  file.Lines = SplitLines(bytes);
  file.NextLine = 0;
}

// Text without a line end waits for the line it begins, and goes to the disk with it.
void Write(TextFile& file, const std::string& text) {
  RequireOpen(file, true);
  file.Pending += Utf8ToCp1251(text);
}

void Writeln(TextFile& file, const std::string& line) {
  RequireOpen(file, true);
  file.Pending += Utf8ToCp1251(line) + "\r\n";
  if (const int error = WritePending(file)) FailTransfer(error);
}

std::string Readln(TextFile& file) {
  RequireOpen(file, false);
  if (file.NextLine >= file.Lines.size()) return "";
  return file.Lines[file.NextLine++];
}

bool Eof(TextFile& file) {
  RequireOpen(file, false);
  return file.NextLine >= file.Lines.size();
}

// The file is closed whatever happens; a failure to write out what was pending is
// reported after that.
void CloseFile(TextFile& file) {
  if (file.Descriptor < 0) FailCode(kFileNotOpen);
  const bool writing = file.Writing;
  int error = writing ? WritePending(file) : 0;
  const int descriptor = file.Descriptor;
  file.Descriptor = -1;
  CloseQuietly(file);
  if (close(descriptor) != 0 && error == 0 && writing && errno != EINTR) error = errno;
  if (error != 0) FailTransfer(error);
}
