#pragma once
// The "DB Option Cost Analysis" result page: for the person shown, every
// visible payout option of the defined-benefit account with its benefit at
// retirement and after 5 to 20 years, the income accumulated by then and its
// cost against the primary option (tab "Overview"); and a year-by-year
// comparison of two chosen options with the difference in income,
// accumulated and grown at a rate of return (tab "Detail Analysis"). The
// chosen pair is kept per client, the display options and the rate are the
// adviser's settings.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gap_core/results/db_compare_option_lists.h"
#include "gap_core/results/db_cost_analysis.h"
#include "gap/results/frame/db_calc_base_frame.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace kivu {

class TDBOptionCostYearsDS;
class TdmCostOfDBOptionPrint;

namespace kui {
class GridModel;
class GridView;
}  // namespace kui

class TframeDBCompareOptions : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TframeDBCompareOptions(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                         TdmDBCalcs* aPenCalcs);
  ~TframeDBCompareOptions() override;

  static int ClassPageOrder() { return 450; }
  static std::string ClassDescrip() {
    return "Calculates the potential lifetime cost of taking a survivor benefit option that has a lower income for "
           "the client, but typically has a higher income for the surviving spouse.";
  }
  static std::string ClassPageName() { return "DB Option Cost Analysis"; }
  static TGapPageType ClassPageType() { return gptDBTotalCostOfOption; }
  static std::string CalcReportPageName() { return "Gap_DBOptionCost"; }
  static std::string ImageBaseName(TCalcImageSize) { return "BALANCE"; }
  static bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs);
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void LoadData() override;
  void SaveData() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void SetWorkingWith(TClientSpouse aValue) override;
  void UpdateDisplay(TPensionActionState aState) override;
  bool DataChanged() const override { return FDataChanged; }
  bool UsesDockSite() const override { return true; }
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  bool GetReportGraphic(TKIVUReportGraphic&) override { return false; }
  void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;

  void RefreshAll();
  void FillPrimaryOptions();
  void FillSecondaryOptions();
  void UpdateDetailCalcs();
  void UpdateOverviewCalcs();

  // The options kept for the person: primary and alternative.
  const std::string& StoredPrimary(TClientSpouse aCS) const { return FSettings[aCS].Primary; }
  const std::string& StoredAlternative(TClientSpouse aCS) const { return FSettings[aCS].Alternative; }

  const TDBCostAnalysisOverview& OverviewCalcs() const { return *FOverviewCalcs; }
  const TDBCostAnalysisCalc& DetailCalcs() const { return *FDetailCalcs; }
  TdmCostOfDBOptionPrint& PrintData() const { return *FdmPrint; }
  QTabWidget* Tabs() const { return FTabs; }
  kui::GridView* OverviewGrid() const { return FOverviewGrid; }
  kui::GridModel* OverviewModel() const { return FOverviewModel.get(); }
  kui::GridView* DetailGrid() const { return FDetailGrid; }
  QComboBox* PrimaryOption() const { return FPrimary; }
  QComboBox* SecondaryOption() const { return FSecondary; }
  QDoubleSpinBox* ROR() const { return FROR; }
  QGroupBox* RORGroup() const { return FRORGroup; }
  QRadioButton* OverviewValuesMonthly() const { return FMonthly; }
  QRadioButton* OverviewValuesAnnual() const { return FAnnual; }
  QCheckBox* DetailIncludeROR() const { return FIncludeROR; }
  QLabel* ErrorLabel() const { return FError; }
  // For tests: runs at the start of every refresh.
  std::function<void()> OnRefresh;

private:
  struct TOptionPair {
    std::string Primary;
    std::string Alternative;
  };
  using TSelectOptions = std::function<TDBOptionList(const TDBAccount&, const std::string& aWanted)>;
  // Fills the list from the selection for the wanted name (the list's text,
  // else the name kept) and keeps its choice.
  void FillOptionList(QComboBox& aCombo, std::string& aStored, const TSelectOptions& aSelect);
  void ShowError(const std::string& aText);

  std::unique_ptr<TDBCostAnalysisOverview> FOverviewCalcs;
  std::unique_ptr<TDBCostAnalysisCalc> FDetailCalcs;
  std::unique_ptr<TDBOptionCostYearsDS> FGridCDS;
  std::unique_ptr<TdmCostOfDBOptionPrint> FdmPrint;
  std::unique_ptr<kui::GridModel> FOverviewModel;
  std::unique_ptr<kui::GridModel> FDetailModel;
  std::array<TOptionPair, 2> FSettings;
  std::vector<bool> FExpandedGroupRows;
  bool FDataChanged = false;
  int FInitializing = 0;
  int FLoading = 0;
  QTabWidget* FTabs = nullptr;
  QLabel* FError = nullptr;
  kui::GridView* FOverviewGrid = nullptr;
  kui::GridView* FDetailGrid = nullptr;
  QComboBox* FPrimary = nullptr;
  QComboBox* FSecondary = nullptr;
  QDoubleSpinBox* FROR = nullptr;
  QGroupBox* FRORGroup = nullptr;
  QRadioButton* FMonthly = nullptr;
  QRadioButton* FAnnual = nullptr;
  QCheckBox* FIncludeROR = nullptr;
};

void RegisterDBCompareOptionsPage();

}  // namespace kivu
