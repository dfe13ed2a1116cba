#include "shell/main/start_checks.h"

namespace kivu {

void TStartChecks::Created(TClock::time_point aNow) {
  FStartChecksTime = aNow + std::chrono::seconds(10);
  FBugReportCleanupTime = aNow + std::chrono::minutes(1);
}

void TStartChecks::Idle(TClock::time_point aNow, bool aClosing) {
  if (FPending && aNow > FStartChecksTime && !aClosing) {
    if (UpdateCheck) UpdateCheck();
    if (StartTSPAnnuityWorker) StartTSPAnnuityWorker();
    FDone = true;
    FPending = false;
  }
  if (!FBugReportsCleaned && aNow > FBugReportCleanupTime) {
    FBugReportsCleaned = true;
    if (DeleteOldBugReports) DeleteOldBugReports();
  }
  if (!FArchiveChecked) {
    FArchiveChecked = true;
    if (CheckReportArchive) CheckReportArchive();
  }
}

TFormatTimerStep FormatTimerStep(bool aStartChecksDone, bool aConnected, bool aCurrentFormat, bool aAllowToday) {
  if (!aStartChecksDone || !aConnected) return TFormatTimerStep::ftsRestart;
  if (!aCurrentFormat && aAllowToday) return TFormatTimerStep::ftsShowFormatWindow;
  return TFormatTimerStep::ftsStop;
}

}  // namespace kivu
