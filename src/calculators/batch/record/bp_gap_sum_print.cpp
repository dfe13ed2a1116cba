#include "calculators/batch/record/bp_gap_sum_print.h"

#include <QPicture>
#include <cmath>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_summary_options.h"
#include "calculators/batch/model/bp_gap_history_document.h"
#include "reports/richtext/attributed_text.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

constexpr const char* kSocialSecurityLine =
    "Projections for Social Security income is made by trending the last 20 years of Social Security. The "
    "calculated income for each member assumes 35 years of income and at least 30 years of substantial income (as "
    "defined by the Social Security Administration). ";
constexpr const char* kTaxLine =
    "No assumptions are made on taxes during retirement. Actual results for each member and the group as a whole "
    "will most likely vary. This is not intended to be a financial plan or investment advice.";

std::uint32_t SubHeaderColor() {
  TConfig* config = GetConfig();
  TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr;
  const TReportDef def = reports ? reports->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
  return static_cast<std::uint32_t>(def.SubHeaderFontColor);
}

// The editor's paragraphs break at line feeds.
std::string ParagraphText(const std::vector<std::string>& aLines) {
  std::string text;
  for (const std::string& line : aLines) text += line + "\n";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

TdmBPGapSumPrint::TdmBPGapSumPrint(const TBatchGapReportLayout* aLayout) : FReportLayout(aLayout) {
  DefineTables();
  DefineChartPipeline();
}

TdmBPGapSumPrint::~TdmBPGapSumPrint() = default;

void TdmBPGapSumPrint::SetOption(std::string_view aField, const Variant& aValue) {
  mdVals.First();
  mdVals.Edit();
  mdVals.SetFieldValue(aField, aValue);
  mdVals.Post();
}

void TdmBPGapSumPrint::FillData() {
  if (!FGapSummary) return;
  FillClientGroup();
  FillClientGroupAge();
  FillClientGroupIncome();
  FillClientGroupYos();
  FillClientGroupContrib();
  FillClientGroupIncomeContrib();
  FillClientGroupAgeContrib();
  FillClientGroupReplace();
  FillClientAvgReplace();
  FillSSAssumptionText();
  FillHist();
  FillSummary();
  FGapSummary->Clients().Sort(GetClientComparer());
  const int count = FGapSummary->Clients().Count();
  for (const char* name : {"plBSClients", "plBSFundedAge"}) FPipelines.Find(name)->SetRecordCount(count);
  FillAssumptions();
}

void TdmBPGapSumPrint::FillSummary() {
  const auto& clients = FGapSummary->Clients();
  FAveragePercentFunded =
      static_cast<double>(clients.Average([](const TBPGapSumClient& c) { return c.PercentFunded; }));
  FAveragePercentFundedNoSS =
      static_cast<double>(clients.Average([](const TBPGapSumClient& c) { return c.PercentFundedNoSS; }));
}

void TdmBPGapSumPrint::FillAssumptions() {
  FAssumptions.clear();
  std::vector<std::string> lines;
  lines.push_back(Format("<Font Size=%d Color=%d>Assumptions</Font>\r\n", {14, static_cast<int>(SubHeaderColor())}));
  std::string sentence =
      ValuesDiffer(PreRetireRate1(), RetireRate())
          ? Format("The following analysis assumes a %s rate of return before retirement and %s rate of return "
                   "during retirement.",
                   {TrimmedPercent(PreRetireRate1(), 4), TrimmedPercent(RetireRate(), 4)})
          : Format("The following analysis assumes a %s rate of return both before and during retirement.",
                   {TrimmedPercent(PreRetireRate1(), 4)});
  if (FReportLayout && FReportLayout->RetireIncomeMethod == bgpimFlat)
    sentence = Format(
        "%s Income needed in retirement is %s of the participant's income level at retirement.  Inflation in "
        "retirement is assumed to be %s.  %s\r",
        {sentence, TrimmedPercent(RetireNeedPercent(), 4), TrimmedPercent(RetireCOLA(), 4), LifeExpectancyText});
  lines.push_back(sentence + "\r\n");
  lines.push_back(kSocialSecurityLine + AssumptionText() + "\r\n");
  if (!EmployerMatchText.empty()) lines.push_back(EmployerMatchText + "\r\n");
  lines.push_back(kTaxLine);

  static const richtext::SubstitutedFontCatalog kFonts;
  richtext::AttributedText editor;
  editor.SetFonts(&kFonts);
  editor.DefaultAttr().Name = "Segoe UI";
  editor.DefaultAttr().Size = 8;
  editor.SetText(ParagraphText(lines));
  ProcessRichEditTags(editor, 0xFF0000);
  FAssumptions = editor.ToHtml();
}

Variant TdmBPGapSumPrint::plBatchSummaryInfoGetFieldValue(std::string_view aFieldName) const {
  if (SameText(aFieldName, "Assumptions")) return Variant(FAssumptions);
  if (SameText(aFieldName, "AveragePercentFunded")) return Variant(FAveragePercentFunded);
  if (SameText(aFieldName, "AveragePercentFundedNoSS")) return Variant(FAveragePercentFundedNoSS);
  return Variant();
}

Variant TdmBPGapSumPrint::plBSClientsGetFieldValue(int aRecordIndex, std::string_view aFieldName) const {
  if (!FGapSummary || aRecordIndex < 0 || aRecordIndex >= FGapSummary->Clients().Count()) return Variant();
  const TBPGapSumClient& c = *FGapSummary->Clients()[aRecordIndex];
  if (SameText(aFieldName, "LastName")) return Variant(c.LastName);
  if (SameText(aFieldName, "FirstName")) return Variant(c.FirstName);
  if (SameText(aFieldName, "Age")) return Variant(static_cast<std::int64_t>(Trunc(c.Age)));
  if (SameText(aFieldName, "CurrContrib")) return Variant(TrimmedPercent(c.CurrContribPercent, 2));
  if (SameText(aFieldName, "PropContrib"))
    return Variant(c.PropContribPercent < 0 ? std::string("N/A") : TrimmedPercent(c.PropContribPercent, 2));
  if (SameText(aFieldName, "YearsUntilRetire")) return Variant(GetYearsDescription(c.YearsUntilRetire, true, false, true));
  if (SameText(aFieldName, "PercentFunded")) return Variant(Format("%.1f%%", {c.PercentFunded}));
  if (SameText(aFieldName, "CurrentBalance")) return Variant(Format("%.0m", {c.AccountBalance}));
  return Variant();
}

Variant TdmBPGapSumPrint::plBSFundedAgeGetFieldValue(int aRecordIndex, std::string_view aFieldName) const {
  if (!FGapSummary || aRecordIndex < 0 || aRecordIndex >= FGapSummary->Clients().Count()) return Variant();
  const TBPGapSumClient& c = *FGapSummary->Clients()[aRecordIndex];
  if (SameText(aFieldName, "PercentFunded")) return Variant(Format("%.1f%%", {c.PercentFunded}));
  if (SameText(aFieldName, "Age")) return Variant(static_cast<std::int64_t>(Trunc(c.Age)));
  return Variant();
}

void TdmBPGapSumPrint::FillRangeTable(report::MemDataSet& aTable, const TGapSummaryRange& aRange) {
  aTable.Clear();
  for (int i = 0; i < aRange.Count(); ++i) {
    const TGapSummaryRangeItem& item = *aRange.Items(i);
    aTable.Append();
    aTable.SetFieldValue("Range_id", item.ID);
    aTable.SetFieldValue("Min", item.Min);
    aTable.SetFieldValue("Max", item.Max);
    aTable.SetFieldValue("Desc", item.Text);
    aTable.SetFieldValue("Order", i);
    aTable.SetFieldValue("EqualMin", aRange.EqualMin);
    aTable.Post();
  }
}

void TdmBPGapSumPrint::LoadRanges(const TGapSummaryOptions& aOptions) {
  // GetRangeByName may add a missing set; the layout's options stay as they are.
  TGapSummaryOptions options;
  options.Assign(aOptions);
  const std::pair<const char*, report::MemDataSet*> tables[] = {{"Age", &mdAgeRange},
                                                                {"Income", &mdIncomeRange},
                                                                {"Yos", &mdYosRange},
                                                                {"Contrib", &mdContribRange},
                                                                {"Replace", &mdReplaceRange}};
  for (const auto& [name, table] : tables) FillRangeTable(*table, *options.GetRangeByName(name));
}

std::string FinishGapSummaryReport(TdmBPGapSumPrint& aModule, std::string_view aStoredHistory) {
  if (!aModule.GapSummary()) return std::string(aStoredHistory);
  TBPGapSummary& summary = *aModule.GapSummary();
  // A set without snapshots starts from none, whatever an earlier run of the
  // same summary left in it.
  if (aStoredHistory.empty()) summary.Historical().Clear();
  else LoadCompressedHistoricalData(summary, aStoredHistory);
  if (summary.CurrentHistorical()) aModule.StoreHist();
  aModule.FillData();
  return CompressedHistoricalData(summary);
}

}  // namespace kivu
