#pragma once

#include "common/placeholder_window.h"

class TForm26 : public PlaceholderWindow {
 public:
  TForm26();
};
