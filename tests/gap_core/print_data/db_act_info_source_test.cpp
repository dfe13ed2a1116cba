// The printed facts of a federal account: the FERS supplement's share of the
// age-62 Social Security estimate, by whole years of FERS service (OPM: a
// half year or more counts as a year).
#include "gap_core/print_data/db_act_info_source.h"

#include <gtest/gtest.h>

#include "pension/federal/fed_household.h"
#include "pension/federal/fed_supplemental.h"

namespace kivu {
namespace {

using test::FedHousehold;

const TDateTime k1960 = EncodeDate(1960, 7, 15);

TFederalAccount& FERSMember(FedHousehold& aHousehold, TDateTime aDOE, int aRetireAge) {
  TFederalAccount& act = aHousehold.Member(440, k1960, aDOE, aRetireAge);
  act.Supplemental().SetSSAge62Method(1);
  act.Supplemental().SetSSAge62Value(Currency(1936));
  return act;
}

TEST(DBActInfoSourceTest, EighteenYearsSixMonthsCountAsNineteen) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // Retiring at the end of July 2016 after service from February 1998.
  TDBActInfoSource source(FERSMember(h, EncodeDate(1998, 2, 1), 56));
  EXPECT_DOUBLE_EQ(source.FERSSuppYOS(), 19);
  EXPECT_TRUE(source.IsFederalPlan());
}

TEST(DBActInfoSourceTest, TheSupplementFieldsOfAnActiveSupplement) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  // Age 60 at the end of July 2020 with 20 years 6 months: 1,936 x 21 / 40 = 1,016.40.
  TDBActInfoSource source(FERSMember(h, EncodeDate(2000, 2, 1), 60));
  TDBActInfo info(&source);
  ASSERT_TRUE(info.FERSSuppActive());
  EXPECT_DOUBLE_EQ(info.FERSSuppSSAge62(), 1936);
  EXPECT_DOUBLE_EQ(info.FERSSuppValue(), 1016);
  EXPECT_EQ(info.FERSSuppYOS(), "21y");
}

TEST(DBActInfoSourceTest, ACSRSAccountHasNoSupplement) {
  FedHousehold h(EncodeDate(2015, 1, 1));
  TDBActInfoSource source(h.Member(439, k1960, EncodeDate(1982, 2, 1), 56));
  TDBActInfo info(&source);
  EXPECT_FALSE(info.FERSSuppActive());
  EXPECT_DOUBLE_EQ(info.FERSSuppValue(), 0);
  EXPECT_EQ(info.FERSSuppYOS(), "");
}

}  // namespace
}  // namespace kivu
