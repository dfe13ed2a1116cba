#pragma once
// A generic year schedule's pay dates projected into one calendar year at a
// time. The paycheck walk to retirement asks for the next pay date once a
// paycheck; TDateTimeList::GetNextDate projects the whole schedule into the
// date's year on every call, this projects it once a year. Next gives what
// GetNextDate gives.
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TDateTimeList;

class TYearPayDates {
public:
  // aSchedule must outlive this object and stay unchanged.
  explicit TYearPayDates(const TDateTimeList& aSchedule);

  // The first pay date after aDate and its number in the year, as
  // aSchedule.GetNextDate(aDate, aNumInYear).
  TDateTime Next(TDateTime aDate, int& aNumInYear);

private:
  struct TPayDate {
    TDateTime Date = 0;
    int NumInYear = 0;
  };
  void Project(int aYear);

  const TDateTimeList& FSchedule;
  int FYear = 0;
  // The schedule in its own order, projected into FYear.
  std::vector<TPayDate> FDates;
  // Its first entry projected into the following year.
  TPayDate FNextYearFirst;
};

}  // namespace kivu
