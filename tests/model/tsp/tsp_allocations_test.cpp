// The G/F/C/S/I funds, mixed allocations, fund spreads and report rows of a
// TSP account's allocation.
#include <gtest/gtest.h>

#include "model/tsp/tsp_allocations.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

TEST(TSPAllocations, SharesAndBalancesNotifyOnlyOnRealChanges) {
  int changes = 0;
  TGFCSIFunds funds;
  funds.SetOnChanged([&] { ++changes; });
  TGFCSIFund* g = funds.Add(tspG, Currency(1000), 40);
  EXPECT_EQ(changes, 0);  // adding does not notify
  g->SetEEContribAlloc(40.00005);
  EXPECT_EQ(changes, 0);
  g->SetValues1(Currency(1000.004), 50);
  EXPECT_EQ(changes, 1);  // the share moved, the balance did not
  EXPECT_EQ(g->Balance(), Currency(1000));
  g->SetValues1(Currency(1200), 50);
  EXPECT_EQ(changes, 2);
  funds.Add(tspC, Currency(800.5), 50);
  EXPECT_EQ(funds.TotalBalance(), Currency(2000.5));
  EXPECT_DOUBLE_EQ(funds.TotalEEContribAlloc(), 100);
  EXPECT_EQ(funds.GetByID(tspC)->Name(), "C");
  EXPECT_EQ(funds.GetByType(tspI), nullptr);
  EXPECT_EQ(funds.GetElectivePercent(tspI), 0);

  TGFCSIFunds copy;
  copy.Assign(funds);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->Balance(), Currency(800.5));
}

TEST(TSPAllocations, FundsWeightsAmongTheFiveFunds) {
  TGFCSIFunds funds;
  funds.Add(tspG, Currency(), 40);
  funds.Add(tspC, Currency(), 60);
  funds.Add(tspS, Currency(), 0);
  funds.CalcFundsWeightedAlloc();
  EXPECT_DOUBLE_EQ(funds.GetByType(tspG)->EEFundsWeightedAlloc, 0.4);
  EXPECT_DOUBLE_EQ(funds.GetByType(tspC)->EEFundsWeightedAlloc, 0.6);
  EXPECT_DOUBLE_EQ(funds.GetByType(tspS)->EEFundsWeightedAlloc, 0);
}

TEST(TSPAllocations, MixedAllocationsFindSumAndCopy) {
  TTSPL2040 l2040;
  TTSPIncome income;
  int changes = 0;
  TTSPMixedAllocs allocs;
  allocs.SetOnChanged([&] { ++changes; });
  allocs.Add(&l2040, Currency(25), Currency(5000));
  allocs.Add(&income, Currency(0), Currency());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(allocs.TotalContrib(), Currency(25));
  EXPECT_EQ(allocs.TotalBalance(), Currency(5000));
  EXPECT_TRUE(allocs.Items(0)->HasValues());
  EXPECT_FALSE(allocs.Items(1)->HasValues());
  TTSPL2040 other;
  EXPECT_EQ(allocs.FindByFund(&other), allocs.Items(0));  // by ID
  EXPECT_EQ(allocs.FindByFund(nullptr), nullptr);
  // Before any accumulation row the elected share stands as the contribution.
  EXPECT_EQ(allocs.Items(0)->InitEEContrib(), Currency(25));
  EXPECT_EQ(allocs.Items(0)->InitERContrib(), Currency());

  TTSPMixedAllocs copy;
  copy.Allocation = 0;
  allocs.Allocation = 0.3;
  copy.Assign(allocs);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_DOUBLE_EQ(copy.Allocation, 0.3);
  copy.Clear();
  EXPECT_TRUE(copy.IsEmpty());
}

TEST(TSPAllocations, FundAllocsAddByTypeAndShareOfTotal) {
  TTSPFundAllocs empty;
  EXPECT_EQ(empty.GetFundTypeAlloc(tspG), 0);
  EXPECT_EQ(empty.GetBalanceByFundType(tspF), Currency());

  TTSPFundAllocs allocs;
  allocs.Add(tspG, Currency(300));
  allocs.Add(tspC, Currency(500));
  allocs.Add(tspG, Currency(200));
  EXPECT_EQ(allocs.Count(), 2);
  EXPECT_EQ(allocs.GetBalanceByFundType(tspG), Currency(500));
  EXPECT_EQ(allocs.GetBalanceByFundType(tspI), Currency());
  EXPECT_DOUBLE_EQ(allocs.GetFundTypeAlloc(tspC), 50);
}

TEST(TSPAllocations, SpreadByALifecycleFundsMix) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 15) + 0.5);
  TTSPIncome income;
  const TTSPAllocQuarter& quarter = income.GetTSPValuesForDate(Date());
  TTSPFundAllocs allocs;
  allocs.SpreadByLifeCycleFund(income, Currency(100000), Date());
  EXPECT_EQ(allocs.GetBalanceByFundType(tspG), Currency(100000 * quarter.FG));
  EXPECT_EQ(allocs.GetBalanceByFundType(tspI), Currency(100000 * quarter.FI));
  // A fund without quarters spreads nothing.
  TTSPCustom custom;
  TTSPFundAllocs none;
  none.SpreadByLifeCycleFund(custom, Currency(1000), Date());
  EXPECT_TRUE(none.IsEmpty());
}

// A lifecycle fund of one quarter: 20 % G, 10 % F, 40 % C, 20 % S, 10 % I.
class TOneQuarterFund : public TBaseTSPLifeCycleFund {
public:
  TOneQuarterFund() { FAllocs.Add(TFedTSPValues{2026, 1, 20, 10, 40, 20, 10}); }
  int ID() const override { return 77; }
};

TEST(TSPAllocations, AFundHoldingTwentyPercentGSpreadsTwentyThousandToG) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 15) + 0.5);
  TOneQuarterFund fund;
  TTSPFundAllocs allocs;
  allocs.SpreadByLifeCycleFund(fund, Currency(100000), Date());
  EXPECT_EQ(allocs.GetBalanceByFundType(tspG), Currency(20000));
  EXPECT_EQ(allocs.GetBalanceByFundType(tspC), Currency(40000));
  EXPECT_EQ(allocs.TotalBalance(), Currency(100000));
  EXPECT_DOUBLE_EQ(allocs.GetFundTypeAlloc(tspS), 20);
}

TEST(TSPAllocations, ReportRowsNamesTotalsAndValues) {
  TTSPActFundContribs rows;
  TTSPActFundContrib* fund = rows.Add(tspS, tspattRoth, Currency(900), Currency(400), Currency(1200), Currency(100),
                                      Currency(2400), Currency(200));
  EXPECT_EQ(fund->Name(), "S");
  EXPECT_EQ(fund->TtlPayContrib(), Currency(300));
  EXPECT_EQ(fund->TtlYearContrib(), Currency(3600));
  EXPECT_EQ(fund->GetValueByType(ttdvtContrib), Currency(300));
  EXPECT_EQ(fund->GetValueByType(ttdvtCurrBalance), Currency(400));
  EXPECT_EQ(fund->GetValueByType(ttdvtRetireBalance), Currency(900));

  RegisterTSPLifeCycleFunds();
  TTSPActFundContrib* known = rows.Add(3, tspattPreTax, Currency(), Currency(), Currency(), Currency(), Currency(),
                                       Currency());
  EXPECT_EQ(known->ActType, tatLifeCycleFund);
  EXPECT_EQ(known->Name(), "L Income");
  TTSPActFundContrib* unknown = rows.Add(987, tspattPreTax, Currency(), Currency(), Currency(), Currency(),
                                         Currency(), Currency());
  EXPECT_EQ(unknown->Name(), "(unassigned)");
}

TEST(TSPAllocations, ContributionShare) {
  EXPECT_DOUBLE_EQ(ContributionShare(80, 20), 0.8);
  EXPECT_DOUBLE_EQ(ContributionShare(0, 0), 0);
}

}  // namespace
}  // namespace kivu
