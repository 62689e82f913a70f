/*
 * Fills a fixture folder with the pictures a problem set names, reads what a set window shows into
 * a ShownPage, and writes exact fractions as pupils type them. The picture names and the log path
 * both come from the set's spec, so one routine serves every set. A mismatch in the number helpers
 * is reported as a test failure, and the text is still returned.
 */
#include "testing/problem_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/picture_names.h"

namespace {

// A name as the program spells it, with "\" between folder and file.
std::string FixturePath(std::string name) {
  // Backslashes become slashes, or the name would not split into folder and file here.
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

}  // namespace

void WriteStandInPictures(const FixtureFolder& folder, const ProblemSetSpec& spec) {
  const ProblemSetPictureNames& set = spec.Pictures;
  std::vector<std::string> names = ProgressPictureNames(set);
  const std::vector<std::string> frames = FramePictureNames(set);
  names.insert(names.end(), frames.begin(), frames.end());
  for (int right = 0; right <= 5; ++right) names.push_back(GradePictureName(right, "s"));
  for (const std::string& name : names) folder.Write(set.Folder + "/" + name, FixtureBitmap());
  folder.Write(FixturePath(kLineBar), FixtureBitmap());
  folder.Write(FixturePath(kAnswerBar), FixtureBitmap());
}

std::string LogFile(const ProblemSetSpec& spec) { return spec.Pictures.Folder + "/stat.txt"; }

ShownPage PageOf(ProblemSetWindow& window, int lines, const std::vector<FractionSlot>& slots) {
  ShownPage page{.Kind = window.Set().CurrentKind(), .Lines = {}, .Slots = {}};
  for (int line = 0; line < lines; ++line) page.Lines.push_back(window.Label(2 + line).Caption());
  for (const FractionSlot& slot : slots) {
    const std::string numerator = window.Label(slot.Numerator.Number).Caption();
    // An empty numerator leaves the slot out of the map, so its denominator is not read.
    if (numerator.empty()) continue;
    page.Slots[slot.Name] = Q(Integers(numerator).at(0),
                              Integers(window.Label(slot.Denominator.Number).Caption()).at(0));
  }
  return page;
}

std::string WholeText(Q value) {
  EXPECT_EQ(value.d, 1) << value.Text();
  return std::to_string(value.n);
}

// 97/100 scales by 10 to 970 thousandths, padded to "970" and trimmed to "97", giving "0,97".
std::string ThousandthsText(Q value) {
  const long long thousandths = value.n * (1000 / value.d);
  // 1/3 scales to 333, and 333 * 3 is 999 rather than 1000, so the check fails.
  EXPECT_EQ(thousandths * value.d, value.n * 1000) << value.Text() << " has more decimals";
  std::string decimals = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  return std::to_string(thousandths / 1000) + (decimals.empty() ? "" : "," + decimals);
}
