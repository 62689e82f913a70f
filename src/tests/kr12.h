/*
 * Declares window 13 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm13 : public PlaceholderWindow {
 public:
  TForm13();
};
