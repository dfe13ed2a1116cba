// The Accounts at Retirement page's titles, stored choices and points.
#include "gap_core/results/account_values.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(AccountValues, TitlesByHousehold) {
  const TDateTime march2031 = EncodeDate(2031, 3, 1);
  struct Case {
    bool Spouse, DatesDiffer;
    const char* Title;
    const char* Subtitle;
  };
  for (const Case& c : std::vector<Case>{
           {false, false, "Estimated Account Balances at Retirement in March, 2031",
            "Estimated Total Balances at Retirement: $12,346"},
           {true, false, "Estimated Account Balances at Retirement in March, 2031",
            "Estimated Total Balances at First Retirement: $12,346"},
           {true, true, "Estimated Account Balances at First Retirement in March, 2031",
            "Estimated Total Balances at First Retirement: $12,346"}}) {
    EXPECT_EQ(AccountValuesTitle(c.Spouse, c.DatesDiffer, march2031), c.Title);
    EXPECT_EQ(AccountValuesSubtitle(c.Spouse, Currency(12345.5)), c.Subtitle);
  }
}

TEST(AccountValues, StoredChoicesOutOfRange) {
  for (const auto& [stored, type] :
       std::vector<std::pair<int, TAccountValuesChartType>>{{0, avcPie}, {1, avcBar}, {5, avcPie}, {-1, avcPie}})
    EXPECT_EQ(AccountValuesChartType(stored), type) << stored;
  for (const auto& [stored, align] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {3, 3}, {4, 3}, {7, 3}, {-2, 3}})
    EXPECT_EQ(AccountValuesLegendAlign(stored), align) << stored;
}

TEST(AccountValues, PointsOfAccountsWithABalance) {
  std::vector<TAccountBalanceInput> in(5);
  in[0] = {"Side Fund", false, csClient, true, Currency(0), 0};
  in[1] = {"TSP", true, csClient, true, Currency(100000.75), 1};
  in[2] = {"Pension", true, csSpouse, false, Currency(5000), 2};  // pays no distributions
  in[3] = {"IRA", true, csSpouse, true, Currency(2500.4), 3};
  in[4] = {"Loan", true, csSpouse, true, Currency(-10), 4};
  TAccountBalanceChart c = AccountBalancePoints(in, true);
  ASSERT_EQ(c.Points.size(), 2u);
  EXPECT_EQ(c.Points[0].Label, "Client: TSP\r$100,001");
  EXPECT_EQ(c.Points[0].Value, 100000);  // whole units, truncated
  EXPECT_EQ(c.Points[1].Label, "Spouse: IRA\r$2,500");
  EXPECT_EQ(c.Points[1].Index, 3);
  EXPECT_EQ(c.Total, Currency(102501.15));
  // A single client's names stand alone.
  c = AccountBalancePoints(in, false);
  EXPECT_EQ(c.Points[0].Label, "TSP\r$100,001");
  EXPECT_TRUE(AccountBalancePoints({in[0], in[4]}, false).Points.empty());
}

}  // namespace
}  // namespace kivu
