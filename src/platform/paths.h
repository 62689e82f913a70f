// Paths relative to the working folder. "/" and "\" both separate, and every folder and
// file name is matched without regard to ASCII letter case.
#pragma once

#include <string>

// The folder every relative path starts from: the current folder at start, a fixture
// folder in tests.
void SetWorkingFolder(const std::string& folder);
std::string WorkingFolder();

// The absolute path on disk for a path as the program spells it. Each component that
// exists in some letter case is taken as it is on disk; the first component that does
// not exist and everything after it are kept as spelled (with "/" separators).
std::string ResolveAssetPath(const std::string& relative);

// Windows-1251 at the file boundary. A character that Windows-1251 cannot hold is
// written as "?".
std::string Utf8ToCp1251(const std::string& text);
std::string Cp1251ToUtf8(const std::string& bytes);
