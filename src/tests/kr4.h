/*
 * Declares window 6 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm6 : public PlaceholderWindow {
 public:
  TForm6();
};
