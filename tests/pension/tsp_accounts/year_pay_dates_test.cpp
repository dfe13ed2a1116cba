// The projected pay dates of a year give what the schedule's own search
// gives, for every schedule kind, on every day of several years.
#include <gtest/gtest.h>

#include <string>

#include "pension/tsp_accounts/year_pay_dates.h"
#include "shared/datetime_list.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

TEST(YearPayDates, NextIsTheSchedulesNextDateOnEveryDay) {
  for (int perYear : {1, 2, 3, 4, 6, 12, 24, 26, 52}) {
    for (bool leap : {false, true}) {
      SCOPED_TRACE(std::to_string(perYear) + (leap ? " leap" : " common"));
      TDateTimeList schedule;
      schedule.CreateGenericYearSchedule(perYear, leap);
      TYearPayDates dates(schedule);
      // Walking forward as the paycheck walk does, and at noon.
      for (TDateTime day = EncodeDate(2023, 1, 1); day < EncodeDate(2029, 1, 1); day += 1) {
        for (TDateTime at : {day, day + 0.5}) {
          int expectedNum = -1, num = -2;
          const TDateTime expected = schedule.GetNextDate(at, expectedNum);
          ASSERT_EQ(dates.Next(at, num), expected) << DateToStr(at);
          ASSERT_EQ(num, expectedNum) << DateToStr(at);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kivu
