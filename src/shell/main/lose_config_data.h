#pragma once
// TfrmLoseConfigData, "Lose Configuration Data": asked at login when Shift
// and Ctrl are held, it lets the user start with default settings. The
// stored settings are replaced only when settings are next saved.
#include "ui/framework/base_form.h"

class QLineEdit;
class QPushButton;

namespace kivu {

class TfrmLoseConfigData : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmLoseConfigData(QWidget* aOwner = nullptr);
  // The user chose "&Lose Config Data".
  bool LoseData() const { return FLoseData; }
  QLineEdit* Edit() const { return edtConfirm; }
  QPushButton* LoseButton() const { return btnLose; }
  QPushButton* KeepButton() const { return btnKeep; }

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void CheckConfirmation();

  QLineEdit* edtConfirm;
  QPushButton* btnLose;
  QPushButton* btnKeep;
  bool FLoseData = false;
};

// Shows the dialog when Shift and Ctrl are held (Qt cannot tell the left
// keys from the right ones, so either counts); true for "lose".
bool AskLoseConfigData();

}  // namespace kivu
