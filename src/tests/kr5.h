/*
 * Declares window 7 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm7 : public PlaceholderWindow {
 public:
  TForm7();
};
