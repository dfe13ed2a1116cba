// The FEGLI projection against OPM's premiums and coverage rules.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "pension/federal/fegli.h"
#include "pension/federal/fegli_rates.h"
#include "shared/date_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

const TDateTime kToday = EncodeDate(2025, 6, 1);

TFEGLIClass Member(TDateTime aDOB, int aRetireAge, int aRetireMonth) {
  TFEGLIClass f;
  f.DOB = aDOB;
  f.RetireAgeInt = aRetireAge;
  f.RetireMonth = aRetireMonth;
  f.Salary = Currency(2500);
  f.PayPerYear = 26;
  return f;
}

TEST(FEGLITest, BasicWhileEmployed) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1990, 1, 15), 62, 1);
  f.Calculate();
  ASSERT_TRUE(f.ErrorMsgs().empty());
  ASSERT_FALSE(f.Paychecks().empty());
  const TFEGLIYear& first = f.Paychecks().front();
  EXPECT_LT(first.Date, kToday);
  // 65,000 a year: BIA 67,000 at 0.16 per 1,000; twice the BIA at 35.
  EXPECT_EQ(first.BasicPremium, Currency(10.72));
  EXPECT_EQ(first.BasicCoverage, Currency(134000));
  EXPECT_EQ(f.CurrentInsurance(), Currency(134000));
  EXPECT_EQ(f.CurrentBiWeekly().Basic, Currency(10.72));
  EXPECT_EQ(f.CurrentMonthly().Basic, Currency(23.23));  // 10.72 x 26 / 12
  EXPECT_EQ(f.CurrentAnnual().Total(), Currency(278.72));
  // The same premium all the way: its averages are the premium again.
  EXPECT_NEAR(f.AvgsBiWeekly().Basic.ToDouble(), 10.72, 0.05);
  EXPECT_NEAR(f.AvgsAnnual().Basic.ToDouble(), 278.72, 1.0);
  f.PostalEmployee = true;
  f.Calculate();
  EXPECT_EQ(f.Paychecks().front().BasicPremium, Currency());
  // 24 checks of 2,500: BIA 62,000, the rate scaled by 26 / 24.
  f.PostalEmployee = false;
  f.PayPerYear = 24;
  f.Calculate();
  EXPECT_EQ(f.Paychecks().front().BasicPremium, Currency(std::round(62 * 0.16 * 26 / 24 * 100) / 100));
}

TEST(FEGLITest, ARetireeWithThe75PercentReductionAndOptionA) {
  ScopedFixedClock clock(kToday + 0.5);
  // Retired at 62 at the end of March 2025; 65 on 15 March 2028.
  TFEGLIClass f = Member(EncodeDate(1963, 3, 15), 62, 3);
  f.OptionACoverage = true;
  f.YearsAfterRetire = 10;
  f.Calculate();
  ASSERT_TRUE(f.ErrorMsgs().empty());
  bool sawBefore = false, sawAfter = false;
  for (const TFEGLIYear& row : f.Paychecks()) {
    ASSERT_TRUE(row.Retired);
    if (row.Date <= f.Age65Date()) {
      // 67,000 x 0.3467 x 12 / 26,000; OPM's 13.00 a month for Option A at 60-64.
      EXPECT_EQ(row.BasicPremium, Currency(10.72));
      EXPECT_EQ(row.OptionAPremium, Currency(6.00));
      EXPECT_EQ(row.BasicCoverage, Currency(67000));
      sawBefore = true;
    } else if (row.Age >= 65) {
      EXPECT_EQ(row.BasicPremium, Currency());
      EXPECT_EQ(row.OptionAPremium, Currency());
      sawAfter = true;
    }
  }
  EXPECT_TRUE(sawBefore);
  EXPECT_TRUE(sawAfter);
  // 2 % a month from July 2028 down to a quarter.
  const TFEGLIYear& last = f.Paychecks().back();
  EXPECT_EQ(last.BasicCoverage, Currency(16750));
  EXPECT_EQ(last.OptionACoverage, Currency(2500));
  for (const TFEGLIYear& row : f.Paychecks())
    if (row.Date >= EncodeDate(2028, 5, 1) && row.Date < EncodeDate(2028, 5, 16)) {
      EXPECT_EQ(row.BasicCoverage, Currency(67000 * 0.98));
    }
}

TEST(FEGLITest, CustomKeyYearsAndRaises) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1970, 1, 15), 62, 1);
  f.YearsAfterRetire = 10;
  f.KeyYearRule.Custom = true;
  f.KeyYearRule.ShowAgesDivisibleBy = false;
  f.KeyYearRule.ShowAllYearsBetween = false;
  f.KeyYearRule.ShowAgesNearRetire = false;
  f.KeyYearRule.ShowCurrentYear = true;
  f.Calculate();
  ASSERT_EQ(f.KeyYears().size(), 1u);
  EXPECT_EQ(f.KeyYears()[0].Date, f.Years()[1].Date);
  f.KeyYearRule.ShowAllYearsBetween = true;
  f.KeyYearRule.AllYearsStartAge = 60;
  f.KeyYearRule.AllYearsEndAge = 64;
  f.Calculate();
  EXPECT_EQ(f.KeyYears().size(), 6u);

  // A 10 % raise on the first check of each year while employed.
  f.RaiseValue = 10;
  f.RaisesCheckNo = 1;
  f.Calculate();
  const TFEGLIYear* nextYear = nullptr;
  for (const TFEGLIYear& row : f.Paychecks())
    if (row.Year == 2026) { nextYear = &row; break; }
  ASSERT_NE(nextYear, nullptr);
  EXPECT_EQ(nextYear->Salary, Currency(2750));
  f.RaiseMethod = prrmWaitUntilDate;
  f.RaiseStartDate = EncodeDate(2027, 1, 1);
  f.Calculate();
  for (const TFEGLIYear& row : f.Paychecks())
    if (row.Year == 2026) { EXPECT_EQ(row.Salary, Currency(2500)); break; }
}

TEST(FEGLITest, BadInputGivesMessagesAndNoRows) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1990, 1, 15), 62, 1);
  f.YearsAfterRetire = 51;
  f.Calculate();
  ASSERT_EQ(f.ErrorMsgs().size(), 1u);
  EXPECT_EQ(f.ErrorMsgs()[0], "Years after retirement must be between 0 and 50.");
  EXPECT_TRUE(f.Paychecks().empty());
  f.YearsAfterRetire = 10;
  f.PayPerYear = 0;
  f.Calculate();
  EXPECT_EQ(f.ErrorMsgs()[0], "# of paychecks per year must be greater then zero");
}

TEST(FEGLITest, AChildLeavesOptionCAt22) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1980, 1, 15), 62, 1);
  f.OptionCCoverage = true;
  f.OptionCMultiplier = 2;
  f.OptionCSpouse = true;
  const TDateTime childDOB = EncodeDate(2005, 9, 10);
  f.OptionCDependents.push_back({"Kim", childDOB, false});
  f.Calculate();
  EXPECT_EQ(f.Paychecks().front().OptionCCoverage, Currency(2 * 7500));
  // 45 at the first row: OPM's 0.53 a multiple.
  EXPECT_EQ(f.Paychecks().front().OptionCPremium, Currency(1.06));
  const TDateTime at22 = CalculateDate(childDOB, 22);
  bool dropped = false;
  for (std::size_t i = 1; i < f.Paychecks().size() && !dropped; ++i)
    if (f.Paychecks()[i].OptionCCoverage < f.Paychecks()[i - 1].OptionCCoverage) {
      EXPECT_GE(f.Paychecks()[i].Date, at22);
      EXPECT_LT(f.Paychecks()[i - 1].Date, at22);
      EXPECT_EQ(f.Paychecks()[i].OptionCCoverage, Currency(2 * 5000));
      dropped = true;
    }
  EXPECT_TRUE(dropped);
}

TEST(FEGLITest, ALaterRateTableAppliesFromItsDate) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIRateTable later = FEGLIRates2021();
  later.EffectiveDate = EncodeDate(2028, 1, 1);
  later.BasicEmployee = 0.20;
  AddFEGLIRates(later);
  TFEGLIClass f = Member(EncodeDate(1990, 1, 15), 62, 1);
  f.Calculate();
  ClearAddedFEGLIRates();
  for (const TFEGLIYear& row : f.Paychecks()) {
    if (row.Retired) break;
    EXPECT_EQ(row.BasicPremium, Currency(row.Date < EncodeDate(2028, 1, 1) ? 10.72 : 13.40));
  }
}

TEST(FEGLITest, YearsKeyYearsAndTheSecondProjectionTo70) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1970, 1, 15), 60, 1);
  f.YearsAfterRetire = 5;
  f.Calculate();
  // One year row per whole age.
  for (std::size_t i = 1; i < f.Years().size(); ++i)
    EXPECT_EQ(std::trunc(f.Years()[i].Age), std::trunc(f.Years()[i - 1].Age) + 1);
  EXPECT_EQ(f.Years().front().Premium.ToDouble() > 0, true);
  for (const TFEGLIYear& row : f.KeyYears()) {
    const int age = static_cast<int>(row.Age);
    const bool second = row.Date == f.Years()[1].Date;
    EXPECT_TRUE(second || age % 5 == 0 || std::fabs(row.Age - f.RetireAgeDbl()) < 1.6) << row.Age;
  }
  // And every such row after the first is kept: the second, each age
  // divisible by 5 and the row at retirement.
  const auto kept = [&f](const TFEGLIYear& aRow) {
    for (const TFEGLIYear& key : f.KeyYears())
      if (key.Date == aRow.Date) return true;
    return false;
  };
  for (std::size_t i = 1; i < f.Years().size(); ++i) {
    const TFEGLIYear& row = f.Years()[i];
    if (i == 1 || static_cast<int>(row.Age) % 5 == 0 || std::fabs(row.Age - f.RetireAgeDbl()) < 0.5) {
      EXPECT_TRUE(kept(row)) << row.Age;
    }
  }
  EXPECT_LT(f.Paychecks().back().Age, 70);
  EXPECT_EQ(f.Age70Insurance(), Currency(16750));  // a quarter of 67,000 once reduced
  EXPECT_EQ(f.YearsAfterRetire, 5);
  EXPECT_LT(f.Paychecks().back().Age, 70);
  EXPECT_EQ(f.CostAt70(), Currency());
  EXPECT_EQ(f.YearsAfterRetire, 5);
}

// A projection that fails once it is asked to reach further.
class TFailingFEGLI : public TFEGLIClass {
public:
  void Calculate() override {
    if (YearsAfterRetire > 5) throw std::runtime_error("failed");
    TFEGLIClass::Calculate();
  }
};

TEST(FEGLITest, TheSecondProjectionSetsTheYearsBackWhenItFails) {
  ScopedFixedClock clock(kToday + 0.5);
  TFailingFEGLI f;
  f.DOB = EncodeDate(1970, 1, 15);
  f.RetireAgeInt = 60;
  f.Salary = Currency(2500);
  f.YearsAfterRetire = 5;
  f.Calculate();
  EXPECT_THROW(f.Age70Insurance(), std::runtime_error);
  EXPECT_EQ(f.YearsAfterRetire, 5);
  EXPECT_THROW(f.CostAt70(), std::runtime_error);
  EXPECT_EQ(f.YearsAfterRetire, 5);
}

TEST(FEGLITest, ComponentValuesAndTheirRunningTotals) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1990, 1, 15), 62, 1);
  f.OptionACoverage = true;
  f.Calculate();
  ASSERT_GE(f.Paychecks().size(), 2u);
  const TFEGLIYear& second = f.Paychecks()[1];
  EXPECT_EQ(second.GetBasicValue(fivAccumPremium), Currency(2 * 10.72));
  EXPECT_EQ(second.GetOptionAValue(fivPremium), Currency(0.20));  // OPM's rate under 40
  EXPECT_EQ(second.GetOptionAValue(fivCoverage), Currency(10000));
  EXPECT_EQ(second.GetOptionBValue(fivCoverage), Currency());
  EXPECT_EQ(f.Years().front().GetBasicValue(fivAccumPremium), f.Years().front().BasicAccumPremium);
}

TEST(FEGLITest, AssignCopiesTheInputsAndMarksTheDataAssigned) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass source = Member(EncodeDate(1980, 1, 15), 60, 3);
  source.ClientSpouse = csSpouse;
  source.OptionCCoverage = true;
  source.OptionCMultiplier = 3;
  source.OptionCDependents.Add("Kim", EncodeDate(2010, 2, 1), true);
  source.KeyYearRule.Custom = true;
  source.Calculate();
  TFEGLIClass copy;
  EXPECT_FALSE(copy.DataAssigned);
  copy.Assign(source);
  EXPECT_TRUE(copy.DataAssigned);
  EXPECT_EQ(copy.ClientSpouse, csSpouse);
  EXPECT_EQ(copy.RetireAgeInt, 60);
  EXPECT_EQ(copy.RetireMonth, 3);
  ASSERT_EQ(copy.OptionCDependents.size(), 1u);
  EXPECT_EQ(copy.OptionCDependents.front().Name, "Kim");
  EXPECT_TRUE(copy.OptionCDependents.front().ContinueAfter22);
  EXPECT_TRUE(copy.KeyYearRule.Custom);
  // Only the inputs: the copy has no results until it is calculated.
  EXPECT_TRUE(copy.Paychecks().empty());
  copy.Calculate();
  EXPECT_EQ(copy.Paychecks().size(), source.Paychecks().size());
  EXPECT_EQ(copy.Paychecks().back().AccumPremium, source.Paychecks().back().AccumPremium);
}

TEST(FEGLITest, YearListsRebuildTheirRunningTotalsAndTellWhichPartsArePaid) {
  ScopedFixedClock clock(kToday + 0.5);
  TFEGLIClass f = Member(EncodeDate(1990, 1, 15), 62, 1);
  f.OptionACoverage = true;
  f.Calculate();
  EXPECT_TRUE(f.Paychecks().HasBasicPremium());
  EXPECT_TRUE(f.Paychecks().GetHasOptionA(fivPremium));
  EXPECT_TRUE(f.Paychecks().GetHasOptionA(fivCoverage));
  EXPECT_FALSE(f.Paychecks().HasOptionBPremium());
  EXPECT_FALSE(f.Paychecks().HasOptionCPremium());

  TFEGLIYears rebuilt;
  rebuilt.Assign(f.Years());
  ASSERT_EQ(rebuilt.size(), f.Years().size());
  // The component totals run over the year rows: each is the sum so far.
  Currency basic;
  for (std::size_t i = 0; i < rebuilt.size(); ++i) {
    basic += f.Years()[i].BasicPremium;
    EXPECT_EQ(rebuilt[i].BasicAccumPremium, basic);
    EXPECT_EQ(rebuilt[i].Year, YearOf(rebuilt[i].Date));
  }

  TFEGLIYears rows;
  TFEGLIYear& first = rows.Add(EncodeDate(2030, 5, 1), 40.3, false, Currency(100), Currency(2), Currency(2),
                               Currency(2), Currency(1000), Currency(1.5), Currency(), Currency(), Currency(),
                               Currency(0.5), Currency(), Currency());
  EXPECT_EQ(first.Year, 2030);
  rows.Add(EncodeDate(2030, 5, 15), 40.34, false, Currency(100), Currency(3), Currency(3), Currency(5),
           Currency(1000), Currency(2), Currency(), Currency(), Currency(), Currency(1), Currency(), Currency());
  EXPECT_EQ(rows.back().BasicAccumPremium, Currency(3.5));
  EXPECT_EQ(rows.back().OptionBAccumPremium, Currency(1.5));
  EXPECT_TRUE(rows.HasOptionBPremium());
  EXPECT_FALSE(rows.GetHasOptionA(fivCoverage));
  rows.Add();
  EXPECT_EQ(rows.size(), 3u);
}

}  // namespace
}  // namespace kivu
