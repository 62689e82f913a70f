/*
 * Declares window 9 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm9 : public PlaceholderWindow {
 public:
  TForm9();
};
