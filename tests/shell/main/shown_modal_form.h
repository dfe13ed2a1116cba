#pragma once
// The modal form the program shows at the moment, wherever the backdrop put
// it: with the pop-up mode on a form runs over its backdrop, not as a child
// of the main window, so a search under the main window does not find it.
#include <QApplication>

#include "ui/framework/base_form.h"

namespace kivu::test {

// The form of class T that runs modally now; null when none (or another) does.
template <class T>
T* ShownModalForm() {
  return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Ends the modal form shown now, so that a check that failed inside its loop
// leaves no loop waiting for an answer that never comes.
inline void CancelShownModalForm() {
  if (auto* form = ShownModalForm<TKIVUBaseForm>()) form->SetModalResult(mrCancel);
}

}  // namespace kivu::test
