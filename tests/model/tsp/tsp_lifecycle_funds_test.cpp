// The lifecycle funds: the default fund by birth year, the quarter in force
// on a date, and the built allocation tables.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

struct LifecycleFundsTest : ::testing::Test {
  LifecycleFundsTest() { RegisterTSPLifeCycleFunds(); }
  TBaseTSPLifeCycleFunds& Funds = TSPLifeCycleFunds();
};

TEST_F(LifecycleFundsTest, DefaultFundByBirthYear) {
  struct Case { int BirthYear; TDateTime Today; const char* Fund; };
  const Case cases[] = {
      {1962, EncodeDate(2025, 7, 1), "L 2025"},  {1962, EncodeDate(2025, 7, 2), "L Income"},
      {2008, EncodeDate(2026, 12, 16), "L 2070"}, {2012, EncodeDate(2026, 12, 16), "L 2075"},
      {2020, EncodeDate(2026, 12, 16), "L 2075"}, {2030, EncodeDate(2026, 12, 16), "L 2075"},
      {1950, EncodeDate(2026, 12, 16), "L Income"}, {1958, EncodeDate(2024, 6, 1), "L Income"},
      {1987, EncodeDate(2026, 12, 16), "L 2050"},
  };
  for (const Case& c : cases) {
    ScopedFixedClock clock(c.Today + 0.5);
    ASSERT_NE(Funds.GetDefault(c.BirthYear), nullptr);
    EXPECT_EQ(Funds.GetDefault(c.BirthYear)->Name(), c.Fund) << c.BirthYear;
  }
}

TEST_F(LifecycleFundsTest, ListOrderNamesAndTheQuarterInForce) {
  ASSERT_EQ(Funds.Count(), 16);
  EXPECT_EQ(Funds.Items(0)->Name(), "Custom GFCSI");
  EXPECT_EQ(Funds.Items(1)->Name(), "Mixed");
  EXPECT_EQ(Funds.Items(2)->Name(), "L Income");
  EXPECT_EQ(Funds.ByID(2040)->Name(), "L 2040");
  EXPECT_FALSE(Funds.IDExists(2015));

  const TBaseTSPLifeCycleFund& l2050 = *Funds.ByID(2050);
  for (TDateTime d : {EncodeDate(2010, 8, 15), EncodeDate(2001, 1, 1)}) {
    const TTSPAllocQuarter& q = l2050.GetTSPValuesForDate(d);
    EXPECT_EQ(q.FYear, 2010);
    EXPECT_EQ(q.FQuarter, 3);
  }
  EXPECT_EQ(l2050.GetTSPValuesForDate(EncodeDate(2090, 1, 1)).FYear, 2050);
  EXPECT_FALSE(l2050.AllocationChangeOccurs(EncodeDate(2030, 7, 1), EncodeDate(2030, 9, 30)));
  EXPECT_TRUE(l2050.AllocationChangeOccurs(EncodeDate(2030, 6, 30), EncodeDate(2030, 7, 1)));
  EXPECT_DOUBLE_EQ(l2050.GetGFCSIValueForDate(EncodeDate(2040, 8, 1), tspG), 0.2522);

  ScopedFixedClock later(EncodeDate(2070, 1, 1));
  EXPECT_FALSE(Funds.ByID(3)->HasExpired());  // L Income never expires
  EXPECT_TRUE(Funds.ByID(2040)->HasExpired());
  // The custom mixes have no quarters: a clear error, never a read past the list.
  try {
    Funds.ByID(1)->GetTSPValuesForDate(EncodeDate(2030, 1, 1));
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("Custom GFCSI"), std::string::npos);
  }
}

TEST_F(LifecycleFundsTest, TheBuiltTables) {
  struct Span { int ID, Quarters, FirstYear, FirstQuarter; };
  const Span spans[] = {{3, 191, 2018, 1},   {2010, 21, 2005, 3},  {2020, 61, 2005, 3},  {2025, 21, 2020, 3},
                        {2030, 101, 2005, 3}, {2035, 61, 2020, 3},  {2040, 141, 2005, 3}, {2045, 101, 2020, 3},
                        {2050, 161, 2010, 3}, {2055, 141, 2020, 3}, {2060, 161, 2020, 3}, {2065, 181, 2020, 3},
                        {2070, 185, 2024, 3}, {2075, 201, 2025, 3}};
  const double finalMix[5] = {0.6475, 0.0525, 0.156, 0.039, 0.105};
  const TBaseTSPLifeCycleFund& income = *Funds.ByID(3);
  for (const Span& s : spans) {
    const auto& q = Funds.ByID(s.ID)->Allocs();
    ASSERT_EQ(q.Count(), s.Quarters) << s.ID;
    EXPECT_EQ(q[0].FYear, s.FirstYear);
    EXPECT_EQ(q[0].FQuarter, s.FirstQuarter);
    for (int i = 0; i < q.Count(); ++i) {
      const TTSPAllocQuarter& a = q[i];
      EXPECT_NEAR(a.FG + a.FF + a.FC + a.FS + a.FI, 1.0, 1e-9) << s.ID << " " << i;
      if (i > 0) EXPECT_EQ(a.FYear * 4 + a.FQuarter, q[i - 1].FYear * 4 + q[i - 1].FQuarter + 1);  // no gaps
    }
    const TTSPAllocQuarter& last = q[q.Count() - 1];
    if (last.FDate >= EncodeDate(2028, 7, 1))
      for (int f = tspG; f <= tspI; ++f)
        EXPECT_NEAR(last.GetAllocByFundType(static_cast<TGFCSIFundType>(f)), finalMix[f], 1e-12) << s.ID;
  }
  // L 2020 and L 2025 end on L Income's row of their last quarter.
  for (int id : {2020, 2025}) {
    const auto& q = Funds.ByID(id)->Allocs();
    const TTSPAllocQuarter& last = q[q.Count() - 1];
    const TTSPAllocQuarter& same = income.GetTSPValuesForDate(last.FDate);
    for (int f = tspG; f <= tspI; ++f)
      EXPECT_NEAR(last.GetAllocByFundType(static_cast<TGFCSIFundType>(f)),
                  same.GetAllocByFundType(static_cast<TGFCSIFundType>(f)), 1e-12) << id;
  }
  // Named G shares.
  const std::map<std::pair<int, TDateTime>, double> g = {
      {{2050, EncodeDate(2020, 7, 1)}, 0.1008}, {{2050, EncodeDate(2030, 7, 1)}, 0.1235},
      {{2075, EncodeDate(2035, 7, 1)}, 0.0043}, {{2075, EncodeDate(2055, 7, 1)}, 0.0983},
      {{2075, EncodeDate(2065, 7, 1)}, 0.2522}};
  for (const auto& [key, share] : g) EXPECT_DOUBLE_EQ(Funds.ByID(key.first)->GetGFCSIValueForDate(key.second, tspG), share);
  EXPECT_DOUBLE_EQ(income.GetGFCSIValueForDate(EncodeDate(2018, 2, 1), tspC), 0.112);
}

}  // namespace
}  // namespace kivu
