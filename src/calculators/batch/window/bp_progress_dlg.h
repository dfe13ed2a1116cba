#pragma once
// TfrmBPProgressDlg: the small stay-on-top window of a batch run: which
// paycheck is being calculated and for whom, a bar, the estimated remaining
// and total time, and Cancel. It is not modal: the run keeps the UI thread
// and lets window messages through at each progress report, which is when
// a click on Cancel takes effect. It has no parent, so the disabled main
// window during the run leaves it usable; aOwner only places it.
#include <QPointer>
#include <string>

#include "shared/rtl/datetime.h"
#include "ui/framework/base_form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kivu {

class TfrmBPProgressDlg : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmBPProgressDlg(QWidget* aOwner = nullptr);
  ~TfrmBPProgressDlg() override;

  void AfterCreate() override;
  // The property changes that follow are drawn once.
  void StartUpdate();
  void SetClientName(const std::string& aName);
  void SetCount(int aCount);
  void SetPosition(int aPosition);
  // The progress text, then every waiting window message; the cancel request.
  void SetProgress(const std::string& aValue, bool& aCancel);
  bool Cancel() const { return FCancel; }
  TDateTime StartTime() const { return FStartTime; }
  // Test hook: the start of the estimate (the creation time otherwise).
  void SetStartTime(TDateTime aValue) { FStartTime = aValue; }

  // The Cancel button: asks, and on Yes the run stops at its next report.
  void btnCancelClick();

  QLabel* lliProgress() const { return FProgress; }
  QLabel* lliClientName() const { return FClientName; }
  QLabel* lliEstTime() const { return FEstTime; }
  QLabel* lliEstTotalTime() const { return FEstTotalTime; }
  QProgressBar* Bar() const { return FBar; }
  QPushButton* btnCancel() const { return FbtnCancel; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  bool FCancel = false;
  int FCount = 0;
  TDateTime FStartTime = 0;
  QPointer<QWidget> FOwner;
  QLabel *FProgress, *FClientName, *FEstTime, *FEstTotalTime;
  QProgressBar* FBar;
  QPushButton* FbtnCancel;
};

}  // namespace kivu
