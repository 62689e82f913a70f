// The names of the word-problem sets' progress and reward pictures, spelled once for the
// windows that load them and the asset generator that draws them. No Qt here.
#pragma once

#include <string>
#include <vector>

// One set's folder: a progress series of four pictures, one after each of the first four
// right answers, and the reward frames that loop after a faultless run. The folder also
// holds the set's grades and its log.
struct ProblemSetPictureNames {
  std::string Folder;       // "z1"
  std::string Series;       // "g1": "g1(1).bmp" .. "g1(4).bmp"
  bool CountsDown = false;  // "g1(4).bmp" after the first right answer .. "g1(1).bmp"
  std::string Frame;        // "g": "g1.bmp" .. "g5.bmp"
  int Frames = 0;
};

// The series in the order the right answers reach it.
inline std::vector<std::string> ProgressPictureNames(const ProblemSetPictureNames& set) {
  std::vector<std::string> names;
  for (int right = 1; right <= 4; ++right)
    names.push_back(set.Series + "(" + std::to_string(set.CountsDown ? 5 - right : right) +
                    ").bmp");
  return names;
}

// The reward frames in the order they are shown.
inline std::vector<std::string> FramePictureNames(const ProblemSetPictureNames& set) {
  std::vector<std::string> names;
  for (int frame = 1; frame <= set.Frames; ++frame)
    names.push_back(set.Frame + std::to_string(frame) + ".bmp");
  return names;
}

// A file of the set's folder as the program names it: "z1\\g1(1).bmp".
inline std::string SetFolderFile(const ProblemSetPictureNames& set, const std::string& file) {
  return set.Folder + "\\" + file;
}
inline std::vector<std::string> SetFolderFiles(const ProblemSetPictureNames& set,
                                               std::vector<std::string> files) {
  for (std::string& file : files) file = SetFolderFile(set, file);
  return files;
}

inline const ProblemSetPictureNames kSet1Pictures{
    .Folder = "z1", .Series = "g1", .Frame = "g", .Frames = 5};
inline const ProblemSetPictureNames kSet2Pictures{
    .Folder = "z2", .Series = "i1", .CountsDown = true, .Frame = "i", .Frames = 5};
inline const ProblemSetPictureNames kSet3Pictures{
    .Folder = "z3", .Series = "e1", .Frame = "e", .Frames = 4};
inline const ProblemSetPictureNames kSet4Pictures{
    .Folder = "z4", .Series = "k1", .Frame = "k", .Frames = 4};
inline const ProblemSetPictureNames kSet5Pictures{
    .Folder = "z5", .Series = "n1", .CountsDown = true, .Frame = "n", .Frames = 4};
inline const ProblemSetPictureNames kSet6Pictures{
    .Folder = "z6", .Series = "l5", .CountsDown = true, .Frame = "l", .Frames = 5};
inline const ProblemSetPictureNames kSet7Pictures{
    .Folder = "z7", .Series = "o1", .CountsDown = true, .Frame = "o", .Frames = 10};
// The proportional-division problems keep theirs in "z8".
inline const ProblemSetPictureNames kShareProblemPictures{
    .Folder = "z8", .Series = "e1", .Frame = "e", .Frames = 5};
