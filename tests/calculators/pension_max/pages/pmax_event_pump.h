#pragma once
// Lets the pages' queued events run, three rounds of them, as the event
// loop would between a user's actions.
#include <QCoreApplication>

namespace kivu::pmax_test {

inline void Pump() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace kivu::pmax_test
