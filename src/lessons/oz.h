#pragma once

#include "common/placeholder_window.h"

class TForm21 : public PlaceholderWindow {
 public:
  TForm21();
};
