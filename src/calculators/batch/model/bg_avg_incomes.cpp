#include "calculators/batch/model/bg_avg_incomes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"

namespace kivu {

namespace {

struct TShownKind {
  TBatchGapActType Kind;
  TRetireAccountType AccountType;
};

}  // namespace

void CalcAvgMonthlyIncomes(const TBatchGapReportLayout& aLayout, TRetireCalcs& aCalcs, bool aHasRoth,
                           TBatchGapValues& aValues) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  const int firstShortfall = values.MonthlyValues().FirstShortfallIdx();
  aValues.InitialShortfallYears = firstShortfall < 0 ? -1 : std::max((firstShortfall - 1) / 12.0, 0.0);

  std::vector<TShownKind> kinds;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs.Client());
  if (person && person->SocialSecurity().Active()) kinds.push_back({bgatSS, ratSS});
  if (aCalcs.KnownIncomeActs().Count() > 0) kinds.push_back({bgatDBAct, ratKnownIncome});
  kinds.push_back({bgatDCPreTax, ratPension});
  if (aHasRoth) kinds.push_back({bgatDCRoth, ratRolloverTSP});

  const bool aboveNeed = aLayout.ChartOptions().ShowIncomeAboveNeed;
  TBGRetireActIncomesList& points = aValues.AvgMonthlyValues();
  points.Clear();
  TRetireValuesTimePeriods& periods = values.MonthlyAvgs();
  for (int i = 0; i < periods.Count(); ++i) {
    const TRetireValuesTimePeriod& period = *periods.Items(i);
    TBGRetireActIncomes* point = points.Add();
    point->Need = period.GetNeed(csClient);
    point->Age = static_cast<int>(std::trunc(period.GetAge(csClient)));
    for (const TShownKind& kind : kinds) {
      const Currency income = period.IncomeByAccountType(kind.AccountType, rittAfterTax, aboveNeed);
      if (income > Currency()) point->Add(kind.Kind, income.ToDouble());
    }
    const Currency shortfall = period.Shortfall();
    if (shortfall > Currency()) point->Add(bgatShortfall, shortfall.ToDouble());
  }
  aValues.UpdateActiveActs();
}

}  // namespace kivu
