#pragma once
// The defined-contribution editors of the retirement plan page and the
// cash-balance payout section of a defined-benefit plan: built into the
// page's layout groups, loaded from and saved to the person's row, laid out
// by the rules of plan_dc_rules.h, and read as the values the projection
// takes. With "/debug" the pre-tax account's projected balance shows with a
// button that opens the accumulation grid window.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/model_enums.h"
#include "gap/entry/frames/act_accum_grid.h"
#include "gap_core/input/plan_dc_rules.h"
#include "gap_core/input/plan_dc_values.h"

class QComboBox;
class QPushButton;
class QTimer;
class QWidget;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DateEdit;
class LayoutControl;
class LayoutGroup;
class LayoutItem;
class SpinEdit;
}  // namespace kui

class TDataSetField;
class TDBAccount;
class TDBDataSet;
class TDCAccount;
class TfrmActAccumGrid;
class TPensionConfig;
class TQGRetireBalances;
class TRetireCalcs;
class TRetirePlanContribLayoutEditor;

// What the editors need of their page.
struct TPlanDCEditorsHost {
  std::function<bool()> Loading;
  // An edit: the page's DoDataChanged(false).
  std::function<void()> DataChanged;
  std::function<void()> UpdateControls;
  // A contribution editor changed: leaving the page saves the row.
  std::function<void()> ContribChanged;
};

// One distribution section's editors and the columns they are bound to.
struct TPlanPayoutSection {
  TDCPayoutSection Kind = TDCPayoutSection::PreTax;
  std::string Prefix;
  kui::LayoutGroup* Group = nullptr;
  QComboBox* Method = nullptr;
  kui::SpinEdit* Rate = nullptr;
  QComboBox* ReduceMethod = nullptr;
  kui::SpinEdit* ReduceValue = nullptr;
  QComboBox* AssetAlloc = nullptr;
  QComboBox* TimeHorz = nullptr;
  kui::SpinEdit* Percent = nullptr;
  kui::SpinEdit* Dollar = nullptr;
  QComboBox* StartMethod = nullptr;
  kui::SpinEdit* StartValue = nullptr;
  kui::DateEdit* StartDate = nullptr;
  QComboBox* TaxInclusion = nullptr;
  kui::SpinEdit* TaxCount = nullptr;
  kui::SpinEdit* TaxValue = nullptr;
  QComboBox* TaxPriority = nullptr;
  // The rate editor holds the annuity item.
  bool AnnuityItem = false;
};

class TPlanDCEditors : public QObject {
  Q_OBJECT
public:
  TPlanDCEditors(QWidget* aPage, kui::LayoutControl* aLayout, TRetireCalcs* aCalcs, TClientSpouse aCS,
                 TPensionConfig* aConfig, TPlanDCEditorsHost aHost);
  ~TPlanDCEditors() override;

  void Load(TDBDataSet& aRow);
  // Writes each column only when it differs; the Roth columns only with a Roth account.
  void Save(TDBDataSet& aRow, bool aHasRoth);
  // The defined-contribution layout for the person's account.
  void UpdateDCControls(TDCAccount& aAct, TDBDataSet* aRow);
  // The cash-balance section of a defined-benefit plan (hidden without active cash accounts).
  void UpdateCashControls(TDBAccount* aAct, TDBDataSet* aRow);
  TPlanPageDCValues DCValues(TDCAccount& aAct) const;
  // The contribution methods of both accounts and the pre-tax share of the
  // maximum as the account holds them: the plan's configuration script may
  // set them, and the page's values then keep them.
  void TakeContributionMethods(const TDCAccount& aAct);
  TPlanPageCashValues CashValues(const TDBAccount& aAct) const;
  static bool HasActiveCashAccounts(const TDBAccount& aAct);

  // "/debug": the projected-balance lines show "-" until the timer fires.
  void RestartProjectedBalances();
  void UpdateProjectedBalances();
  void OpenAccumGrid();
  void CloseAccumGrid();
  TfrmActAccumGrid* AccumGrid() const { return FAccumGrid; }
  QTimer* tmrUpdateCalcs() const { return FCalcsTimer; }
  bool TransferCheckEnabled() const { return FTransferCheckEnabled; }

  TRetirePlanContribLayoutEditor* EditPreTaxContrib() const { return FEditPreTaxContrib; }
  TRetirePlanContribLayoutEditor* EditRothContrib() const { return FEditRothContrib; }
  const TPlanPayoutSection& PreTaxPayout() const { return FPreTax; }
  const TPlanPayoutSection& RothPayout() const { return FRoth; }
  const TPlanPayoutSection& CashPayout() const { return FCash; }
  QComboBox* ProfitSharingClass() const { return FProfitSharing; }
  QComboBox* TargetAct() const { return FTargetAct; }
  QPushButton* RetireBalanceButton() const { return FBalanceButton; }
  kui::CurrencyEdit* RothBalance() const { return FRothBalance; }
  kui::SpinEdit* ERPercent() const { return FERPercent; }
  int CashBalanceLines() const { return static_cast<int>(FCashLines.size()); }
  const TQGRetireBalances& CashBalanceLine(int aIndex) const { return *FCashLines[static_cast<size_t>(aIndex)]; }

private:
  TPlanPayoutSection BuildPayoutSection(kui::LayoutGroup* aParent, TDCPayoutSection aKind, const char* aPrefix);
  void BuildTransfer(kui::LayoutGroup* aParent);
  void LoadSection(TPlanPayoutSection& s, TDBDataSet& aRow);
  void SaveSection(const TPlanPayoutSection& s, TDBDataSet& aRow);
  void ApplySection(TPlanPayoutSection& s, const TDCPayoutLayout& r);
  TDCPayoutInput SectionInput(const TPlanPayoutSection& s, int aMethod) const;
  TDCPayoutEditors SectionEditors(const TPlanPayoutSection& s) const;
  TDCPayoutDefaults PayoutDefaults() const;
  // The method in force of a section, written back to the list (and row) when replaced.
  int EffectiveMethod(TPlanPayoutSection& s, bool aTakeDefault, TDBDataSet* aRow);
  void FillMethodList(QComboBox* aList);
  void FillTransferTargets(TDCAccount& aAct);
  bool TaxBrackets() const;
  bool Loading() const { return FLoadingDepth > 0 || (FHost.Loading && FHost.Loading()); }
  void Edited(bool aUpdate = true);
  void ContribEdited();
  void show(const char* aName, bool aVisible);

  QWidget* FPage;
  kui::LayoutControl* FLayout;
  TRetireCalcs* FCalcs;
  TClientSpouse FCS;
  TPensionConfig* FConfig;
  TPlanDCEditorsHost FHost;
  int FLoadingDepth = 0;
  TDCAccount* FAct = nullptr;

  kui::LayoutItem* FAccumRORLabel = nullptr;
  QComboBox* FProfitSharing = nullptr;
  kui::SpinEdit* FERMatchPercent = nullptr;
  kui::SpinEdit* FERMatchMax = nullptr;
  kui::SpinEdit* FERPercent = nullptr;
  TRetirePlanContribLayoutEditor* FEditPreTaxContrib = nullptr;
  TRetirePlanContribLayoutEditor* FEditRothContrib = nullptr;
  kui::LayoutItem* FPreTaxHasLoan = nullptr;
  kui::SpinEdit* FPreTaxLoanPayments = nullptr;
  kui::CurrencyEdit* FPreTaxLoanPayment = nullptr;
  kui::CurrencyEdit* FRothBalance = nullptr;
  kui::SpinEdit* FRothAccumROR = nullptr;
  kui::LayoutItem* FRothAccumRORLabel = nullptr;
  kui::LayoutItem* FRothHasLoan = nullptr;
  kui::SpinEdit* FRothLoanPayments = nullptr;
  kui::CurrencyEdit* FRothLoanPayment = nullptr;
  TPlanPayoutSection FPreTax;
  TPlanPayoutSection FRoth;
  TPlanPayoutSection FCash;
  kui::LayoutItem* FUseCashBalance = nullptr;
  QWidget* FCashBalancesHost = nullptr;
  std::vector<std::unique_ptr<TQGRetireBalances>> FCashLines;
  kui::LayoutItem* FTransferFunds = nullptr;
  bool FTransferCheckEnabled = false;
  kui::SpinEdit* FTransferStartAge = nullptr;
  kui::SpinEdit* FTransferYears = nullptr;
  QComboBox* FTransferMethod = nullptr;
  kui::SpinEdit* FTransferBracket = nullptr;
  kui::CurrencyEdit* FTransferValue = nullptr;
  QComboBox* FTargetAct = nullptr;
  kui::SpinEdit* FTransferIncBefore = nullptr;
  kui::SpinEdit* FTransferIncDuring = nullptr;
  std::string FRememberedTarget;
  QPushButton* FBalanceButton = nullptr;
  QTimer* FCalcsTimer = nullptr;
  QPointer<TfrmActAccumGrid> FAccumGrid;
};

}  // namespace kivu
