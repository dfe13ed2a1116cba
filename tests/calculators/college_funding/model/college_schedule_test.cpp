// A student's payment schedule: the payment months of each frequency and the
// yearly cost increases on 1 September.
#include <gtest/gtest.h>

#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_setup.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

struct ScheduleFixture : ::testing::Test {
  ScopedFixedClock clock{EncodeDate(2026, 1, 15)};
  TCollegeSetup setup;
  TCollegeFundingCalc calc{&setup};
  TCollegeStudent& student = calc.Students().CreateNewStudent(1);
};

TEST_F(ScheduleFixture, MonthlyOverNineMonthsFromJanuaryPaysJanuaryToSeptemberOnly) {
  calc.SetExpenseMethod(cemMonthly9Months);
  calc.SetCOLA(0);
  student.SetEnrollmentDate(EncodeDate(2031, 1, 1));
  student.SetEnrollmentYears(2);
  student.CalcExpenses();
  const TStudentExpenses& expenses = student.Expenses();
  ASSERT_EQ(expenses.Count(), 18);  // nine payments in each of two school years
  for (int i = 0; i < expenses.Count(); ++i) {
    const int month = MonthOf(expenses.Items(i).FDate);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 9) << "paid in month " << month;
  }
  EXPECT_EQ(expenses.Items(0).FDate, EncodeDate(2031, 1, 1));
  EXPECT_EQ(expenses.Items(17).FDate, EncodeDate(2032, 9, 1));
  // One ninth of a year's cost each month.
  EXPECT_EQ(expenses.Items(0).FExpense, Currency(5743.33));  // 51,690 / 9, raised nine times by 0 %
}

TEST_F(ScheduleFixture, APaymentAfterTheFirstOfSeptemberRisesByOneYearsIncrease) {
  calc.SetExpenseMethod(cemQuarterly);
  calc.SetCOLA(10);
  calc.SetCostConfig(cfcoManualEntry);
  setup.SetCustomBaseYear(2026);
  student.SetAnnualCost(Currency(40000));
  student.SetEnrollmentDate(EncodeDate(2026, 6, 1));  // before the base year's 2 September: no increase yet
  student.SetEnrollmentYears(1);
  student.CalcExpenses();
  const TStudentExpenses& expenses = student.Expenses();
  ASSERT_EQ(expenses.Count(), 4);
  EXPECT_EQ(expenses.Items(0).FExpense, Currency(10000));   // 1 June
  EXPECT_EQ(expenses.Items(1).FExpense, Currency(11000));   // 1 September: one increase
  EXPECT_EQ(expenses.Items(2).FExpense, Currency(11000));   // 1 December
  EXPECT_EQ(expenses.Items(3).FExpense, Currency(11000));   // 1 March
}

// A private four-year school with room and board (51,690 in 2021) at 5 % a
// year, entering 1 September 2030: nine increases to the first year, then
// one a year, each payment rounded to cents.
TEST_F(ScheduleFixture, APrivateSchoolFromSeptember2030CostsTheRaisedAverage) {
  calc.SetExpenseMethod(cemAnnually);
  calc.SetCOLA(5);
  student.SetCollegeTypeID(1);
  student.SetEnrollmentDate(EncodeDate(2030, 9, 1));
  student.SetEnrollmentYears(4);
  student.CalcExpenses();
  const TStudentExpenses& expenses = student.Expenses();
  ASSERT_EQ(expenses.Count(), 4);
  const Currency expected[] = {Currency(80188.16), Currency(84197.57), Currency(88407.45), Currency(92827.82)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(expenses.Items(i).FDate, EncodeDate(2030 + i, 9, 1));
    EXPECT_EQ(expenses.Items(i).FExpense, expected[i]) << "year " << i + 1 << ": "
                                                        << expenses.Items(i).FExpense.ToDouble();
  }
}

TEST_F(ScheduleFixture, PercentToPayAndTheShareOfEachPaymentScaleTheCost) {
  calc.SetExpenseMethod(cemBiAnnually);
  calc.SetCOLA(0);
  student.SetCollegeTypeID(8);  // 3,800
  student.SetPercentToPay(50);
  student.SetEnrollmentDate(EncodeDate(2027, 9, 1));
  student.SetEnrollmentYears(2);
  student.CalcExpenses();
  ASSERT_EQ(student.Expenses().Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(student.Expenses().Items(i).FExpense, Currency(950));
}

TEST(CollegeSetup, BuiltInTypesHiddenKeysAndAnEmptyList) {
  TCollegeSetup setup;
  ASSERT_EQ(setup.CollegeTypes().Count(), 8);
  EXPECT_EQ(setup.DefaultCollegeTypeID(), 1);
  EXPECT_EQ(setup.CollegeTypes().ExpenseByID(3), 39510.0);
  EXPECT_EQ(setup.CollegeTypes().ExpenseByID(99), 0.0);
  TMemIniFile ini;
  ini.WriteBool("Colleges", "Visible_4", false);
  ini.WriteInteger("College", "GridData", 7);
  setup.LoadSettings(ini);
  EXPECT_FALSE(setup.CollegeTypes().GetByID(4)->Visible());
  EXPECT_TRUE(setup.CollegeTypes().GetByID(5)->Visible());
  EXPECT_EQ(setup.GridData(), ccftMonthly);  // a value of 2 or more reads as monthly
  TMemIniFile saved;
  setup.SaveSettings(saved);
  EXPECT_FALSE(saved.ReadBool("Colleges", "Visible_4", true));
  EXPECT_TRUE(saved.ValueExists("Colleges", "Visible_1"));
  setup.CollegeTypes().Clear();
  EXPECT_EQ(setup.DefaultCollegeTypeID(), -1);
}

}  // namespace
}  // namespace kivu
