#pragma once

#include "common/placeholder_window.h"

class TForm17 : public PlaceholderWindow {
 public:
  TForm17();
};
