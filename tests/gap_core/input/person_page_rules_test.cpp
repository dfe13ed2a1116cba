#include "gap_core/input/person_page_rules.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"

namespace kivu {
namespace {

TEST(PersonPageRules, RaiseCheckNumberCorrections) {
  struct Case {
    int PayPerYear, Stored, Corrected;
  };
  const Case cases[] = {{12, 13, 6}, {12, 0, 6}, {12, 3, 3}, {26, 30, 1}, {26, 26, 26}, {52, 10, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(CorrectedRaiseCheckNo(c.PayPerYear, c.Stored), c.Corrected) << c.PayPerYear << "/" << c.Stored;

  EXPECT_EQ(PersonRaiseCheckNo(true, 12, false, 9), 9);
  EXPECT_EQ(PersonRaiseCheckNo(true, 12, true, 9), 1);
  EXPECT_EQ(PersonRaiseCheckNo(false, 26, false, 27), 1);
  EXPECT_EQ(PersonRaiseCheckNo(false, 26, false, 0), 1);
  EXPECT_EQ(PersonRaiseCheckNo(false, 26, false, 14), 14);
}

TEST(PersonPageRules, StoredValuesLoadCorrected) {
  EXPECT_EQ(LoadedSSPercent(87.6), 87);
  EXPECT_EQ(LoadedSSPercent(100), 100);
  EXPECT_EQ(CorrectedSSIncomeYears(9), 35);
  EXPECT_EQ(CorrectedSSIncomeYears(36), 35);
  EXPECT_EQ(CorrectedSSIncomeYears(20), 20);
}

TEST(PersonPageRules, BirthDateRangeFollowsTheClock) {
  ScopedFixedClock clock(EncodeDate(2030, 6, 15));
  TPersonCheckInput in;
  in.DOBEmpty = false;
  in.DOB = EncodeDate(2012, 5, 1);
  EXPECT_TRUE(CheckPersonData(in).empty());
  in.DOB = EncodeDate(2014, 1, 1);
  const auto errors = CheckPersonData(in);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Field, pcfDOB);
  EXPECT_EQ(errors[0].Text, "Date of birth is out of range (must be between 1/1/1924 and 1/1/2013)");
  in.DOB = EncodeDate(1923, 12, 31);
  EXPECT_EQ(CheckPersonData(in).size(), 1u);
  in.DOB = EncodeDate(1924, 1, 1);
  EXPECT_TRUE(CheckPersonData(in).empty());
  EXPECT_DOUBLE_EQ(AssignedPersonDOB(0, true), EncodeDate(1924, 1, 1));
}

TEST(PersonPageRules, BothBirthDateBoundsMoveOnNewYearsDay) {
  struct Case {
    TDateTime Today, Min, Max;
  };
  const Case cases[] = {
      {EncodeDate(2026, 12, 31), EncodeDate(1920, 1, 1), EncodeDate(2009, 1, 1)},
      {EncodeDate(2027, 1, 1), EncodeDate(1921, 1, 1), EncodeDate(2010, 1, 1)},
      {EncodeDate(2027, 1, 2), EncodeDate(1921, 1, 1), EncodeDate(2010, 1, 1)},
  };
  for (const Case& c : cases) {
    ScopedFixedClock clock(c.Today);
    EXPECT_DOUBLE_EQ(PersonDOBMin(), c.Min);
    EXPECT_DOUBLE_EQ(PersonDOBMax(), c.Max);
  }
}

TEST(PersonPageRules, DataCheckMessages) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 1));
  EXPECT_DOUBLE_EQ(PersonDOBMax(), EncodeDate(2009, 1, 1));
  TPersonCheckInput in;
  in.DOBEmpty = false;
  in.DOB = EncodeDate(1915, 7, 4);
  in.LifeExpectMethod = 2;
  in.LifeExpectAge = 65;
  in.RetireAge = 65;
  in.Income = -1;
  const auto errors = CheckPersonData(in);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].Text, "Date of birth is out of range (must be between 1/1/1920 and 1/1/2009)");
  EXPECT_EQ(errors[1].Text, "Enter a value for the income.");
  EXPECT_EQ(errors[2].Field, pcfLifeExpectAge);
  EXPECT_EQ(errors[2].Text, "Life expectancy age must be greater than the retirement age.");
  EXPECT_DOUBLE_EQ(AssignedPersonDOB(in.DOB, false), EncodeDate(1920, 1, 1));
  EXPECT_DOUBLE_EQ(AssignedPersonDOB(0, true), EncodeDate(1920, 1, 1));
  in.DOBEmpty = true;
  EXPECT_EQ(CheckPersonData(in)[0].Field, pcfDOB);
  in.LifeExpectAge = 66;
  in.Income = 0;
  in.DOBEmpty = false;
  in.DOB = EncodeDate(1970, 1, 1);
  EXPECT_TRUE(CheckPersonData(in).empty());
}

TEST(PersonPageRules, ReductionYear) {
  EXPECT_EQ(DefaultSSReductionYear(2030, 2055), 2035);
  EXPECT_EQ(DefaultSSReductionYear(2040, 2065), 2045);
  EXPECT_EQ(DefaultSSReductionYear(2030, 2034), 2035);
  EXPECT_EQ(SSReductionYearWarning(2030, 2030, 2055),
            "The \"Reduction Year\" does not occur during retirement (must be tween 2031 and 2055).");
  EXPECT_TRUE(SSReductionYearWarning(2031, 2030, 2055).empty());
  EXPECT_TRUE(SSReductionYearWarning(2055, 2030, 2055).empty());
  EXPECT_FALSE(SSReductionYearWarning(2056, 2030, 2055).empty());
}

TEST(PersonPageRules, ScenarioStartMethodNeedsAStoredScenario) {
  EXPECT_EQ(SSStartMethodItems(false), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(SSStartMethodItems(true), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(CorrectedSSStartMethod(4, false), 1);
  EXPECT_EQ(CorrectedSSStartMethod(4, true), 4);

  TPersonSSInput in;
  in.StartMethod = 4;
  TPersonSSVisibility v = PersonSSVisibility(in);
  EXPECT_EQ(v.StartMethod, 1);
  EXPECT_FALSE(v.Scenario);
  EXPECT_TRUE(v.ValueMethod);

  in.SpousePage = true;
  in.ClientUsesScenario = true;
  in.StartMethod = 2;
  v = PersonSSVisibility(in);
  EXPECT_FALSE(v.Group);
  EXPECT_FALSE(v.ValueMethod || v.PercentTaxable || v.Reduce);
}

TEST(PersonPageRules, SocialSecurityItemsFollowTheMethods) {
  TPersonSSInput in;
  in.StartMethod = 3;
  in.ValueMethod = 0;
  in.UseMinimumRaise = true;
  in.TaxMethodNone = false;
  in.ReduceChecked = true;
  TPersonSSVisibility v = PersonSSVisibility(in);
  EXPECT_TRUE(v.StartAge && v.PercentOfCalc && v.IncomeYears && v.MinimumRaise && v.PercentTaxable);
  EXPECT_TRUE(v.Reduce && v.ReduceValues);
  EXPECT_FALSE(v.FRAValueFRA || v.FRAValuePresent || v.SpecificValue || v.Survivor);
  in.StartMethod = 1;
  in.ValueMethod = 2;
  in.HasSpouse = true;
  v = PersonSSVisibility(in);
  EXPECT_TRUE(v.FRAValuePresent && v.Survivor);
  EXPECT_FALSE(v.StartAge || v.PercentOfCalc || v.MinimumRaise);
  in.StartMethod = 0;
  v = PersonSSVisibility(in);
  EXPECT_FALSE(v.ValueMethod || v.PercentTaxable || v.Reduce || v.Scenario);
}

TEST(PersonPageRules, OldValueFillsOnlyAnEmptyFRAValue) {
  struct Case {
    double Old;
    int Method;
    double FRA, Present;
    bool Can;
  };
  const Case cases[] = {{1200, 1, 0, 0, true},  {1200, 2, 0, 0, true},   {1200, 1, 900, 0, false},
                        {1200, 2, 0, 800, false}, {0, 1, 0, 0, false},   {1200, 0, 0, 0, false},
                        {1200, 3, 0, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CanSSValueBeUpdated({c.Old, c.Method, c.FRA, c.Present}), c.Can) << c.Old << "/" << c.Method;
}

}  // namespace
}  // namespace kivu
