// Names matched without regard to ASCII letter case, shared by the program and the asset
// generator so both reach, and create, the same file. No Qt here.
#pragma once

#include <string>
#include <vector>

// The entry of `folder` whose name equals `name` in some ASCII letter case; when several
// do, the first in byte order, so the choice never depends on the directory's order.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& found);

// The names of a path as the program spells it: "/" and "\" both separate; empty names
// and "." are dropped.
std::vector<std::string> PathComponents(const std::string& relative);
