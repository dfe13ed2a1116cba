// The retirement-years grid's value objects and its data sources, over a
// small list of crafted periods (each case sets just what it reads) and over
// a real projection of the engine's test household.
#include <gtest/gtest.h>

#include "engine/annual_taxation_items.h"
#include "engine/retire_values_time_periods.h"
#include "engine/engine_fixture.h"
#include "gap_core/results/retire_grid_data_sources.h"
#include "gap_core/results/retire_grid_options.h"
#include "gap_core/results/retire_grid_values.h"
#include "model/income_need/budget_needs.h"

namespace kivu::test {
namespace {

class RetireGridValues : public ::testing::Test, public TEngineHousehold {
protected:
  TRetireValuesTimePeriods Years{rmtAnnualTotal, &Calcs->ActMgr(), nullptr};
  TRecordingAct& Pension = AddIncome(Currency(1000), "Pension");
  TRecordingAct& Savings = AddIncome(Currency(0), "Savings");

  TRetireValuesTimePeriod& AddYear(int aYear) {
    return *Years.Add(D(aYear, 12, 31), TRetirementStatusSet{csClient}, itpBothRetired);
  }
};

// One period read by every kind of value object: what the cell shows.
TEST_F(RetireGridValues, EachValueObjectAnswersItsCell) {
  TRetireValuesTimePeriod& y = AddYear(2030);
  y.SetAge(csClient, 70.999);
  y.SetAge(csSpouse, 0);
  y.SetNeed(csClient, Currency(3800));
  y.CustomExpenses().Add(7, cettNotTaxed, Currency(1200));
  // The pension pays 500 and holds a negative ordinary balance and a
  // negative alternate balance; the savings account has no entry at all.
  y.AddAccount(&Pension, rartRequired, Currency(500), Currency(500), Currency(500), Currency(), Currency(-40),
               Currency(-5));

  auto none = TRetireLifeExpectAgeFunction();
  struct Case {
    const char* Name;
    std::unique_ptr<TRetireGridValueBase> Object;
    Variant Expected;
  };
  std::vector<Case> cases;
  auto add = [&cases](const char* aName, TRetireGridValueBase* aObject, Variant aExpected) {
    cases.push_back({aName, std::unique_ptr<TRetireGridValueBase>(aObject), std::move(aExpected)});
  };
  add("age cut to two decimals", new TRetireGridHeaderClientAge(&Years, nullptr, 2, [] { return 90.0; }, none),
      "70.99");
  add("spouse age without a spouse", new TRetireGridHeaderSpouseAge(&Years, nullptr, 1, [] { return 90.0; }, none),
      "--");
  add("need less special expenses", new TRetireGridHeaderTotalNeedWithoutExcess(&Years, nullptr, false),
      Currency(3800));
  add("need with special expenses", new TRetireGridHeaderTotalNeedWithoutExcess(&Years, nullptr, true),
      Currency(5000));
  add("special expenses", new TRetireGridHeaderTotalCustomExpenses(&Years, nullptr), Currency(1200));
  add("one special expense", new TRetireGridHeaderCustomExpense(&Years, nullptr, 7), Currency(1200));
  add("another special expense", new TRetireGridHeaderCustomExpense(&Years, nullptr, 8), Variant());
  add("spouse need of 0", new TRetireGridHeaderSpouseNeed(&Years, nullptr), Variant());
  add("account income", new TRetireGridActIncome(&Pension, &Years, nullptr), Currency(500));
  add("negative ordinary balance", new TRetireGridActBalance(&Pension, &Years, nullptr), Currency(-40));
  add("negative alternate balance", new TRetireGridActAltBalance(&Pension, &Years, nullptr), Variant());
  add("income without an entry", new TRetireGridActIncome(&Savings, &Years, nullptr), Variant());
  add("balance without an entry", new TRetireGridActBalance(&Savings, &Years, nullptr), Variant());
  add("alternate balance without an entry", new TRetireGridActAltBalance(&Savings, &Years, nullptr), Variant());
  add("total income", new TRetireGridTotalIncome(&Years, nullptr), Currency(500));
  add("taxes paid of 0", new TRetireGridTotalTaxesPaid(&Years, nullptr), Variant());
  add("percent taxed of 0 shows", new TRetireGridPercentTaxed(&Years, nullptr), 0.0);
  add("year", new TRetireGridHeaderYear(&Years, nullptr), 2030);

  TRetireGridBaseColumns list;
  for (Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Object->Init(list);
    EXPECT_EQ(c.Object->GetValue(0), c.Expected) << AssignVarStr(c.Object->GetValue(0));
  }
}

TEST_F(RetireGridValues, AgesAreCutAndStopAtTheLifeExpectancy) {
  TRetireValuesTimePeriod& y = AddYear(2030);
  y.SetAge(csClient, 66.0);
  auto list = std::make_unique<TRetireGridBaseColumns>();
  auto* both = list->Add<TRetireGridHeaderClientSpouseAge>(&Years, nullptr, 1, [] { return 90.0; },
                                                            TRetireLifeExpectAgeFunction());
  auto* client = list->Add<TRetireGridHeaderClientAge>(&Years, nullptr, 1, [] { return 65.5; },
                                                       TRetireLifeExpectAgeFunction());
  list->Init1();
  EXPECT_EQ(both->GetValue(0), Variant("66.0/--"));
  EXPECT_EQ(client->GetValue(0), Variant("--"));  // beyond the life expectancy
  EXPECT_EQ(both->Index(), 0);
  EXPECT_EQ(client->Index(), 1);
  TRetireGridHeaderClientAge plain(&Years, nullptr, 1, {}, {});
  EXPECT_EQ(plain.AgeText(64.99, 0), "64.9");
  EXPECT_EQ(plain.AgeText(0, 0), "--");
}

TEST_F(RetireGridValues, AnIndexOutsideThePeriodsNamesTheColumn) {
  AddYear(2030);
  TRetireGridActIncome income(&Pension, &Years, nullptr);
  EXPECT_EQ(income.GetValue(3), Variant("Act Income (Pension; Class: TRetireGridActIncome) [index: 3]"));
  TRetireGridHeaderYear year(&Years, nullptr);
  EXPECT_EQ(year.GetValue(-1), Variant("Yeaar [index: -1]"));
  TRetireGridActAltBalance alt(&Pension, &Years, nullptr);
  EXPECT_TRUE(alt.GetValue(5).IsEmpty());
}

TEST_F(RetireGridValues, IncomeTypesReadBackFromTheirSets) {
  TRetireGridActIncome income(&Pension, &Years, nullptr);
  EXPECT_EQ(income.IncomeType(), gaitIncome);
  for (TGridActIncomeType t : {gaitTxOnly, gaitIncomeAndTx, gaitIncome}) {
    income.SetIncomeType(t);
    EXPECT_EQ(income.IncomeType(), t);
  }
  income.SetIncludeTypes({rartRequired});
  income.SetExcludeTypes({});
  EXPECT_EQ(income.IncomeType(), gaitCustom);
  income.SetIncomeType(gaitCustom);
  EXPECT_EQ(income.IncludeTypes(), TRetireAccountRequestTypeSet{rartRequired});
  TRetireGridActRequestIncome request(&Pension, &Years, nullptr);
  EXPECT_EQ(request.IncludeTypes(), TRetireAccountRequestTypeSet{rartRequired});
  TRetireGridActNonRequestIncome other(&Pension, &Years, nullptr);
  EXPECT_EQ(other.ExcludeTypes(), TRetireAccountRequestTypeSet{rartRequired});
}

TEST_F(RetireGridValues, TheListsTaxTypeReachesAccountAndSideFundIncomeOnly) {
  TRetireGridBaseColumns list;
  EXPECT_EQ(list.Values(), nullptr);
  auto* income = list.Add<TRetireGridActIncome>(&Pension, &Years, nullptr);
  auto* side = list.Add<TRetireGridSideFundIncome>(&Calcs->RetireValues().SideFundAct(), &Years, nullptr);
  auto* total = list.Add<TRetireGridTotalIncome>(&Years, nullptr);
  list.SetTaxType(rittPreTax);
  EXPECT_EQ(income->TaxType(), rittPreTax);
  EXPECT_EQ(side->TaxType(), rittPreTax);
  EXPECT_EQ(total->TaxType(), rittAfterTax);
  TRetireValuesTimePeriods other{rmtAnnualTotal, &Calcs->ActMgr(), nullptr};
  list.SetValues(&other);
  EXPECT_EQ(list.Values(), &other);
  EXPECT_EQ(total->RetireValues(), &other);
}

// ---- Data sources ----

TEST_F(RetireGridValues, TheMainSourcePushesItsSettingsAndReloadsOnChangeOnly) {
  TRetireGridBaseColumns list;
  TMonthlyValueDataSource source(list);
  EXPECT_EQ(source.RecordCount(), 0);  // no columns, no period list
  auto* income = list.Add<TRetireGridActIncome>(&Pension, nullptr, nullptr);
  auto* total = list.Add<TRetireGridTotalIncome>(nullptr, nullptr);
  EXPECT_EQ(source.RecordCount(), 0);  // before the first period list
  int reloads = 0;
  source.AddDataChangedListener([&reloads] { ++reloads; });
  AddYear(2030);
  AddYear(2031);
  source.SetColumnData(&Years);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(source.RecordCount(), 2);
  source.SetTaxType(rittAfterTax);  // unchanged
  source.SetIncludeExcessIncome(true);
  EXPECT_EQ(reloads, 1);
  source.SetTaxType(rittPreTax);
  source.SetIncomeTypes(gaitIncomeAndTx);
  EXPECT_EQ(reloads, 3);
  EXPECT_EQ(income->TaxType(), rittPreTax);
  EXPECT_EQ(income->IncomeType(), gaitIncomeAndTx);
  EXPECT_EQ(total->TaxType(), rittPreTax);
  source.SetActive(true);
  EXPECT_EQ(reloads, 4);
  source.SetActive(false);
  EXPECT_EQ(reloads, 4);
  EXPECT_EQ(source.GetItemHandle(1), reinterpret_cast<griddata::ItemHandle>(total));
  EXPECT_EQ(source.GetItemHandle(2), 0);
  EXPECT_EQ(source.GetValue(0, source.GetItemHandle(1)), Variant());
}

TEST_F(RetireGridValues, DetailSourcesReadTheMasterPeriodAndNothingOutsideIt) {
  TRetireGridBaseColumns list;
  list.Add<TRetireGridHeaderYear>(&Years, nullptr);
  TMonthlyValueDataSource master(list);
  TRetireValuesTimePeriod& y = AddYear(2030);
  y.BudgetItems().Add(rbpEssential, rbcHousing, TRetireBudgetDescrip{}, "Rent", Currency(900));
  y.ActTaxes().Add(&Pension, Currency(500), Currency(500), Currency(440), Currency(60), Currency(), 12);
  TMonthlyBudgetDataSource budget(master);
  TActTaxesDataSource taxes(master);
  TActTransferDS transfers(master);
  TAnnualTaxationItems noYears(&Calcs->ActMgr());
  TTaxBracketDataSource brackets(master, &noYears);

  {
    griddata::MasterRecordScope scope(budget, 0);
    ASSERT_EQ(budget.RecordCount(), 1);
    const griddata::RecordHandle rent = budget.GetRecordHandle(0);
    EXPECT_EQ(budget.GetValue(rent, 1), Variant("Rent"));
    EXPECT_EQ(budget.GetValue(rent, 2), Variant(Currency(900)));
    EXPECT_TRUE(budget.GetValue(rent, 3).IsEmpty());  // no important value: empty, not 0
    EXPECT_TRUE(budget.GetValue(0, 2).IsEmpty());
  }
  {
    griddata::MasterRecordScope scope(taxes, 0);
    ASSERT_EQ(taxes.RecordCount(), 1);
    EXPECT_EQ(taxes.GetValue(taxes.GetRecordHandle(0), 3), Variant(Currency(60)));
  }
  {
    griddata::MasterRecordScope scope(brackets, 0);
    EXPECT_EQ(brackets.RecordCount(), 0);  // the year has no taxation item
  }
  // A master row beyond the periods has no detail at all.
  for (const griddata::GridDataSource* s :
       std::initializer_list<const griddata::GridDataSource*>{&budget, &taxes, &transfers, &brackets}) {
    griddata::MasterRecordScope scope(*s, 5);
    EXPECT_EQ(s->RecordCount(), 0);
    EXPECT_EQ(s->GetRecordHandle(0), 0);
  }
}

// ---- Option rules ----

TEST(RetireGridOptions, TheIncomeTaxTypeAndTheSpecialExpenseChoices) {
  EXPECT_EQ(GetIncomeTaxType(rtmNone, true), rittAfterTax);
  EXPECT_EQ(GetIncomeTaxType(rtmTaxWise, true), rittPreTax);
  EXPECT_EQ(GetIncomeTaxType(rtmFlatTax, false), rittAfterTax);

  const TSpecialExpenseChoices apart = UpdateSpecialExpenseChoices(false, false, sseInIneed);
  EXPECT_EQ(apart.Value, sseSingleColumn);
  ASSERT_EQ(apart.Entries.size(), 2u);
  EXPECT_EQ(apart.Entries.front().first, "Single Column");
  const TSpecialExpenseChoices one = UpdateSpecialExpenseChoices(true, false, sseColumnPerExpense);
  EXPECT_EQ(one.Value, sseColumnPerExpense);
  ASSERT_EQ(one.Entries.size(), 3u);
  EXPECT_EQ(one.Entries.front(), (std::pair<std::string, int>{"Include with Need", 0}));
  EXPECT_EQ(UpdateSpecialExpenseChoices(false, true, sseInIneed).Value, sseInIneed);
}

// ---- A real projection ----

TEST_F(RetireGridValues, AProjectionsYearsShowThePensionAndTheShortfall) {
  TRetireValuesTimePeriods& years = Values().AnnualValues();
  ASSERT_GT(years.Count(), 2);
  TRetireGridBaseColumns list;
  auto* income = list.Add<TRetireGridActIncome>(&Pension, &years, nullptr);
  auto* total = list.Add<TRetireGridTotalIncome>(&years, nullptr);
  auto* shortfall = list.Add<TRetireGridShortfall>(&years, nullptr);
  TMonthlyValueDataSource source(list);
  source.SetColumnData(&years);
  EXPECT_EQ(source.RecordCount(), years.Count());
  const int full = 2;  // a whole year of retirement
  const Variant paid = source.GetValue(full, source.GetItemHandle(0));
  EXPECT_EQ(paid, Variant(Currency(12000)));
  EXPECT_EQ(total->GetValue(full), paid);
  // The need less what the accounts paid.
  EXPECT_EQ(shortfall->GetValue(full), Variant(years[full]->TotalNeed() - Currency(12000)))
      << AssignVarStr(shortfall->GetValue(full)) << " need " << years[full]->TotalNeed().ToDouble();
  EXPECT_EQ(income->GetValue(full), years[full]->IncomeByAccount(&Pension, {}, {rartTransfer}, rittAfterTax, true));
}

}  // namespace
}  // namespace kivu::test
