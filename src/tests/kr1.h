/*
 * Declares window 3 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm3 : public PlaceholderWindow {
 public:
  TForm3();
};
