#pragma once
// Builds the month records of an income-need model from the household's
// dates: the first retirement date, then every month end up to the later
// life expectancy, with each covered person's ages, living, retirement and
// required-distribution states per month. The dates are gathered first, so
// the rule works on any retirement day, not only on month ends.
#include <cstdint>
#include <vector>

#include "model/income_need/income_need_enums.h"
#include "model/income_need/income_need_record.h"
#include "model/model_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireIncomeNeedList;

struct TNeedPersonDates {
  TDateTime DOB = 0;
  int BirthYear = 0;
  TDateTime RetireDate = 0;
  TDateTime LifeExpectDate = 0;

  bool operator==(const TNeedPersonDates&) const = default;
};

struct TNeedTimeline {
  // The model covers the spouse.
  bool HasSpouse = false;
  // The household has a spouse: retirement states then follow both dates,
  // a single client always counts as retired.
  bool HouseholdHasSpouse = false;
  TDateTime FirstRetireDate = 0;
  TDateTime BothRetiredDate = 0;
  TDateTime FirstLifeExpectDate = 0;
  TDateTime LastLifeExpectDate = 0;
  TPerPerson<TNeedPersonDates> Persons{};
  double DesireLifeExpectBalance = 0;

  TRetirementStatusSet RetirementStatus(TDateTime aDate) const;
  bool operator==(const TNeedTimeline&) const = default;
};

// The months' states of the last build into an emptied list, with the
// timeline they came from: every recompute builds the months again, and
// while the household's dates stay the same only their amounts move.
struct TKeptNeedMonths {
  struct TYearRun {
    int Year = 0;
    int Start = 0;
    int End = 0;
  };
  bool Valid = false;
  // A number no other build is given, taken as the months are kept: the
  // records a build from them wrote are noted with it (MonthWrittenBy).
  std::uint64_t Stamp = 0;
  TNeedTimeline Timeline;
  // Each month's states as that build left them in its record.
  std::vector<TNeedRecordStates> Months;
  // The list's year index and each person's first month retired (-1 for
  // none) as that build found them: both follow from the months' dates
  // and states alone.
  std::vector<TYearRun> YearRuns;
  TPerPerson<int> FirstRetired{-1, -1};
};

// Who is left, from aPerson's point of view.
TRetireLivingStatus CalcNeedLivingStatus(TClientSpouse aPerson, bool aClientAlive, bool aSpouseAlive);
TIncomeTimePeriods NeedIncomeTimePeriod(bool aHasSpouse, TDateTime aBothRetiredDate, TDateTime aFirstLifeExpectDate,
                                        TDateTime aDate);

// Appends the records to aMonths (which the caller has emptied) and rebuilds
// its year index.
void BuildIncomeNeedMonths(const TNeedTimeline& aTimeline, TRetireIncomeNeedList& aMonths);

}  // namespace kivu
