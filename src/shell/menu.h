// The main menu: tests, independent works, programs, and the end of the program.
#pragma once

#include "platform/forms.h"

class TForm1 : public TForm {
 public:
  TForm1();
  void FormCreate() override;
  void Button1Click() { Close(); }
};
