#pragma once

#include "common/placeholder_window.h"

class TForm34 : public PlaceholderWindow {
 public:
  TForm34();
};
