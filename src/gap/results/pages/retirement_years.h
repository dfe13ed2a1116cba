#pragma once
// The "Retirement Years" result page: the projection year by year as a
// multi-year bar chart of incomes and balances (or the pie of one year) and,
// on its Grid tab, the retirement values grid, created the first time the
// tab shows. Side panels hold the display options, the chart configuration
// and the distribution priority editor. The page owns the print module of
// the retirement-years reports and draws the report graphics of its charts.
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/results/retire_years_chart.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSplitter;
class QTabWidget;

namespace kivu {

class TdmPensionMonthlyValuesPrint;
class TframeActDistPriorityEditor;
class TfrmPensionMonthlyValues;

class TfrmDBCalcRetirementYears : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcRetirementYears(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                            TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcRetirementYears() override;

  static int ClassPageOrder() { return 10; }
  static std::string ClassDescrip() {
    return "Illustrates in both a chart and a grid the income needs and the sources for each year of retirement.";
  }
  static std::string ClassPageName() { return "Retirement Years"; }
  static TGapPageType ClassPageType() { return gptRetireYears; }
  static std::string CalcReportPageName() { return "Gap_RetireYears"; }
  static std::string ImageBaseName(TCalcImageSize) { return "RETIRE_YEARS"; }
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  bool DataChanged() const override { return FDataChanged; }
  void SetDirty(bool aValue) override;
  bool UsesDockSite() const override { return true; }
  void LoadDockPanelStates() override {}
  void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  bool ShowReport(const std::vector<std::string>& aProperties) override;
  void DeactivatePage() override;
  void UpdateDisplay(TPensionActionState aState) override;
  void SaveSettings() override;
  void LoadSettings() override;
  void SaveData() override;
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  void SkinChanged() override;

  // Redraws both charts from the projection.
  void UpdateIncomeSourceChart();
  void ApplyChartLook();

  // ---- State and controls, for the host and the tests ----
  int YearIdx() const { return FYearIdx; }
  TRetirementValuesView RetireValuesView() const { return FRetireValuesView; }
  TRetireChartVertAxis ChartVertAxis() const { return FChartVertAxis; }
  TRetireIncomesBottomAxisType ChartHorzAxis() const { return FChartHorzAxis; }
  TRetireChartLegendPos ChartLegendPos() const { return FChartLegendPos; }
  // The models the last redraw rendered (the second only with both views).
  const TRetireYearsBarChart& TopBars() const { return FTopBars; }
  const TRetireYearsBarChart& SecondBars() const { return FSecondBars; }
  const TRetireYearsPieChart& TopPie() const { return FTopPie; }
  const TRetireYearsPieChart& SecondPie() const { return FSecondPie; }
  // Whether the two charts are laid out side by side.
  bool ChartsSideBySide() const;

  kui::charts::ChartView* chrtTop() const { return FTopView; }
  kui::charts::ChartView* chrtSecond() const { return FSecondView; }
  QTabWidget* lgTabs() const { return FTabs; }
  QWidget* lgChartTab() const { return FChartTab; }
  QWidget* lgGridTab() const { return FGridTab; }
  QLabel* lblNote() const { return FNote; }
  QGroupBox* lgYear() const { return FYearGroup; }
  QSlider* tbYear() const { return FTrackBar; }
  QPushButton* btnMultiYear() const { return FMultiYear; }
  QCheckBox* lcbIncludeExcessIncome() const { return FIncludeExcess; }
  QCheckBox* lcbRedCaptions() const { return FRedCaptions; }
  QCheckBox* lcbView3D() const { return FView3D; }
  QCheckBox* lcbAreaSeries() const { return FAreaSeries; }
  QCheckBox* lcbIncomeNeedLine() const { return FIncomeNeedLine; }
  QCheckBox* lcbHighlightChanges() const { return FHighlightChanges; }
  QCheckBox* lcbSingleYearTotal() const { return FSingleYearTotal; }
  QRadioButton* ViewRadio(TRetirementValuesView aView) const { return FViewRadios[aView]; }
  QRadioButton* lrbSimplified() const { return FSimplified; }
  QRadioButton* lrbByAccount() const { return FByAccount; }
  QRadioButton* lrbMultipleYears() const { return FMultipleYears; }
  QRadioButton* lrbSingleYear() const { return FSingleYear; }
  QRadioButton* VertRadio(TRetireChartVertAxis aAxis) const { return FVertRadios[aAxis]; }
  QRadioButton* HorzRadio(TRetireIncomesBottomAxisType aAxis) const { return FHorzRadios[aAxis]; }
  QRadioButton* LegendRadio(TRetireChartLegendPos aPos) const { return FLegendRadios[aPos]; }
  kui::DockPanel* dpnlActDist() const { return FdpnlActDist; }
  kui::DockPanel* dpnlDisplayOptions() const { return FdpnlDisplayOptions; }
  kui::DockPanel* dpnlChartConfig() const { return FdpnlChartConfig; }
  kui::DockPanel* dpnlGridOptions() const { return FdpnlGridOptions; }
  kui::DockPanel* dpnlGridDebug() const { return FdpnlGridDebug; }
  TframeActDistPriorityEditor* ActDistPriority() const { return FfrmActDistPriority; }
  // The grid window; none until the Grid tab was first shown.
  TfrmPensionMonthlyValues* MonthlyValues() const;
  TdmPensionMonthlyValuesPrint& PrintModule() const { return *FdmPensionMonthlyValues; }
  // The gap settings the page reads its display mode and report choice from.
  TPensionConfig& SetupPension() const { return *FPensionConfig; }
  // A bar of the multi-year chart clicked: that year's pie.
  void SelectYear(int aIndex);
  // Escape on a chart in single-year mode: back to the multi-year chart.
  bool EscapeOnChart();
  // A drawing failure injected into the next report graphic (tests).
  void SetFailNextGraphic(bool aValue) { FFailNextGraphic = aValue; }

protected:
  void resizeEvent(QResizeEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void CreateControls();
  void CreateSidePanels();
  // A right-side auto-hide panel holding the content.
  kui::DockPanel* AddSidePanel(const char* aName, const char* aCaption, QWidget* aContent);
  void ShowTabPanels();
  void CheckGridPage();
  void CreateGridPage();
  void UpdateOptionControls();
  void OptionChanged();
  void RetireActDistOrderChanged();
  TRetireYearsChartOptions ChartOptions() const;
  TRetireYearsChartData ChartData(TRetireValuesTimePeriods& aPeriods) const;
  TRetireValuesTimePeriods* ChartPeriods() const;
  void ChartMultiYear(bool aBalances, kui::charts::ChartView& aView, TRetireYearsBarChart& aModel);
  void ChartSingleYearIncome(bool aBalances, kui::charts::ChartView& aView, TRetireYearsPieChart& aModel);
  void ClearChart(kui::charts::ChartView& aView);
  void LayoutCharts(bool aSideBySide);

  int FYearIdx = -1;
  TRetirementValuesView FRetireValuesView = rvvIncomes;
  TRetireChartVertAxis FChartVertAxis = rvAvgMonthly;
  TRetireIncomesBottomAxisType FChartHorzAxis = ribatAges;
  TRetireChartLegendPos FChartLegendPos = rclpBottom;
  bool FDataChanged = false;
  int FLoading = 0;
  int FHighlightedLegend = -1;
  bool FFailNextGraphic = false;
  TRetireYearsBarChart FTopBars, FSecondBars;
  TRetireYearsPieChart FTopPie, FSecondPie;

  std::unique_ptr<TPensionConfig> FOwnPensionConfig;
  std::unique_ptr<TdmPensionMonthlyValuesPrint> FdmPensionMonthlyValues;
  TframeActDistPriorityEditor* FfrmActDistPriority = nullptr;
  QPointer<TfrmPensionMonthlyValues> ffrmMonthlyValues;

  QTabWidget* FTabs = nullptr;
  QWidget* FChartTab = nullptr;
  QWidget* FGridTab = nullptr;
  QSplitter* FSplitter = nullptr;
  kui::charts::ChartView* FTopView = nullptr;
  kui::charts::ChartView* FSecondView = nullptr;
  QLabel* FNote = nullptr;
  QGroupBox* FYearGroup = nullptr;
  QSlider* FTrackBar = nullptr;
  QPushButton* FMultiYear = nullptr;
  QWidget* FDisplayOptions = nullptr;
  QWidget* FChartConfig = nullptr;
  QGroupBox* FDisplayModeGroup = nullptr;
  QGroupBox* FVertGroup = nullptr;
  QCheckBox* FIncludeExcess = nullptr;
  QCheckBox* FRedCaptions = nullptr;
  QCheckBox* FView3D = nullptr;
  QCheckBox* FAreaSeries = nullptr;
  QCheckBox* FLegendChecks = nullptr;
  QCheckBox* FIncomeNeedLine = nullptr;
  QCheckBox* FHighlightChanges = nullptr;
  QCheckBox* FSingleYearTotal = nullptr;
  QRadioButton* FViewRadios[3] = {};
  QRadioButton* FByAccount = nullptr;
  QRadioButton* FSimplified = nullptr;
  QRadioButton* FMultipleYears = nullptr;
  QRadioButton* FSingleYear = nullptr;
  QRadioButton* FVertRadios[3] = {};
  QRadioButton* FHorzRadios[4] = {};
  QRadioButton* FLegendRadios[4] = {};
  kui::DockPanel* FdpnlActDist = nullptr;
  kui::DockPanel* FdpnlDisplayOptions = nullptr;
  kui::DockPanel* FdpnlChartConfig = nullptr;
  kui::DockPanel* FdpnlGridOptions = nullptr;
  kui::DockPanel* FdpnlGridDebug = nullptr;
};

void RegisterRetirementYearsPage();

}  // namespace kivu
