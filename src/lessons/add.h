#pragma once

#include "common/placeholder_window.h"

class TForm22 : public PlaceholderWindow {
 public:
  TForm22();
};
