#include "model/accounts/cash_value/cash_growth_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kivu {
namespace {

TEST(CashGrowthTables, EachBuildGivesTheTablesOfItsRate) {
  TCashGrowthTables tables;
  tables.Build(5);
  const double fivePercent = tables.Factor(31, false);
  EXPECT_NEAR(fivePercent, std::pow(1.05, 31.0 / 365), 1e-13);
  // Building the same rate again keeps the tables as they are.
  tables.Build(5);
  EXPECT_EQ(tables.Factor(31, false), fivePercent);
  // Another rate, and back: each gives its own figures exactly.
  tables.Build(7);
  EXPECT_NEAR(tables.Factor(31, false), std::pow(1.07, 31.0 / 365), 1e-13);
  EXPECT_NEAR(tables.Factor(30, true), std::pow(1.07, 30.0 / 366), 1e-13);
  tables.Build(5);
  EXPECT_EQ(tables.Factor(31, false), fivePercent);
}

}  // namespace
}  // namespace kivu
