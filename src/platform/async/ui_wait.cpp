#include "platform/async/ui_wait.h"

namespace kivu::async {

// Made once and never destroyed: a worker can still be waiting in
// synchronize() when the program ends (an update check whose reply came as
// the user quit), and destroying a condition variable that has a waiter
// blocks the exit handlers for good. The process's end takes the worker.

std::mutex& UiWaitLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::condition_variable& UiWaitSignal() {
  static auto* signal = new std::condition_variable;
  return *signal;
}

std::condition_variable& SyncDoneSignal() {
  static auto* signal = new std::condition_variable;
  return *signal;
}

}  // namespace kivu::async
