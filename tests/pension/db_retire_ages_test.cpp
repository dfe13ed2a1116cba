// When a defined-benefit retirement is early and by how much, the reduction
// the plan's tables give, whether the plan permits it, and the earliest
// dates the plan's requirements allow.
#include <gtest/gtest.h>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/model_exceptions.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

using test::PensionHousehold;

const char* const kNotPermitted =
    "Warning: Retirement is earlier than retirement plan permits. Unable to calculate values.";

class DBRetireAgesTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;

  // Service of exactly aYOS years at every date asked about.
  void FixService(double aYOS) {
    P.SetYOSMethod(rymDateYOS);
    P.SetYOSDate(EncodeDate(2100, 1, 1));
    P.SetYOSThroughDate(aYOS);
  }
  TDBAccount& Account(std::function<void(TDBPlanEarlyRetire&)> aRules, std::function<void(TDBPlan&)> aMore = {}) {
    H.Plans[950] = [aRules, aMore] {
      std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(950, dbcmYOSFlat, [](TDBCrediting& r) {
        r.AddYOSCrediting(40, 2);
      });
      aRules(plan->EarlyRetire());
      if (aMore) aMore(*plan);
      return plan;
    };
    P.SetPlanID(0);
    P.SetPlanID(950);
    return *P.DBAct();
  }
  static std::string NotationText(TDBAccount& aAct, int aCode) {
    for (int i = 0; i < aAct.Notations().Count(); ++i)
      if (aAct.Notations().NotationID(i) == aCode) return aAct.Notations().Notation(i);
    return {};
  }
};

TEST_F(DBRetireAgesTest, MonthsEarlyAndPenaltyTable) {
  // A young member, so every age below lies ahead of the fixed clock.
  P.SetDOB(EncodeDate(1990, 1, 1));
  P.SetDOE(EncodeDate(2015, 1, 1));
  const auto at = [](int aYear, int aMonth) { return EncodeDate(aYear, aMonth, 1); };
  using TRules = std::function<void(TDBPlanEarlyRetire&)>;
  const auto brackets = [](int aMethod, std::vector<std::pair<int, double>> aItems) {
    return [=](TDBPlanEarlyRetire& r) {
      r.AddNormalRetireRequirements(false, 0, 65, 0);
      r.AddEarlyRetireRequirements(0, 45, 0, 0);
      r.SetAllowed(true);
      r.SetPenaltyMethod(static_cast<std::uint8_t>(aMethod));
      for (const auto& [end, rate] : aItems) r.EarlyPenalty().Add(end, rate);
    };
  };
  struct Case {
    const char* Name;
    TRules Rules;
    double YOS;
    TDateTime Date;
    int Months;
    double Penalty;
    bool Allowed;
  } cases[] = {
      {"age 60 with 10 years against 58.5 and 12",
       [](TDBPlanEarlyRetire& r) {
         r.AddNormalRetireRequirements(false, 10, 60, 0);
         r.AddEarlyRetireRequirements(0, 45, 0, 0);
         r.SetAllowed(true);
       },
       12, at(2048, 7), 18, 0, true},
      {"age plus service 85 against 55 and 25, halved",
       [](TDBPlanEarlyRetire& r) {
         r.AddNormalRetireRequirements(false, 0, 0, 85);
         r.AddEarlyRetireRequirements(0, 45, 0, 0);
         r.SetAllowed(true);
       },
       25, at(2045, 1), 30, 0, true},
      {"no normal requirements", [](TDBPlanEarlyRetire& r) { r.SetAllowed(false); }, 5, at(2040, 1), 0, 0, true},
      {"graded brackets, 84 months", brackets(2, {{60, 0.25}, {120, 0.5}}), 20, at(2048, 1), 84, 27, true},
      {"rate beyond the last bracket, 200 months", brackets(1, {{60, 0.2}, {120, 0.3}}), 20, at(2038, 5), 200, 60,
       true},
      {"capped at 100", brackets(2, {{240, 1}}), 20, at(2045, 1), 120, 100, true},
      {"not permitted",
       [](TDBPlanEarlyRetire& r) {
         r.AddNormalRetireRequirements(false, 0, 65, 0);
         r.SetPenaltyMethod(2);
         r.EarlyPenalty().Add(120, 0.5);
       },
       20, at(2045, 1), 120, 0, false},
  };
  for (const Case& c : cases) {
    FixService(c.YOS);
    TDBAccount& act = Account(c.Rules);
    act.SetPrePenaltyValue(Currency(24000));
    act.Calculate();
    TDBEarlyRetire& early = act.EarlyRetireNoCalc();
    early.Calculate(c.Date, c.Date);
    EXPECT_EQ(early.MonthsEarly(), c.Months) << c.Name;
    EXPECT_EQ(early.IsEarly(), c.Months > 0) << c.Name;
    EXPECT_DOUBLE_EQ(early.PenaltyPercent(), c.Penalty) << c.Name;
    EXPECT_EQ(early.PenaltyValue(), Currency(24000 * c.Penalty / 100)) << c.Name;
    EXPECT_EQ(early.RetireAllowed(), c.Allowed) << c.Name;
    EXPECT_EQ(NotationText(act, RETIREMENT_EARLIER_THAN_ALLOWED), c.Allowed ? "" : kNotPermitted) << c.Name;
  }
}

TEST_F(DBRetireAgesTest, LeavingBeforeTheOnlyAgeDefersTheBenefitAndSettersAreScriptOnly) {
  FixService(20);
  TDBAccount& act = Account([](TDBPlanEarlyRetire& r) { r.AddNormalRetireRequirements(false, 0, 65, 0); });
  act.SetPrePenaltyValue(Currency(24000));
  // Leaving at 62 under a plan that pays from 65 only: the benefit waits.
  EXPECT_TRUE(act.RetireAllowed());
  EXPECT_EQ(act.BenefitStartDate(), EncodeDate(2030, 7, 31));
  EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(2000));
  EXPECT_FALSE(act.EarlyRetire().IsEarly());
  EXPECT_EQ(NotationText(act, 1007), "The monthly income from Plan 950 begins in July, 2030.");
  try {
    act.EarlyRetire().SetPenaltyPercent(5);
    FAIL() << "set outside the calculation";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Only able to set value via scripting.");
  }
}

TEST_F(DBRetireAgesTest, AMissingPenaltyAgeEndsTheCalculationAndLeavesThePersonAsItWas) {
  FixService(20);
  TDBAccount& act = Account([](TDBPlanEarlyRetire& r) {
    r.AddNormalRetireRequirements(false, 0, 65, 0);
    r.AddEarlyRetireRequirements(0, 55, 0, 0);
    r.SetAllowed(true);
    r.SetPenaltyMethod(4);  // by whole age
    r.EarlyPenalty().Add(60, 30);
    r.EarlyPenalty().Add(63, 10);
  });
  P.SetRetireAgeInt(61);
  P.SetRetireMonth(8);
  try {
    act.Calculate();
    FAIL() << "no penalty for 61";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Penalty age  61 not found in pension plan");
  }
  EXPECT_EQ(P.RetireAgeInt(), 61);
  EXPECT_EQ(act.DeferredRetire().Data().Election(), 0);
}

TEST_F(DBRetireAgesTest, AFailingSearchPutsThePersonBack) {
  FixService(20);
  TDBAccount& act = Account([](TDBPlanEarlyRetire& r) {
    r.AddNormalRetireRequirements(false, 0, 65, 0);
    r.AddEarlyRetireRequirements(0, 0, 80, 5);
    r.SetAllowed(true);
  });
  act.DeferredRetire().Data().SetElection(2);
  TDBRetireAgeElgibilityOptions options;
  try {
    act.CalcEarlyRetireOptions(options);
    FAIL() << "a window with only age plus service";
  } catch (const ERetirePlanException& e) {
    EXPECT_NE(std::string(e.what()).find("with an Age plus YOS requirement is not handleed"), std::string::npos);
  }
  EXPECT_EQ(P.RetireAgeInt(), 62);
  EXPECT_EQ(act.DeferredRetire().Data().Election(), 2);
}

TEST_F(DBRetireAgesTest, APlanScriptCanGiveTheDates) {
  FixService(20);
  TDBAccount& act = Account([](TDBPlanEarlyRetire&) {}, [](TDBPlan& p) {
    p.CustomPensionCalcs().AddCalc(cpcCalcEarliestSeparation, true,
                                   "var aPenaltyLeaveDate, aPenaltyStartDate, aPenaltySameLeaveAndBenefitDate,\n"
                                   "  aPenaltyCurrentLeaveAndBenefitDate, aNormalLeaveDate, aNormalStartDate,\n"
                                   "  aNormalSameLeaveAndBenefitDate, aNormalCurrentLeaveAndBenefitDate;\n"
                                   "procedure Calcualte;\nbegin\n"
                                   "  aNormalLeaveDate := 47000;\n  aNormalStartDate := 47500;\n"
                                   "  aNormalCurrentLeaveAndBenefitDate := 48000;\nend;",
                                   nullptr);
  });
  TDBRetireAgeElgibilityOptions r;
  act.CalcNormalRetireOptions(r);
  EXPECT_EQ(r.EarliestLeaveDate, 47000);
  EXPECT_EQ(r.DeferredStartDate, LastDayOfMonth(47500));
  EXPECT_EQ(r.SameLeaveAndBenefitDate, 0);
  EXPECT_EQ(r.CurrentBenefitDate, LastDayOfMonth(48000));
  EXPECT_EQ(r.EarliestLeaveYOS, Currency(20));
  EXPECT_EQ(P.RetireAgeInt(), 62);
}

TEST_F(DBRetireAgesTest, EligibilityDates) {
  const TDateTime thisMonthEnd = LastDayOfMonth(Date());
  TDBRetireAgeElgibilityOptions r;

  // Without a date of employment both records stay empty.
  P.SetDOE(0);
  TDBAccount& none = Account([](TDBPlanEarlyRetire& rules) {
    rules.AddNormalRetireRequirements(false, 10, 60, 0);
    rules.AddEarlyRetireRequirements(5, 55, 0, 0);
    rules.SetAllowed(true);
  });
  none.CalcNormalRetireOptions(r);
  EXPECT_EQ(r.EarliestLeaveDate, 0);
  EXPECT_EQ(r.SameLeaveAndBenefitDate, 0);
  none.CalcEarlyRetireOptions(r);
  EXPECT_EQ(r.DeferredStartDate, 0);
  EXPECT_EQ(r.CurrentBenefitAge, Currency());

  // 30 years already served (since 1990): leaving is possible from the end
  // of this month, the benefit from 60.
  P.SetDOE(EncodeDate(1990, 1, 1));
  TDBAccount& met = Account([](TDBPlanEarlyRetire& rules) { rules.AddNormalRetireRequirements(false, 30, 60, 0); });
  met.CalcNormalRetireOptions(r);
  EXPECT_EQ(r.EarliestLeaveDate, thisMonthEnd);
  EXPECT_EQ(r.DeferredStartDate, EncodeDate(2025, 7, 31));  // the month of 60
  EXPECT_GT(r.EarliestLeaveYOS, Currency(35));

  // Two requirements leaving on the same date: the earlier start wins.
  TDBAccount& tie = Account([](TDBPlanEarlyRetire& rules) {
    rules.AddNormalRetireRequirements(false, 5, 67, 0);
    rules.AddNormalRetireRequirements(false, 5, 66, 0);
  });
  tie.CalcNormalRetireOptions(r);
  EXPECT_EQ(r.EarliestLeaveDate, thisMonthEnd);
  EXPECT_EQ(r.DeferredStartDate, LastDayOfMonth(EncodeDate(2031, 7, 15)));
  EXPECT_EQ(r.SameLeaveAndBenefitDate, LastDayOfMonth(EncodeDate(2031, 7, 15)));
  EXPECT_NEAR(r.SameLeaveAndBenefitAge.ToDouble(), 66.04, 0.01);

  // Nothing reachable within the life expectancy (age 90).
  TDBAccount& never = Account([](TDBPlanEarlyRetire& rules) { rules.AddNormalRetireRequirements(false, 0, 0, 200); });
  never.CalcNormalRetireOptions(r);
  EXPECT_EQ(r.EarliestLeaveDate, 0);
  EXPECT_EQ(r.DeferredStartDate, 0);
  EXPECT_EQ(r.SameLeaveAndBenefitDate, 0);
  EXPECT_EQ(r.CurrentBenefitDate, 0);
}

// An account keeps its eligibility answers by what they were worked out
// from: after each edit it answers as a fresh account with the edit does.
TEST_F(DBRetireAgesTest, KeptEligibilityAnswersFollowEachEdit) {
  const auto rules = [](TDBPlanEarlyRetire& r) {
    r.AddNormalRetireRequirements(false, 30, 60, 0);
    r.AddEarlyRetireRequirements(20, 55, 0, 0);
    r.SetAllowed(true);
  };
  struct TAnswer {
    TDBRetireAgeElgibilityOptions Normal, Early;
  };
  const auto ask = [](TDBAccount& aAct) {
    TAnswer a;
    aAct.CalcNormalRetireOptions(a.Normal);
    aAct.CalcEarlyRetireOptions(a.Early);
    return a;
  };
  const auto same = [](const TDBRetireAgeElgibilityOptions& a, const TDBRetireAgeElgibilityOptions& b) {
    return a.EarliestLeaveDate == b.EarliestLeaveDate && a.EarliestLeaveYOS == b.EarliestLeaveYOS &&
           a.DeferredStartDate == b.DeferredStartDate && a.SameLeaveAndBenefitDate == b.SameLeaveAndBenefitDate &&
           a.CurrentBenefitDate == b.CurrentBenefitDate && a.CurrentBenefitYOS == b.CurrentBenefitYOS;
  };
  struct Case {
    const char* Name;
    std::function<void(TDBAccount*)> Edit;
  } cases[] = {
      {"a later employment", [this](TDBAccount*) { P.SetDOE(EncodeDate(2005, 1, 1)); }},
      {"service fixed by date", [this](TDBAccount*) { FixService(25); }},
      {"another retirement month", [this](TDBAccount*) { P.SetRetireMonth(2); }},
      {"added qualifying service",
       [](TDBAccount* aAct) {
         if (aAct) aAct->SetAddQualifyingYOS(12);
       }},
  };
  for (const Case& c : cases) {
    P.SetDOE(EncodeDate(2000, 1, 1));
    P.SetYOSMethod(rymDOE);
    P.SetRetireMonth(7);
    TDBAccount& kept = Account(rules);
    const TAnswer first = ask(kept);
    c.Edit(&kept);
    const TAnswer edited = ask(kept);
    const double added = kept.AddQualifyingYOS();
    TDBAccount& fresh = Account(rules);
    c.Edit(nullptr);
    if (added != 0) fresh.SetAddQualifyingYOS(added);
    const TAnswer expected = ask(fresh);
    EXPECT_TRUE(same(edited.Normal, expected.Normal)) << c.Name;
    EXPECT_TRUE(same(edited.Early, expected.Early)) << c.Name;
    EXPECT_FALSE(same(first.Normal, edited.Normal) && same(first.Early, edited.Early)) << c.Name << ": no change";
  }
}

TEST_F(DBRetireAgesTest, SeparationBeforeRetirementIsNeverLaterThanIt) {
  FixService(20);
  TDBAccount& act = Account([](TDBPlanEarlyRetire& r) { r.AddNormalRetireRequirements(false, 0, 55, 0); },
                            [](TDBPlan& p) { p.DeferredRetire().SetPlanAllows(true); });
  TDBActDeferredRetireData& d = act.DeferredRetire().Data();
  d.SetElection(1);
  d.SetMethod(0);
  d.SetSeparationStartAge(64);
  d.SetSeparationStartMonth(1);
  EXPECT_LE(act.SeparationAge(), P.RetireAgeDbl());
  d.SetSeparationStartAge(58);
  EXPECT_LT(act.SeparationAge(), P.RetireAgeDbl());
}

TEST_F(DBRetireAgesTest, PartTimeYearsBelowTheThresholdCountInProportion) {
  P.SetDOE(EncodeDate(2020, 1, 1));
  P.PlanHistory().AddTier(EncodeDate(2020, 1, 1), EncodeDate(2020, 12, 31), 100);
  P.PlanHistory().AddTier(EncodeDate(2021, 1, 1), EncodeDate(2021, 12, 31), 25);
  P.PlanHistory().AddTier(EncodeDate(2022, 1, 1), EncodeDate(2022, 12, 31), 60);
  TDBAccount& act = Account([](TDBPlanEarlyRetire& r) {
    r.SetLessThanFullTimeQualifiesForFullCrediting(true);
    r.SetPercentYOSQualifesForFullYear(50);
  });
  // 2020 full, 2021 at 25 % of a 50 % threshold, 2022 above the threshold.
  EXPECT_DOUBLE_EQ(act.QualifyingYOSThrough(EncodeDate(2022, 12, 31)), 2.5);
  EXPECT_DOUBLE_EQ(act.QualifyingYOSThrough(EncodeDate(2021, 12, 31)), 1.5);
}

}  // namespace
}  // namespace kivu
