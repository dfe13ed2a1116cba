#pragma once
// The federal part of the retirement plan page: the editors of the "Federal"
// group, the service lines that open the deposit, redeposit, unused sick
// leave and CSRS offset windows under their buttons, and the "CSRS/FERS
// Retirement Age Options" table. The page creates one set in its landed
// groups, loads and saves it with the person's row and hands its values to
// the account; the rules are in gap/input/fed_plan_rules.h.
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "gap_core/input/fed_plan_rules.h"

class QComboBox;
class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;
class QWidget;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DateEdit;
class LayoutControl;
class LayoutItem;
class SpinEdit;
class ValueEdit;
}  // namespace kui

class TDBDataSet;
class TFederalAccount;
class TFederalAddFundsQuickCalc;
class TfrmCSRSOffsetCalc;
class TfrmFedBaseDeposit;
class TfrmFedToolWindow;
class TRetirePerson;

class TFedPlanPageGroups : public QObject {
  Q_OBJECT
public:
  struct TContext {
    QWidget* Page = nullptr;
    kui::LayoutControl* Layout = nullptr;
    std::function<TRetirePerson*()> Person;
    std::function<TDBDataSet&()> Row;
    // Silences the change handlers while the page loads.
    std::function<bool()> Loading;
    // An input changed: the page assigns and updates.
    std::function<void()> Changed;
    // A service window closed: the page marks the person changed and assigns.
    std::function<void()> WindowClosed;
  };
  explicit TFedPlanPageGroups(TContext aContext);
  ~TFedPlanPageGroups() override;

  void Load();
  void Save();
  // The editors and the windows' columns as the account takes them.
  TPlanPageFederal Values() const;
  // Which editors show for the plan; the retirement types for the employment type.
  void UpdateControls(int aPlanID);
  // After the page assigned: the windows' values, the service lines, the
  // hourly-rate estimate and, when the page is the active one, the options table.
  void AfterAssign(bool aActivePage);
  void UpdateFedRetireTypes();
  // The list for the employment type with aChosen chosen (a stored
  // "Mandatory" of a regular employee stored as "Regular").
  void UpdateFedRetireTypes(std::optional<int> aChosen);

  // The service windows, created on first use.
  void OpenDeposit(bool aRedeposit);
  void OpenSickLeave();
  void OpenCSRSOffset();
  TfrmFedBaseDeposit* DepositWindow() const;
  TfrmFedBaseDeposit* RedepositWindow() const;
  TFederalAddFundsQuickCalc* SickLeaveWindow() const;
  TfrmCSRSOffsetCalc* CSRSOffsetWindow() const;

  QComboBox* dbicbFedEmpType() const { return FEmpType; }
  QComboBox* dbicbFedRetireType() const { return FRetireType; }
  QComboBox* dbicbFedRetireStartDistAt() const { return FStartMethod; }
  kui::SpinEdit* dbcurFedRetireDistStartAge() const { return FStartAge; }
  kui::DateEdit* dbdteFERSTransfer() const { return FTransferDate; }
  kui::CurrencyEdit* dbcurAnnualLeaveHourlyRate() const { return FHourlyRate; }
  QLabel* HourlyRateEstimate() const { return FHourlyEstimate; }
  QMenu* HourlyRateMenu() const { return FHourlyMenu; }
  QTableWidget* RetireOptions() const { return FOptions; }
  // The value of a service line: "CSRSOffset", "SickLeave", "Deposit", "Redeposit".
  QLabel* ServiceValue(const char* aLine) const;
  QToolButton* ServiceButton(const char* aLine) const;
  int HourlyRateMethod() const { return FHourlyMethod; }
  void SetHourlyRateMethod(int aMethod);

private:
  TFederalAccount* Account() const;
  kui::LayoutItem* Item(const char* aName) const;
  void BuildFederal();
  void BuildServiceLines();
  void BuildOptions();
  void Edited();
  void ShowUnder(TfrmFedToolWindow* aWindow, QWidget* aButton);
  void WindowDeactivated();
  void UpdateServiceTexts();
  void UpdateRetireOptions();

  TContext FContext;
  bool FLoading = false;
  int FHourlyMethod = 0;
  QComboBox* FEmpType = nullptr;
  QComboBox* FRetireType = nullptr;
  kui::SpinEdit* FCBPOYOS = nullptr;
  kui::DateEdit* FTransferDate = nullptr;
  kui::CurrencyEdit* FSSAge62 = nullptr;
  kui::SpinEdit* FLeaveHours = nullptr;
  kui::CurrencyEdit* FHourlyRate = nullptr;
  QLabel* FHourlyEstimate = nullptr;
  QMenu* FHourlyMenu = nullptr;
  kui::SpinEdit* FMilitaryUnpurchased = nullptr;
  kui::SpinEdit* FMilitaryPurchased = nullptr;
  kui::SpinEdit* FATCYears = nullptr;
  kui::SpinEdit* FATCMonths = nullptr;
  QComboBox* FStartMethod = nullptr;
  kui::SpinEdit* FStartAge = nullptr;
  QTableWidget* FOptions = nullptr;
  QPointer<TfrmFedBaseDeposit> FDeposit;
  QPointer<TfrmFedBaseDeposit> FRedeposit;
  QPointer<TFederalAddFundsQuickCalc> FSickLeave;
  QPointer<TfrmCSRSOffsetCalc> FOffset;
};

}  // namespace kivu
