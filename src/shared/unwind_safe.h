#pragma once
// A step a restoring destructor runs: while a failure is already on its way
// out, a second one from the step must not replace it (nor end the program),
// so it is dropped then; otherwise it is passed on.
#include <exception>
#include <utility>

namespace kivu {

// aExceptionsAtStart: std::uncaught_exceptions() when the restoring object
// was made.
template <class F>
void RunUnwindSafe(int aExceptionsAtStart, F&& aStep) {
  if (std::uncaught_exceptions() > aExceptionsAtStart) {
    try {
      std::forward<F>(aStep)();
    } catch (...) {
    }
    return;
  }
  std::forward<F>(aStep)();
}

}  // namespace kivu
