#pragma once
// What the backup and restore jobs ask of the person at the screen: the
// hourglass while they run, an error box, and the password dialog of the
// restore. The windows give a Qt implementation; the default does nothing
// and answers every question with "Cancel".
#include <string>

namespace kivu {

class IBackupInteraction {
public:
  virtual ~IBackupInteraction() = default;
  virtual void BeginWait() {}
  virtual void EndWait() {}
  virtual void ShowError(const std::string& aCaption, const std::string& aText) {
    (void)aCaption;
    (void)aText;
  }
  // The restore's password dialog: shows aErrorMessage, lets a new password
  // be typed (the field starts empty) and returns true for "Continue".
  virtual bool AskPassword(const std::string& aErrorMessage, std::string& aPassword) {
    (void)aErrorMessage;
    (void)aPassword;
    return false;
  }
};

// The interaction used when a job was given none.
IBackupInteraction& SilentBackupInteraction();

// Shows the hourglass for the lifetime of the object.
class TBackupWaitCursor {
public:
  explicit TBackupWaitCursor(IBackupInteraction& aInteraction) : FInteraction(aInteraction) { FInteraction.BeginWait(); }
  ~TBackupWaitCursor() { FInteraction.EndWait(); }
  TBackupWaitCursor(const TBackupWaitCursor&) = delete;
  TBackupWaitCursor& operator=(const TBackupWaitCursor&) = delete;

private:
  IBackupInteraction& FInteraction;
};

}  // namespace kivu
