// Paths relative to the working folder, matched without regard to ASCII letter case, and
// the Windows-1251 conversion at the file boundary (the C library's iconv). No Qt here.
#include "platform/paths.h"

#include <dirent.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/case_blind.h"
#include "platform/rtl.h"
#include "platform/utf8.h"

namespace {

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// An absolute form of a folder: relative names start at the current folder; trailing
// separators are dropped (the root stays "/").
std::string Absolute(const std::string& folder) {
  std::string path = folder;
  if (path.empty() || path[0] != '/') path = CurrentFolder() + "/" + path;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string& WorkingFolderValue() {
  static std::string folder;
  return folder;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Converts with iconv; every input character that cannot be converted (unmappable or
// malformed) becomes one "?". fromUtf8 tells how far to skip over such a character.
std::string Convert(const char* to, const char* from, const std::string& input, bool fromUtf8) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw EPlatformError(std::string("No character conversion from ") + from + " to " + to);
  }
  std::string output;
  std::vector<char> buffer(4 * input.size() + 16);
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    output.append(buffer.data(), out - buffer.data());
    if (result != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) continue;
    // EILSEQ (unmappable or malformed) or EINVAL (cut short at the end): one "?".
    std::size_t skip = 1;
    if (fromUtf8) skip = Utf8CharacterBytes(input, static_cast<std::size_t>(in - input.data()));
    output += '?';
    in += skip;
    inLeft -= skip;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  }
  iconv_close(converter);
  return output;
}

}  // namespace

void SetWorkingFolder(const std::string& folder) { WorkingFolderValue() = Absolute(folder); }

std::string WorkingFolder() {
  std::string& folder = WorkingFolderValue();
  if (folder.empty()) folder = Absolute(CurrentFolder());
  return folder;
}

std::string ResolveAssetPath(const std::string& relative) {
  std::string path = !relative.empty() && relative[0] == '/' ? "/" : WorkingFolder();
  bool onDisk = true;  // every component so far exists
  for (const std::string& part : PathComponents(relative)) {
    std::string name = part;
    if (onDisk && !Exists(Join(path, part))) {
      std::string found;
      if (FindIgnoringCase(path, part, found))
        name = found;
      else
        onDisk = false;
    }
    path = Join(path, name);
  }
  return path;
}

std::string Utf8ToCp1251(const std::string& text) { return Convert("CP1251", "UTF-8", text, true); }

std::string Cp1251ToUtf8(const std::string& bytes) {
  return Convert("UTF-8", "CP1251", bytes, false);
}
