/*
 * Declares window 10 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm10 : public PlaceholderWindow {
 public:
  TForm10();
};
