// The working folder's tree: its folders, the empty statistics logs the program appends
// to, and every picture. The program creates no folder and appends only to logs that
// exist, so all of that has to be here before it starts.
#include "asset_tree.h"

#include "bitmaps.h"

namespace {

// One spelling of each folder; the program reaches them in other letter cases as well.
const char* const kFolders[] = {
    "kr", "Deli", "NDD", "OZ", "Add",     "dd", "vch",  "z1", "z2", "z3",
    "z4", "z5",   "z6",  "z7", "zcircle", "z8", "Vorl", "n9", "n5", "n8",
};

// Folders whose "stat.txt" is a statistics log. "n8\stat.txt" is left out on purpose:
// it is the answer record that independent work No. 3 rewrites itself.
const char* const kLogFolders[] = {
    "",   "Deli", "NDD", "OZ", "Add", "dd", "vch",     "z1",   "z2",
    "z3", "z4",   "z5",  "z6", "z7",  "z8", "zcircle", "Vorl",
};

}  // namespace

void LayOutAssetTree(const std::string& dir) {
  EnsureFolder(dir, "");
  RemoveLeftoverFiles(dir);
  for (const char* folder : kFolders) EnsureFolder(dir, folder);
  // A pupil's results survive every new layout: a log is only created, never emptied.
  for (const char* folder : kLogFolders)
    EnsureEmptyFile(dir, std::string(folder) + (*folder ? "/" : "") + "stat.txt");
  LayMenuPictures(dir);
  LayLessonPictures(dir);
  LayPaperPictures(dir);
  LayGamePictures(dir);
  LayProblemPictures(dir);
  LayTaskSheets(dir);
}
