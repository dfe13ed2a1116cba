// The federal annuity percentage by plan and employee type, against OPM's
// published formulas.
#include <gtest/gtest.h>

#include "pension/federal/fed_annuity_percent.h"

namespace kivu {
namespace {

TFedDurRec Years(int aYears, int aMonths = 0, int aDays = 0) { return TFedDurRec::Create(aYears, aMonths, aDays); }

TFedCreditingInputs Member(bool aFERS, TFedEmployeeType aType, TFedDurRec aService, double aRetireAge = 60) {
  TFedCreditingInputs in;
  in.FERS = aFERS;
  in.EEType = aType;
  in.Crediting = aService;
  in.Separation = aService;
  in.RetireAge = aRetireAge;
  return in;
}

TEST(FedAnnuityPercentTest, PercentAndMarginalRateByPlanAndType) {
  TFedCreditingInputs sick = Member(false, fetRegular, Years(42, 6));
  sick.SickLeave = Years(0, 6);
  sick.Separation = Years(42);
  struct Case {
    const char* What;
    TFedCreditingInputs In;
    double Percent;
    double Marginal;
  } cases[] = {
      {"CSRS 30 years", Member(false, fetRegular, Years(30)), 56.25, 2.0},
      {"CSRS 42 years with 6 months of sick leave", sick, 81, 2.0},
      {"CSRS 42 years without sick leave", Member(false, fetRegular, Years(42)), 80, 2.0},
      {"CSRS exactly 10 years", Member(false, fetRegular, Years(10)), 16.25, 1.75},
      {"CSRS 10y 7m 20d", Member(false, fetRegular, Years(10, 7, 20)), 16.25 + 2.0 * 7 / 12, 2.0},
      {"FERS at 62 with 20 years", Member(true, fetRegular, Years(20), 62), 22.0, 1.1},
      {"FERS at 61 with 20 years", Member(true, fetRegular, Years(20), 61), 20.0, 1.0},
      {"FERS at 62 with 19 years", Member(true, fetRegular, Years(19), 62), 19.0, 1.0},
      {"FERS at 62 with 25 years", Member(true, fetRegular, Years(25), 62), 27.5, 1.1},
      {"FERS law enforcement 25 years", Member(true, fetLawEnforecement, Years(25)), 39.0, 1.0},
      {"FERS firefighter 15 years", Member(true, fetFirefighter, Years(15)), 25.5, 1.7},
      {"CSRS law enforcement 25 years", Member(false, fetLawEnforecement, Years(25)), 60.0, 2.0},
      {"CSRS controller 22 years", Member(false, fetATC, Years(22)), 50, 2.5},
      {"CSRS controller 36 years", Member(false, fetATC, Years(36)), 68.25, 2.0},
      {"CSRS controller 15 years", Member(false, fetATC, Years(15)), 26.25, 2.0},
  };
  for (const Case& c : cases) {
    const TFedCreditingResult r = CalcFedCrediting(c.In);
    EXPECT_NEAR(r.Percent, c.Percent, 0.0001) << c.What;
    EXPECT_DOUBLE_EQ(r.FinalYearCrediting, c.Marginal) << c.What;
    EXPECT_EQ(r.CSRSCrediting, -1) << c.What;
    EXPECT_EQ(r.MilitaryAt62Factor, 1) << c.What;
  }
}

TEST(FedAnnuityPercentTest, SickLeaveBelowTheLimitCountsInFull) {
  // 41y 6m of service (79.25%) and a year of sick leave: 81.25, the limit
  // only holds the service part.
  TFedCreditingInputs in = Member(false, fetRegular, Years(42, 6));
  in.SickLeave = Years(1);
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 81.25, 0.0001);
}

TEST(FedAnnuityPercentTest, DecimalYearsGiveTheSameFormulas) {
  TFedCreditingInputs in = Member(false, fetRegular, {});
  in.Durations = false;
  in.CreditingYears = 30;
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 56.25, 0.0001);
  in.FERS = true;
  in.CreditingYears = 25;
  in.SeparationYears = 25;
  in.RetireAge = 62;
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 27.5, 0.0001);
}

TEST(FedAnnuityPercentTest, ControllerVisionTimeLengthensTheHigherRate) {
  TFedCreditingInputs in = Member(true, fetATC, Years(25));
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 39.0, 0.0001);
  in.Vision100Time = 23.5;
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 23.5 * 1.7 + 1.5, 0.0001);
}

TEST(FedAnnuityPercentTest, TransferredMemberHasBothParts) {
  TFedCreditingInputs in = Member(true, fetRegular, Years(30), 62);
  in.Transferred = true;
  in.CSRSService = Years(10);
  const TFedCreditingResult r = CalcFedCrediting(in);
  EXPECT_NEAR(r.CSRSCrediting, 16.25, 0.0001);
  EXPECT_NEAR(r.FERSCrediting, 22.0, 0.0001);
  EXPECT_NEAR(r.Percent, 38.25, 0.0001);
  // 20 years in all is enough for the 1.1% factor, as without a transfer.
  in.Crediting = in.Separation = Years(20);
  in.CSRSService = Years(5);
  EXPECT_NEAR(CalcFedCrediting(in).FERSCrediting, 16.5, 0.0001);
}

TEST(FedAnnuityPercentTest, CustomsOfficer) {
  TFedCreditingInputs in = Member(true, fetCBPO, Years(25));
  in.OfficerYears = 25;
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 20 * 1.7 + 5, 0.0001);
  in.CBPOOptOut = true;
  EXPECT_NEAR(CalcFedCrediting(in).Percent, 25, 0.0001);
}

TEST(FedAnnuityPercentTest, MilitaryTimeEndingAt62LeavesAShare) {
  TFedCreditingInputs in = Member(false, fetRegular, Years(30));
  in.MilitaryEndsAt62 = true;
  in.MilitarySvcUnpurchased = 4;
  EXPECT_NEAR(CalcFedCrediting(in).MilitaryAt62Factor, 1 - 4.0 / 30, 1e-12);
}

}  // namespace
}  // namespace kivu
