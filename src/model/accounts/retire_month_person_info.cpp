#include "model/accounts/retire_month_person_info.h"

#include <optional>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/person/person_links.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/day_count_360.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The date's calendar parts, from the month kept when the date lies in it or
// in the month after it; any other date is decoded, and one out of range
// raises as decoding does.
TDate360 SplitDate(TRetireMonthPersonKeep& aKeep, TDateTime aDate) {
  if (aKeep.MonthValid && aDate >= -693593.0 && aDate < 2958466.0) {
    const std::int64_t day = static_cast<std::int64_t>(aDate);  // as Trunc
    if (day >= aKeep.MonthEndDay && aKeep.MonthOfYear < 12) {
      const std::int64_t nextEnd = aKeep.MonthEndDay + DaysInCheckedMonth(aKeep.MonthOfYear + 1, aKeep.MonthLeapYear);
      if (day < nextEnd) {
        ++aKeep.MonthOfYear;
        aKeep.MonthFirstDay = aKeep.MonthEndDay;
        aKeep.MonthEndDay = nextEnd;
      }
    } else if (day >= aKeep.MonthEndDay && day < aKeep.MonthEndDay + 31) {  // January of the next year
      ++aKeep.MonthYear;
      aKeep.MonthOfYear = 1;
      aKeep.MonthLeapYear = IsLeapYear(aKeep.MonthYear);
      aKeep.MonthFirstDay = aKeep.MonthEndDay;
      aKeep.MonthEndDay += 31;
    }
    if (day >= aKeep.MonthFirstDay && day < aKeep.MonthEndDay)
      return MakeDate360(day, aKeep.MonthYear, aKeep.MonthOfYear, static_cast<int>(day - aKeep.MonthFirstDay) + 1,
                         aKeep.MonthLeapYear);
  }
  const TCalendarDate date(aDate);
  aKeep.MonthYear = date.Y;
  aKeep.MonthOfYear = date.M;
  aKeep.MonthLeapYear = IsLeapYear(date.Y);
  aKeep.MonthFirstDay = date.Day - date.D + 1;
  aKeep.MonthEndDay = aKeep.MonthFirstDay + DaysInCheckedMonth(date.M, aKeep.MonthLeapYear);
  aKeep.MonthValid = true;
  return MakeDate360(date.Day, date.Y, date.M, date.D, aKeep.MonthLeapYear);
}

}  // namespace

void TRetireMonthPersonInfo::Update(TDateTime aStartDate) {
  if (!Person) throw EKIVUException("A projection month needs its person");
  TRetirePersonBase& person = *Person;
  TRetirePersonBase* spouse = person.Spouse();
  TRetireMonthRunKey& run = Keep.Run;
  // Each date is split once: the five ages below share them.
  const TDate360 date = SplitDate(Keep, Date);
  Year = date.Y;
  Month = date.M;
  LeapYear = Keep.MonthLeapYear;
  NoteMonthSpan();

  run.HasSpouse = person.HasSpouse();
  run.LifeExpect = 0;
  run.SpouseLifeExpect = 0;
  if (run.HasSpouse) {
    run.LifeExpect = person.RetireLifeExpectDate();
    run.SpouseLifeExpect = person.RetireSpouseLifeExpectDate();
  }
  LivingStatus = LivingStatusOn(Date);

  // The manager is looked up by its type once for as long as it stays.
  IRetirePersonManager* const mgrOf = person.ActMgr();
  if (!Keep.MgrValid || Keep.MgrOf != mgrOf) {
    Keep.MgrOf = mgrOf;
    Keep.Mgr = dynamic_cast<TRetireActMgr*>(mgrOf);
    Keep.MgrValid = true;
  }
  TRetireActMgr* mgr = Keep.Mgr;
  const bool byMgr = mgr && mgr->Client();
  RetirementStatus = byMgr ? mgr->RetirementStatus(Date) : TRetirementStatusSet{csClient};
  run.StatusByDates = byMgr && mgr->HasSpouse();
  run.ClientRetireDate = run.StatusByDates ? mgr->Client()->RetireDate() : 0;
  run.SpouseRetireDate = run.StatusByDates ? mgr->Spouse()->RetireDate() : 0;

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
    Keep.Birth = Date360Of(TCalendarDate(dob));
    Keep.SpouseBirth.reset();
    if (hasSpouseDOB) Keep.SpouseBirth = Date360Of(TCalendarDate(spouseDOB));
    Keep.Retirement = Date360Of(TCalendarDate(retireDate));
    Keep.DatesValid = true;
    Keep.YearValid = false;
  }
  run.Person = &person;
  run.DOB = dob;
  run.SpouseDOB = spouseDOB;
  run.HasSpouseDOB = hasSpouseDOB;
  run.RetireDate = retireDate;
  run.BirthYear = person.BirthYear();
  Keep.RunValid = true;
  Keep.NotesUsable = false;
  // The distribution-age rules are asked again once the person is read.
  Keep.RMDAgeValid = false;
  FillFromDate(aStartDate, date);
}

void TRetireMonthPersonInfo::UpdateForRun(TDateTime aStartDate, int aIndex) {
  if (aIndex <= 0 || !Keep.RunValid || Keep.Run.Person != Person) {
    Update(aStartDate);
    if (aIndex != 0) return;
    // The months noted by earlier runs stand while the persons' dates do.
    if (!(Keep.NotedFor == Keep.Run) || Keep.NotedRMDRules != RMDAgeTestGeneration()) {
      Keep.Notes.clear();
      Keep.NotedFor = Keep.Run;
      Keep.NotedRMDRules = RMDAgeTestGeneration();
    }
    Keep.NotesUsable = true;
    return;
  }
  const auto slot = static_cast<size_t>(aIndex);
  if (TakeNote(aStartDate, slot)) return;
  FillInRun(aStartDate);
  if (!Keep.NotesUsable) return;
  if (slot >= Keep.Notes.size()) Keep.Notes.resize(slot + 1);
  Keep.Notes[slot] = {true, Date, aStartDate, static_cast<const TRetireMonthFacts&>(*this), IsRMDAge};
}

void TRetireMonthPersonInfo::FillInRun(TDateTime aStartDate) {
  const TDate360 date = SplitDate(Keep, Date);
  Year = date.Y;
  Month = date.M;
  LeapYear = Keep.MonthLeapYear;
  NoteMonthSpan();
  LivingStatus = LivingStatusOn(Date);
  const TRetireMonthRunKey& run = Keep.Run;
  if (!run.StatusByDates) {
    RetirementStatus = TRetirementStatusSet{csClient};
  } else {
    RetirementStatus = TRetirementStatusSet{};
    if (run.ClientRetireDate <= Date) RetirementStatus.Include(csClient);
    if (run.SpouseRetireDate <= Date) RetirementStatus.Include(csSpouse);
  }
  FillFromDate(aStartDate, date);
}

void TRetireMonthPersonInfo::NoteMonthSpan() {
  // SplitDate left the month of Date in the kept month.
  MonthSpan = {Keep.MonthYear, Keep.MonthOfYear, Keep.MonthLeapYear, static_cast<int>(Keep.MonthFirstDay),
               static_cast<int>(Keep.MonthEndDay)};
}

TRetireLivingStatus TRetireMonthPersonInfo::LivingStatusOn(TDateTime aDate) const {
  const TRetireMonthRunKey& run = Keep.Run;
  if (!run.HasSpouse) return rlsBothAlive;
  const bool personAlive = run.LifeExpect >= aDate;
  const bool spouseAlive = run.SpouseLifeExpect >= aDate;
  if (personAlive && spouseAlive) return rlsBothAlive;
  if (spouseAlive) return rlsSpouseAlone;
  if (personAlive) return rlsClientAlone;
  return rlsBothAlive;  // the enumeration has no member for neither
}

// Inline: each person month of a run asks it, mostly to find the answer kept.
[[gnu::always_inline]] inline bool TRetireMonthPersonInfo::RMDAgeFor(int aBirthYear, double aEOYAge) {
  // Both arguments hold for a whole year.
  if (!Keep.RMDAgeValid || Keep.RMDBirthYear != aBirthYear || Keep.RMDEOYAge != aEOYAge) {
    Keep.RMDAge = kivu::IsRMDAge(aBirthYear, aEOYAge);
    Keep.RMDBirthYear = aBirthYear;
    Keep.RMDEOYAge = aEOYAge;
    Keep.RMDAgeValid = true;
  }
  return Keep.RMDAge;
}

void TRetireMonthPersonInfo::FillFromDate(TDateTime aStartDate, const TDate360& aDate) {
  const TDate360& birth = Keep.Birth;
  const std::optional<TDate360>& spouseBirth = Keep.SpouseBirth;
  const int y = aDate.Y;

  // The year-end ages and whether this is the survivor's year, once a year.
  const bool hasSpouse = Keep.Run.HasSpouse;
  const TDateTime lifeExpect = Keep.Run.LifeExpect;
  if (!Keep.YearValid || Keep.Year != y || Keep.HasSpouse != hasSpouse || Keep.LifeExpectDate != lifeExpect) {
    Keep.Year = y;
    Keep.HasSpouse = hasSpouse;
    Keep.LifeExpectDate = lifeExpect;
    Keep.YearEnd = Date360Of(TCalendarDate(y, 12, 31));
    Keep.PersonEOYAge = Age360(birth, Keep.YearEnd);
    Keep.SpouseEOYAge = spouseBirth ? Age360(*spouseBirth, Keep.YearEnd) : 0;
    // In the year of the person's death the survivor's rules govern the
    // whole year: the flag, the age and the birth year all follow the
    // other person from 1 January, so a distribution is never allowed by
    // one person's age and computed at the other's.
    Keep.SurvivorsYear = hasSpouse && lifeExpect <= static_cast<TDateTime>(Keep.YearEnd.Day);
    Keep.YearValid = true;
  }

  PersonAge = Age360(birth, aDate);
  PersonEOYAge = Keep.PersonEOYAge;
  SpouseAge = spouseBirth ? Age360(*spouseBirth, aDate) : 0;
  SpouseEOYAge = Keep.SpouseEOYAge;
  DaysFromStart = static_cast<int>(aDate.Day - Trunc(aStartDate));
  YearsRetired = Age360(Keep.Retirement, aDate);

  const int spouseBirthYear = spouseBirth ? spouseBirth->Y : 0;
  SpouseIsSurvivor = LivingStatus == rlsSpouseAlone;
  SurvivorEOYAge = Keep.SurvivorsYear ? SpouseEOYAge : PersonEOYAge;
  SurvivorBirthYear = Keep.SurvivorsYear ? spouseBirthYear : Keep.Run.BirthYear;
  IsRMDAge = RMDAgeFor(SurvivorBirthYear, SurvivorEOYAge);

  // From the fields above, so that a month taken from its note carries it.
  const auto length = static_cast<unsigned>(DaysFromStart - 28);
  const bool dated = Date >= -693593.0 && Date < 2958466.0;
  MonthFactorPlace = length < 4 && dated && MonthSpan.Holds(static_cast<int>(Date))
                         ? static_cast<int>(length * 2 + (LeapYear ? 1 : 0))
                         : -1;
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
