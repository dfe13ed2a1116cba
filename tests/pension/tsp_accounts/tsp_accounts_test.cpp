// The TSP pair: agency money, the yearly limits and the pre-tax/Roth split,
// a loan, the annuity payout, required distributions, the fund weights and
// the federal account that owns the pair.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <memory>

#include "model/accounts/account_fixture.h"
#include "pension/dc_fixture.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/pre_retire_values.h"
#include "pension/federal/fed_household.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/income/annual_incomes.h"
#include "model/income/person_income_history.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/settings/register_tsp_settings.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/tsp_accumulators.h"
#include "model/tsp/tsp_annuities.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "settings/config.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

using test::D;

TEST(TSPAgencyContrib, OnePercentAutomaticAndTheMatch) {
  struct Case {
    double EEPercent;
    Currency Expected;
  };
  const Currency pay(2000);
  for (const Case& c : {Case{0, Currency(20)}, Case{2, Currency(60)}, Case{4, Currency(90)}, Case{6, Currency(100)},
                        Case{3, Currency(80)}, Case{5, Currency(100)}})
    EXPECT_EQ(AgencyContrib(pay, Currency(pay.ToDouble() * c.EEPercent / 100)), c.Expected) << c.EEPercent;
  EXPECT_EQ(AgencyContrib(Currency(), Currency(100)), Currency());
}

// A client with the pair, the account's limit record registered as at start-up.
struct TSPPairTest : ::testing::Test {
  test::ScopedContribLimitRecord Record;
  ScopedFixedClock Clock{D(2026, 1, 1) + 0.5};
  TRetireActMgr Mgr;
  std::unique_ptr<test::TTestPerson> Client = std::make_unique<test::TTestPerson>(&Mgr, csClient, nullptr);
  std::unique_ptr<TTSPRothAccount> Roth;
  std::unique_ptr<TTSPAccount> Act;

  TSPPairTest() { Owner(D(1981, 5, 10), D(2030, 6, 30)); }

  void Owner(TDateTime aDOB, TDateTime aRetire) {
    Act.reset();
    Roth.reset();
    Client->SetFirstName("Ann");
    Client->SetDOB(aDOB);
    Client->SetRetireDate(aRetire);
    Client->SetRetireLifeExpectMethod(lemAge);
    Client->SetRetireLifeExpectAgeData(85);
    Client->SetPayPerYear(12);
    Client->SetPayrollIncome(Currency(10000));  // a month
    Roth = std::make_unique<TTSPRothAccount>(&Mgr, Client.get());
    Act = std::make_unique<TTSPAccount>(&Mgr, Client.get(), Roth.get());
  }
  ~TSPPairTest() override {
    Act.reset();
    Roth.reset();
  }

  Currency YearEE(const TTSPBaseAccount& aAct, int aYear) const {
    return aAct.PreRetireValues().ItemizedValues().EEContribForYear(aYear);
  }
};

TEST_F(TSPPairTest, NamesActivityAndShareOfTheMaximum) {
  EXPECT_FALSE(Roth->Active());  // not included
  EXPECT_EQ(Act->Name(), "Federal Savings Plan");
  EXPECT_EQ(Act->PercentOfMax(), 100);
  EXPECT_EQ(Roth->PercentOfMax(), 0);
  EXPECT_EQ(Act->UniqueName(), "TTSPAccount_0");
  EXPECT_EQ(Roth->ParentAccount(), Act.get());
  EXPECT_EQ(Act->RetireAccountType(), ratRolloverTSP);
  EXPECT_EQ(Roth->RetireAccountType(), ratTSPRoth);

  Act->SetContribPercent(5);
  Act->Calculate();
  EXPECT_TRUE(Roth->PreRetireValues().ItemizedValues().IsEmpty());  // no Roth accumulator
  EXPECT_FALSE(Act->PreRetireValues().ItemizedValues().IsEmpty());

  Roth->SetIncluded(true);
  Act->SetPreTaxPercentOfMax(60);
  EXPECT_TRUE(Roth->Active());
  EXPECT_EQ(Act->Name(), "Federal Savings Plan Pre-Tax");
  EXPECT_EQ(Roth->Name(), "Federal Savings Plan Roth");
  EXPECT_EQ(Roth->ShortName(), "Fed. Savings Plan Roth");
  EXPECT_EQ(Act->ActName(true), "Client Federal Savings Plan Pre-Tax");
  EXPECT_EQ(Act->PercentOfMax(), 60);
  EXPECT_EQ(Roth->PercentOfMax(), 40);
}

TEST_F(TSPPairTest, ContributionDescriptionsAndValues) {
  Act->SetContribPercent(5.5);
  EXPECT_EQ(Act->ContribValue(), Currency(5.5));
  EXPECT_TRUE(Act->IsPercentContrib());
  Act->SetContribMethod(1);
  Act->SetContribDollar(Currency(250));
  EXPECT_EQ(Act->ContribDescription(), "$250");
  EXPECT_EQ(Act->ContribValue(), Currency(250));
  Act->SetContribMethod(2);
  EXPECT_EQ(Act->ContribDescription(), "Maximum");
  Act->SetContribMethod(3);
  EXPECT_EQ(Act->ContribDescription(), "N/A");
}

TEST_F(TSPPairTest, TheMaximumIsThePublishedLimitSplitBetweenTheAccounts) {
  // 45 at the end of 2026: the 2026 elective deferral limit, 24,500.
  EXPECT_EQ(Act->MaxEEAnnualContrib(true, true, 0), Currency(24500));
  Roth->SetIncluded(true);
  Act->SetContribMethod(2);
  Roth->SetContribMethod(2);
  Act->SetPreTaxPercentOfMax(60);
  Act->Calculate();
  EXPECT_EQ(YearEE(*Act, 2026), Currency(14700));  // 60 % of 24,500
  EXPECT_NEAR(YearEE(*Roth, 2026).ToDouble(), 9800, 0.12);  // 40 %, per pay cut to cents
  EXPECT_GT(Act->RetireBalanceStored(), Currency());
  EXPECT_GT(Roth->RetireBalanceStored(), Currency());
}

TEST_F(TSPPairTest, PreTaxAndRothDepositsShareOneLimit) {
  Roth->SetIncluded(true);
  Act->SetContribPercent(15);   // 18,000 a year
  Roth->SetContribPercent(10);  // 12,000 a year
  Act->Calculate();
  // 1,500 and 1,000 a month until the 24,500 is reached in October.
  EXPECT_EQ(YearEE(*Act, 2026), Currency(15000));
  EXPECT_EQ(YearEE(*Roth, 2026), Currency(9500));
}

TEST_F(TSPPairTest, AHighEarnersCatchUpGoesToTheRothAccount) {
  Owner(D(1970, 8, 1), D(2029, 6, 30));  // 56 in 2026
  Client->SetPayrollIncome(Currency(20000));  // 240,000 a year
  Roth->SetIncluded(true);
  Act->SetContribMethod(2);
  Act->Calculate();
  const TPersonAnnualIncome* income = Client->IncomeHistory().Annual().ItemForYear(2026);
  ASSERT_NE(income, nullptr);
  ASSERT_FALSE(income->BelowCap);
  EXPECT_NEAR(YearEE(*Act, 2026).ToDouble(), 24500, 0.12);  // pre-tax held to the base limit
  EXPECT_NEAR(YearEE(*Roth, 2026).ToDouble(), 8000, 0.12);  // the catch-up as Roth money
}

TEST_F(TSPPairTest, TheCatchUpIsJudgedOnTheWagesOfTheYearBefore) {
  Owner(D(1970, 8, 1), D(2029, 6, 30));       // 56 in 2026
  Client->SetPayrollIncome(Currency(12500));  // a month; 10 % more from the January 2026 check: 165,000
  Client->SetRaises(10);
  Client->SetRaiseCheckNo(1);
  Roth->SetIncluded(true);
  Act->SetContribMethod(2);
  Act->Calculate();
  const TPersonAnnualIncomes& annual = Client->IncomeHistory().Annual();
  ASSERT_NE(annual.ItemForYear(2025), nullptr);
  // 2025 at 12,500 a month: 150,000, not over the 2026 threshold of 150,000,
  // so 2026's catch-up may be pre-tax though 2026's own pay is over it.
  ASSERT_NEAR(annual.ItemForYear(2025)->Income.ToDouble(), 150000, 0.5);
  ASSERT_GT(annual.ItemForYear(2026)->Income, Currency(150000));
  EXPECT_NEAR(YearEE(*Act, 2026).ToDouble(), 32500, 0.12);  // 24,500 and the 8,000 catch-up pre-tax
  EXPECT_NEAR(YearEE(*Roth, 2026).ToDouble(), 0, 0.12);
}

TEST_F(TSPPairTest, TheYearsMaximumFollowsTheOwnersAge) {
  EXPECT_EQ(Act->MaxEEAnnualContrib(true, true, 0), Currency(24500));  // 45: no catch-up
  Owner(D(1966, 8, 1), D(2028, 6, 30));                                 // 60 in 2026
  EXPECT_EQ(Act->MaxEEAnnualContrib(false, false, 0), Currency(24500));
  EXPECT_EQ(Act->MaxEEAnnualContrib(true, false, 0), Currency(32500));
  EXPECT_EQ(Act->MaxEEAnnualContrib(true, true, 0), Currency(35750));
}

TEST_F(TSPPairTest, CatchUpFromTheYearOfTheFiftiethBirthdayAndTheHigherOneAtSixtyToSixtyThree) {
  struct Case {
    TDateTime DOB;
    double Limit2026;  // the IRS figures for 2026
  };
  for (const Case& c : {Case{D(1977, 12, 31), 24500},      // 49 in 2026
                        Case{D(1976, 12, 31), 32500},      // 50 on the year's last day
                        Case{D(1966, 12, 31), 35750},      // 60
                        Case{D(1963, 1, 2), 35750},        // 63
                        Case{D(1962, 6, 1), 32500}}) {     // 64
    Owner(c.DOB, D(2028, 6, 30));
    Act->SetContribMethod(2);
    Act->Calculate();
    EXPECT_NEAR(YearEE(*Act, 2026).ToDouble(), c.Limit2026, 0.12) << YearOf(c.DOB);
  }
}

TEST_F(TSPPairTest, AgencyMoneyOfAnEmployeeWhoPutsNothingIn) {
  Client->SetPayrollIncome(Currency(2000));  // a month
  Act->SetHasERContrib(true);
  Act->Calculate();
  const TPreRetireBalances& rows = Act->PreRetireValues().ItemizedValues();
  ASSERT_GT(rows.Count(), 2);
  EXPECT_EQ(rows.Items(1)->EEContrib(), Currency());
  EXPECT_EQ(rows.Items(1)->ERContrib(), Currency(20));
  Act->SetContribPercent(4);
  Act->Calculate();
  EXPECT_EQ(rows.Items(1)->EEContrib(), Currency(80));
  EXPECT_EQ(rows.Items(1)->ERContrib(), Currency(90));
}

TEST_F(TSPPairTest, ALoanIsSplitByItsRothShareAndStopsAfterItsPayments) {
  Roth->SetIncluded(true);
  Act->SetHasLoan(true);
  Act->SetLoanPayment(Currency(400));
  Act->SetLoanPercentRoth(25);
  Act->SetLoanNumPayments(3);
  Act->Calculate();
  const TPreRetireBalances& pre = Act->PreRetireValues().ItemizedValues();
  const TPreRetireBalances& roth = Roth->PreRetireValues().ItemizedValues();
  ASSERT_GT(roth.Count(), 5);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(roth.Items(i)->LoanPayment(), Currency(100)) << i;
    EXPECT_EQ(pre.Items(i)->LoanPayment(), Currency(300)) << i;
  }
  EXPECT_EQ(roth.Items(4)->LoanPayment(), Currency());
  EXPECT_EQ(pre.Items(4)->LoanPayment(), Currency());
}

TEST_F(TSPPairTest, MissingLifecycleFundsAndNoPayPeriodsAreHarmless) {
  Client->SetPayPerYear(0);
  Act->SetContribPercent(5);
  EXPECT_NO_THROW(Act->Calculate());
  EXPECT_EQ(Act->RateForDate(0, D(2027, 1, 1), 0.5), 0);  // no lifecycle fund
  EXPECT_EQ(Act->FundEEContrib(tspG), Currency());
  EXPECT_EQ(Act->FundERContrib(tspG), Currency());
  EXPECT_FALSE(Act->IsCustomAlloc());
  EXPECT_FALSE(Roth->IsMixedAlloc());
}

// ---- The annuity payout ----

TRetireMonthPersonInfo MonthAt(TDateTime aDate) {
  TRetireMonthPersonInfo m;
  m.Date = aDate;
  m.Year = YearOf(aDate);
  return m;
}

TEST_F(TSPPairTest, TheAnnuityPurchaseTakesTheSettingsRateAndEmptiesTheBalance) {
  RegisterTSPSettings();
  auto* rate = GetConfig()->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity");
  ASSERT_NE(rate, nullptr);
  rate->SetAnnuityRate(4.5);
  Act->SetPayoutMethod(rpmTSPAnnuity);
  Act->SetAnnuityOption(tao1A);
  Currency balance(300000);
  ASSERT_TRUE(Act->TSPAnnuityPurchase(true, balance));
  EXPECT_EQ(balance, Currency());
  EXPECT_DOUBLE_EQ(Act->Annuities().AnnuityInterestRate(), 4.5);
  EXPECT_EQ(Act->Annuities().Balance(), Currency(300000));
  EXPECT_EQ(Act->Annuities().AnnuityDate(), Client->RetireDate());
  EXPECT_EQ(Act->AnnuityPayment(), Act->Annuities().MonthlyPayout(tao1A));
  EXPECT_GT(Act->AnnuityPayment(), Currency());
  FreeConfig();
}

TEST_F(TSPPairTest, AnIncreasingAnnuityRisesEachFirstOfJuly) {
  Act->SetPayoutMethod(rpmTSPAnnuity);
  Act->SetAnnuityOption(tao2A);
  Currency balance(300000);
  Act->TSPAnnuityPurchase(true, balance);
  ASSERT_TRUE(Act->IncreasingPayments());
  const Currency base = Act->AnnuityPayment();
  Currency amount, rest;
  Act->TSPAnnuityPayment(MonthAt(D(2030, 7, 1)), amount, rest);
  EXPECT_EQ(amount, base);
  Act->TSPAnnuityPayment(MonthAt(D(2031, 6, 1)), amount, rest);
  EXPECT_EQ(amount, base);
  Act->TSPAnnuityPayment(MonthAt(D(2031, 7, 1)), amount, rest);
  EXPECT_EQ(amount, Currency(MoneyRound(base.ToDouble() * 1.02)));
  Act->TSPAnnuityPayment(MonthAt(D(2032, 7, 1)), amount, rest);
  EXPECT_EQ(amount, Currency(MoneyRound(base.ToDouble() * 1.02 * 1.02)));
  EXPECT_EQ(rest, Currency());
}

TEST_F(TSPPairTest, WhenTheAnnuityStopsOrHalves) {
  Act->SetPayoutMethod(rpmTSPAnnuity);
  Currency amount, rest;
  Currency balance(300000);

  Act->SetAnnuityOption(tao1A);  // single life
  Act->TSPAnnuityPurchase(true, balance);
  const TDateTime death = Client->RetireLifeExpectDate();
  EXPECT_EQ(Act->AnnuityEndDate(), death);
  Act->TSPAnnuityPayment(MonthAt(death - 1), amount, rest);
  EXPECT_GT(amount, Currency());
  Act->TSPAnnuityPayment(MonthAt(death + 31), amount, rest);
  EXPECT_EQ(amount, Currency());

  balance = Currency(300000);
  Act->SetAnnuityOption(tao3B);  // joint with the spouse, 50 % to the survivor
  Act->TSPAnnuityPurchase(true, balance);
  EXPECT_TRUE(Act->HalfSurvivorPayment());
  EXPECT_EQ(Act->AnnuityEndDate(), Mgr.FirstDeathDate());
  Act->TSPAnnuityPayment(MonthAt(Act->AnnuityEndDate() + 31), amount, rest);
  EXPECT_EQ(amount, Currency(MoneyRound(Act->AnnuityPayment().ToDouble() / 2)));

  // A joint annuity with another person: paid on after the owner's death
  // unless the settings ignore the other beneficiary's cash flow.
  balance = Currency(300000);
  Act->SetAnnuityOption(tao5A);
  Act->TSPAnnuityPurchase(true, balance);
  EXPECT_FALSE(Act->AnnuityStopsAtDeath());
  Mgr.Settings().SetTSPAnnuityOtherBeneIgnoreCashFlow(true);
  balance = Currency(300000);
  Act->TSPAnnuityPurchase(true, balance);
  EXPECT_TRUE(Act->AnnuityStopsAtDeath());
  Act->TSPAnnuityPayment(MonthAt(death + 31), amount, rest);
  EXPECT_EQ(amount, Currency());

  // Another payout method leaves both hooks alone.
  Act->SetPayoutMethod(rpmAsNeeded);
  EXPECT_FALSE(Act->TSPAnnuityPayment(MonthAt(death), amount, rest));
}

TEST_F(TSPPairTest, TheProjectionPaysTheBoughtAnnuityMonthByMonth) {
  Act->SetCurrBalance(Currency(250000));
  Act->SetAccumROR(5);
  Act->SetPayoutMethod(rpmTSPAnnuity);
  Act->SetAnnuityOption(tao2A);
  test::TMonthHarness harness(Mgr);
  harness.Add(*Act);
  harness.Run(D(2030, 6, 30), D(2032, 12, 31));
  ASSERT_GT(Act->AnnuityPayment(), Currency());
  EXPECT_EQ(Act->Annuities().Balance(), Act->RetireBalanceStored());  // the whole balance bought it
  const test::TMonthStep* august = harness.Step(*Act, 2030, 8);
  const test::TMonthStep* nextAugust = harness.Step(*Act, 2031, 8);
  ASSERT_NE(august, nullptr);
  ASSERT_NE(nextAugust, nullptr);
  EXPECT_EQ(august->Paid, Act->AnnuityPayment());
  EXPECT_EQ(nextAugust->Paid, Currency(MoneyRound(Act->AnnuityPayment().ToDouble() * 1.02)));
  EXPECT_EQ(Act->MonthlyValues().Items(Act->MonthlyValues().Count() - 1)->Balance(), Currency());
}

// ---- Required distributions ----

TEST_F(TSPPairTest, RothTSPHasNoRequiredDistributionsFrom2024) {
  for (bool setting : {false, true}) {
    Mgr.Settings().SetRMDsFromTSPRoth(setting);
    EXPECT_EQ(Roth->RMDMethod(), 0) << setting;
    for (int year : {2024, 2026, 2040}) EXPECT_FALSE(Roth->AllowRMDCalc(MonthAt(D(year, 1, 31)))) << year;
    EXPECT_TRUE(Mgr.Settings().RMDsFromTSPRoth() == setting);  // the setting is kept
  }
  EXPECT_EQ(Act->RMDMethod(), 1);
}

TEST_F(TSPPairTest, TraditionalTSPDistributionsStartAtThePublishedAge) {
  Owner(D(1955, 5, 10), D(2026, 6, 30));
  EXPECT_EQ(Client->RMDYear(), 2028);  // 73
  Owner(D(1960, 5, 10), D(2026, 6, 30));
  EXPECT_EQ(Client->RMDYear(), 2035);  // 75
}

// ---- Kept simulation ----

// A pair with the Roth side taking part, agency money and a loan: the
// simulation reads every kind of input the cases below edit.
struct TSPPairHousehold {
  TRetireActMgr Mgr;
  std::unique_ptr<test::TTestPerson> Client = std::make_unique<test::TTestPerson>(&Mgr, csClient, nullptr);
  std::unique_ptr<TTSPRothAccount> Roth;
  std::unique_ptr<TTSPAccount> Act;

  TSPPairHousehold() {
    Client->SetFirstName("Ann");
    Client->SetDOB(D(1981, 5, 10));
    Client->SetRetireDate(D(2030, 6, 30));
    Client->SetRetireLifeExpectMethod(lemAge);
    Client->SetRetireLifeExpectAgeData(85);
    Client->SetPayPerYear(26);
    Client->SetPayrollIncome(Currency(3500));
    Client->SetRaises(3);
    Roth = std::make_unique<TTSPRothAccount>(&Mgr, Client.get());
    Act = std::make_unique<TTSPAccount>(&Mgr, Client.get(), Roth.get());
    Act->SetCurrBalance(Currency(90000));
    Act->SetContribPercent(5);
    Act->SetAccumROR(6);
    Act->SetHasERContrib(true);
    Act->SetHasLoan(true);
    Act->SetLoanNumPayments(30);
    Act->SetLoanPayment(Currency(150));
    Act->SetLoanPercentRoth(20);
    Roth->SetIncluded(true);
    Roth->SetCurrBalance(Currency(12000));
    Roth->SetContribPercent(2);
    Roth->SetAccumROR(5);
  }
  ~TSPPairHousehold() {
    Act.reset();
    Roth.reset();
  }
};

void ExpectSameRows(const TPreRetireBalances& aKept, const TPreRetireBalances& aFresh, const std::string& aWhat) {
  ASSERT_EQ(aKept.Count(), aFresh.Count()) << aWhat;
  for (int i = 0; i < aKept.Count(); ++i) {
    const TPreRetireBalance& k = *aKept[i];
    const TPreRetireBalance& f = *aFresh[i];
    EXPECT_TRUE(k.Date() == f.Date() && k.ROR() == f.ROR() && k.EEContrib() == f.EEContrib() &&
                k.EEInterest() == f.EEInterest() && k.EEBalance() == f.EEBalance() && k.ERContrib() == f.ERContrib() &&
                k.ERInterest() == f.ERInterest() && k.ERBalance() == f.ERBalance() &&
                k.LoanPayment() == f.LoanPayment() && k.Interest() == f.Interest() && k.Balance() == f.Balance() &&
                k.TotalContrib() == f.TotalContrib())
        << aWhat << " row " << i;
  }
}

void ExpectSameSide(const TTSPBaseAccount& aKept, const TTSPBaseAccount& aFresh, const std::string& aWhat) {
  EXPECT_EQ(aKept.RetireBalanceStored(), aFresh.RetireBalanceStored()) << aWhat;
  ExpectSameRows(aKept.PreRetireValues().ItemizedValues(), aFresh.PreRetireValues().ItemizedValues(), aWhat);
  ExpectSameRows(aKept.PreRetireValues().AnnualValues(), aFresh.PreRetireValues().AnnualValues(), aWhat + " yearly");
  // An inactive Roth side's limit record is left as it was.
  if (!aFresh.Active()) return;
  EXPECT_EQ(aKept.Limits().YTDTotalContrib(), aFresh.Limits().YTDTotalContrib()) << aWhat;
  EXPECT_EQ(aKept.Limits().EEAnnualLimit().TotalLimit(), aFresh.Limits().EEAnnualLimit().TotalLimit()) << aWhat;
}

TEST(TSPKeptSimulation, EveryKindOfInputEditedBetweenTwoCalculationsGivesTheFreshResult) {
  test::ScopedContribLimitRecord record;
  struct Case {
    const char* Name;
    std::function<void(TSPPairHousehold&)> Edit;
  };
  const std::vector<Case> cases = {
      {"nothing", [](TSPPairHousehold&) {}},
      {"pay", [](TSPPairHousehold& h) { h.Client->SetPayrollIncome(Currency(3700)); }},
      {"pay calendar", [](TSPPairHousehold& h) { h.Client->SetPayPerYear(12); }},
      {"raises", [](TSPPairHousehold& h) { h.Client->SetRaises(1.5); }},
      {"raise check", [](TSPPairHousehold& h) { h.Client->SetRaiseCheckNo(6); }},
      {"raise method", [](TSPPairHousehold& h) { h.Client->SetRaiseMethod(prrmEveryOtherYear); }},
      {"retirement date", [](TSPPairHousehold& h) { h.Client->SetRetireDate(D(2031, 3, 31)); }},
      {"birth date", [](TSPPairHousehold& h) { h.Client->SetDOB(D(1975, 2, 1)); }},
      {"balance", [](TSPPairHousehold& h) { h.Act->SetCurrBalance(Currency(95000)); }},
      {"deposit percent", [](TSPPairHousehold& h) { h.Act->SetContribPercent(7); }},
      {"dollar deposits",
       [](TSPPairHousehold& h) {
         h.Act->SetContribMethod(1);
         h.Act->SetContribDollar(Currency(300));
       }},
      {"rate", [](TSPPairHousehold& h) { h.Act->SetAccumROR(4); }},
      {"agency money", [](TSPPairHousehold& h) { h.Act->SetHasERContrib(false); }},
      {"loan", [](TSPPairHousehold& h) { h.Act->SetLoanNumPayments(10); }},
      {"loan split", [](TSPPairHousehold& h) { h.Act->SetLoanPercentRoth(0); }},
      {"Roth balance", [](TSPPairHousehold& h) { h.Roth->SetCurrBalance(Currency(20000)); }},
      {"Roth deposits", [](TSPPairHousehold& h) { h.Roth->SetContribPercent(4); }},
      {"Roth left out", [](TSPPairHousehold& h) { h.Roth->SetIncluded(false); }},
      {"deposit increase",
       [](TSPPairHousehold& h) {
         h.Act->DepositIncrease().SetMethod(sadimIncContribPercent);
         h.Act->DepositIncrease().SetIncPercent(1);
         h.Act->DepositIncrease().SetIncPercentage(10);
         h.Act->DepositIncrease().SetIncYears(3);
       }},
      // Edits below notify no one.
      {"default rate setting",
       [](TSPPairHousehold& h) {
         h.Act->SetRORMethod(1);
         h.Mgr.Settings().SetUseDefaultAccumROR(true);
         h.Mgr.Settings().SetDefaultAccumROR(3);
       }},
      {"custom limits",
       [](TSPPairHousehold& h) {
         h.Act->Limits().SetCustomLimits(true);
         h.Act->Limits().SetCustomizeEEContribLimit(true);
         h.Act->Limits().SetCustomEELimit(Currency(2000));
       }},
      {"carried excess", [](TSPPairHousehold& h) { h.Act->PreTaxContribConfig().FExcessContrib = Currency(500); }},
      {"yearly rows by pay periods", [](TSPPairHousehold& h) { h.Mgr.SetAccumTrackingMethod(1); }},
  };
  for (const Case& c : cases) {
    ScopedFixedClock clock{D(2026, 1, 1) + 0.5};
    TSPPairHousehold kept;
    // Twice: the second run starts from what a run leaves, as every later
    // one does.
    kept.Act->Calculate();
    kept.Act->Calculate();
    c.Edit(kept);
    kept.Act->Calculate();
    TSPPairHousehold fresh;
    c.Edit(fresh);
    fresh.Act->Calculate();
    ExpectSameSide(*kept.Act, *fresh.Act, c.Name);
    ExpectSameSide(*kept.Roth, *fresh.Roth, std::string(c.Name) + " Roth");
  }
  // Another day is another start of the walk.
  std::unique_ptr<TSPPairHousehold> kept;
  {
    ScopedFixedClock clock{D(2026, 1, 1) + 0.5};
    kept = std::make_unique<TSPPairHousehold>();
    kept->Act->Calculate();
  }
  ScopedFixedClock clock{D(2026, 4, 2) + 0.5};
  kept->Act->Calculate();
  TSPPairHousehold fresh;
  fresh.Act->Calculate();
  ExpectSameSide(*kept->Act, *fresh.Act, "another day");
  ExpectSameSide(*kept->Roth, *fresh.Roth, "another day Roth");
}

// ---- Fund weights ----

struct TSPWeightsTest : TSPPairTest {
  TTSPCustom Custom;
  TTSPMixed Mixed;
};

TEST_F(TSPWeightsTest, EmployeeWeightsAndTheSplitBetweenFundsAndMixedAllocations) {
  struct Case {
    double G, C, MixedShare;
    bool IsMixed;
    double WG, WC, WMixed, FundsAlloc;
  };
  TTSPL2040 l2040;
  for (const Case& c : {Case{40, 60, 0, false, 0.4, 0.6, 0, 1}, Case{50, 30, 20, true, 0.5, 0.3, 0.2, 0.8},
                        Case{0, 0, 0, true, 0, 0, 0, 0}, Case{0, 0, 0, false, 0, 0, 0, 1}}) {
    Act->GFCSIFunds().Clear();
    Act->MixedAllocs().Clear();
    Act->SetLifeCycleFund(c.IsMixed ? static_cast<TBaseTSPLifeCycleFund*>(&Mixed) : &Custom);
    Act->GFCSIFunds().Add(tspG, Currency(), c.G);
    Act->GFCSIFunds().Add(tspC, Currency(), c.C);
    if (c.IsMixed) Act->MixedAllocs().Add(&l2040, Currency(c.MixedShare), Currency());
    Act->UpdateGFCSIFunds();
    EXPECT_DOUBLE_EQ(Act->GFCSIFunds().GetByType(tspG)->EEWeightedAlloc, c.WG) << c.G;
    EXPECT_DOUBLE_EQ(Act->GFCSIFunds().GetByType(tspC)->EEWeightedAlloc, c.WC) << c.G;
    if (c.IsMixed) EXPECT_DOUBLE_EQ(Act->MixedAllocs().Items(0)->EEWeightedAlloc, c.WMixed) << c.G;
    EXPECT_DOUBLE_EQ(Act->GFCSIFunds().Allocation, c.FundsAlloc) << c.G;
  }
}

TEST_F(TSPWeightsTest, AgencyMoneyOfAnEmployeeContributingNothingGoesToG) {
  Act->SetLifeCycleFund(&Custom);
  Act->SetHasERContrib(true);
  Act->GFCSIFunds().Add(tspC, Currency(), 0);
  Act->UpdateGFCSIFunds();
  const TGFCSIFund* g = Act->GFCSIFunds().GetByType(tspG);
  ASSERT_NE(g, nullptr);
  EXPECT_DOUBLE_EQ(g->ERWeightedAlloc, 1);
  EXPECT_DOUBLE_EQ(g->ERFundsWeightedAlloc, 1);
  EXPECT_DOUBLE_EQ(Act->GFCSIFunds().GetByType(tspC)->ERWeightedAlloc, 0);

  // With contributions the agency money follows the employee's weights.
  Act->SetContribPercent(5);
  Act->GFCSIFunds().GetByType(tspC)->SetEEContribAlloc(100);
  Act->UpdateGFCSIFunds();
  EXPECT_DOUBLE_EQ(Act->GFCSIFunds().GetByType(tspC)->ERWeightedAlloc, 1);
}

TEST_F(TSPWeightsTest, ContributionsByFundPerPayAndPerYear) {
  Client->SetPayrollIncome(Currency(2000));  // a month
  Act->SetHasERContrib(true);
  Act->SetContribPercent(5);  // 100 a pay, agency 100
  Act->SetLifeCycleFund(&Custom);
  Act->GFCSIFunds().Add(tspG, Currency(3000), 25);
  Act->GFCSIFunds().Add(tspC, Currency(1000), 75);
  Act->UpdateGFCSIFunds();
  Act->Calculate();
  EXPECT_EQ(Act->FundEEContrib(tspG), Currency(25));
  EXPECT_EQ(Act->FundEEContrib(tspC), Currency(75));
  EXPECT_EQ(Act->FundERContrib(tspC), Currency(75));
  EXPECT_EQ(Act->FundEEContrib(tspI), Currency());  // not held

  TTSPActFundContribs rows;
  TTSPContribAlloc(Act.get()).GetContribInfo(Custom, rows);
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows.Items(1)->FundType, tspC);
  EXPECT_EQ(rows.Items(1)->EEPayContrib, Currency(75));
  EXPECT_EQ(rows.Items(1)->ERYearContrib, Currency(900));
  EXPECT_EQ(rows.Items(1)->CurrentBalance, Currency(1000));

  // A lifecycle fund gives one row for the whole account.
  TTSPL2040 l2040;
  Act->SetLifeCycleFund(&l2040);
  TTSPActFundContribs one;
  TTSPContribAlloc(Act.get()).GetContribInfo(l2040, one);
  ASSERT_EQ(one.Count(), 1);
  EXPECT_EQ(one.Items(0)->LifeCycleID, 2040);
  EXPECT_EQ(one.Items(0)->EEPayContrib, Currency(100));
  EXPECT_EQ(one.Items(0)->ERPayContrib, Currency(100));
  EXPECT_EQ(one.Items(0)->EEYearContrib, Currency(1200));
}

TEST_F(TSPWeightsTest, ALifecycleFundGrowsByItsQuartersMixBeforeRetirement) {
  TTSPIncome income;
  Act->SetLifeCycleFund(&income);
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI}) Act->FundRates().Add(type, 4);
  const double daily = Act->RateForDate(0, D(2027, 3, 1), 0.77);
  EXPECT_NEAR(daily, std::pow(1.04, 1.0 / 365) - 1, 1e-12);
  EXPECT_EQ(Act->RateForDate(0, D(2031, 3, 1), 0.77), 0.77);  // retired: the payout rate
  Act->SetLifeCycleFund(&Custom);
  EXPECT_EQ(Act->RateForDate(0, D(2027, 3, 1), 0.77), 0);
}

TEST_F(TSPWeightsTest, AssignCopiesThePairsSettings) {
  Roth->SetIncluded(true);
  Roth->SetCurrBalance(Currency(5000));
  Act->SetCurrBalance(Currency(90000));
  Act->SetContribMethod(1);
  Act->SetContribDollar(Currency(300));
  Act->SetHasLoan(true);
  Act->SetLoanPayment(Currency(250));
  Act->SetPreTaxPercentOfMax(70);
  Act->SetLifeCycleFund(&Custom);
  Act->GFCSIFunds().Add(tspF, Currency(700), 100);
  Act->SetAnnuityOption(tao4B);
  TTSPRothAccount roth2(&Mgr, Client.get());
  TTSPAccount copy(&Mgr, Client.get(), &roth2);
  copy.Assign(*Act);
  EXPECT_EQ(copy.CurrBalance(), Currency(90000));
  EXPECT_EQ(copy.ContribDollar(), Currency(300));
  EXPECT_EQ(copy.ContribMethod(), 1);
  EXPECT_TRUE(copy.HasLoan());
  EXPECT_EQ(copy.LoanPayment(), Currency(250));
  EXPECT_EQ(copy.PreTaxPercentOfMax(), 70);
  EXPECT_EQ(copy.LifeCycleFund(), &Custom);
  EXPECT_EQ(copy.GFCSIFunds().GetByType(tspF)->Balance(), Currency(700));
  EXPECT_EQ(copy.AnnuityOption(), tao4B);
  EXPECT_TRUE(roth2.Included());
  EXPECT_EQ(roth2.CurrBalance(), Currency(5000));
  EXPECT_EQ(roth2.PreTaxAct(), &copy);
}

TEST_F(TSPWeightsTest, TheRothAccountFollowsThePreTaxAllocation) {
  Roth->SetIncluded(true);
  Act->SetLifeCycleFund(&Mixed);
  EXPECT_TRUE(Roth->IsMixedAlloc());
  EXPECT_TRUE(Roth->IsCustomAlloc());
  Act->SetLifeCycleFund(nullptr);
  EXPECT_FALSE(Roth->IsCustomAlloc());
}

TEST_F(TSPWeightsTest, CurrentMoneyByFund) {
  RegisterTSPLifeCycleFunds();
  TTSPFundAllocs composition;
  TTSPCurrentAlloc::GetLifeCycleAlloc(3, composition);  // L Income
  const TBaseTSPLifeCycleFund* income = TSPLifeCycleFunds().ByID(3);
  ASSERT_NE(income, nullptr);
  const double g = income->GetTSPValuesForDate(Date()).FG;
  EXPECT_EQ(composition.GetBalanceByFundType(tspG), Currency(MoneyRound(100000 * g)));
  TTSPFundAllocs none;
  TTSPCurrentAlloc::GetLifeCycleAlloc(12345, none);
  EXPECT_TRUE(none.IsEmpty());

  Act->GFCSIFunds().Add(tspG, Currency(1000), 50);
  Act->GFCSIFunds().Add(tspS, Currency(), 50);
  TTSPFundAllocs custom;
  TTSPCurrentAlloc(Act.get()).GetClientAlloc(Custom, custom);
  EXPECT_EQ(custom.GetBalanceByFundType(tspG), Currency(1000));
  EXPECT_EQ(custom.Count(), 1);
}

// ---- The federal account owns the pair ----

TEST(TSPFederalPair, TheFederalAccountCreatesThePairAndFERSGetsAgencyMoney) {
  test::FedHousehold home(D(2026, 3, 15));
  TFederalAccount& fers = home.Member(440, D(1970, 4, 1), D(2000, 1, 1), 60);
  EXPECT_TRUE(fers.TSPAct().HasERContrib());
  EXPECT_EQ(&fers.TSPAct().RothAct(), &fers.TSPRothAct());
  EXPECT_EQ(fers.TSPRothAct().PreTaxAct(), &fers.TSPAct());
  EXPECT_EQ(fers.TSPAct().Person(), home.Person.get());
  EXPECT_TRUE(home.Mgr.IsValidAct(&fers.TSPAct()));  // the projection sees both
  EXPECT_TRUE(home.Mgr.IsValidAct(&fers.TSPRothAct()));

  test::FedHousehold csrsHome(D(2026, 3, 15));
  TFederalAccount& csrs = csrsHome.Member(439, D(1960, 4, 1), D(1980, 1, 1), 60);
  EXPECT_FALSE(csrs.TSPAct().HasERContrib());
}

}  // namespace
}  // namespace kivu
