#pragma once
// The TSP input page of one person: the account configuration, the loan,
// the pre-tax and Roth contribution groups with their future changes and
// increases, and each account's distribution panel. Every editor is bound to
// a column of the person's row; the rules live in tsp_page_rules.h and the
// copy into the person's TSP pair in tsp_page_values.h. Stored values that
// lie outside their editor's range reach the projection corrected and show
// in the data check; they are written to the row only when the adviser edits
// the page or saves. One page per person: TframeFedClientTSP and
// TframeFedSposueTSP.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/tsp_fund_detail.h"
#include "gap_core/input/tsp_page_values.h"

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DBFieldDataSet;
class DateEdit;
class FieldLink;
class LayoutControl;
class LayoutElement;
class LayoutGroup;
class LayoutItem;
class SpinEdit;
class ValueEdit;
}  // namespace kui

class TDBDataSet;
class TDefaultSetup;
class TTSPFundGrids;
class TFederalAccount;
class TframeFedBaseTSP;

// The TSP annuity window: shows the options of one account of the page's
// person and gives the option the adviser chose, if any.
using TTSPAnnuityValuesWindow =
    std::function<std::optional<int>(TframeFedBaseTSP& aPage, TTSPActTaxType aActType, TClientSpouse aCS)>;
void SetTSPAnnuityValuesWindow(TTSPAnnuityValuesWindow aWindow);
// Shows the TSP historical returns window modally ("View Historical Data...").
using TTSPHistoryWindow = std::function<void(TframeFedBaseTSP& aPage)>;
void SetTSPHistoryWindow(TTSPHistoryWindow aWindow);

class TframeFedBaseTSP : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFedBaseTSP(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, TClientSpouse aCS);
  ~TframeFedBaseTSP() override;

  static constexpr int kHelpContext = 63900;
  static std::string CaptionFor(TClientSpouse aCS);
  static bool AvailableFor(const TRetireCalcs* aRetireCalcs, TClientSpouse aCS);
  static bool VisibleFor(const TRetireCalcs* aRetireCalcs, TClientSpouse aCS);
  TClientSpouse CS() const { return FCS; }

  void DoLoadPensionPlan() override;
  void ClearDataErrors() override;
  void LoadData() override;
  void SaveData() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void SetupChanged(const TSetupChangedDataSet& aDataChanged) override;

  // The annuity combo's edit button (pre-tax or Roth).
  void ShowAnnuityValues(TTSPActTaxType aActType);
  // The values the page hands over, as the row holds them now.
  TTSPPageValues PageValues() const;
  // The fund detail the allocation tables hold now.
  TTSPFundDetail FundDetail() const;
  QComboBox* dbicbFundMethods() const { return FFundMethods; }
  // "TSP Rates of Return" of the fund detail mode and its menu.
  QToolButton* btnRatesOfReturn() const { return FRatesOfReturn; }
  QMenu* dxbpumTSPRates() const { return FRatesMenu; }
  void ViewHistoricalData();
  // Expired lifecycle funds in the chosen model or its mix, and their move
  // to "L Income" (the button).
  bool HasExpiredLifeCycleFunds() const;
  void MoveExpiredLifeCycleFunds();
  QPushButton* btnMoveExpiredLifeCycleFunds() const { return FMoveExpired; }
  // The G/F/C/S/I and lifecycle allocation grids of the fund detail mode.
  TTSPFundGrids* grdFedTSP() const { return FGrids; }
  // "Update Historical Rates of Return": the whole history from the server.
  void UpdateHistoricalData();
  // The corrections waiting to be written to the row.
  const std::vector<std::pair<std::string, double>>& PendingCorrections() const { return FPending; }

  // Named parts, for the window and tests.
  kui::LayoutControl* lcTSP() const { return FLayout; }
  // The element of the layout with the name (items and groups).
  kui::LayoutElement* Element(const char* aName) const;
  // Whether the control's item is shown.
  bool Shown(const QWidget* aControl) const;
  QComboBox* dbicbContribMethod() const { return FContribMethod; }
  QCheckBox* dbchkIncludeRothAccount() const { return FIncludeRoth; }
  QComboBox* dbicbTSPRORMethod() const { return FRORMethod; }
  QCheckBox* dbchkHasTSPLoan() const { return FHasLoan; }
  kui::CurrencyEdit* dbcurTSPLoanPayment() const { return FLoanPayment; }
  kui::SpinEdit* dbspnTSPLoanNumPayments() const { return FLoanNumPayments; }
  kui::SpinEdit* dbcurTSPLoanPercentRoth() const { return FLoanPercentRoth; }
  kui::SpinEdit* dbspnPreTaxPercentOfMax() const { return FPercentOfMax; }

  // One account's controls (pre-tax or Roth).
  struct TSide {
    kui::CurrencyEdit* Balance = nullptr;
    kui::SpinEdit* Percent = nullptr;
    kui::CurrencyEdit* Dollar = nullptr;
    kui::SpinEdit* AccumROR = nullptr;
    QCheckBox* ChangeFuture = nullptr;
    kui::SpinEdit* YearsBeforeChange = nullptr;
    QComboBox* FutureMethod = nullptr;
    kui::SpinEdit* FuturePercent = nullptr;
    kui::CurrencyEdit* FutureDollar = nullptr;
    QComboBox* IncMethod = nullptr;
    kui::SpinEdit* IncPercent = nullptr;
    kui::SpinEdit* IncPercentage = nullptr;
    kui::CurrencyEdit* IncDollar = nullptr;
    QComboBox* LimitMethod = nullptr;
    kui::SpinEdit* NumYears = nullptr;
    kui::CurrencyEdit* MaxIncDollar = nullptr;
    kui::SpinEdit* MaxIncPercent = nullptr;
    QCheckBox* HasMaxContrib = nullptr;
    kui::CurrencyEdit* MaxContribDollar = nullptr;
    kui::SpinEdit* MaxContribPercent = nullptr;
    // The distribution panel.
    QComboBox* DistMethod = nullptr;
    QComboBox* AnnuityID = nullptr;
    QToolButton* AnnuityEdit = nullptr;
    kui::DateEdit* AnnuityOtherDOB = nullptr;
    kui::SpinEdit* PayoutROR = nullptr;
    kui::CurrencyEdit* AnnuityRate = nullptr;
    QComboBox* ReduceMethod = nullptr;
    kui::SpinEdit* ReduceValue = nullptr;
    QComboBox* AssetAlloc = nullptr;
    QComboBox* TimeHorz = nullptr;
    kui::SpinEdit* PayoutPercent = nullptr;
    kui::CurrencyEdit* PayoutDollar = nullptr;
    QComboBox* StartMethod = nullptr;
    kui::DateEdit* StartDate = nullptr;
    kui::SpinEdit* StartValue = nullptr;
    QComboBox* TaxTierInclusion = nullptr;
    kui::SpinEdit* TierCount = nullptr;
    kui::SpinEdit* TierValue = nullptr;
    QComboBox* TierPriority = nullptr;
  };
  const TSide& PreTax() const { return FSides[0]; }
  const TSide& Roth() const { return FSides[1]; }

private:
  // The allocation models one can choose, and the stored one.
  void FillFundMethods();
  struct TLink;
  TDBDataSet* Row() const;
  bool HasRow() const;
  std::optional<double> Stored(const std::string& aColumn) const;
  TTSPRowReader Reader() const;
  TTSPPageContext Context() const;
  TFederalAccount* Account() const;
  bool PlanIsFederal() const;
  void BuildLayout();
  void BuildSide(int aSide, kui::LayoutGroup& aGroup);
  void BuildPayoutPanel(int aSide, kui::LayoutGroup& aGroup);
  void FillPayoutMethods();
  void FillAnnuityOptions(bool aSpousesDOBValid);
  void Bind(QWidget* aEditor, const char* aColumn);
  void LoadEditors();
  void UserEdited(QWidget* aEditor);
  void WritePending();
  void Show(const QWidget* aControl, bool aVisible);
  void UpdateSide(int aSide, const TTSPPageValues& aValues);
  void UpdatePayout(int aSide, const TTSPPayoutRule& aRule);
  // The fund part of the refresh in the fund detail mode.
  void UpdateFundDetail(const TTSPPageValues& aValues);
  // The fund detail mode lays the settings out side by side and gathers both
  // distribution panels in their own group; otherwise each panel sits in its
  // account's group.
  void PlaceDistributionPanels(bool aDetail);
  // A value typed into a fund grid was posted.
  void FundGridEdited();

  TClientSpouse FCS;
  TDefaultSetup* FDefaults = nullptr;
  std::unique_ptr<kui::DBFieldDataSet> FPerson;
  std::vector<std::unique_ptr<TLink>> FLinks;
  kui::LayoutControl* FLayout = nullptr;
  QComboBox* FFundMethods = nullptr;
  QToolButton* FRatesOfReturn = nullptr;
  QMenu* FRatesMenu = nullptr;
  QPushButton* FMoveExpired = nullptr;
  TTSPFundGrids* FGrids = nullptr;
  // The last hand-over in the fund detail mode found the allocation model.
  bool FFundFound = true;
  QComboBox* FContribMethod = nullptr;
  QCheckBox* FIncludeRoth = nullptr;
  QComboBox* FRORMethod = nullptr;
  QCheckBox* FHasLoan = nullptr;
  kui::CurrencyEdit* FLoanPayment = nullptr;
  kui::SpinEdit* FLoanNumPayments = nullptr;
  kui::SpinEdit* FLoanPercentRoth = nullptr;
  kui::SpinEdit* FPercentOfMax = nullptr;
  TSide FSides[2];
  std::vector<std::pair<std::string, double>> FPending;
  bool FHasSPouseDOB = false;
  bool FUpdatedTSPAnnuities = false;
  int FAssigning = 0;
  int FUpdating = 0;
};

class TframeFedClientTSP : public TframeFedBaseTSP {
  Q_OBJECT
public:
  TframeFedClientTSP(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFedBaseTSP(aOwner, aRetireCalcs, aPenData, csClient) {}
  static std::string ClassGetCaption() { return CaptionFor(csClient); }
  static int ClassGetOrder() { return 26; }
  static TClientSpouse ClassCS() { return csClient; }
  static bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs) { return AvailableFor(aRetireCalcs, csClient); }
  static bool ClassPageVisible(const TRetireCalcs* aRetireCalcs) { return VisibleFor(aRetireCalcs, csClient); }
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

// The class name keeps its historical spelling.
class TframeFedSposueTSP : public TframeFedBaseTSP {
  Q_OBJECT
public:
  TframeFedSposueTSP(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFedBaseTSP(aOwner, aRetireCalcs, aPenData, csSpouse) {}
  static std::string ClassGetCaption() { return CaptionFor(csSpouse); }
  static int ClassGetOrder() { return 36; }
  static TClientSpouse ClassCS() { return csSpouse; }
  static bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs) { return AvailableFor(aRetireCalcs, csSpouse); }
  static bool ClassPageVisible(const TRetireCalcs* aRetireCalcs) { return VisibleFor(aRetireCalcs, csSpouse); }
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

}  // namespace kivu
