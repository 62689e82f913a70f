/*
 * Declares window 11 as a PlaceholderWindow built without any arguments.
 */
#pragma once

#include "common/placeholder_window.h"

class TForm11 : public PlaceholderWindow {
 public:
  TForm11();
};
