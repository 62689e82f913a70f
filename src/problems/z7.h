#pragma once

#include "common/placeholder_window.h"

class TForm30 : public PlaceholderWindow {
 public:
  TForm30();
};
