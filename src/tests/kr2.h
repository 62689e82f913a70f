/*
 * Declares window 4 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm4 : public PlaceholderWindow {
 public:
  TForm4();
};
