// The funding loop of a participant gap run on a stand-in projection: the
// threshold states, one adjustment per round in one direction, the undoing
// of an over-funded step that went too far, and the bound on rounds.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calculators/batch/model/bg_funding_loop.h"
#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

class TFakeTarget : public IBGFundingTarget {
public:
  double FieldValue(TBGOverFundedChangeField aField) const override { return Values[aField]; }
  void SetFieldValue(TBGOverFundedChangeField aField, double aValue) override { Values[aField] = aValue; }
  double CurrentAge() const override { return Age; }
  bool HasSocialSecurity() const override { return SocialSecurity; }
  double LayoutSSPercent() const override { return 100; }
  double Values[3] = {100, 65, 80};
  double Age = 50;
  bool SocialSecurity = true;
};

class BGFundingLoopTest : public ::testing::Test {
protected:
  BGFundingLoopTest() {
    FLayout.LoadSettings(TMemIniFile(), "Main");
    Options().OverFundedChanges().Clear();
    Options().UnderFundedChanges().Clear();
  }
  TBGFundingChangeOptions& Options() { return FLayout.FundingChangeOptions(); }
  TBatchGapValues& Values() { return FClient.GapValues(); }
  TBGFundingLoopResult Run(const std::function<TBGSolveOutcome()>& aSolve, TBatchProcessType aType = bptGap) {
    return RunFundingLoop(Options(), aType, 6, aSolve, FTarget, Values(), FSolveFor);
  }
  // The solver of a client whose additional percent grows by aPerYear for
  // each year the retirement comes earlier than 65; unable to fund below aFloor.
  TBGSolveFunc ByRetireAge(double aAt65, double aPerYear, double aFloor = 0) {
    return [=, this] {
      const double age = FTarget.Values[bgffcRetireAge];
      FAgesSolved.push_back(static_cast<int>(age));
      TBGSolveOutcome outcome;
      if (age < aFloor) {
        outcome.Result = {rsetUnableToFund, "Insufficient time for additional savings. Unable to resolve shortfall."};
        return outcome;
      }
      outcome.AddPercent = aAt65 + (65 - age) * aPerYear;
      return outcome;
    };
  }

  TBatchGapReportLayout FLayout{-1, "Test"};
  TBPClient FClient{FLayout};
  TFakeTarget FTarget;
  TBGFundingSolution FSolveFor = bgfsUnassigned;
  std::vector<int> FAgesSolved;
};

TEST_F(BGFundingLoopTest, ThresholdStates) {
  struct Case {
    bool HasThresholds;
    double MinRel, MaxRel, MinAbs, MaxAbs;
    TRetireShortfallErrorType Code;
    double P;
    int State;
  };
  // The base (current pre-tax percent) is 6.
  const Case cases[] = {
      {false, 0, 0, 0, 0, rsetNone, 3, 0},          {false, 0, 0, 0, 0, rsetUnableToFund, 0, 2},
      {false, 2, 4, 0, 0, rsetNone, 9, 0},          {true, 2, 0, 0, 0, rsetNone, 1, 1},
      {true, 2, 0, 0, 0, rsetNone, 2, 0},           {true, 0, 4, 0, 0, rsetNone, 4.5, 2},
      {true, 0, 0, 8, 0, rsetNone, 1.5, 1},         {true, 0, 0, 0, 10, rsetNone, 4.5, 2},
      {true, 0, 0, 0, 10, rsetNone, 0, 0},          {true, 2, 4, 8, 10, rsetNone, 3, 0},
      {true, 0, 0, 0, 0, rsetUnableToFund, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.HasThresholds << " " << c.MinRel << " " << c.MaxRel << " " << c.MinAbs
                                    << " " << c.MaxAbs << " p=" << c.P);
    Options().HasThresholds = c.HasThresholds;
    Options().MinRelativeValue = c.MinRel;
    Options().MaxRelativeValue = c.MaxRel;
    Options().MinAbsoluteValue = c.MinAbs;
    Options().MaxAbsoluteValue = c.MaxAbs;
    EXPECT_EQ(FundingThresholdState(Options(), c.Code, c.P, 6), c.State);
  }
}

TEST_F(BGFundingLoopTest, WithoutThresholdsNothingIsAdjusted) {
  Options().AllowAdjScenario = true;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  const TBGFundingLoopResult loop = Run(ByRetireAge(0.5, 1));
  EXPECT_EQ(loop.Rounds, 1);
  EXPECT_EQ(FSolveFor, bgfsUnassigned);
  EXPECT_EQ(Values().DataChanges().Count(), 0);
  EXPECT_EQ(Values().ErrorType, rsetNone);
  EXPECT_DOUBLE_EQ(loop.Last.AddPercent, 0.5);
}

TEST_F(BGFundingLoopTest, AnOverFundedClientRetiresOneYearEarlierPerRound) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);

  // Within the thresholds at 61 (3 % more).
  Run(ByRetireAge(-1, 1));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 64, 63, 62, 61}));
  EXPECT_EQ(FSolveFor, bgfsOverfunded);
  ASSERT_EQ(Values().DataChanges().Count(), 1);
  const TBatchGapClientDataChange& change = *Values().DataChanges().Items(0);
  EXPECT_EQ(change.ChangeType, bgoctOverFunded);
  EXPECT_DOUBLE_EQ(change.OriginalValue, 65);
  EXPECT_DOUBLE_EQ(change.NewValue, 61);
  EXPECT_DOUBLE_EQ(change.PrevValue, 62);

  // Never within them: down to the limit and no further.
  FAgesSolved.clear();
  FTarget.Values[bgffcRetireAge] = 65;
  FSolveFor = bgfsUnassigned;
  Values().DataChanges().Clear();
  Run(ByRetireAge(-5, 0.1));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 64, 63, 62, 61, 60}));
  EXPECT_EQ(Values().ErrorType, rsetNone);
}

TEST_F(BGFundingLoopTest, NoEarlierRetirementThanAYearAfterToday) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  FTarget.Age = 62.5;
  Run(ByRetireAge(-5, 0.1));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 64, 63}));
}

TEST_F(BGFundingLoopTest, AnOverFundedStepThatCannotBeFundedIsUndone) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  // Funded down to 63; at 62 the solver gives up.
  const TBGFundingLoopResult loop = Run(ByRetireAge(-5, 0.1, 63));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 64, 63, 62, 63}));
  EXPECT_DOUBLE_EQ(FTarget.Values[bgffcRetireAge], 63);
  EXPECT_EQ(loop.Last.Result.Code, rsetNone);
  EXPECT_EQ(Values().ErrorType, rsetNone);
  ASSERT_EQ(Values().DataChanges().Count(), 1);
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(0)->NewValue, 63);
}

TEST_F(BGFundingLoopTest, AnUnderFundedClientRetiresLaterAndNeverTurnsBack) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 1;
  Options().MaxRelativeValue = 4;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  Options().UnderFundedChanges().Add(bgufcRetireAge, 1, 70);
  // 8 % at 65, 3 points less a year later: 5, then 2 at 67 (within),
  // while over-funded at 68 would ask to come back.
  Run(ByRetireAge(8, 3));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 66, 67}));
  EXPECT_EQ(FSolveFor, bgfsUnderFunded);
  EXPECT_EQ(Values().ErrorType, rsetNone);
}

TEST_F(BGFundingLoopTest, AnUnderFundedClientAtItsLimitEndsUnableToFund) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MaxRelativeValue = 2;
  Options().UnderFundedChanges().Add(bgufcRetireAge, 1, 67);
  Run(ByRetireAge(10, 1));
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 66, 67}));
  EXPECT_EQ(Values().ErrorType, rsetUnableToFund);
}

TEST_F(BGFundingLoopTest, TheParticipantBenchmarkAdjustsNothing) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  Options().UnderFundedChanges().Add(bgufcRetireAge, 1, 70);
  Run(ByRetireAge(-1, 1), bptGapSummary);
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65}));
  EXPECT_EQ(FSolveFor, bgfsUnassigned);
  FAgesSolved.clear();
  Run(ByRetireAge(20, 1, 66), bptGapSummary);
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65}));
  EXPECT_EQ(Values().ErrorType, rsetUnableToFund);
  EXPECT_EQ(Values().DataChanges().Count(), 0);
}

TEST_F(BGFundingLoopTest, WithoutAdjustingAnUnderFundedClientIsUnableToFund) {
  Options().HasThresholds = true;
  Options().MaxRelativeValue = 2;
  Run(ByRetireAge(5, 1));
  EXPECT_EQ(Values().ErrorType, rsetUnableToFund);
  ASSERT_EQ(Values().Errors().size(), 1u);
  EXPECT_EQ(Values().Errors()[0], "Insufficient time for additional savings. Unable to resolve shortfall.");
}

TEST_F(BGFundingLoopTest, ASolverDataErrorWhileAdjustingIsRecorded) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  Run([] { return TBGSolveOutcome{{rsetDataError, "The client has no pay from which to take additional contributions."}, 0}; });
  EXPECT_EQ(Values().ErrorType, rsetDataError);
  ASSERT_EQ(Values().Errors().size(), 1u);
  EXPECT_EQ(Values().Errors()[0], "The client has no pay from which to take additional contributions.");
  EXPECT_EQ(FSolveFor, bgfsUnassigned);
}

TEST_F(BGFundingLoopTest, ThresholdsThatCanNeverBeMetEndWithinTheRoundBound) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  // A step of 0 never reaches its limit.
  Options().OverFundedChanges().Add(bgffcSocialSecurity, 0, 50);
  int solves = 0;
  const TBGFundingLoopResult loop = Run([&] {
    ++solves;
    return TBGSolveOutcome{{}, 1};
  });
  EXPECT_TRUE(loop.RoundsExceeded);
  EXPECT_EQ(solves, kMaxFundingRounds);
  EXPECT_EQ(Values().ErrorType, rsetUnableToFund);
  ASSERT_EQ(Values().Errors().size(), 1u);
  EXPECT_EQ(Values().Errors()[0], kFundingRoundsExceeded);
}

TEST_F(BGFundingLoopTest, SocialSecurityAndIncomeStepsStopAtTheirLimits) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcSocialSecurity, 30, 50);
  Options().OverFundedChanges().Add(bgffcPercentOfIncome, 15, 100);
  Run([] { return TBGSolveOutcome{{}, 0}; });
  EXPECT_DOUBLE_EQ(FTarget.Values[bgffcSocialSecurity], 50);
  EXPECT_DOUBLE_EQ(FTarget.Values[bgffcPercentOfIncome], 100);
  ASSERT_EQ(Values().DataChanges().Count(), 2);
  // The share is recorded against the layout's.
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(0)->OriginalValue, 100);
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(1)->OriginalValue, 80);
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(1)->NewValue, 100);
}

TEST_F(BGFundingLoopTest, ASocialSecurityChangeNeedsSocialSecurityInTheProjection) {
  Options().AllowAdjScenario = true;
  Options().HasThresholds = true;
  Options().MinRelativeValue = 3;
  Options().OverFundedChanges().Add(bgffcSocialSecurity, 25, 50);
  Options().OverFundedChanges().Add(bgffcRetireAge, 1, 63);
  FTarget.SocialSecurity = false;
  Run(ByRetireAge(-5, 0.1));
  EXPECT_DOUBLE_EQ(FTarget.Values[bgffcSocialSecurity], 100);
  EXPECT_EQ(FAgesSolved, (std::vector<int>{65, 64, 63}));
  ASSERT_EQ(Values().DataChanges().Count(), 1);
  EXPECT_EQ(Values().DataChanges().Items(0)->ChangeField, bgffcRetireAge);
}

}  // namespace
}  // namespace kivu
