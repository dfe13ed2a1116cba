#include "model/accounts/retire_month_person_info.h"

#include <optional>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/person/person_links.h"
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

  // The manager is looked up by its type once for as long as it stays.
  IRetirePersonManager* const mgrOf = person.ActMgr();
  if (!Keep.MgrValid || Keep.MgrOf != mgrOf) {
    Keep.MgrOf = mgrOf;
    Keep.Mgr = dynamic_cast<TRetireActMgr*>(mgrOf);
    Keep.MgrValid = true;
  }
  TRetireActMgr* mgr = Keep.Mgr;
  RetirementStatus = mgr && mgr->Client() ? mgr->RetirementStatus(Date) : TRetirementStatusSet{csClient};

  // The birth and retirement dates are split again only when they differ.
  const TDateTime dob = person.DOB();
  const TDateTime spouseDOB = spouse ? spouse->DOB() : person.SpousesDOB();
  const bool hasSpouseDOB = spouse || person.SpousesDOBValid();
  const TDateTime retireDate = person.RetireDate();
  if (!Keep.DatesValid || Keep.Person != &person || Keep.DOB != dob || Keep.SpouseDOB != spouseDOB ||
      Keep.HasSpouseDOB != hasSpouseDOB || Keep.RetireDate != retireDate) {
    Keep.Person = &person;
    Keep.DOB = dob;
    Keep.SpouseDOB = spouseDOB;
    Keep.HasSpouseDOB = hasSpouseDOB;
    Keep.RetireDate = retireDate;
    Keep.Birth.emplace(dob);
    Keep.SpouseBirth.reset();
    if (hasSpouseDOB) Keep.SpouseBirth.emplace(spouseDOB);
    Keep.Retirement.emplace(retireDate);
    Keep.DatesValid = true;
    Keep.YearValid = false;
  }
  const TCalendarDate& birth = *Keep.Birth;
  const std::optional<TCalendarDate>& spouseBirth = Keep.SpouseBirth;

  // The year-end ages and whether this is the survivor's year, once a year.
  const bool hasSpouse = person.HasSpouse();
  const TDateTime lifeExpect = hasSpouse ? person.RetireLifeExpectDate() : 0;
  if (!Keep.YearValid || Keep.Year != y || Keep.HasSpouse != hasSpouse || Keep.LifeExpectDate != lifeExpect) {
    Keep.Year = y;
    Keep.HasSpouse = hasSpouse;
    Keep.LifeExpectDate = lifeExpect;
    Keep.YearEnd.emplace(y, 12, 31);
    Keep.PersonEOYAge = CalculateAge(birth, *Keep.YearEnd);
    Keep.SpouseEOYAge = spouseBirth ? CalculateAge(*spouseBirth, *Keep.YearEnd) : 0;
    // In the year of the person's death the survivor's rules govern the
    // whole year: the flag, the age and the birth year all follow the
    // other person from 1 January, so a distribution is never allowed by
    // one person's age and computed at the other's.
    Keep.SurvivorsYear = hasSpouse && lifeExpect <= static_cast<TDateTime>(Keep.YearEnd->Day);
    Keep.YearValid = true;
  }

  PersonAge = CalculateAge(birth, date);
  PersonEOYAge = Keep.PersonEOYAge;
  SpouseAge = spouseBirth ? CalculateAge(*spouseBirth, date) : 0;
  SpouseEOYAge = Keep.SpouseEOYAge;
  DaysFromStart = static_cast<int>(date.Day - Trunc(aStartDate));
  YearsRetired = CalculateAge(*Keep.Retirement, date);

  const int spouseBirthYear = spouseBirth ? spouseBirth->Y : 0;
  SpouseIsSurvivor = LivingStatus == rlsSpouseAlone;
  SurvivorEOYAge = Keep.SurvivorsYear ? SpouseEOYAge : PersonEOYAge;
  SurvivorBirthYear = Keep.SurvivorsYear ? spouseBirthYear : person.BirthYear();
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
