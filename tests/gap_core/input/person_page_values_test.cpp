#include "gap_core/input/person_page_values.h"

#include <gtest/gtest.h>

#include "engine/retire_calcs.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class PersonPageValues : public ::testing::Test {
protected:
  PersonPageValues() : Calcs(true, &NewRetirePerson) {
    Values.DOBEmpty = false;
    Values.DOB = EncodeDate(1966, 4, 10);
    Values.PayPerYear = 26;
    Values.PayrollIncome = 2500;
    Values.RetireAge = 62;
    Values.RetireMonth = 6;
  }
  TSocialSecurityAct& SS(TClientSpouse aCS) { return dynamic_cast<TRetirePerson&>(Calcs.Persons(aCS)).SocialSecurity(); }

  TRetireCalcs Calcs;
  TPersonPageValues Values;
};

TEST_F(PersonPageValues, ThePersonTakesThePageValues) {
  Values.Raises = 2.5;
  Values.RaiseCheckNoEmpty = false;
  Values.RaiseCheckNo = 14;
  Values.RaiseMethod = 1;
  Values.LifeExpectMethod = 2;
  Values.LifeExpectAge = 92;
  AssignPersonValues(Values, csClient, Calcs);
  const TRetirePersonBase& p = Calcs.Client();
  EXPECT_EQ(p.FirstName(), "Client");
  EXPECT_EQ(p.DOB(), EncodeDate(1966, 4, 10));
  EXPECT_EQ(p.PayPerYear(), 26);
  EXPECT_DOUBLE_EQ(p.PayrollIncome().ToDouble(), 2500);
  EXPECT_EQ(p.RaiseCheckNo(), 14);
  EXPECT_EQ(p.RaiseMethod(), prrmEveryOtherYear);
  EXPECT_EQ(p.RetireAgeInt(), 62);
  EXPECT_EQ(p.RetireMonth(), 6);
  EXPECT_EQ(p.RetireLifeExpectMethod(), lemAge);
}

TEST_F(PersonPageValues, EmptyAndOutOfRangeValuesBecomeTheirDefaults) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 1));
  struct Case {
    bool DOBEmpty;
    TDateTime DOB;
    int PayPerYear, RaiseCheckNo, RetireMonth;
    TDateTime ExpectedDOB;
    int ExpectedPayPerYear, ExpectedCheckNo, ExpectedMonth;
  };
  const Case cases[] = {
      {true, 0, 26, 3, 0, EncodeDate(1920, 1, 1), 26, 3, 1},
      {false, EncodeDate(1915, 6, 1), 60, 40, 13, EncodeDate(1920, 1, 1), 52, 40, 1},
      {false, EncodeDate(1980, 2, 2), 0, 5, 12, EncodeDate(1980, 2, 2), 1, 1, 12},
  };
  for (const Case& c : cases) {
    Values.DOBEmpty = c.DOBEmpty;
    Values.DOB = c.DOB;
    Values.PayPerYear = c.PayPerYear;
    Values.RaiseCheckNoEmpty = false;
    Values.RaiseCheckNo = c.RaiseCheckNo;
    Values.RetireMonth = c.RetireMonth;
    AssignPersonValues(Values, csClient, Calcs);
    EXPECT_EQ(Calcs.Client().DOB(), c.ExpectedDOB);
    EXPECT_EQ(Calcs.Client().PayPerYear(), c.ExpectedPayPerYear);
    EXPECT_EQ(Calcs.Client().RaiseCheckNo(), c.ExpectedCheckNo);
    EXPECT_EQ(Calcs.Client().RetireMonth(), c.ExpectedMonth);
  }
  // An empty raise date means no delay in practice: 100 years on.
  EXPECT_EQ(Calcs.Client().RaiseStartDate(), IncMonth(EncodeDate(2026, 3, 1), 1200));
}

TEST_F(PersonPageValues, TheSocialSecurityAccountTakesTheValueOfItsMethod) {
  struct Case {
    int ValueMethod;
    double Expected;
  };
  Values.SS.StartMethod = sssmManualAge;
  Values.SS.StartAge = 67.5;
  Values.SS.FRAValueFRA = 2100;
  Values.SS.FRAValuePresent = 1800;
  Values.SS.SpecificValue = 1500;
  for (const Case& c : {Case{1, 2100}, Case{2, 1800}, Case{3, 1500}}) {
    Values.SS.ValueMethod = c.ValueMethod;
    AssignPersonValues(Values, csClient, Calcs);
    EXPECT_DOUBLE_EQ(SS(csClient).ManualValue().ToDouble(), c.Expected);
  }
  EXPECT_EQ(SS(csClient).StartMethod(), sssmManualAge);
  EXPECT_DOUBLE_EQ(SS(csClient).ManualStartAge(), 67.5);

  // The reduction counts only for the start methods 1 to 3.
  Values.SS.ReduceChecked = true;
  Values.SS.ReduceYear = 2040;
  Values.SS.ReducePercent = 20;
  AssignPersonValues(Values, csClient, Calcs);
  EXPECT_TRUE(SS(csClient).ReduceInRetirement());
  EXPECT_EQ(SS(csClient).ReduceYear(), 2040);
  Values.SS.StartMethod = sssmNone;
  AssignPersonValues(Values, csClient, Calcs);
  EXPECT_FALSE(SS(csClient).ReduceInRetirement());
}

TEST_F(PersonPageValues, AHiddenGroupLeavesTheAccountAlone) {
  Calcs.SetHasSpouse(true);
  Values.SS.GroupShown = false;
  Values.SS.StartMethod = sssmNoPenalty;
  AssignPersonValues(Values, csSpouse, Calcs);
  EXPECT_EQ(SS(csSpouse).StartMethod(), sssmNone);
  EXPECT_EQ(Calcs.Spouse().FirstName(), "Spouse");
  // The other person learns the birth date.
  EXPECT_EQ(Calcs.Client().SpousesDOB(), EncodeDate(1966, 4, 10));
}

}  // namespace
}  // namespace kivu
