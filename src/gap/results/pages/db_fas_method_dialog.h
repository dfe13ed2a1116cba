#pragma once
// The small window in which the user chooses how a defined-benefit account's
// final average salary is estimated: the rounding or the exact calculation,
// or a value typed in. It is not modal: it drops down under the control that
// opened it, closes itself on OK, Cancel, Escape or when it loses the focus,
// and is freed when closed. The caller learns the outcome from OnClosed.
#include <functional>

#include "model/model_enums.h"
#include "ui/framework/base_form.h"

class QLabel;
class QRadioButton;

namespace kivu {

class TDBAccount;
namespace kui {
class CurrencyEdit;
}

// A final-average-salary editor: whole currency units from 0 to 9,999,999,
// never empty.
void ConfigureFASEditor(kui::CurrencyEdit& aEdit, const char* aDisplayFormat);

class TfrmDBFASMethod : public TKIVUBaseForm {
  Q_OBJECT
public:
  TfrmDBFASMethod(QWidget* aOwner, TDBAccount& aDBAct);
  ~TfrmDBFASMethod() override;

  // Shows the window with its top-left corner under the control's
  // bottom-left corner, kept inside the desktop.
  void ShowUnder(QWidget* aControl);

  bool DataChanged() const { return FDataChanged; }
  TDBAccount& DBAct() const { return FDBAct; }
  // Runs once when the window closes, before it is freed.
  std::function<void(TfrmDBFASMethod&)> OnClosed;

  // ---- What the window shows (read by tests) ----
  QRadioButton* MethodButton(TDBFASMethod aMethod) const;
  QLabel* SimpleValue() const { return FSimpleValue; }
  QLabel* ExactValue() const { return FExactValue; }
  kui::CurrencyEdit* ManualValue() const { return FManualValue; }
  TDBFASMethod CheckedMethod() const;

  void OkClick();
  void CancelClick();

protected:
  bool event(QEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  void DoClose(TCloseAction& aAction) override;

private:
  void UpdateEnabled();

  TDBAccount& FDBAct;
  bool FDataChanged = false;
  bool FClosedReported = false;
  QRadioButton* FSimple = nullptr;
  QRadioButton* FExact = nullptr;
  QRadioButton* FManual = nullptr;
  QLabel* FSimpleValue = nullptr;
  QLabel* FExactValue = nullptr;
  kui::CurrencyEdit* FManualValue = nullptr;
};

}  // namespace kivu
