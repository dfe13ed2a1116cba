#pragma once
// Lets the program's queued events run, as its event loop would between a
// user's actions. One definition for every fixture that needs it.
#include <QCoreApplication>

namespace kivu::test {

inline void Pump(int aRounds = 5) {
  for (int i = 0; i < aRounds; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

}  // namespace kivu::test
