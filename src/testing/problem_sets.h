// Test support for the problem-set windows.
#pragma once

#include "common/problem_set.h"
#include "testing/testing.h"

// One-pixel bitmaps under every name a problem set loads (its progress series, reward
// frames and grades) and the two fraction bars of "kr", so a window test runs without
// laying out the whole tree.
void WriteStandInPictures(const FixtureFolder& folder, const ProblemSetSpec& spec);
