#include "gap_core/input/plan_page_values.h"

#include <cmath>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/employment/employment_history.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {

void AssignServiceHistory(const TPlanPageValues& v, TRetirePerson& aPerson) {
  TEmploymentHistory& history = aPerson.PlanHistory();
  history.SetInitializing(true);
  history.Clear();
  if (v.BreaksChosen) {
    const int rows = static_cast<int>(v.BISRows.size());
    for (int i = 0; i < rows; ++i) {
      const TBISRow& row = v.BISRows[static_cast<size_t>(i)];
      const TDateTime start = i == 0 ? -1 : std::floor(row.Start.value_or(0));
      const TDateTime end = i + 1 == rows ? -1 : std::floor(row.End.value_or(0));
      // The grid does not take a negative percent; a stored one counts as none.
      history.AddTier(start, end, std::max(0.0, row.Percent.value_or(0)));
    }
  }
  history.SetInitializing(false);
}

// A stored choice outside its range counts as none.
std::uint8_t InRange(int aValue, int aHigh) {
  return static_cast<std::uint8_t>(aValue < 0 || aValue > aHigh ? 0 : aValue);
}

void AssignDeferred(const TPlanPageDeferred& aDeferred, TDBAccount& aAct) {
  TDBActDeferredRetireData& d = aAct.DeferredRetire().Data();
  d.SetElection(InRange(aDeferred.Election, 2));
  d.SetMethod(InRange(aDeferred.Method, 1));
  d.SetSeparationStartAge(aDeferred.SeparationAge);
  d.SetSeparationStartMonth(aDeferred.SeparationMonth);
  d.SetSeparationStartDate(std::floor(aDeferred.SeparationDate));
  d.SetDelayStartAge(aDeferred.DelayAge);
  d.SetDelayStartMonth(aDeferred.DelayMonth);
  d.SetDelayStartDate(std::floor(aDeferred.DelayDate));
  d.SetSeparationStartBenefitStart(InRange(aDeferred.SeparationStartBenefitStart, 2));
}

void AssignDBValues(const TPlanPageValues& v, TRetirePerson& aPerson, TDBAccount& aAct) {
  const TDBPlan* plan = aAct.DBPlan();
  const bool federal = plan && plan->IsFederalPlan();
  aAct.SetAddFunds(!federal && plan && plan->AllowAddFunds() ? Currency(v.AddFunds) : Currency());
  aAct.SetAddCreditingYOS(!federal && plan && plan->AddCreditingYOS().Allowed() ? v.AddCreditingYOS : 0);
  aAct.SetAddQualifyingYOS(!federal && plan && plan->AddQualifingYOS().Allowed() ? v.AddQualifyingYOS : 0);

  const int fas = v.FASMethod > fasmManual || v.FASMethod < 0 ? fasmExact : v.FASMethod;
  aAct.SetFASMethod(static_cast<TDBFASMethod>(fas));
  if (aAct.FASMethod() == fasmManual) aAct.SetFASManual(Currency(v.FASValue));

  if (v.SpousesDOBVisible) {
    if (v.SpousesDOB) aPerson.SetSpousesDOB(std::floor(*v.SpousesDOB));
    else aPerson.InvalidateSpouseDOB();
  }

  if (v.CustomCOLAVisible) {
    TDBCOLAConfig& cola = aAct.COLA();
    cola.SetOverrideCOLA(v.OverrideCOLA);
    if (cola.OverrideCOLA()) {
      cola.SetMethod(static_cast<TDBCustomCOLAMethod>(v.COLAMethod.value_or(0)));
      cola.SetFrequency(static_cast<std::uint8_t>(v.COLAFrequency.value_or(0)));
      cola.SetMaxCOLA(v.COLAMax);
      cola.SetPercentOfCOLA(v.COLAPercentOfInflation);
      cola.SetFixedRate(v.COLAFixedRate);
    }
  }

  aAct.SetDivorceReduceMethod(static_cast<std::uint8_t>(v.DivorceMethod.value_or(0)));
  if (aAct.DivorceReduceMethod() != 0) {
    aAct.SetDivorceReduceDollar(Currency(v.DivorceDollar));
    aAct.SetDivorceReducePercent(v.DivorcePercent);
    aAct.SetDivorcePercentYOS(v.DivorcePercentYOS);
  }
  AssignDeferred(v.Deferred, aAct);
  if (auto* fed = dynamic_cast<TFederalAccount*>(&aAct); fed && federal)
    AssignFedPlanValues(v.Federal, v.DOE.value_or(aPerson.DOE()), *fed);
  if (!federal) AssignCashBalanceValues(v.Cash, aAct);
}

// The balance is what the accumulation starts from today; without it the
// projection grows only the contributions still to come.
void AssignDCValues(const TPlanPageValues& v, TDCAccount& aAct) {
  aAct.SetActBalance(Currency(v.DCActBalance));
  const TRetireCalcSettings* settings = aAct.Settings();
  aAct.SetAccumROR(settings && settings->UseDefaultAccumROR() ? settings->DefaultAccumROR() : v.DCAccumROR);
  AssignDCPlanValues(v.DC, aAct);
}

}  // namespace

void AssignPlanPageValues(const TPlanPageValues& aValues, TRetirePerson& aPerson) {
  const TPlanPageValues& v = aValues;
  if (TPensionAccount* act = aPerson.Pension()) act->SetCustomPlanName(v.CustomPlanNameVisible ? v.CustomPlanName : "");
  AssignServiceHistory(v, aPerson);
  aPerson.SetYOSMethod(v.YOSMethod == 1 ? rymDateYOS : rymDOE);
  if (v.DOE) aPerson.SetDOE(std::floor(*v.DOE));
  aPerson.SetYOSThroughDate(v.YOSThroughDate);
  aPerson.SetYOSDate(std::floor(v.YOSDate));
  if (TDBAccount* db = aPerson.DBAct()) AssignDBValues(v, aPerson, *db);
  if (TDCAccount* dc = aPerson.DCAct()) AssignDCValues(v, *dc);
}

}  // namespace kivu
