#include "testing/problem_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A name as the program spells it, with "\" between folder and file.
std::string FixturePath(std::string name) {
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

}  // namespace

void WriteStandInPictures(const FixtureFolder& folder, const ProblemSetSpec& spec) {
  std::vector<std::string> names = spec.ProgressPictures;
  names.insert(names.end(), spec.Frames.begin(), spec.Frames.end());
  for (int right = 0; right <= 5; ++right)
    names.push_back(GradePictureFile(spec.Folder, right, "s"));
  names.push_back("kr\\chdr2.bmp");
  names.push_back("kr\\chdr4.bmp");
  for (const std::string& name : names) folder.Write(FixturePath(name), FixtureBitmap());
}

std::string ThousandthsText(Q value) {
  const long long thousandths = value.n * (1000 / value.d);
  EXPECT_EQ(thousandths * value.d, value.n * 1000) << value.Text() << " has more decimals";
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  return std::to_string(thousandths / 1000) + (decimals.empty() ? "" : "," + decimals);
}
