/*
 * Declares window 5 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm5 : public PlaceholderWindow {
 public:
  TForm5();
};
