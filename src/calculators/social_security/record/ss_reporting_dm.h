#pragma once
// The report data of the Social Security calculator: the seventeen
// on-demand pipelines its templates read, filled for each print run from
// the calculator's input, its saved scenarios and, for the highest-income
// scenario, its finished generated list. Plain C++: pictures come from the
// pages through the picture sources the window hands over.
//
// Printing never changes the calculator's lists: the report's scenarios are
// copies made for the run, the highest-income one with an ID of its own
// that no saved scenario carries.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculators/social_security/record/ss_report_grids.h"
#include "datamodules/report_row_lists.h"
#include "model/social_security/ss_scenarios.h"
#include "reports/pipeline/pipeline.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TSocialSecurityCalcs;
class TSocialSecurityData;
class TSetupSocialSecurity;

struct TScenaroActionDescrip {
  int ScenarioID = 0;
  int CS = 0;
  int Number = 0;
  std::string Action;
  bool OnlyOneInGroup = false;
};

// A report image the pages may draw: its name and size in screen pixels.
struct TImageRect {
  std::string FName;
  int FWidth = 0;
  int FHeight = 0;
};

// One picture of a cache, kept for the record it was drawn for.
struct TReportPicture {
  report::FieldPicture FPicture;
  int FRecordIndex = 0;
};
using TReportPictures = std::vector<TReportPicture>;

// One cell of the earnings-history table: year -1 and earnings -1 when empty.
struct TSSHistoricalIncomeCell {
  int Year = -1;
  double Earnings = -1;
  int Footnote = 0;
  bool Projected = false;
};

class TSSHistoricalIncomeRow {
public:
  explicit TSSHistoricalIncomeRow(int aParentRecID) : FParentRecID(aParentRecID) {}
  int ParentRecID() const { return FParentRecID; }
  // Cells 1..5; another number gives an empty cell.
  int GetYear(int aCell) const { return Cell(aCell).Year; }
  double GetEarnings(int aCell) const { return Cell(aCell).Earnings; }
  int GetFootnote(int aCell) const { return Cell(aCell).Footnote; }
  bool GetProjectedEarnings(int aCell) const { return Cell(aCell).Projected; }
  void AssignRowValue(int aCell, const TSSHistoricalIncomeCell& aValue);

private:
  const TSSHistoricalIncomeCell& Cell(int aCell) const;
  int FParentRecID;
  TSSHistoricalIncomeCell FCells[5];
};
using TSSHistoricalIncomeRows = std::vector<TSSHistoricalIncomeRow>;

// What a print run tells the module: the image slots of its templates and,
// by report ID, whether that report prints and the width its grid fills.
struct TSSPrintRun {
  std::vector<TImageRect> ImageSlots;
  std::function<std::optional<double>(int aReportID)> ReportWidth;
};

// A page's report picture: draws aImageName for the scenarios at aIndex in
// the given size; false when the page has no such picture.
using TSSPictureSource = std::function<bool(const std::string& aImageName, int aWidth, int aHeight,
                                            TSSScenarios& aScenarios, int aIndex, report::FieldPicture& aPicture)>;

class TdmSSReporting {
public:
  enum TPipelineIndex {
    plSSData, plSSSData, plSSPersonData, plSSHistoricalIncome, plSSScenarios, plSSScenarioSteps, plSSCalcs, plSSConfig,
    plSSDefs, plSSIncomeGridRows, plSSIncomeGridColumns, plSSIncomeGridHeaders, plSSIncomeGridSubHeaders,
    plSSIncomeGridFooters, plSSAccumGridRows, plSSAccumGridHeaders, plSSAccumGridColumns, kPipelineCount
  };

  // aCalculating tells whether a background calculation runs (the generated
  // list then belongs to its tasks). aPages draw the pictures, in tab order.
  TdmSSReporting(TSocialSecurityData* aData, TSocialSecurityCalcs* aCalcs, std::vector<TSSPictureSource> aPages,
                 std::function<bool()> aCalculating = {});
  ~TdmSSReporting();
  TdmSSReporting(const TdmSSReporting&) = delete;
  TdmSSReporting& operator=(const TdmSSReporting&) = delete;

  // The templates' pipelines and fields, as the start-up registers them.
  static report::PipelineDecls Declarations();

  // Builds the report's scenarios, their sentences and action steps; false,
  // changing nothing, while a calculation runs.
  bool PreparePrint();
  // Builds the data rows, image slots, texts, notes and grids of the run.
  void BeforePrint(const TSSPrintRun& aRun);

  std::vector<report::Pipeline*> Pipelines() const;
  report::JitPipeline& Pipeline(TPipelineIndex aIndex) const { return *FPipelines[aIndex]; }

  // The settings the module reads (the program's own unless set).
  void SetConfig(TSetupSocialSecurity* aConfig) { FConfig = aConfig; }
  // The heading colour of the report colour scheme (a BGR colour).
  void SetHeadingColor(std::uint32_t aColor) { FHeadingColor = aColor; }

  TSSScenarios& ReportScenarios() { return FScenarios; }
  const std::vector<std::string>& ScenarioDescrips() const { return FScenarioDescrip; }
  const std::vector<TScenaroActionDescrip>& ActionDescrips() const { return FActionDescrips; }
  const TTwoDataColumnItems& ReportData() const { return FReportData; }
  const TSSHistoricalIncomeRows& HistoricalIncomeRows() const { return FHistoricalIncomeRows; }
  const std::vector<std::string>& HistoricalIncomeNotes() const { return FHistoricalIncomeNotes; }
  const std::vector<TImageRect>& ImageRects() const { return FImageRects; }
  const TSSIncomeGridReportRecords& IncomeGrid() const { return FIncomeGridData; }
  const TSSAccumGridReportRecords& AccumGrid() const { return FAccumGridData; }
  const std::string& UnderstandingSS() const { return FUnderstandingSS; }
  const std::string& SSTaxation() const { return FSSTaxation; }
  const std::string& SSTaxationFooter() const { return FSSTaxationFooter; }
  // Texts with the report's placeholders filled, tags left as they are.
  std::string SubstituteReportText(const std::string& aText) const;
  std::string BuildTaxationText() const;

private:
  void CreatePipelines();
  std::string DescribeScenario(TSSScenario& aScenario) const;
  void AddActionDescrips(int aScenarioID, const TSSPersonScenario& aPart);
  void AddBenefitMethodData(int aWhich);
  void AddHistoricalIncome(int aParentRecID, TSSPerson& aPerson);
  void PrepareIncomeGrids(const TSSPrintRun& aRun);
  report::FieldPicture GetPagePicture(const std::string& aImageName, int aRecordIndex, TReportPictures& aCache);

  Variant DataValue(std::string_view aField);
  Variant SDataValue(int aIndex, std::string_view aField) const;
  Variant PersonValue(int aIndex, std::string_view aField);
  Variant HistoricalIncomeValue(int aIndex, std::string_view aField) const;
  Variant ScenarioValue(int aIndex, std::string_view aField);
  Variant StepValue(int aIndex, std::string_view aField) const;
  Variant ConfigValue(std::string_view aField);
  Variant DefsValue(int aIndex, std::string_view aField) const;
  Variant GridValue(TPipelineIndex aPipeline, int aIndex, std::string_view aField) const;
  TSetupSocialSecurity& Config() const;
  bool HasSpouse() const;

  TSocialSecurityData* FData;
  TSocialSecurityCalcs* FCalcs;
  std::vector<TSSPictureSource> FCalcPages;
  std::function<bool()> FCalculating;
  TSetupSocialSecurity* FConfig = nullptr;
  std::uint32_t FHeadingColor = 0;
  TTwoDataColumnItems FReportData;
  // Copies of the saved scenarios (and the highest-income scenario) for the run.
  TSSScenarios FScenarios;
  // The index of the highest-income scenario in FScenarios, -1 when none.
  int FHighIncomeIndex = -1;
  std::vector<std::string> FScenarioDescrip;
  std::vector<TScenaroActionDescrip> FActionDescrips;
  std::vector<TImageRect> FImageRects;
  TReportPictures FScenarioIncomeCharts, FScenarioCompareIncomeCharts, FScenarioCompareCashFlowCharts;
  std::string FUnderstandingSS, FSSTaxation, FSSTaxationFooter;
  TSSIncomeGridReportRecords FIncomeGridData;
  TSSAccumGridReportRecords FAccumGridData;
  TSSHistoricalIncomeRows FHistoricalIncomeRows;
  std::vector<std::string> FHistoricalIncomeNotes;
  bool FHistoryPrinted = false, FAboveMaximum = false;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

void RegisterSSReportingPipelines();

}  // namespace kivu
