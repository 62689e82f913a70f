/*
 * Declares window 12 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm12 : public PlaceholderWindow {
 public:
  TForm12();
};
