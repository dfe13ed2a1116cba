#pragma once
// The two windows of the federal plan page that describe civilian service
// needing a payment before it counts: the deposit for service without
// retirement deductions and the redeposit of refunded contributions. Each
// edits the person's row, copies it into the account's deposit object and
// shows the creditable service, the cost and the pension without and with
// the payment.
#include <functional>
#include <vector>

#include "gap_core/input/fed_plan_rules.h"
#include "gap/input/pages/fed_tool_window.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class QPushButton;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DateEdit;
class SpinEdit;
class ValueEdit;
}  // namespace kui

class TDBDataSet;
class TFedBaseDeposit;
class TFederalAccount;
class TRetirePerson;

class TfrmFedBaseDeposit : public TfrmFedToolWindow {
  Q_OBJECT
public:
  TfrmFedBaseDeposit(QWidget* aOwner, TDBDataSet& aPersonData, TRetirePerson* aPerson, bool aRedeposit);

  // The row's inputs -> the account's deposit object (a federal
  // defined-benefit account only).
  void AssignCalcValues();
  // Titles, captions and limits, then the values; closes at once without a
  // federal defined-benefit account.
  void DoShow();
  void UpdateValues();

  QCheckBox* ActiveBox() const { return FActive; }
  QCheckBox* MadeBox() const { return FMade; }
  kui::DateEdit* StartDate() const { return FStart; }
  kui::DateEdit* EndDate() const { return FEnd; }
  kui::CurrencyEdit* Amount() const { return FAmount; }
  kui::DateEdit* PaymentDate() const { return FPayment; }
  kui::DateEdit* RefundDate() const { return FRefund; }
  QComboBox* RORMethod() const { return FRORMethod; }
  QGroupBox* InterestGroup() const { return FInterestGroup; }
  QGroupBox* ErrorGroup() const { return FErrorGroup; }
  QGroupBox* CalculationsGroup() const { return FCalcGroup; }
  QLabel* ErrorText() const { return FErrorText; }
  // The results in display order: service without, service, total service,
  // initial, interest, total.
  std::vector<QLabel*> ResultLabels() const { return FResults; }
  QTableWidget* Comparison() const { return FComparison; }
  const std::vector<QLabel*>& Notes() const { return FNotes; }

protected:
  void BeforeDeactivate() override;

private:
  TFederalAccount* Account() const;
  TFedBaseDeposit* Deposit() const;
  void LoadEditors();
  void WriteEditors();
  void Edited();
  void ShowView(const TFedDepositView& aView);

  TDBDataSet& FRow;
  TRetirePerson* FPerson;
  bool FRedeposit;
  bool FLoading = false;
  // The editors hold the row's values (they are written back only then).
  bool FLoaded = false;
  QCheckBox* FActive = nullptr;
  QCheckBox* FMade = nullptr;
  kui::DateEdit* FStart = nullptr;
  kui::DateEdit* FEnd = nullptr;
  kui::CurrencyEdit* FAmount = nullptr;
  kui::DateEdit* FPayment = nullptr;
  kui::DateEdit* FRefund = nullptr;
  QComboBox* FRORMethod = nullptr;
  kui::SpinEdit* FCustomROR = nullptr;
  QLabel* FCustomRORCaption = nullptr;
  QLabel* F20YearLine = nullptr;
  QLabel* FNeeded = nullptr;
  QLabel* FNeededCaption = nullptr;
  QGroupBox* FInputGroup = nullptr;
  QGroupBox* FInterestGroup = nullptr;
  QGroupBox* FErrorGroup = nullptr;
  QGroupBox* FCalcGroup = nullptr;
  QTabWidget* FPages = nullptr;
  QLabel* FErrorText = nullptr;
  std::vector<QLabel*> FResults;
  QTableWidget* FComparison = nullptr;
  std::vector<QLabel*> FNotes;
  QWidget* FNotesBox = nullptr;
};

class TfrmFedDeposit : public TfrmFedBaseDeposit {
  Q_OBJECT
public:
  TfrmFedDeposit(QWidget* aOwner, TDBDataSet& aPersonData, TRetirePerson* aPerson)
      : TfrmFedBaseDeposit(aOwner, aPersonData, aPerson, false) {}
};

class TfrmFedRedeposit : public TfrmFedBaseDeposit {
  Q_OBJECT
public:
  TfrmFedRedeposit(QWidget* aOwner, TDBDataSet& aPersonData, TRetirePerson* aPerson)
      : TfrmFedBaseDeposit(aOwner, aPersonData, aPerson, true) {}
};

}  // namespace kivu
