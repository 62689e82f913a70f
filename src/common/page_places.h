// The rows of a test page's layout table: where each answer edit, picture and label of the
// page stands. A window lists its places in tables and adds each table to its layout in
// one call, so every test page is built from its rows the same way.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/forms.h"

// An answer edit; every one of a page is 35 pixels high, in the page's text face.
struct EditPlace {
  int Number, Left, Top, Width;
};

// A picture box: a fraction bar, a dot, a sign. A page that keeps its pictures in the
// table names the bitmap each box shows; the others load theirs themselves.
struct ImagePlace {
  int Number, Left, Top, Width, Height;
  const char* Picture = nullptr;
  PictureMode Mode = PictureMode::Proportional;
};

// A label in its face. An empty caption is the placeholder "Label<Number>" that the page
// writes over at creation; any other is a fixed text of the page.
struct LabelPlace {
  int Number, Left, Top;
  FontSpec Font;
  std::string Caption = "";
};

inline constexpr int kEditHeight = 35;

inline void AddEdits(std::vector<ControlSpec>& controls, std::span<const EditPlace> edits,
                     const FontSpec& font) {
  for (const EditPlace& e : edits)
    controls.push_back(EditAt(e.Number, e.Left, e.Top, e.Width, kEditHeight, font));
}

inline void AddImages(std::vector<ControlSpec>& controls, std::span<const ImagePlace> images) {
  for (const ImagePlace& i : images)
    controls.push_back(ImageAt(i.Number, i.Left, i.Top, i.Width, i.Height, i.Mode));
}

inline void AddLabels(std::vector<ControlSpec>& controls, std::span<const LabelPlace> labels) {
  for (const LabelPlace& l : labels)
    controls.push_back(LabelAt(l.Number, l.Left, l.Top, l.Font,
                               l.Caption.empty() ? "Label" + IntToStr(l.Number) : l.Caption));
}

// Loads every named picture in table order, once the whole page is written. The first
// picture that cannot be loaded ends the loading with the platform's error.
inline void LoadPictures(TForm& form, std::span<const ImagePlace> images) {
  for (const ImagePlace& i : images)
    if (i.Picture) form.Image(i.Number).LoadFromFile(i.Picture);
}
