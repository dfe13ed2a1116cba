#pragma once
// The two windows that host the connection settings frame: the editor the
// main window opens, and the settings window of the login dialog.
#include <string>

#include "ui/framework/base_form.h"

class QPushButton;

namespace kivu {

class TframeConnSettings;

namespace kui {
class Timer;
}

class TfrmDBConnEditor : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmDBConnEditor(QWidget* aOwner = nullptr);
  static std::string ClassDescription() {
    return "Configure the database connections for both the client data base and the support databases (including "
           "the pension plans).";
  }
  TframeConnSettings& Frame() { return *FFrame; }
  QPushButton* OKButton() const { return FOK; }
  // Widens the window to the frame's required width; stops the timer once wide enough.
  void CheckWidth();
  kui::Timer* tmrWidth;

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  TframeConnSettings* FFrame;
  QPushButton* FOK;
};

class TfrmEditDBSettings : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmEditDBSettings(QWidget* aOwner = nullptr);
  TframeConnSettings& Frame() { return *FFrame; }
  bool DataChanged() const;
  void UpdateControls();
  void DoClose(TCloseAction& aAction) override;

private:
  TframeConnSettings* FFrame;
};

// The login dialog's settings window and the debug page "Config Database".
void RegisterConnectionWindows();

}  // namespace kivu
