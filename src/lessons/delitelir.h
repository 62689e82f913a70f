#pragma once

#include "common/placeholder_window.h"

class TForm19 : public PlaceholderWindow {
 public:
  TForm19();
};
