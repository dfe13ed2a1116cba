#include "pension/federal/fed_eligibility_cache.h"

#include <cmath>

#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "shared/rtl/clock.h"

namespace kivu {

TFedRetireElgibilitySet TFedRetireElgibilitySet::FromAccount(TFederalAccount& aFedAct) {
  TFedRetireElgibilitySet s;
  s.PlanID = aFedAct.PlanID();
  s.CalcDate = std::trunc(Date());
  s.MRA = aFedAct.CalcMRA();
  s.DistStartMethod = aFedAct.DistStartMethod();
  s.DistStartAge = aFedAct.DistStartAge();
  s.EEType = aFedAct.EEType();
  s.RetireType = aFedAct.RetireType();
  s.SickLeaveHoursPerWeek = aFedAct.SickLeave().HoursPerWeek();
  s.SickLeaveHoursSaved = aFedAct.SickLeave().CurrentHoursSaved();
  s.DepositYOS = aFedAct.DepositService();
  s.RedepositYOS = aFedAct.RedepositService();
  s.FERSTransferMethod = aFedAct.FERSTransferMethod();
  s.FERSTransferDate = aFedAct.FERSTransferDate();
  s.MilitarySvcUnpurchased = aFedAct.MilitarySvcUnpurchased();
  s.MilitarySvcPurchased = aFedAct.MilitarySvcPurchased();
  s.Has40SSQuarters = aFedAct.Has40SSQuarters();
  if (TRetirePersonBase* person = aFedAct.Person()) s.Person.ReadPerson(*person);
  return s;
}

bool TFedRetireElgibilitySet::SameInputs(const TFedRetireElgibilitySet& o) const {
  return PlanID == o.PlanID && Person.SamePerson(o.Person) && CalcDate == o.CalcDate && MRA == o.MRA &&
         DistStartMethod == o.DistStartMethod && DistStartAge == o.DistStartAge && EEType == o.EEType &&
         RetireType == o.RetireType && SickLeaveHoursPerWeek == o.SickLeaveHoursPerWeek &&
         SickLeaveHoursSaved == o.SickLeaveHoursSaved && DepositYOS == o.DepositYOS && RedepositYOS == o.RedepositYOS &&
         FERSTransferMethod == o.FERSTransferMethod && FERSTransferDate == o.FERSTransferDate &&
         MilitarySvcUnpurchased == o.MilitarySvcUnpurchased && MilitarySvcPurchased == o.MilitarySvcPurchased &&
         Has40SSQuarters == o.Has40SSQuarters;
}

bool TFedRetireElgibility::ValuesMatch(TFederalAccount& aFedAct) const {
  const TFedRetireElgibilitySet now = TFedRetireElgibilitySet::FromAccount(aFedAct);
  for (const TFedRetireElgibilitySet& set : FSets)
    if (set.SameInputs(now)) return true;
  return false;
}

bool TFedRetireElgibility::FindValues(TFederalAccount& aFedAct, TDBRetireAgeElgibilityOptions& aCalcedValues) {
  aCalcedValues.Clear();
  const TFedRetireElgibilitySet now = TFedRetireElgibilitySet::FromAccount(aFedAct);
  for (auto it = FSets.rbegin(); it != FSets.rend(); ++it)
    if (it->SameInputs(now)) {
      aCalcedValues = it->CalcedDates;
      return true;
    }
  if (static_cast<int>(FSets.size()) > kMaxRetireElgibilitySets) FSets.clear();
  return false;
}

void TFedRetireElgibility::AddValues(TFederalAccount& aFedAct, const TDBRetireAgeElgibilityOptions& aCalcedValues) {
  TFedRetireElgibilitySet set = TFedRetireElgibilitySet::FromAccount(aFedAct);
  set.CalcedDates = aCalcedValues;
  FSets.push_back(std::move(set));
}

}  // namespace kivu
