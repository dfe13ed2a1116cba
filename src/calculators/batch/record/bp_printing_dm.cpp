#include "calculators/batch/record/bp_printing_dm.h"

#include "calculators/batch/record/bp_printing_texts.h"
#include "languages/multilingual.h"
#include "plans/tax/tax_table_manager.h"
#include "reports/engine/report_graphics.h"
#include "calculators/batch/images/bp_chart_images.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/config.h"
#include "settings/reports_setup.h"

namespace kivu {
namespace {

// The bar colours of the adviser's report colour scheme ("Reports"); the
// picture source takes the default scheme without one.
const TReportDefs* ReportsColourScheme() {
  TConfig* config = GetConfig();
  TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr;
  return reports ? &reports->ReportDefs() : nullptr;
}

// The component names; two differ from the names templates use.
const char* const kComponentNames[kBPPipelineCount] = {
    "plBPClients",       "plBPPaycheckRecords",   "plBPPaycheckValues",     "plBPAccumGroups",
    "plBPAccumRecords",  "plBPAccumValues",       "plBPAccumCharts",        "plBPPayoutMethodGroups",
    "plBPPayoutRateGroup", "plBPPayoutRateRecords", "plBPPayoutRateValues", "plBPPayoutCharts",
    "plBPConfig",        "plBPClientList",        "plBPCTWGroup",           "plBPCTWRecords",
    "plBPCTWValues",     "plGapData",             "plGapPaycheck",          "plGapAssumptions",
    "plBPFootnotes",     "plGapOtherOptoins",     "plBPHeaderLeft",         "plBPHeaderRight",
    "plBGConfig",        "plBGAssumClm1",         "plBGAssumClm2",          "plBGAssumClm3",
    "plBGPaycheckLite",  "plBGPaycheckFootnotes", "plBGAssumDescrip",       "plBPAbrAccumValues",
    "plBPAbrAccumChart"};

struct TLink {
  TBPPipeline Detail;
  TBPPipeline Master;
  const char* Field;
};
const TLink kLinks[] = {
    {bpplHeaderLeft, bpplClients, "Client_ID"},
    {bpplHeaderRight, bpplClients, "Client_ID"},
    {bpplPaycheckRecords, bpplClients, "Client_ID"},
    {bpplFootnotes, bpplClients, "Client_ID"},
    {bpplAccumGroups, bpplClients, "Client_ID"},
    {bpplPaycheckValues, bpplPaycheckRecords, "PAYCHECKRECORD_ID"},
    {bpplAccumRecords, bpplAccumGroups, "ACCUMGROUP_ID"},
    {bpplAccumValues, bpplAccumRecords, "ACCUMRECORD_ID"},
    {bpplAbrAccumValues, bpplAccumRecords, "ACCUMRECORD_ID"},
    {bpplAccumCharts, bpplAccumGroups, "ACCUMGROUP_ID"},
    {bpplPayoutMethodGroups, bpplAccumGroups, "ACCUMGROUP_ID"},
    {bpplPayoutRateGroup, bpplPayoutMethodGroups, "PAYOUTMETHODGROUP_ID"},
    {bpplPayoutRateRecords, bpplPayoutRateGroup, "PAYOUTRATEGROUP_ID"},
    {bpplPayoutRateValues, bpplPayoutRateRecords, "PAYOUTRATERECORD_ID"},
    {bpplPayoutCharts, bpplPayoutRateGroup, "PAYOUTRATEGROUP_ID"},
    {bpplCTWGroup, bpplAccumGroups, "ACCUMGROUP_ID"},
    {bpplCTWRecords, bpplCTWGroup, "CTW_GROUP_ID"},
    {bpplCTWValues, bpplCTWRecords, "CTW_RECORD_ID"},
};

// Detail pipelines whose bands print even without records.
const TBPPipeline kPrintWithoutRecords[] = {bpplPaycheckValues, bpplAccumRecords, bpplAccumValues, bpplCTWGroup,
                                            bpplCTWRecords,     bpplCTWValues,    bpplAbrAccumValues};

const TBPPipeline kContribDetails[] = {
    bpplHeaderLeft,        bpplHeaderRight,       bpplPaycheckRecords,  bpplPaycheckValues,
    bpplFootnotes,         bpplAccumGroups,       bpplAccumRecords,     bpplAccumValues,
    bpplAccumCharts,       bpplCTWGroup,          bpplCTWRecords,       bpplCTWValues,
    bpplPayoutMethodGroups, bpplPayoutRateGroup,  bpplPayoutRateRecords, bpplPayoutRateValues,
    bpplPayoutCharts};

TBPPrintingConfig& FetchPrintingSettings(TBPPrintingConfig* aGiven) {
  if (aGiven) return *aGiven;
  if (TConfig* config = GetConfig())
    if (auto* settings = config->Get<TBPPrintingConfig>("BP_PRINTING")) return *settings;
  static TBPPrintingConfig defaults;  // settings not loaded: the defaults print
  return defaults;
}

template <class T>
int ArrayCount(const std::vector<T>& aItems) {
  return static_cast<int>(aItems.size());
}

}  // namespace

TdmBPPrinting::TdmBPPrinting(TBPPrintingConfig* aSettings)
    : FBPConfig(&FetchPrintingSettings(aSettings)),
      FRTFFormatter(std::make_unique<TRTFTextPreparrer>()),
      FImageCache(std::make_unique<TReportImageCache>()), FChartImages(std::make_unique<TBPChartImages>()) {
  FCodeSite.SetCategory("BPPrinting");
  FCodeSite.SetCategoryColor(0x9FCDFF);
  const report::PipelineDecls& decls = Declarations();
  for (int i = 0; i < kBPPipelineCount; ++i) {
    auto pipe = std::make_unique<report::JitPipeline>(kComponentNames[i]);
    pipe->SetUserName(decls[static_cast<std::size_t>(i)].Name);
    for (const report::FieldDef& field : decls[static_cast<std::size_t>(i)].Fields) pipe->AddField(field);
    FPipelines[static_cast<std::size_t>(i)] = std::move(pipe);
  }
  // A master record of these prints also when they hold no record for it.
  for (TBPPipeline p : kPrintWithoutRecords) {
    Pipeline(p).SkipWhenNoRecords = false;
    Pipeline(p).PrintMasterWithoutDetail = true;
  }
  for (const TLink& link : kLinks) Pipeline(link.Detail).SetMaster(&Pipeline(link.Master), link.Field);

  auto on = [this](TBPPipeline aPipe, auto aHandler) {
    Pipeline(aPipe).OnGetFieldValue = [this, aHandler](report::JitPipeline& aPipeline, std::string_view aField) {
      return aHandler(*this, aPipeline, aField);
    };
  };
  using P = const report::JitPipeline&;
  using F = std::string_view;
  on(bpplClients, [](TdmBPPrinting& m, P p, F f) { return m.ClientsField(p, f); });
  on(bpplHeaderLeft, [](TdmBPPrinting& m, P p, F f) { return m.HeaderField(m.FHeadersLeft, p, f); });
  on(bpplHeaderRight, [](TdmBPPrinting& m, P p, F f) { return m.HeaderField(m.FHeadersRight, p, f); });
  on(bpplPaycheckRecords, [](TdmBPPrinting& m, P p, F f) { return m.PaycheckRecordField(p, f); });
  on(bpplPaycheckValues, [](TdmBPPrinting& m, P p, F f) { return m.PaycheckValueField(p, f); });
  on(bpplFootnotes, [](TdmBPPrinting& m, P p, F f) { return m.FootnoteField(p, f); });
  on(bpplConfig, [](TdmBPPrinting& m, P, F f) { return m.ConfigField(f); });
  on(bpplClientList, [](TdmBPPrinting& m, P p, F f) { return m.ClientListField(p, f); });
  on(bpplAccumGroups, [](TdmBPPrinting& m, P p, F f) { return m.AccumGroupField(p, f); });
  on(bpplAccumRecords, [](TdmBPPrinting& m, P p, F f) { return m.AccumRecordField(p, f); });
  on(bpplAccumValues, [](TdmBPPrinting& m, P p, F f) {
    return m.CellField(m.FAccumValues, "AccumValue_ID", "ACCUMRECORD_ID", p, f, true);
  });
  on(bpplAccumCharts, [](TdmBPPrinting& m, P p, F f) {
    return m.ChartField(m.FAccumCharts, "ACCUM_CHART_ID", "ACCUMGROUP_ID", p, f);
  });
  on(bpplCTWGroup, [](TdmBPPrinting& m, P p, F f) { return m.CTWGroupField(p, f); });
  on(bpplCTWRecords, [](TdmBPPrinting& m, P p, F f) {
    return m.RowField(m.FCTWRecords, "CTW_RECORD_ID", "CTW_GROUP_ID", p, f);
  });
  on(bpplCTWValues, [](TdmBPPrinting& m, P p, F f) {
    return m.CellField(m.FCTWValue, "CTW_VALUE_ID", "CTW_RECORD_ID", p, f, true);
  });
  on(bpplPayoutMethodGroups, [](TdmBPPrinting& m, P p, F f) { return m.PayoutMethodField(p, f); });
  on(bpplPayoutRateGroup, [](TdmBPPrinting& m, P p, F f) { return m.PayoutRateField(p, f); });
  on(bpplPayoutRateRecords, [](TdmBPPrinting& m, P p, F f) {
    return m.RowField(m.FPayoutRecords, "PAYOUTRATERECORD_ID", "PAYOUTRATEGROUP_ID", p, f);
  });
  on(bpplPayoutRateValues, [](TdmBPPrinting& m, P p, F f) {
    return m.CellField(m.FPayoutValue, "PayoutRateValue_ID", "PAYOUTRATERECORD_ID", p, f, false);
  });
  on(bpplPayoutCharts, [](TdmBPPrinting& m, P p, F f) {
    return m.ChartField(m.FPayoutChart, "PayoutChart_ID", "PAYOUTRATEGROUP_ID", p, f);
  });
  on(bpplGapData, [](TdmBPPrinting& m, P, F f) { return m.GapDataField(f); });
  on(bpplGapPaycheck, [](TdmBPPrinting& m, P p, F f) { return m.GapPaycheckField(p, f, false); });
  on(bpplBGPaycheckLite, [](TdmBPPrinting& m, P p, F f) { return m.GapPaycheckField(p, f, true); });
  on(bpplGapAssumptions, [](TdmBPPrinting& m, P p, F f) { return m.AssumptionField(p, f, 0); });
  on(bpplBGAssumClm1, [](TdmBPPrinting& m, P p, F f) { return m.AssumptionField(p, f, 1); });
  on(bpplBGAssumClm2, [](TdmBPPrinting& m, P p, F f) { return m.AssumptionField(p, f, 2); });
  on(bpplBGAssumClm3, [](TdmBPPrinting& m, P p, F f) { return m.AssumptionField(p, f, 3); });
  on(bpplBGAssumDescrip, [](TdmBPPrinting& m, P p, F f) { return m.AssumDescripField(p, f); });
  on(bpplBGPaycheckFootnotes, [](TdmBPPrinting& m, P p, F f) { return m.PaycheckFootnoteField(p, f); });
  on(bpplGapOtherOptions, [](TdmBPPrinting& m, P p, F f) { return m.OtherOptionField(p, f); });
  on(bpplBGConfig, [](TdmBPPrinting& m, P, F f) { return m.BGConfigField(f); });
  // Every picture of the gap data is the empty picture.
  Pipeline(bpplGapData).OnGetFieldAsPicture = [](report::JitPipeline&, std::string_view) {
    return report::FieldPicture();
  };
  ClearRecords();
}

TdmBPPrinting::~TdmBPPrinting() = default;

std::vector<report::Pipeline*> TdmBPPrinting::Pipelines() const {
  std::vector<report::Pipeline*> pipes;
  for (const auto& pipe : FPipelines) pipes.push_back(pipe.get());
  return pipes;
}

void TdmBPPrinting::SetActiveClient(TBPClient* aClient) {
  if (aClient == FActiveClient) return;
  // The arrays point into the client the engine is about to free.
  ClearRecords();
  FActiveClient = aClient;
}

void TdmBPPrinting::ClearRecords() {
  FHeadersLeft.clear();
  FHeadersRight.clear();
  FPaycheckRecords.clear();
  FPaycheckValues.clear();
  FAccumGroup.clear();
  FAccumRecords.clear();
  FAccumValues.clear();
  FCTWGroups.clear();
  FCTWRecords.clear();
  FCTWValue.clear();
  FAccumCharts.clear();
  FPayoutMethods.clear();
  FPayoutRates.clear();
  FPayoutRecords.clear();
  FPayoutValue.clear();
  FPayoutChart.clear();
  FFootnotes.clear();
  FDeferralElectionYes.clear();
  FDeferralElectionNo.clear();
  for (int i = 0; i < kBPPipelineCount; ++i) {
    const bool settings = i == bpplConfig || i == bpplBGConfig;
    FPipelines[static_cast<std::size_t>(i)]->SetRecordCount(settings ? 1 : 0);
    FPipelines[static_cast<std::size_t>(i)]->First();
  }
}

int TdmBPPrinting::CurrentLanguage() const { return ReportLanguage ? ReportLanguage() : ActiveReportLanguage(); }

std::string TdmBPPrinting::CurrentTaxYear() const { return TaxYear ? TaxYear() : GetTaxTableManager().TaxYearStr(); }

void TdmBPPrinting::PreparePrint() {
  const int language = CurrentLanguage();
  FUnableToCalcHeader = ResolveCustomText(FBGConfig, bgcttUnableToCalcHeader, language);
  FUnableToCalcDescrip = ResolveCustomText(FBGConfig, bgcttUnableToCalcMsg, language);
  FFullyFundedHeader = ResolveCustomText(FBGConfig, bgcttFullyFundedHeader, language);
  FFullyFundedSubHeaderCleanLines = ResolveCustomText(FBGConfig, bgcttFullyFundedSubHeaderCleanLines, language);
  FFullyFundedSubHeaderPicturesque = ResolveCustomText(FBGConfig, bgcttFullyFundedSubHeaderPicturesque, language);
  FFullyFundedNewContribTextPicturesque =
      ResolveCustomText(FBGConfig, bgcttFullyFundedNewContribTextPictureesque, language);
  FImageCache = std::make_unique<TReportImageCache>();
  FChartImages->Clear();
}

void TdmBPPrinting::AfterPrint() {
  FImageCache = std::make_unique<TReportImageCache>();
  FChartImages->Clear();
}

void TdmBPPrinting::GetGraphics(TKIVUReportGraphics& aGraphics) {
  if (!FActiveClient) return;
  TBPChartRequest request;
  request.Client = FActiveClient;
  request.Person = FActiveClient->PersonType == 1 ? bppSpouse : bppClient;
  request.ReportDefs = ReportsColourScheme();
  request.ProcessType = FProcessType;
  request.PaycheckLayout = FBPLayout;
  request.GapLayout = FBGConfig;
  request.UseBitmapImages = FBPConfig && FBPConfig->UseBitmapImages;
  request.AccumGroupRecord = Pipeline(bpplAccumGroups).RecordIndex();
  request.PayoutChartRecord = Pipeline(bpplPayoutCharts).RecordIndex();
  FChartImages->GetGraphics(aGraphics, request);
}

void TdmBPPrinting::PrepareClientData() {
  ClearRecords();
  if (!FActiveClient) return;
  Pipeline(bpplClientList).SetRecordCount(1);
  if (FProcessType == bptGap || FProcessType == bptGapWithPay) PrepareGapData();
  if ((FProcessType == bptPaycheck || FProcessType == bptGapWithPay) && FBPLayout) PrepareContribData();
  LogPrepared();
}

void TdmBPPrinting::LogPrepared() const {
  // The participant is named by the client id only: the SSN stays out of the log.
  auto& log = const_cast<TDiagLogger&>(FCodeSite);
  log.SetEnabled(IsLoggingOn());
  log.SetLogFileName(DiagLogger().LogFileName());
  log.SendMsgValue("Prepared participant", std::to_string(FActiveClient->KIVU_ID));
}

void TdmBPPrinting::PrepareGapData() {
  TBPClient& client = *FActiveClient;
  client.UpdateValues();
  const TBatchGapValues& gap = client.GapValues();
  int columns[4] = {0, 0, 0, 0};
  for (const TGapAssumption* line : gap.Assumptions())
    if (line->GroupID >= 1 && line->GroupID <= 3) ++columns[line->GroupID];
  Pipeline(bpplGapData).SetRecordCount(1);
  Pipeline(bpplGapAssumptions).SetRecordCount(gap.Assumptions().Count());
  Pipeline(bpplGapPaycheck).SetRecordCount(gap.Paychecks().Values().Count());
  Pipeline(bpplBGPaycheckLite).SetRecordCount(gap.Paychecks().Values().NonDiffCount());
  Pipeline(bpplBGPaycheckFootnotes).SetRecordCount(gap.Paychecks().Footnotes().Count());
  Pipeline(bpplBGAssumClm1).SetRecordCount(columns[1]);
  Pipeline(bpplBGAssumClm2).SetRecordCount(columns[2]);
  Pipeline(bpplBGAssumClm3).SetRecordCount(columns[3]);
  Pipeline(bpplBGAssumDescrip).SetRecordCount(gap.AssumptionDescrips().Count());
  Pipeline(bpplGapOtherOptions).SetRecordCount(static_cast<int>(gap.OtherOptions().size()));
}

void TdmBPPrinting::PrepareContribData() {
  TBPClient& client = *FActiveClient;
  const TBPPaycheckOptions& paycheck = FBPLayout->Paycheck();
  FDeferralElectionYes = PrepareTaggedText(*FRTFFormatter, DeferralElectionYesTagged(paycheck, client));
  FDeferralElectionNo = PrepareTaggedText(*FRTFFormatter, DeferralElectionNoTagged(paycheck));
  if (!paycheck.ShowElectionDeferal) FDeferralElectionYes.clear(), FDeferralElectionNo.clear();

  constexpr int kClient = 0;  // the one prepared client's record number
  for (const TBPReportHeader* header : client.HeadersLeft()) FHeadersLeft.push_back({kClient, header});
  for (const TBPReportHeader* header : client.HeadersRight()) FHeadersRight.push_back({kClient, header});
  const int columns = client.Columns().Count();
  for (const TBPPaycheckRecord* row : client.PaycheckFields()) {
    const int rowID = ArrayCount(FPaycheckRecords);
    FPaycheckRecords.push_back({kClient, row});
    for (int c = 0; c < columns && c < row->Values().Count(); ++c) FPaycheckValues.push_back({rowID, row->Values()[c]});
  }
  FlattenAccumulation();
  for (const TBPFootnote* note : client.Footnotes()) FFootnotes.push_back({kClient, note});

  Pipeline(bpplClients).SetRecordCount(1);
  Pipeline(bpplHeaderLeft).SetRecordCount(ArrayCount(FHeadersLeft));
  Pipeline(bpplHeaderRight).SetRecordCount(ArrayCount(FHeadersRight));
  Pipeline(bpplPaycheckRecords).SetRecordCount(ArrayCount(FPaycheckRecords));
  Pipeline(bpplPaycheckValues).SetRecordCount(ArrayCount(FPaycheckValues));
  Pipeline(bpplFootnotes).SetRecordCount(ArrayCount(FFootnotes));
  Pipeline(bpplAccumGroups).SetRecordCount(ArrayCount(FAccumGroup));
  Pipeline(bpplAccumRecords).SetRecordCount(ArrayCount(FAccumRecords));
  Pipeline(bpplAccumValues).SetRecordCount(ArrayCount(FAccumValues));
  Pipeline(bpplAccumCharts).SetRecordCount(ArrayCount(FAccumCharts));
  Pipeline(bpplCTWGroup).SetRecordCount(ArrayCount(FCTWGroups));
  Pipeline(bpplCTWRecords).SetRecordCount(ArrayCount(FCTWRecords));
  Pipeline(bpplCTWValues).SetRecordCount(ArrayCount(FCTWValue));
  Pipeline(bpplPayoutMethodGroups).SetRecordCount(ArrayCount(FPayoutMethods));
  Pipeline(bpplPayoutRateGroup).SetRecordCount(ArrayCount(FPayoutRates));
  Pipeline(bpplPayoutRateRecords).SetRecordCount(ArrayCount(FPayoutRecords));
  Pipeline(bpplPayoutRateValues).SetRecordCount(ArrayCount(FPayoutValue));
  Pipeline(bpplPayoutCharts).SetRecordCount(ArrayCount(FPayoutChart));
  for (TBPPipeline p : kContribDetails) Pipeline(p).First();
}

void TdmBPPrinting::FlattenAccumulation() {
  TBPClient& client = *FActiveClient;
  const TBPProjectionOptions& projection = FBPLayout->Projections();
  const TBPAccumGroups& groups = client.AccumGroup();
  const int columns = client.Columns().Count();
  const int retireIdx = groups.IndexOfRetirement();
  const TBPRetireAccumGroup* retirement = groups.Retirement();

  auto showsRows = [&](int aGroup) {
    if (projection.DisplayMethod != bprdmChart) return true;
    return projection.DisplayBothAtRetire && aGroup == retireIdx;
  };
  auto addCells = [&](std::vector<TBPValueInfo>& aCells, const TBPRecord& aRow, int aRowID, int aPosition) {
    for (int c = 0; c < columns && c < aRow.Values().Count(); ++c)
      aCells.push_back({aRowID, &client, aPosition, c, aRow.Values()[c]});
  };

  for (int g = 0; g < groups.Count(); ++g) FAccumGroup.push_back({0, groups[g]});
  for (int g = 0; g < groups.Count(); ++g) {
    if (!showsRows(g)) continue;
    const TBPAccumRecords& rows = groups[g]->Records();
    for (int r = 0; r < rows.Count(); ++r) {
      const int rowID = ArrayCount(FAccumRecords);
      FAccumRecords.push_back({g, rows[r], r});
      addCells(FAccumValues, *rows[r], rowID, r);
    }
  }
  const bool showRetireYear = projection.ShowRetireYear && retirement;
  if (showRetireYear && FBPLayout->CostToWait().ShowCostToWait) {
    const TBPAccumGroups& waits = retirement->CostToWait();
    for (int w = 0; w < waits.Count(); ++w) {
      const int groupID = ArrayCount(FCTWGroups);
      FCTWGroups.push_back({retireIdx, waits[w]});
      const TBPAccumRecords& rows = waits[w]->Records();
      for (int r = 0; r < rows.Count(); ++r) {
        const int rowID = ArrayCount(FCTWRecords);
        FCTWRecords.push_back({groupID, rows[r], r});
        addCells(FCTWValue, *rows[r], rowID, r);
      }
    }
  }
  if (projection.DisplayMethod != bprdmGrid) {
    for (int g = 0; g < groups.Count(); ++g) FAccumCharts.push_back({g});
  } else if (projection.DisplayBothAtRetire && retirement) {
    FAccumCharts.push_back({retireIdx});
  }
  if (!showRetireYear) return;
  const TBPReportDisplayMethod payoutDisplay = FBPLayout->Payout().DisplayMethod;
  for (const TBPPayoutMethodGroup* method : retirement->PayoutMethods()) {
    const int methodID = ArrayCount(FPayoutMethods);
    FPayoutMethods.push_back({method, retireIdx});
    for (const TBPPayoutRate* rate : method->Rates()) {
      const int rateID = ArrayCount(FPayoutRates);
      FPayoutRates.push_back({methodID, rate});
      if (payoutDisplay != bprdmChart) {
        const TBPRecords& rows = rate->Records();
        for (int r = 0; r < rows.Count(); ++r) FPayoutRecords.push_back({rateID, rows[r], r});
      }
      if (payoutDisplay != bprdmGrid) FPayoutChart.push_back({rateID});
    }
  }
  // The values count the rows over all rates, whether the rows are shown or not.
  int rowID = 0;
  for (const TBPPayoutRateInfo& rate : FPayoutRates)
    for (const TBPRecord* row : rate.PayoutRate->Records()) {
      for (const TBPRecordValue* value : row->Values()) FPayoutValue.push_back({rowID, &client, 0, 0, value});
      ++rowID;
    }
}

}  // namespace kivu
