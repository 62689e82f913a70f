#include "testing/problem_sets.h"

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
