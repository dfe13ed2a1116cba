#include "engine/tax_wise_income.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/register_engine_classes.h"
#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_roll_up.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/published_rmd_rules.h"
#include "model/accum/savings_acts.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/federal_tax_tables.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "edited_savings_rows.h"
#include "period_text.h"
#include "tax_table_text.h"
#include "tax_wise_test_support.h"

namespace kivu::test {
namespace {

// A scheduled income taxed by its fraction.
class TTaxedIncome : public TTaxedAct {
public:
  using TTaxedAct::TTaxedAct;
  Currency RequestFunds(const TRetireMonthPersonInfo&, double&) override { return Monthly; }
};

// An account that can convert money into another account.
class TConvertingAct : public TTaxedIncome, public ICashActDist {
public:
  using TTaxedIncome::TTaxedIncome;
  // Calculated once per run, as real accounts are.
  void Calculate() override {
    TTaxedIncome::Calculate();
    SetDirty(false);
  }
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    MonthlyValues().AddMonth(aMonth.Date, aMonth.PersonAge, Currency(90000), 0, 1);
  }
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime, Currency aRequested, double, Currency&,
                          TRetireUpdatedBalances&) override {
    if (aType == rartTransfer) Transferred += aRequested;
    return aRequested;
  }
  Currency Transferred;
  int _AddRef() override { return -1; }
  int _Release() override { return -1; }
  TAnnuitySurvivorReduceMethod AnnuityReduceMethod() const override { return {}; }
  void SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod) override {}
  double AnnuityReduceValue() const override { return 0; }
  void SetAnnuityReduceValue(double) override {}
};

// A fully taxable pot that keeps a row a month and pays what it is asked.
class TTaxablePot : public TTaxedIncome {
public:
  using TTaxedIncome::TTaxedIncome;
  bool PayoutAsNeeded() const override { return true; }
  bool AllowReRequest() override { return true; }
  void Calculate() override {
    TTaxedIncome::Calculate();
    SetDirty(false);
  }
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    MonthlyValues().AddMonth(aMonth.Date, aMonth.PersonAge, Currency(900000), 0, 1);
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency aRequested, double, Currency&,
                          TRetireUpdatedBalances&) override {
    Paid += aRequested;
    return aRequested;
  }
  Currency Paid;
};

// A taxable pot that notes what it is asked for, and when.
class TAskedPot : public TTaxablePot {
public:
  using TTaxablePot::TTaxablePot;
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime aDate, Currency aRequested, double aPercent,
                          Currency& aBalance, TRetireUpdatedBalances& aUpdated) override {
    Asks.push_back({aDate, aRequested});
    return TTaxablePot::ReRequestFunds(aType, aDate, aRequested, aPercent, aBalance, aUpdated);
  }
  // The first amount asked in aYear.
  Currency FirstAskIn(int aYear) const {
    for (const auto& [date, asked] : Asks)
      if (YearOf(date) == aYear) return asked;
    return Currency(-1);
  }
  std::vector<std::pair<TDateTime, Currency>> Asks;
};

// A tax-free income driven from a date of its own, noting the months it is
// stepped through and asked to pay; it may be switched off.
class TDatedIncome : public TTaxedIncome {
public:
  using TTaxedIncome::TTaxedIncome;
  bool Active() const override { return On; }
  void Calculate() override {
    TTaxedIncome::Calculate();
    SetCalcedRetireDate(Start);
    SetDirty(false);
  }
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override { Stepped.push_back(aMonth.Date); }
  TDateTime MonthStartsDoneFrom() override { return StartsDone; }
  TDateTime DistRequestEndDate() override { return RequestEnd; }
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override {
    Asked.push_back(aMonth.Date);
    return TTaxedIncome::RequestFunds(aMonth, aPercentTaxable);
  }
  TDateTime Start = 0;
  TDateTime StartsDone = std::numeric_limits<TDateTime>::infinity();
  TDateTime RequestEnd = std::numeric_limits<TDateTime>::infinity();
  bool On = true;
  std::vector<TDateTime> Stepped;
  std::vector<TDateTime> Asked;
};

// A tax-free income that pays nothing and keeps a row of its own, a larger
// balance each time: every month, or only each January (its last row is
// then an earlier month's for most of the year). It notes the balance the
// month's booking should take, as the account gives it once stepped in.
class TRowedIncome : public TTaxedIncome {
public:
  using TTaxedIncome::TTaxedIncome;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    if (EveryMonth || aMonth.Month == 1 || MonthlyValues().IsEmpty()) {
      Rows += 1;
      MonthlyValues().AddMonth(aMonth.Date, aMonth.PersonAge, Currency(1000 * Rows), 0, 1);
    }
    Expected.push_back(BalanceForDate(true, aMonth.Date));
  }
  bool EveryMonth = true;
  int Rows = 0;
  std::vector<Currency> Expected;
};

// An income that pays and keeps no monthly rows, only two rows from before
// retirement spanning the run (its balance falls between them) or none.
class TPreRetireRowedIncome : public TTaxedIncome {
public:
  using TTaxedIncome::TTaxedIncome;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    TPreRetireBalances& rows = PreRetireValues().ItemizedValues();
    if (WithRows && rows.IsEmpty()) {
      rows.Add(aMonth.Date, Currency(50000));
      rows.Add(aMonth.Date + 365.25 * 60, Currency(10000));
    }
    Expected.push_back(BalanceForDate(true, aMonth.Date));
  }
  bool WithRows = true;
  std::vector<Currency> Expected;
};

// Client retiring 2027-06-30 under the tax-wise method, the need flat at
// 4,000 a month, taxed by the built-in default table (the 2026 joint
// brackets) without inflation.
void RunTaxWiseWithoutInflation(TEngineHousehold& aHousehold) {
  aHousehold.Values().SetDistributionLoop(nullptr);
  aHousehold.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  aHousehold.Calcs->Settings().SetRetireCOLA(0);
  aHousehold.Calcs->Settings().SetPreRetireCOLA(0);
}

struct TaxWiseIncomeTest : ::testing::Test, TEngineHousehold {
  TaxWiseIncomeTest() { RunTaxWiseWithoutInflation(*this); }
  template <class T = TTaxedIncome>
  T& Add(Currency aMonthly, double aFraction) {
    auto act = std::make_unique<T>(&Calcs->ActMgr(), &Calcs->Client());
    act->Monthly = aMonthly;
    act->Fraction = aFraction;
    T& ref = *act;
    Owned.push_back(std::move(act));
    return ref;
  }
  TTaxWiseIncome& Loop() { return Values().TaxWiseIncome(); }
  std::vector<std::unique_ptr<TRetireAccount>> Owned;
  ~TaxWiseIncomeTest() { Owned.clear(); }
};

TEST_F(TaxWiseIncomeTest, ScheduledIncomeIsTaxedByTheYearsBrackets) {
  ASSERT_EQ(FederalTaxTableModelClasses().DefaultTable(), &kFederal2026JointClass);
  Add(Currency(3000), 1);
  Values().MonthlyValues();
  TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
  ASSERT_NE(year, nullptr);
  // 36,000 in 2026 joint brackets: 10 % of 24,800 + 12 % of 11,200.
  EXPECT_EQ(year->GetGrossIncome(), Currency(36000));
  EXPECT_EQ(year->GetTotalTaxation(), Currency(2480 + 1344));
  EXPECT_EQ(year->GetNetIncome(), Currency(36000 - 3824));
  // The year's result period carries the table it was taxed by.
  TRetireValuesTimePeriod* annual = Values().AnnualValues().ByYear(2028);
  ASSERT_NE(annual, nullptr);
  ASSERT_EQ(annual->TaxTiers().Count(), 7);
  EXPECT_EQ(annual->TaxTiers()[0]->High(), Currency(24800));
}

TEST_F(TaxWiseIncomeTest, TheTaxFactorScalesTheRatesFromItsYear) {
  RegisterEngineClasses();
  auto* model = dynamic_cast<TRetireIncomeDollarModel*>(
      Values().IncomeModels().ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(Values().ActiveIncomeModel(), model);
  model->SetClientIncome(Currency(1000));
  model->SetTaxFactorRate(rtfr150);
  model->SetTaxFactorYear(2);  // 2028, the second year of retirement
  Add(Currency(3000), 1);
  Values().MonthlyValues();
  // Seven paying periods in 2027 (the retirement start's included), at 10 %.
  EXPECT_EQ(Loop().TaxationItems().ItemByYear(2027)->GetTotalTaxation(), Currency(2100));
  // 36,000 at 15 % of 24,800 and 18 % of 11,200.
  EXPECT_EQ(Loop().TaxationItems().ItemByYear(2028)->GetTotalTaxation(), Currency(3720 + 2016));
  EXPECT_EQ(Loop().TaxationItems().ItemByYear(2030)->GetTotalTaxation(), Currency(3720 + 2016));
}

TEST_F(TaxWiseIncomeTest, ShortfallsAreDrawnBracketByBracketGrossedUpForTax) {
  Add<TTaxablePot>(Currency(), 1);
  Values().MonthlyValues();
  TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
  ASSERT_NE(year, nullptr);
  // 48,000 after tax: 24,800 at 10 % nets 22,320, the other 25,680 needs
  // 29,181.82 at 12 %.
  ASSERT_EQ(year->NeedTiers().Count(), 2);
  EXPECT_EQ(year->PreTaxNeed(), Currency(24800 + 29181.82));
  for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
    EXPECT_EQ(Values().MonthlyValues()[i]->Shortfall(), Currency()) << i;
  EXPECT_NEAR(year->GetNetIncome().ToDouble(), 48000, 1.2);
  EXPECT_NEAR(year->GetTotalTaxation().ToDouble(), 2480 + 3501.82, 1.2);
  EXPECT_LE(year->ShortfallBrackets().TotalPreTaxShortfall(), Currency(1.2));
  EXPECT_FALSE(Loop().ShortfallBracketRates().empty());
}

TEST_F(TaxWiseIncomeTest, ABracketTheScheduledIncomeClosedIsPassedOverAndOneLeftOpenIsFilledFirst) {
  // The need is 48,000 after tax: 24,800 at 10 % and 29,181.82 at 12 %
  // before it. A scheduled taxable income of 2,500 a month takes all of the
  // 10 % bracket, and the pot is first asked at 12 % for January's 1,750
  // (4,000 less 2,500 taxed at 10 %) grossed up. One of 2,000 leaves 800 of
  // the 10 % bracket, which the pot is first asked for whole.
  struct TCase {
    Currency Scheduled;
    Currency FirstAsk;
    Currency PotPreTax;
  } cases[] = {{Currency(2500), Currency(1988.64), Currency(24800 + 29181.82 - 30000)},
               {Currency(2000), Currency(800), Currency(24800 + 29181.82 - 24000)}};
  for (const TCase& c : cases) {
    Owned.clear();
    Add(c.Scheduled, 1);
    TAskedPot& pot = Add<TAskedPot>(Currency(), 1);
    Values().Changed();
    Values().MonthlyValues();
    TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
    ASSERT_NE(year, nullptr);
    ASSERT_EQ(year->NeedTiers().Count(), 2);
    EXPECT_EQ(pot.FirstAskIn(2028), c.FirstAsk) << c.Scheduled.ToDouble();
    for (const auto& [date, asked] : pot.Asks) EXPECT_GT(asked, Currency()) << c.Scheduled.ToDouble();
    for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
      EXPECT_EQ(Values().MonthlyValues()[i]->Shortfall(), Currency()) << c.Scheduled.ToDouble() << " " << i;
    // Both brackets are used up, by the scheduled income and by the pot.
    EXPECT_LE(year->ShortfallBrackets().TotalPreTaxShortfall(), Currency(1.2)) << c.Scheduled.ToDouble();
    EXPECT_NEAR(year->GetNetIncome().ToDouble(), 48000, 1.2) << c.Scheduled.ToDouble();
    Currency potPreTax;
    for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
      if (const TRetireAccountIncome* e = Values().MonthlyValues()[i]->Accounts().ByAccount(&pot))
        potPreTax += e->GetTotalIncomeByType(rittPreTax);
    EXPECT_NEAR(potPreTax.ToDouble(), c.PotPreTax.ToDouble(), 1.2) << c.Scheduled.ToDouble();
  }
}

TEST_F(TaxWiseIncomeTest, APotAllowedOnlyFromTheSecondBracketUpIsAskedInThatBracketsPass) {
  // The pot may pay in brackets of 12 % and above: the 10 % pass asks
  // whether it may for every month and passes it over, and the 12 % pass,
  // asking the same pot again in the same year, has it pay.
  Values().DistMgr().TaxWise.SetDistMethod(twdcActBracket);
  TAskedPot& pot = Add<TAskedPot>(Currency(), 1);
  pot.SetTaxDistModel(rtdmTiersAtAbove);
  pot.SetTaxDistValue(12);
  Values().Changed();
  Values().MonthlyValues();
  TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
  ASSERT_NE(year, nullptr);
  ASSERT_EQ(year->NeedTiers().Count(), 2);
  EXPECT_GT(pot.FirstAskIn(2028), Currency());
  Currency potPreTax;
  for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
    if (const TRetireAccountIncome* e = Values().MonthlyValues()[i]->Accounts().ByAccount(&pot))
      potPreTax += e->GetTotalIncomeByType(rittPreTax);
  EXPECT_GT(potPreTax, Currency());
}

// A pot whose activity and whether it may be asked again are set from
// outside between runs.
class TChoosyPot : public TAskedPot {
public:
  using TAskedPot::TAskedPot;
  bool Active() const override { return On; }
  bool AllowReRequest() override { return Allow; }
  bool On = true;
  bool Allow = true;
};

TEST_F(TaxWiseIncomeTest, TheFillsAskOnlyActivePotsThatAllowItAsEachRunFindsThem) {
  // Three pots that could each pay the whole need; between runs they turn
  // on and off and stop or start allowing a second request. Each run's
  // fills ask only pots active and allowing it as that run finds them, and
  // without any the months stay short.
  TChoosyPot* pots[] = {&Add<TChoosyPot>(Currency(), 1), &Add<TChoosyPot>(Currency(), 1),
                        &Add<TChoosyPot>(Currency(), 1)};
  struct TCase {
    const char* Name;
    bool On[3];
    bool Allow[3];
    bool Asked[3];
  } cases[] = {
      {"the first allows, the second does not, the third is off",
       {true, true, false}, {true, false, true}, {true, false, false}},
      {"the second allows alone", {true, true, false}, {false, true, true}, {false, true, false}},
      {"the third on and allowing alone", {true, true, true}, {false, false, true}, {false, false, true}},
      {"an inactive pot allowing is passed over", {false, true, false}, {true, false, true}, {false, false, false}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (int k = 0; k < 3; ++k) {
      pots[k]->On = c.On[k];
      pots[k]->Allow = c.Allow[k];
      pots[k]->Asks.clear();
    }
    Values().Changed();
    TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    bool anyAsked = false;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(!pots[k]->Asks.empty(), c.Asked[k]) << k;
      anyAsked = anyAsked || c.Asked[k];
    }
    TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
    ASSERT_NE(year, nullptr);
    for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
      EXPECT_EQ(months[i]->Shortfall() == Currency(), anyAsked) << i;
  }
}

TEST_F(TaxWiseIncomeTest, AYearWithoutShortfallVisitsOnlyItsLastMonth) {
  Add(Currency(5000), 0);
  Values().MonthlyValues();
  const int years = Loop().TaxationItems().Count();
  ASSERT_GT(years, 20);
  EXPECT_EQ(Loop().RemainingShortfallVisits(), years);

  Owned.front()->SetName("smaller");
  static_cast<TTaxedIncome&>(*Owned.front()).Monthly = Currency(1000);
  Values().Changed();
  Values().MonthlyValues();
  EXPECT_EQ(Loop().RemainingShortfallVisits(), Values().MonthlyValues().Count());
}

TEST_F(TaxWiseIncomeTest, ExcessBelowTenCentsIsNeitherKeptNorIgnored) {
  Calcs->Settings().SetHandleExcessIncome(rheiIgnore);
  TTaxedIncome& income = Add(Currency(4000.05), 0);
  Currency ignored;
  for (int i = 1; i < Values().MonthlyValues().Count(); ++i) ignored += Values().MonthlyValues()[i]->IgnoredIncome();
  EXPECT_EQ(ignored, Currency());
  income.Monthly = Currency(4000.50);
  Values().Changed();
  EXPECT_EQ(Values().MonthlyValues()[5]->IgnoredIncome(), Currency(0.50));
}

TEST_F(TaxWiseIncomeTest, TransfersWithoutAUsableTargetReportOnceAndStop) {
  TConvertingAct& source = Add<TConvertingAct>(Currency(100), 1);
  TTaxedIncome& plain = Add(Currency(5000), 0);
  source.SetHasTaxTransfer(true);
  source.SetTaxTransferStartAge(66);
  source.SetTaxTransferYears(3);
  source.SetTaxTransferMethod(rttmDollar);
  source.SetTaxTransferDollar(Currency(5000));
  struct TCase {
    std::string Target;
    const char* Message;
  } cases[] = {{"Nowhere", TTaxWiseIncome::kTargetNotFound}, {plain.ActKey(), TTaxWiseIncome::kTargetNoDeposits}};
  for (const TCase& c : cases) {
    source.SetTaxTransferTargetInternalName(c.Target);
    Values().Changed();
    Values().MonthlyValues();
    ASSERT_EQ(Loop().TransferActs().Count(), 1);
    EXPECT_TRUE(source.TaxTransferDisabled()) << c.Target;
    ASSERT_EQ(source.Errors().Count(), 1) << c.Target;
    EXPECT_EQ(source.Errors().Items(0)->Msg(), c.Message);
    EXPECT_EQ(source.Errors().Items(0)->MsgType(), rmtError);
  }
}

TEST_F(TaxWiseIncomeTest, MinimumAnnualDistributionTransfersWhatTheYearLacks) {
  for (const auto& [monthly, transferred] :
       {std::pair{Currency(250), Currency(2000)}, std::pair{Currency(500), Currency()}}) {
    Owned.clear();
    // The need is covered without drawing on the source.
    Add(Currency(5000), 0);
    TConvertingAct& source = Add<TConvertingAct>(monthly, 1);
    source.SetHasTaxTransfer(true);
    source.SetTaxTransferStartAge(67);
    source.SetTaxTransferYears(1);
    source.SetTaxTransferMethod(rttmMinAnnualDist);
    source.SetTaxTransferDollar(Currency(5000));
    source.SetTaxTransferTargetInternalName(Values().SideFundAct().ActKey());
    Values().Changed();
    Values().MonthlyValues();
    // 67 on 2029-06-15: the one year of transfers is 2029.
    EXPECT_EQ(source.Transferred, transferred) << monthly.ToDouble();
    EXPECT_EQ(source.Errors().Count(), 0);
  }
}

TEST_F(TaxWiseIncomeTest, TheYearsAndTheRunsPaymentListsHoldWhatTheMonthsBooked) {
  TTaxedIncome& half = Add(Currency(1500), 0.5);
  TTaxedIncome& full = Add(Currency(2000), 1);
  Values().MonthlyValues();
  const TAnnualTaxationItems& items = Loop().TaxationItems();
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  Currency runPreTax, runTaxes;
  for (const TAnnualTaxationItem* year : items) {
    if (year->StartIdx() < 0) continue;
    const TRetireAccountIncomes& paid = year->AccountIncomes();
    for (TRetireAccount* act : {static_cast<TRetireAccount*>(&half), static_cast<TRetireAccount*>(&full)}) {
      Currency booked;
      for (int i = year->StartIdx(); i <= year->EndIdx(); ++i)
        if (const TRetireAccountIncome* e = months[i]->Accounts().ByAccount(act))
          booked += e->GetTotalIncomeByType(rittPreTax);
      const TRetireAccountIncome* entry = paid.ByAccount(act);
      ASSERT_NE(entry, nullptr) << year->Year();
      EXPECT_EQ(entry->GetTotalIncomeByType(rittPreTax), booked) << year->Year();
    }
    // The side fund's payments of the excess count among the year's too.
    runPreTax += paid.GetTotalIncome({}, {}, rittPreTax, {});
    for (int i = year->StartIdx(); i <= year->EndIdx(); ++i) runTaxes += months[i]->Accounts().TaxesPaid();
  }
  EXPECT_GT(runTaxes, Currency());
  EXPECT_EQ(items.AccountIncomes().GetTotalIncome({}, {}, rittPreTax, {}), runPreTax);
  EXPECT_EQ(items.TaxTiers().TaxesPaid(), runTaxes);
  // The rates met, once each and in ascending order.
  const TDoubleList& rates = items.AccountIncomes().TaxRates();
  ASSERT_GT(rates.Count(), 0);
  for (int i = 1; i < rates.Count(); ++i) EXPECT_LT(rates[i - 1], rates[i]);
}

// Accounts starting and stopping within a year: a dated income from May
// 2029, a yearly bonus paid for three years (up to mid-2030), a lump sum
// in May 2031, and a savings account the fills spend, whose carries then
// make entries of their own in the later months of its year. The years
// the run builds as it goes, each from the months' lists the run noted,
// are the years built afresh from the finished months.
TEST_F(TaxWiseIncomeTest, YearsBuiltAsTheRunGoesAreTheMonthsAddedUpWhereverAccountsStartAndStop) {
  Add(Currency(1500), 1);
  TDatedIncome& dated = Add<TDatedIncome>(Currency(700), 0.5);
  dated.Start = D(2029, 4, 30);
  Calcs->KnownIncomeActs().AddAccount(7, "Bonus", raoClient, Currency(1500), 12, 0, 0, true, kisOwnerRetire, 0,
                                      kieYears, 3, kiprIgnore, 0);
  Calcs->LumpSumActs().AddAccount(3, "Inheritance", Currency(25000), 0, D(2031, 5, 20), citDate);
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetBalance(Currency(30000));
  TRetireValuesTimePeriods& years = Values().AnnualValues();
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(years.Count(), 6);
  TRetireValuesTimePeriods annual(rmtAnnualTotal, &Calcs->ActMgr(), nullptr);
  TRetireValuesTimePeriods avgs(rmtMonthlyAverage, &Calcs->ActMgr(), nullptr);
  TRetireValuesTimePeriod totals(&Calcs->ActMgr());
  TRetireValuesTimePeriod averages(&Calcs->ActMgr());
  RollUpPeriods(months, &annual, &totals, &averages, avgs);
  ASSERT_EQ(annual.Count(), years.Count());
  // A year whose entries outnumber its last month's: an account its last
  // month does not list.
  int stopped = 0;
  for (int k = 0; k < years.Count(); ++k) {
    SCOPED_TRACE(years[k]->Year());
    EXPECT_EQ(PeriodText(*years[k]), PeriodText(*annual[k]));
    EXPECT_EQ(PeriodText(*Values().MonthlyAvgs()[k]), PeriodText(*avgs[k]));
    int last = -1;
    for (int i = 0; i < months.Count(); ++i)
      if (months[i]->Year() == years[k]->Year()) last = i;
    ASSERT_GE(last, 0);
    stopped += years[k]->Accounts().Count() > months[last]->Accounts().Count();
  }
  EXPECT_GE(stopped, 2);
  EXPECT_EQ(PeriodText(Values().GetTotals()), PeriodText(totals));
  EXPECT_EQ(PeriodText(Values().Averages()), PeriodText(averages));
}

TEST_F(TaxWiseIncomeTest, AnAccountIsSteppedAndAskedFromTheMonthItStartsAndNeverWhenOff) {
  // Starts in the run's first year, in the middle of a later one, in a
  // January, after the run's end, and one switched off: each is stepped
  // and asked every month from its start to the end, and a month's income
  // is booked only from then on. One whose month starts do nothing from a
  // date, and one whose never do anything, are stepped only before it.
  // One whose requests end is asked and booked up to its end only, and
  // stepped on after it up to its own date (years after, the same year,
  // never): an account done in a year is left out of its walk, one whose
  // steps go on is not.
  constexpr TDateTime kNever = std::numeric_limits<TDateTime>::infinity();
  struct TCase {
    TDateTime Start;
    bool On;
    TDateTime StartsDone = kNever;
    TDateTime RequestEnd = kNever;
  };
  const TCase cases[] = {{EncodeDate(2027, 6, 30), true},
                         {EncodeDate(2031, 6, 30), true},
                         {EncodeDate(2034, 1, 31), true},
                         {EncodeDate(2099, 12, 31), true},
                         {EncodeDate(2031, 6, 30), false},
                         {EncodeDate(2031, 6, 30), true, EncodeDate(2033, 3, 31)},
                         {EncodeDate(2027, 6, 30), true, -kNever},
                         {EncodeDate(2027, 6, 30), true, EncodeDate(2032, 8, 31), EncodeDate(2029, 4, 30)},
                         {EncodeDate(2027, 6, 30), true, EncodeDate(2029, 9, 30), EncodeDate(2029, 4, 30)},
                         {EncodeDate(2027, 6, 30), true, kNever, EncodeDate(2029, 4, 30)},
                         {EncodeDate(2028, 2, 29), true, -kNever, EncodeDate(2028, 12, 31)},
                         // Ends on a year's last and first months: the walk
                         // takes a slot as asked all year only while its end
                         // is not before the year's last month, and as
                         // stepped, or not, all year only while its steps'
                         // end lies past the year or by its first month.
                         {EncodeDate(2027, 6, 30), true, EncodeDate(2032, 1, 31), EncodeDate(2030, 12, 31)},
                         {EncodeDate(2027, 6, 30), true, EncodeDate(2031, 12, 31), EncodeDate(2031, 1, 31)},
                         {EncodeDate(2029, 1, 31), true, EncodeDate(2030, 2, 28)}};
  std::vector<TDatedIncome*> acts;
  for (const TCase& c : cases) {
    TDatedIncome& act = Add<TDatedIncome>(Currency(100), 0);
    act.Start = c.Start;
    act.On = c.On;
    act.StartsDone = c.StartsDone;
    act.RequestEnd = c.RequestEnd;
    acts.push_back(&act);
  }
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 24);
  for (size_t k = 0; k < acts.size(); ++k) {
    SCOPED_TRACE(k);
    std::vector<TDateTime> expected, stepped;
    for (int i = 0; i < months.Count(); ++i)
      if (cases[k].On && cases[k].Start <= months[i]->Date()) {
        if (months[i]->Date() <= cases[k].RequestEnd) expected.push_back(months[i]->Date());
        if (months[i]->Date() < cases[k].StartsDone) stepped.push_back(months[i]->Date());
      }
    EXPECT_EQ(acts[k]->Stepped, stepped);
    EXPECT_EQ(acts[k]->Asked, expected);
    for (int i = 0; i < months.Count(); ++i) {
      const TDateTime date = months[i]->Date();
      const TRetireAccountIncome* entry = months[i]->Accounts().ByAccount(acts[k]);
      const Currency booked = entry ? entry->GetTotalIncomeByType(rittPreTax) : Currency();
      const bool pays = cases[k].On && cases[k].Start <= date && date <= cases[k].RequestEnd;
      EXPECT_EQ(booked, pays ? Currency(100) : Currency()) << date;
    }
  }
}


TEST_F(TaxWiseIncomeTest, AMonthOfNothingPaidBooksTheAccountsBalanceForTheMonth) {
  TRowedIncome& monthly = Add<TRowedIncome>(Currency(), 0);
  TRowedIncome& yearly = Add<TRowedIncome>(Currency(), 0);
  yearly.EveryMonth = false;
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 24);
  for (TRowedIncome* act : {&monthly, &yearly}) {
    SCOPED_TRACE(act->EveryMonth ? "every month" : "each January");
    ASSERT_GT(act->Rows, 1);
    ASSERT_EQ(act->Expected.size(), static_cast<size_t>(months.Count()));
    for (int i = 0; i < months.Count(); ++i) {
      const TRetireAccountIncome* entry = months[i]->Accounts().ByAccount(act);
      ASSERT_NE(entry, nullptr) << months[i]->Date();
      EXPECT_EQ(entry->Balance(), act->Expected[static_cast<size_t>(i)]) << months[i]->Date();
    }
  }
  // A row a month: each month books its own row's balance.
  const TActRetireMonths& rows = monthly.MonthlyValues();
  ASSERT_EQ(rows.Count(), months.Count());
  for (int i = 0; i < months.Count(); ++i)
    EXPECT_EQ(months[i]->Accounts().ByAccount(&monthly)->Balance(), Currency(1000 * (i + 1)));
}

TEST_F(TaxWiseIncomeTest, APaymentBooksTheAccountsBalanceForTheMonthWhateverRowsItKeeps) {
  // A paying account's month takes the balance BalanceForDate gives it once
  // stepped in: its own row's with a row a month, the January row's through
  // the year with a row each January, the rows from before retirement with
  // no monthly rows, and nothing with no rows at all.
  TRowedIncome& monthly = Add<TRowedIncome>(Currency(300), 1);
  TRowedIncome& yearly = Add<TRowedIncome>(Currency(200), 1);
  yearly.EveryMonth = false;
  TPreRetireRowedIncome& preRetire = Add<TPreRetireRowedIncome>(Currency(100), 1);
  TPreRetireRowedIncome& none = Add<TPreRetireRowedIncome>(Currency(50), 0);
  none.WithRows = false;
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 24);
  struct TCase {
    const char* Name;
    const TRetireAccount* Act;
    const std::vector<Currency>& Expected;
  };
  const TCase cases[] = {{"a row a month", &monthly, monthly.Expected},
                         {"a row each January", &yearly, yearly.Expected},
                         {"rows from before retirement", &preRetire, preRetire.Expected},
                         {"no rows", &none, none.Expected}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(c.Expected.size(), static_cast<size_t>(months.Count()));
    for (int i = 0; i < months.Count(); ++i) {
      const TRetireAccountIncome* entry = months[i]->Accounts().ByAccount(c.Act);
      ASSERT_NE(entry, nullptr) << months[i]->Date();
      EXPECT_EQ(entry->Balance(), c.Expected[static_cast<size_t>(i)]) << months[i]->Date();
    }
  }
  // The rows from before retirement give a balance that falls month by month.
  EXPECT_GT(preRetire.Expected.front(), preRetire.Expected.back());
  EXPECT_GT(preRetire.Expected.back(), Currency());
  EXPECT_EQ(none.Expected.back(), Currency());
}

TEST_F(TaxWiseIncomeTest, ASavingsAccountSpentInTheRunIsBookedOnlyWhileItHoldsMoney) {
  // The need draws the account down within a year or so: a month books its
  // balance while the account still holds money as the month opens (its
  // last row, grown into the month). Once it is spent a month books nothing
  // of it; only the later months of the year it was spent in keep the
  // balance its last payment carried into them, which is nothing.
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetBalance(Currency(30000));
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 36);
  const TActRetireMonths& rows = savings->MonthlyValues();
  int held = 0, spentUnbooked = 0;
  int spentYear = 0;
  for (int i = 0; i < months.Count(); ++i) {
    const TDateTime date = months[i]->Date();
    const int row = rows.IndexOfDate(date);
    ASSERT_GE(row, 0) << date;
    const TRetireAccountIncome* entry = months[i]->Accounts().ByAccount(savings);
    if (row == 0 || rows.Items(row - 1)->Balance() > Currency()) {
      ++held;
      ASSERT_NE(entry, nullptr) << date;
      EXPECT_EQ(entry->Balance(), rows.Items(row)->Balance()) << date;
      continue;
    }
    if (spentYear == 0) spentYear = months[i]->Year();
    if (!entry) {
      ++spentUnbooked;
      continue;
    }
    EXPECT_EQ(months[i]->Year(), spentYear) << date;
    EXPECT_EQ(entry->Balance(), Currency()) << date;
    EXPECT_EQ(entry->GetTotalIncomeByType(rittPreTax), Currency()) << date;
  }
  EXPECT_GT(held, 1);
  EXPECT_GT(spentUnbooked, 12);
}

TEST_F(TaxWiseIncomeTest, ASavingsAccountsRowsAreTheOnesItsOwnStepsMake) {
  // The scheduled pass grows the plain months of a savings account that
  // pays only when asked itself; every row must be the one the account's
  // own steps make, January's required distribution included (the owner
  // reaches the age within the run), and each month's entry its balance.
  // The fee's Decembers are the account's own.
  ScopedPublishedRMDRules rules;
  Model().Amount = Currency();
  struct TRow {
    TDateTime Date;
    double Rate, Taxable;
    Currency Interest, Balance, Dist;
  };
  const auto rowsOf = [](const TRetireAccount& aAct) {
    std::vector<TRow> rows;
    for (const TActRetireMonth* r : aAct.MonthlyValues())
      rows.push_back({r->Date(), r->MonthlyRate(), r->PercentTaxable(), r->Interest(), r->Balance(), r->TotalDist()});
    return rows;
  };
  int id = 0;
  struct TCase {
    TRetireSavingsTaxBasis Basis;
    // A December fee leaves every December to the account's own steps, and
    // the January after it is asked in full.
    bool Fee;
  };
  for (const TCase& c : {TCase{rstbNoTaxes, false}, TCase{rstbFullyTaxable, false}, TCase{rstbNoTaxes, true}}) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Basis) << " fee " << c.Fee);
    TSavingsAct* savings = Calcs->SavingsActs().AddAccount(++id);
    savings->SetBalance(Currency(250000));
    savings->SetPayoutROR(5.7);
    savings->SetTaxMethod(c.Basis);
    savings->SetRMDMethod(1);
    if (c.Fee) savings->SetDistAnnualFeeFunc([](TDateTime) { return 0.4; });
    std::vector<TRow> own;
    {
      TMonthHarness harness(Calcs->ActMgr());
      harness.Add(*savings);
      harness.Run(D(2027, 6, 30), D(2052, 6, 30));
      own = rowsOf(*savings);
    }
    ASSERT_GT(own.size(), 250u);
    // The required distributions the Januaries work out are paid.
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [](const TRow& aRow) { return aRow.Dist > Currency(); }));
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    const std::vector<TRow> run = rowsOf(*savings);
    ASSERT_EQ(run.size(), own.size());
    for (size_t i = 0; i < run.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(run[i].Date, own[i].Date);
      EXPECT_EQ(run[i].Rate, own[i].Rate);
      EXPECT_EQ(run[i].Taxable, own[i].Taxable);
      EXPECT_EQ(run[i].Interest, own[i].Interest);
      EXPECT_EQ(run[i].Balance, own[i].Balance);
      EXPECT_EQ(run[i].Dist, own[i].Dist);
    }
    for (int m = 1; m < months.Count(); ++m) {
      const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(savings);
      ASSERT_NE(entry, nullptr) << m;
      EXPECT_EQ(entry->Balance(), savings->MonthlyValues().ItemByDate(months[m]->Date())->Balance()) << m;
    }
  }
}

using TEditingIncome = TEditingRequest<TTaxedIncome>;

TEST_F(TaxWiseIncomeTest, ASavingsAccountEditedInTheRunIsMadeByItsOwnStepsFromTheEditOn) {
  // The pass grows a savings account's months itself and asks a month after
  // one it grew only what an edit, a calculation or cleared rows change.
  // An income edits the account's rate part-way through the run, after
  // the month's row was grown: from the next month on every row must be
  // the one the account's own steps make at the new rate (the edit clears
  // them, and the months start again), as though the same edit came
  // between the same two months of its own steps.
  Model().Amount = Currency();
  TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
  savings->SetBalance(Currency(250000));
  savings->SetTaxMethod(rstbNoTaxes);
  const TDateTime editOn = D(2035, 3, 31);
  savings->SetPayoutROR(5.7);
  const std::vector<TEditedRow> own = OwnStepsEditedOn(Calcs->ActMgr(), *savings, D(2027, 6, 30), D(2052, 6, 30),
                                                       editOn, [savings] { savings->SetPayoutROR(2.9); });
  savings->SetPayoutROR(5.7);
  TEditingIncome& editor = Add<TEditingIncome>(Currency(), 0);
  editor.EditOn = editOn;
  editor.Edit = [savings] { savings->SetPayoutROR(2.9); };
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_TRUE(editor.Edited);
  ExpectOwnStepsRows(EditedRowsOf(*savings), own, editOn);
  // Each month after the edit books the balance of its row.
  for (int m = 0; m < months.Count(); ++m) {
    if (!(months[m]->Date() > editOn)) continue;
    const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(savings);
    const TActRetireMonth* row = savings->MonthlyValues().ItemByDate(months[m]->Date());
    ASSERT_NE(entry, nullptr) << m;
    ASSERT_NE(row, nullptr) << m;
    EXPECT_EQ(entry->Balance(), row->Balance()) << m;
  }
}

TEST_F(TaxWiseIncomeTest, EveryMonthsEntryOfAnAccountTheFillsDrawHoldsItsRowsBalance) {
  // The fills take from a month's row and carry the balances into the
  // year's later rows and month entries; a later month's own take, and
  // the next bracket's pass from the year's first month on, change them
  // again. Whatever the order, each month's entry ends with the balance of
  // the account's row of the month: a tax-free account spent within the
  // run, and a taxable one that the brackets draw on beside it, both
  // growing, so that every take moves each later balance.
  TSavingsAct* free = Calcs->SavingsActs().AddAccount(1);
  free->SetBalance(Currency(70000));
  free->SetPayoutROR(5.7);
  free->SetTaxMethod(rstbNoTaxes);
  TSavingsAct* taxed = Calcs->SavingsActs().AddAccount(2);
  taxed->SetBalance(Currency(600000));
  taxed->SetPayoutROR(4.3);
  taxed->SetTaxMethod(rstbFullyTaxable);
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 36);
  for (const TSavingsAct* act : {free, taxed}) {
    SCOPED_TRACE(act == free ? "tax-free" : "taxable");
    const TActRetireMonths& rows = act->MonthlyValues();
    // Years the fills took from the account in two months or more, where
    // the first take's carry reaches the second's month.
    int takenMonths = 0, yearsTakenTwice = 0, year = 0, inYear = 0, booked = 0;
    for (int m = 0; m < months.Count(); ++m) {
      const TActRetireMonth* row = rows.ItemByDate(months[m]->Date());
      ASSERT_NE(row, nullptr) << m;
      if (months[m]->Year() != year) {
        year = months[m]->Year();
        inYear = 0;
      }
      if (row->Dist(rartRestrictedNeed) + row->Dist(rartUnrestrictedNeed) > Currency()) {
        ++takenMonths;
        if (++inYear == 2) ++yearsTakenTwice;
      }
      const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(act);
      if (!entry) continue;
      ++booked;
      EXPECT_EQ(entry->Balance(), row->Balance()) << months[m]->Date();
    }
    EXPECT_GT(takenMonths, 12);
    EXPECT_GT(yearsTakenTwice, 1);
    EXPECT_GT(booked, 24);
  }
  // The tax-free account is spent within the run.
  EXPECT_EQ(free->MonthlyValues().Last().Balance(), Currency());
}

// A taxable pot the fills draw on, keeping a row a month, or two on each
// month's date (the second the month's balance). Its balance falls row by
// row, so that any other row's balance differs from the month's. It looks
// up the row of the date it is asked for as a paying account does, leaving
// it as the row found last, or the month before's row.
class TRowSearchingPot : public TTaxablePot {
public:
  using TTaxablePot::TTaxablePot;
  void InitMonth(const TRetireMonthPersonInfo& aMonth) override {
    TActRetireMonths& rows = MonthlyValues();
    if (TwiceADay) rows.AddMonth(aMonth.Date, aMonth.PersonAge, Next() + Currency(500), 0, 1);
    rows.AddMonth(aMonth.Date, aMonth.PersonAge, Next(), 0, 1);
  }
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime aDate, Currency aRequested, double aPercent,
                          Currency& aBalance, TRetireUpdatedBalances& aUpdated) override {
    const int row = MonthlyValues().IndexOfDate(LooksUpMonthBefore ? aDate - 31 : aDate);
    if (row >= 0) aBalance = MonthlyValues().Items(row)->Balance();
    return TTaxablePot::ReRequestFunds(aType, aDate, aRequested, aPercent, aBalance, aUpdated);
  }
  Currency Next() { return Currency(900000) - Currency(1000) * ++Made; }
  bool TwiceADay = false;
  bool LooksUpMonthBefore = false;
  int Made = 0;
};

TEST_F(TaxWiseIncomeTest, AMonthTheFillsPaidFromBooksTheBalanceOfTheRowOfItsDateWhateverRowWasFoundLast) {
  // The fills book a paying account's balance of the month from the row its
  // take found where that is the row of the date (the last of its day where
  // two rows share it), and ask the rows otherwise, as after a look-up of
  // another month.
  struct TCase {
    const char* Name;
    bool TwiceADay;
    bool LooksUpMonthBefore;
  };
  const TCase cases[] = {{"a row a month", false, false},
                         {"two rows on each month's date", true, false},
                         {"the month before looked up", false, true},
                         {"two rows a date, the month before looked up", true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Owned.clear();
    TRowSearchingPot& pot = Add<TRowSearchingPot>(Currency(), 1);
    pot.TwiceADay = c.TwiceADay;
    pot.LooksUpMonthBefore = c.LooksUpMonthBefore;
    Values().Changed();
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    int filled = 0;
    for (int i = 0; i < months.Count(); ++i) {
      const TDateTime date = months[i]->Date();
      const TRetireAccountIncome* entry = months[i]->Accounts().ByAccount(&pot);
      ASSERT_NE(entry, nullptr) << date;
      EXPECT_EQ(entry->Balance(), pot.BalanceForDate(true, date)) << date;
      if (months[i]->IncomeByAccount(&pot, {}, {}, rittPreTax, false) > Currency()) ++filled;
    }
    EXPECT_GT(pot.Paid, Currency());
    EXPECT_GT(filled, 24);
  }
}

TEST_F(TaxWiseIncomeTest, ASpentTaxFreeAccountIsPassedOverInEitherOrderAndTheTaxableOneFillsEveryMonth) {
  // In 2027 the tax-free account comes first at or below 11 % and last above
  // it, so that the year's passes switch order after the first bracket. The
  // tax-free account is spent in the run's first month; the fills pass it
  // over from then on, in either order, and the taxable account fills every
  // month, up to the tax-free income that starts in November and leaves
  // five cents a month, within the band that counts as no shortfall.
  Model().Amount = Currency(8000);
  TTaxWiseActTypeDistConfig& types = Values().DistMgr().TaxWise.ActType;
  types.SetBracketThreshold(11);
  TTaxWiseDistPriorities freeFirst, taxedFirst;
  freeFirst.Clear();
  freeFirst.Add({rtwdpNonTaxable, rtwdpFullyTaxable, rtwdpCapGains, rtwdpPartiallyTaxable});
  taxedFirst.Clear();
  taxedFirst.Add({rtwdpFullyTaxable, rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable});
  types.SetOrder(2027, twdpmAtOrBelowValue, freeFirst);
  types.SetOrder(2027, twdpmAboveValue, taxedFirst);
  TSavingsAct* free = Calcs->SavingsActs().AddAccount(1);
  free->SetBalance(Currency(6000));
  free->SetPayoutROR(0);
  free->SetTaxMethod(rstbNoTaxes);
  TSavingsAct* taxed = Calcs->SavingsActs().AddAccount(2);
  taxed->SetBalance(Currency(900000));
  taxed->SetPayoutROR(0);
  taxed->SetTaxMethod(rstbFullyTaxable);
  TDatedIncome& income = Add<TDatedIncome>(Currency(7999.95), 0);
  income.Start = D(2027, 11, 1);
  const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  const auto takenFrom = [](const TSavingsAct* aAct, TDateTime aDate) {
    const TActRetireMonth* row = aAct->MonthlyValues().ItemByDate(aDate);
    return row ? row->Dist(rartRestrictedNeed) + row->Dist(rartUnrestrictedNeed) : Currency(-1);
  };
  int drawn = 0;
  for (int i = 0; i < months.Count(); ++i) {
    const TDateTime date = months[i]->Date();
    EXPECT_EQ(months[i]->Shortfall(), Currency()) << date;
    if (months[i]->Year() != 2027 || months[i]->Month() < 8) continue;
    EXPECT_EQ(takenFrom(free, date), Currency()) << date;
    if (months[i]->Month() <= 10) {
      EXPECT_GT(takenFrom(taxed, date), Currency()) << date;
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, 3);
  EXPECT_GT(takenFrom(free, D(2027, 7, 31)), Currency());
  EXPECT_EQ(free->MonthlyValues().ItemByDate(D(2027, 7, 31))->Balance(), Currency());
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

TEST_F(TaxWiseIncomeTest, AScheduledPaymentAboveTheNeedHandsItsAfterTaxExcessOnAsTheSettingSays) {
  // The need is 48,000 a year; what the income nets above it, after the
  // year's tax, goes to the side fund or is noted as ignored income, to the
  // cent, whatever part of the payment is taxed.
  TTaxedIncome& income = Add(Currency(5000), 0);
  struct TCase {
    const char* Name;
    Currency Monthly;
    double Fraction;
    TRetireHandleExcessIncome Excess;
  };
  const TCase cases[] = {{"tax free, to the side fund", Currency(5000), 0, rheiDepositSideFund},
                         {"fully taxed, to the side fund", Currency(6000), 1, rheiDepositSideFund},
                         {"half taxed, to the side fund", Currency(5500.37), 0.5, rheiDepositSideFund},
                         {"half taxed, ignored", Currency(5500.37), 0.5, rheiIgnore}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    income.Monthly = c.Monthly;
    income.Fraction = c.Fraction;
    Calcs->Settings().SetHandleExcessIncome(c.Excess);
    Values().Changed();
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    const TAnnualTaxationItem* year = Loop().TaxationItems().ItemByYear(2028);
    ASSERT_NE(year, nullptr);
    ASSERT_EQ(year->EndIdx() - year->StartIdx(), 11);
    const Currency excess = year->GetNetIncome() - Currency(48000);
    ASSERT_GT(excess, Currency());
    if (c.Fraction > 0) EXPECT_GT(year->GetTotalTaxation(), Currency());
    Currency ignored;
    for (int i = year->StartIdx(); i <= year->EndIdx(); ++i) {
      ignored += months[i]->IgnoredIncome();
      EXPECT_LE(months[i]->ShortfallOfNeed(months[i]->TotalNeed()), Currency()) << months[i]->Date();
    }
    const Currency deposited =
        Values().SideFundAct().SumDeposits(&income, 1, {}, {}, months[year->StartIdx()]->Date());
    EXPECT_EQ(c.Excess == rheiIgnore ? ignored : deposited, excess);
    EXPECT_EQ(c.Excess == rheiIgnore ? deposited : ignored, Currency());
  }
}

// A scheduled income that pays until a date, then nothing.
class TEndingIncome : public TTaxedIncome {
public:
  using TTaxedIncome::TTaxedIncome;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override {
    return aMonth.Date <= Until ? TTaxedIncome::RequestFunds(aMonth, aPercentTaxable) : Currency();
  }
  TDateTime Until = 0;
};

TEST_F(TaxWiseIncomeTest, TheSideFundPaysTheFillsWhatItHoldsOnceTheIncomeStopsThenNothing) {
  // A tax-free income 1,000 above the need to the end of 2029 leaves its
  // excess in the side fund; after it the fills take the whole need from
  // the fund until it is spent, then the need is short and the fund,
  // holding nothing, is passed over.
  Calcs->Settings().SetHandleExcessIncome(rheiDepositSideFund);
  TEndingIncome& income = Add<TEndingIncome>(Currency(5000), 0);
  income.Until = D(2029, 12, 31);
  const TRetireSideFundAct& fund = Values().SideFundAct();
  TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
  ASSERT_GT(months.Count(), 60);
  const auto paid = [](TRetireValuesTimePeriod& aMonth, const TRetireAccount* aAct) {
    return aMonth.IncomeByAccount(aAct, {}, {}, rittPreTax, false);
  };
  int incomeMonths = 0, paidInFull = 0, partly = 0, shortInFull = 0;
  for (int i = 1; i < months.Count(); ++i) {
    TRetireValuesTimePeriod& month = *months[i];
    SCOPED_TRACE(month.Date());
    if (month.Date() <= income.Until) {
      EXPECT_EQ(paid(month, &fund), Currency());
      EXPECT_EQ(month.Shortfall(), Currency());
      ++incomeMonths;
      continue;
    }
    const Currency fromFund = paid(month, &fund);
    EXPECT_EQ(fromFund + month.Shortfall(), Currency(4000));
    if (fromFund == Currency(4000)) {
      EXPECT_EQ(partly + shortInFull, 0) << "the fund paid in full after running short";
      ++paidInFull;
    } else if (fromFund > Currency()) {
      ++partly;
    } else {
      ++shortInFull;
      EXPECT_LE(month.SideFundBalance(), Currency());
    }
  }
  // Thirty months' excess, 30,000 and what it earned, lasts at least seven
  // months of 4,000.
  EXPECT_EQ(incomeMonths, 30);
  EXPECT_GE(paidInFull, 7);
  EXPECT_LE(partly, 1);
  EXPECT_GT(shortInFull, 0);
}

// A taxable pot holding a sum to pay from, which runs out part-way
// through a month's fill.
class TDwindlingPot : public TTaxablePot {
public:
  using TTaxablePot::TTaxablePot;
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime aDate, Currency aRequested, double aPercent,
                          Currency& aBalance, TRetireUpdatedBalances& aUpdated) override {
    const Currency paid = std::min(aRequested, Left);
    Left -= paid;
    return TTaxablePot::ReRequestFunds(aType, aDate, paid, aPercent, aBalance, aUpdated);
  }
  Currency Left;
};

TEST_F(TaxWiseIncomeTest, EachMonthsShortfallTiersCoverWhatItsFillsLeftShort) {
  // The fills' bookings tell each month what it still lacks; the year's
  // shortfall tiers are laid on that. A pot that runs dry part-way through
  // a month leaves the month short of what it took, later months short of
  // the whole need less the scheduled income, whatever the income's excess
  // handling and taxed part, and with pots that last into a later year.
  struct TCase {
    const char* Name;
    Currency Pot;
    Currency Scheduled;
    double Fraction;
    TRetireHandleExcessIncome Excess;
  };
  const TCase cases[] = {{"dry in the first year", Currency(9000.37), Currency(500), 0, rheiDepositSideFund},
                         {"dry in a later year", Currency(80000.11), Currency(1200), 0.5, rheiIgnore},
                         {"dry in a later year, fully taxed", Currency(61000), Currency(700), 1, rheiSideFundForYear}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Owned.clear();
    Calcs->Settings().SetHandleExcessIncome(c.Excess);
    Add(c.Scheduled, c.Fraction);
    TDwindlingPot& pot = Add<TDwindlingPot>(Currency(), 1);
    pot.Left = c.Pot;
    Values().Changed();
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    int partly = 0, dry = 0;
    for (int i = 1; i < months.Count(); ++i) {
      const TRetireValuesTimePeriod& month = *months[i];
      SCOPED_TRACE(month.Date());
      const Currency shortfall = month.Shortfall();
      Currency covered;
      for (const TTaxBracketTier* tier : month.ShortfallBrackets()) covered += tier->AfterTaxIncome();
      if (shortfall <= Currency()) {
        EXPECT_EQ(month.ShortfallBrackets().Count(), 0);
        continue;
      }
      // Each tier's after-tax part is rounded to the cent on its own.
      EXPECT_NEAR(covered.ToDouble(), shortfall.ToDouble(), 0.02 * month.ShortfallBrackets().Count());
      if (month.IncomeByAccount(&pot, {}, {}, rittPreTax, false) > Currency())
        ++partly;
      else
        ++dry;
    }
    EXPECT_EQ(pot.Left, Currency());
    EXPECT_GE(partly, 1);
    EXPECT_GT(dry, 12);
  }
}

// A taxable pot that pays in whole hundreds, what it is asked rounded up.
class TRoundingUpPot : public TTaxablePot {
public:
  using TTaxablePot::TTaxablePot;
  Currency ReRequestFunds(TRetireAccountRequestType aType, TDateTime aDate, Currency aRequested, double aPercent,
                          Currency& aBalance, TRetireUpdatedBalances& aUpdated) override {
    const Currency paid(std::ceil(aRequested.ToDouble() / 100) * 100);
    return TTaxablePot::ReRequestFunds(aType, aDate, paid, aPercent, aBalance, aUpdated);
  }
};

TEST_F(TaxWiseIncomeTest, AFillPaidAboveTheShortfallLeavesNoneAndTheSideFundAsItStands) {
  // The fills ask for what a month lacks and the pot pays more; the part
  // above goes to the side fund or is ignored, and counts toward no month's
  // shortfall: every month is met, with no shortfall tiers, and the fund's
  // balance in each month's entry is the fund's own on that date.
  for (const TRetireHandleExcessIncome excess : {rheiDepositSideFund, rheiIgnore}) {
    SCOPED_TRACE(static_cast<int>(excess));
    Owned.clear();
    Calcs->Settings().SetHandleExcessIncome(excess);
    Add(Currency(1234.56), 0);
    TRoundingUpPot& pot = Add<TRoundingUpPot>(Currency(), 1);
    Values().Changed();
    const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
    const TRetireSideFundAct& fund = Values().SideFundAct();
    Currency ignored;
    for (int i = 1; i < months.Count(); ++i) {
      const TRetireValuesTimePeriod& month = *months[i];
      SCOPED_TRACE(month.Date());
      ignored += month.IgnoredIncome();
      EXPECT_GT(month.IncomeByAccount(&pot, {}, {}, rittPreTax, false), Currency());
      EXPECT_EQ(month.Shortfall(), Currency());
      EXPECT_EQ(month.ShortfallBrackets().Count(), 0);
      if (month.Accounts().ByAccount(&fund))
        EXPECT_EQ(month.BalanceByAccount(&fund), fund.BalanceForDate(true, month.Date()));
    }
    EXPECT_EQ(ignored > Currency(), excess == rheiIgnore);
  }
}

// Every month's entries (account, balance, flows, pre-tax income) and
// where each of aActs is found in them: two runs book the same months
// when their texts are equal.
template <class TAccounts>
std::string EntriesText(TRetireValuesMonthlyMonies& aMonths, const TAccounts& aActs) {
  std::string text;
  for (int i = 0; i < aMonths.Count(); ++i) {
    const TRetireAccountIncomes& entries = aMonths[i]->Accounts();
    for (int k = 0; k < entries.Count(); ++k) {
      const TRetireAccountIncome& e = *entries[k];
      text += std::to_string(e.Account() ? e.Account()->ActID() : -1) + ":" + std::to_string(e.Balance().Raw()) + "/" +
              std::to_string(e.CashFlowCount()) + "/" + std::to_string(e.GetTotalIncome({}, {}, rittPreTax).Raw()) +
              " ";
    }
    for (const auto& act : aActs) text += std::to_string(entries.IndexOfAct(&*act)) + " ";
    text += "\n";
  }
  return text;
}

TEST_F(TaxWiseIncomeTest, AnotherRunBooksItsMonthsAsAHouseholdRunForTheFirstTime) {
  // A run after the first books its months' balances into the entries the
  // lists kept (fresh bookings), and past them once an account more is
  // booked: every month's entries, and where each account is found, are
  // those of a household of the same accounts run once, and again after.
  const auto pots = [](TEngineHousehold& aHousehold, int aFirst, int aCount,
                       std::vector<std::unique_ptr<TRetireAccount>>& aOwned) {
    for (int k = aFirst; k < aFirst + aCount; ++k) {
      auto act = std::make_unique<TTaxablePot>(&aHousehold.Calcs->ActMgr(), &aHousehold.Calcs->Client());
      act->Monthly = k == 0 ? Currency(1500) : Currency();
      act->Fraction = 1;
      act->SetActID(k + 2);
      aOwned.push_back(std::move(act));
    }
  };
  pots(*this, 0, 3, Owned);
  Values().MonthlyValues();
  pots(*this, 3, 1, Owned);
  Values().Invalidate();

  TEngineHousehold once;
  RunTaxWiseWithoutInflation(once);
  std::vector<std::unique_ptr<TRetireAccount>> theirs;
  pots(once, 0, 4, theirs);
  const std::string expected = EntriesText(once.Values().MonthlyValues(), theirs);
  EXPECT_NE(expected.find("5:"), std::string::npos);
  EXPECT_EQ(EntriesText(Values().MonthlyValues(), Owned), expected);
  Values().Invalidate();
  EXPECT_EQ(EntriesText(Values().MonthlyValues(), Owned), expected);
}

TEST_F(TaxWiseIncomeTest, AnotherRunBooksTheGrownSavingsMonthsPastTheKeptEntriesAsARunForTheFirstTime) {
  // The pass books the balances of the savings accounts it grew one after
  // another into the entries the month lists kept; a run with two savings
  // accounts more than the one before books the last ones past them, and
  // goes on booking after each. Every month's entries, and where each
  // account is found, are those of a household of the same accounts run
  // once, and again after.
  Model().Amount = Currency(1000);
  const auto savings = [](TEngineHousehold& aHousehold, int aFirst, int aCount) {
    std::vector<TSavingsAct*> added;
    for (int k = aFirst; k < aFirst + aCount; ++k) {
      TSavingsAct* act = aHousehold.Calcs->SavingsActs().AddAccount(k + 2);
      act->SetBalance(Currency(40000 + 10000 * k));
      act->SetPayoutROR(3 + k);
      act->SetTaxMethod(k % 2 == 0 ? rstbNoTaxes : rstbFullyTaxable);
      added.push_back(act);
    }
    return added;
  };
  std::vector<TSavingsAct*> ours = savings(*this, 0, 2);
  Values().MonthlyValues();
  for (TSavingsAct* act : savings(*this, 2, 2)) ours.push_back(act);
  Values().Invalidate();

  TEngineHousehold once;
  RunTaxWiseWithoutInflation(once);
  once.Model().Amount = Currency(1000);
  const std::vector<TSavingsAct*> theirs = savings(once, 0, 4);
  const std::string expected = EntriesText(once.Values().MonthlyValues(), theirs);
  // All four are booked, the last two after the first two.
  EXPECT_NE(expected.find("2:"), std::string::npos);
  EXPECT_NE(expected.find("5:"), std::string::npos);
  EXPECT_EQ(EntriesText(Values().MonthlyValues(), ours), expected);
  Values().Invalidate();
  EXPECT_EQ(EntriesText(Values().MonthlyValues(), ours), expected);
}

TEST_F(TaxWiseIncomeTest, EveryRunsYearsShowTheTablesOfAHouseholdRunOnceWithTheSameSettings) {
  // A run takes each year's table again, the last run's tiers coming back
  // whole while the year tables and the year's deduction stay: through
  // changes of the inflation (the year tables made again) and of the
  // balance wanted at life expectancy (an untaxed expense of the last
  // month, the last year's deduction), every year's table and its result
  // period's are those of a household run once with the same settings.
  const auto household = [](TEngineHousehold& aHousehold, std::vector<std::unique_ptr<TRetireAccount>>& aOwned) {
    aHousehold.Values().SetDistributionLoop(nullptr);
    aHousehold.Calcs->Settings().SetTaxMethod(rtmTaxWise);
    aHousehold.Calcs->Settings().SetPreRetireCOLA(0);
    auto act = std::make_unique<TTaxedIncome>(&aHousehold.Calcs->ActMgr(), &aHousehold.Calcs->Client());
    act->Monthly = Currency(3000);
    aOwned.push_back(std::move(act));
  };
  const auto set = [](TEngineHousehold& aHousehold, double aCOLA, double aBalance) {
    aHousehold.Calcs->Settings().SetRetireCOLA(aCOLA);
    aHousehold.Values().ActiveIncomeModel()->SetDesireLifeExpectBalance(aBalance);
    aHousehold.Values().Invalidate();
  };
  const auto tables = [](TEngineHousehold& aHousehold) {
    TRetireSavingValues& values = aHousehold.Values();
    values.MonthlyValues();
    std::string text;
    for (const TAnnualTaxationItem* item : values.TaxWiseIncome().TaxationItems()) {
      text += std::to_string(item->Year()) + "\n" + TableText(item->TaxCalc().TaxTableTiers());
      const TRetireValuesTimePeriod* year = values.AnnualValues().ByYear(item->Year());
      text += year ? "period\n" + TableText(year->TaxTiers()) : "no period\n";
    }
    return text;
  };
  household(*this, Owned);
  struct TRun {
    double COLA;
    double Balance;
  };
  const TRun runs[] = {{0, 0}, {0, 0}, {3, 0}, {3, 0}, {3, 50000}, {3, 50000}, {3, 60000}, {0, 60000}, {0, 0}};
  std::string last;
  for (const TRun& run : runs) {
    SCOPED_TRACE(std::to_string(run.COLA) + " " + std::to_string(run.Balance));
    set(*this, run.COLA, run.Balance);
    TEngineHousehold once;
    std::vector<std::unique_ptr<TRetireAccount>> theirs;
    household(once, theirs);
    set(once, run.COLA, run.Balance);
    const std::string expected = tables(once);
    EXPECT_NE(expected.find("period\n0x"), std::string::npos);
    const std::string got = tables(*this);
    EXPECT_EQ(got, expected);
    // Each change of the settings changes some year's table.
    if (&run != runs && (run.COLA != (&run - 1)->COLA || run.Balance != (&run - 1)->Balance)) {
      EXPECT_NE(got, last);
    }
    last = got;
  }
}

}  // namespace
}  // namespace kivu::test
