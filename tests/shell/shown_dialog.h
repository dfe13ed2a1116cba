#pragma once
// An exception dialog as a test saw it come up: its caption, its message and
// whether it showed on the UI thread.
#include <QString>

namespace kivu::test {

struct TShownDialog {
  QString Caption, Message;
  bool OnUiThread = false;
};

}  // namespace kivu::test
