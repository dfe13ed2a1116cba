#include "calculators/batch/run/bp_benchmark_finish.h"

#include <cstdint>
#include <vector>

#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_layout_options.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_summary_options.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "shared/amount_texts.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The report module's own need percent, for a run that calculated nobody.
constexpr double kDefaultRetireNeedPercent = 85;

constexpr const char* kSeveralEmployersText =
    "Employer matching is unavailable. This report summarizes various employers which may represent different "
    "employer matching contributions.";

double GroupNeedPercent(const TBenchmarkFinishRun& aRun) {
  if (!aRun.LastClient) return kDefaultRetireNeedPercent;
  // One percent for everybody: the layout's, whichever client came last.
  if (aRun.Layout.RetireIncomeMethod == bgpimFlat) return aRun.Layout.RetireIncomePercent;
  return aRun.LastClient->GapValues().RetireIncomePercent;
}

std::string LifeExpectancyText(const TBatchGapReportLayout& aLayout) {
  switch (aLayout.LifeExpectMethod) {
    case bplemSpecifyYears:
      return Format("The life expectancy for each participant is %d years after their respective retirement.",
                    {Trunc(aLayout.LifeExpectYears)});
    case bplemSpecifyAge:
      return Format("The life expectancy for each participant is %d years of age.", {Trunc(aLayout.LifeExpectAge)});
    default:
      return "The life expectancy for each participant is the IRS tables at their respective retirement age.";
  }
}

std::string EmployerMatchText(const TBenchmarkFinishRun& aRun) {
  if (aRun.EmployersMet.size() > 1) return kSeveralEmployersText;
  if (aRun.EmployersMet.empty() || !aRun.Paycheck || !aRun.Paycheck->Employer()) return {};
  return aRun.Paycheck->Employer()->TSA().Description(aRun.Paycheck->ProfitSharingClassTSA(), true);
}

void FillIncomeTiers(TdmBPGapSumPrint& aModule, const TBGRetireIncomeTiers& aTiers) {
  aModule.mdRetireIncomeTiers.Clear();
  for (int i = 0; i < aTiers.Count(); ++i) {
    const TBGRetireIncomeTier& tier = *aTiers.Items(i);
    aModule.mdRetireIncomeTiers.Append();
    aModule.mdRetireIncomeTiers.SetFieldValue("HighIncome", tier.HighIncome);
    aModule.mdRetireIncomeTiers.SetFieldValue("PercentOfIncome", tier.PercentOfIncome);
    aModule.mdRetireIncomeTiers.Post();
  }
  aModule.mdRetireIncomeReplacement.Clear();
  aModule.mdRetireIncomeReplacement.Append();
  aModule.mdRetireIncomeReplacement.SetFieldValue("TierCOLA", TrimmedPercent(aTiers.TierCOLA, 2));
  aModule.mdRetireIncomeReplacement.SetFieldValue("IncomeTiersBaseYear", aTiers.RetireIncomeTierYear);
  aModule.mdRetireIncomeReplacement.Post();
}

// The layout's charts take the first display positions in its list's order.
void SetCharts(const TBenchmarkFinishRun& aRun) {
  TdmBPGapSumPrint& module = aRun.Module;
  const TGapSummaryOptions& options = aRun.Layout.SummaryOptions();
  module.ClearColorPalette();
  const TColorList& colors = options.Colors();
  if (!colors.empty()) module.SetColorPalette(std::vector<std::int32_t>(colors.begin(), colors.end()));
  for (int i = 0; i < options.ChartCount(); ++i) {
    const TGapSummaryChartItem& chart = *options.Chart(i);
    if (chart.ID < 0 || chart.ID >= TdmBPGapSumPrint::ChartCount()) continue;
    TdmBPGapSumPrint::TChartItem item = module.GetChartItem(chart.ID);
    item.Visible = chart.Visible;
    item.Order = i;
    module.SetChartItem(chart.ID, item);
  }
}

void SetOptions(const TBenchmarkFinishRun& aRun) {
  TdmBPGapSumPrint& module = aRun.Module;
  const TBatchGapReportLayout& layout = aRun.Layout;
  const TGapSummaryOptions& options = layout.SummaryOptions();
  module.SetRetireNeedPercent(GroupNeedPercent(aRun));
  module.SetChart3D(options.Charts3D);
  module.SetGridsVisible(options.GridsVisible);
  module.SetQGridsVisible(options.GridsVisible);
  module.SetRetireIncomeMethodFlat(layout.RetireIncomeMethod == bgpimFlat);
  module.SetAnnualDateFormat(options.AnnualDateFormat);
  module.SetMonthlyDateFormat(options.MonthlyDateFormat);
  module.SetHCEIncome(options.ActiveHCE());
  module.SetPreRetireRate1(layout.PreRetireReturn);
  module.SetRetireRate(layout.RetireROR);
  module.SetRetireCOLA(layout.RetireCOLA);
  module.SetLifeExpectancy(static_cast<int>(Trunc(layout.LifeExpectAge)));
  module.LifeExpectancyText = LifeExpectancyText(layout);
  const TBatchGapSocialSecurity& ss = layout.SocialSecurity();
  module.SetSSPreRetireCOLA(ss.PreRetirePercentCOLA);
  module.SetSSPercentCalcValue(ss.CalcPercent);
  module.SetSSMaxInflation(ss.MaxInflation);
  module.SetSSCOLA(ss.MaxInflation);
  module.EmployerMatchText = EmployerMatchText(aRun);
  SetCharts(aRun);
  module.LoadRanges(options);
  FillIncomeTiers(module, layout.RetireIncomeTiers());
}

void SetColors(const TBenchmarkFinishRun& aRun) {
  const TBGChartOptions& charts = aRun.Layout.ChartOptions();
  aRun.Module.ColorSS = static_cast<std::uint32_t>(charts.SSActColor());
  aRun.Module.ColorAccount = static_cast<std::uint32_t>(charts.PreTaxActColor());
  aRun.Module.ColorShortfall = static_cast<std::uint32_t>(charts.ShortfallColor());
}

}  // namespace

void FinishParticipantBenchmark(const TBenchmarkFinishRun& aRun) {
  SetOptions(aRun);
  TdmBPGapSumPrint& module = aRun.Module;
  module.SetGapSummary(&aRun.Summary);
  const int setID = module.HistoricalSet();
  TDBAccess* db = aRun.DB ? aRun.DB : MasterDMCreated() ? &GetMasterDM().DBAccess() : DBAccess();
  if (setID > 0 && !db) throw EKIVUException("The group history cannot be stored: no client database is open.");
  const std::string stored = setID > 0 ? ReadStoredHistorySet(*db, setID) : std::string();
  const std::string written = FinishGapSummaryReport(module, stored);
  if (setID > 0) module.SetHistoricalSet(WriteStoredHistorySet(*db, setID, written));
  SetColors(aRun);
}

}  // namespace kivu
