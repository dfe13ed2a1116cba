#include "gap_core/input/person_page_values.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_calcs.h"
#include "gap_core/input/person_page_rules.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr int kNoDelayMonths = 1200;

void AssignSocialSecurity(const TPersonSSPageValues& aSS, TClientSpouse aCS, TSocialSecurityAct& aAct) {
  const int s = aSS.StartMethod;
  const int v = aSS.ValueMethod;
  if (aCS == csClient && aSS.Provider) aAct.SetDataProvider(aSS.Provider, aSS.ClientID);
  aAct.SetStartMethod(static_cast<TSSStartMethod>(s));
  aAct.SetValueMethod(static_cast<TSSValueMethod>(v));
  aAct.SetHasMaxRetireCOLA(aSS.HasMaxCOLA);
  aAct.SetMaxRetireCOLA(aSS.MaxCOLA);
  if (s == sssmManualAge) aAct.SetManualStartAge(aSS.StartAge);
  aAct.SetIncludeSurvivorBenes(aSS.IncludeSurvivor);
  if (v == ssvmCalculate) {
    if (!aSS.IncomeYearsEmpty) aAct.SetNumIncomeYears(aSS.IncomeYears);
    aAct.SetPercentOfCalcValue(aSS.PercentOfCalc);
  } else if (v == ssvmFRAValueFuture) {
    aAct.SetManualValue(Currency(aSS.FRAValueFRA));
  } else if (v == ssvmFRAToday) {
    aAct.SetManualValue(Currency(aSS.FRAValuePresent));
  } else if (v == ssvmSpecificValue) {
    aAct.SetManualValue(Currency(aSS.SpecificValue));
  }
  aAct.SetPercentTaxable(aSS.PercentTaxable);
  aAct.SetUseMinimumRaise(aSS.UseMinimumRaise);
  if (!aSS.MinimumRaiseEmpty) aAct.SetMinimumRaise(aSS.MinimumRaise);
  aAct.SetReduceInRetirement(s >= sssmRetireAge && s <= sssmManualAge && aSS.ReduceChecked);
  if (aAct.ReduceInRetirement()) {
    aAct.SetReduceYear(aSS.ReduceYear);
    aAct.SetReducePercent(aSS.ReducePercent);
  }
}

}  // namespace

void AssignPersonValues(const TPersonPageValues& aValues, TClientSpouse aCS, TRetireCalcs& aCalcs) {
  const TPersonPageValues& v = aValues;
  TRetirePersonBase& p = aCalcs.Persons(aCS);
  p.SetFirstName(v.FirstName.empty() ? (aCS == csClient ? "Client" : "Spouse") : v.FirstName);

  p.SetPayPerYear(std::clamp(v.PayPerYear, 1, 52));
  p.SetPayrollIncome(Currency(v.PayrollIncome));
  p.SetRaises(v.Raises);
  p.SetRaiseCheckNo(
      std::clamp(PersonRaiseCheckNo(v.RaiseMonthListShown, v.PayPerYear, v.RaiseCheckNoEmpty, v.RaiseCheckNo), 1,
                 p.PayPerYear()));
  p.SetRaiseMethod(static_cast<TPreRetireRaiseMethod>(std::clamp(v.RaiseMethod, 0, 3)));
  p.SetRaiseStartDate(v.RaiseDateEmpty || v.RaiseDate < 0 ? IncMonth(Date(), kNoDelayMonths) : std::floor(v.RaiseDate));

  const TDateTime dob = AssignedPersonDOB(v.DOB, v.DOBEmpty);
  p.SetDOB(dob);
  p.SetRetireAgeInt(v.RetireAge);
  p.SetRetireMonth(v.RetireMonth >= 1 && v.RetireMonth <= 12 ? v.RetireMonth : 1);

  p.SetRetireLifeExpectMethod(static_cast<TLifeExpectMethod>(std::clamp(v.LifeExpectMethod, 0, 3)));
  p.SetRetireLifeExpectAddYears(v.LifeExpectAddYears);
  p.SetRetireLifeExpectAgeData(v.LifeExpectAge);
  p.SetRetireLifeExpectProb(v.LifeExpectPercentile);
  p.SetRetireLifeExpectOffset(v.LifeExpectAdj);

  if (v.SS.GroupShown)
    if (auto* person = dynamic_cast<TRetirePerson*>(&p)) AssignSocialSecurity(v.SS, aCS, person->SocialSecurity());

  if (aCalcs.HasSpouse() && !v.DOBEmpty && v.DOB >= PersonDOBMin() && v.DOB <= PersonDOBMax())
    aCalcs.Persons(aCS == csClient ? csSpouse : csClient).SetSpousesDOB(std::floor(v.DOB));
}

}  // namespace kivu
