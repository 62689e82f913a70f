// The programs menu: the trainers, the word-problem sets and the rational numbers.
#pragma once

#include "platform/forms.h"

class TForm18 : public TForm {
 public:
  TForm18();
  void FormCreate() override;
  void Button1Click() { Close(); }
  void Button17Click();
};
