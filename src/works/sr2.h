#pragma once

#include "common/placeholder_window.h"

class TForm16 : public PlaceholderWindow {
 public:
  TForm16();
};
