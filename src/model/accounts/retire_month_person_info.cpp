#include "model/accounts/retire_month_person_info.h"

#include <optional>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

void TRetireMonthPersonInfo::Update(TDateTime aStartDate) {
  if (!Person) throw EKIVUException("A projection month needs its person");
  TRetirePersonBase& person = *Person;
  TRetirePersonBase* spouse = person.Spouse();
  // Each date is split once: the five ages below share them.
  const TCalendarDate date(Date);
  const int y = date.Y;
  Year = y;
  Month = date.M;
  LeapYear = IsLeapYear(y);

  if (!person.HasSpouse()) {
    LivingStatus = rlsBothAlive;
  } else {
    const bool personAlive = person.RetireLifeExpectDate() >= Date;
    const bool spouseAlive = person.RetireSpouseLifeExpectDate() >= Date;
    if (personAlive && spouseAlive) LivingStatus = rlsBothAlive;
    else if (spouseAlive) LivingStatus = rlsSpouseAlone;
    else if (personAlive) LivingStatus = rlsClientAlone;
    else LivingStatus = rlsBothAlive;  // the enumeration has no member for neither
  }

  auto* mgr = dynamic_cast<TRetireActMgr*>(person.ActMgr());
  RetirementStatus = mgr && mgr->Client() ? mgr->RetirementStatus(Date) : TRetirementStatusSet{csClient};

  const TCalendarDate yearEnd(y, 12, 31);
  const TCalendarDate dob(person.DOB());
  PersonAge = CalculateAge(dob, date);
  PersonEOYAge = CalculateAge(dob, yearEnd);
  const TDateTime spouseDOB = spouse ? spouse->DOB() : person.SpousesDOB();
  const bool hasSpouseDOB = spouse || person.SpousesDOBValid();
  std::optional<TCalendarDate> spouseBirth;
  if (hasSpouseDOB) spouseBirth.emplace(spouseDOB);
  SpouseAge = spouseBirth ? CalculateAge(*spouseBirth, date) : 0;
  SpouseEOYAge = spouseBirth ? CalculateAge(*spouseBirth, yearEnd) : 0;
  DaysFromStart = static_cast<int>(date.Day - Trunc(aStartDate));
  YearsRetired = CalculateAge(TCalendarDate(person.RetireDate()), date);

  const int spouseBirthYear = spouseBirth ? spouseBirth->Y : 0;
  SpouseIsSurvivor = LivingStatus == rlsSpouseAlone;
  // In the year of the person's death the survivor's rules govern the
  // whole year: the flag, the age and the birth year all follow the other
  // person from 1 January, so a distribution is never allowed by one
  // person's age and computed at the other's.
  const bool survivorsYear = person.HasSpouse() && person.RetireLifeExpectDate() <= static_cast<TDateTime>(yearEnd.Day);
  SurvivorEOYAge = survivorsYear ? SpouseEOYAge : PersonEOYAge;
  SurvivorBirthYear = survivorsYear ? spouseBirthYear : person.BirthYear();
  IsRMDAge = kivu::IsRMDAge(SurvivorBirthYear, SurvivorEOYAge);
}

std::string TRetireAddSavingsMsg::AddSavingsMsg(bool aHasSpouse, bool aDiffRetireDates, TClientSpouse aCS,
                                                int aPayPerYear, TAddSavingsFreq aAddPayConfig) {
  std::string frequency = "Monthly";
  if (aAddPayConfig == asfPrePaycheck && aPayPerYear != 12) {
    const std::string owner = aHasSpouse ? std::string(aCS == csSpouse ? "Spouse" : "Client") + "'s " : "";
    frequency = Format("per %sPaycheck", {owner});
  }
  const std::string until = aDiffRetireDates ? "the First " : "";
  return Format("Additional Savings is %s and Occurs Until %sRetirement.", {frequency, until});
}

}  // namespace kivu
