#include "gap_core/input/plan_page_rules.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

TPlanPageInput DBInput() {
  TPlanPageInput in;
  in.PlanType = kPlanTypeDB;
  in.HasAccount = true;
  in.ShownPlanID = 156;
  in.AllowDateYOSMethod = true;
  return in;
}

TEST(PlanPageLayoutTest, PlanTypeChoosesTheEditorGroupsAndTheBreaksColumn) {
  struct Case {
    int Type;
    bool RequiresDOE;
    bool DB, DC, Breaks;
    TBISColumn Column;
  };
  const Case cases[] = {
      {kPlanTypeNone, false, false, false, false, TBISColumn::DBRight},
      {kPlanTypeDB, false, true, false, true, TBISColumn::DBRight},
      {kPlanTypeDC, false, false, true, false, TBISColumn::DBRight},
      {kPlanTypeDC, true, false, true, true, TBISColumn::DCLeft},
  };
  for (const Case& c : cases) {
    TPlanPageInput in = DBInput();
    in.PlanType = c.Type;
    in.HasAccount = c.Type != kPlanTypeNone;
    in.RequiresDOEData = c.RequiresDOE;
    in.PlanWarning = "Note this plan";
    const TPlanPageLayout r = PlanPageLayout(in);
    EXPECT_EQ(r.DBEditors, c.DB) << c.Type;
    EXPECT_EQ(r.DCEditors, c.DC) << c.Type;
    EXPECT_EQ(r.BreaksInSvc, c.Breaks) << c.Type;
    if (c.Breaks) EXPECT_EQ(r.BreaksColumn, c.Column);
    EXPECT_EQ(r.PlanWarning, c.Type != kPlanTypeNone);
  }
  EXPECT_EQ(BISCaptions(kPlanTypeDB).OnePlan, "Breaks in Service within the Same Retirement Plan");
  EXPECT_EQ(BISCaptions(kPlanTypeDC).OnePlan, "Breaks in Service");
  EXPECT_EQ(BISCaptions(kPlanTypeDC).None, "No Breaks in Service");
  EXPECT_EQ(BISCaptions(kPlanTypeNone).None, "--none--");
}

TEST(PlanPageLayoutTest, AFederalPlanCaptionsTheServiceDateAndHidesWhatFederalPlansLack) {
  TPlanPageInput in = DBInput();
  in.ShownPlanID = kCSRSOffsetPlanID;
  in.FederalPlan = true;
  in.YOSMethodList = 1;
  in.AllowAddFunds = true;
  in.Crediting.Active = true;
  in.COLAAllowsOverride = true;
  const TPlanPageLayout r = PlanPageLayout(in);
  EXPECT_EQ(r.DOECaption, "Service Computation Date");
  EXPECT_FALSE(r.DBYOSMethod);
  EXPECT_EQ(EffectiveYOSMethod(in), 0);
  EXPECT_TRUE(r.DB_DOE);
  EXPECT_FALSE(r.DBYOSDate);
  EXPECT_FALSE(r.AddFunds);
  EXPECT_FALSE(r.AddCreditingYOS.Visible);
  EXPECT_FALSE(r.CustomCOLA);
  EXPECT_TRUE(r.Federal);
  EXPECT_TRUE(r.FedRetireOptions);
  EXPECT_TRUE(r.FedPrompts);
  EXPECT_TRUE(r.CSRSOffsetValue);

  in.FederalPlan = false;
  in.ShownPlanID = 900;
  const TPlanPageLayout plain = PlanPageLayout(in);
  EXPECT_EQ(plain.DOECaption, "Date Entered Plan");
  EXPECT_TRUE(plain.DBYOSMethod);
  EXPECT_FALSE(plain.DB_DOE);
  EXPECT_TRUE(plain.DBYOSDate && plain.DBYOSThroughDate);
  EXPECT_FALSE(plain.Federal || plain.CSRSOffsetValue);
}

TEST(PlanPageLayoutTest, YearsOfServiceMethodNeedsAListValueAnAccountAndTheDateMethod) {
  struct Case {
    std::optional<int> List;
    bool HasAccount, AllowDate;
    int Expected;
  };
  const Case cases[] = {{std::nullopt, true, true, 0}, {1, true, true, 1}, {1, false, true, 0}, {1, true, false, 0}};
  for (const Case& c : cases) {
    TPlanPageInput in = DBInput();
    in.YOSMethodList = c.List;
    in.HasAccount = c.HasAccount;
    in.AllowDateYOSMethod = c.AllowDate;
    EXPECT_EQ(EffectiveYOSMethod(in), c.Expected);
  }
}

TEST(PlanPageLayoutTest, AdditionalServiceEditorsTakeTheRulesCaptionFormatAndMaximum) {
  EXPECT_EQ(AddYOSDisplayFormat(0), ",0");
  EXPECT_EQ(AddYOSDisplayFormat(1), ",0.0");
  EXPECT_EQ(AddYOSDisplayFormat(3), ",0.000");
  TPlanPageInput in = DBInput();
  in.Crediting = {true, "Purchased Service", 1, 5};
  in.Qualifying = {true, "", 0, 10};
  const TPlanPageLayout r = PlanPageLayout(in);
  EXPECT_TRUE(r.AddCreditingYOS.Visible);
  EXPECT_EQ(r.AddCreditingYOS.Caption, "Purchased Service");
  EXPECT_EQ(r.AddCreditingYOS.DisplayFormat, ",0.0");
  EXPECT_DOUBLE_EQ(r.AddCreditingYOS.Max, 5);
  EXPECT_EQ(r.AddQualifyingYOS.Caption, "Additional Qualifying YOS");
  EXPECT_EQ(r.AddQualifyingYOS.DisplayFormat, ",0");
}

TEST(PlanPageLayoutTest, COLAItemsFollowTheOverrideAndTheMethod) {
  struct Case {
    bool Override;
    std::optional<int> Method;
    bool Note, MethodItem, Freq, Inflation, Fixed;
  };
  const Case cases[] = {
      {false, 0, false, false, false, false, false}, {true, std::nullopt, true, true, true, true, false},
      {true, 3, true, true, false, false, false},    {true, 1, true, true, true, false, true},
      {true, 2, true, true, true, false, true},
  };
  for (const Case& c : cases) {
    TPlanPageInput in = DBInput();
    in.COLAAllowsOverride = true;
    in.COLAOverrideChecked = c.Override;
    in.COLAMethod = c.Method;
    const TPlanPageLayout r = PlanPageLayout(in);
    EXPECT_TRUE(r.CustomCOLA);
    EXPECT_EQ(r.COLANote, c.Note);
    EXPECT_EQ(r.COLAMethod, c.MethodItem);
    EXPECT_EQ(r.COLAFreq, c.Freq);
    EXPECT_EQ(r.COLAPercentOfInflation, c.Inflation);
    EXPECT_EQ(r.COLAMax, c.Inflation);
    EXPECT_EQ(r.COLAFixedRate, c.Fixed);
  }
}

TEST(PlanPageLayoutTest, DivorceSpouseBirthDateAndWarnings) {
  const bool dollar[] = {false, false, true, false};
  const bool percent[] = {false, true, false, true};
  for (int m = 0; m < 4; ++m) {
    TPlanPageInput in = DBInput();
    in.DivorceMethod = m;
    const TPlanPageLayout r = PlanPageLayout(in);
    EXPECT_EQ(r.DivorceDollar, dollar[m]) << m;
    EXPECT_EQ(r.DivorcePercent, percent[m]) << m;
    EXPECT_EQ(r.DivorcePercentYOS, m == 3) << m;
  }
  TPlanPageInput in = DBInput();
  in.DOEWarning = "Warning: Retirement plan expects a date of employment after 1/1/2000.";
  EXPECT_TRUE(PlanPageLayout(in).SpousesDOB);
  EXPECT_TRUE(PlanPageLayout(in).DOEWarning);
  in.ProjectionHasSpouse = true;
  EXPECT_FALSE(PlanPageLayout(in).SpousesDOB);
  in.ProjectionHasSpouse = false;
  in.ClientPage = false;
  EXPECT_FALSE(PlanPageLayout(in).SpousesDOB);
  in.YOSMethodList = 1;
  EXPECT_FALSE(PlanPageLayout(in).DOEWarning);
  EXPECT_TRUE(PlanPageLayout(in).DOEWarningText.empty());
}

TEST(PlanPageDOETest, RangeRunsFromAge15ToTheRetirementDate) {
  ScopedFixedClock clock(D(2026, 12, 17));
  const TDateRange r = DOERange(D(1960, 5, 10), D(2025, 5, 31));
  EXPECT_EQ(r.Min, D(1975, 5, 10));
  EXPECT_EQ(r.Max, D(2025, 5, 31));
  // A retirement far ahead: one year from today bounds it.
  EXPECT_EQ(DOERange(D(1990, 1, 1), D(2055, 1, 31)).Max, D(2027, 12, 17));

  const TDOEValidation early = ValidateDOE("Date Entered Plan", D(1970, 1, 1), false, r, D(1990, 1, 1));
  EXPECT_TRUE(early.Error);
  EXPECT_EQ(early.Replacement, D(1975, 5, 10));
  EXPECT_EQ(early.Message, "The Date Entered Plan (" + DateToStr(D(1970, 1, 1)) +
                               ") occurs before the minimum age of 15. The date has been reset to minimum date (" +
                               DateToStr(D(1975, 5, 10)) + ").");
  const TDOEValidation late = ValidateDOE("Date Entered Plan", D(2026, 1, 1), false, r, D(1990, 1, 1));
  EXPECT_EQ(late.Replacement, D(2025, 5, 31));
  EXPECT_NE(late.Message.find("after the maximum age (90), or is more than one year from today"), std::string::npos);
  const TDOEValidation bad = ValidateDOE("Date Entered Plan", std::nullopt, false, r, D(1990, 1, 1));
  EXPECT_EQ(bad.Message, "The Date Entered Plan is an invalid date. The date has been reset.");
  EXPECT_EQ(bad.Replacement, D(1990, 1, 1));
  EXPECT_FALSE(ValidateDOE("Date Entered Plan", std::nullopt, true, r, 0).Error);
  EXPECT_FALSE(ValidateDOE("Date Entered Plan", D(1975, 5, 10), false, r, 0).Error);
}

TEST(PlanPageDOETest, SpouseBirthDateBoundFollowsTheCurrentYear) {
  {
    ScopedFixedClock clock(D(2026, 12, 17));
    EXPECT_EQ(SpouseDOBRange().Min, D(1920, 1, 1));
    EXPECT_EQ(SpouseDOBRange().Max, D(2009, 1, 1));
  }
  ScopedFixedClock later(D(2031, 3, 1));
  EXPECT_EQ(SpouseDOBRange().Max, D(2014, 1, 1));
  EXPECT_EQ(SpouseDOBRange().Min, D(1925, 1, 1));
}

// DOE 1 January 2000 to retirement 31 December 2019: 20 years of service.
TEST(PlanPageBISTest, RowServiceIsScaledBelowFullTimeOnly) {
  const TDateTime doe = D(2000, 1, 1), retire = D(2019, 12, 31);
  struct Case {
    double Percent;
    std::string Expected;
  };
  const Case cases[] = {{100, "20y 0m 0d"}, {150, "20y 0m 0d"}, {50, "10y 0m 0d"}, {25, "5y 0m 0d"}};
  for (const Case& c : cases) {
    const std::vector<TBISRow> one{{std::nullopt, std::nullopt, c.Percent}};
    EXPECT_EQ(BISRowServiceText(one, 0, doe, retire), c.Expected) << c.Percent;
    EXPECT_EQ(BISTotalServiceText(one, doe, retire), c.Expected) << c.Percent;
  }
}

TEST(PlanPageBISTest, MissingOrReversedDatesShowNAAndTheErrorStyle) {
  const TDateTime doe = D(2000, 1, 1), retire = D(2019, 12, 31);
  const std::vector<TBISRow> rows{{std::nullopt, D(2004, 12, 31), 100},
                                  {D(2010, 1, 1), D(2006, 1, 1), 100},
                                  {D(2012, 1, 1), std::nullopt, std::nullopt}};
  EXPECT_EQ(BISRowServiceText(rows, 0, doe, retire), "5y 0m 0d");
  EXPECT_EQ(BISRowServiceText(rows, 1, doe, retire), "N/A");
  EXPECT_EQ(BISRowServiceText(rows, 2, doe, retire), "N/A");
  EXPECT_TRUE(BISStartCellError(rows, 1, doe, retire));
  EXPECT_FALSE(BISStartCellError(rows, 2, doe, retire));
  EXPECT_FALSE(BISEndCellError(rows, 0, doe, retire));
  EXPECT_TRUE(BISEndCellError(rows, 1, doe, retire));
  // The total counts the rows with every value present.
  EXPECT_EQ(BISTotalServiceText(rows, doe, retire), "5y 0m 0d");
}

TEST(PlanPageBISTest, TwoPeriodsAddUpAndStartsBeforeEmploymentAreCut) {
  const TDateTime doe = D(2000, 1, 1), retire = D(2019, 12, 31);
  const std::vector<TBISRow> rows{{std::nullopt, D(2004, 12, 31), 100}, {D(2010, 1, 1), std::nullopt, 50}};
  EXPECT_EQ(BISRowServiceText(rows, 1, doe, retire), "5y 0m 0d");
  EXPECT_EQ(BISTotalServiceText(rows, doe, retire), "10y 0m 0d");
  const std::vector<TBISRow> early{{std::nullopt, D(1998, 12, 31), 100}, {D(1995, 1, 1), std::nullopt, 100}};
  EXPECT_EQ(BISTotalServiceText(early, doe, retire), "20y 0m 0d");
}

TEST(PlanPageBISTest, GridSizeAndInsertedRowDates) {
  EXPECT_EQ(BISGridRowsShown(12), 10);
  EXPECT_EQ(BISGridRowsShown(1), 3);
  EXPECT_EQ(BISGridRowsShown(0), 3);
  EXPECT_EQ(BISGridRowsShown(5), 5);

  EXPECT_FALSE(BISInsertedRowDates({{}}, 0));
  const std::vector<TBISRow> three{{std::nullopt, D(2004, 12, 31), 100}, {}, {D(2012, 6, 1), std::nullopt, 100}};
  const std::optional<TBISDates> middle = BISInsertedRowDates(three, 1);
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->Start, D(2005, 12, 31));
  EXPECT_EQ(middle->End, D(2011, 6, 1));
  const std::vector<TBISRow> firstOfThree{{}, {D(2006, 1, 1), D(2008, 6, 30), 100}, {D(2010, 1, 1), {}, 100}};
  const std::optional<TBISDates> first = BISInsertedRowDates(firstOfThree, 0);
  EXPECT_EQ(first->Start, D(2007, 6, 30));
  EXPECT_EQ(first->End, D(2008, 6, 30));
}

TPlanCheckInput FederalCheck(int aPlanID, TDateTime aSCD) {
  TPlanCheckInput in;
  in.PlanType = kPlanTypeDB;
  in.PlanID = aPlanID;
  in.DOB = D(1960, 5, 10);
  in.Today = D(2026, 12, 17);
  in.RetireDate = D(2025, 5, 31);
  in.DOEVisible = true;
  in.DOECaption = "Service Computation Date";
  in.DOE = aSCD;
  in.FederalVisible = true;
  return in;
}

TEST(PlanPageChecksTest, CSRSServiceComputationDateAfter1983Warns) {
  const std::vector<TPlanPageCheck> late = PlanPageChecks(FederalCheck(kCSRSPlanID, D(1984, 1, 1)));
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].Type, bdtWarning);
  EXPECT_EQ(late[0].Target, TPlanCheckTarget::DB_DOE);
  EXPECT_EQ(late[0].Text, "SCD for CSRS is after 12/31/1983. Date should normally be prior to January 1, 1984.");
  EXPECT_TRUE(PlanPageChecks(FederalCheck(kCSRSPlanID, D(1983, 12, 31))).empty());
  EXPECT_TRUE(PlanPageChecks(FederalCheck(kFERSPlanID, D(1990, 1, 1))).empty());
  const std::vector<TPlanPageCheck> beforeBirth = PlanPageChecks(FederalCheck(kFERSPlanID, D(1960, 5, 10)));
  ASSERT_EQ(beforeBirth.size(), 1u);
  EXPECT_EQ(beforeBirth[0].Text, "Service Computation Date (SCD) must be after the Date of Birth (DOB).");
}

TEST(PlanPageChecksTest, FERSTransferDateWindows) {
  struct Case {
    std::optional<TDateTime> Date;
    bool Expected;
    TBadDataType Type;
    const char* Starts;
  };
  const Case cases[] = {
      {D(1998, 12, 31), false, bdtError, ""},
      {D(1987, 7, 1), false, bdtError, ""},
      {D(1999, 1, 1), true, bdtWarning, "FERS Transfer Date is not in the required time periods ("},
      {D(1980, 1, 1), true, bdtError, "The FERS Transfer date must be between date entering the plan ("},
      {D(2027, 1, 1), true, bdtError, "The FERS Transfer date must be between date entering the plan ("},
      {std::nullopt, true, bdtError, "No date entered for the FERS Transfer Date."},
  };
  for (const Case& c : cases) {
    TPlanCheckInput in = FederalCheck(kFERSPlanID, D(1985, 3, 1));
    in.FERSTransferVisible = true;
    in.Transferred = true;
    in.FERSTransferDate = c.Date;
    const std::vector<TPlanPageCheck> out = PlanPageChecks(in);
    ASSERT_EQ(out.size(), c.Expected ? 1u : 0u) << c.Starts;
    if (!c.Expected) continue;
    EXPECT_EQ(out[0].Type, c.Type);
    EXPECT_EQ(out[0].Target, TPlanCheckTarget::FERSTransfer);
    EXPECT_EQ(out[0].Text.rfind(c.Starts, 0), 0u) << out[0].Text;
  }
  TPlanCheckInput in = FederalCheck(kFERSPlanID, D(1985, 3, 1));
  in.FERSTransferVisible = true;
  in.FERSTransferDate = D(1980, 1, 1);  // not transferred: not checked
  EXPECT_TRUE(PlanPageChecks(in).empty());
}

TEST(PlanPageChecksTest, MissingDatesBirthDatesAndEligibility) {
  TPlanCheckInput in = FederalCheck(kFERSPlanID, 0);
  in.DOE.reset();
  in.RetireNotAllowedText = "Requires age 57 with 10 years of service.";
  const std::vector<TPlanPageCheck> out = PlanPageChecks(in);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].Text, "The client's Service Computation Date has not ben entered.");
  EXPECT_EQ(out[1].Target, TPlanCheckTarget::None);
  EXPECT_EQ(out[1].Text, "Requires age 57 with 10 years of service.");

  TPlanCheckInput plain = FederalCheck(156, D(1959, 1, 1));
  plain.FederalVisible = false;
  plain.SpousesDOBVisible = true;
  plain.SpousesDOB = D(1919, 12, 31);
  const std::vector<TPlanPageCheck> p = PlanPageChecks(plain);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Target, TPlanCheckTarget::SpousesDOB);
  EXPECT_EQ(p[0].Text.rfind("The spouse's date of birth is out of range (", 0), 0u);
  EXPECT_EQ(p[1].Text, "Date of Employment (DOE) must be after the Date of Birth (DOB).");

  TPlanCheckInput dc;
  dc.PlanType = kPlanTypeDC;
  dc.DC_DOEVisible = true;
  dc.DC_DOECaption = "Date of Employment";
  EXPECT_EQ(PlanPageChecks(dc).at(0).Text, "The client's Date of Employment has not ben entered.");
}

TEST(PlanPageChecksTest, BreaksGridRowsAreCheckedInOrder) {
  TPlanCheckInput in = FederalCheck(156, D(2000, 1, 1));
  in.FederalVisible = false;
  in.BreaksChosen = true;
  in.RetireDate = D(2019, 12, 31);
  in.BISRows = {{std::nullopt, D(2004, 12, 31), 100}};
  EXPECT_TRUE(PlanPageChecks(in).empty());  // one row is not checked

  in.BISRows = {{std::nullopt, D(2004, 12, 31), 100},
                {D(2004, 12, 31), D(2008, 1, 1), 100},
                {D(2009, 1, 1), std::nullopt, 100}};
  const std::vector<TPlanPageCheck> out = PlanPageChecks(in);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].Target, TPlanCheckTarget::BISGrid);
  EXPECT_EQ(out[0].Text, "The Breaks in Service grid has the following error(s): \nRow #2: The Start Date (" +
                             DateToStr(D(2004, 12, 31)) + ") must be greater than the previous row's End Date (" +
                             DateToStr(D(2004, 12, 31)) + ").");

  in.BISRows = {{std::nullopt, D(1999, 1, 1), 100}, {D(2021, 1, 1), std::nullopt, 100}};
  const std::string text = PlanPageChecks(in).at(0).Text;
  EXPECT_NE(text.find("Row #1: The End Date (" + DateToStr(D(1999, 1, 1)) +
                      ") must be greater than the Entered Plan Date (" + DateToStr(D(2000, 1, 1)) + ")."),
            std::string::npos);
  EXPECT_NE(text.find("Row #2: The Start Date (" + DateToStr(D(2021, 1, 1)) +
                      ") must be less than the Retirement Date (" + DateToStr(D(2019, 12, 31)) + ")."),
            std::string::npos);
  in.YOSMethod = 1;
  in.YOSDate = D(2004, 12, 31);
  EXPECT_NE(PlanPageChecks(in).at(0).Text.find("YOS Completed Date"), std::string::npos);
}

TEST(PlanPageChecksTest, ANegativeStoredPercentIsAnErrorAndCountsForNoService) {
  TPlanCheckInput in = FederalCheck(156, D(2000, 1, 1));
  in.FederalVisible = false;
  in.BreaksChosen = true;
  in.RetireDate = D(2019, 12, 31);
  in.BISRows = {{std::nullopt, std::nullopt, -20}};
  const std::vector<TPlanPageCheck> out = PlanPageChecks(in);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NE(out[0].Text.find("Row #1: The Percent ("), std::string::npos);
  EXPECT_NE(out[0].Text.find(") must not be negative."), std::string::npos);
  EXPECT_EQ(BISRowServiceText(in.BISRows, 0, D(2000, 1, 1), D(2019, 12, 31)), "N/A");
  EXPECT_EQ(BISTotalServiceText(in.BISRows, D(2000, 1, 1), D(2019, 12, 31)), "0y 0m 0d");
}

}  // namespace
}  // namespace kivu
