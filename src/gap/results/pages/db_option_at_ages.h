#pragma once
// The "Option Values at Various Ages" result page: a person's
// defined-benefit account recalculated at up to nine retirement dates
// around the planned one, shown as a grid of values grouped by category
// (calculation values, plan comparisons, the primary option, each survivor
// option) and as a stacked bar chart of the monthly income per date.
#include <memory>
#include <string>
#include <vector>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/results/retirement_age_dates.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kivu {

class TDBOptionDisplayGridData;
class TdmDBOptionAtAges;

namespace kui {
class GridModel;
class GridView;
}  // namespace kui
namespace kui::charts {
class Chart;
class ChartView;
}  // namespace kui::charts

class TfrmDBCalcDBOptionAtAges : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcDBOptionAtAges(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                           TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcDBOptionAtAges() override;

  static int ClassPageOrder() { return 650; }
  static std::string ClassDescrip() {
    return "Illustrates the impact on the income from the pension plan of delaying retirement.";
  }
  static std::string ClassPageName() { return "Option Values at Various Ages"; }
  static TGapPageType ClassPageType() { return gptDBOptionsAtAges; }
  static std::string CalcReportPageName() { return "Gap_DBOptionsAtAges"; }
  static std::string ImageBaseName(TCalcImageSize) { return "VIEW_GRID"; }
  static bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs);
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void UpdateDisplay(TPensionActionState aState) override;
  void SetDirty(bool aValue) override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  bool UsesDockSite() const override { return true; }
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  void SkinChanged() override;
  void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  TdmDBOptionAtAges& PrintData() const { return *FdmDBOptionAtAges; }

  // Recalculates everything for the person; false when the person has no
  // defined-benefit plan. A failure shows the page's error state.
  bool UpdateDisplayValues(TClientSpouse aCS);
  void ApplyDisplayOptions();
  void ApplyChartOptions();
  // "Calculations", the comparison categories, the primary option, the survivor options.
  std::string CategoryCaption(int aCategory) const;

  TDBOptionDisplayGridData& GridData() const { return *FGridDS; }
  kui::GridView* Grid() const { return FGrid; }
  kui::charts::Chart& IncomeChart() const;
  QTabWidget* Tabs() const { return FTabs; }
  QLabel* ErrorLabel() const { return FError; }
  const std::vector<std::string>& Footnotes() const { return FFootnotes; }
  QGroupBox* FootnoteGroup() const { return FFootnoteGroup; }
  QSpinBox* YearsBeforeRetire() const { return FYearsBefore; }
  QSpinBox* YearsAfterRetire() const { return FYearsAfter; }
  QRadioButton* DisplayValuesMonthly() const { return FMonthly; }
  QRadioButton* DisplayValuesAnnual() const { return FAnnual; }
  QRadioButton* DisplayValuesMonthlyAndAnnual() const { return FBoth; }
  QCheckBox* Check(const QString& aName) const;
  // For tests: runs before each date is worked.
  std::function<void(TDateTime)> OnDate;

private:
  QCheckBox* AddCheck(QWidget* aParent, const char* aName, const char* aCaption);
  void FillChart(const TRetireAgeResult& aResult);
  void FillFootnotes();
  void ShowError(const std::string& aText);

  std::unique_ptr<TDBOptionDisplayGridData> FGridDS;
  std::unique_ptr<kui::GridModel> FModel;
  std::unique_ptr<TdmDBOptionAtAges> FdmDBOptionAtAges;
  TClientSpouse FShownCS = csClient;
  kui::GridView* FGrid = nullptr;
  kui::charts::ChartView* FChartView = nullptr;
  QTabWidget* FTabs = nullptr;
  QLabel* FError = nullptr;
  QGroupBox* FFootnoteGroup = nullptr;
  QRadioButton* FMonthly = nullptr;
  QRadioButton* FAnnual = nullptr;
  QRadioButton* FBoth = nullptr;
  QSpinBox* FYearsBefore = nullptr;
  QSpinBox* FYearsAfter = nullptr;
  QGroupBox* FPenaltyGroup = nullptr;
  std::vector<QCheckBox*> FChecks;
  int FLoading = 0;
  bool FShowPenaltyRowOnlyWhenValue = true;
  bool FShowDBPlanKeyYears = true;
  bool FLastChartUseSelectedDBOption = true;
  std::vector<std::string> FFootnotes;
  std::vector<std::string> FIncomeSeriesMarkText;
  std::vector<std::string> FIncreaseSeriesMarkText;
};

void RegisterDBOptionAtAgesPage();

}  // namespace kivu
