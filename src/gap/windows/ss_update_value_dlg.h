#pragma once
// "Update Social Security Value": asks once what to do with a person's
// monthly value of the previous Social Security method now that the
// fixed-value methods need the value at full retirement age.
#include "ui/framework/base_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kivu {

class TfrmSSUpdateValue : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmSSUpdateValue(QWidget* aOwner = nullptr);

  bool UpdateCurrentValue() const;
  // The previous value goes in either case.
  bool ClearPreviousValue() const { return true; }
  bool DoForAllClients() const;

  QRadioButton* lrbUpdateNewValue() const { return FUpdateNewValue; }
  QRadioButton* lrbClearOldValueDoNotUpdate() const { return FClearOldValue; }
  QCheckBox* lcbDoForEveryone() const { return FDoForEveryone; }
  QPushButton* btnOK() const { return FOK; }
  QPushButton* btnCancel() const { return FCancel; }
  QLabel* lblHeader() const { return FHeader; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  void UpdateOKState();

  QLabel* FHeader;
  QRadioButton* FUpdateNewValue;
  QRadioButton* FClearOldValue;
  QCheckBox* FDoForEveryone;
  QPushButton* FOK;
  QPushButton* FCancel;
};

}  // namespace kivu
