#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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

// The shortfall reads the income of every request type but transfers and
// guaranteed adjustments, and a need of every part: a mask or a sum that
// misses one part shows here as a shortfall off by that part alone.
TEST_F(PeriodTest, TheShortfallCountsEveryTypeButTransfersAndAdjustmentsAndEveryPartOfTheNeed) {
  struct TNeedCase {
    const char* Name;
    bool Budget;
    bool Expense;
  };
  const TNeedCase needs[] = {
      {"both needs alone", false, false},
      {"with a budget item", true, false},
      {"with a custom expense", false, true},
      {"with both", true, true},
  };
  for (const TNeedCase& n : needs) {
    SCOPED_TRACE(n.Name);
    Period.Clear();
    Period.SetNeed(csClient, Currency(30000));
    Period.SetNeed(csSpouse, Currency(2000));
    Currency need = Currency(32000);
    if (n.Budget) {
      Period.BudgetItems().Add(rbpEssential, rbcHousing, rbdMortage, "Home", Currency(800.25));
      need += Currency(800.25);
    }
    if (n.Expense) {
      Period.CustomExpenses().Add(7, cettTaxed, Currency(90.5));
      need += Currency(90.5);
    }
    EXPECT_EQ(Period.TotalNeed(), need);
    // Each type pays a power of two, so the income counted names its types.
    Currency counted;
    for (int t = 0; t < kRequestTypeCount; ++t) {
      const auto type = static_cast<TRetireAccountRequestType>(t);
      const Currency paid = Currency(1 << t);
      Pay(type, paid);
      if (type != rartTransfer && type != rartGuaranteedAdj) counted += paid;
    }
    EXPECT_EQ(Period.ShortfallIncome(), counted);
    EXPECT_EQ(Period.Shortfall(), need - counted);
    EXPECT_EQ(Period.ShortfallIncome(), Period.GetTotalIncome({}, {rartTransfer, rartGuaranteedAdj}, rittAfterTax, {}));
  }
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

// Everything a reader can see of a period, to compare a reused one with a
// new one.
std::string PeriodState(TRetireValuesTimePeriod& aPeriod) {
  std::string text;
  auto add = [&text](const auto& aValue) { text += std::to_string(aValue) + ";"; };
  add(aPeriod.Date());
  add(aPeriod.Year());
  add(aPeriod.Month());
  add(static_cast<int>(aPeriod.CalendarMonth()));
  add(aPeriod.Days());
  add(aPeriod.LeapYear());
  add(aPeriod.NumberOfMonths());
  add(aPeriod.EOYDate());
  add(aPeriod.RetireStatus().Contains(csClient));
  add(aPeriod.RetireStatus().Contains(csSpouse));
  add(static_cast<int>(aPeriod.IncomeStatus()));
  for (TClientSpouse cs : {csClient, csSpouse}) {
    add(aPeriod.GetAge(cs));
    add(aPeriod.GetEOYAge(cs));
    add(aPeriod.GetYearsRetired(cs));
    add(aPeriod.GetRMDRequired(cs));
    add(aPeriod.GetAlive(cs));
    add(static_cast<int>(aPeriod.GetLivingStatus(cs)));
    add(aPeriod.GetNeed(cs).ToDouble());
  }
  add(aPeriod.BudgetItems().Count());
  add(aPeriod.CustomExpenses().Count());
  add(aPeriod.ActTaxes().Count());
  add(aPeriod.ActTaxes().NearBracketsMerged());
  add(aPeriod.Accounts().Count());
  add(aPeriod.Accounts().NearRatesMerged());
  add(aPeriod.Accounts().TaxRates().Count());
  add(aPeriod.Accounts().WithdrawalRates().Count());
  add(aPeriod.Accounts().Transfers().Count());
  add(aPeriod.GrossIncome().ToDouble());
  add(aPeriod.TotalNeed().ToDouble());
  add(aPeriod.IgnoredIncomes().Count());
  add(aPeriod.NewSavingsBalance().ToDouble());
  add(aPeriod.NewSavingsIncome().ToDouble());
  add(aPeriod.MonthlyRate());
  add(aPeriod.Reciprocal());
  add(aPeriod.ShortfallBrackets().Count());
  add(aPeriod.TaxTiers().Count());
  return text;
}

// Writes every field of a period, its lists and a sum of months averaged.
void WriteEveryField(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAct) {
  aPeriod.Initialize(D(2028, 2, 29), TRetirementStatusSet{csClient, csSpouse}, itpSurvivor);
  aPeriod.SetDays(29);
  aPeriod.SetEOYDate(D(2028, 12, 31));
  for (TClientSpouse cs : {csClient, csSpouse}) {
    aPeriod.SetAge(cs, 66.5);
    aPeriod.SetEOYAge(cs, 67);
    aPeriod.SetYearsRetired(cs, 2.5);
    aPeriod.SetRMDRequired(cs, true);
    aPeriod.SetAlive(cs, cs == csClient);
    aPeriod.SetLivingStatus(cs, rlsSpouseAlone);
    aPeriod.SetNeed(cs, Currency(1500));
  }
  aPeriod.BudgetItems().Add(rbpEssential, rbcHousing, rbdMortage, "Home", Currency(800));
  aPeriod.CustomExpenses().Add(7, cettTaxed, Currency(90));
  aPeriod.ActTaxes().Add(&aAct, Currency(100), Currency(80), Currency(60), Currency(20), Currency(), 0.25);
  aPeriod.ActTaxes().Add(&aAct, Currency(100), Currency(80), Currency(60), Currency(20), Currency(), 0.15);
  TTaxBracketTiers tiers;
  tiers.Add(0.22, 0.22, Currency(78), Currency(22));
  aPeriod.AddAccount(&aAct, rartRequired, Currency(100), Currency(100), Currency(78), Currency(), Currency(5000),
                     Currency(10), &tiers);
  aPeriod.AddAccount(&aAct, rartTransfer, Currency(50), Currency(), Currency(50), Currency(), Currency(5000),
                     Currency());
  aPeriod.Accounts().TaxRates().Add(0.22);
  aPeriod.Accounts().WithdrawalRates().Add(0.12);
  aPeriod.AddIgnoredIncome(&aAct, Currency(12));
  aPeriod.SetNewSavingsBalance(Currency(300));
  aPeriod.SetNewSavingsIncome(Currency(4));
  aPeriod.SetMonthlyRate(1.004);
  aPeriod.ShortfallBrackets().Add(0.12, 0.12, Currency(10), Currency(1));
  aPeriod.TaxTiers().Add(Currency(20000), 10);
  // A sum of two months averaged: the month count and the reciprocal move.
  TRetireValuesTimePeriod other(aPeriod.ActMgr());
  other.SetNeed(csClient, Currency(1));
  aPeriod.AddValues(other);
  aPeriod.AverageValues(2);
}

TEST_F(PeriodTest, APeriodWrittenInEveryFieldAndMadeNewIsANewOne) {
  TRetireIncomeNeedConfig config(rmtMonthly, nullptr);
  TRetireValuesTimePeriod fresh(&Calcs->ActMgr());
  TRetireValuesTimePeriod used(&Calcs->ActMgr());
  fresh.SetConfig(&config);
  used.SetConfig(&config);
  const std::string asNew = PeriodState(fresh);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    WriteEveryField(used, Act);
    ASSERT_NE(PeriodState(used), asNew);

    used.ResetToNew();
    EXPECT_EQ(PeriodState(used), asNew);
    EXPECT_EQ(used.Config(), &config);
    // Booked into again, it answers as a new period booked the same way.
    for (TRetireValuesTimePeriod* period : {&fresh, &used}) {
      period->SetNeed(csClient, Currency(1000));
      period->AddAccount(&Act, rartRequired, Currency(400), Currency(400), Currency(300), Currency(), Currency(90),
                         Currency());
      period->ActTaxes().Add(&Act, Currency(400), Currency(400), Currency(300), Currency(100), Currency(), 0.25);
    }
    EXPECT_EQ(PeriodState(used), PeriodState(fresh));
    EXPECT_EQ(used.Shortfall(), fresh.Shortfall());
    EXPECT_EQ(used.BalanceByAccount(&Act), fresh.BalanceByAccount(&Act));
    EXPECT_EQ(used.ActTaxes().TaxesPaid(), fresh.ActTaxes().TaxesPaid());
    fresh.ResetToNew();
  }
}

// A period of another class, whose own ResetToNew must run when records are
// made new together.
class TCountingPeriod : public TRetireValuesTimePeriod {
public:
  using TRetireValuesTimePeriod::TRetireValuesTimePeriod;
  void ResetToNew() override {
    ++Resets;
    TRetireValuesTimePeriod::ResetToNew();
  }
  int Resets = 0;
};

TEST_F(PeriodTest, RecordsMadeNewTogetherAreNewOnesWhateverTheirClassOrTheFirstRecords) {
  TRetireIncomeNeedConfig config(rmtMonthly, nullptr);
  std::vector<std::unique_ptr<TRetireIncomeNeed>> records;
  records.push_back(std::make_unique<TRetireValuesTimePeriod>(&Calcs->ActMgr()));
  records.push_back(std::make_unique<TCountingPeriod>(&Calcs->ActMgr()));
  records.push_back(std::make_unique<TRetireValuesTimePeriod>(&Calcs->ActMgr()));
  auto& counting = static_cast<TCountingPeriod&>(*records[1]);
  // A month and states as a month builder writes them into a record made new.
  TNeedRecordStates states;
  states.Age = {67.25, 64.5};
  states.EOYAge = {67.5, 65};
  states.YearsRetired = {1.5, 0};
  states.EOYDate = D(2030, 12, 31);
  states.LivingStatus = {rlsClientAlone, rlsSpouseAlone};
  states.IncomeStatus = itpBothRetired;
  states.RetireStatus = TRetirementStatusSet{csClient};
  states.RMDRequired = {true, false};
  states.Alive = {true, false};
  auto writeMonth = [&](TRetireIncomeNeed& aRecord) {
    aRecord.InitializeMonth(D(2030, 5, 31), 2030, 5, false, states.RetireStatus, states.IncomeStatus);
    aRecord.SetDays(31);
    aRecord.SetStates(states);
  };
  // Asked of a period (each of its own class inline) and of a plain need
  // record (each through its ResetToNew), with or without the month and
  // states written next.
  TRetireIncomeNeed plain;
  const struct {
    const char* Way;
    const TRetireIncomeNeed* Asked;
    bool MonthWrittenNext;
  } ways[] = {{"a period", records[0].get(), false},
              {"a plain record", &plain, false},
              {"a period, the month written next", records[0].get(), true},
              {"a plain record, the month written next", &plain, true}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    TRetireValuesTimePeriod fresh(&Calcs->ActMgr());
    fresh.SetConfig(&config);
    if (way.MonthWrittenNext) writeMonth(fresh);
    const std::string asNew = PeriodState(fresh);
    for (const std::unique_ptr<TRetireIncomeNeed>& record : records) {
      auto& period = static_cast<TRetireValuesTimePeriod&>(*record);
      period.SetConfig(&config);
      WriteEveryField(period, Act);
      ASSERT_NE(PeriodState(period), asNew);
    }
    const int resets = counting.Resets;
    way.Asked->ResetRecordsToNew(records, way.MonthWrittenNext);
    EXPECT_EQ(counting.Resets, resets + 1);
    for (const std::unique_ptr<TRetireIncomeNeed>& record : records) {
      auto& period = static_cast<TRetireValuesTimePeriod&>(*record);
      if (way.MonthWrittenNext) writeMonth(period);
      EXPECT_EQ(PeriodState(period), asNew);
      EXPECT_EQ(period.Config(), &config);
    }
  }
}

// Every figure of a period a page or a sum of periods reads: its need record
// with its lists' amounts, each entry's balances, flows and tier lines, the
// list's totals, rates and look-ups, and the rest of the period.
std::string PeriodFigures(TRetireValuesTimePeriod& aPeriod, const std::vector<TRetireAccount*>& aActs) {
  std::string text = PeriodState(aPeriod);
  auto add = [&text](const auto& aValue) { text += std::to_string(aValue) + ";"; };
  auto money = [&add](Currency aValue) { add(aValue.Raw()); };
  money(aPeriod.BudgetedNeed());
  money(aPeriod.CustomExpenses().TotalExpense());
  for (const TRetireActTaxPaid* item : aPeriod.ActTaxes()) {
    text += item->ActName() + ":";
    for (Currency amount : {item->PreTax(), item->Taxable(), item->TaxableAfterTax(), item->NonTaxable(),
                            item->TaxesPaid()})
      money(amount);
    add(item->TaxBracket());
  }
  const TRetireAccountIncomes& entries = aPeriod.Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    text += "\n" + (e.Account() ? e.Account()->Name() : std::string("-")) + ":";
    money(e.Balance());
    money(e.AltBalance());
    for (int t = 0; t < kRequestTypeCount; ++t)
      if (const std::optional<TRetireActTaxInfo> flow = e.CashFlow(static_cast<TRetireAccountRequestType>(t))) {
        text += "[" + std::to_string(t) + "]";
        for (Currency amount : {flow->PreTaxIncome(), flow->TaxableIncome(), flow->TaxableAfterTaxIncome(),
                                flow->NonTaxableIncome()})
          money(amount);
      }
    for (const TTaxBracketTier* tier : e.TaxTiers()) {
      text += "<";
      add(tier->IncomeTaxBracket());
      add(tier->TaxRate());
      money(tier->AfterTaxIncome());
      money(tier->TaxesPaid());
    }
  }
  text += "\n";
  for (TRetireAccountRequestTypeSet exclude :
       {TRetireAccountRequestTypeSet{}, TRetireAccountRequestTypeSet{rartTransfer, rartGuaranteedAdj}})
    for (TRetireIncomeTaxType kind : {rittPreTax, rittAfterTax}) money(entries.GetTotalIncome({}, exclude, kind, {}));
  add(entries.HasRepeats());
  for (TRetireAccount* act : aActs) add(entries.IndexOfAct(act));
  for (const TDoubleList* rates : {&entries.WithdrawalRates(), &entries.TaxRates()})
    for (int i = 0; i < rates->Count(); ++i) add((*rates)[i]);
  for (int i = 0; i < aPeriod.IgnoredIncomes().Count(); ++i) money(aPeriod.IgnoredIncomes().Items(i).IgnoredIncome());
  return text;
}

// An average month made in one walk (AssignAveraged) is the period copied
// and then averaged, whatever the period holds and whatever the average held
// before: odd cents, flows that sum to nothing, tier lines, account taxes,
// lists of the need, income left unused, repeated accounts, under either
// tax method, and a count of one, of none or below none.
TEST_F(PeriodTest, AnAverageMadeInOneWalkIsTheCopyAveraged) {
  TRecordingAct& other = AddIncome(Currency(), "Pension");
  TRecordingAct& third = AddIncome(Currency(), "Annuity");
  const std::vector<TRetireAccount*> acts{&Act, &other, &third};
  const auto fill = [&](TRetireValuesTimePeriod& aPeriod, int aVariant) {
    aPeriod.Initialize(D(2031, 12, 1), TRetirementStatusSet{csClient}, itpFirstRetired);
    aPeriod.SetNeed(csClient, Currency(12001.07 + aVariant));
    aPeriod.SetNeed(csSpouse, Currency(333.33));
    aPeriod.BudgetItems().Add(rbpEssential, rbcHousing, rbdMortage, "Home", Currency(800.05));
    aPeriod.CustomExpenses().Add(7, cettTaxed, Currency(91.01));
    aPeriod.ActTaxes().Add(&Act, Currency(100.01), Currency(80), Currency(60.07), Currency(20.01), Currency(), 0.22);
    aPeriod.ActTaxes().Add(&other, Currency(45.5), Currency(45.5), Currency(40), Currency(5.5), Currency(1.01), 0.12);
    TTaxBracketTiers one;
    one.Add(0.22, 0.22, Currency(78.01), Currency(22.03));
    TTaxBracketTiers two;
    two.Add(0.12, 0.12, Currency(33.33), Currency(4.45));
    two.Add(0.22, 0.22, Currency(10.01), Currency(2.83));
    aPeriod.AddAccount(&Act, rartRequired, Currency(100.01), Currency(100.01), Currency(78.01), Currency(),
                       Currency(5000), Currency(10), &one);
    aPeriod.AddAccount(&Act, rartTransfer, Currency(50.05), Currency(), Currency(50.05), Currency(), Currency(4999),
                       Currency());
    // A flow whose sums came to nothing, and one of nothing at all.
    aPeriod.AddAccount(&other, rartRestrictedNeed, Currency(7.07), Currency(), Currency(7.07), Currency(1.01),
                       Currency(300), Currency());
    aPeriod.AddAccount(&other, rartRestrictedNeed, Currency(-7.07), Currency(), Currency(-7.07), Currency(-1.01),
                       Currency(299), Currency());
    aPeriod.AddAccount(&other, rartRequired, Currency(), Currency(), Currency(), Currency(), Currency(298),
                       Currency());
    aPeriod.AddAccount(&third, rartRMDRequirements, Currency(1000.03), Currency(1000.03), Currency(955.55),
                       Currency(44.49), Currency(70), Currency(1), &two);
    if (aVariant > 0) {
      // A second entry of an account, found after the first.
      aPeriod.Accounts().Add(&Act);
      aPeriod.AddIgnoredIncome(&other, Currency(12.01));
      aPeriod.AddIgnoredIncome(&Act, Currency(0.05));
    }
    aPeriod.SetNewSavingsBalance(Currency(300));
    aPeriod.SetNewSavingsIncome(Currency(4));
    aPeriod.SetMonthlyRate(1.004);
  };
  for (TRetireTaxMethod method : {rtmTaxWise, rtmFlatTax}) {
    Calcs->Settings().SetTaxMethod(method);
    for (int variant : {0, 1})
      for (int count : {12, 7, 1, 0, -3})
        for (int held : {0, 1, 2}) {
          SCOPED_TRACE(std::to_string(static_cast<int>(method)) + " variant " + std::to_string(variant) + " count " +
                       std::to_string(count) + " held " + std::to_string(held));
          TRetireValuesTimePeriod source(&Calcs->ActMgr());
          fill(source, variant);
          TRetireValuesTimePeriod byTwo(&Calcs->ActMgr());
          TRetireValuesTimePeriod byOne(&Calcs->ActMgr());
          // What the average held before: nothing, a longer list with its
          // own tier lines, a shorter one.
          for (TRetireValuesTimePeriod* average : {&byTwo, &byOne}) {
            if (held == 1) fill(*average, 1 - variant);
            if (held == 2)
              average->AddAccount(&third, rartRequired, Currency(1), Currency(1), Currency(1), Currency(), Currency(2),
                                  Currency());
          }
          byTwo.Assign(source);
          byTwo.AverageValues(count);
          byOne.AssignAveraged(source, count);
          EXPECT_EQ(PeriodFigures(byOne, acts), PeriodFigures(byTwo, acts));
        }
    // A period made the average of itself is averaged in place.
    TRetireValuesTimePeriod self(&Calcs->ActMgr());
    TRetireValuesTimePeriod expected(&Calcs->ActMgr());
    fill(self, 1);
    fill(expected, 1);
    self.AssignAveraged(self, 3);
    expected.AverageValues(3);
    EXPECT_EQ(PeriodFigures(self, acts), PeriodFigures(expected, acts));
  }
}

// The entries with sums are averaged after the copy, those past the room
// kept for them as they are copied: either way as the copy averaged.
TEST_F(PeriodTest, AnAverageOfMoreEntriesWithSumsThanItKeepsRoomForIsTheCopyAveraged) {
  std::vector<TRetireAccount*> acts;
  for (int i = 0; i < 70; ++i) acts.push_back(&AddIncome(Currency(), "Act " + std::to_string(i)));
  for (const int withSums : {63, 64, 65, 70}) {
    SCOPED_TRACE(withSums);
    TRetireValuesTimePeriod source(&Calcs->ActMgr());
    source.Initialize(D(2031, 12, 1), TRetirementStatusSet{csClient}, itpFirstRetired);
    for (int i = 0; i < 70; ++i) {
      // The first ones with sums in odd cents to round, the rest with balances only.
      const Currency amount = i < withSums ? Currency(100.07 + i) : Currency();
      source.AddAccount(acts[static_cast<size_t>(i)], i % 2 ? rartRequired : rartRestrictedNeed, amount, Currency(),
                        amount, Currency(), Currency(1000 + i), Currency());
    }
    TRetireValuesTimePeriod byTwo(&Calcs->ActMgr());
    TRetireValuesTimePeriod byOne(&Calcs->ActMgr());
    byTwo.Assign(source);
    byTwo.AverageValues(7);
    byOne.AssignAveraged(source, 7);
    EXPECT_EQ(PeriodFigures(byOne, acts), PeriodFigures(byTwo, acts));
  }
}

// An average's entries are made from its source when first read: whatever
// happens to the source, the average, or a copy or an average of it, first
// read after that is what the copy averaged at once made.
TEST_F(PeriodTest, AnAverageReadLaterIsItsSourceAveragedAsItStoodThen) {
  TRecordingAct& other = AddIncome(Currency(), "Pension");
  const std::vector<TRetireAccount*> acts{&Act, &other};
  const auto fill = [&](TRetireValuesTimePeriod& aPeriod, double aCents) {
    aPeriod.Initialize(D(2031, 12, 1), TRetirementStatusSet{csClient}, itpFirstRetired);
    aPeriod.SetNeed(csClient, Currency(1200.07));
    TTaxBracketTiers tiers;
    tiers.Add(0.12, 0.12, Currency(33.33 + aCents), Currency(4.45));
    tiers.Add(0.22, 0.22, Currency(10.01), Currency(2.83 + aCents));
    aPeriod.AddAccount(&Act, rartRequired, Currency(100.01 + aCents), Currency(100.01), Currency(78.01), Currency(),
                       Currency(5000), Currency(10), &tiers);
    aPeriod.AddAccount(&other, rartRMDRequirements, Currency(1000.03), Currency(1000.03), Currency(955.55 + aCents),
                       Currency(44.49), Currency(70), Currency(1));
  };
  using TPeriod = TRetireValuesTimePeriod;
  struct TChange {
    const char* Name;
    std::function<void(std::unique_ptr<TPeriod>& aSource, TPeriod& aOther)> Change;
  };
  const TChange changes[] = {
      {"nothing", [](auto&, TPeriod&) {}},
      {"the source only read and copied", [](auto& aSource, TPeriod& aOther) { aOther.Assign(*aSource); }},
      {"the source adds another period", [](auto& aSource, TPeriod& aOther) { aSource->AddValues(aOther); }},
      {"the source books a payment",
       [&](auto& aSource, TPeriod&) {
         aSource->AddAccount(&other, rartRequired, Currency(9.99), Currency(9.99), Currency(9.99), Currency(),
                             Currency(1), Currency());
       }},
      {"the source's entries changed as handed out",
       [&](auto& aSource, TPeriod&) { aSource->Accounts().UpdateBalance(&Act, Currency(7)); }},
      {"the source's account taken out", [&](auto& aSource, TPeriod&) { aSource->RemoveAccount(&Act); }},
      {"the source averaged in place", [](auto& aSource, TPeriod&) { aSource->AverageValues(3); }},
      {"the source copied over", [](auto& aSource, TPeriod& aOther) { aSource->Assign(aOther); }},
      {"the source emptied", [](auto& aSource, TPeriod&) { aSource->Clear(); }},
      {"the source made new", [](auto& aSource, TPeriod&) { aSource->ResetToNew(); }},
      {"the source gone", [](auto& aSource, TPeriod&) { aSource.reset(); }},
      {"the source averaged again into another",
       [](auto& aSource, TPeriod& aOther) { aOther.AssignAveraged(*aSource, 5); }},
      {"the source averaged from another", [](auto& aSource, TPeriod& aOther) { aSource->AssignAveraged(aOther, 2); }},
  };
  enum TRead { kAtOnce, kThroughACopy, kThroughAnAverage };
  for (TRetireTaxMethod method : {rtmTaxWise, rtmFlatTax}) {
    Calcs->Settings().SetTaxMethod(method);
    for (const TChange& c : changes)
      for (const TRead read : {kAtOnce, kThroughACopy, kThroughAnAverage}) {
        SCOPED_TRACE(std::string(c.Name) + " method " + std::to_string(static_cast<int>(method)) + " read " +
                     std::to_string(static_cast<int>(read)));
        auto source = std::make_unique<TPeriod>(&Calcs->ActMgr());
        fill(*source, 0.03);
        TPeriod otherPeriod(&Calcs->ActMgr());
        fill(otherPeriod, 0.05);
        TPeriod expected(&Calcs->ActMgr());
        expected.Assign(*source);
        expected.AverageValues(7);
        TPeriod average(&Calcs->ActMgr());
        average.AssignAveraged(*source, 7);
        c.Change(source, otherPeriod);
        TPeriod copy(&Calcs->ActMgr());
        TPeriod expectedCopy(&Calcs->ActMgr());
        if (read == kThroughACopy) {
          copy.Assign(average);
          expectedCopy.Assign(expected);
        } else if (read == kThroughAnAverage) {
          copy.AssignAveraged(average, 3);
          expectedCopy.Assign(expected);
          expectedCopy.AverageValues(3);
        }
        if (read != kAtOnce) EXPECT_EQ(PeriodFigures(copy, acts), PeriodFigures(expectedCopy, acts));
        EXPECT_EQ(PeriodFigures(average, acts), PeriodFigures(expected, acts));
      }
  }
  // The average itself changed before its first read: added to, copied
  // over, emptied, made new, averaged again, its account taken out.
  const std::function<void(TPeriod&, TPeriod&)> ownChanges[] = {
      [](TPeriod& aAverage, TPeriod& aOther) { aAverage.AddValues(aOther); },
      [](TPeriod& aAverage, TPeriod& aOther) { aAverage.Assign(aOther); },
      [](TPeriod& aAverage, TPeriod&) { aAverage.Clear(); },
      [](TPeriod& aAverage, TPeriod&) { aAverage.ResetToNew(); },
      [](TPeriod& aAverage, TPeriod&) { aAverage.AverageValues(2); },
      [](TPeriod& aAverage, TPeriod& aOther) { aAverage.AssignAveraged(aOther, 4); },
      [&](TPeriod& aAverage, TPeriod&) { aAverage.RemoveAccount(&other); },
  };
  for (size_t i = 0; i < std::size(ownChanges); ++i) {
    SCOPED_TRACE("the average's own change " + std::to_string(i));
    TPeriod source(&Calcs->ActMgr());
    fill(source, 0.03);
    TPeriod otherPeriod(&Calcs->ActMgr());
    fill(otherPeriod, 0.05);
    TPeriod expected(&Calcs->ActMgr());
    expected.Assign(source);
    expected.AverageValues(7);
    ownChanges[i](expected, otherPeriod);
    TPeriod average(&Calcs->ActMgr());
    average.AssignAveraged(source, 7);
    ownChanges[i](average, otherPeriod);
    // The source changed after the average's own change leaves it as it is.
    source.Clear();
    EXPECT_EQ(PeriodFigures(average, acts), PeriodFigures(expected, acts));
  }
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
