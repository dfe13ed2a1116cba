#pragma once
// A long run on the UI thread (an import into the client database, a batch
// run) lets waiting window messages through for its Cancel button. While it
// goes, the main window is disabled, and its close, its commands and the
// close of any calculator window do nothing, since they would free what the
// run works on. The run's own progress window is the way out.
namespace kivu {

bool LongRunInProgress();

class TLongRunGuard {
public:
  TLongRunGuard();
  ~TLongRunGuard();
  TLongRunGuard(const TLongRunGuard&) = delete;
  TLongRunGuard& operator=(const TLongRunGuard&) = delete;

private:
  bool FMainWasEnabled = true;
};

}  // namespace kivu
