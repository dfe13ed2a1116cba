#pragma once
// The retirement plan page's values as the page reads them from its editors,
// and their copy into the person before the projection runs: the custom plan
// name, the service history, the years-of-service inputs, the
// defined-benefit values and the defined-contribution balance and rate.
#include <optional>
#include <string>
#include <vector>

#include "gap_core/input/fed_plan_rules.h"
#include "gap_core/input/plan_dc_values.h"
#include "gap_core/input/plan_page_rules.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetirePerson;

// The stored deferred-retirement choice of a defined-benefit member: whether
// the member leaves before retirement or delays the benefit, by an age or a
// date, and when a member who leaves starts the benefit (0 by the rules, 1
// at the normal current-benefit date, 2 at the early one).
struct TPlanPageDeferred {
  int Election = 0;
  int Method = 0;
  int SeparationAge = 0, SeparationMonth = 0;
  TDateTime SeparationDate = 0;
  int DelayAge = 0, DelayMonth = 0;
  TDateTime DelayDate = 0;
  int SeparationStartBenefitStart = 0;
};

struct TPlanPageValues {
  bool CustomPlanNameVisible = false;
  std::string CustomPlanName;
  // The breaks-in-service group shows and breaks within the same plan are chosen.
  bool BreaksChosen = false;
  std::vector<TBISRow> BISRows;
  // The years-of-service method as the page's rules read it.
  int YOSMethod = 0;
  std::optional<TDateTime> DOE;
  double YOSThroughDate = 0;
  TDateTime YOSDate = 0;
  double AddFunds = 0;
  double AddCreditingYOS = 0;
  double AddQualifyingYOS = 0;
  // The stored final-average-salary method and manual value (dollars).
  int FASMethod = 0;
  double FASValue = 0;
  bool SpousesDOBVisible = false;
  std::optional<TDateTime> SpousesDOB;
  bool CustomCOLAVisible = false;
  bool OverrideCOLA = false;
  std::optional<int> COLAMethod;
  std::optional<int> COLAFrequency;
  double COLAMax = 0;
  double COLAPercentOfInflation = 0;
  double COLAFixedRate = 0;
  std::optional<int> DivorceMethod;
  double DivorceDollar = 0;
  double DivorcePercent = 0;
  double DivorcePercentYOS = 0;
  TPlanPageDeferred Deferred;
  // A federal plan's inputs, with those of its deposit, sick leave and offset windows.
  TPlanPageFederal Federal;
  // The defined-contribution pre-tax account: its current balance (dollars)
  // and pre-retirement rate of return (percent).
  double DCActBalance = 0;
  double DCAccumROR = 0;
  // The rest of the defined-contribution editors, and a defined-benefit
  // plan's cash-balance payout section.
  TPlanPageDCValues DC;
  TPlanPageCashValues Cash;
};

// Page values -> person and its pension account. A federal plan takes no
// additional funds or years of service; a rule the plan does not offer
// takes 0. A defined-contribution account takes the balance, and the
// settings' default rate of return when the settings impose it.
void AssignPlanPageValues(const TPlanPageValues& aValues, TRetirePerson& aPerson);

}  // namespace kivu
