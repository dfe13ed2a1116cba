#include <gtest/gtest.h>

#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/contrib_limit_tables.h"

namespace kivu {
namespace {

struct ChangeCounter {
  int count = 0;
  void Changed(TKIVUObject*) { ++count; }
};

// A 401(k) member's limits for aYear at aAge (end of year), catch-up when 50+,
// the age 60-63 amount at 60 to 63.
void Prepare(TAnnualContribInfo& aInfo, int aYear, int aAge, double aCOLA = 0, bool aRMDYear = false) {
  aInfo.UpdateLimitsForYear(aYear, aYear - aAge, true, aAge >= 50, IsAge60To63CatchUpAge(aAge), aRMDYear, aCOLA);
}

Currency WholeDollars(int aDollars) { return Currency(aDollars); }

TEST(AnnualContribInfo, StandardLimitsOfABaseYear) {
  TAnnualContribInfo info;
  EXPECT_EQ(info.AnnualSalaryLimit(), WholeDollars(360000));
  info.SetFundClass(T401kFund::Class());
  Prepare(info, 2026, 45);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(24500));
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(0));
  EXPECT_EQ(info.ERAnnualLimit(), WholeDollars(-1));
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(72000));
  EXPECT_EQ(info.EOYAge(), 45);

  Prepare(info, 2026, 55);
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(8000));
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(80000));

  // An earlier year of the tables has its own published elective deferral
  // and catch-up limits (IRS: 2024 23,000 and 7,500; 2025 23,500 and 7,500),
  // never the base year's.
  Prepare(info, 2024, 55);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(23000));
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(7500));
  EXPECT_EQ(info.AnnualSalaryLimit(), WholeDollars(345000));
  Prepare(info, 2025, 45);
  EXPECT_EQ(info.EEAnnualLimit().TotalLimit(), WholeDollars(23500));
  Prepare(info, 2025, 55);
  EXPECT_EQ(info.EEAnnualLimit().TotalLimit(), WholeDollars(31000));
  Prepare(info, 2025, 61);
  EXPECT_EQ(info.EEAnnualLimit().TotalLimit(), WholeDollars(23500 + 11250));
  TAnnualContribInfo ira;
  ira.SetFundClass(TIRAFund::Class());
  Prepare(ira, 2023, 55);
  EXPECT_EQ(ira.EEAnnualLimit().TotalLimit(), WholeDollars(6500 + 1000));
}

TEST(AnnualContribInfo, IndexedLimitsRoundDownTo500) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  info.SetIndexContribLimits(true);
  Prepare(info, 2028, 55, 2.5);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(25500));  // 25,740.3
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(8000));  // 8,405
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(75500 + 8000));  // 75,645 -> 75,500, plus the catch-up
  EXPECT_EQ(info.AnnualSalaryLimit(), WholeDollars(378000));  // 378,225
  // Without indexing the rate changes nothing but the compensation limit.
  info.SetIndexContribLimits(false);
  Prepare(info, 2028, 55, 2.5);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(24500));
}

TEST(AnnualContribInfo, Age60To63CatchUp) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  struct Case { int year, age; double cola; bool index; int catchUp, total; } cases[] = {
      {2026, 61, 0, false, 11250, 83250},  // the published 2026 figure, outside the 72,000
      {2026, 64, 0, false, 8000, 80000},
      {2024, 61, 0, false, 7500, -1},      // no higher catch-up before 2025; 2024's regular one
      {2028, 62, 2.5, true, 11500, 75500 + 11500},  // 11,250 grown from 2026: 11,819.5 -> 11,500
      {2040, 60, 2.5, true, 15500, 101500 + 15500},  // 15,895.9; regular catch-up 11,000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year * 100 + c.age);
    info.SetIndexContribLimits(c.index);
    Prepare(info, c.year, c.age, c.cola);
    EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(c.catchUp));
    if (c.total >= 0) EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(c.total));
  }
  // Asked for outside the ages 60 to 63, the regular catch-up stands.
  for (const int age : {56, 59, 64}) {
    info.SetIndexContribLimits(false);
    info.UpdateLimitsForYear(2026, 2026 - age, true, true, true, false, 0);
    EXPECT_EQ(info.EEAnnualLimit().TotalLimit(), WholeDollars(32500)) << age;
  }
  TAnnualContribInfo simple;
  simple.SetFundClass(TSimpleIRA::Class());
  Prepare(simple, 2026, 61);
  EXPECT_EQ(simple.EEAnnualLimit().FBaseLimit, WholeDollars(17000));
  EXPECT_EQ(simple.EEAnnualLimit().FCatchupLimit, WholeDollars(5250));
  TAnnualContribInfo sep;
  sep.SetFundClass(TSEPIRAFund::Class());
  Prepare(sep, 2026, 61);
  EXPECT_EQ(sep.EEAnnualLimit().FCatchupLimit, WholeDollars(0));
}

TEST(AnnualContribInfo, CatchUpHeldBackWhenIncomeDoesNotAllowIt) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  Prepare(info, 2026, 55);
  info.SetYTDValues(WholeDollars(23500), WholeDollars(0), WholeDollars(0));
  TDCContribConfig config;
  config.FIncomeAllowsCatchUp = false;
  config.FRolloverCatchupContrib = true;
  EXPECT_EQ(info.GetEEActualContrib(config, WholeDollars(2000)), WholeDollars(1000));
  EXPECT_EQ(config.FExcessContrib, WholeDollars(1000));
  EXPECT_EQ(info.YTDEEContrib().YTDPreTax(), WholeDollars(24500));
  // The catch-up may still go Roth.
  TDCContribConfig roth;
  roth.FTaxType = rattRoth;
  EXPECT_EQ(info.GetEEActualContrib(roth, WholeDollars(9000)), WholeDollars(8000));
  EXPECT_EQ(info.YTDEEContrib().YTDTotal(), WholeDollars(32500));
  EXPECT_EQ(info.YTDTotalContrib(), WholeDollars(32500));
  // Without rollover nothing is recorded as excess.
  TDCContribConfig plain;
  EXPECT_EQ(info.GetEEActualContrib(plain, WholeDollars(100)), WholeDollars(0));
  EXPECT_EQ(plain.FExcessContrib, WholeDollars(0));
}

TEST(AnnualContribInfo, EmployerDepositsStopAtTheLimitsAndTheSalary) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  Prepare(info, 2026, 45);
  EXPECT_EQ(info.GetERActualContrib(WholeDollars(5000), WholeDollars(3000), WholeDollars(0)), WholeDollars(3000));
  EXPECT_EQ(info.YTDERContrib(), WholeDollars(3000));
  // The total limit binds next: 72,000 less what is in.
  TDCContribConfig config;
  config.FIncomeAllowsCatchUp = true;
  EXPECT_EQ(info.GetEEActualContrib(config, WholeDollars(24500)), WholeDollars(24500));
  EXPECT_EQ(info.GetERActualContrib(WholeDollars(60000), WholeDollars(0), WholeDollars(0)),
            WholeDollars(72000 - 27500));
  EXPECT_EQ(info.GetERActualContrib(WholeDollars(10), WholeDollars(0), WholeDollars(0)), WholeDollars(0));
}

TEST(AnnualContribInfo, DepositsStopInTheRequiredDistributionYear) {
  TAnnualContribInfo ira;
  ira.SetFundClass(TIRAFund::Class());
  Prepare(ira, 2026, 73, 0, true);
  EXPECT_TRUE(ira.EEContribsStopped());
  EXPECT_EQ(ira.EEAnnualLimit().TotalLimit(), WholeDollars(0));
  TDCContribConfig config;
  config.FIncomeAllowsCatchUp = true;
  EXPECT_EQ(ira.GetEEActualContrib(config, WholeDollars(1000)), WholeDollars(0));
  EXPECT_EQ(ira.YTDTotalContrib(), WholeDollars(0));
  // A plan whose deposits go on is not stopped.
  TAnnualContribInfo k401;
  k401.SetFundClass(T401kFund::Class());
  Prepare(k401, 2026, 73, 0, true);
  EXPECT_FALSE(k401.EEContribsStopped());
  EXPECT_EQ(k401.GetEEActualContrib(config, WholeDollars(1000)), WholeDollars(1000));
  // The IRA outside that year: no employer deposits, no total cap.
  Prepare(ira, 2026, 55);
  EXPECT_FALSE(ira.EEContribsStopped());
  EXPECT_FALSE(ira.GetHasTotalLimit());
  EXPECT_EQ(ira.GetEEActualContrib(config, WholeDollars(9000)), WholeDollars(8600));
}

TEST(AnnualContribInfo, FundClassByIDAndTheChangeEvent) {
  ChangeCounter counter;
  TAnnualContribInfo info(TNotifyEvent::Of<&ChangeCounter::Changed>(&counter));
  EXPECT_EQ(info.FundClassID(), -9999);
  EXPECT_EQ(info.Description(), "None");
  info.SetFundClassID(1);
  EXPECT_EQ(info.FundClass(), T401kFund::Class());
  EXPECT_EQ(counter.count, 1);
  info.SetFundClassID(1);
  EXPECT_EQ(counter.count, 1);
  info.SetFundClassID(12345);
  EXPECT_EQ(info.FundClass(), nullptr);
  EXPECT_EQ(info.FundClassID(), -9999);
  EXPECT_EQ(counter.count, 2);

  TAnnualContribInfo source;
  source.SetFundClass(T457Fund::Class());
  Prepare(source, 2026, 55);
  info.Assign(source);
  EXPECT_EQ(counter.count, 2);  // no event on a copy
  EXPECT_EQ(info.FundClass(), T457Fund::Class());
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(80000));
}

TEST(AnnualContribInfo, WithoutAFundClassDepositsPass) {
  TAnnualContribInfo info;
  Prepare(info, 2026, 55);
  EXPECT_EQ(info.EEAnnualLimit().TotalLimit(), WholeDollars(0));
  EXPECT_TRUE(info.GetContribsStopAtRMDAge());
  TDCContribConfig config;
  EXPECT_EQ(info.GetEEActualContrib(config, WholeDollars(1000000)), WholeDollars(1000000));
  EXPECT_EQ(info.YTDTotalContrib(), WholeDollars(0));
  EXPECT_EQ(info.GetEEActualContrib(config, WholeDollars(-5)), WholeDollars(-5));
}

TEST(AnnualContribInfo, SeedingTheYearTakesAnExcessFromRothFirst) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  Prepare(info, 2026, 45);
  info.SetYTDValues(WholeDollars(20000), WholeDollars(10000), WholeDollars(5000));
  EXPECT_EQ(info.YTDEEContrib().YTDPreTax(), WholeDollars(20000));
  EXPECT_EQ(info.YTDEEContrib().YTDRoth(), WholeDollars(4500));
  EXPECT_EQ(info.YTDTotalContrib(), WholeDollars(29500));
  info.SetYTDValues(WholeDollars(30000), WholeDollars(1000), WholeDollars(0));
  EXPECT_EQ(info.YTDEEContrib().YTDPreTax(), WholeDollars(24500));
  EXPECT_EQ(info.YTDEEContrib().YTDRoth(), WholeDollars(0));
}

TEST(AnnualContribInfo, CustomLimits) {
  TAnnualContribInfo info;
  info.SetFundClass(TCustomFund::Class());
  info.SetCustomLimits(true);
  info.SetCustomContribLimitYear(2024);
  info.SetCustomizeEEContribLimit(true);
  info.SetCustomEELimit(WholeDollars(10000));
  info.SetCustomEECatchupLimit(WholeDollars(2000));
  info.SetCustomERLimit(WholeDollars(5000));
  info.SetCustomTotalLimit(WholeDollars(30000));
  info.SetCustomAllowEEContrib(true);
  info.SetCustomAllowERContrib(true);
  info.SetIndexContribLimits(true);
  info.SetIndexERContribLimits(true);
  info.SetCustomERLimitStepValue(WholeDollars(250));
  Prepare(info, 2026, 55, 3);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(10500));  // 10,609
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(2000));  // 2,121.8
  EXPECT_EQ(info.ERAnnualLimit(), WholeDollars(5250));  // 5,304.5 in steps of 250
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(31500 + 2000));  // 31,827
  EXPECT_EQ(info.Description(),
            "Participant contributions are limited to $10,000 with an additional $2,000 of contribution allowed "
            "when the participant is age 50 or over. The total combined employee and employer contributions may "
            "not exceed $30,000. Base year for limits is 2024.");
  // Age 60-63 of a custom plan: the greater of its dollar amount and its
  // percent of its catch-up.
  info.SetIndexContribLimits(false);
  info.SetCustomEECatchupAge60IncPercent(150);
  Prepare(info, 2026, 61);
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(3000));
  info.SetCustomEECatchUpAge60Dollar(WholeDollars(4000));
  Prepare(info, 2026, 61);
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(4000));
}

TEST(AnnualContribInfo, UnsetCustomBaseYearGrowsFromTheLastTableYear) {
  TAnnualContribInfo info;
  info.SetFundClass(TCustomFund::Class());
  info.SetCustomLimits(true);
  info.SetCustomizeEEContribLimit(true);
  info.SetCustomEELimit(WholeDollars(10000));
  info.SetIndexContribLimits(true);
  Prepare(info, 2028, 45, 3);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(10500));  // 10,609 from 2026
}

TEST(AnnualContribInfo, LimitsToPercent) {
  TAnnualContribInfo info;
  info.SetFundClass(T401kFund::Class());
  Prepare(info, 2026, 55);
  info.SetLimitsToPercent(0.5);
  EXPECT_EQ(info.EEAnnualLimit().FBaseLimit, WholeDollars(12250));
  EXPECT_EQ(info.EEAnnualLimit().FCatchupLimit, WholeDollars(4000));
  EXPECT_EQ(info.TotalAnnualLimit(), WholeDollars(40000));
  EXPECT_EQ(info.ERAnnualLimit(), Currency(-0.5));
}

TEST(AnnualContribInfo, SalaryLimitByYear) {
  EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2028, 3), WholeDollars(381500));  // 381,924
  EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2026, 3), WholeDollars(360000));
  EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2008, 3), WholeDollars(230000));
  EXPECT_EQ(TAnnualSalaryLimit::GetSalaryLimitForYear(2007, 3), WholeDollars(225000));
}

TEST(AnnualContribInfo, RoundingHelpers) {
  EXPECT_EQ(RoundDownTo500(Currency(25740.3)), WholeDollars(25500));
  EXPECT_EQ(RoundDownTo500(Currency(-740)), WholeDollars(-500));
  EXPECT_EQ(RoundDownToStep(Currency(5304.5), WholeDollars(250)), WholeDollars(5250));
}

}  // namespace
}  // namespace kivu
