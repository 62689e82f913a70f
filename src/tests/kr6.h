/*
 * Declares window 8 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm8 : public PlaceholderWindow {
 public:
  TForm8();
};
