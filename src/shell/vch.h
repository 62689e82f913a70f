// The rational-numbers menu: two lessons and the game.
#pragma once

#include "platform/forms.h"

class TForm33 : public TForm {
 public:
  TForm33();
  void FormCreate() override;
  void Button1Click() { Close(); }
  void Button5Click();
};
