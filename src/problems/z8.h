#pragma once

#include "common/placeholder_window.h"

class TForm31 : public PlaceholderWindow {
 public:
  TForm31();
};
