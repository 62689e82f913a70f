#pragma once

#include "common/placeholder_window.h"

class TForm36 : public PlaceholderWindow {
 public:
  TForm36();
};
