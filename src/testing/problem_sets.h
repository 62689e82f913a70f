// Test support for the problem-set windows.
#pragma once

#include <string>

#include "common/problem_set.h"
#include "testing/testing.h"

// One-pixel bitmaps under every name a problem set loads (its progress series, reward
// frames and grades) and the two fraction bars of "kr", so a window test runs without
// laying out the whole tree.
void WriteStandInPictures(const FixtureFolder& folder, const ProblemSetSpec& spec);

// A value of whole thousandths as a pupil must type it: a decimal comma, no trailing zero
// and no comma without decimals (0,97; 1,5; 2).
std::string ThousandthsText(Q value);
