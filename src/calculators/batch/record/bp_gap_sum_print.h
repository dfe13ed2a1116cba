#pragma once
// The report data of the participant benchmark: the group gap summary's rows
// turned into the summary, range and cross tables, the history rows, the
// option row and the assumption text that the group report templates read
// through the module's pipelines (named like the data sets, "pl" for "md").
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/batch/model/bp_gap_summary.h"
#include "reports/pipeline/mem_data_set.h"
#include "reports/pipeline/pipeline.h"

class QPicture;
class QRect;

namespace kivu {

class TBatchGapReportLayout;
class TBPPrintingConfig;
class TKIVUReportGraphics;
class TGapSummaryOptions;
class TGapSummaryRange;

class TdmBPGapSumPrint {
public:
  using TClientComparer = std::function<int(const TBPGapSumClient&, const TBPGapSumClient&)>;

  explicit TdmBPGapSumPrint(const TBatchGapReportLayout* aLayout);
  ~TdmBPGapSumPrint();
  TdmBPGapSumPrint(const TdmBPGapSumPrint&) = delete;
  TdmBPGapSumPrint& operator=(const TdmBPGapSumPrint&) = delete;

  // ---- the options: the single row of mdVals ----
  double HCEIncome() const { return mdVals.AsFloat("HCEIncome"); }
  void SetHCEIncome(double aValue) { SetOption("HCEIncome", aValue); }
  double RetireNeedPercent() const { return mdVals.AsFloat("ReplacePercent"); }
  void SetRetireNeedPercent(double aValue) { SetOption("ReplacePercent", aValue); }
  bool IncludeZeros() const { return mdVals.AsBoolean("IncludeZeros"); }
  void SetIncludeZeros(bool aValue) { SetOption("IncludeZeros", aValue); }
  std::string MonthlyDateFormat() const { return mdVals.AsString("MonthlyDateFormat"); }
  void SetMonthlyDateFormat(const std::string& aValue) { SetOption("MonthlyDateFormat", aValue); }
  std::string AnnualDateFormat() const { return mdVals.AsString("AnnualDateFormat"); }
  void SetAnnualDateFormat(const std::string& aValue) { SetOption("AnnualDateFormat", aValue); }
  bool Chart3D() const { return mdVals.AsBoolean("Chart3D"); }
  void SetChart3D(bool aValue) { SetOption("Chart3D", aValue); }
  bool GridsVisible() const { return mdVals.AsBoolean("GridsVisible"); }
  void SetGridsVisible(bool aValue) { SetOption("GridsVisible", aValue); }
  bool QGridsVisible() const { return mdVals.AsBoolean("QGridsVisible"); }
  void SetQGridsVisible(bool aValue) { SetOption("QGridsVisible", aValue); }
  double PreRetireRate1() const { return mdVals.AsFloat("PreRetireRate"); }
  void SetPreRetireRate1(double aValue) { SetOption("PreRetireRate", aValue); }
  double RetireRate() const { return mdVals.AsFloat("RetireRate"); }
  void SetRetireRate(double aValue) { SetOption("RetireRate", aValue); }
  double RetireCOLA() const { return mdVals.AsFloat("RetireInflation"); }
  void SetRetireCOLA(double aValue) { SetOption("RetireInflation", aValue); }
  int LifeExpectancy() const { return static_cast<int>(mdVals.AsInteger("LifeExpectancy")); }
  void SetLifeExpectancy(int aValue) { SetOption("LifeExpectancy", aValue); }
  double SSPreRetireCOLA() const { return mdVals.AsFloat("SSPreRetireCOLA"); }
  void SetSSPreRetireCOLA(double aValue) { SetOption("SSPreRetireCOLA", aValue); }
  double SSPercentCalcValue() const { return mdVals.AsFloat("SSPercentCalcValue"); }
  void SetSSPercentCalcValue(double aValue) { SetOption("SSPercentCalcValue", aValue); }
  double SSMaxInflation() const { return mdVals.AsFloat("SSMaxInflation"); }
  void SetSSMaxInflation(double aValue) { SetOption("SSMaxInflation", aValue); }
  double SSCOLA() const { return mdVals.AsFloat("SSCOLA"); }
  void SetSSCOLA(double aValue) { SetOption("SSCOLA", aValue); }
  bool RetireIncomeMethodFlat() const { return mdVals.AsBoolean("RetireIncomeMethodFlat"); }
  void SetRetireIncomeMethodFlat(bool aValue) { SetOption("RetireIncomeMethodFlat", aValue); }
  std::string AssumptionText() const { return mdVals.AsString("AssumptionText"); }

  // ---- plain fields ----
  std::string LifeExpectancyText;
  std::string EmployerMatchText;
  // Series colours of the charts (Windows colour values).
  std::uint32_t ColorSS = 0, ColorAccount = 0, ColorShortfall = 0;
  TBPGapSummary* GapSummary() const { return FGapSummary; }
  void SetGapSummary(TBPGapSummary* aSummary) { FGapSummary = aSummary; }
  const TBatchGapReportLayout* ReportLayout() const { return FReportLayout; }
  // The GroupHist row of the run's history set; 0 for none.
  int HistoricalSet() const { return FHistoricalSet; }
  void SetHistoricalSet(int aValue) { FHistoricalSet = aValue; }

  // ---- filling ----
  // Everything the report prints; nothing without a summary.
  void FillData();
  void FillClientGroup();
  void FillClientGroupAge();
  void FillClientGroupIncome();
  void FillClientGroupYos();
  void FillClientGroupContrib();
  void FillClientGroupReplace();
  void FillClientGroupIncomeContrib();
  void FillClientGroupAgeContrib();
  void FillClientAvgReplace();
  void FillHist();
  void FillSSAssumptionText();
  void FillSummary();
  void FillAssumptions();
  // Appends the snapshot of this run to the summary's history.
  void StoreHist();
  TClientComparer GetClientComparer() const;

  // The five range data sets from the layout's summary options (one row per
  // range item, in the range's order).
  void LoadRanges(const TGapSummaryOptions& aOptions);
  static void FillRangeTable(report::MemDataSet& aTable, const TGapSummaryRange& aRange);

  // ---- ranges ----
  // Min < 0 or Max < 0 leave that side open; EqualMin includes the minimum,
  // otherwise the maximum; a range with Min = Max holds exactly that value.
  static bool InRange(double aValue, double aMin, double aMax, bool aEqualMin);
  static bool InRange(std::int64_t aValue, std::int64_t aMin, std::int64_t aMax, bool aEqualMin);
  // The Range_id of the first row holding the value; -1 for none. The
  // whole-number form compares with the bounds rounded.
  static int FindRangeId(const report::MemDataSet& aRanges, double aValue);
  static int FindRangeId(const report::MemDataSet& aRanges, std::int64_t aValue);
  // The Order of the first row with that Range_id; -1 for none.
  static int RangeOrder(const report::MemDataSet& aRanges, int aRangeId);
  int AgeRangeId(double aAge) const;
  int IncomeRangeId(double aIncome) const { return FindRangeId(mdIncomeRange, aIncome); }
  int YosRangeId(double aYos) const { return FindRangeId(mdYosRange, aYos); }
  int ContribRangeId(double aPercent) const { return FindRangeId(mdContribRange, aPercent); }
  int ReplaceRangeId(double aPercent) const { return FindRangeId(mdReplaceRange, aPercent); }

  // ---- what the templates read ----
  double AveragePercentFunded() const { return FAveragePercentFunded; }
  double AveragePercentFundedNoSS() const { return FAveragePercentFundedNoSS; }
  // The assumption text as rich text (HTML).
  const std::string& Assumptions() const { return FAssumptions; }
  Variant plBatchSummaryInfoGetFieldValue(std::string_view aFieldName) const;
  Variant plBSClientsGetFieldValue(int aRecordIndex, std::string_view aFieldName) const;
  Variant plBSFundedAgeGetFieldValue(int aRecordIndex, std::string_view aFieldName) const;
  // Every data-set pipeline and the just-in-time ones, by their names; the
  // charts' pipeline joins them.
  const report::PipelineSet& Pipelines() const { return FPipelines; }
  report::PipelineSet& Pipelines() { return FPipelines; }
  report::Pipeline* Pipeline(std::string_view aName) const { return FPipelines.Find(aName); }

  report::MemDataSet mdClientGroup{"mdClientGroup"}, mdQClient{"mdQClient"};
  report::MemDataSet mdClientGroupAge{"mdClientGroupAge"}, mdQClientAge{"mdQClientAge"};
  report::MemDataSet mdClientGroupIncome{"mdClientGroupIncome"}, mdQClientIncome{"mdQClientIncome"};
  report::MemDataSet mdClientGroupYos{"mdClientGroupYos"}, mdQClientYos{"mdQClientYos"};
  report::MemDataSet mdClientGroupContrib{"mdClientGroupContrib"}, mdQClientContrib{"mdQClientContrib"};
  report::MemDataSet mdClientGroupReplace{"mdClientGroupReplace"}, mdQClientReplace{"mdQClientReplace"};
  report::MemDataSet mdClientGroupIncomeContrib{"mdClientGroupIncomeContrib"};
  report::MemDataSet mdQClientIncomeContrib{"mdQClientIncomeContrib"};
  report::MemDataSet mdClientGroupAgeContrib{"mdClientGroupAgeContrib"}, mdQClientAgeContrib{"mdQClientAgeContrib"};
  report::MemDataSet mdClientAvgReplace{"mdClientAvgReplace"};
  report::MemDataSet mdAgeRange{"mdAgeRange"}, mdIncomeRange{"mdIncomeRange"}, mdYosRange{"mdYosRange"};
  report::MemDataSet mdContribRange{"mdContribRange"}, mdReplaceRange{"mdReplaceRange"};
  report::MemDataSet mdHist{"mdHist"};
  report::MemDataSet mdVals{"mdVals"};
  report::MemDataSet mdRetireIncomeTiers{"mdRetireIncomeTiers"};
  report::MemDataSet mdRetireIncomeReplacement{"mdRetireIncomeReplacement"};

  // ---- charts: the catalogue of 29, which are shown and in what order ----
  struct TChartItem {
    std::string Name;
    bool Visible = false;
    int Order = 0;
  };
  static constexpr int ChartCount() { return 29; }
  TChartItem GetChartItem(int aIndex) const;
  TChartItem Chart(int aIndex) const { return GetChartItem(aIndex); }
  // Visible only when the chart is available; the order as MoveChartOrder.
  void SetChartItem(int aIndex, const TChartItem& aValue);
  // The chart that held display position aOrder takes aIndex's old one.
  void MoveChartOrder(int aIndex, int aOrder);
  bool ChartVisible(int aIndex) const;
  int ChartOrder(int aIndex) const;
  // The catalogue position shown at display position aRecord (aRecord when
  // none is).
  int ChartIndexOfRecord(int aRecord) const;
  // Catalogue position of a chart name (case ignored); -1 when unknown.
  static int IndexOfChartName(std::string_view aName);
  // What follows "imgLive" (case ignored) in a placeholder's name, else "".
  static std::string ChartNameOfImage(std::string_view aImageName);
  // Title and description with "%Qualified%" in the layout's wording.
  std::string ChartTitle(int aIndex) const;
  std::string ChartDescription(int aIndex) const;
  // The layout's wording of qualified employees ("Eligible" or "Qualified").
  std::string QualifiedTitle() const;

  // Colours the charts' series take in turn; empty: the chart defaults.
  void ClearColorPalette() { FColorPalette.clear(); }
  void SetColorPalette(const std::vector<std::int32_t>& aColors) { FColorPalette = aColors; }
  const std::vector<std::int32_t>& ColorPalette() const { return FColorPalette; }

  // Fills the metafile of every placeholder that names a visible chart.
  void GetGraphics(TKIVUReportGraphics& aGraphics) const;
  // Draws catalogue chart aIndex at aRect's size; nothing outside 0 to 28.
  void GetChartGraphic(int aIndex, QPicture& aPicture, const QRect& aRect) const;
  // The chart pipeline plPartBenchGapSumCharts: one record per display
  // position.
  Variant plPartBenchGapSumChartsGetFieldValue(int aRecord, std::string_view aFieldName) const;
  report::FieldPicture plPartBenchGapSumChartsGetFieldAsPicture(int aRecord, std::string_view aFieldName);
  // The batch printing settings the scatter chart reads (defaults when
  // the settings are not loaded).
  const TBPPrintingConfig& PrintingSettings() const;

private:
  void DefineChartPipeline();
  std::array<bool, 29> FChartVisible{};
  std::array<int, 29> FChartOrder{};
  std::vector<std::int32_t> FColorPalette;
  std::unique_ptr<QPicture> FPicture;

  void DefineTables();
  // A single-value grouping: participants and qualified clients by the
  // range of one value.
  void FillSingleValue(double TBPGapSumClient::*aField, const report::MemDataSet& aRanges,
                       report::MemDataSet& aParticipantTable, report::MemDataSet& aQualifiedTable, bool aWithShare);
  void SetOption(std::string_view aField, const Variant& aValue);
  std::vector<report::MemDataSet*> DataSets();
  void AddHistRow(const TBPGapSummaryHistorical& aItem);

  TBPGapSummary* FGapSummary = nullptr;
  const TBatchGapReportLayout* FReportLayout;
  int FHistoricalSet = 0;
  double FAveragePercentFunded = 0;
  double FAveragePercentFundedNoSS = 0;
  std::string FAssumptions;
  std::vector<std::unique_ptr<report::Pipeline>> FOwnedPipelines;
  report::PipelineSet FPipelines;
};

// The participant benchmark's report data after a complete run, around the
// stored history set: the set (compressed, as GroupHist.Data holds it; empty
// for a set without snapshots, which empties the summary's) is read into the
// summary, this run's snapshot appended when the summary keeps it, the report
// data filled, and the set to store returned. A stored set that cannot be
// read raises EKIVUException, and nothing is filled.
std::string FinishGapSummaryReport(TdmBPGapSumPrint& aModule, std::string_view aStoredHistory);

}  // namespace kivu
