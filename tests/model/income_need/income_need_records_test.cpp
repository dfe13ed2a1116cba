#include "model/income_need/income_need_list.h"

#include <gtest/gtest.h>

#include "model/tax/retire_act_tax.h"
#include "shared/month_boundaries.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

void MonthEnds(TRetireIncomeNeeds& aList, TDateTime aFirst, int aCount) {
  TDateTime d = aFirst;
  for (int i = 0; i < aCount; ++i, d = NextMonthLastDay(1, d)) aList.Add(d, {csClient}, itpBothRetired);
}

TEST(IncomeNeedRecordsTest, DaysSinceThePreviousRecord) {
  TRetireIncomeNeeds list(rmtMonthly, nullptr, nullptr);
  EXPECT_EQ(list.ItemClassName(), "TRetireIncomeNeed");
  EXPECT_EQ(list.Add(D(2031, 1, 31), {}, itpFirstRetired)->Days(), 0);
  EXPECT_EQ(list.Add(D(2031, 2, 28), {}, itpFirstRetired)->Days(), 28);
  EXPECT_EQ(list.Add(D(2031, 3, 31), {}, itpFirstRetired)->Days(), 31);
  EXPECT_EQ(list.Add(D(2031, 3, 31), {}, itpFirstRetired)->Days(), 0);
  EXPECT_EQ(list.Add(D(2031, 3, 1), {}, itpFirstRetired)->Days(), 0);
  // Mid-month retirement: the first month end follows 16 days later.
  TRetireIncomeNeeds mid(rmtMonthly, nullptr, nullptr);
  mid.Add(D(2030, 3, 15), {csClient}, itpFirstRetired);
  EXPECT_EQ(mid.Add(D(2030, 3, 31), {csClient}, itpFirstRetired)->Days(), 16);
  const TRetireIncomeNeed& r = *mid[1];
  EXPECT_EQ(r.Year(), 2030);
  EXPECT_EQ(r.Month(), 3);
  EXPECT_EQ(r.CalendarMonth(), moMarch);
  EXPECT_FALSE(r.LeapYear());
  EXPECT_EQ(r.Config(), &mid.Config());
  EXPECT_EQ(r.NumberOfMonths(), 1);
}

TEST(IncomeNeedRecordsTest, RetiredDatesComeFromTheFirstRetiredRecords) {
  TRetireIncomeNeeds list(rmtAnnualTotal, nullptr, nullptr);
  EXPECT_EQ(list.ClientRetiredDate(), -1);
  list.Add(D(2030, 1, 31), {csSpouse}, itpFirstRetired);
  list.Add(D(2030, 2, 28), rsBothRetired, itpBothRetired);
  list.Add(D(2030, 3, 31), rsBothRetired, itpBothRetired);
  EXPECT_EQ(list.SpouseRetiredDate(), D(2030, 1, 31));
  EXPECT_EQ(list.ClientRetiredDate(), D(2030, 2, 28));
  EXPECT_EQ(list.MoneyType(), rmtAnnualTotal);
  list.Clear();
  list.Add(D(2031, 1, 31), {}, itpFirstRetired);
  EXPECT_EQ(list.ClientRetiredDate(), -1);
}

TEST(IncomeNeedRecordsTest, YearIndexAndDateSearch) {
  TRetireIncomeNeeds list(rmtMonthly, nullptr, nullptr);
  MonthEnds(list, D(2030, 12, 31), 25);
  ASSERT_EQ(list[24]->Date(), D(2032, 12, 31));
  list.UpdateAnnualIndexes();
  const TRetireYearIndexes& idx = list.AnnualIndexes();
  ASSERT_EQ(idx.Count(), 3);
  EXPECT_EQ(idx[0]->Year(), 2030);
  EXPECT_EQ(idx[0]->StartIdx(), 0);
  EXPECT_EQ(idx[0]->EndIdx(), 0);
  EXPECT_EQ(idx[1]->Year(), 2031);
  EXPECT_EQ(idx[1]->StartIdx(), 1);
  EXPECT_EQ(idx[1]->EndIdx(), 12);
  EXPECT_EQ(idx[2]->StartIdx(), 13);
  EXPECT_EQ(idx[2]->EndIdx(), 24);

  EXPECT_EQ(list.IndexOfDate(D(2030, 12, 31)), 0);
  EXPECT_EQ(list.IndexOfDate(D(2032, 12, 31)), 24);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(list.IndexOfDate(list[i]->Date()), i);
  EXPECT_EQ(list.IndexOfDate(D(2031, 6, 15)), -1);
  EXPECT_EQ(list.IndexOfDate(D(2030, 1, 31)), -1);
  EXPECT_EQ(list.IndexOfDate(D(2033, 1, 31)), -1);
  EXPECT_EQ(list.ByDate(D(2031, 2, 28)), list[2]);
  EXPECT_EQ(list.ByDate(D(2031, 2, 27)), nullptr);

  TRetireIncomeNeeds empty(rmtMonthly, nullptr, nullptr);
  empty.UpdateAnnualIndexes();
  EXPECT_EQ(empty.AnnualIndexes().Count(), 0);
  EXPECT_EQ(empty.IndexOfDate(D(2030, 1, 31)), -1);
}

TEST(IncomeNeedRecordsTest, TotalsSumsAndAverages) {
  TRetireIncomeNeed r;
  r.SetNeed(csClient, Currency(1000));
  r.SetNeed(csSpouse, Currency(500));
  r.BudgetItems().Add(rbpEssential, rbcHousing, rbdUtilities, "Power", Currency(200));
  r.CustomExpenses().Add(3, cettTaxed, Currency(50));
  r.CustomExpenses().Add(4, cettNotTaxed, Currency(25));
  EXPECT_EQ(r.BudgetedNeed(), Currency(200));
  EXPECT_EQ(r.TotalNeed(), Currency(1775));

  r.AverageValues(0);
  EXPECT_EQ(r.TotalNeed(), Currency(1775));
  r.AverageValues(12);
  EXPECT_EQ(r.GetNeed(csClient), Currency(83.33));
  EXPECT_EQ(r.GetNeed(csSpouse), Currency(41.67));
  EXPECT_EQ(r.BudgetItems().TotalNeed(), Currency(16.67));
  EXPECT_EQ(r.CustomExpenses().GetExpense(3, cettTaxed), Currency(4.17));

  TRetireIncomeNeed sum;
  sum.AddValues(r);
  sum.AddValues(r);
  EXPECT_EQ(sum.NumberOfMonths(), 3);
  EXPECT_EQ(sum.GetNeed(csClient), Currency(166.66));
  EXPECT_EQ(sum.CustomExpenses().Count(), 2);
  EXPECT_EQ(sum.CustomExpenses().GetExpense(3, cettTaxed), Currency(8.34));
}

TEST(IncomeNeedRecordsTest, AssignAndClear) {
  TRetireIncomeNeeds list(rmtMonthly, nullptr, nullptr);
  MonthEnds(list, D(2031, 1, 31), 2);
  TRetireIncomeNeed& src = *list[1];
  src.SetAge(csClient, 66.5);
  src.SetEOYAge(csSpouse, 64);
  src.SetYearsRetired(csClient, 1.5);
  src.SetEOYDate(D(2031, 12, 31));
  src.SetAlive(csClient, true);
  src.SetNeed(csClient, Currency(10));
  src.ActTaxes().Add(nullptr, Currency(1), Currency(1), Currency(1), Currency(1), Currency(0), 22);
  TRetireIncomeNeed dest;
  dest.Assign(src);
  EXPECT_EQ(dest.Date(), D(2031, 2, 28));
  EXPECT_EQ(dest.Days(), 0);
  EXPECT_EQ(dest.GetAge(csClient), 66.5);
  EXPECT_EQ(dest.GetEOYAge(csSpouse), 64);
  EXPECT_EQ(dest.GetYearsRetired(csClient), 0);
  EXPECT_EQ(dest.EOYDate(), 0);
  EXPECT_EQ(dest.CalendarMonth(), moJanuary);
  EXPECT_TRUE(dest.GetAlive(csClient));
  EXPECT_EQ(dest.RetireStatus(), TRetirementStatusSet{csClient});
  EXPECT_EQ(dest.ActTaxes().Count(), 1);

  dest.Clear();
  EXPECT_EQ(dest.Date(), 0);
  EXPECT_EQ(dest.GetAge(csClient), 0);
  EXPECT_EQ(dest.GetEOYAge(csSpouse), 64);
  EXPECT_TRUE(dest.GetAlive(csSpouse));
  EXPECT_EQ(dest.RetireStatus(), rsBothRetired);
  EXPECT_EQ(dest.ActTaxes().Count(), 0);
  EXPECT_EQ(dest.TotalNeed(), Currency(0));
}

TEST(IncomeNeedRecordsTest, CustomExpenseValuesMergeByIDAndTaxType) {
  TRetireCustomExpenseItems items;
  items.Add(7, cettTaxed, Currency(10));
  items.Add(7, cettTaxed, Currency(5));
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(items.GetExpense(7, cettTaxed), Currency(15));
  items.Add(7, cettNotTaxed, Currency(5));
  EXPECT_EQ(items.Count(), 2);
  items.Add(8, cettNotTaxed, Currency(1));
  EXPECT_EQ(items.GetByID(7), Currency(20));
  EXPECT_EQ(items.GetExpense(cettNotTaxed), Currency(6));
  EXPECT_EQ(items.TotalExpense(), Currency(21));
  EXPECT_EQ(items.IndexOf(9, cettTaxed), -1);
  EXPECT_EQ(items.GetExpense(9, cettTaxed), Currency(0));
  TRetireCustomExpenseItems copy;
  copy.Assign(items);
  copy.Add(copy);
  EXPECT_EQ(copy.TotalExpense(), Currency(42));
}

}  // namespace
}  // namespace kivu
