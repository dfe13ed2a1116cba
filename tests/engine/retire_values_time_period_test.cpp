#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/retire_values_time_period.h"
#include "engine_fixture.h"

namespace kivu::test {
namespace {

class PeriodTest : public ::testing::Test, public TEngineHousehold {
protected:
  TRecordingAct& Act = AddIncome(Currency(), "Savings");
  TRetireValuesTimePeriod Period{&Calcs->ActMgr()};

  void Need(Currency aNeed) { Period.SetNeed(csClient, aNeed); }
  void Pay(TRetireAccountRequestType aType, Currency aAfterTax, Currency aPreTax = Currency(-1)) {
    if (aPreTax < Currency()) aPreTax = aAfterTax;
    Period.AddAccount(&Act, aType, aPreTax, aPreTax, aAfterTax, Currency(), Currency(100), Currency());
  }
};

struct TPeriodCase {
  const char* Name;
  double Need;
  double Income;
  TRetireAccountRequestType Type;
  double Shortfall;
  double PercentFunded;
  double PercentShortfall;
};

TEST_F(PeriodTest, DerivedFiguresFollowNeedAndIncome) {
  const TPeriodCase cases[] = {
      {"income above the need", 4000, 4500, rartRequired, -500, 100, 0},
      {"within ten cents", 4000, 3999.95, rartRequired, 0, 100, 0},
      {"a real shortfall", 4000, 3900, rartRequired, 100, 97.5, 2.5},
      {"a transfer is not income", 4000, 1000, rartTransfer, 4000, 0, 100},
      {"a guaranteed adjustment funds but does not close", 4000, 1000, rartGuaranteedAdj, 4000, 25, 100},
  };
  for (const TPeriodCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Period.Clear();
    Need(Currency(c.Need));
    Pay(c.Type, Currency(c.Income));
    EXPECT_EQ(Period.Shortfall(), Currency(c.Shortfall));
    EXPECT_DOUBLE_EQ(Period.PercentFunded(), c.PercentFunded);
    EXPECT_DOUBLE_EQ(Period.PercentShortfall(), c.PercentShortfall);
    EXPECT_NEAR(Period.ShortfallPercent(), c.Shortfall / c.Need * 100, 1e-9);
  }
  // A transfer still shows as the account's income, unfiltered.
  EXPECT_EQ(Period.IncomeByAccount(&Act, {}, {}, rittAfterTax, false), Currency(1000));
}

TEST_F(PeriodTest, TaxedShareLeavesTransfersOut) {
  Need(Currency(4000));
  Pay(rartRequired, Currency(750), Currency(1000));
  Pay(rartTransfer, Currency(500));
  TTaxBracketTiers tiers;
  tiers.Add(22, 22, Currency(750), Currency(250));
  Period.Accounts().Add(&Act, rartRequired, Currency(), Currency(), Currency(), Currency(), Currency(100), Currency(),
                        &tiers);
  EXPECT_DOUBLE_EQ(Period.PercentTaxed(), 25.0);
  EXPECT_EQ(Period.IncomeByAccount(&Act, {}, {}, rittAfterTax, false), Currency(1250));
  EXPECT_EQ(Period.Accounts().TaxRates().Count(), 1);
}

TEST_F(PeriodTest, ZeroNeedGivesZeroPercentages) {
  Pay(rartRequired, Currency(100));
  EXPECT_EQ(Period.ShortfallPercent(), 0);
  EXPECT_EQ(Period.PercentFunded(), 0);
  EXPECT_EQ(Period.PercentShortfall(), 0);
}

TEST_F(PeriodTest, BalanceNeverFallsBelowZero) {
  Pay(rartRequired, Currency(10));
  Period.AddBalanceToAct(&Act, Currency(-250));
  EXPECT_EQ(Period.BalanceByAccount(&Act), Currency());
  TRecordingAct& other = AddIncome(Currency(), "Other");
  Period.AddBalanceToAct(&other, Currency(50));
  EXPECT_EQ(Period.Accounts().Count(), 1);
}

TEST_F(PeriodTest, AveragingDividesFlowsToCentsAndKeepsBalances) {
  Need(Currency(1000));
  Pay(rartRequired, Currency(1000));
  Period.AddIgnoredIncome(&Act, Currency(100));
  Period.AverageValues(12);
  EXPECT_EQ(Period.GetNeed(csClient), Currency(83.33));
  EXPECT_EQ(Period.GetTotalIncome({}, {}, rittAfterTax, {}), Currency(83.33));
  EXPECT_EQ(Period.IgnoredIncome(), Currency(8.33));
  EXPECT_EQ(Period.BalanceByAccount(&Act), Currency(100));
}

TEST_F(PeriodTest, AYearKeepsTheLastBalanceAndSumsIncomes) {
  TRetireValuesTimePeriod january{&Calcs->ActMgr()}, december{&Calcs->ActMgr()}, year{&Calcs->ActMgr()};
  january.AddAccount(&Act, rartRequired, Currency(10), Currency(), Currency(10), Currency(), Currency(500), Currency());
  december.AddAccount(&Act, rartRequired, Currency(20), Currency(), Currency(20), Currency(), Currency(300),
                      Currency());
  year.Assign(december);
  year.AddValues(january);
  EXPECT_EQ(year.BalanceByAccount(&Act), Currency(300));
  EXPECT_EQ(year.GetTotalIncome({}, {}, rittAfterTax, {}), Currency(30));
  EXPECT_EQ(year.NumberOfMonths(), 2);
}

TEST_F(PeriodTest, EntriesAreFoundThroughRemovalsAndRenumbering) {
  TRecordingAct& second = AddIncome(Currency(), "Second");
  TRecordingAct& third = AddIncome(Currency(), "Third");
  TRecordingAct& unnumbered = AddIncome(Currency(), "Unnumbered");
  Act.SetActIndex(0);
  second.SetActIndex(1);
  third.SetActIndex(2);
  for (TRecordingAct* act : {&Act, &second, &third, &unnumbered})
    Period.AddAccount(act, rartRequired, Currency(1), Currency(), Currency(1), Currency(), Currency(10), Currency());
  Period.RemoveAccount(&Act);
  // Another run gave the third account the second one's number.
  third.SetActIndex(1);
  const struct {
    TRecordingAct* Act;
    int Index;
  } cases[] = {{&second, 0}, {&third, 1}, {&unnumbered, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Act->Name());
    EXPECT_EQ(Period.Accounts().IndexOfAct(c.Act), c.Index);
    EXPECT_EQ(Period.Accounts().ByAccount(c.Act)->Account(), c.Act);
  }
  EXPECT_EQ(Period.Accounts().ByAccount(&Act), nullptr);
}

TEST_F(PeriodTest, EntriesAreFoundAfterTheListIsEmptiedAndRefilledInAnotherOrder) {
  // More accounts than the index first has room for, so it grows while in use.
  std::vector<TRecordingAct*> acts{&Act};
  for (int i = 1; i < 40; ++i) acts.push_back(&AddIncome(Currency(), "Account " + std::to_string(i)));
  TRetireAccountIncomes& entries = Period.Accounts();
  for (TRecordingAct* act : acts) entries.Add(act);
  entries.Clear();
  // Refilled in reverse, a second entry of one account, and half the accounts.
  for (size_t i = acts.size(); i-- > acts.size() / 2;) entries.Add(acts[i]);
  entries.Add(acts[acts.size() - 1]);
  ASSERT_EQ(entries.Count(), 21);
  for (size_t i = 0; i < acts.size(); ++i) {
    SCOPED_TRACE(acts[i]->Name());
    const int expected = i < acts.size() / 2 ? -1 : static_cast<int>(acts.size() - 1 - i);
    EXPECT_EQ(entries.IndexOfAct(acts[i]), expected);
  }
  entries.RemoveAccount(acts[acts.size() - 1]);
  // The account's second entry is the one found once the first is gone.
  EXPECT_EQ(entries.IndexOfAct(acts[acts.size() - 1]), 19);
  EXPECT_EQ(entries.IndexOfAct(acts[acts.size() - 2]), 0);
}

TEST_F(PeriodTest, BookingOnAMissingEntryNamesTheAccount) {
  try {
    Period.Accounts().AddActValues(&Act, rartRequired, Currency(1), Currency(), Currency(1), Currency(), Currency(),
                                   Currency());
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("Savings"), std::string::npos);
  }
}

}  // namespace
}  // namespace kivu::test
