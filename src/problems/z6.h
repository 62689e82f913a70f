#pragma once

#include "common/placeholder_window.h"

class TForm29 : public PlaceholderWindow {
 public:
  TForm29();
};
