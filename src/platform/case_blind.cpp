/*
 * Finds a name in one directory whatever its ASCII case, and splits a path into its separate
 * names.
 */
#include "platform/case_blind.h"

#include <dirent.h>

#include <algorithm>

namespace {

// Bytes outside A to Z come back unchanged, so the bytes of a UTF-8 letter must match exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (AsciiLower(a[k]) != AsciiLower(b[k])) return false;
  }
  return true;
}

}  // namespace

// A folder that cannot be opened and a name without a match both return false and leave `found` as
// it was. With "A.bmp" and "a.bmp" present, "A.bmp" wins.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) return false;
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(directory)) {
    if (SameIgnoringAsciiCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
  }
  closedir(directory);
  if (matches.empty()) return false;
  found = *std::min_element(matches.begin(), matches.end());
  return true;
}

// For example, "a\.\b//c" gives a, b and c, while ".." stays as a name.
std::vector<std::string> PathComponents(const std::string& relative) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}
