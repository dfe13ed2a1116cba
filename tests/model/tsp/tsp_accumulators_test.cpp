// The TSP fund rates and the federal accumulators: period growth, agency and
// loan deposits, the Roth split and the rows written into the account.
#include <gtest/gtest.h>

#include <cmath>

#include "model/accounts/account_fixture.h"
#include "model/tsp/tsp_accum_account.h"
#include "model/tsp/tsp_accumulators.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using test::D;

// Stands in for the TSP accounts until they land: a plain account with a TSP tax type.
class TStandInTSPAccount : public test::TSavingsAct, public ITSPAccumAccount {
public:
  TStandInTSPAccount(TRetireActMgr* aMgr, TRetirePersonBase* aPerson, TTSPActTaxType aTaxType)
      : test::TSavingsAct(aMgr, aPerson), FTaxType(aTaxType) {}
  std::string ClassName() const override { return "TStandInTSPAccount"; }
  TTSPActTaxType TSPTaxType() const override { return FTaxType; }

private:
  TTSPActTaxType FTaxType;
};

struct TSPAccumTest : ::testing::Test, test::Household {
  test::TSavingsActs Acts{&Mgr};
  TStandInTSPAccount* PreTaxAct = Acts.Add(std::make_unique<TStandInTSPAccount>(&Mgr, Client.get(), tspattPreTax));
  TStandInTSPAccount* RothAct = Acts.Add(std::make_unique<TStandInTSPAccount>(&Mgr, Client.get(), tspattRoth));
  TBaseTSPAccumulators List;

  // The list as the account builds it: Roth (when asked) first, then pre-tax.
  void Build(bool aWithRoth, Currency aBalance = Currency(10000), double aROR = 5.0) {
    List.Clear();
    if (aWithRoth) Add(std::make_unique<TFedRothActAccum>(RothAct), aBalance, aROR);
    Add(std::make_unique<TFedPreTaxActAccum>(PreTaxAct), aBalance, aROR);
    List.SetHasERContrib(true);
    List.Initialize(D(2025, 1, 1));
  }
  void Add(std::unique_ptr<TFedActAccum> aItem, Currency aBalance, double aROR) {
    aItem->SetBalance(prbtAccum, aBalance);
    aItem->SetPreRetireROR(aROR);
    List.Add(std::move(aItem));
  }
  TFedActAccum& Accum(int aIndex) { return *static_cast<TFedActAccum*>(List.Items(aIndex)); }
};

TEST_F(TSPAccumTest, PeriodGrowthAndTheRowsOfTheAccount) {
  Build(false);
  ASSERT_EQ(PreTaxAct->PreRetireValues().ItemizedValues().Count(), 1);  // the opening row
  EXPECT_EQ(PreTaxAct->PreRetireValues().ItemizedValues().Items(0)->Balance(), Currency(10000));

  List.ProcessNextDate(false, 31, D(2025, 2, 1));
  const TPreRetireBalances& rows = PreTaxAct->PreRetireValues().ItemizedValues();
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_NEAR(rows.Items(1)->ROR(), std::pow(1.05, 31.0 / 365) - 1, 1e-12);
  EXPECT_EQ(rows.Items(1)->Interest(), Currency(41.52));
  EXPECT_EQ(rows.Items(1)->Balance(), Currency(10041.52));
  EXPECT_EQ(rows.Items(1)->Date(), D(2025, 2, 1));

  // Other lengths use the daily factor to the power of the days, in either kind of year.
  for (int days : {14, 45}) {
    for (bool leap : {false, true}) {
      const double daily = std::pow(1.05, 1.0 / (leap ? 366 : 365));
      EXPECT_DOUBLE_EQ(Accum(0).PeriodFactor(days, leap), std::pow(daily, days)) << days << leap;
    }
  }
  List.ProcessNextDate(false, 45, D(2025, 3, 18));
  EXPECT_EQ(rows.Count(), 3);
  EXPECT_EQ(rows.Items(2)->Interest(), Currency(60.58));  // 10,041.52 × (1.05^(45/365) − 1) = 60.584
  EXPECT_EQ(Accum(0).FundName(), PreTaxAct->Name());
}

TEST_F(TSPAccumTest, AgencyMoneyGoesOnlyToThePreTaxPot) {
  Build(true, Currency());
  List.InitContribs({Currency(50), Currency(200)});
  List.UpdateERContrib(true, Currency(100), Currency(300), Currency(250));
  List.ProcessNextDate(false, 30, D(2025, 1, 31));
  EXPECT_EQ(Accum(0).Balance(prbtER), Currency());     // Roth
  EXPECT_EQ(Accum(0).Balance(prbtEE), Currency(50));
  EXPECT_EQ(Accum(1).Balance(prbtER), Currency(300));  // pre-tax
  EXPECT_EQ(Accum(1).Balance(prbtEE), Currency(200));
  EXPECT_EQ(List.EEContrib(), Currency(250));
  EXPECT_EQ(List.BalanceByTaxType(tspattPreTax), Currency(500));
  EXPECT_EQ(List.BalanceByTaxType(tspattRoth), Currency(50));

  List.UpdateERContrib(false, Currency(100), Currency(300), Currency(250));
  EXPECT_EQ(Accum(1).ERContrib(), Currency());
}

TEST_F(TSPAccumTest, LoanPaymentsAreSplitByTheRothShare) {
  Build(true);
  List.InitLoanPayments(25, Currency(400));
  EXPECT_TRUE(List.HasLoan());
  EXPECT_EQ(Accum(0).LoanPayment(), Currency(100));
  EXPECT_EQ(Accum(1).LoanPayment(), Currency(300));
  List.InitLoanPayments(0, Currency(400));
  EXPECT_EQ(Accum(0).LoanPayment(), Currency());
  EXPECT_EQ(Accum(1).LoanPayment(), Currency(400));
  List.InitLoanPayments(150, Currency(400));  // never more than the payment
  EXPECT_EQ(Accum(0).LoanPayment(), Currency(400));
  EXPECT_EQ(Accum(1).LoanPayment(), Currency());

  // A repayment adds to the employee pot.
  List.ClearLoanPayments();
  EXPECT_FALSE(List.HasLoan());
  List.InitLoanPayments(0, Currency(400));
  List.ProcessNextDate(false, 31, D(2025, 2, 1));
  EXPECT_EQ(PreTaxAct->PreRetireValues().ItemizedValues().Items(1)->LoanPayment(), Currency(400));
  EXPECT_EQ(Accum(1).Balance(prbtEE), Currency(400));

  Build(false);
  try {
    List.InitLoanPayments(25, Currency(400));
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to locate accumulators for TSP Roth Account for loan payments.");
  }
  EXPECT_TRUE(List.HasLoan());
  EXPECT_EQ(Accum(0).LoanPayment(), Currency());
}

TEST_F(TSPAccumTest, OnlyATSPAccountCanBeAccumulated) {
  test::TSavingsAct* plain = Acts.AddAccount(Client.get(), 9);
  try {
    TFedPreTaxActAccum accum(plain);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unusable acccount class \"TSavingsAct\" for accumulator [TFedPreTaxActAccum]");
  }
  EXPECT_THROW(TFedRothActAccum(nullptr), EKIVUException);
  // The tax type is the accumulator's own, the account's is kept beside it.
  TFedRothActAccum roth(PreTaxAct);
  EXPECT_EQ(roth.TaxType(), tspattRoth);
}

struct Listener : TKIVUObject {
  int Calls = 0;
  TKIVUObject* Sender = nullptr;
  void Changed(TKIVUObject* aSender) {
    ++Calls;
    Sender = aSender;
  }
};

TEST(TSPFundRatesTest, RateChangesAndTheMixFactor) {
  Listener listener;
  TTSPFundRates rates(TNotifyEvent::Of<&Listener::Changed>(&listener));
  TTSPFundRate* c = rates.Add(tspC, 5.0);
  EXPECT_EQ(rates.CFund(), c);
  EXPECT_EQ(listener.Calls, 1);
  EXPECT_EQ(listener.Sender, &rates);

  rates.Add(tspC, 5.00005);
  EXPECT_EQ(listener.Calls, 1);
  EXPECT_EQ(c->Rate(), 5.0);
  c->SetRate(5.0002);
  EXPECT_EQ(listener.Calls, 2);
  EXPECT_DOUBLE_EQ(c->Rate365(), std::pow(1.050002, 1.0 / 365));
  EXPECT_DOUBLE_EQ(c->Rate366(), std::pow(1.050002, 1.0 / 366));
  EXPECT_EQ(rates.Count(), 1);

  TFedTSPValues mix;
  mix.Year = 2026;
  mix.Quarter = 1;
  mix.G = 50;
  mix.C = 50;
  const TTSPAllocQuarter quarter(mix);
  EXPECT_THROW(rates.GetAllocROR(quarter, false), EKIVUException);  // four funds have no rate

  rates.Add(tspG, 2.0);
  c->SetRate(10.0);
  for (TGFCSIFundType t : {tspF, tspS, tspI}) rates.Add(t, 7.0);
  EXPECT_DOUBLE_EQ(rates.GetAllocROR(quarter, false), 0.5 * std::pow(1.02, 1.0 / 365) + 0.5 * std::pow(1.10, 1.0 / 365));
  EXPECT_DOUBLE_EQ(rates.GetAllocROR(quarter, true), 0.5 * std::pow(1.02, 1.0 / 366) + 0.5 * std::pow(1.10, 1.0 / 366));

  TTSPFundRates copy;
  copy.Assign(rates);
  EXPECT_EQ(copy.Count(), 5);
  EXPECT_EQ(copy.GFund()->Rate(), 2.0);
  EXPECT_NE(copy.GFund(), rates.GFund());
  EXPECT_DOUBLE_EQ(copy.GetAllocROR(quarter, false), rates.GetAllocROR(quarter, false));
}

}  // namespace
}  // namespace kivu
