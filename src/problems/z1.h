#pragma once

#include "common/placeholder_window.h"

class TForm24 : public PlaceholderWindow {
 public:
  TForm24();
};
