#pragma once
// TdmBPPrinting: the report data behind the batch reports of one
// participant at a time: the contribution analysis (paycheck comparison,
// accumulation, cost to wait, payouts), the participant gap report, and
// both together. The batch run hands it the two layouts and, participant by
// participant, the active TBPClient; the templates read its 33 pipelines.
// It never reads the database.
//
// Calling order of a run: set both layouts once; per run set ProcessType
// and IncludeBatchGapBackground, then PreparePrint; per participant
// SetActiveClient, PrepareClientData, print; after the last one
// SetActiveClient(nullptr); after the printing job AfterPrint.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/record/bp_printing_records.h"
#include "reports/pipeline/pipeline.h"
#include "shared/diag_logger.h"

namespace kivu {

class TRTFTextPreparrer;
class TReportImageCache;
class TKIVUReportGraphics;
class TBPChartImages;

// The pipelines in their published order.
enum TBPPipeline : int {
  bpplClients, bpplPaycheckRecords, bpplPaycheckValues, bpplAccumGroups, bpplAccumRecords, bpplAccumValues,
  bpplAccumCharts, bpplPayoutMethodGroups, bpplPayoutRateGroup, bpplPayoutRateRecords, bpplPayoutRateValues,
  bpplPayoutCharts, bpplConfig, bpplClientList, bpplCTWGroup, bpplCTWRecords, bpplCTWValues, bpplGapData,
  bpplGapPaycheck, bpplGapAssumptions, bpplFootnotes, bpplGapOtherOptions, bpplHeaderLeft, bpplHeaderRight,
  bpplBGConfig, bpplBGAssumClm1, bpplBGAssumClm2, bpplBGAssumClm3, bpplBGPaycheckLite, bpplBGPaycheckFootnotes,
  bpplBGAssumDescrip, bpplAbrAccumValues, bpplAbrAccumChart,
};
inline constexpr int kBPPipelineCount = 33;

class TdmBPPrinting {
public:
  // aSettings: the batch printing settings ("BP_PRINTING"); fetched from the
  // settings when none is given.
  explicit TdmBPPrinting(TBPPrintingConfig* aSettings = nullptr);
  ~TdmBPPrinting();
  TdmBPPrinting(const TdmBPPrinting&) = delete;
  TdmBPPrinting& operator=(const TdmBPPrinting&) = delete;

  // The participant whose records the pipelines serve; borrowed. Every
  // change (also to none) empties the record arrays, which point into it.
  TBPClient* ActiveClient() const { return FActiveClient; }
  void SetActiveClient(TBPClient* aClient);
  TBPReportLayout* PaycheckReportLayout() const { return FBPLayout; }
  void SetPaycheckReportLayout(TBPReportLayout* aLayout) { FBPLayout = aLayout; }
  TBatchGapReportLayout* GapReportLayout() const { return FBGConfig; }
  void SetGapReportLayout(TBatchGapReportLayout* aLayout) { FBGConfig = aLayout; }
  TBatchProcessType ProcessType() const { return FProcessType; }
  void SetProcessType(TBatchProcessType aValue) { FProcessType = aValue; }
  bool IncludeBatchGapBackground() const { return FIncludeBatchGapBackground; }
  void SetIncludeBatchGapBackground(bool aValue) { FIncludeBatchGapBackground = aValue; }
  bool CancelPrinting() const { return FCancelPrinting; }
  void SetCancelPrinting(bool aValue) { FCancelPrinting = aValue; }

  // Once per run: the gap report's custom texts, and an empty image cache.
  void PreparePrint();
  // Once per participant, after SetActiveClient: the records of the report
  // families of the process type.
  void PrepareClientData();
  // After each printing job.
  void AfterPrint();
  // Fills the "imgLive…" pictures of the active participant through the
  // picture source installed at start-up, each drawn once per printing job.
  void GetGraphics(TKIVUReportGraphics& aGraphics);
  const TBPChartImages& ChartImages() const { return *FChartImages; }

  report::JitPipeline& Pipeline(TBPPipeline aPipeline) const { return *FPipelines[aPipeline]; }
  std::vector<report::Pipeline*> Pipelines() const;
  TReportImageCache& ImageCache() const { return *FImageCache; }
  // The pipelines and fields the templates may use, by user name.
  static const report::PipelineDecls& Declarations();

  // The resolved custom texts of the gap report.
  const std::string& UnableToCalcHeader() const { return FUnableToCalcHeader; }
  const std::string& UnableToCalcDescrip() const { return FUnableToCalcDescrip; }
  const std::string& FullyFundedHeader() const { return FFullyFundedHeader; }

  // Test hook: the report language of the run (the active report
  // language unless set).
  std::function<int()> ReportLanguage;
  // Test hook: the tax year "%TAXYEAR%" stands for (the loaded tax tables'
  // unless set).
  std::function<std::string()> TaxYear;

private:
  void ClearRecords();
  void PrepareGapData();
  void PrepareContribData();
  void FlattenAccumulation();
  std::string CurrentTaxYear() const;
  int CurrentLanguage() const;
  void LogPrepared() const;

  // The field handlers: one per pipeline family.
  Variant ClientsField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant HeaderField(const std::vector<TBPHeaderInfo>& aItems, const report::JitPipeline& aPipe,
                      std::string_view aField) const;
  Variant PaycheckRecordField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant PaycheckValueField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant FootnoteField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant ConfigField(std::string_view aField) const;
  Variant ClientListField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant AccumGroupField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant AccumRecordField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant CellField(const std::vector<TBPValueInfo>& aItems, const char* aIDField, const char* aOwnerField,
                    const report::JitPipeline& aPipe, std::string_view aField, bool aHeadingRow) const;
  Variant ChartField(const std::vector<TBPChartInfo>& aItems, const char* aIDField, const char* aOwnerField,
                     const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant CTWGroupField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant RowField(const std::vector<TBPRecordInfo>& aItems, const char* aIDField, const char* aOwnerField,
                   const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant PayoutMethodField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant PayoutRateField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant GapDataField(std::string_view aField) const;
  Variant GapPaycheckField(const report::JitPipeline& aPipe, std::string_view aField, bool aShortForm) const;
  Variant AssumptionField(const report::JitPipeline& aPipe, std::string_view aField, int aGroupID) const;
  Variant AssumDescripField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant PaycheckFootnoteField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant OtherOptionField(const report::JitPipeline& aPipe, std::string_view aField) const;
  Variant BGConfigField(std::string_view aField) const;

  std::array<std::unique_ptr<report::JitPipeline>, kBPPipelineCount> FPipelines;
  TBPPrintingConfig* FBPConfig;
  TDiagLogger FCodeSite;
  TBPReportLayout* FBPLayout = nullptr;
  std::unique_ptr<TRTFTextPreparrer> FRTFFormatter;
  TBatchProcessType FProcessType = bptPaycheck;
  TBatchGapReportLayout* FBGConfig = nullptr;
  std::string FUnableToCalcHeader, FUnableToCalcDescrip, FFullyFundedHeader, FFullyFundedSubHeaderCleanLines,
      FFullyFundedSubHeaderPicturesque, FFullyFundedNewContribTextPicturesque;
  bool FIncludeBatchGapBackground = false;
  bool FCancelPrinting = false;
  TBPClient* FActiveClient = nullptr;
  std::unique_ptr<TReportImageCache> FImageCache;
  std::unique_ptr<TBPChartImages> FChartImages;
  std::string FDeferralElectionYes, FDeferralElectionNo;

  std::vector<TBPHeaderInfo> FHeadersLeft, FHeadersRight;
  std::vector<TBPPaycheckRecordInfo> FPaycheckRecords;
  std::vector<TBPPaycheckValueInfo> FPaycheckValues;
  std::vector<TBPAccumGroupInfo> FAccumGroup;
  std::vector<TBPAccumRecordInfo> FAccumRecords;
  std::vector<TBPValueInfo> FAccumValues;
  std::vector<TBPAccumGroupInfo> FCTWGroups;
  std::vector<TBPRecordInfo> FCTWRecords;
  std::vector<TBPValueInfo> FCTWValue;
  std::vector<TBPChartInfo> FAccumCharts;
  std::vector<TBPPayoutMethodInfo> FPayoutMethods;
  std::vector<TBPPayoutRateInfo> FPayoutRates;
  std::vector<TBPRecordInfo> FPayoutRecords;
  std::vector<TBPValueInfo> FPayoutValue;
  std::vector<TBPChartInfo> FPayoutChart;
  std::vector<TBPFootnoteInfo> FFootnotes;
};

}  // namespace kivu
