/*
 * Finds a window by number and shows it modally; an unknown number does nothing.
 */
#include "shell/navigation.h"

#include "platform/forms.h"

void MenuOpenButton(int formNumber) {
  if (TForm* form = FindForm(formNumber)) form->ShowModal();
}
