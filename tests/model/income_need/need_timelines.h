#pragma once
// The households the need's month tests build their months for.
#include "model/income_need/need_month_builder.h"
#include "shared/test_dates.h"

namespace kivu::test {

// A client born 20 May 1965 retiring mid-month on 15 Mar 2030, living to 31 Dec 2050.
inline TNeedTimeline SingleNeedTimeline() {
  TNeedTimeline t;
  t.Persons[csClient] = {D(1965, 5, 20), 1965, D(2030, 3, 15), D(2050, 12, 31)};
  t.FirstRetireDate = D(2030, 3, 15);
  t.BothRetiredDate = D(2050, 12, 31);
  t.FirstLifeExpectDate = D(2050, 12, 31);
  t.LastLifeExpectDate = D(2050, 12, 31);
  return t;
}

// The same client with a spouse retiring on 31 Jan 2032 and living to 31 Dec 2055.
inline TNeedTimeline CoupleNeedTimeline() {
  TNeedTimeline t = SingleNeedTimeline();
  t.HasSpouse = t.HouseholdHasSpouse = true;
  t.Persons[csSpouse] = {D(1968, 1, 10), 1968, D(2032, 1, 31), D(2055, 12, 31)};
  t.BothRetiredDate = D(2032, 1, 31);
  t.LastLifeExpectDate = D(2055, 12, 31);
  return t;
}

}  // namespace kivu::test
