// Task sheets for the independent works' tests: fixture sheets written as the program
// reads them, and the laid-out sheets' own lines.
#pragma once

#include <string>
#include <vector>

#include "task_sheets.h"
#include "testing/testing.h"

// Writes UTF-8 lines as a sheet: Windows-1251, every line ended by CR LF.
void WriteSheet(const FixtureFolder& folder, const std::string& relative,
                const std::vector<std::string>& lines);
// The lines of a sheet the asset tree lays out ("n5/t3v1.txt").
const std::vector<std::string>& LaidOutSheet(const std::string& relative);
