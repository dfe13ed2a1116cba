#pragma once
// One projection month of one person, as the engine hands it to that
// person's accounts: ages, living and retirement status, whether required
// distributions have begun for the survivor.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/calendar_month_span.h"
#include "shared/date_routines.h"
#include "shared/day_count_360.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireActMgr;
class IRetirePersonManager;
class TRetirePersonBase;

// What the months of a run follow from besides their dates: the person's
// dates and the manager's retirement dates.
struct TRetireMonthRunKey {
  const TRetirePersonBase* Person = nullptr;
  TDateTime DOB = 0;
  TDateTime SpouseDOB = 0;
  bool HasSpouseDOB = false;
  TDateTime RetireDate = 0;
  int BirthYear = 0;
  bool HasSpouse = false;
  TDateTime LifeExpect = 0;
  TDateTime SpouseLifeExpect = 0;
  bool StatusByDates = false;  // the manager has a client and a spouse
  TDateTime ClientRetireDate = 0;
  TDateTime SpouseRetireDate = 0;
  bool operator==(const TRetireMonthRunKey&) const = default;
};

// What a month of a person is, once worked out from its date: the record
// handed to the accounts holds it, and a later run of the same persons
// takes it from the note of that month.
struct TRetireMonthFacts {
  int Year = 0;
  int Month = 0;
  bool LeapYear = false;
  // The same month with the days it spans, for the rows the accounts append.
  TCalendarMonthSpan MonthSpan;
  TRetireLivingStatus LivingStatus = rlsBothAlive;
  TRetirementStatusSet RetirementStatus;
  double PersonAge = 0;
  double SpouseAge = 0;
  double PersonEOYAge = 0;
  double SpouseEOYAge = 0;
  int DaysFromStart = 0;
  // Where the month's growth lies among a cash-value account's month
  // factors (28 to 31 days from the start, common and leap year in turn),
  // -1 for a month of another length or whose span does not hold its date:
  // the month loops grow the accounts' plain months by it.
  int MonthFactorPlace = -1;
  double YearsRetired = 0;
  bool SpouseIsSurvivor = false;
  double SurvivorEOYAge = 0;
  int SurvivorBirthYear = 0;
};

// One filled month as a later run of the same persons fills it again.
struct TRetireMonthNote {
  bool Valid = false;
  TDateTime Date = 0;
  TDateTime StartDate = 0;
  TRetireMonthFacts Facts;
  // The distribution-age rules' answer for the facts' survivor, as the
  // month's fill had it: the rules answer by their arguments alone, and the
  // notes go when other rules are set (RMDAgeTestGeneration).
  bool IsRMDAge = false;
};

// What a record filled month after month keeps from one month to the next:
// the birth and retirement dates split into calendar parts, the person's
// manager, and the values that only change with the year. Each part is
// worked out again as soon as anything it came from differs.
struct TRetireMonthPersonKeep {
  // The person's own dates, as read from the person.
  TRetirePersonBase* Person = nullptr;
  TDateTime DOB = 0;
  TDateTime SpouseDOB = 0;
  bool HasSpouseDOB = false;
  TDateTime RetireDate = 0;
  bool DatesValid = false;
  // Their calendar parts.
  TDate360 Birth;
  std::optional<TDate360> SpouseBirth;
  TDate360 Retirement;
  // The year's values, for the dates above.
  int Year = 0;
  bool HasSpouse = false;
  TDateTime LifeExpectDate = 0;
  int BirthYear = 0;
  bool YearValid = false;
  TDate360 YearEnd;
  double PersonEOYAge = 0;
  double SpouseEOYAge = 0;
  bool SurvivorsYear = false;
  // The calendar month of the last date filled for: the next date falls in
  // it or in the month after, so it is rarely decoded from its serial.
  int MonthYear = 0;
  int MonthOfYear = 0;
  bool MonthLeapYear = false;
  std::int64_t MonthFirstDay = 0;
  std::int64_t MonthEndDay = 0;  // one past the month's last day
  bool MonthValid = false;
  // The manager the person's own one is, or null.
  const IRetirePersonManager* MgrOf = nullptr;
  TRetireActMgr* Mgr = nullptr;
  bool MgrValid = false;
  // What the last full fill read from the person and the manager, for the
  // later months of the same run (see UpdateForRun).
  TRetireMonthRunKey Run;
  bool RunValid = false;
  // The months of the last runs filled for the persons' dates in NotedFor,
  // by month index, while NotesUsable.
  TRetireMonthRunKey NotedFor;
  std::vector<TRetireMonthNote> Notes;
  bool NotesUsable = false;
  // The distribution-age rules the notes' answers came from.
  int NotedRMDRules = -1;
  // The last answer of the distribution-age rules and what it was for.
  int RMDBirthYear = 0;
  double RMDEOYAge = 0;
  bool RMDAge = false;
  bool RMDAgeValid = false;
};

struct TRetireMonthPersonInfo : TRetireMonthFacts {
  TRetirePersonBase* Person = nullptr;
  TDateTime Date = 0;
  bool IsRMDAge = false;

  // Kept between the months it is filled for; not part of the month.
  TRetireMonthPersonKeep Keep;

  // Fills the record for the Person and Date already set; raises
  // EKIVUException without a person.
  void Update(TDateTime aStartDate);
  // Update for the month aIndex of a projection run, its first month at 0:
  // nothing edits a person while a projection runs, so the later months take
  // the person's dates and the manager's retirement dates from the first,
  // and a month filled by an earlier run of the same dates is taken again.
  void UpdateForRun(TDateTime aStartDate, int aIndex);
  // UpdateForRun's commonest month, inline for the month loops: a later
  // month of the run that an earlier run of the same dates noted, taken
  // from its note as UpdateForRun takes it. False, with nothing changed,
  // for any other month, which UpdateForRun then fills.
  bool TakeNotedMonth(TDateTime aStartDate, int aIndex) {
    if (aIndex <= 0 || !Keep.RunValid || Keep.Run.Person != Person) return false;
    return TakeNote(aStartDate, static_cast<size_t>(aIndex));
  }

private:
  // The note of month aSlot, when it is usable and for Date and aStartDate.
  bool TakeNote(TDateTime aStartDate, size_t aSlot) {
    if (!Keep.NotesUsable || aSlot >= Keep.Notes.size()) return false;
    const TRetireMonthNote& note = Keep.Notes[aSlot];
    if (!note.Valid || note.Date != Date || note.StartDate != aStartDate) return false;
    static_cast<TRetireMonthFacts&>(*this) = note.Facts;
    IsRMDAge = note.IsRMDAge;
    return true;
  }
  TRetireLivingStatus LivingStatusOn(TDateTime aDate) const;
  void FillInRun(TDateTime aStartDate);
  // MonthSpan from the month SplitDate kept for Date.
  void NoteMonthSpan();
  bool RMDAgeFor(int aBirthYear, double aEOYAge);
  // The fields that follow from the date, its year and the kept values.
  void FillFromDate(TDateTime aStartDate, const TDate360& aDate);
};

// Words the additional-savings sentence ("Additional Savings is Monthly and
// Occurs Until Retirement.").
class TRetireAddSavingsMsg {
public:
  static std::string AddSavingsMsg(bool aHasSpouse, bool aDiffRetireDates, TClientSpouse aCS, int aPayPerYear,
                                   TAddSavingsFreq aAddPayConfig);
};

}  // namespace kivu
