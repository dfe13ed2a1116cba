// The retirement plan rows of a person with a defined-benefit plan: the plan
// rows, the post-calculation detail lines, the employment history and the
// plan's custom prompts.
#include "db_calcs_fixture.h"

#include "gap_core/results/db_option_household.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "gap_core/print_data/db_act_info_source.h"
#include "gap_core/print_data/db_plan_row_texts.h"

namespace kivu::test {
namespace {

struct DBCalcsDBPlanRowsTest : DBCalcsHousehold {
  DBCalcsDBPlanRowsTest() {
    Client().SetDOE(EncodeDate(2001, 9, 1));
    GivePlan(csClient, kDBPlanID);
  }
  TDBAccount& Act() { return *Client().DBAct(); }
};

TEST_F(DBCalcsDBPlanRowsTest, APlainPlanHasNoDetailLines) {
  DM->PreparePrint();
  const std::vector<std::string> expected = {
      "D | Retirement Plan Data | Retirement Plan | County Pension",
      "D | Retirement Plan Data | Survivor Benefit Option | " + Act().ActiveOptionName(),
      "D | Retirement Plan Data | Date Entered Plan | 9/1/2001",
  };
  EXPECT_EQ(RowsUnder("Ann's Data", "Retirement Plan Data"), expected);
  EXPECT_EQ(DM->plDBPostCalcDetails.RecordCount(), 0);
  EXPECT_EQ(DM->PrintData().DBPostCalcDetails.Count(), 0);
  EXPECT_EQ(DM->plDBNormalData.RecordCount(), 1);
  // A second run lists the account once.
  DM->PreparePrint();
  EXPECT_EQ(DM->plDBNormalData.RecordCount(), 1);
}

TEST_F(DBCalcsDBPlanRowsTest, ANonFederalAccountHasNoSupplementFields) {
  TDBActInfoSource source(Act());
  TDBActInfo info(&source);
  EXPECT_FALSE(source.IsFederalPlan());
  EXPECT_FALSE(info.FERSSuppActive());
  EXPECT_DOUBLE_EQ(info.FERSSuppSSAge62(), 0);
  EXPECT_DOUBLE_EQ(info.FERSSuppValue(), 0);
  EXPECT_EQ(info.FERSSuppYOS(), "");
}

TEST_F(DBCalcsDBPlanRowsTest, EmploymentWithoutAnEndDateRunsToRetirement) {
  Client().PlanHistory().AddTier(EncodeDate(2001, 9, 1), -1, 50);
  DM->PreparePrint();
  const std::vector<std::string> rows = RowsUnder("Ann's Data", "Retirement Plan Data");
  const std::vector<std::string> expected = {
      "N | Retirement Plan Data | Employment History | group 0",
      "4 | Retirement Plan Data | Start Date | % Employed | Yrs. of Svc. | End Date",
      "4 | Retirement Plan Data | 9/1/2001 | 50% | 12.92 | 6/30/2027",
  };
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 3, rows.begin() + 6), expected);
}

TEST_F(DBCalcsDBPlanRowsTest, ANotationPromptWithABarGivesABoldLineAndItsText) {
  TCustomPromptDefs defs;
  TCustomPromptDef* note = defs.Add();
  note->SetName("Note");
  note->SetPromptType(cetNotation);
  note->SetCaption("Note|Text follows");
  TCustomPromptDef* plain = defs.Add();
  plain->SetName("Plain");
  plain->SetPromptType(cetNotation);
  plain->SetCaption("Service is estimated.");
  TCustomPromptDef* hidden = defs.Add();
  hidden->SetName("Hidden");
  hidden->SetPromptType(cetNotation);
  hidden->SetCaption("Not in reports");
  hidden->SetIncludeInReports(false);
  Act().Custom().LoadPrompts(&defs);
  DM->PreparePrint();

  const TGAClientReportRecords& rows = DM->PrintData().PersonInfo;
  std::vector<const TGAClientReportRecord*> notes;
  for (const TGAClientReportRecord* row : rows)
    if (row->RecordType == gartNotation && row->SubHeader == "Retirement Plan Data") notes.push_back(row);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0]->Notation, "Note");
  EXPECT_TRUE(notes[0]->NotationBold);
  EXPECT_FALSE(notes[0]->DrawBottomLine);
  EXPECT_EQ(notes[1]->Notation, "Text follows");
  EXPECT_FALSE(notes[1]->NotationBold);
  EXPECT_EQ(notes[2]->Notation, "Service is estimated.");
  Act().Custom().Clear();
}

TEST(DBPlanRowTextsTest, CashAccountCaptions) {
  EXPECT_EQ(EstimatedBalanceCaption("Cash Balance Account"), "Estimated Cash Balance Account Balance at Retirement");
  EXPECT_EQ(EstimatedBalanceCaption("Cash Balance"), "Estimated Cash Balance Account Balance at Retirement");
  // Only an "Account" that ends the name counts.
  EXPECT_EQ(EstimatedBalanceCaption("Account Value"), "Estimated Account Value Account Balance at Retirement");
}

TEST(DBPlanRowTextsTest, DivorceReductionByMethod) {
  EXPECT_EQ(DivorceReductionText(1, 12.5, Currency(), 0), "12.5% of the Benefit");
  EXPECT_EQ(DivorceReductionText(2, 0, Currency(150), 0), "$150 per Month");
  EXPECT_EQ(DivorceReductionText(3, 50, Currency(), 8.25), "50% of the Crediting for 8.25 Years of Service");
  EXPECT_EQ(DivorceReductionText(0, 50, Currency(150), 8), "No Reduction");
}

// On a plan that pays a benefit: the detail lines show the amounts taken off.
class DBCalcsDBDetailsTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TdmDBCalcs DM{*H.Calcs, TDBCalcsSettings{}};

  DBCalcsDBDetailsTest() {
    for (TDBActBaseOption* option : Act.Options()) option->SetVisible(option->IsPrimary());
  }
  std::string Detail(const std::string& aCaption) {
    for (const TDBPostCalcDetail* d : DM.PrintData().DBPostCalcDetails)
      if (d->Caption == aCaption) return d->Value;
    return "<none>";
  }
};

TEST_F(DBCalcsDBDetailsTest, ADivorceReductionPrintsTheYearlyAmountTakenOff) {
  Act.SetDivorceReduceMethod(2);
  Act.SetDivorceReduceDollar(Currency(150));
  ASSERT_EQ(Act.ActiveOption()->MonthlyDivorceReduct(), Currency(150));
  DM.PreparePrint();
  EXPECT_EQ(Detail("Divorce Reduction"), "$1,800");
  EXPECT_GE(DM.plDBPostCalcDetails.RecordCount(), 1);
  const TDBPostCalcDetails& details = DM.PrintData().DBPostCalcDetails;
  EXPECT_TRUE(details.Items(details.Count() - 1)->OffsetBottom);
  // The risk-profile section lists the plan without calculations: the line is there once.
  int reductions = 0;
  for (const TDBPostCalcDetail* d : details) reductions += d->Caption == "Divorce Reduction" ? 1 : 0;
  EXPECT_EQ(reductions, 1);
  EXPECT_EQ(DM.plDBPostCalcDetails.RecordCount(), details.Count());
  report::Pipeline& p = DM.plDBPostCalcDetails;
  p.SetRecordIndex(0);
  EXPECT_EQ(p.GetFieldValue("CS_ID").AsInteger(), 0);
  EXPECT_EQ(p.GetFieldValue("Caption").AsString(), "Divorce Reduction");
  // The plan rows describe the reduction in its own words.
  bool described = false;
  for (const TGAClientReportRecord* row : DM.PrintData().PersonInfo)
    described = described || (row->Prompt == "Divorce Reduction" && row->Data == "$150 per Month");
  EXPECT_TRUE(described);
}

}  // namespace
}  // namespace kivu::test
