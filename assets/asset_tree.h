// The asset tree beside the program: every folder, the pictures each window reads, the
// task sheets and the empty statistics logs. Laying it out again refreshes the pictures
// and task sheets but never truncates or replaces a file the program writes.
#pragma once

#include <string>

// Lays the whole tree out into the folder `dir` (created when absent).
void LayOutAssetTree(const std::string& dir);

// Each topic draws its own pictures into the tree (folders already made).
void LayMenuPictures(const std::string& dir);     // working folder: owl, sun, trainer icons
void LayLessonPictures(const std::string& dir);   // Deli, NDD, OZ, Add, dd: series and grades
void LayPaperPictures(const std::string& dir);    // kr: the tests' bars, strips and signs
void LayGamePictures(const std::string& dir);     // Vorl: the Mowgli game
void LayProblemPictures(const std::string& dir);  // z1 ..: the word-problem sets
void LayTaskSheets(const std::string& dir);       // n5, n8, n9: the independent works' sheets
