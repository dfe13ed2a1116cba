#pragma once
// The "Retirement Budget" result page: the budgeted expenses of the
// retirement years as stacked bars per year, a pie of the average of all
// years or a pie of one year; by item, category or priority; in average
// monthly money, annual money or percent of the year's expense. The choices
// are the stored budget settings. A click on a bar opens the pie of that
// year; hovering over a legend entry outlines its bars. It draws the six
// report pictures "Budget{Bar|Pie}{Items|Categories|Priorities}".
#include <memory>
#include <string>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/results/retire_budget_chart.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace kivu {

namespace kui::charts {
class Chart;
}  // namespace kui::charts

class TRetireBudgetSetup;

class TfrmRetireBudget : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmRetireBudget(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                   TdmDBCalcs* aPenCalcs);
  ~TfrmRetireBudget() override;

  static int ClassPageOrder() { return 900; }
  static std::string ClassDescrip() { return "Display details about the budget in retirement."; }
  static std::string ClassPageName() { return "Retirement Budget"; }
  static TGapPageType ClassPageType() { return gptBudget; }
  static std::string CalcReportPageName() { return "RetireBudget"; }
  static bool ClassAdvancedOnly() { return true; }
  static std::string ImageBaseName(TCalcImageSize) { return "RETIRE_BUDGET"; }
  // Only for a projection whose income need is the budget.
  static bool GetShowPage(TClientSpouse aCS, TPensionActionState aState, const TRetireCalcs* aCalcs);
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  bool UsesDockSite() const override { return true; }
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  void AfterCreate() override;
  void UpdateDisplay(TPensionActionState aState) override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;

  // Rebuilds the chart from nothing with the stored choices.
  void RefreshChart();
  // Checks the radio of each stored choice.
  void LoadDisplayOptions();
  // A bar of a year was clicked: the pie of that year.
  void BudgetSeriesClick(int aValueIndex);
  // The legend entry under the mouse (-1: none) outlines its bar series.
  void LegendHover(int aItem);

  kui::charts::Chart& chrtBudget() const;
  kui::charts::ChartView* ChartView() const { return FView; }
  QWidget* liPieYear() const { return FPieYear; }
  QSlider* tbarPieYear() const { return FTrackBar; }
  QWidget* lctrlDisplayOptions() const { return FOptions; }
  kui::DockPanel* dpnlDisplayOptions() const { return FdpnlDisplayOptions; }
  QRadioButton* lrbChartTypeMultiBar() const { return FTypeBar; }
  QRadioButton* lrbChartTypePieAllYears() const { return FTypePieAll; }
  QRadioButton* lrbChartTypePieSingleYear() const { return FTypePieYear; }
  QRadioButton* lrbDisplayValueAvgMonthlyExpenses() const { return FValueMonthly; }
  QRadioButton* lrbDisplayValueAnnualExpenses() const { return FValueAnnual; }
  QRadioButton* lrbDisplayValuePercentOfAnnualExpense() const { return FValuePercent; }
  QRadioButton* lrbChartContentItemValues() const { return FContentItems; }
  QRadioButton* lrbChartContentCategoryValues() const { return FContentCategories; }
  QRadioButton* lrbChartContentPriorityValues() const { return FContentPriorities; }
  TRetireBudgetSetup& BudgetConfig() const { return *FBudgetConfig; }
  const TRetireBudgetColors& Colors() const { return FColors; }
  const TBudgetChartModel& Model() const { return FModel; }
  int AntClickedIndex() const { return FAntClickedIndex; }

private:
  void lrbChartTypeMultiBarClick();
  void lrbDisplayValueAvgMonthlyExpensesClick();
  void ClearSeriesHighlight();
  void DrawModel();
  QGroupBox* AddOptionGroup(const char* aName, const char* aCaption, QRadioButton*& aFirst, QRadioButton*& aSecond,
                            QRadioButton*& aThird, const char* const aNames[3], const char* const aCaptions[3]);

  std::unique_ptr<TRetireBudgetSetup> FOwnBudgetConfig;
  TRetireBudgetSetup* FBudgetConfig = nullptr;
  int FLoading = 0;
  int FAntClickedIndex = -1;
  TRetireBudgetColors FColors;
  TBudgetChartModel FModel;
  kui::DockPanel* FdpnlDisplayOptions = nullptr;
  kui::charts::ChartView* FView = nullptr;
  QWidget* FPieYear = nullptr;
  QSlider* FTrackBar = nullptr;
  QWidget* FOptions = nullptr;
  QRadioButton* FTypeBar = nullptr;
  QRadioButton* FTypePieAll = nullptr;
  QRadioButton* FTypePieYear = nullptr;
  QRadioButton* FValueMonthly = nullptr;
  QRadioButton* FValueAnnual = nullptr;
  QRadioButton* FValuePercent = nullptr;
  QRadioButton* FContentItems = nullptr;
  QRadioButton* FContentCategories = nullptr;
  QRadioButton* FContentPriorities = nullptr;
};

void RegisterRetireBudgetPage();

}  // namespace kivu
