#include "model/rmd/rmd_account.h"

#include <gtest/gtest.h>

#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class RMDAccountTest : public ::testing::Test {
protected:
  ScopedFixedClock FClock{EncodeDate(2024, 6, 1)};
  TRMDAccount FAct;
};

// Born 1 March 1965: 59.83 at the end of 2024, distributions from 75.
TEST_F(RMDAccountTest, DollarIncreasesGrowTheDepositUntilTheBeginningAge) {
  FAct.SetClientsDOB(EncodeDate(1965, 3, 1));
  FAct.SetAccountValue(10000);
  FAct.SetDepValue(1000);
  FAct.SetDepPerYear(1);
  FAct.SetDepIncreaseMethod(imDollar);
  FAct.SetDepIncreaseValue(500);
  ASSERT_GT(FAct.YearCount(), 17);
  EXPECT_NEAR(FAct.ClientsEOYAge(), 59.834, 0.001);
  Currency total = 10000;
  for (int i = 0; i < 16; ++i) {
    const TRMDYear* row = FAct.GetYear(i);
    EXPECT_EQ(row->Year, 2024 + i);
    EXPECT_EQ(row->Deposit, Currency(1000 + 500 * i)) << row->Year;
    EXPECT_EQ(row->StdRMD.RMD, Currency()) << row->Year;
    EXPECT_DOUBLE_EQ(row->RMDFactor, 0);
    total += row->Deposit;
    EXPECT_EQ(row->StdRMD.EOYValue, total) << row->Year;
  }
  // 2040: 75.83, the first distribution year, takes no deposit.
  const TRMDYear* first = FAct.GetYear(16);
  EXPECT_EQ(first->Deposit, Currency());
  EXPECT_DOUBLE_EQ(first->RMDFactor, 24.6);
  EXPECT_EQ(first->StdRMD.RMD, Currency(MoneyRound(total.ToDouble() / 24.6)));
  EXPECT_EQ(FAct.GetYear(17)->Deposit, Currency());
}

TEST_F(RMDAccountTest, BeginningOfYearDistributionsEarnNoInterest) {
  FAct.SetClientsDOB(EncodeDate(1950, 3, 1));  // 74.83 at the end of 2024
  FAct.SetAccountValue(100000);
  FAct.SetRateOfReturn(5);
  FAct.SetDistributionTime(rmddtBOY);
  ASSERT_GT(FAct.YearCount(), 0);
  const TRMDYear* row = FAct.GetYear(0);
  EXPECT_DOUBLE_EQ(row->RMDFactor, 25.5);
  EXPECT_EQ(row->StdRMD.RMD, Currency(3921.57));
  EXPECT_EQ(row->StdRMD.BOYValue, Currency(96078.43));
  EXPECT_EQ(row->StdRMD.EOYValue, Currency(100882.35));
  EXPECT_EQ(row->StdRMD.InterestEarned, Currency(4803.92));

  FAct.SetDistributionTime(rmddtEOY);
  row = (FAct.YearCount(), FAct.GetYear(0));
  EXPECT_EQ(row->StdRMD.BOYValue, Currency(100000));
  EXPECT_EQ(row->StdRMD.InterestEarned, Currency(5000));
  EXPECT_EQ(row->StdRMD.EOYValue, Currency(101078.43));
  EXPECT_EQ(FAct.GetYear(1)->StdRMD.BOYValue, Currency(101078.43));
}

// The first beneficiary row of the projection; -1 when none.
int FirstBeneficiaryRow(TRMDAccount& aAct) {
  for (int i = 0; i < aAct.YearCount(); ++i)
    if (aAct.GetYear(i)->ClientBene == cbBene) return i;
  return -1;
}

// An old owner and a beneficiary who is not the spouse but not more than ten
// years younger (an eligible designated beneficiary): after the owner's life
// expectancy the divisor falls by one a year.
TEST_F(RMDAccountTest, ANonSpouseBeneficiaryUpToTenYearsYoungerReducesTheDivisorByOne) {
  FAct.SetClientsDOB(EncodeDate(1935, 1, 15));
  FAct.SetHasBene(true);
  FAct.SetBenesDOB(EncodeDate(1944, 1, 15));
  FAct.SetShowBeneDist(true);
  FAct.SetAccountValue(200000);
  FAct.SetRateOfReturn(3);
  const int count = FAct.YearCount();
  const int firstBene = FirstBeneficiaryRow(FAct);
  ASSERT_GT(firstBene, 0);
  ASSERT_GT(count - firstBene, 2);
  EXPECT_DOUBLE_EQ(FAct.GetYear(firstBene)->ClientAge, -1);
  for (int i = firstBene + 1; i < count; ++i) {
    const TRMDYear* row = FAct.GetYear(i);
    const TRMDYear* prior = FAct.GetYear(i - 1);
    EXPECT_EQ(row->ClientBene, cbBene);
    EXPECT_NEAR(row->RMDFactor, std::max(prior->RMDFactor - 1, 1.0), 1e-9) << row->Year;
    EXPECT_EQ(row->StdRMD.RMD, Currency(MoneyRound(row->StdRMD.BOYValue.ToDouble() / row->RMDFactor)));
  }
  // No year empties the account early: the last row still leaves a balance
  // or has come down to the divisor of 1.
  const TRMDYear* last = FAct.GetYear(count - 1);
  EXPECT_TRUE(last->StdRMD.EOYValue > Currency() || last->RMDFactor == 1.0);
}

// A beneficiary who is not the spouse and more than ten years younger falls
// under the ten-year rule: single-life divisors less one a year, and the
// account emptied in the tenth year after the year of the owner's death
// (the last row of the owner).
TEST_F(RMDAccountTest, ANonSpouseBeneficiaryThirtyYearsYoungerEmptiesTheAccountInTheTenthYear) {
  FAct.SetClientsDOB(EncodeDate(1950, 1, 15));
  FAct.SetHasBene(true);
  FAct.SetBenesDOB(EncodeDate(1980, 1, 15));
  FAct.SetShowBeneDist(true);
  FAct.SetAccountValue(500000);
  FAct.SetRateOfReturn(4);
  const int count = FAct.YearCount();
  const int firstBene = FirstBeneficiaryRow(FAct);
  ASSERT_GT(firstBene, 0);
  const int deathYear = FAct.GetYear(firstBene - 1)->Year;
  EXPECT_EQ(FAct.GetYear(firstBene)->Year, deathYear + 1);
  // Ten beneficiary rows: the nine years before the final one and the final year.
  ASSERT_EQ(count - firstBene, 10);
  const double firstFactor = FAct.GetYear(firstBene)->RMDFactor;
  EXPECT_GT(firstFactor, 20);
  for (int i = firstBene; i < count - 1; ++i) {
    const TRMDYear* row = FAct.GetYear(i);
    EXPECT_EQ(row->ClientBene, cbBene);
    EXPECT_NEAR(row->RMDFactor, firstFactor - (i - firstBene), 1e-9) << row->Year;
    EXPECT_EQ(row->StdRMD.RMD, Currency(MoneyRound(row->StdRMD.BOYValue.ToDouble() / row->RMDFactor)));
    EXPECT_GT(row->StdRMD.EOYValue, Currency());
  }
  const TRMDYear* last = FAct.GetYear(count - 1);
  EXPECT_EQ(last->Year, deathYear + 10);
  // Worked by hand: the opening balance grown by a year at 4 % is paid out whole.
  EXPECT_EQ(last->StdRMD.RMD, Currency(MoneyRound(last->StdRMD.BOYValue.ToDouble() * 1.04)));
  EXPECT_EQ(last->StdRMD.EOYValue, Currency());

  // The spouse of the same age keeps the stretch over the owner's divisor.
  FAct.SetBeneIsSpouse(true);
  EXPECT_GT(FAct.YearCount() - FirstBeneficiaryRow(FAct), 10);
}

TEST_F(RMDAccountTest, TheBeneficiarysFiguresNeedABeneficiary) {
  FAct.SetClientsDOB(EncodeDate(1950, 3, 1));
  try {
    FAct.BenesEOYAge();
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to access beneficiary's information.");
  }
  EXPECT_THROW(FAct.BenesLifeExpect(), EKIVUException);
  FAct.SetHasBene(true);
  FAct.SetBenesDOB(EncodeDate(1960, 3, 1));
  EXPECT_NEAR(FAct.BenesEOYAge(), 64.832, 0.001);  // 1960 is a leap year
}

TEST_F(RMDAccountTest, EnteredLifeExpectancyAndSettersThatClear) {
  FAct.SetClientsDOB(EncodeDate(1950, 3, 1));
  FAct.SetAccountValue(50000);
  EXPECT_DOUBLE_EQ(FAct.ClientsLifeExpect(), 15.6);  // single life at 74
  FAct.SetClientsLifeExpect(3);
  EXPECT_FALSE(FAct.CalcClientsLifeExpect());
  EXPECT_EQ(FAct.YearCount(), 3);
  EXPECT_EQ(FAct.GetYear(0)->Year, 2024);
  EXPECT_EQ(FAct.RMDYears().IndexOfAge(75), 1);
  FAct.SetDepIncreaseMethod(imPercent);
  FAct.SetDepIncreaseValue(3);
  FAct.SetDepIncreaseMethod(imDollar);
  EXPECT_DOUBLE_EQ(FAct.DepIncreaseValue(), 0);
  // A life expectancy beyond any life still ends.
  FAct.SetClientsLifeExpect(1e9);
  EXPECT_LE(FAct.YearCount(), 130);
}

}  // namespace
}  // namespace kivu
