#include "engine/tax_neutral_income.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/projection_act_kinds.h"
#include "engine/retire_roll_up.h"
#include "edited_savings_rows.h"
#include "engine_fixture.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/published_rmd_rules.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/projection/act_retire_months.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

// A cash-value account whose accumulation hands over a fixed balance at
// retirement.
class TTestCashAct : public TCashValueAccount {
public:
  TTestCashAct(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR, TRetirePayoutMethod aMethod)
      : TCashValueAccount(aActMgr, aPerson, aPayoutROR, aMethod, sdsmAtRetirement, 0) {}
  Currency Balance = Currency(100000);
  std::string ClassName() const override { return "TTestCashAct"; }
  std::string ActName(bool) const override { return Name(); }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratSavings; }
  // 1: required distributions from the beginning age.
  int Method = 0;
  int RMDMethod() const override { return Method; }
  void Calculate() override {
    TCashValueAccount::Calculate();
    SetRetireBalance(Balance);
    SetRetireCostBasis(TaxCostBasis());
    UpdateValues();
  }
};

// An account that keeps a row a month, pays a fixed scheduled amount and
// records what it is asked for again.
class TSpyAct : public TRetireAccount {
public:
  using TRetireAccount::TRetireAccount;
  std::string ClassName() const override { return "TSpyAct"; }
  bool PayoutAsNeeded() const override { return true; }
  std::string ActName(bool) const override { return Name(); }
  bool HasBalance() override { return true; }
  bool HasRetireBalance() override { return true; }
  bool IsTaxable() override { return false; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratKnownIncome; }
  TDateTime DistRequestEndDate() override { return EndDate; }

  TDateTime EndDate = MAX_DIST_REQUEST_DATE;
  // What it answers when asked whether a request could pay anything.
  bool MayPay = true;
  bool MayPayOnReRequest() override { return MayPay; }
  Currency Scheduled;
  int Scheduleds = 0;
  std::vector<TRetireAccountRequestType> Asked;

  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    MonthlyValues().AddMonth(aMonth.Date, aMonth.PersonAge, Currency(50000), 0, 1);
  }
  TDateTime StartsDone = std::numeric_limits<TDateTime>::infinity();
  TDateTime MonthStartsDoneFrom() override { return StartsDone; }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double&) override {
    ++Scheduleds;
    return Scheduled;
  }
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    if (Asked.empty() || Asked.back() != aType) Asked.push_back(aType);
    return Currency();
  }
};

// A spy that pays what it is asked for again and hands back the balances
// its payment changed in the next two months, as an account paying from an
// earlier row does: those months' lists then hold its entry before their
// own scheduled pass.
class TCarryingAct : public TSpyAct {
public:
  using TSpyAct::TSpyAct;
  std::string ClassName() const override { return "TCarryingAct"; }
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime aDate, Currency aRequested, double,
                          Currency& aBalance, TRetireUpdatedBalances& aUpdated) override {
    Asked.push_back(aType);
    aBalance = Currency(50000);
    aUpdated.Add(aDate + 30, Currency(49000));
    aUpdated.Add(aDate + 61, Currency(48000));
    return aRequested;
  }
};

class TaxNeutralTest : public ::testing::Test, public TEngineHousehold {
protected:
  ScopedPublishedRMDRules Rules;

  TaxNeutralTest() { Values().SetDistributionLoop(nullptr); }

  TKnownIncomeAct* Known(Currency aMonthly) {
    return Calcs->KnownIncomeActs().AddAccount(1, "Rent", raoClient, aMonthly, 12, 0, 0, true, kisOwnerRetire, 0,
                                              kieOwnersDeath, 0, kiprIgnore, 0);
  }
  std::unique_ptr<TTestCashAct> Cash(Currency aBalance, TRetirePayoutMethod aMethod = rpmAsNeeded) {
    auto act = std::make_unique<TTestCashAct>(&Calcs->ActMgr(), &Calcs->Client(), 0, aMethod);
    act->Balance = aBalance;
    act->SetName("Cash");
    return act;
  }
  std::unique_ptr<TSpyAct> Spy() { return std::make_unique<TSpyAct>(&Calcs->ActMgr(), &Calcs->Client()); }
  // A 6,000 need, a known income of 2,000 and two savings accounts of
  // 50,000 and 70,000 (numbers 2 and 3): the household the runs-again
  // tests run.
  std::pair<std::unique_ptr<TTestCashAct>, std::unique_ptr<TTestCashAct>> TwoSavingsHousehold() {
    Model().Amount = Currency(6000);
    Known(Currency(2000));
    auto a = Cash(Currency(50000));
    a->SetActID(2);
    auto b = Cash(Currency(70000));
    b->SetActID(3);
    return {std::move(a), std::move(b)};
  }
  TRetireValuesTimePeriod& Month(int aYear, int aMonth) {
    TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    for (int i = 0; i < months.Count(); ++i)
      if (months[i]->Year() == aYear && months[i]->Month() == aMonth) return *months[i];
    throw EKIVUException("no such month");
  }
  Currency Paid(TRetireValuesTimePeriod& aPeriod, const TRetireAccount* aAct, TRetireAccountRequestTypeSet aTypes = {}) {
    return aPeriod.IncomeByAccount(aAct, aTypes, {}, rittPreTax, false);
  }
};

TEST_F(TaxNeutralTest, IncomeAboveTheNeedFollowsTheExcessSetting) {
  TKnownIncomeAct* rent = Known(Currency(5000));
  TRetireSideFundAct& fund = Values().SideFundAct();
  Calcs->Settings().SetHandleExcessIncome(rheiDepositSideFund);
  EXPECT_EQ(Month(2027, 7).Shortfall(), Currency());
  EXPECT_EQ(fund.SumDeposits(rent, 0, {}, {}, D(2027, 7, 31)), Currency(1000));
  EXPECT_EQ(Month(2027, 7).SideFundBalance(), Currency(1000));
  EXPECT_EQ(Month(2027, 8).SideFundBalance(), Currency(2000));
  EXPECT_EQ(Month(2027, 8).Shortfall(), Currency(0));

  Calcs->Settings().SetHandleExcessIncome(rheiIgnore);
  EXPECT_EQ(Month(2027, 8).IgnoredIncome(), Currency(1000));
  EXPECT_EQ(Month(2027, 8).SideFundBalance(), Currency());
  EXPECT_FALSE(fund.HasDeposits());

  Calcs->Settings().SetHandleExcessIncome(rheiSideFundForYear);
  // July to December's deposits come back at the year end.
  EXPECT_EQ(Month(2027, 12).IgnoredIncomes().IncomeFromAct(rent), Currency(6000));
  EXPECT_EQ(Month(2027, 12).SideFundBalance(), Currency());
  EXPECT_EQ(Month(2027, 11).SideFundBalance(), Currency(5000));
}

TEST_F(TaxNeutralTest, EvenDistributionsAskEachAccountItsRoundedUpShare) {
  Model().Amount = Currency(1000.01);
  Values().SetEvenDistributions(true);
  auto large = Cash(Currency(30000));
  auto small = Cash(Currency(10000));
  TRetireValuesTimePeriod& july = Month(2027, 7);
  EXPECT_EQ(Paid(july, large.get()), Currency(751));
  EXPECT_EQ(Paid(july, small.get()), Currency(249.01));
  EXPECT_EQ(july.Shortfall(), Currency());
}

TEST_F(TaxNeutralTest, PassesStopAtTheHighestRequestTypeAllowed) {
  auto spy = Spy();
  auto ended = Spy();
  ended->EndDate = D(2027, 3, 31);
  const struct {
    bool Allow;
    std::vector<TRetireAccountRequestType> Asked;
  } cases[] = {{false, {rartRestrictedNeed}}, {true, {rartRestrictedNeed, rartUnrestrictedNeed}}};
  auto distinct = [](std::vector<TRetireAccountRequestType> aTypes) {
    std::sort(aTypes.begin(), aTypes.end());
    aTypes.erase(std::unique(aTypes.begin(), aTypes.end()), aTypes.end());
    return aTypes;
  };
  for (const auto& c : cases) {
    Values().DistMgr().SetAllowAccessToRestricedDistFunds(c.Allow);
    spy->Asked.clear();
    Month(2027, 7);
    EXPECT_EQ(distinct(spy->Asked), c.Asked) << c.Allow;
    EXPECT_GT(spy->Scheduleds, 0);
    EXPECT_EQ(ended->Scheduleds, 0);
    EXPECT_TRUE(ended->Asked.empty());
  }
}

TEST_F(TaxNeutralTest, AccountsThatCannotPayAreNotAskedAndTheNextOnePays) {
  // A small account runs dry in its second month; the large one pays the
  // rest of that month and the whole need after it, and an account that
  // says it can pay nothing is never asked again.
  Model().Amount = Currency(4000);
  auto small = Cash(Currency(6000));
  small->SetActID(2);
  auto large = Cash(Currency(500000));
  large->SetActID(3);
  auto refusing = Spy();
  refusing->MayPay = false;
  auto willing = Spy();
  // The spies are asked themselves; the savings accounts' rows are asked.
  ASSERT_EQ(refusing->ReRequestPayingRows(), nullptr);
  ASSERT_EQ(small->ReRequestPayingRows(), &small->MonthlyValues());
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  Currency fromSmall, fromLarge;
  for (int i = 1; i <= 24; ++i) {
    TRetireValuesTimePeriod& month = *months[i];
    EXPECT_EQ(month.Shortfall(), Currency()) << i;
    EXPECT_EQ(Paid(month, small.get()) + Paid(month, large.get()), Currency(4000)) << i;
    fromSmall += Paid(month, small.get());
    fromLarge += Paid(month, large.get());
  }
  // Whichever the order asks first, each pays what it holds or the rest.
  EXPECT_TRUE(fromSmall == Currency(6000) || fromSmall == Currency()) << fromSmall.ToDouble();
  EXPECT_EQ(fromSmall + fromLarge, Currency(96000));
  EXPECT_TRUE(refusing->Asked.empty());
  EXPECT_FALSE(willing->Asked.empty());
}

TEST_F(TaxNeutralTest, AMonthWhoseListHoldsAnEntryBeforeItsPassStillCountsItsOwnIncome) {
  // The scheduled income and the payment asked for again make up the need
  // every month: the first month's income is what its own pass booked into
  // an empty list, each later one's is read from a list that held the
  // carrying account's entry (its balance alone) before the pass.
  Model().Amount = Currency(4000);
  TRecordingAct& pension = AddIncome(Currency(1500));
  auto carrying = std::make_unique<TCarryingAct>(&Calcs->ActMgr(), &Calcs->Client());
  carrying->SetName("Carrying");
  const TRetireSideFundAct& fund = Values().SideFundAct();
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 24);
  for (int i = 1; i <= 24; ++i) {
    TRetireValuesTimePeriod& month = *months[i];
    // Asked for the need less the income counted, no more (the start
    // period's excess, held in the side fund, pays first in the first month).
    EXPECT_EQ(Paid(month, &pension), Currency(1500)) << i;
    EXPECT_GT(Paid(month, carrying.get()), Currency()) << i;
    EXPECT_EQ(Paid(month, &pension) + Paid(month, carrying.get()) + Paid(month, &fund), month.TotalNeed()) << i;
    EXPECT_EQ(month.Shortfall(), Currency()) << i;
  }
}

TEST_F(TaxNeutralTest, TheSideFundPaysWhatItHoldsOnceTheIncomeStopsThenNothing) {
  // 1,000 a month beyond the need is held while the income pays (its three
  // years count 37 months here); after them the fund pays the whole need
  // until it is spent, then the need is short.
  Model().Amount = Currency(4000);
  Calcs->Settings().SetHandleExcessIncome(rheiDepositSideFund);
  TKnownIncomeAct* bonus = Calcs->KnownIncomeActs().AddAccount(7, "Bonus", raoClient, Currency(5000), 12, 0, 0, true,
                                                               kisOwnerRetire, 0, kieYears, 3, kiprIgnore, 0);
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  TRetireSideFundAct& fund = Values().SideFundAct();
  int incomeMonths = 0, paidInFull = 0, partly = 0, shortInFull = 0;
  for (int i = 1; i < months.Count(); ++i) {
    TRetireValuesTimePeriod& month = *months[i];
    if (Paid(month, bonus) > Currency()) {
      EXPECT_EQ(incomeMonths, i - 1) << "the income months come first";
      EXPECT_EQ(Paid(month, &fund), Currency()) << i;
      ++incomeMonths;
      continue;
    }
    const Currency fromFund = Paid(month, &fund);
    EXPECT_EQ(fromFund + month.Shortfall(), Currency(4000)) << i;
    if (fromFund == Currency(4000)) {
      EXPECT_EQ(partly + shortInFull, 0) << "the fund paid in full after running short, month " << i;
      ++paidInFull;
    } else if (fromFund > Currency()) {
      ++partly;
    } else {
      ++shortInFull;
      EXPECT_LE(month.SideFundBalance(), Currency()) << i;
    }
  }
  // 37,000 held (and grown) lasts nine months of 4,000.
  EXPECT_EQ(incomeMonths, 37);
  EXPECT_EQ(paidInFull, 9);
  EXPECT_LE(partly, 1);
  EXPECT_GT(shortInFull, 0);
}

TEST_F(TaxNeutralTest, AnAccountPayingNothingHasItsBalanceEntryAndTakesNoExcess) {
  // Beside an income 1,000 above the need, an account that pays nothing
  // still shows its balance every month, and whatever the excess setting
  // the excess stays the income's, never the silent account's.
  TKnownIncomeAct* rent = Known(Currency(5000));
  auto silent = Spy();
  TRetireSideFundAct& fund = Values().SideFundAct();
  struct TCase {
    TRetireHandleExcessIncome Excess;
    Currency Held, Ignored;
  };
  for (const TCase& c : {TCase{rheiDepositSideFund, Currency(1000), Currency()},
                         TCase{rheiIgnore, Currency(), Currency(1000)},
                         TCase{rheiSideFundForYear, Currency(1000), Currency()}}) {
    Calcs->Settings().SetHandleExcessIncome(c.Excess);
    TRetireValuesTimePeriod& july = Month(2027, 7);
    SCOPED_TRACE(static_cast<int>(c.Excess));
    const TRetireAccountIncome* entry = july.Accounts().ByAccount(silent.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Balance(), Currency(50000));
    EXPECT_EQ(Paid(july, silent.get()), Currency());
    EXPECT_EQ(Paid(july, rent), Currency(5000));
    EXPECT_EQ(july.Shortfall(), Currency());
    EXPECT_EQ(fund.SumDeposits(rent, 0, {}, {}, july.Date()), c.Held);
    EXPECT_EQ(fund.SumDeposits(silent.get(), 0, {}, {}, july.Date()), Currency());
    EXPECT_EQ(july.IgnoredIncomes().IncomeFromAct(rent), c.Ignored);
    EXPECT_EQ(july.IgnoredIncomes().IncomeFromAct(silent.get()), Currency());
  }
  EXPECT_GT(silent->Scheduleds, 0);
}

TEST_F(TaxNeutralTest, ANeedBelowNothingIsIgnoredIncomeEvenWhenNothingIsPaid) {
  // A month whose need is below nothing has that much income beyond it
  // before any account pays: under rheiIgnore it is noted as ignored
  // income though every account pays nothing.
  Model().Need = [](int aIndex) { return aIndex == 0 ? Currency() : Currency(-300); };
  auto silent = Spy();
  Calcs->Settings().SetHandleExcessIncome(rheiIgnore);
  TRetireValuesTimePeriod& july = Month(2027, 7);
  EXPECT_EQ(july.IgnoredIncome(), Currency(300));
  EXPECT_EQ(july.Accounts().ByAccount(silent.get())->Balance(), Currency(50000));
  EXPECT_LE(july.Shortfall(), Currency());
}

TEST_F(TaxNeutralTest, ScheduledOrderIsByKindThenTheReverseOfTheInput) {
  auto savingsA = Cash(Currency(100));
  TKnownIncomeAct* known = Known(Currency(100));
  auto savingsB = Cash(Currency(200));
  TRetireAnnuityIncomeAct* annuity = Calcs->AnnuityIncomeActs().AddAccount(2);
  TLumpSumAct* lump = Calcs->LumpSumActs().AddAccount(3);
  auto unknown = Spy();
  auto pension = Spy();
  SetScheduledActKindTest(sakDBAccount, [](const TRetireAccount& aAct) { return aAct.Name() == "Pension"; });
  struct TRestore {
    ~TRestore() { SetScheduledActKindTest(sakDBAccount, nullptr); }
  } restore;
  pension->SetName("Pension");
  TRetireSideFundAct& fund = Values().SideFundAct();
  TRetireAccounts list;
  for (TRetireAccount* act : std::vector<TRetireAccount*>{savingsA.get(), known, savingsB.get(), &fund, annuity,
                                                           pension.get(), lump, unknown.get()})
    list.AddRef(act);
  SortRetireActs(list);
  const std::vector<TRetireAccount*> expected{unknown.get(), &fund, known, annuity, lump, pension.get(),
                                              savingsB.get(), savingsA.get()};
  EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin(), expected.end()));
}

TEST_F(TaxNeutralTest, DecemberBooksTheRequiredDistributionEvenWhenTheNeedIsMet) {
  // Born 1951: required distributions from the year of age 73.
  TEngineHousehold::SetUp(Calcs->Client(), "Ann", D(1951, 3, 15), 76, 6, 90);
  Known(Currency(5000));
  auto ira = Cash(Currency(100000), rpmOnlyRMD);
  ira->Method = 1;
  // 76 at the end of 2027: the Uniform Lifetime Table's 23.7, then 22.9 at 77
  // on what is left.
  TRetireValuesTimePeriod& december = Month(2027, 12);
  const Currency rmd = Paid(december, ira.get(), {rartRMDRequirements});
  EXPECT_EQ(rmd, Currency(MoneyRound(100000 / 23.7)));
  EXPECT_EQ(Values().SideFundAct().SumDeposits(ira.get(), 0, {}, {}, december.Date()), rmd);
  EXPECT_EQ(Paid(Month(2027, 11), ira.get(), {rartRMDRequirements}), Currency());
  EXPECT_EQ(Paid(Month(2028, 12), ira.get(), {rartRMDRequirements}), Currency(MoneyRound((100000 - rmd.ToDouble()) / 22.9)));
}

TEST_F(TaxNeutralTest, EachYearsRequiredMoneyIsDrawnFirstAfterAYearThatHadNoneLeft) {
  // Born 1951, the need drawn from one account: its required money of 2027
  // is spent by August and no account holds any for the rest of the year,
  // yet January 2028 sets the year's anew and it pays the need first.
  TEngineHousehold::SetUp(Calcs->Client(), "Ann", D(1951, 3, 15), 76, 6, 90);
  auto ira = Cash(Currency(100000));
  ira->Method = 1;
  EXPECT_EQ(Paid(Month(2027, 7), ira.get(), {rartRMDRequirements}), Currency(4000));
  EXPECT_GT(Paid(Month(2027, 8), ira.get(), {rartRMDRequirements}), Currency());
  for (int m = 9; m <= 12; ++m) {
    EXPECT_EQ(Paid(Month(2027, m), ira.get(), {rartRMDRequirements}), Currency()) << m;
    EXPECT_EQ(Paid(Month(2027, m), ira.get()), Currency(4000)) << m;
  }
  // Six months of 4,000 drawn in 2027 leave 76,000; 22.9 at 77.
  TRetireValuesTimePeriod& january = Month(2028, 1);
  EXPECT_EQ(Paid(january, ira.get(), {rartRMDRequirements}), Currency(MoneyRound(76000 / 22.9)));
  EXPECT_EQ(Paid(january, ira.get()), Currency(4000));
  EXPECT_EQ(Paid(Month(2028, 2), ira.get(), {rartRMDRequirements}), Currency());
}

TEST_F(TaxNeutralTest, WithoutANeedAccountsPayWhatTheyPayAlone) {
  Model().Amount = Currency();
  TKnownIncomeAct* known = Known(Currency(1500));
  auto annuity = Cash(Currency(80000), rpmAmortizeNoInflation);
  annuity->SetTaxMethod(rstbNoTaxes);
  std::vector<Currency> alone[2];
  {
    TMonthHarness harness(Calcs->ActMgr());
    harness.Add(*known);
    harness.Add(*annuity);
    harness.Run(D(2027, 7, 31), D(2029, 12, 31));
    for (const TMonthStep& s : harness.Steps(*known)) alone[0].push_back(s.Total());
    for (const TMonthStep& s : harness.Steps(*annuity)) alone[1].push_back(s.Total());
  }
  ASSERT_FALSE(alone[1].empty());
  const TRetireAccount* acts[2] = {known, annuity.get()};
  for (int a = 0; a < 2; ++a)
    for (size_t m = 0; m < alone[a].size(); ++m) {
      const TDateTime date = IncMonth(D(2027, 7, 31), static_cast<int>(m));
      EXPECT_EQ(Paid(Month(YearOf(date), MonthOf(date)), acts[a]), alone[a][m]) << a << " month " << m;
    }
}

TEST_F(TaxNeutralTest, ASavingsAccountsRowsAreTheOnesItsOwnStepsMake) {
  // The loop grows the plain months of a savings account that pays only
  // when asked itself, without asking the account; every row must still be
  // the one the account's own InitMonth and RequestFunds make, month by
  // month over common and leap years: the same date, days, age, growth,
  // interest, balance and taxed share, and the entry the same balance. A
  // December fee and a start after retirement leave some months to the
  // account's own steps.
  Model().Amount = Currency();
  struct TRow {
    TDateTime Date;
    int Days;
    double Age, Rate, Taxable;
    Currency Interest, Balance, Fee;
  };
  const auto rowsOf = [](const TRetireAccount& aAct) {
    std::vector<TRow> rows;
    for (const TActRetireMonth* r : aAct.MonthlyValues())
      rows.push_back({r->Date(), r->Days(), r->Age(), r->MonthlyRate(), r->PercentTaxable(), r->Interest(),
                      r->Balance(), r->Fee()});
    return rows;
  };
  struct TCase {
    TRetirePayoutMethod Method;
    double Rate;
    bool Fee;
    TSavingsDistStartMethods Start;
  };
  for (const TCase& c : {TCase{rpmAsNeeded, 5, false, sdsmAtRetirement}, TCase{rpmInterest, 7.3, false, sdsmAtRetirement},
                         TCase{rpmOnlyRMD, 3.1, true, sdsmAtRetirement},
                         TCase{rpmAsNeeded, 6.2, false, sdsmYearsAfterRetirement}}) {
    SCOPED_TRACE(::testing::Message() << "method " << c.Method << " rate " << c.Rate << " fee " << c.Fee);
    auto act = Cash(Currency(123456.78), c.Method);
    act->SetPayoutROR(c.Rate);
    if (c.Start == sdsmYearsAfterRetirement) {
      act->SetDistStartMethod(sdsmYearsAfterRetirement);
      act->SetDistStartValue(2);
    }
    if (c.Fee) act->SetDistAnnualFeeFunc([](TDateTime) { return 0.4; });
    std::vector<TRow> own;
    {
      TMonthHarness harness(Calcs->ActMgr());
      harness.Add(*act);
      harness.Run(D(2027, 6, 30), D(2052, 6, 30));
      own = rowsOf(*act);
    }
    ASSERT_GT(own.size(), 250u);
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    const std::vector<TRow> run = rowsOf(*act);
    ASSERT_EQ(run.size(), own.size());
    for (size_t i = 0; i < run.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(run[i].Date, own[i].Date);
      EXPECT_EQ(run[i].Days, own[i].Days);
      EXPECT_EQ(run[i].Age, own[i].Age);
      EXPECT_EQ(run[i].Rate, own[i].Rate);
      EXPECT_EQ(run[i].Taxable, own[i].Taxable);
      EXPECT_EQ(run[i].Interest, own[i].Interest);
      EXPECT_EQ(run[i].Balance, own[i].Balance);
      EXPECT_EQ(run[i].Fee, own[i].Fee);
    }
    int entries = 0;
    for (int m = 0; m < months.Count(); ++m)
      if (const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(act.get())) {
        ++entries;
        const TActRetireMonth* row = act->MonthlyValues().ItemByDate(months[m]->Date());
        ASSERT_NE(row, nullptr) << m;
        EXPECT_EQ(entry->Balance(), row->Balance()) << m;
      }
    EXPECT_GT(entries, 250);
  }
}

using TEditingAct = TEditingRequest<TSpyAct>;

TEST_F(TaxNeutralTest, ASavingsAccountEditedInTheRunIsMadeByItsOwnStepsFromTheEditOn) {
  // The loop grows a savings account's months itself and asks a month after
  // one it grew only what an edit, a calculation or cleared rows change.
  // An account asked before it edits its rate part-way through the run,
  // after the month's row was grown: from the next month on every row must
  // be the one the account's own steps make at the new rate (the edit
  // clears them, and the months start again), as though the same edit
  // came between the same two months of its own steps.
  Model().Amount = Currency();
  const TDateTime editOn = D(2035, 3, 31);
  auto act = Cash(Currency(123456.78));
  act->SetPayoutROR(5.7);
  const std::vector<TEditedRow> own = OwnStepsEditedOn(Calcs->ActMgr(), *act, D(2027, 6, 30), D(2052, 6, 30), editOn,
                                                       [&act] { act->SetPayoutROR(2.9); });
  act->SetPayoutROR(5.7);
  auto editor = std::make_unique<TEditingAct>(&Calcs->ActMgr(), &Calcs->Client());
  editor->EditOn = editOn;
  editor->Edit = [&act] { act->SetPayoutROR(2.9); };
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_TRUE(editor->Edited);
  ExpectOwnStepsRows(EditedRowsOf(*act), own, editOn);
  // Each month after the edit books the balance of its row.
  int booked = 0;
  for (int m = 0; m < months.Count(); ++m) {
    if (!(months[m]->Date() > editOn)) continue;
    const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(act.get());
    const TActRetireMonth* row = act->MonthlyValues().ItemByDate(months[m]->Date());
    ASSERT_NE(row, nullptr) << m;
    if (!entry) continue;
    ++booked;
    EXPECT_EQ(entry->Balance(), row->Balance()) << m;
  }
  EXPECT_GT(booked, 150);
}

// A lump sum pays once, at its event, and keeps rows up to it only; its
// month starts do nothing after it, and the loops start none. An account
// whose month starts are done from a date is started only before it, and
// still asked every month. Both loops.
TEST_F(TaxNeutralTest, MonthStartsStopWhereTheAccountSaysTheyDoNothing) {
  TLumpSumAct* lump = Calcs->LumpSumActs().AddAccount(3, "Inheritance", Currency(25000), 0, D(2031, 5, 20), citDate);
  auto spy = Spy();
  spy->StartsDone = D(2033, 3, 31);
  for (const TRetireTaxMethod method : {rtmNone, rtmTaxWise}) {
    SCOPED_TRACE(method == rtmTaxWise ? "tax-wise" : "tax-neutral");
    Calcs->Settings().SetTaxMethod(method);
    spy->Scheduleds = 0;
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    ASSERT_EQ(lump->EventDate(), D(2031, 5, 31));
    const TActRetireMonths& rows = lump->MonthlyValues();
    ASSERT_FALSE(rows.IsEmpty());
    EXPECT_EQ(rows.Last().Date(), lump->EventDate());
    EXPECT_EQ(rows.Last().Dist(rartRequired), Currency(25000));
    int paid = 0, asked = 0;
    for (int m = 0; m < months.Count(); ++m) {
      paid += Paid(*months[m], lump) > Currency();
      asked += months[m]->Date() >= spy->CalcedRetireDate();
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(spy->Scheduleds, asked);
    const TActRetireMonths& spyRows = spy->MonthlyValues();
    ASSERT_FALSE(spyRows.IsEmpty());
    EXPECT_EQ(spyRows.Last().Date(), D(2033, 2, 28));
    EXPECT_GT(asked, spyRows.Count() + 100);
  }
}

TEST_F(TaxNeutralTest, TheMonthRecordFollowsTheSurvivorForTheWholeYearOfADeath) {
  AddSpouse();
  TEngineHousehold::SetUp(Calcs->Spouse(), "Bob", D(1960, 2, 10), 65, 2, 92);
  Calcs->Client().SetSpousesDOB(D(1960, 2, 10));
  Calcs->Client().SetRetireLifeExpectAgeData(78);  // dies in June 2040
  ASSERT_EQ(YearOf(Calcs->Client().RetireLifeExpectDate()), 2040);
  TRetireMonthPersonInfo month;
  month.Person = &Calcs->Client();
  month.Date = D(2040, 1, 31);
  month.Update(D(2039, 12, 31));
  EXPECT_EQ(month.SurvivorBirthYear, 1960);
  EXPECT_DOUBLE_EQ(month.SurvivorEOYAge, month.SpouseEOYAge);
  EXPECT_EQ(month.IsRMDAge, IsRMDAge(1960, month.SpouseEOYAge));
  month.Date = D(2039, 1, 31);
  month.Update(D(2038, 12, 31));
  EXPECT_EQ(month.SurvivorBirthYear, 1962);
}

TEST_F(TaxNeutralTest, YearsStartAfterTheRetirementStartAndKeepDecemberBalances) {
  Known(Currency(5000));
  auto cash = Cash(Currency(20000));
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_EQ(months[0]->Month(), 6);
  months[0]->Accounts().Transfers().AddTransfer(1, 0, months[0]->Date(), cash.get(), &Values().SideFundAct(), Currency(10));
  Values().RollUpPeriods();
  TRetireValuesTimePeriods& years = Values().AnnualValues();
  TRetireValuesTimePeriod& first = *years[0];
  EXPECT_EQ(first.Year(), 2027);
  EXPECT_EQ(first.GetTotalIncome({}, {}, rittPreTax, {}), Currency(30000));  // July to December
  EXPECT_EQ(Values().MonthlyAvgs()[0]->GetTotalIncome({}, {}, rittPreTax, {}), Currency(5000));
  EXPECT_EQ(first.SideFundBalance(), Month(2027, 12).SideFundBalance());
  EXPECT_EQ(first.BalanceByAccount(cash.get()), Month(2027, 12).BalanceByAccount(cash.get()));
  EXPECT_EQ(first.Accounts().Transfers().Count(), 1);
  const int n = months.Count();
  EXPECT_EQ(Values().GetTotals().GetTotalIncome({}, {}, rittPreTax, {}), Currency(5000) * double(n - 1));
  EXPECT_EQ(Values().GetTotals().Accounts().Transfers().Count(), 1);
  EXPECT_EQ(Values().Averages().GetTotalIncome({}, {}, rittPreTax, {}), Currency(5000));
  EXPECT_EQ(years.Count(), months[n - 1]->Year() - 2027 + 1);

  TRetireValuesMonthlyMonies one(rmtMonthly, &Calcs->ActMgr(), nullptr);
  one.Add(D(2027, 6, 30), {csClient}, itpFirstRetired);
  TRetireValuesTimePeriods annual(rmtAnnualTotal, &Calcs->ActMgr(), nullptr), avgs(rmtMonthlyAverage, &Calcs->ActMgr(), nullptr);
  RollUpPeriods(one, &annual, nullptr, nullptr, avgs);
  EXPECT_EQ(annual.Count(), 0);
  EXPECT_EQ(avgs.Count(), 0);
}

TEST_F(TaxNeutralTest, TotalsAreTheMonthsAddedFromTheLastOneBack) {
  // An income that stops after three years has no entry in the last month:
  // the totals still list, hold and sum every entry as adding the months
  // one by one from the last back does.
  Model().Amount = Currency(6000);
  Known(Currency(2000));
  Calcs->KnownIncomeActs().AddAccount(7, "Bonus", raoClient, Currency(1500), 12, 0, 0, true, kisOwnerRetire, 0,
                                      kieYears, 3, kiprIgnore, 0);
  auto cash = Cash(Currency(900000));
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  const int n = months.Count();
  TRetireValuesTimePeriod byMonth(&Calcs->ActMgr());
  byMonth.Assign(*months[n - 1]);
  for (int i = n - 2; i >= 1; --i) byMonth.AddValues(*months[i]);
  const TRetireValuesTimePeriod& totals = Values().GetTotals();
  ASSERT_GT(byMonth.Accounts().Count(), months[n - 1]->Accounts().Count());
  ASSERT_EQ(totals.Accounts().Count(), byMonth.Accounts().Count());
  for (int i = 0; i < totals.Accounts().Count(); ++i) {
    const TRetireAccountIncome& got = *totals.Accounts()[i];
    const TRetireAccountIncome& want = *byMonth.Accounts()[i];
    EXPECT_EQ(got.Account(), want.Account());
    EXPECT_EQ(got.Balance(), want.Balance());
    for (TRetireIncomeTaxType type : {rittPreTax, rittAfterTax})
      EXPECT_EQ(got.GetTotalIncomeByType(type), want.GetTotalIncomeByType(type));
  }
  EXPECT_EQ(totals.NumberOfMonths(), byMonth.NumberOfMonths());
  EXPECT_EQ(totals.TotalNeed(), byMonth.TotalNeed());
}

// A need change invalidates every account of the run (the need's change
// reaches TRetireCalcs::DataChanged) though none reads the need: a savings
// account then takes back its kept accumulation, its rows themselves where
// nothing wrote them since they were kept or put back, copies of the kept
// ones where anything did. Either way its rows and the projection are
// those of a household calculated afresh with the same need.
TEST_F(TaxNeutralTest, AfterANeedChangeASavingsAccountsRowsAreThoseOfAFreshCalculation) {
  const auto addSavings = [](TEngineHousehold& aHousehold) {
    TSavingsAct& act = *aHousehold.Calcs->SavingsActs().AddAccount(1);
    act.SetName("Savings");
    act.SetBalance(Currency(80000));
    act.SetDepType(radmDollar);
    act.SetDepDollar(Currency(400));
    act.SetDepPerYear(12);
    act.SetPreRetireInt(5);
    return &act;
  };
  struct TRow {
    TDateTime Date;
    Currency Contrib, Interest, Balance;
    bool operator==(const TRow&) const = default;
  };
  const auto rowsOf = [](const TPreRetireBalances& aRows) {
    std::vector<TRow> rows;
    for (const TPreRetireBalance* r : aRows) rows.push_back({r->Date(), r->TotalContrib(), r->Interest(), r->Balance()});
    return rows;
  };
  const auto monthsOf = [](TRetireSavingValues& aValues, const TRetireAccount* aAct) {
    std::vector<std::pair<Currency, Currency>> months;
    TRetireValuesMonthlyMonies& list = aValues.MonthlyValues();
    for (int i = 0; i < list.Count(); ++i) {
      const TRetireAccountIncome* entry = list[i]->Accounts().ByAccount(aAct);
      months.emplace_back(list[i]->Shortfall(), entry ? entry->Balance() : Currency(-1));
    }
    return months;
  };
  using TEdit = std::function<void(TPreRetireValues&)>;
  const std::vector<std::pair<std::string, TEdit>> edits = {
      // Here the first two changes still work the accumulation out again
      // (what it reads settles in the household's first runs).
      {"the first change", [](TPreRetireValues&) {}},
      {"the second change", [](TPreRetireValues&) {}},
      {"nothing", [](TPreRetireValues&) {}},
      {"a row's balance", [](TPreRetireValues& v) { v.ItemizedValues().Items(2)->SetBalance(Currency(1)); }},
      {"nothing again", [](TPreRetireValues&) {}},
      {"a yearly row's balance", [](TPreRetireValues& v) { v.AnnualValues().Items(0)->SetBalance(Currency(1)); }},
      {"a row's date", [](TPreRetireValues& v) { v.ItemizedValues().Items(1)->SetDate(D(2026, 4, 1)); }},
      {"the last row dropped", [](TPreRetireValues& v) { v.ItemizedValues().Delete(v.ItemizedValues().Count() - 1); }},
      {"nothing at last", [](TPreRetireValues&) {}},
  };
  TSavingsAct* savings = addSavings(*this);
  Model().Amount = Currency(5000);
  Values().MonthlyValues();
  ASSERT_GT(savings->PreRetireValues().ItemizedValues().Count(), 3);
  ASSERT_GT(savings->PreRetireValues().AnnualValues().Count(), 0);
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    std::vector<const TPreRetireBalance*> before(savings->PreRetireValues().ItemizedValues().begin(),
                                                 savings->PreRetireValues().ItemizedValues().end());
    edit(savings->PreRetireValues());
    Model().Amount += Currency(250);
    Model().Changed();
    const std::vector<std::pair<Currency, Currency>> months = monthsOf(Values(), savings);

    TEngineHousehold fresh;
    fresh.Values().SetDistributionLoop(nullptr);
    TSavingsAct* freshSavings = addSavings(fresh);
    fresh.Model().Amount = Model().Amount;
    EXPECT_EQ(months, monthsOf(fresh.Values(), freshSavings));
    EXPECT_EQ(rowsOf(savings->PreRetireValues().ItemizedValues()), rowsOf(freshSavings->PreRetireValues().ItemizedValues()));
    EXPECT_EQ(rowsOf(savings->PreRetireValues().AnnualValues()), rowsOf(freshSavings->PreRetireValues().AnnualValues()));
    EXPECT_EQ(savings->RetireBalance(), freshSavings->RetireBalance());
    // Rows nothing wrote are the very rows of the run before.
    if (name.starts_with("nothing")) {
      const TPreRetireBalances& rows = savings->PreRetireValues().ItemizedValues();
      ASSERT_EQ(static_cast<size_t>(rows.Count()), before.size());
      for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows.Items(i), before[static_cast<size_t>(i)]) << i;
    }
  }
}

TEST_F(TaxNeutralTest, RunsRepeatAndTheInputOrderOnlyMovesAccountsWithinTheirKind) {
  auto [a, b] = TwoSavingsHousehold();
  const std::string first = Values().MonthlyValues().CommaText();
  Values().Invalidate();
  EXPECT_EQ(Values().MonthlyValues().CommaText(), first);
  EXPECT_EQ(Values().CalculateCount(), 2);

  TEngineHousehold swapped;
  swapped.Values().SetDistributionLoop(nullptr);
  swapped.Model().Amount = Currency(6000);
  auto b2 = std::make_unique<TTestCashAct>(&swapped.Calcs->ActMgr(), &swapped.Calcs->Client(), 0, rpmAsNeeded);
  b2->Balance = Currency(70000);
  b2->SetActID(3);
  auto a2 = std::make_unique<TTestCashAct>(&swapped.Calcs->ActMgr(), &swapped.Calcs->Client(), 0, rpmAsNeeded);
  a2->Balance = Currency(50000);
  a2->SetActID(2);
  swapped.Calcs->KnownIncomeActs().AddAccount(1, "Rent", raoClient, Currency(2000), 12, 0, 0, true, kisOwnerRetire, 0,
                                              kieOwnersDeath, 0, kiprIgnore, 0);
  TRetireValuesMonthlyMonies& mine = Values().MonthlyValues();
  TRetireValuesMonthlyMonies& theirs = swapped.Values().MonthlyValues();
  ASSERT_EQ(mine.Count(), theirs.Count());
  for (int i = 0; i < mine.Count(); ++i) {
    ASSERT_EQ(mine[i]->Shortfall(), theirs[i]->Shortfall()) << i;
    ASSERT_EQ(mine[i]->TotalBalance(), theirs[i]->TotalBalance()) << i;
    ASSERT_EQ(Paid(*mine[i], a.get()), Paid(*theirs[i], a2.get())) << i;
  }
  b2.reset();
  a2.reset();
}

TEST_F(TaxNeutralTest, AnotherRunBooksItsMonthsAsAHouseholdRunForTheFirstTime) {
  // A run after the first books its months' balances into the entries the
  // lists kept (fresh bookings), and past them once an account more pays:
  // every month's entries, and where each account is found, are those of a
  // household of the same accounts run once, and again after a change.
  auto [a, b] = TwoSavingsHousehold();
  Values().MonthlyValues();
  auto c = Cash(Currency(30000));
  c->SetActID(4);
  Values().Invalidate();

  TEngineHousehold once;
  once.Values().SetDistributionLoop(nullptr);
  once.Model().Amount = Currency(6000);
  once.Calcs->KnownIncomeActs().AddAccount(1, "Rent", raoClient, Currency(2000), 12, 0, 0, true, kisOwnerRetire, 0,
                                           kieOwnersDeath, 0, kiprIgnore, 0);
  std::vector<std::unique_ptr<TTestCashAct>> theirs;
  for (const auto& [id, balance] : {std::pair{2, 50000}, {3, 70000}, {4, 30000}}) {
    theirs.push_back(std::make_unique<TTestCashAct>(&once.Calcs->ActMgr(), &once.Calcs->Client(), 0, rpmAsNeeded));
    theirs.back()->Balance = Currency(balance);
    theirs.back()->SetName("Cash");
    theirs.back()->SetActID(id);
  }
  const auto shown = [](TRetireValuesMonthlyMonies& aMonths, const std::vector<const TRetireAccount*>& aActs) {
    std::string text;
    for (int i = 0; i < aMonths.Count(); ++i) {
      const TRetireAccountIncomes& entries = aMonths[i]->Accounts();
      for (int k = 0; k < entries.Count(); ++k) {
        const TRetireAccountIncome& e = *entries[k];
        text += std::to_string(e.Account() ? e.Account()->ActID() : -1) + ":" + std::to_string(e.Balance().Raw()) +
                "/" + std::to_string(e.AltBalance().Raw()) + "/" + std::to_string(e.CashFlowCount()) + "/" +
                std::to_string(e.GetTotalIncome({}, {}, rittPreTax).Raw()) + " ";
      }
      for (const TRetireAccount* act : aActs) text += std::to_string(entries.IndexOfAct(act)) + " ";
      text += "\n";
    }
    return text;
  };
  const std::vector<const TRetireAccount*> mine = {a.get(), b.get(), c.get()};
  const std::vector<const TRetireAccount*> their = {theirs[0].get(), theirs[1].get(), theirs[2].get()};
  const std::string expected = shown(once.Values().MonthlyValues(), their);
  EXPECT_NE(expected.find("4:"), std::string::npos);
  EXPECT_EQ(shown(Values().MonthlyValues(), mine), expected);
  Values().Invalidate();
  EXPECT_EQ(shown(Values().MonthlyValues(), mine), expected);
  c.reset();
  theirs.clear();
}

}  // namespace
}  // namespace kivu::test
