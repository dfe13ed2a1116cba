#pragma once
// A small stay-on-top progress window: a status line and two bars, the
// second shown only while it has progress to show.
#include <QLabel>
#include <QProgressBar>

#include "ui/framework/base_form.h"

namespace kivu::kui {

class TfrmProgressDlg : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmProgressDlg(QWidget* aOwner = nullptr);
  void SetTitle(const QString& aTitle) { setWindowTitle(aTitle); }
  void SetStatus(const QString& aStatus);
  void SetProgress(int aValue);
  // A value of 0 or less hides the second bar.
  void SetProgress2(int aValue);

  QLabel* StatusLabel() const { return FStatus; }
  QProgressBar* Bar1() const { return FBar1; }
  QProgressBar* Bar2() const { return FBar2; }

private:
  QLabel* FStatus;
  QProgressBar* FBar1;
  QProgressBar* FBar2;
};

}  // namespace kivu::kui
