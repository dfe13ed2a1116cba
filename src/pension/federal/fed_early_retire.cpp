#include "pension/federal/fed_early_retire.h"

#include <algorithm>
#include <cmath>

#include "pension/federal/fed_retire_rules.h"
#include "pension/federal_account.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// An immediate FERS annuity commences on the first day of the month after
// the month in which it becomes due (the separation, or the later date the
// member asks for).
TDateTime AnnuityCommencingDate(TDateTime aBenefitDate) { return LastDayOfMonth(aBenefitDate) + 1; }

// The full months by which aCommencing precedes a birthday: a month counts
// only when the whole of it lies before the birthday.
int FullMonthsBefore(TDateTime aCommencing, TDateTime aBirthday) {
  int months = CountMonthsBetween(aCommencing, aBirthday);
  if (DayOf(aBirthday) < DayOf(aCommencing)) --months;
  return std::max(months, 0);
}

}  // namespace

TFedEarlyRetire::TFedEarlyRetire(TFederalAccount* aFedAct) : TDBEarlyRetire(aFedAct), FFedAct(aFedAct) {}

void TFedEarlyRetire::Assign(const TDBEarlyRetire& aItem) {
  TDBEarlyRetire::Assign(aItem);
  if (const auto* fed = dynamic_cast<const TFedEarlyRetire*>(&aItem)) FDescrip = fed->FDescrip;
}

void TFedEarlyRetire::Calculate(TDateTime aRetireDate, TDateTime aBenefitDate) {
  Clear();
  FDescrip.clear();
  FFedAct->SetFedBenefitStartDate(-1);
  TRetirePersonBase* person = FFedAct->Person();
  if (!person) return;
  const auto day = [](TDateTime aDate) { return std::trunc(aDate); };
  const auto endOfMonthAt = [person](double aAge) { return LastDayOfMonth(CalculateDate(person->DOB(), aAge)); };

  const double yos = FFedAct->QualifyingYOSThrough(aRetireDate);
  const double age = FFedAct->NoPenaltyAgeForYOS(yos);
  TDateTime f = endOfMonthAt(age);
  // The reduction is counted from the annuity's start, so a postponed
  // annuity is early only when it starts before the no-penalty date.
  bool early = day(f) > day(aBenefitDate);
  bool allowed = age < 99 && (!early || yos >= 5);
  const TFedEmployeeType type = FFedAct->EEType();
  // Special-category members need 20 years of their own service; unused
  // sick leave never counts toward eligibility.
  if (type == fetFirefighter || type == fetLawEnforecement || type == fetATC || type == fetCBPO)
    allowed = allowed && yos >= 20;

  int months = 0;
  double percent = 0;
  if (allowed && early && FFedAct->AllowsReducedEarlyRetire()) {
    f = endOfMonthAt(FFedAct->EarliestReducedAge(yos));
    allowed = day(aBenefitDate) >= day(f);
    if (allowed && FFedAct->IsFERS()) {
      // 5/12 of 1 % for each full month by which the commencing date
      // precedes the 62nd birthday itself.
      const TDateTime birthday62 = IncMonth(person->DOB(), 62 * 12);
      months = FullMonthsBefore(AnnuityCommencingDate(aBenefitDate), birthday62);
      percent = FERSAgeReductionPercent(months);
    }
  }
  // A CSRS early (VERA) annuity of a regular employee is reduced by 1/6 of
  // 1 % for each full month the member is under 55 at the date of
  // separation (5 U.S.C. 8339(h)), whichever rule made the member eligible:
  // calendar months would count the month of the separation in full.
  if (allowed && FFedAct->IsCSRSPlan() && FFedAct->RetireType() == frtOptionalGovtOffer && type == fetRegular) {
    const TDateTime at55 = CalculateDate(person->DOB(), 55);
    if (day(aBenefitDate) < day(at55)) {
      early = true;
      months = FullMonthsBefore(aRetireDate, at55);
      percent = CSRSAgeReductionPercent(months);
    }
  }

  SetIsEarly(early);
  SetRetireAllowed(allowed);
  if (allowed && months > 0) {
    SetMonthsEarly(months);
    SetPenaltyPercent(percent);
  }
  if (allowed) {
    FFedAct->SetFedBenefitStartDate(std::max(f, std::max(aBenefitDate, person->RetireDate())));
  } else {
    const std::string name = FFedAct->Plan() ? FFedAct->Plan()->PlanName() : std::string();
    FDescrip = Format("The %s participant does not qualify for retirement benefts.", {name});
  }
}

}  // namespace kivu
