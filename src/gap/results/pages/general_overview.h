#pragma once
// The "General Overview" result page: the monthly income needed, the
// sources of income with the shortfall and the shortfall solutions, each
// for the first year of retirement and on average, beside the gauge of the
// funded share of the need; the same figures print through the report
// "Gap_GeneralValues".
#include <memory>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/print_data/general_overview_rows.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace kivu {

class TChartPercentOfIncome;
class TdmRetireGeneralOverview;

class TfrmDBCalcGeneralOverview : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmDBCalcGeneralOverview(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                            TdmDBCalcs* aPenCalcs);
  ~TfrmDBCalcGeneralOverview() override;

  static int ClassPageOrder() { return 20; }
  static std::string ClassDescrip() {
    return "Provides a general overview of the potential income needed the first year of retirement and the "
           "average income needed for all of retirement.";
  }
  static std::string ClassPageName() { return "General Overview"; }
  static TGapPageType ClassPageType() { return gptGeneralOverview; }
  static std::string CalcReportPageName() { return "Gap_GeneralValues"; }
  static std::string ImageBaseName(TCalcImageSize) { return "THERMOMETER"; }
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void UpdateDisplay(TPensionActionState aState) override;
  void BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) override;
  void AfterPrint(QObject* aSender) override;
  bool GetReportGraphic(TKIVUReportGraphic& aRG) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  bool HasCapture() const override { return true; }
  void GetCapture(TCaptureList& aCap) override;
  bool UsesDockSite() const override { return true; }
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  void SkinChanged() override;

  // Sets the gauge or the error text from the all-years period.
  void UpdateFundingChart();

  TChartPercentOfIncome* Gauge() const { return FIncomeShortfall; }
  TdmRetireGeneralOverview& PrintData() const { return *FdmGeneralOverview; }
  const TGeneralOverviewView& View() const { return FView; }
  QWidget* SourcesBlock() const { return FSources; }
  QLabel* ChartError() const { return FChartError; }
  QComboBox* ShortfallMethod() const { return FShortfallMethod; }

private:
  void ShowRows(QGridLayout& aGrid, const std::vector<TGeneralOverviewRow>& aRows, bool aTwoColumns);
  void ClearGrid(QGridLayout& aGrid);
  void ShowSolutions();
  void ApplyDisplayColours();

  TChartPercentOfIncome* FIncomeShortfall;
  std::unique_ptr<TdmRetireGeneralOverview> FdmGeneralOverview;
  TGeneralOverviewView FView;
  QWidget* FValues = nullptr;
  QWidget* FNeeds = nullptr;
  QWidget* FSources = nullptr;
  QWidget* FSolutions = nullptr;
  QGridLayout* FNeedsGrid = nullptr;
  QGridLayout* FSourcesGrid = nullptr;
  QGridLayout* FSolutionsGrid = nullptr;
  QLabel* FFootNotesCaption = nullptr;
  QLabel* FExcessNote = nullptr;
  QLabel* FAddIncomeNote = nullptr;
  QLabel* FChartError = nullptr;
  QComboBox* FShortfallMethod = nullptr;
  int FLoading = 0;
};

void RegisterGeneralOverviewPage();

}  // namespace kivu
