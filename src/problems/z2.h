#pragma once

#include "common/placeholder_window.h"

class TForm25 : public PlaceholderWindow {
 public:
  TForm25();
};
