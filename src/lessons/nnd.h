#pragma once

#include "common/placeholder_window.h"

class TForm20 : public PlaceholderWindow {
 public:
  TForm20();
};
