#pragma once

#include "common/placeholder_window.h"

class TForm35 : public PlaceholderWindow {
 public:
  TForm35();
};
