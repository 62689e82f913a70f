/*
 * Writes fixture sheets in the program's encoding and looks up the built-in sheets of the three
 * works by relative name.
 */
#include "testing/sheets.h"

#include <map>
#include <stdexcept>

void WriteSheet(const FixtureFolder& folder, const std::string& relative,
                const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Utf8ToCp1251(line) + "\r\n";
  folder.Write(relative, bytes);
}

const std::vector<std::string>& LaidOutSheet(const std::string& relative) {
  // Built on the first call and kept until exit, so the returned references stay valid. Of two
  // sheets with one name, the later work's wins.
  static const std::map<std::string, std::vector<std::string>> sheets = [] {
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& work : {WorkOneSheets(), WorkTwoSheets(), WorkThreeSheets()})
      for (const TaskSheetSource& sheet : work) byName[sheet.Name] = sheet.Lines;
    return byName;
  }();
  auto found = sheets.find(relative);
  if (found == sheets.end()) throw std::logic_error("no laid-out sheet " + relative);
  return found->second;
}
