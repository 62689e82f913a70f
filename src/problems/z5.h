#pragma once

#include "common/placeholder_window.h"

class TForm28 : public PlaceholderWindow {
 public:
  TForm28();
};
