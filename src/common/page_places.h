// Where the controls of a page stand, and the rows its layout table is built from. A window
// lists its places in tables and adds each table to its layout in one call, so every page is
// built from its rows the same way.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "platform/rtl.h"

// Where a control stands whose row gives its size: its number, its left edge and its top. A
// label is sized to its text, and a bar in a line of text is 41 × 17.
struct ControlPoint {
  int Number = 0, Left = 0, Top = 0;
};

// Where a control stands and how wide the table makes it: its number, its left edge and top,
// its width, and its height where its row does not fix that (an answer edit is kEditHeight
// high, a bar under an answer's numerator 17).
struct ControlPlace {
  int Number = 0, Left = 0, Top = 0, Width = 0, Height = 0;
};

// An answer edit of a test page: its number, place and width. Every one of a page is
// kEditHeight high, in the page's text face.
using EditPlace = ControlPlace;
inline constexpr int kEditHeight = 35;

// A picture box: a fraction bar, a dot, a sign. A page that keeps its pictures in the
// table names the bitmap each box shows; the others load theirs themselves.
struct ImagePlace {
  constexpr ImagePlace(int number, int left, int top, int width, int height,
                       const char* picture = nullptr, PictureMode mode = PictureMode::Proportional)
      : Place{number, left, top, width, height}, Picture(picture), Mode(mode) {}
  ControlPlace Place;
  const char* Picture;
  PictureMode Mode;
};

// A label in its face. An empty caption is the placeholder that the page writes over at
// creation; any other is a fixed text of the page.
struct LabelPlace {
  LabelPlace(int number, int left, int top, FontSpec font, std::string caption = "")
      : Place{number, left, top}, Font(std::move(font)), Caption(std::move(caption)) {}
  ControlPoint Place;
  FontSpec Font;
  std::string Caption;
};

// A label whose caption in the table is its placeholder, "Label" and its number, which the
// window writes over before the pupil reads it.
inline ControlSpec PlaceholderLabelAt(int number, int left, int top, const FontSpec& font) {
  return LabelAt(number, left, top, font, "Label" + IntToStr(number));
}

inline void AddEdits(std::vector<ControlSpec>& controls, std::span<const EditPlace> edits,
                     const FontSpec& font) {
  for (const EditPlace& e : edits)
    controls.push_back(EditAt(e.Number, e.Left, e.Top, e.Width, kEditHeight, font));
}

inline void AddImages(std::vector<ControlSpec>& controls, std::span<const ImagePlace> images) {
  for (const ImagePlace& i : images)
    controls.push_back(
        ImageAt(i.Place.Number, i.Place.Left, i.Place.Top, i.Place.Width, i.Place.Height, i.Mode));
}

inline void AddLabels(std::vector<ControlSpec>& controls, std::span<const LabelPlace> labels) {
  for (const LabelPlace& l : labels) {
    const ControlPoint& at = l.Place;
    controls.push_back(l.Caption.empty() ? PlaceholderLabelAt(at.Number, at.Left, at.Top, l.Font)
                                         : LabelAt(at.Number, at.Left, at.Top, l.Font, l.Caption));
  }
}

// Loads every named picture in table order, once the whole page is written. The first
// picture that cannot be loaded ends the loading with the platform's error.
inline void LoadPictures(TForm& form, std::span<const ImagePlace> images) {
  for (const ImagePlace& i : images)
    if (i.Picture) form.Image(i.Place.Number).LoadFromFile(i.Picture);
}

// The lists one after another, as one: the groups of rows of a layout table, or the spans
// of controls a window resets together.
template <typename T>
std::vector<T> Join(std::initializer_list<std::vector<T>> lists) {
  std::vector<T> joined;
  for (const std::vector<T>& list : lists) joined.insert(joined.end(), list.begin(), list.end());
  return joined;
}
