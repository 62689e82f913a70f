#pragma once

#include "common/placeholder_window.h"

class TForm32 : public PlaceholderWindow {
 public:
  TForm32();
};
