// The independent-works menu.
#pragma once

#include "platform/forms.h"

// A modal menu: closing it with Button1 returns to its opener.
class TForm14 : public TForm {
 public:
  TForm14();
  void FormCreate() override;
  void Button1Click() { Close(); }
  void Button5Click();
};
