#pragma once

#include "common/placeholder_window.h"

class TForm15 : public PlaceholderWindow {
 public:
  TForm15();
};
