#pragma once

#include "common/placeholder_window.h"

class TForm23 : public PlaceholderWindow {
 public:
  TForm23();
};
