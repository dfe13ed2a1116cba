#pragma once
// The "Average Values" result page: the average monthly income of the
// whole retirement, one bar or slice per account with the shortfall and the
// income goal beside them, or grouped into fixed income, flexible income
// and the shortfall. Which accounts count as fixed income is the client's
// choice, kept with the client; the chart prints through the report
// graphic "Gap_AvgValues".
#include <vector>

#include "gap_core/results/average_values.h"
#include "gap/results/frame/db_calc_base_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QTableWidget;

namespace kivu {

namespace kui::charts {
class Chart;
class ChartView;
}  // namespace kui::charts

class TfrmDBCalcAverageValues : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcAverageValues(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                          TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcAverageValues() override;

  static int ClassPageOrder() { return 70; }
  static std::string ClassDescrip() {
    return "View the average income from the various accounts during retirement.";
  }
  static std::string ClassPageName() { return "Average Values"; }
  static TGapPageType ClassPageType() { return gptAvgValues; }
  static std::string CalcReportPageName() { return "Gap_AvgValues"; }
  static std::string ImageBaseName(TCalcImageSize aSize) {
    return aSize == cis16x16 || aSize == cis32x32 ? "HORZ_BAR_CHART" : "OVERVIEW";
  }
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void LoadSettings() override;
  void LoadData() override;
  void SaveData() override;
  bool DataChanged() const override { return FDataChanged; }
  void UpdateDisplay(TPensionActionState aState) override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  bool UsesDockSite() const override { return true; }
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;

  kui::charts::Chart& AvgChart() const;
  // The chart drawn as a pie: always for the plan-and-savings report.
  bool IsPieChart(bool aPrinting) const;
  void ApplyChartOptions();
  const TIncomeTypeShares& Shares() const { return FShares; }
  const std::vector<TAvgChartItem>& Items() const { return FItems; }
  const std::string& ShortfallMark() const { return FShortfallMark; }

  QCheckBox* IncludeExcessIncome() const { return FIncludeExcess; }
  QRadioButton* ChartTypeBar() const { return FChartTypeBar; }
  QRadioButton* ChartTypePie() const { return FChartTypePie; }
  QComboBox* PieLegendAlign() const { return FPieLegendAlign; }
  QComboBox* PieChartData() const { return FPieChartData; }
  QCheckBox* ShowIncomeByTypeInSubFooter() const { return FShowIncomeByType; }
  QCheckBox* IncludeShortfallAsIncomeType() const { return FIncludeShortfall; }
  QCheckBox* View3D() const { return FView3D; }
  QGroupBox* FixedIncomeGroup() const { return FFixedIncomeGroup; }
  QComboBox* FixedIncomeActMethod() const { return FFixedIncomeActMethod; }
  QTableWidget* FixedIncomeActs() const { return FFixedIncomeActs; }

private:
  void ReadSettings();
  void WriteSettings();
  void RefreshFixedIncomeGrid();
  std::vector<TFixedIncomeChoice> GridChoices() const;
  Currency AccountIncome(const TRetireAccount& aAct, bool aExcess) const;
  void FixedIncomeChanged();

  kui::charts::ChartView* FChartView = nullptr;
  QCheckBox* FIncludeExcess = nullptr;
  QRadioButton* FChartTypeBar = nullptr;
  QRadioButton* FChartTypePie = nullptr;
  QComboBox* FPieLegendAlign = nullptr;
  QComboBox* FPieChartData = nullptr;
  QCheckBox* FShowIncomeByType = nullptr;
  QCheckBox* FIncludeShortfall = nullptr;
  QCheckBox* FView3D = nullptr;
  QGroupBox* FFixedIncomeGroup = nullptr;
  QComboBox* FFixedIncomeActMethod = nullptr;
  QTableWidget* FFixedIncomeActs = nullptr;

  std::string FShortfallMark;
  bool FIncludeValueInName = true;
  int FChartWidth = 0;
  int FLoading = 0;
  bool FDataChanged = false;
  TIncomeTypeShares FShares;
  std::vector<TAvgChartItem> FItems;
};

void RegisterAverageValuesPage();

}  // namespace kivu
