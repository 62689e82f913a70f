#pragma once

#include "common/placeholder_window.h"

class TForm27 : public PlaceholderWindow {
 public:
  TForm27();
};
