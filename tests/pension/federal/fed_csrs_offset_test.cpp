// The CSRS Offset reduction by both methods, the years of offset service
// and the description.
#include <gtest/gtest.h>

#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_household.h"
#include "shared/date_routines.h"

namespace kivu {
namespace {

using test::FedHousehold;

const TDateTime k1960 = EncodeDate(1960, 7, 15);

TEST(CSRSOffsetTest, TheSmallerOfBothMethods) {
  // Retiring at the end of July 2016; offset service by its start date.
  struct Case {
    TDateTime OffsetDate;
    int Years;
    double Method2;
    double Offset;
  } cases[] = {
      {EncodeDate(2004, 7, 31), 12, 300, 300},
      {EncodeDate(2008, 7, 31), 8, 200, 200},
      {EncodeDate(2004, 12, 31), 12, 300, 300},  // 11 years 7 months
      {EncodeDate(2005, 2, 28), 11, 275, 275},   // 11 years 5 months
      {EncodeDate(2005, 1, 31), 12, 300, 300},   // 11 years 6 months: a half year counts whole
  };
  for (const Case& c : cases) {
    FedHousehold h(EncodeDate(2015, 1, 1));
    TFederalAccount& act = h.Member(441, k1960, EncodeDate(1980, 8, 1), 56);
    TCSRSOffset& offset = act.CSRSOffset();
    offset.SetSSAge62(Currency(1000));
    offset.SetOffsetSSAge62(Currency(700));
    offset.SetOffsetDate(c.OffsetDate);
    SCOPED_TRACE(c.Years);
    EXPECT_EQ(offset.OffsetSSYears(), c.Years);
    EXPECT_EQ(offset.Method1Result(), Currency(300));
    EXPECT_EQ(offset.Method2Result(), Currency(c.Method2));
    EXPECT_EQ(offset.OffsetValue(), Currency(c.Offset));
  }
}

TEST(CSRSOffsetTest, NeverNegativeAndTheDescriptions) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(441, k1960, EncodeDate(1980, 8, 1), 56);
  TCSRSOffset& offset = act.CSRSOffset();
  offset.SetSSAge62(Currency(1000));
  offset.SetOffsetSSAge62(Currency(1200));
  offset.SetOffsetDate(EncodeDate(2008, 7, 31));
  EXPECT_EQ(offset.Method1Result(), Currency());
  EXPECT_EQ(offset.Descrip(), "No offset was calculated for this illustration.");
  offset.SetOffsetSSAge62(Currency(700));
  EXPECT_EQ(offset.Descrip(), "Starting at age 62 the CSRS annuity will be reduced by $200 per month.");
  h.Person->SetRetireAgeInt(63);
  EXPECT_EQ(offset.Descrip(), "Starting at retirement the CSRS annuity will be reduced by $300 per month.");
  TFederalAccount& fers = h.Member(440, k1960, EncodeDate(1980, 8, 1), 56);
  EXPECT_EQ(fers.CSRSOffset().Descrip(), "Not applicable.");
}

TEST(CSRSOffsetTest, TheAccountTakesItsOwnOffsetAndACopyKeepsIt) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TFederalAccount& act = h.Member(441, k1960, EncodeDate(1980, 8, 1), 56);
  act.CSRSOffset().SetSSAge62(Currency(1000));
  act.CSRSOffset().SetOffsetSSAge62(Currency(700));
  act.CSRSOffset().SetOffsetDate(EncodeDate(2008, 7, 31));
  EXPECT_EQ(act.Age62OffsetValue(), Currency(200));

  TFederalAccount copy(&h.Mgr, h.Person.get());
  copy.SetPlan(h.Factory.CreatePension(441));
  act.AssignTo(copy);
  EXPECT_EQ(copy.CSRSOffset().OffsetSSAge62(), Currency(700));
  act.CSRSOffset().SetOffsetSSAge62(Currency(900));
  EXPECT_EQ(act.Age62OffsetValue(), Currency(100));
  EXPECT_EQ(copy.Age62OffsetValue(), Currency(200));
}

}  // namespace
}  // namespace kivu
