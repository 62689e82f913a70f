// The tests menu: eleven tests (there is no test No. 11).
#pragma once

#include "platform/forms.h"

class TForm2 : public TForm {
 public:
  TForm2();
  void FormCreate() override;
  void Button1Click() { Close(); }
  void Button13Click();
};
