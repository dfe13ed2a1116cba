// The history side of the participant benchmark: this run's snapshot, the
// history rows the benchmark pages compare, and the sentences on how the
// report treats Social Security.
#include <algorithm>

#include "calculators/batch/model/bp_gap_populations.h"
#include "calculators/batch/record/bp_gap_sum_averages.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

void TdmBPGapSumPrint::StoreHist() {
  using C = TBPGapSumClient;
  using TClients = TQList<TBPGapSumClient>;
  if (!FGapSummary) return;
  TBPGapSumClientList& all = FGapSummary->Clients();
  const double hce = HCEIncome();
  TClients& participants = all.Where(IsGapParticipant);
  TClients& qualified = all.Where(IsGapQualified);
  TClients& highly = participants.Where([hce](const C& c) { return IsGapHCE(c, hce); });
  TClients& others = participants.Where([hce](const C& c) { return !IsGapHCE(c, hce); });
  const int count = all.Count();
  const int nonParticipants = count - participants.Count();
  FGapSummary->AddHistorical()
      .SetDate(Now())
      .SetCount(count)
      .SetParticipants(participants.Count())
      .SetNonParticipants(nonParticipants)
      .SetQualified(qualified.Count())
      .SetParticipationPercent(PercentOf(participants.Count(), count))
      .SetNonParticipationPercent(PercentOf(nonParticipants, count))
      .SetQualifiedPercent(PercentOf(qualified.Count(), count))
      .SetAverageAccountBalance(GapAverage(participants, &C::AccountBalance))
      .SetAverageQualifiedAccountBalance(GapAverage(qualified, &C::AccountBalance))
      .SetAverageContributionPercent(GapAverage(participants, &C::CurrContribPercent))
      .SetAverageContributionPercentHCE(GapAverage(highly, &C::CurrContribPercent))
      .SetAverageContributionPercentNHCE(GapAverage(others, &C::CurrContribPercent))
      .SetAverageContributionAmount(GapAnnualAverage(participants))
      .SetAverageQualifiedContributionAmount(GapAnnualAverage(qualified))
      .SetAverageContributionAmountHCE(GapAnnualAverage(highly))
      .SetAverageContributionAmountNHCE(GapAnnualAverage(others));
  all.Done();
}

void TdmBPGapSumPrint::AddHistRow(const TBPGapSummaryHistorical& aItem) {
  mdHist.Append();
  mdHist.SetFieldValue("Date", Variant::FromDate(aItem.Date));
  mdHist.SetFieldValue("DateDesc", FormatDateTime(AnnualDateFormat(), aItem.Date));
  mdHist.SetFieldValue("Participants", aItem.Participants);
  mdHist.SetFieldValue("NonParticipants", aItem.NonParticipants);
  mdHist.SetFieldValue("ParticipationPercent", aItem.ParticipationPercent);
  mdHist.SetFieldValue("AvgAccountBalance", aItem.AverageAccountBalance);
  mdHist.SetFieldValue("AvgContrib", aItem.AverageContributionAmount);
  mdHist.SetFieldValue("AvgContribPercent", aItem.AverageContributionPercent);
  mdHist.SetFieldValue("AvgContribHCE", aItem.AverageContributionAmountHCE);
  mdHist.SetFieldValue("AvgContribNHCE", aItem.AverageContributionAmountNHCE);
  mdHist.SetFieldValue("AvgContribPercentHCE", aItem.AverageContributionPercentHCE);
  mdHist.SetFieldValue("AvgContribPercentNHCE", aItem.AverageContributionPercentNHCE);
  mdHist.SetFieldValue("Count", aItem.Count);
  mdHist.SetFieldValue("Qualified", aItem.Qualified);
  mdHist.SetFieldValue("QualifiedPercent", aItem.QualifiedPercent);
  mdHist.SetFieldValue("NonParticipationPercent", aItem.NonParticipationPercent);
  mdHist.SetFieldValue("AvgQualContrib", aItem.AverageQualifiedContributionAmount);
  mdHist.SetFieldValue("AvgQualAccountBalance", aItem.AverageQualifiedAccountBalance);
  mdHist.Post();
}

void TdmBPGapSumPrint::FillHist() {
  mdHist.Clear();
  TBPGapSumHistoricalList& history = FGapSummary->Historical();
  const std::vector<std::int32_t>& selected = FGapSummary->SelectedHistorical();
  for (int i = 0; i < history.Count(); ++i)
    if (std::find(selected.begin(), selected.end(), i) != selected.end()) AddHistRow(*history[i]);
  if (history.Count() > 0 && FGapSummary->CurrentHistorical()) AddHistRow(*history[history.Count() - 1]);
  history.Done();
}

void TdmBPGapSumPrint::FillSSAssumptionText() {
  std::string text;
  if (SSPreRetireCOLA() < 100)
    text += Format(
        "Prior to retirement, the growth of Social Security is %.2f%% per year of the historical average. (This "
        "will more significantly reduce the Social Security income for members with more years until retirement). ",
        {SSPreRetireCOLA()});
  if (SSPercentCalcValue() < 100)
    text += Format("To reduce the reliance on Social Security income, %.2f%% of the calculated value is used. ",
                   {SSPercentCalcValue()});
  // A yearly cap on the Social Security inflation is an assumption of its own
  // whenever one is set.
  if (SSMaxInflation() > 0)
    text += Format(
        "The maximum inflation for Social Security during retirement is %.2f%%. Actual income from Social Security "
        "will most likely differ. ",
        {SSMaxInflation()});
  SetOption("AssumptionText", text);
}

}  // namespace kivu
