// A window that does at start-up only what can be seen of it from outside: its captions,
// its hidden dump button, and the first picture it loads. Each activity window starts as
// one of these and is replaced in its own module when it is built.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"

struct PlaceholderSpec {
  int Number = 0;
  int ReturnButton = 1;
  int DumpButton = 0;
  std::vector<std::pair<int, std::string>> Captions;  // button number, caption
  std::string FirstPicture;                           // "" when it loads none at start-up
  std::string Title;                                  // Label1, "" when it has none
  bool HasTimer = false;                              // Timer1 ticks from creation, idle
  std::vector<int> Hidden;                            // buttons hidden at creation
  std::vector<int> Disabled;                          // buttons disabled at creation
};

class PlaceholderWindow : public TForm {
 public:
  explicit PlaceholderWindow(const PlaceholderSpec& spec);
  void FormCreate() override;

 private:
  PlaceholderSpec spec_;
};
