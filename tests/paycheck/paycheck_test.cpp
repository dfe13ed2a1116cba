// The paycheck object: its inputs and their side effects, the contribution
// methods, the maximum-contribution queries and the descriptions.
#include "paycheck/paycheck.h"

#include <gtest/gtest.h>

#include "paycheck/paycheck_descriptions.h"
#include "paycheck_test_support.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class PaycheckTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  void SetUp() override { MakeBiweeklyEmployer(FEmployer); }
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  TStubLinesPaycheck FPay{&FConfig};
};

TEST_F(PaycheckTest, PaysPerYearNeverFallBelowOne) {
  TStubLinesPaycheck bare(&FConfig);
  EXPECT_EQ(bare.ActualPayPerYear(), 1);
  EXPECT_EQ(bare.ActualTaxableCheckCount(), 1);
  bare.SetOverrideERPayPerYear(true);  // overridden with 0: still 1
  EXPECT_EQ(bare.ActualPayPerYear(), 1);
  TEmployer none;
  none.SetPayPerYear(0);
  none.SetWithholdingTable(wtCustom);
  bare.SetEmployer(&none);
  EXPECT_EQ(bare.ActualPayPerYear(), 1);
  EXPECT_EQ(bare.ActualTaxableCheckCount(), 1);

  FPay.SetEmployer(&FEmployer);
  EXPECT_EQ(FPay.ActualPayPerYear(), 26);
  EXPECT_EQ(FPay.ActualTaxableCheckCount(), 26);
  FEmployer.SetPayPerYear(22);  // 22 checks a year, taxed on the biweekly table
  EXPECT_EQ(FPay.ActualPayPerYear(), 22);
  EXPECT_EQ(FPay.ActualTaxableCheckCount(), 26);
  FPay.SetOverrideERPayPerYear(true);
  FPay.SetPayPerYear(24);
  EXPECT_EQ(FPay.ActualPayPerYear(), 24);
  EXPECT_EQ(FPay.ActualTaxableCheckCount(), 24);
}

TEST_F(PaycheckTest, TheDollarAndPercentOfADeferralFollowEachOther) {
  FPay.SetEmployer(&FEmployer);
  FPay.SetIncome(2000);
  FEmployer.TSA().SetPreTaxContribMethod(ecmPercent);
  FPay.SetTSADollar(600);  // 30 % of the retirement-system income
  EXPECT_DOUBLE_EQ(FPay.TSAPercent(), 30);
  FPay.SetTSADollar(1900);  // 95 %: at most 90
  EXPECT_DOUBLE_EQ(FPay.TSAPercent(), 90);

  FPay.SetTSAContribConfig(pccDollar);
  FPay.SetTSAPercent(12.345678);
  EXPECT_DOUBLE_EQ(FPay.TSAPercent(), 12.3457);
  EXPECT_EQ(FPay.TSADollar(), Currency(246.91));  // 2,000 x 12.3457 %, to cents
  FPay.SetRothTSAContribConfig(pccPercent);
  FPay.SetRothTSADollar(100);
  EXPECT_DOUBLE_EQ(FPay.RothTSAPercent(), 5);
  EXPECT_EQ(FPay.RothTSAValueMethod(), qpvmContrib);
}

TEST_F(PaycheckTest, AdditionalIncomeCountsForDeferralsWhenTheEmployerSaysSo) {
  FPay.SetEmployer(&FEmployer);
  FPay.SetIncome(2000);
  FPay.SetAddIncome(500);
  EXPECT_EQ(FPay.RetireSysIncome(), Currency(2000));
  FEmployer.SetAddIncomeSubjectToRetCont(true);
  EXPECT_EQ(FPay.RetireSysIncome(), Currency(2500));
  FEmployer.SetScheduleAddIncome("TF");
  FPay.SetCheckNo(2);  // not on check 2
  EXPECT_EQ(FPay.RetireSysIncome(), Currency(2000));
  FEmployer.HiddenFields().SetHideAddIncome(true);
  FPay.SetCheckNo(0);
  EXPECT_EQ(FPay.RetireSysIncome(), Currency(2000));
}

TEST_F(PaycheckTest, TurningFiftyByTheEndOfTheYearAllowsCatchUps) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 15));
  FPay.SetDOB(EncodeDate(1976, 12, 31));
  EXPECT_TRUE(FPay.EndOfYearOver50());
  FPay.SetDOB(EncodeDate(1977, 1, 1));
  EXPECT_FALSE(FPay.EndOfYearOver50());
}

TEST_F(PaycheckTest, MoneyAndRateInputsIgnoreDifferencesBelowTheirStep) {
  FPay.SetIncome(1000);
  FPay.SetFICARate(6.2);
  FPay.Calculate();
  ASSERT_FALSE(FPay.Changed());
  FPay.SetIncome(1000.005);
  FPay.SetFICARate(6.20005);
  FPay.SetFedAddDeduct(0.004);
  EXPECT_FALSE(FPay.Changed());
  FPay.SetIncome(1000.01);
  EXPECT_TRUE(FPay.Changed());
}

TEST_F(PaycheckTest, AResultReadAfterAChangeCalculatesOnce) {
  FPay.SetEmployer(&FEmployer);
  FPay.FICA = 124;
  EXPECT_EQ(FPay.FICACalc(), Currency(124));
  EXPECT_EQ(FPay.MedicareCalc(), Currency(0));
  EXPECT_EQ(FPay.Runs, 1);
  FPay.SetIncome(10);
  FPay.FICACalc();
  EXPECT_EQ(FPay.Runs, 2);
}

TEST_F(PaycheckTest, AFailedCalculationLeavesThePaycheckChanged) {
  FPay.Fail = true;
  EXPECT_THROW(FPay.Calculate(), std::runtime_error);
  EXPECT_FALSE(FPay.Calculating());
  EXPECT_TRUE(FPay.Changed());
  FPay.Fail = false;
  FPay.FICA = 5;
  EXPECT_EQ(FPay.FICACalc(), Currency(5));  // the next read recalculates
  EXPECT_FALSE(FPay.Changed());
}

TEST_F(PaycheckTest, ContributionMethodsFollowTheConfigurationOrTheEmployer) {
  EXPECT_EQ(FPay.TSAContribMethod(), ecmDollar);  // no employer
  FPay.SetEmployer(&FEmployer);
  FEmployer.TSA().SetPreTaxContribMethod(ecmPercent);
  FEmployer.Four57().SetRothContribMethod(ecmPercent);
  EXPECT_EQ(FPay.TSAContribMethod(), ecmPercent);
  EXPECT_EQ(FPay.Roth457ContribMethod(), ecmPercent);
  EXPECT_EQ(FPay.Four57ContribMethod(), ecmDollar);
  FPay.SetTSAContribConfig(pccDollar);
  FPay.SetFour57ContribConfig(pccPercent);
  EXPECT_EQ(FPay.TSAContribMethod(), ecmDollar);
  EXPECT_EQ(FPay.Four57ContribMethod(), ecmPercent);
}

TEST_F(PaycheckTest, StoredOrdinalsOutsideAnEnumerationReadAsItsDefault) {
  EXPECT_EQ(ReadPaycheckEnum(7, pccDollar), pccEmployer);
  EXPECT_EQ(ReadPaycheckEnum(-1, fcmUseYTDIncome), fcmPaycheckIncome);
  EXPECT_EQ(ReadPaycheckEnum(2, fcmUseYTDIncome), fcmUseYTDIncome);
  EXPECT_EQ(ReadPaycheckEnum(4, pciplGrossIncome), pciplGrossIncome);
  EXPECT_EQ(ReadPaycheckEnum(5, pciplGrossIncome), pciplTSAPreTax);
}

// ---- maximum contributions ----

struct TMACCase {
  const char* Name;
  int Year;
  int BirthYear;  // 0: no birth date
  double Income;
  double YTD;
  double Expected;
};

TEST_F(PaycheckTest, MaximumContributionPerCheck) {
  // The IRS limits: 19,500 in 2021; 24,500 with a catch-up of 8,000 in 2026,
  // 11,250 for ages 60 to 63 (IRS Notice 2025-67).
  const TMACCase cases[] = {
      {"2021 limit", 2021, 1980, 5000, 0, 750.00},
      {"pay below the room, truncated", 2021, 1980, 512.347, 0, 512.34},
      {"2026 under 50", 2026, 1980, 5000, 0, 942.30},
      {"2026 age 55", 2026, 1971, 5000, 0, 1250.00},
      {"2026 age 61", 2026, 1965, 5000, 0, 1375.00},
      {"2026 age 64", 2026, 1962, 5000, 0, 1250.00},
      {"2026 age 50 on 31 December", 2026, 1976, 5000, 0, 1250.00},
      {"deposits above the limit leave nothing", 2026, 1980, 5000, 25000, 0},
      {"part of the year's room used", 2026, 1980, 5000, 12250, 471.15},
  };
  FPay.SetEmployer(&FEmployer);
  for (const TMACCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ScopedFixedClock clock(EncodeDate(c.Year, 6, 1));
    FPay.SetDOB(EncodeDate(c.BirthYear, 6, 1));
    FPay.SetIncome(c.Income);
    EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(c.YTD), false, true, 26), Currency(c.Expected));
  }
}

TEST_F(PaycheckTest, MaximumContributionTakesTheOtherLinesOffThePay) {
  ScopedFixedClock clock(EncodeDate(2026, 6, 1));
  FPay.SetEmployer(&FEmployer);
  FPay.SetDOB(EncodeDate(1980, 1, 1));
  FPay.SetIncome(1000);
  FPay.SetSec125(100);
  FPay.FICA = 55.80;
  FPay.Medicare = 13.05;
  FPay.Pension = 50;
  FPay.Four57 = 200;
  FPay.SetFour57Dollar(200);
  // 1,000 - 100 - 55.80 - 13.05 - 50 - 200 = 581.15
  EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(0), false, true, 26), Currency(581.15));
  FPay.SetShowOtherPreTaxDeduct(true);
  FPay.SetOtherPreTaxDeduct(600);  // nothing left: 0, not negative
  EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(0), false, true, 26), Currency(0));
  FPay.SetOtherPreTaxDeduct(0);
  FPay.SetRothTSADollar(100);
  EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(0), true, true, 26), Currency(481.15));

  // The employer's schedule counts the deposits when none are given.
  FPay.SetIncome(5000);
  FPay.SetSec125(0);
  FPay.SetFour57Dollar(0);
  FPay.Four57 = 0;
  FPay.SetRothTSADollar(0);
  EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(0), false, true, 0), Currency(942.30));
  FEmployer.TSA().SetSchedule(std::string(26, 'F'));
  EXPECT_EQ(FPay.GetMACDollars(eptTSA, Currency(0), false, true, 0), Currency(0));

  TStubLinesPaycheck bare(&FConfig);
  bare.SetIncome(5000);
  EXPECT_EQ(bare.GetMACDollars(eptTSA, Currency(0), false, true, 26), Currency(0));
}

TEST_F(PaycheckTest, MaximumQueriesSplitTheBaseAndTheCatchUp) {
  ScopedFixedClock clock(EncodeDate(2026, 6, 1));
  FPay.SetEmployer(&FEmployer);
  FPay.SetDOB(EncodeDate(1971, 6, 1));
  FPay.SetIncome(5000);
  EXPECT_EQ(FPay.GetTSAMaxBaseContribDollar(false), Currency(942.30));
  EXPECT_EQ(FPay.GetTSAMaxCatchUpContribDollar(false), Currency(307.70));
  EXPECT_DOUBLE_EQ(FPay.GetTSAMaxBaseContribPercent(false), 18.84);   // 942.30 / 5,000, truncated
  EXPECT_DOUBLE_EQ(FPay.GetTSAMaxCatchUpContribPercent(false), 6.15);
  EXPECT_DOUBLE_EQ(FPay.GetTSAMaxContribPercent(false), 24.99);
  FPay.TSA = 1000;
  FEmployer.TSA().SetPreTaxContribMethod(ecmPercent);
  FPay.Invalidate();
  EXPECT_TRUE(FPay.TSAExceedsBasicMAC());
  EXPECT_FALSE(FPay.TSAExceedsMACWithCatchups());
  EXPECT_TRUE(FPay.EndOfYearOver50());  // restored
}

// ---- descriptions ----

TEST_F(PaycheckTest, FederalElectionDescriptions) {
  EXPECT_EQ(FPay.FedWithDescrip(), "Multiple Job/Spouse Works: No");
  FPay.SetFedAddDeduct(2600);
  FPay.SetFedAddTx(25);
  EXPECT_EQ(FPay.FedWithDescrip(), "Multiple Job/Spouse Works: No; Add. Deduct: $2,600; Add. Tax: $25");
  FPay.SetFedMultipleJobs(true);
  FPay.SetFedAddTx(25.5);
  EXPECT_EQ(FPay.FedWithDescrip(), "Multiple Job/Spouse Works: Yes; Add. Deduct: $2,600; Add. Tax: $25.50");
  TStubLinesPaycheck old(&FConfig);
  old.SetFedUsePre2020W4(true);
  old.SetFedAllow(1);
  old.SetFedStatus("S");
  EXPECT_EQ(old.FedWithDescrip(), "Status: S; Allow.: 1");
}

TEST_F(PaycheckTest, AssignCopiesTheInputsButNotTheTaxYears) {
  FPay.SetEmployer(&FEmployer);
  FPay.SetIncome(2000);
  FPay.SetFedDependentCredits(2000);
  FPay.SetFedOtherIncome(2600);
  FPay.SetFedAddDeduct(1200);
  FPay.SetFedAddTx(15);
  FPay.SetTSAContribConfig(pccPercent);
  FPay.SetTSAPercent(7.5);
  FPay.SetStatePercent(3.07);
  FPay.SetStateUsePercent(true);
  FPay.Sec125Items().Add("Dental", 12);
  FPay.ContribChanges().GetChanges(praTSAPreTax).SetIncLimitYears(7);
  FPay.SetFEGLIDollar(9.25);

  TStubLinesPaycheck copy(&FConfig);
  copy.Calculate();
  copy.Assign(FPay);
  EXPECT_TRUE(copy.Changed());
  EXPECT_EQ(copy.Employer(), &FEmployer);
  EXPECT_EQ(copy.Income(), Currency(2000));
  EXPECT_EQ(copy.FedDependentCredits(), Currency(2000));
  EXPECT_EQ(copy.FedOtherIncome(), Currency(2600));
  EXPECT_EQ(copy.FedAddDeduct(), Currency(1200));
  EXPECT_EQ(copy.FedAddTx(), Currency(15));
  EXPECT_DOUBLE_EQ(copy.TSAPercent(), 7.5);
  EXPECT_TRUE(copy.StateUsePercent());
  EXPECT_DOUBLE_EQ(copy.StatePercent(), 3.07);
  EXPECT_EQ(copy.Sec125Items().Count(), 1);
  EXPECT_EQ(copy.ContribChanges().GetChanges(praTSAPreTax).IncLimitYears(), 7);
  EXPECT_EQ(copy.FEGLIDollar(), Currency(9.25));
  EXPECT_EQ(copy.FederalTaxYearID(), 0);
}

}  // namespace
}  // namespace kivu::test
