#include "model/person/retire_person_base.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "shared/date_routines.h"
#include "shared/program_constants.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"
#include "test_person.h"

namespace kivu {
namespace {

using test::TTestAccount;
using test::TTestManager;
using test::TTestPerson;

using test::D;

struct PersonFixture : ::testing::Test {
  ScopedFixedClock Clock{D(2025, 6, 15) + 0.5};
  TTestManager Manager;
  TTestPerson Client{&Manager, csClient, nullptr};
  int Changes = 0;
  int Recalcs = 0;
  void Changed(TKIVUObject*) { ++Changes; }
  void Recalculated(TKIVUObject*) { ++Recalcs; }
  PersonFixture() {
    Client.SetOnChange(TNotifyEvent::Of<&PersonFixture::Changed>(this));
    Client.SetOnRecalculated(TNotifyEvent::Of<&PersonFixture::Recalculated>(this));
  }
};

TEST_F(PersonFixture, CalcRetireDateRules) {
  // March lies before July, so the year is 1960 + 65 + 1.
  EXPECT_EQ(TRetirePersonBase::CalcRetireDate(D(1960, 7, 20), 65, 3), D(2026, 3, 31));
  EXPECT_EQ(TRetirePersonBase::CalcRetireDate(D(1970, 7, 20), 62, 3), D(2033, 3, 31));
  // A retirement age already passed gives the end of the current month.
  EXPECT_EQ(TRetirePersonBase::CalcRetireDate(D(1950, 1, 1), 65, 3), D(2025, 6, 30));
  EXPECT_NEAR(TRetirePersonBase::CalcCurrAge(D(1960, 3, 15)), 65.25, 1e-9);
  EXPECT_DOUBLE_EQ(TRetirePersonBase::CalcRetireAge(D(1960, 3, 15), D(2025, 6, 30)), 65.2917);
}

// The first distribution year follows the beginning age the law sets by
// birth date (70½ before 1 July 1949, 72 through 1950, 73 to 1959, 75 after).
TEST_F(PersonFixture, RMDYearIsTheYearTheBeginningAgeIsReached) {
  struct Case { TDateTime dob; int year; };
  for (const Case& c : {Case{D(1948, 10, 1), 2019}, Case{D(1949, 3, 10), 2019}, Case{D(1949, 8, 1), 2021},
                        Case{D(1950, 12, 31), 2022}, Case{D(1951, 1, 1), 2024}, Case{D(1959, 6, 30), 2032},
                        Case{D(1960, 1, 1), 2035}}) {
    Client.SetDOB(c.dob);
    EXPECT_EQ(Client.RMDYear(), c.year) << "expected " << c.year;
  }
}

TEST_F(PersonFixture, DatesFromBirthAndRetirementSettings) {
  Client.SetDOB(D(1965, 7, 20));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(8);
  EXPECT_EQ(Client.BirthYear(), 1965);
  EXPECT_EQ(Client.BirthMonth(), 7);
  EXPECT_EQ(Client.BirthDay(), 20);
  EXPECT_EQ(Client.RMDYear(), 2040);  // beginning age 75 for 1960 and later
  EXPECT_DOUBLE_EQ(Client.SSFRA(), 67);
  // Born 1 January 1960: attains ages on 31 December, so FRA is 1959's.
  TTestPerson newYear{nullptr, csSpouse, nullptr};
  newYear.SetDOB(D(1960, 1, 1));
  EXPECT_DOUBLE_EQ(newYear.SSFRA(), 66 + 10 / 12.0);
  EXPECT_EQ(Client.RetireDate(), D(2030, 8, 31));
  EXPECT_EQ(Client.RetireYear(), 2030);
  EXPECT_EQ(Client.RetireAgeNumMonths(), 1);
  EXPECT_DOUBLE_EQ(Client.RetireAgeDbl(), 65.1111);  // 40 days of 30/360
  EXPECT_DOUBLE_EQ(Client.EOYAgeCurrYear(), 60.4444);
  EXPECT_DOUBLE_EQ(Client.CurrentAge(), 59.9028);
  EXPECT_NEAR(Client.YearsUntilRetire(), CalculateAge(D(2025, 6, 15), D(2030, 9, 1)), 1e-12);
  EXPECT_FALSE(Client.DatesDirty());
  // A retirement age already passed: the end of this month, days away.
  Client.SetRetireAgeInt(55);
  EXPECT_EQ(Client.RetireDate(), D(2025, 6, 30));
  EXPECT_DOUBLE_EQ(Client.YearsUntilRetire(), 16.0 / 360);
  {
    // On the last day of the month nothing is left.
    ScopedFixedClock monthEnd(D(2025, 6, 30));
    Client.SetRetireAgeInt(56);
    EXPECT_EQ(Client.YearsUntilRetire(), 0);
  }
}

TEST_F(PersonFixture, SetRetireDateTakesCompletedYearsAndTheMonth) {
  Client.SetDOB(D(1965, 7, 20));
  Client.SetRetireDate(D(2030, 7, 10));
  EXPECT_EQ(Client.RetireAgeInt(), 64);
  EXPECT_EQ(Client.RetireMonth(), 7);
  EXPECT_EQ(Client.RetireDate(), D(2029, 7, 31));
  Client.SetRetireDate(D(2031, 2, 14));
  EXPECT_EQ(Client.RetireAgeInt(), 65);
  EXPECT_EQ(Client.RetireDate(), D(2031, 2, 28));
}

TEST_F(PersonFixture, SetRetireAgeDbl) {
  Client.SetDOB(D(1965, 7, 20));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(8);
  const double age = Client.RetireAgeDbl();
  Changes = 0;
  Client.SetRetireAgeDbl(age + 0.009);  // within 0.01: nothing
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Client.RetireMonth(), 8);
  // 1965-07-20 + 66.05 years is 2031-08-07: before the 10th, the month before.
  Client.SetRetireAgeDbl(66.05);
  EXPECT_EQ(Client.RetireAgeInt(), 66);
  EXPECT_EQ(Client.RetireMonth(), 7);
  // + 66.06 years is 2031-08-11: its own month.
  Client.SetRetireAgeDbl(66.06);
  EXPECT_EQ(Client.RetireMonth(), 8);
  EXPECT_EQ(Client.RetireDate(), D(2031, 8, 31));
}

TEST_F(PersonFixture, LifeExpectancyByTheIRSTable) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  EXPECT_EQ(Client.RetireDate(), D(2026, 1, 31));
  EXPECT_DOUBLE_EQ(Client.RetireAgeDbl(), 65.0417);
  EXPECT_NEAR(Client.RetireLifeExpectIRSTableValue(), 22.89, 1e-5);
  // 2026-01-31 + 22.89 years is 2048-12-23: its own month end.
  EXPECT_EQ(Client.RetireLifeExpectDate(), D(2048, 12, 31));
  EXPECT_EQ(Client.MonthsRetired(), 22 * 12 + 11);
  EXPECT_EQ(Client.RetireLifeExpectYear(), 2048);
  EXPECT_DOUBLE_EQ(Client.RetireLifeExpectYears(), 22.92);
  EXPECT_DOUBLE_EQ(Client.RetireLifeExpectAgeCalc(), 87.96);
  EXPECT_DOUBLE_EQ(Client.RetireLifeExpectAgeData(), 87.96);
  EXPECT_NEAR(Client.CurrentLifeExpect(), 22.92 + 65.0417 - Client.CurrentAge(), 1e-9);
}

TEST_F(PersonFixture, LifeExpectancyDayOneToFourFallsBackAMonth) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetRetireLifeExpectMethod(lemAge);
  // 20.01 years after 2026-01-31 is 2046-02-04: the month before.
  Client.SetRetireLifeExpectAgeData(85.05);
  EXPECT_EQ(Client.RetireLifeExpectDate(), D(2046, 1, 31));
  EXPECT_EQ(Client.MonthsRetired(), 240);
  // 20.02 years is 2046-02-07: its own month.
  Client.SetRetireLifeExpectAgeData(85.06);
  EXPECT_EQ(Client.RetireLifeExpectDate(), D(2046, 2, 28));
  EXPECT_EQ(Client.MonthsRetired(), 241);
  EXPECT_DOUBLE_EQ(Client.RetireLifeExpectAgeCalc(), 85.06);
}

TEST_F(PersonFixture, NegativeLifeExpectancyCountsAsNone) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetRetireLifeExpectOffset(-30.123);
  EXPECT_DOUBLE_EQ(Client.RetireLifeExpectOffset(), -30.12);
  EXPECT_EQ(Client.MonthsRetired(), 0);
  EXPECT_EQ(Client.RetireLifeExpectDate(), Client.RetireDate());
  const TDatesAndAgesItems& months = Client.RetireValues();
  ASSERT_EQ(months.Count(), 1);
  EXPECT_EQ(months.Items(0).Date, D(2026, 1, 31));
  EXPECT_DOUBLE_EQ(months.Items(0).Age, 65.0417);
}

TEST_F(PersonFixture, RetireValuesRunFromRetirementToLifeExpectancy) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  const TDatesAndAgesItems& months = Client.RetireValues();
  ASSERT_EQ(months.Count(), Client.MonthsRetired() + 1);
  EXPECT_EQ(months.Items(0).Date, Client.RetireDate());
  EXPECT_EQ(months.Items(months.Count() - 1).Date, Client.RetireLifeExpectDate());
  EXPECT_EQ(Recalcs, 1);
  EXPECT_EQ(Client.UpdateYOSCalls, 1);
  EXPECT_FALSE(Client.NeedsUpdate());
}

TEST_F(PersonFixture, MovingTheLifeExpectancyDate) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  const TDateTime start = Client.RetireLifeExpectDate();
  try {
    Client.IncLifeExpectDate();
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to set life expectancy date when using \"IRS Tables\" life expectancy method [ID: 0]");
  }
  EXPECT_EQ(Client.RetireLifeExpectDate(), start);

  for (TLifeExpectMethod method : {lemIRSTablesPlusYears, lemAge, lemPercentile}) {
    SCOPED_TRACE(EnumText(method));
    Client.SetRetireLifeExpectMethod(method);
    if (method == lemPercentile) Client.SetRetireLifeExpectProb(50);
    const TDateTime before = Client.RetireLifeExpectDate();
    Client.IncLifeExpectDate();
    EXPECT_EQ(Client.RetireLifeExpectDate(), NextMonthLastDay(1, before));
    Client.DecLifeExpectDate();
    EXPECT_EQ(Client.RetireLifeExpectDate(), before);
  }
}

TEST_F(PersonFixture, LifeExpectancyDateLimits) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetRetireLifeExpectMethod(lemAge);
  Client.SetRetireLifeExpectAgeData(119.9);
  Client.IncLifeExpectDate();
  Client.IncLifeExpectDate();
  EXPECT_EQ(Client.RetireLifeExpectDate(), D(2080, 12, 31));  // the month before the 120th birthday
  Client.SetRetireLifeExpectAgeData(65.1);
  Client.DecLifeExpectDate();
  Client.DecLifeExpectDate();
  EXPECT_EQ(Client.RetireLifeExpectDate(), D(2026, 2, 28));  // the end of the month after retirement
}

TEST_F(PersonFixture, ParametersOfOtherMethodsAreOnlyStored) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireLifeExpectMethod(lemAge);
  Client.SetRetireLifeExpectAgeData(90);
  const TDateTime date = Client.RetireLifeExpectDate();
  Client.SetRetireLifeExpectAddYears(5);
  Client.SetRetireLifeExpectProb(75);
  EXPECT_FALSE(Client.DatesDirty());
  EXPECT_EQ(Client.RetireLifeExpectAddYears(), 5);
  Client.SetRetireLifeExpectMethod(lemIRSTablesPlusYears);
  EXPECT_GT(Client.RetireLifeExpectDate(), date - 10 * 365);
  EXPECT_NEAR(Client.RetireLifeExpectYears(), Client.RetireLifeExpectIRSTableValue() + 5, 0.1);
}

TEST_F(PersonFixture, FirstNameAndDefaults) {
  EXPECT_EQ(Client.FirstName(), "Client");
  Client.SetFirstName("   ");
  EXPECT_EQ(Client.FirstName(), "Client");
  Client.SetFirstName("Ann");
  EXPECT_EQ(Client.FirstName(), "Ann");
  TTestPerson spouse(nullptr, csSpouse, nullptr);
  EXPECT_EQ(spouse.FirstName(), "Spouse");
  EXPECT_EQ(spouse.CurrentYear(), 2025);
  EXPECT_EQ(Client.DOE(), D(2025, 6, 15));
  EXPECT_EQ(Client.PayPerYear(), 12);
  EXPECT_EQ(Client.RaiseCheckNo(), 1);
  EXPECT_EQ(Client.RaiseFactor(), 1);
  EXPECT_EQ(Client.RetireMonth(), 1);
  EXPECT_EQ(Client.NextCheckNo(), 6);  // 30 June is the sixth month end of the year
  Client.SetPayPerYear(24);
  EXPECT_EQ(Client.NextCheckNo(), 11);  // 15 June is pay date eleven
  EXPECT_EQ(Client.PaySchedule().Count(), 24);
}

TEST_F(PersonFixture, PaySettings) {
  Client.SetPayPerYear(26);
  Client.SetRaiseCheckNo(0);
  EXPECT_EQ(Client.RaiseCheckNo(), 1);
  Client.SetRaiseCheckNo(30);
  EXPECT_EQ(Client.RaiseCheckNo(), 26);
  Client.SetPayPerYear(0);
  EXPECT_EQ(Client.PayPerYear(), 1);
  EXPECT_DOUBLE_EQ(Client.PayPerYearInverse(), 1);
  Client.SetRaises(3);
  EXPECT_DOUBLE_EQ(Client.RaiseFactor(), 1.03);
  EXPECT_DOUBLE_EQ(Client.RaiseFactorInverse(), 1 / 1.03);
  Client.SetRaiseStartDate(D(2027, 3, 1));
  EXPECT_EQ(Client.RaiseStartYear(), 2027);
  Manager.Settings.SetRetireCOLA(2.5);
  Manager.Settings.SetPreRetireCOLA(3);
  EXPECT_EQ(Client.RetireCOLA(), 2.5);
  EXPECT_EQ(Client.PreRetireCOLA(), 3);
}

TEST_F(PersonFixture, ChangeCascade) {
  TTestAccount act;
  Client.AddAccount(&act);
  Client.AddAccount(&act);  // listed once
  EXPECT_EQ(Client.Accounts().size(), 1u);
  Client.RetireDate();
  Changes = 0;
  Client.SetPayrollIncome(2500);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(act.ChangedCalls, 1);
  EXPECT_TRUE(Client.NeedsUpdate());
  EXPECT_FALSE(Client.DatesDirty());
  Client.SetPayrollIncome(2500.004);  // less than a cent apart
  EXPECT_EQ(Changes, 1);
  Client.SetRetireAgeInt(66);
  EXPECT_TRUE(Client.DatesDirty());
  EXPECT_EQ(act.ChangedCalls, 2);
  // Inside a manager update the accounts hear of it, the listener does not.
  Manager.IsUpdating = true;
  Client.SetRaises(2);
  EXPECT_EQ(act.ChangedCalls, 3);
  EXPECT_EQ(Changes, 2);
  // A history change always reaches the listener and never the accounts.
  Client.PlanHistory().AddTier(-1, -1, 50);
  EXPECT_EQ(Changes, 3);
  EXPECT_EQ(act.ChangedCalls, 3);
  Manager.IsUpdating = false;
  Client.ResetRequests();
  EXPECT_EQ(act.ResetCalls, 1);
  Client.RemoveAccount(&act);
  EXPECT_TRUE(Client.Accounts().empty());
}

TEST_F(PersonFixture, DatesOfOnePersonDirtyTheLinkedSpousesValues) {
  TTestPerson spouse(&Manager, csSpouse, nullptr);
  Client.SetHasSpouse(true);
  Client.SetSpouse(&spouse);
  spouse.SetHasSpouse(true);
  spouse.SetSpouse(&Client);
  spouse.RetireValues();
  EXPECT_FALSE(spouse.NeedsUpdate());
  Client.SetDOB(D(1962, 4, 2));
  EXPECT_TRUE(spouse.NeedsUpdate());
  EXPECT_EQ(spouse.SpousesDOB(), D(1962, 4, 2));  // through the manager
  spouse.SetDOB(D(1964, 9, 9));
  EXPECT_EQ(Client.SpousesDOB(), D(1964, 9, 9));
  // Spouse figures come from the linked person.
  EXPECT_DOUBLE_EQ(Client.SpousesAge(), spouse.CurrentAge());
  EXPECT_EQ(Client.RetireSpouseLifeExpectDate(), spouse.RetireLifeExpectDate());
  EXPECT_DOUBLE_EQ(Client.RetireSpouseLifeExpectAgeCalc(), spouse.RetireLifeExpectAgeCalc());
  EXPECT_EQ(Client.RetireSpouseLifeExpectYears(), 0);
}

TEST_F(PersonFixture, SpouseWithoutAPersonOfTheirOwn) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetSpousesDOB(D(1963, 1, 15));
  EXPECT_TRUE(Client.ShowSpouse());
  EXPECT_DOUBLE_EQ(Client.SpousesAge(), 62.4167);
  EXPECT_DOUBLE_EQ(Client.RetireSpouseAge(), 63.0417);
  EXPECT_NEAR(Client.RetireSpouseLifeExpectIRSTableValue(), 24.5, 1e-5);
  EXPECT_NEAR(Client.RetireSpouseLifeExpectYears(), 24.5, 1e-5);
  EXPECT_NEAR(Client.RetireSpouseLifeExpectAgeCalc(), 63.0417 + 24.5, 1e-5);
  EXPECT_EQ(Client.RetireSpouseLifeExpectDate(), D(2050, 7, 31));  // 294 months after January 2026
  // A spouse method of their own.
  Client.SetCustomizeSpouseLifeExpect(true);
  Client.SetRetireSpouseLifeExpectMethod(lemAge);
  Client.SetRetireSpouseLifeExpectAgeData(90);
  EXPECT_NEAR(Client.RetireSpouseLifeExpectYears(), 90 - 63.0417, 1e-9);
  EXPECT_NEAR(Client.SpousesLifeExpect(), 90 - 62.4167, 1e-9);
  // An invalid birth date: no spouse figures.
  Client.InvalidateSpouseDOB();
  EXPECT_EQ(Client.SpousesDOB(), kInvalidSpouseDOB);
  EXPECT_FALSE(Client.ShowSpouse());
  EXPECT_EQ(Client.SpousesAge(), 0);
  EXPECT_EQ(Client.RetireSpouseLifeExpectYears(), 0);
  EXPECT_EQ(Client.RetireSpouseLifeExpectDate(), 0);
  Client.SetSpousesDOB(D(2009, 1, 2));
  EXPECT_FALSE(Client.ShowSpouse());
  // The spouse's birth date follows the one plausibility rule of birth dates, which moves with the clock.
  for (const auto& [today, dob] : {std::pair{D(2026, 3, 1), D(2009, 1, 1)}, std::pair{D(2031, 7, 1), D(2013, 5, 1)},
                                   std::pair{D(2031, 7, 1), D(2014, 1, 2)}, std::pair{D(2031, 7, 1), D(1924, 12, 31)}}) {
    const ScopedFixedClock fixed(today);
    Client.SetSpousesDOB(dob);
    EXPECT_EQ(Client.SpousesDOBValid(), IsValidDOB(dob)) << DateToISO(today) << " " << DateToISO(dob);
  }
}

TEST_F(PersonFixture, YearsOfServiceThroughTheTestDouble) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetDOE(D(2000, 1, 1));
  EXPECT_EQ(Client.PlanHistory().StartDate(), D(2000, 1, 1));
  EXPECT_DOUBLE_EQ(Client.RetireYOS(), CalculateYears(D(2000, 1, 1), D(2026, 1, 31)));
  EXPECT_DOUBLE_EQ(Client.CurrentYOS(), CalculateYears(D(2000, 1, 1), D(2025, 6, 30)));
  // A half-time history halves the service.
  Client.PlanHistory().AddTier(-1, -1, 50);
  EXPECT_TRUE(Client.NeedsUpdate());
  EXPECT_DOUBLE_EQ(Client.RetireYOS(), Client.PlanHistory().YOSThrough(D(2026, 1, 31)));
  EXPECT_NEAR(Client.RetireYOS(), CalculateYears(D(2026, 1, 31), D(2000, 1, 1)) / 2, 1e-12);
  // Service from a YOS date: the history starts the day after it.
  Client.SetYOSDate(D(2005, 6, 30));
  Client.SetYOSMethod(rymDateYOS);
  EXPECT_EQ(Client.PlanHistory().StartDate(), D(2005, 7, 1));
  Client.SetYOSMethod(rymDOE);
  EXPECT_EQ(Client.PlanHistory().StartDate(), D(2000, 1, 1));
}

TEST_F(PersonFixture, AssignCopiesSettingsValuesAndHistory) {
  Client.SetDOB(D(1961, 1, 15));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(1);
  Client.SetFirstName("Ann");
  Client.SetAddIncome(100);
  Client.AddIncomeChecks().Add(3);
  Client.PlanHistory().AddTier(-1, -1, 80);
  Client.SetRetireIncomes(60000, 5000);
  Client.RetireValues();
  TTestPerson copy(nullptr, csSpouse, nullptr);
  copy.SetPayPerYear(26);
  copy.PaySchedule();
  copy.Assign(Client);
  EXPECT_EQ(copy.FirstName(), "Ann");
  EXPECT_EQ(copy.RetireDate(), D(2026, 1, 31));
  EXPECT_EQ(copy.MonthsRetired(), Client.MonthsRetired());
  EXPECT_EQ(copy.AddIncome(), Currency(100));
  EXPECT_TRUE(copy.AddIncomeChecks().ValueExists(3));
  EXPECT_EQ(copy.PlanHistory().Count(), 1);
  EXPECT_EQ(copy.ClientSpouse(), csSpouse);
  EXPECT_EQ(copy.PayPerYear(), 12);
  EXPECT_EQ(copy.PaySchedule().Count(), 12);  // rebuilt for the copied pays per year
  EXPECT_EQ(copy.RetireValues().Count(), Client.MonthsRetired() + 1);
  Client.Assign(Client);  // onto itself: nothing
  EXPECT_EQ(Client.FirstName(), "Ann");
}

TEST_F(PersonFixture, BadInputIsRefusedAndChangesNothing) {
  Client.SetDOB(D(1965, 7, 20));
  Client.SetRetireAgeInt(65);
  Client.SetRetireMonth(8);
  EXPECT_THROW(Client.SetRetireMonth(13), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireMonth(0), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireDate(D(1960, 1, 31)), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireAgeInt(-1), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireAgeInt(10000), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireAgeDbl(121), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireAgeDbl(-0.5), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireLifeExpectMethod(static_cast<TLifeExpectMethod>(4)), EPensionRangeException);
  EXPECT_THROW(Client.SetYOSMethod(static_cast<TRetireYOSMethod>(-1)), EPensionRangeException);
  EXPECT_THROW(Client.SetRaiseMethod(static_cast<TPreRetireRaiseMethod>(9)), EPensionRangeException);
  EXPECT_THROW(Client.SetPayrollIncome(-1), EPensionRangeException);
  EXPECT_THROW(Client.SetAddIncome(-0.01), EPensionRangeException);
  EXPECT_THROW(Client.SetRetireLifeExpectProb(101), EPensionRangeException);
  EXPECT_THROW(Client.SetRaises(-100), EPensionRangeException);
  EXPECT_EQ(Client.RetireMonth(), 8);
  EXPECT_EQ(Client.RetireDate(), D(2030, 8, 31));
  EXPECT_EQ(Client.RetireLifeExpectMethod(), lemIRSTables);
  Client.SetRetireLifeExpectMethod(lemAge);
  EXPECT_THROW(Client.SetRetireLifeExpectDate(D(1960, 1, 31)), EPensionRangeException);
  // A date of employment before birth gives no age at employment.
  Client.SetDOE(D(1960, 1, 1));
  EXPECT_EQ(Client.AgeAtDOE(), 0);
  Client.SetDOE(D(1990, 7, 20));
  EXPECT_DOUBLE_EQ(Client.AgeAtDOE(), 25);
}

TEST(PersonLifecycle, DestructionTellsTheManagerAndTheAccounts) {
  ScopedFixedClock clock(D(2025, 6, 15));
  TTestManager manager;
  TTestAccount act;
  {
    TTestPerson person(&manager, csClient, nullptr);
    EXPECT_EQ(manager.Person(csClient), &person);
    person.AddAccount(&act);
  }
  EXPECT_EQ(manager.Destroying, 1);
  EXPECT_TRUE(act.PersonCleared);
}

}  // namespace
}  // namespace kivu
