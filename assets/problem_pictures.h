// The pictures of the word-problem sets: per folder a progress series (one picture for
// each of the first four right answers), the reward frames that loop after a faultless
// run, and the grade pictures for 0 to 5 right answers.
#pragma once

#include <QColor>
#include <string>
#include <vector>

// One set's folder. The names are the files as the window reads them, in the order it
// reads them: Progress[0] after the first right answer, and so on; the frames show the
// top that the last right answer reaches. The grades go from 0 to Progress.size() + 1
// right answers (ocenka0s .. ocenka5s for four progress pictures).
struct ProblemSetPictures {
  std::string Folder;                 // "z1"
  std::vector<std::string> Progress;  // e.g. "g1(1).bmp" .. "g1(4).bmp"
  std::vector<std::string> Frames;    // e.g. "g1.bmp" .. "g5.bmp"
  QColor Colour;                      // the set's own colour, so its pictures are told apart
  int Width = 257, Height = 337;      // progress pictures and frames
  int GradeWidth = 361, GradeHeight = 65;
  std::string GradeSuffix = "s";  // "ocenka" + right answers + suffix + ".bmp"
};

// Lays one set's progress series, frames and grades into dir/Folder: a balloon that rises
// one stage per right answer and, in the frames, floats at the top among twinkling stars.
void LayProblemSetPictures(const std::string& dir, const ProblemSetPictures& set);

// "zcircle": the six figures of the circle problems, the pie that fills one slice per
// level, its two reward frames and the grades out of eight.
void LayCirclePictures(const std::string& dir);
