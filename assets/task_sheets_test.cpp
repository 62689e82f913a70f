// Every task sheet of the three works: laid out under its name with the lines the window
// reads, answers a pupil can type exactly, each answer worked out again from the numbers
// kept beside its sheet, and texts and fractions that fit where the window shows them.
#include "task_sheets.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "asset_tree.h"
#include "platform/paths.h"
#include "testing/testing.h"
#include "works/sr1.h"
#include "works/sr2.h"
#include "works/sr3.h"

namespace {

// ---- the answers, worked out apart from the sheets ---------------------------------------

// A value as the pupil writes it: plain decimal, a comma before the decimals, "-" for minus.
std::string Written(double value) {
  // The value is held as whole ten-thousandths, so binary noise is rounded away before any digit
  // is written: 0.1 + 0.2 becomes 3000 and reads "0,3". Anything finer than four decimals is lost
  // here.
  const long long scaled = std::llround(value * 10000);
  std::string text = std::to_string(std::llabs(scaled) / 10000);
  long long decimals = std::llabs(scaled) % 10000;
  if (decimals != 0) {
    // The remainder loses its leading zeros as a number, so they are put back up to four digits
    // before the trailing ones go: 0.05 leaves 500, padded to "0500", trimmed to "05", written
    // "0,05". The trimming loop needs no check for an empty string, since a remainder other than
    // zero has a digit it stops at.
    std::string digits = std::to_string(decimals);
    digits = std::string(4 - digits.size(), '0') + digits;
    while (digits.back() == '0') digits.pop_back();
    text += "," + digits;
  }
  // The sign comes from the rounded number, so a tiny negative value that rounds to nothing is
  // written "0" and not "-0".
  return (scaled < 0 ? "-" : "") + text;
}

// Works out a sheet's answers from its Kind alone. The place of each number in n carries its
// meaning and no index is checked, so a sheet must list its numbers in the order its kind's
// formula takes them. Answers come back in the order of the sheet's answer lines. An unknown kind
// records a failure and gives no answers, which then trips the caller's check of the count.
std::vector<std::string> Worked(const std::string& kind, const std::vector<double>& n) {
  auto of = [](double p, double x) { return x * p / 100; };
  auto texts = [](std::vector<double> values) {
    std::vector<std::string> out;
    for (double v : values) out.push_back(Written(v));
    return out;
  };
  if (kind == "of") return texts({of(n[0], n[1])});
  if (kind == "whole") return texts({n[1] * 100 / n[0]});
  if (kind == "share") return texts({n[0] * 100 / n[1]});
  if (kind == "rest-share") return texts({(n[0] - n[1] - n[2]) * 100 / n[0]});
  if (kind == "change") return texts({n[0] * (100 + n[1]) / 100});
  if (kind == "twice") return texts({n[0] * (100 + n[1]) / 100 * (100 + n[2]) / 100});
  if (kind == "change-percent") return texts({std::fabs(n[1] - n[0]) * 100 / n[0]});
  if (kind == "of+whole") return texts({of(n[0], n[1]), n[2] * 100 / n[0]});
  // The first number is the whole and each one after it a percentage taken away, however many
  // there are: 200, 30, 45 leaves 25 percent, so 50.
  if (kind == "rest-of") {
    double rest = 100;
    for (std::size_t share = 1; share < n.size(); ++share) rest -= n[share];
    return texts({n[0] * rest / 100});
  }
  // The known number is what remains after two percentages: 30, 45, 50 means 50 is 25 percent of
  // the whole, which is 200.
  if (kind == "rest-whole") return texts({n[2] * 100 / (100 - n[0] - n[1])});
  if (kind == "discount") return texts({n[0] * (100 - n[1]) / 100, 100 - n[1]});
  if (kind == "decimal-to-percent") return texts({n[0] * 100});
  if (kind == "percent-to-decimal") return texts({n[0] / 100});
  if (kind == "fraction-of") return texts({n[2] * n[0] / n[1]});
  if (kind == "fraction-whole") return texts({n[2] * n[1] / n[0]});
  // One side and the other side's fraction of it give the perimeter, then the area: 20, 3, 4 makes
  // the other side 15, so 70 and 300.
  if (kind == "rectangle") {
    const double width = n[0] * n[1] / n[2];
    return texts({2 * (n[0] + width), n[0] * width});
  }
  // The same figure backwards: half the perimeter is the length taken 1 + n[1]/n[2] times, so 70,
  // 3, 4 gives 35 / 1.75 = 20.
  if (kind == "rectangle-length") return texts({n[0] / 2 / (1 + n[1] / n[2])});
  // The second fraction is taken of what the first leaves: 60, 1, 3, 2, 5 leaves 40 and gives 16.
  if (kind == "of-rest") return texts({n[0] * (n[2] - n[1]) / n[2] * n[3] / n[4]});
  if (kind == "two-parts-rest") return texts({n[0] * (1 - n[1] / n[2] - n[3] / n[4])});
  if (kind == "fraction-of-fraction") return texts({n[0] * n[1] / n[2] * n[3] / n[4]});
  // This answer is a fraction with a slash, so it goes round Written, which knows decimals only.
  if (kind == "part-of") {
    const Q part(static_cast<long long>(n[0]), static_cast<long long>(n[1]));
    return {std::to_string(part.n) + "/" + std::to_string(part.d)};
  }
  if (kind == "gcd-lcm") {
    const long long a = std::llround(n[0]), b = std::llround(n[1]);
    return {std::to_string(std::gcd(a, b)), std::to_string(std::lcm(a, b))};
  }
  if (kind == "decimal-operations") return texts({n[0] + n[1], n[2] - n[3], n[4] * n[5]});
  if (kind == "proportion") return texts({n[1] / n[0] * n[2]});
  if (kind == "equations") return texts({n[1] - n[0], n[3] + n[2], n[5] / n[4]});
  if (kind == "fraction-and-rest") {
    const double part = n[0] * n[1] / n[2];
    return texts({part, n[0] - part});
  }
  if (kind == "fraction-rest-percent") {
    const double part = n[0] * n[1] / n[2];
    return texts({part, n[0] - part, (n[0] - part) * 100 / n[0]});
  }
  if (kind == "fraction-times")
    return texts({n[2] * n[0] / n[1], n[3] * n[0] / n[1], n[4] * n[0] / n[1]});
  // n[1] is the number of decimals kept, and a half goes up: 3.75 to one decimal is floor(37.5 +
  // 0.5) / 10 = 3.8.
  if (kind == "round") {
    const double step = std::pow(10.0, n[1]);
    return texts({std::floor(n[0] * step + 0.5) / step});
  }
  if (kind == "scale") return texts({n[0] * n[1] / 100000});
  if (kind == "mean") {
    double sum = 0;
    for (double v : n) sum += v;
    return texts({sum / static_cast<double>(n.size())});
  }
  if (kind == "proportion-term") return texts({n[0] * n[1] / n[2]});
  ADD_FAILURE() << "no way to work out " << kind;
  return {};
}

// ---- what each window reads and where it shows it ----------------------------------------

struct TextPlace {
  int Line = 0;  // 1-based sheet line
  // Limit is the x coordinate the text may reach, counted from the same edge as Left, not a width.
  int Left = 0, Top = 0, Limit = 0;
};
struct PiecePair {
  int UpperLine = 0;  // the lower piece is the next line
  int UpperLeft = 0, UpperTop = 0, LowerLeft = 0, LowerTop = 0;
};
struct AnswerPlace {
  int Line = 0;
  int Width = 0;  // of the box it is typed into
};
// What one sheet must hold to suit its window. Name finds the sheet among the sources, and Answers
// must stand in the order in which Worked returns them, because the two are compared by index.
struct SheetLayout {
  std::string Name;
  int Lines = 0;
  bool TimesFont = false;
  std::vector<TextPlace> Texts;
  std::vector<PiecePair> Pieces;
  std::vector<AnswerPlace> Answers;
};

std::string Key(int k, int v) { return std::to_string(k) + "v" + std::to_string(v); }

// Builds the layouts of all three works: 15 + 11 + 11 tasks in each of 4 variants, 148 in all.
// Line counts and piece positions come partly from the works' own headers; the box widths and text
// positions written as numbers here have to be kept in step with the windows by hand.
std::vector<SheetLayout> Layouts() {
  std::vector<SheetLayout> all;
  for (int v = 1; v <= 4; ++v) {
    for (int k = 1; k <= 15; ++k) {
      SheetLayout s{.Name = "n5/t" + Key(k, v) + ".txt", .TimesFont = true};
      const int text = WorkTwoTextLines(k, v);
      s.Lines = WorkTwoSheetLines(k, v) + ((k == 8 || k == 9 || k == 15) && v <= 2 ? 1 : 0);
      // Top stays 0 because these sheets have no fraction pieces, and only the search for a
      // crossed line looks at it.
      for (int line = 1; line <= text; ++line) s.Texts.push_back({line, 16, 0, 750});
      const bool two = k == 3 || (k == 13 && v <= 2);
      const bool wide = (k == 6 && v == 2) || (k == 7 && v <= 2) || (k == 8 && v >= 3);
      s.Answers.push_back({text + 1, wide ? 150 : 59});
      if (two) s.Answers.push_back({text + 2, 82});
      all.push_back(s);
    }
    for (int k = 1; k <= 11; ++k) {
      SheetLayout s{.Name = "n9/t" + Key(k, v) + ".txt", .Lines = WorkOneSheetLines(k)};
      // One top for each text line, so a task may have at most six of them.
      const int tops[] = {32, 80, 120, 168, 204, 240};
      for (int line = 1; line <= WorkOneTextLines(k); ++line)
        s.Texts.push_back({line, 16, tops[line - 1], line == 6 ? 370 : 750});
      const auto pieces = WorkOnePieces(k, v);
      const int first = k == 6 ? 6 : WorkOneTextLines(k) + 1;
      for (std::size_t p = 0; p + 1 < pieces.size(); p += 2)
        s.Pieces.push_back({first + static_cast<int>(p), pieces[p].Left, pieces[p].Top,
                            pieces[p + 1].Left, pieces[p + 1].Top});
      if (k == 2) s.Answers.push_back({s.Lines - 1, 100});
      s.Answers.push_back({s.Lines, 100});
      all.push_back(s);
    }
    for (int k = 1; k <= 11; ++k) {
      const WorkThreeTask t = WorkThreeTaskOf(k, v);
      SheetLayout s{.Name = "n8/t" + std::to_string(k) + "_v" + std::to_string(v) + ".txt",
                    .Lines = t.Lines};
      // The top belongs to the slot, not to the sheet line: when a slot is 0 and so unused, the
      // later texts keep their own tops.
      const int tops[] = {40, 80, 128};
      for (int l = 0; l < 3; ++l)
        if (t.TextLines[l] != 0) s.Texts.push_back({t.TextLines[l], 10, tops[l], 750});
      if (t.FirstPieceLine != 0)
        s.Pieces.push_back({t.FirstPieceLine, t.PieceLeft, t.UpperTop, t.PieceLeft, t.LowerTop});
      for (int part : t.PartLines)
        if (part != 0) s.Answers.push_back({part, 121});
      all.push_back(s);
    }
  }
  return all;
}

// The size is set in pixels, so the measured widths can be compared with pixel positions whatever
// the screen's resolution.
QFont LabelFont(bool times) {
  QFont font(times ? "Times New Roman" : "Liberation Sans");
  font.setPixelSize(19);
  return font;
}

int Width(const QFontMetrics& metrics, const std::string& text) {
  return metrics.horizontalAdvance(QString::fromStdString(text));
}

std::map<std::string, TaskSheetSource> SourcesByName() {
  std::map<std::string, TaskSheetSource> byName;
  for (const auto& work : {WorkOneSheets(), WorkTwoSheets(), WorkThreeSheets()})
    for (const TaskSheetSource& sheet : work) {
      // On a repeated name emplace keeps the first sheet and says so in its result, which makes
      // this the check for duplicates.
      EXPECT_TRUE(byName.emplace(sheet.Name, sheet).second) << sheet.Name << " twice";
    }
  return byName;
}

}  // namespace

TEST(TaskSheets, EverySheetIsLaidOutUnderItsNameAsTheWindowReadsIt) {
  FixtureFolder folder;
  LayTaskSheets(folder.Path());
  const auto sources = SourcesByName();
  const auto layouts = Layouts();
  // The names in the layouts are all different, so equal counts together with the lookup below
  // mean that no sheet is left without a layout.
  ASSERT_EQ(layouts.size(), 148u);
  EXPECT_EQ(sources.size(), 148u);
  for (const SheetLayout& layout : layouts) {
    auto found = sources.find(layout.Name);
    ASSERT_NE(found, sources.end()) << layout.Name;
    const TaskSheetSource& sheet = found->second;
    EXPECT_EQ(static_cast<int>(sheet.Lines.size()), layout.Lines) << layout.Name;
    std::string bytes;
    for (const std::string& line : sheet.Lines) bytes += Utf8ToCp1251(line) + "\r\n";
    EXPECT_EQ(folder.Read(layout.Name), bytes) << layout.Name;
  }
}

TEST(TaskSheets, AnswersAreWellFormedAndWorkedOutFromTheNumbersBesideThem) {
  const auto sources = SourcesByName();
  const std::regex decimalPoint("[0-9][.][0-9]");
  for (const SheetLayout& layout : Layouts()) {
    const TaskSheetSource& sheet = sources.at(layout.Name);
    // The lines below are reached by the layout's line numbers, so a sheet of the wrong length
    // could be read past its end.
    if (static_cast<int>(sheet.Lines.size()) != layout.Lines) continue;  // reported above
    std::string text;
    for (const std::string& line : sheet.Lines) {
      EXPECT_EQ(Cp1251ToUtf8(Utf8ToCp1251(line)), line) << layout.Name << ": " << line;
      EXPECT_EQ(line.find('\''), std::string::npos) << layout.Name << ": apostrophe as `";
      text += line + "\n";
    }
    std::vector<std::string> worked = Worked(sheet.Kind, sheet.Numbers);
    // The loop below indexes both lists with one counter, so unequal lengths must stop the test
    // here.
    ASSERT_EQ(worked.size(), layout.Answers.size()) << layout.Name;
    for (std::size_t a = 0; a < worked.size(); ++a) {
      const std::string& answer = sheet.Lines[layout.Answers[a].Line - 1];
      EXPECT_EQ(answer, worked[a] + sheet.Unit) << layout.Name;
      EXPECT_FALSE(answer.empty() || answer == "*") << layout.Name;
      EXPECT_NE(answer.front(), ' ') << layout.Name;
      EXPECT_NE(answer.back(), ' ') << layout.Name;
      EXPECT_FALSE(std::regex_search(answer, decimalPoint)) << layout.Name;
      // An example of the answer's form must not be the answer itself.
      const std::regex example("наприклад: (.+)[.]$");
      std::smatch given;
      for (const std::string& line : sheet.Lines)
        if (std::regex_search(line, given, example)) {
          // The captured text is what stands between the introducing word and the full stop that
          // ends the line.
          EXPECT_NE(given[1].str(), answer) << layout.Name << ": the example gives the answer away";
        }
    }
    // The numbers the answers were worked out from are the ones the pupil reads, in
    // figures or as a fraction in words.
    std::vector<std::string> read;
    // A decimal is read as one number, "2,5" and not 2 and 5. The comparison is by text with what
    // Written gives, so a sheet has to show 3,5 and not 3,50.
    const std::regex figures("[0-9]+(,[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), figures);
         it != std::sregex_iterator(); ++it)
      read.push_back(it->str());
    const struct {
      const char* Word;  // without its first letter, which may be a capital
      std::vector<std::string> Numbers;
    } inWords[] = {{"оловин", {"1", "2"}}, {"ретин", {"1", "3"}}, {"ри чверті", {"3", "4"}},
                   {"верт", {"1", "4"}},   {"`ят", {"1", "5"}},   {"есятих", {"1"}},
                   {"отих", {"2"}}};
    // More than one stem may match: the words for three quarters also contain the stem for a
    // quarter, so they add 3, 4 and then 1, 4. Extra numbers do no harm, as the check only asks
    // whether each needed one is present.
    for (const auto& words : inWords)
      if (text.find(words.Word) != std::string::npos)
        read.insert(read.end(), words.Numbers.begin(), words.Numbers.end());
    // The figures are read without a sign, so a negative number is looked up by its size.
    for (double number : sheet.Numbers)
      EXPECT_TRUE(std::find(read.begin(), read.end(), Written(std::fabs(number))) != read.end())
          << layout.Name << ": " << Written(number);
  }
}

TEST(TaskSheets, TextsAnswersAndFractionsFitWhereTheWindowShowsThem) {
  const int kClear = 4;  // pixels between a fraction and the words beside it
  const auto sources = SourcesByName();
  for (const SheetLayout& layout : Layouts()) {
    const TaskSheetSource& sheet = sources.at(layout.Name);
    if (static_cast<int>(sheet.Lines.size()) != layout.Lines) continue;
    const QFontMetrics metrics(LabelFont(layout.TimesFont));
    for (const TextPlace& place : layout.Texts) {
      const std::string& line = sheet.Lines[place.Line - 1];
      EXPECT_LE(place.Left + Width(metrics, line), place.Limit)
          << layout.Name << " line " << place.Line << ": " << line;
    }
    // Eight pixels of the box are kept back: a box 59 wide takes an answer of at most 51.
    for (const AnswerPlace& answer : layout.Answers)
      EXPECT_LE(Width(metrics, sheet.Lines[answer.Line - 1]), answer.Width - 8)
          << layout.Name << " answer " << sheet.Lines[answer.Line - 1];

    for (const PiecePair& pair : layout.Pieces) {
      // The crossed line: the text line whose top lies between the pieces' tops.
      const TextPlace* crossed = nullptr;
      for (const TextPlace& place : layout.Texts)
        if (place.Top > pair.UpperTop && place.Top < pair.LowerTop) crossed = &place;
      ASSERT_NE(crossed, nullptr) << layout.Name << ": no line under the pieces";
      const std::string& line = sheet.Lines[crossed->Line - 1];
      // UpperLine counts from 1, so as an index it already points at the line after, the lower
      // piece.
      const std::string& upper = sheet.Lines[pair.UpperLine - 1];
      const std::string& lower = sheet.Lines[pair.UpperLine];
      EXPECT_FALSE(upper.empty() || lower.empty()) << layout.Name;
      // The two pieces may differ in width and start, so the blanks must cover the span of both:
      // pieces at 100 to 110 and 96 to 114 need 96 to 114.
      const int from = std::min(pair.UpperLeft, pair.LowerLeft);
      const int to =
          std::max(pair.UpperLeft + Width(metrics, upper), pair.LowerLeft + Width(metrics, lower));
      // Some run of blanks in that line covers both pieces, with a pixel or two of slack
      // where the fraction opens the line.
      bool covered = false;
      for (std::size_t start = line.find(' '); start != std::string::npos;
           start = line.find(' ', start + 1)) {
        std::size_t end = start;
        while (end < line.size() && line[end] == ' ') ++end;
        // A run's edges are found by measuring the text before it and the text up to its end,
        // blanks included, so they depend on the font chosen above.
        const int runFrom = crossed->Left + Width(metrics, line.substr(0, start));
        const int runTo = crossed->Left + Width(metrics, line.substr(0, end));
        // The two pixels of slack count only for a run that opens the line; after a word the check
        // below asks for kClear pixels instead.
        if (runFrom <= from + 2 && to <= runTo) {
          covered = true;
          // Nor may the fraction touch the words on either side of its run.
          if (start > 0) {
            EXPECT_GE(from - runFrom, kClear) << layout.Name << ": pieces " << upper << "/" << lower
                                              << " touch the word before them";
          }
          if (end < line.size()) {
            EXPECT_GE(runTo - to, kClear) << layout.Name << ": pieces " << upper << "/" << lower
                                          << " touch the word after them";
          }
        }
        // The search resumes one past end. The character at end is not a blank, or the line is
        // over, so no run is missed and none is met twice.
        start = end;
      }
      EXPECT_TRUE(covered) << layout.Name << ": pieces " << upper << "/" << lower << " at " << from
                           << ".." << to << " over \"" << line << "\"";
    }
  }
}
