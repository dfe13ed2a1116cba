#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/accum/accum_fixture.h"
#include "model/accounts/account_rule_links.h"
#include "model/accum/accum_last_data.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/contrib/retire_fund_types.h"
#include "model/income/person_income_history.h"
#include "model/income/person_paychecks.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::AccumFixture;
using test::D;
using test::TTestAccumulator;

// The clock stands at 15 June 2025: the balance date is 14 June 2025.
class RetireBalanceTest : public AccumFixture, public ::testing::Test {
protected:
  TAnnualContribInfo Limits;
  TTestAccumulator* Accum = nullptr;
  std::unique_ptr<TCashCalcRetireBalance> Calc;

  RetireBalanceTest() {
    Client->SetPayrollIncome(5000);
    Accum = &AddAccumulator(&Limits);
    Calc = std::make_unique<TCashCalcRetireBalance>(&Act(0), &Limits);
    Calc->SetPerson(Client.get());
  }
  // Retires at the end of the first month aMonth at which the client is aAge
  // (the client was born in July 1970).
  void RetireAt(int aAge, int aMonth) {
    Client->SetRetireAgeInt(aAge);
    Client->SetRetireMonth(aMonth);
  }
  std::span<TAccumDate> Run() {
    Act(0).PreRetireValues().Clear();
    Calc->Calculate(List);
    return Calc->Dates();
  }
};

TEST_F(RetireBalanceTest, YearlyCalendarNumbersEveryPeriodAsCheckOneAndEndsAtRetirement) {
  Calc->SetPayPerYear(1);  // the client is paid monthly: a generic calendar
  RetireAt(55, 6);
  ASSERT_EQ(Client->RetireDate(), D(2026, 6, 30));
  auto dates = Run();
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_EQ(dates[0].Date, D(2025, 6, 14));
  EXPECT_EQ(dates[0].Number, 1);
  EXPECT_EQ(dates[1].Date, D(2025, 12, 31));
  EXPECT_EQ(dates[1].PaycheckNo, 1);
  EXPECT_TRUE(dates[1].FirstInMonth);
  EXPECT_FALSE(dates[1].FirstInYear);  // the opening entry was in 2025 too
  EXPECT_TRUE(dates[1].LastInYear);
  EXPECT_TRUE(dates[2].FirstInMonth);
  EXPECT_TRUE(dates[2].FirstInYear);
  EXPECT_EQ(dates[1].Salary, Currency(5000));  // from yesterday: the payroll income
  // The next pay date (31 December 2026) lies past retirement.
  EXPECT_EQ(dates[2].Date, D(2026, 6, 30));
  EXPECT_FALSE(dates[2].HasDeposit);
  EXPECT_EQ(dates[2].Salary, Currency());
  EXPECT_EQ(dates[2].PaycheckNo, 0);
  EXPECT_TRUE(dates[2].IsLastDate);
  EXPECT_EQ(dates[2].Days, 181);
  EXPECT_EQ(dates[2].PrevDate, D(2025, 12, 31));
  EXPECT_EQ(dates[2].NextDate, D(2026, 12, 31));
  EXPECT_EQ(Calc->EndDate(), D(2026, 6, 30));
  EXPECT_EQ(Calc->Age50Year(), 2020);
  EXPECT_EQ(Calc->Age63Year(), 2033);
}

TEST_F(RetireBalanceTest, MonthlyCalendarWithARetirementOnAPayDate) {
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(55, 2);
  auto dates = Run();
  ASSERT_EQ(dates.size(), 10u);  // the opening entry and June to February
  EXPECT_EQ(dates[1].Date, D(2025, 6, 30));
  EXPECT_EQ(dates[1].PaycheckNo, 6);
  EXPECT_EQ(dates[1].Days, 16);
  EXPECT_EQ(dates[7].Date, D(2025, 12, 31));
  EXPECT_TRUE(dates[7].LastInYear);
  EXPECT_EQ(dates[7].YTDSalary, Currency(35000));
  EXPECT_EQ(dates[8].PaycheckNo, 1);
  EXPECT_TRUE(dates[8].FirstInYear);
  EXPECT_EQ(dates[8].YTDSalary, Currency(5000));
  EXPECT_EQ(dates[8].MTDSalary, Currency(5000));
  const TAccumDate& last = dates[9];
  EXPECT_EQ(last.Date, D(2026, 2, 28));
  EXPECT_TRUE(last.HasDeposit);
  EXPECT_EQ(last.Salary, Currency(5000));
  EXPECT_TRUE(last.IsLastDate);
  EXPECT_EQ(last.NextDate, D(2026, 3, 31));
  EXPECT_EQ(last.NextQuarter, 1);
  EXPECT_FALSE(last.LastInYear);
}

TEST_F(RetireBalanceTest, CalendarEndingOnTheLastDayOfTheYearLooksIntoTheNextYear) {
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(56, 12);
  auto dates = Run();
  const TAccumDate& last = dates.back();
  EXPECT_EQ(last.Date, D(2026, 12, 31));
  EXPECT_TRUE(last.HasDeposit);
  EXPECT_EQ(last.NextDate, D(2027, 1, 31));
  EXPECT_EQ(last.NextYear, 2027);
  EXPECT_TRUE(last.LastInYear);
}

TEST_F(RetireBalanceTest, RaisesAndAdditionalIncomeOfAGenericCalendar) {
  Client->SetPayPerYear(26);
  Client->SetRaises(3);
  Client->SetRaiseCheckNo(3);  // the person's 3rd pay is in this calendar's 2nd month
  Client->SetAddIncome(100);
  Client->AddIncomeChecks().Add(3);
  Calc->SetPayPerYear(12);
  RetireAt(55, 4);
  auto dates = Run();
  ASSERT_EQ(dates.size(), 12u);
  EXPECT_EQ(dates[1].Salary, Currency(5000));  // June 2025
  EXPECT_EQ(dates[8].Date, D(2026, 1, 31));
  EXPECT_EQ(dates[8].Salary, Currency(5000));
  EXPECT_EQ(dates[9].Date, D(2026, 2, 28));
  EXPECT_EQ(dates[9].Salary, Currency(5150));
  // Check 3 carries the additional income, raised with the pay.
  EXPECT_EQ(dates[10].Salary, Currency(5150 + 103));
  EXPECT_EQ(dates[11].Salary, Currency(5150));
}

TEST_F(RetireBalanceTest, UnscheduledAdditionalIncomeIsPaidEveryPeriod) {
  Client->SetPayPerYear(26);
  Client->SetAddIncome(100);
  Calc->SetPayPerYear(12);
  RetireAt(56, 1);
  for (const TAccumDate& e : Run().subspan(1)) EXPECT_EQ(e.Salary, Currency(5100)) << DateToStr(e.Date);
}

TEST_F(RetireBalanceTest, PaycheckCalendarWithARetirementBetweenPaychecks) {
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(26);
  RetireAt(55, 9);
  ASSERT_EQ(Client->RetireDate(), D(2025, 9, 30));
  TPersonPaychecks& checks = Client->IncomeHistory().Paychecks();
  const int first = checks.IndexOfNextDate(false, D(2025, 6, 14));
  const int last = checks.IndexOfPriorDate(true, D(2025, 9, 30));
  ASSERT_NE(checks.Items(last)->Date, D(2025, 9, 30));
  auto dates = Run();
  ASSERT_EQ(dates.size(), static_cast<std::size_t>(last - first + 3));
  EXPECT_EQ(dates[0].Date, D(2025, 6, 14));
  EXPECT_EQ(dates[0].NextDate, checks.Items(first)->Date);
  for (int i = first; i <= last; ++i) {
    const TAccumDate& e = dates[static_cast<std::size_t>(i - first + 1)];
    EXPECT_EQ(e.Date, checks.Items(i)->Date);
    EXPECT_EQ(e.PaycheckNo, checks.Items(i)->CheckNo);
    EXPECT_EQ(e.Salary, checks.Items(i)->Income);
    EXPECT_TRUE(e.HasDeposit);
  }
  const TAccumDate& end = dates.back();
  EXPECT_EQ(end.Date, D(2025, 9, 30));
  EXPECT_FALSE(end.HasDeposit);
  EXPECT_TRUE(end.IsLastDate);
  EXPECT_EQ(end.NextDate, checks.Items(last + 1)->Date);
}

TEST_F(RetireBalanceTest, CalendarIsKeptUntilAnInputOrTheDayChanges) {
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(55, 6);
  Run();
  Run();
  EXPECT_EQ(Calc->BuildCount(), 1);
  EXPECT_FALSE(Accum->Dirty());

  // Only whether the wage base is wanted: the calendar stays, with the
  // wage base filled in.
  Accum->SetSSWBRequired(true);
  auto dates = Run();
  EXPECT_EQ(Calc->BuildCount(), 1);
  EXPECT_EQ(dates[1].SSWB, GetSSILForYear(2025));
  EXPECT_EQ(dates.back().SSWB, GetSSILForYear(2026));

  Client->SetPayrollIncome(5000.005);  // less than a cent
  Run();
  EXPECT_EQ(Calc->BuildCount(), 1);
  Client->SetPayrollIncome(5000.01);
  Run();
  EXPECT_EQ(Calc->BuildCount(), 2);
  Accum->SetDirty(true);
  Run();
  EXPECT_EQ(Calc->BuildCount(), 3);
  Accum->SetRequiresAge(true);
  dates = Run();
  EXPECT_EQ(Calc->BuildCount(), 4);
  EXPECT_DOUBLE_EQ(dates[1].Age, CalculateAge(D(2025, 6, 30), Client->DOB()));
  EXPECT_DOUBLE_EQ(dates[2].PrevAge, dates[1].Age);
  {
    ScopedFixedClock tomorrow(EncodeDate(2025, 6, 16) + 0.5);
    Run();
    EXPECT_EQ(Calc->BuildCount(), 5);
    EXPECT_EQ(Calc->LastData().FDate, static_cast<int>(EncodeDate(2025, 6, 16)));
  }
}

// Every field of a calendar, to compare a kept one with a fresh build.
std::string CalendarText(std::span<const TAccumDate> aDates) {
  std::string text = AccumDatesToText(aDates);
  for (const TAccumDate& e : aDates)
    text += Format("\r%d\t%d\t%.2f\t%.4f\t%.4f\t%.4f\t%s", {e.FirstInMonth ? 1 : 0, e.Quarter, e.SSWB, e.YOS,
                                                            e.Age, e.PrevAge, DateToStr(e.PrevDate)});
  return text;
}

TEST_F(RetireBalanceTest, AFreshAccumulatorKeepsAPaycheckCalendarOnlyWhenABuildWouldGiveTheSame) {
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(26);
  RetireAt(56, 9);
  Run();
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { Accum->SetSSWBRequired(true); },
      [&] { Accum->SetRequiresAge(true); },
      [&] { Client->SetPayrollIncome(5200); },
      [&] { RetireAt(57, 3); },
  };
  for (std::size_t k = 0; k < changes.size(); ++k) {
    SCOPED_TRACE(k);
    changes[k]();
    Accum->SetDirty(true);  // as the accounts' new accumulator of every run
    const std::string kept = CalendarText(Run());
    TCashCalcRetireBalance fresh(&Act(0), &Limits);
    fresh.SetPerson(Client.get());
    fresh.SetPayPerYear(26);
    Act(0).PreRetireValues().Clear();
    fresh.Calculate(List);
    EXPECT_EQ(kept, CalendarText(fresh.Dates()));
    EXPECT_FALSE(Accum->Dirty());
  }
}

TEST_F(RetireBalanceTest, YearsOfServiceStopBeingRecomputedAtTheWantedMaximum) {
  Client->SetDOE(D(2000, 1, 1));
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(56, 6);
  Accum->SetMaxYOSRequired(25.7);
  auto dates = Run();
  int repeats = 0;
  for (std::size_t k = 1; k < dates.size(); ++k) {
    if (dates[k - 1].YOS >= 25.7) {
      EXPECT_EQ(dates[k].YOS, dates[k - 1].YOS);
      ++repeats;
    } else {
      EXPECT_DOUBLE_EQ(dates[k].YOS, RoundToDecimals(Client->YOSThrough(dates[k].Date), 4));
    }
  }
  EXPECT_GT(repeats, 0);
  // A higher maximum rebuilds and keeps counting.
  Accum->SetMaxYOSRequired(50);
  dates = Run();
  EXPECT_EQ(Calc->BuildCount(), 2);
  EXPECT_GT(dates.back().YOS, 26.4);
}

TEST_F(RetireBalanceTest, RunPreparesEachYearsLimitsAndDrivesTheAccumulators) {
  Limits.SetFundClass(T401kFund::Class());
  Accum->ContribConfig().FIncomeAllowsCatchUp = true;
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(55, 6);
  Accum->SetOnGetEEDesiredContrib(
      [](TBaseActAccumulator*, TDCContribConfig&, PAccumDate d, Currency, Currency) { return d->Salary; });
  Calc->SetAnnualRMD(99);
  auto dates = Run();
  const TPreRetireBalances& rows = Rows(0);
  ASSERT_EQ(rows.Count(), static_cast<int>(dates.size()));
  // 2025: 7 deposits of 5,000 against 2025's published 23,500 plus the
  // 7,500 catch-up at 55; 2026 starts afresh with 6 deposits under 2026's
  // 24,500 and 8,000.
  EXPECT_EQ(rows.EEContribForYear(2025), Currency(31000));
  EXPECT_EQ(rows.EEContribForYear(2026), Currency(30000));
  EXPECT_EQ(Calc->AnnualRMD(), Currency());
  EXPECT_FALSE(Act(0).PreRetireValues().AnnualValues().IsEmpty());
}

// The distribution rules decide the year in which deposits stop; a double
// stands in for them here.
TEST_F(RetireBalanceTest, TheRequiredDistributionYearComesFromTheDistributionRules) {
  std::vector<std::pair<int, double>> asked;
  SetRMDAgeTest([&](int aBirthYear, double aAge) {
    asked.emplace_back(aBirthYear, aAge);
    return aAge >= 56;
  });
  Limits.SetFundClass(T401kFund::Class());
  Limits.SetCustomLimits(true);
  Limits.SetCustomContribsStopAfterRMDAge(true);
  Client->SetPayPerYear(26);
  Calc->SetPayPerYear(12);
  RetireAt(56, 6);
  Accum->SetOnGetEEDesiredContrib(
      [](TBaseActAccumulator*, TDCContribConfig&, PAccumDate, Currency, Currency) { return Currency(100); });
  Run();
  SetRMDAgeTest({});
  ASSERT_EQ(asked.size(), 3u);  // 2025, 2026 and 2027
  EXPECT_EQ(asked[0].first, 1970);
  EXPECT_DOUBLE_EQ(asked[1].second, Client->EOYAge(2026));
  EXPECT_EQ(Rows(0).EEContribForYear(2025), Currency(700));
  EXPECT_EQ(Rows(0).EEContribForYear(2026), Currency());
}

TEST_F(RetireBalanceTest, NoCalendarLeavesOnlyTheOpeningRow) {
  Client->SetPayPerYear(12);
  Calc->SetPayPerYear(12);
  RetireAt(50, 1);  // not before the end of this month: 30 June 2025
  ASSERT_EQ(Client->RetireDate(), D(2025, 6, 30));
  Accum->SetInitialDate(D(2025, 7, 15));  // no paycheck lies between the first date and retirement
  auto dates = Run();
  EXPECT_TRUE(dates.empty());
  ASSERT_EQ(Rows(0).Count(), 1);
  EXPECT_EQ(Rows(0).Items(0)->Date(), Mgr.AccumStartDate());
}

TEST_F(RetireBalanceTest, SettingsCopiesAndErrors) {
  Calc->SetPayPerYear(0);
  EXPECT_DOUBLE_EQ(Calc->PayPerYearInverse(), 1.0);
  Calc->SetPayPerYear(24);
  EXPECT_DOUBLE_EQ(Calc->PayPerYearInverse(), 1.0 / 24);
  Calc->SetAnnualPercentFee(0.75);
  EXPECT_DOUBLE_EQ(Calc->AnnualPercentFeeUsed(), 0.0075);
  Calc->SetAnnualPercentFee(0.75004);
  EXPECT_DOUBLE_EQ(Calc->AnnualPercentFee(), 0.75);
  Client->SetPayPerYear(26);
  RetireAt(56, 6);
  Run();

  TCashCalcRetireBalance copy(&Act(0), &Limits);
  copy.Assign(*Calc);
  EXPECT_EQ(copy.PayPerYear(), 24);
  EXPECT_DOUBLE_EQ(copy.AnnualPercentFee(), 0.75);
  EXPECT_EQ(copy.LastData().FPayPerYear, 24);
  EXPECT_TRUE(copy.Dates().empty());
  copy.SetPerson(Client.get());
  Act(0).PreRetireValues().Clear();
  copy.Calculate(List);
  EXPECT_EQ(copy.Dates().size(), Calc->Dates().size());

  TCashCalcRetireBalance noPerson(&Act(0), nullptr);
  EXPECT_THROW(noPerson.Calculate(List), EKIVUException);
  EXPECT_THROW(TCashCalcRetireBalance(nullptr, nullptr), EKIVUException);
}

TEST(AccumLastData, AdditionalIncomeScheduleComparison) {
  TAccumLastData data;
  TIntegerList checks;
  EXPECT_FALSE(data.AddIncomeScheduleChanged(checks));
  checks.Add(3);
  checks.Add(7);
  EXPECT_TRUE(data.AddIncomeScheduleChanged(checks));
  data.AssignAddIncomeSchedule(checks);
  EXPECT_FALSE(data.AddIncomeScheduleChanged(checks));
  TIntegerList other;
  other.Add(3);
  other.Add(8);
  EXPECT_TRUE(data.AddIncomeScheduleChanged(other));
  TAccumLastData copy;
  data.FPayPerYear = 26;
  copy.Assign(data);
  EXPECT_EQ(copy.PayPerYear(), 26);
  EXPECT_FALSE(copy.AddIncomeScheduleChanged(checks));
}

}  // namespace
}  // namespace kivu
