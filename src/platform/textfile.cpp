// Text files with input/output checking: Windows-1251 bytes on disk, lines ended by CR LF,
// every failure an EPlatformError with the platform's message. No Qt here.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
  if (error == EACCES || error == EPERM || error == EROFS || error == EISDIR) {
    return "File access denied";
  }
  if (error == ENOSPC) return "Disk full";
  return "I/O error " + std::to_string(error);
}

std::string TransferFailureMessage(int error) {
  if (error == 0) error = EIO;
  if (error == ENOSPC || error == EDQUOT) return "Disk full";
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

// The message for a failed read, write, flush or close.
[[noreturn]] void FailTransfer(int error) { Fail(TransferFailureMessage(error)); }

void CloseQuietly(TextFile& file) {
  if (file.Handle != nullptr) std::fclose(file.Handle);
  file.Handle = nullptr;
  file.Writing = false;
  file.Lines.clear();
  file.NextLine = 0;
}

// Opens the resolved path with open(2) flags, refusing a folder where a file is expected.
std::FILE* OpenFile(const std::string& name, int flags, const char* mode) {
  const std::string path = ResolveAssetPath(name);
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (descriptor < 0) FailOpen(path, errno);
  struct stat info;
  if (fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(descriptor);
    Fail("File access denied");
  }
  std::FILE* handle = fdopen(descriptor, mode);
  if (handle == nullptr) {
    const int error = errno;
    close(descriptor);
    FailCode(error);
  }
  return handle;
}

void OpenForWriting(TextFile& file, int flags, const char* mode) {
  CloseQuietly(file);
  file.Handle = OpenFile(file.Name, flags, mode);
  file.Writing = true;
}

void RequireOpen(const TextFile& file, bool forWriting) {
  if (file.Handle == nullptr) FailCode(kFileNotOpen);
  if (file.Writing != forWriting) FailCode(forWriting ? kNotOpenForOutput : kNotOpenForInput);
}

void WriteBytes(TextFile& file, const std::string& bytes) {
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.Handle) != bytes.size()) {
    const int error = errno;
    std::clearerr(file.Handle);
    FailTransfer(error);
  }
}

void Flush(TextFile& file) {
  errno = 0;
  if (std::fflush(file.Handle) != 0) {
    const int error = errno;
    std::clearerr(file.Handle);
    FailTransfer(error);
  }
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

void Append(TextFile& file) { OpenForWriting(file, O_WRONLY | O_APPEND, "ab"); }

void Rewrite(TextFile& file) { OpenForWriting(file, O_WRONLY | O_CREAT | O_TRUNC, "wb"); }

void Reset(TextFile& file) {
  CloseQuietly(file);
  std::FILE* handle = OpenFile(file.Name, O_RDONLY, "rb");
  std::string bytes;
  char buffer[4096];
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, handle);
    bytes.append(buffer, got);
    if (got < sizeof buffer) {
      if (std::ferror(handle)) {
        const int error = errno;
        std::fclose(handle);
        FailTransfer(error);
      }
      break;
    }
  }
  file.Handle = handle;
  file.Writing = false;
  file.Lines = SplitLines(bytes);
  file.NextLine = 0;
}

void Write(TextFile& file, const std::string& text) {
  RequireOpen(file, true);
  WriteBytes(file, Utf8ToCp1251(text));
}

void Writeln(TextFile& file, const std::string& line) {
  RequireOpen(file, true);
  WriteBytes(file, Utf8ToCp1251(line) + "\r\n");
  Flush(file);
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

// The file is closed whatever happens; a failure to write out what was buffered is
// reported after that.
void CloseFile(TextFile& file) {
  if (file.Handle == nullptr) FailCode(kFileNotOpen);
  std::FILE* handle = file.Handle;
  file.Handle = nullptr;
  const bool writing = file.Writing;
  CloseQuietly(file);
  errno = 0;
  const int result = std::fclose(handle);
  const int error = errno;
  if (result != 0 && writing) FailTransfer(error);
}
