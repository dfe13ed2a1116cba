#pragma once
// A client paid 2,000 every two weeks, born 1970-03-10, employed since
// 2010-01-01, retiring at the end of March 2035, on a clock fixed at
// 2025-06-15 noon.
#include <gtest/gtest.h>

#include "model/income/person_income_history.h"
#include "model/person/test_person.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu::test {

struct IncomeFixture : ::testing::Test {
  ScopedFixedClock Clock{EncodeDate(2025, 6, 15) + 0.5};
  TTestManager Manager;
  TTestPerson Client{&Manager, csClient, nullptr};

  IncomeFixture() {
    Client.SetDOB(D(1970, 3, 10));
    Client.SetDOE(D(2010, 1, 1));
    Client.SetRetireAgeInt(65);
    Client.SetRetireMonth(3);
    Client.SetPayPerYear(26);
    Client.SetPayrollIncome(2000);
  }
  TPersonIncomeHistory& History() { return Client.IncomeHistory(); }
  TPersonPaychecks& Checks() { return History().Paychecks(); }
  // The paycheck of a year by its number.
  const TPersonPaycheck& Check(int aYear, int aCheckNo) {
    for (const TPersonPaycheck* c : Checks())
      if (c->Year == aYear && c->CheckNo == aCheckNo) return *c;
    throw std::runtime_error("no such paycheck");
  }
};

}  // namespace kivu::test
