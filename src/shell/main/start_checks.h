#pragma once
// The main window's one-time start-up checks: on the first idle moment at
// least 10 seconds after the window was made, and only once the first login
// of the run succeeded, the update check, the TSP annuity interest-rate
// worker and (each on its own rule) the report-archive check and the
// clean-up of old crash reports. Each check is a seam that does nothing
// until its owner installs it. Also the rule of the on-disk format timer.
#include <chrono>
#include <functional>

namespace kivu {

class TStartChecks {
public:
  using TClock = std::chrono::steady_clock;

  // The window was made at that moment.
  void Created(TClock::time_point aNow);
  // A login succeeded: the checks are armed unless they ran already.
  void LoginSucceeded() { FPending = !FDone; }
  // One idle moment.
  void Idle(TClock::time_point aNow, bool aClosing);

  bool Pending() const { return FPending; }
  bool Done() const { return FDone; }

  std::function<void()> UpdateCheck;        // when the update settings say one is due
  std::function<void()> StartTSPAnnuityWorker;
  std::function<void()> DeleteOldBugReports;
  std::function<void()> CheckReportArchive;

private:
  TClock::time_point FStartChecksTime{};
  TClock::time_point FBugReportCleanupTime{};
  bool FPending = false;
  bool FDone = false;
  bool FBugReportsCleaned = false;
  bool FArchiveChecked = false;
};

enum class TFormatTimerStep { ftsRestart, ftsShowFormatWindow, ftsStop };
// One tick of the on-disk format timer: poll again until the start-up
// checks ran and the database is connected; then offer the format upgrade
// only for a file not in the current format, when today allows it, and
// stop for the rest of the run either way.
TFormatTimerStep FormatTimerStep(bool aStartChecksDone, bool aConnected, bool aCurrentFormat, bool aAllowToday);

}  // namespace kivu
