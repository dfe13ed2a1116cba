#include "calculators/asset_allocation/print/aa_print_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "calculators/asset_allocation/model/aa_model.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::string KIVUTestData(const char* aName) { return std::string(kivu::test::SourceTreeFolder()) + "/tests/calculators/asset_allocation/data/" + aName; }

// Three portfolios scored 0–10, 11–20 and 21–30, with two, one and three
// funds (one of weight 0); two questions; one footnote.
std::shared_ptr<TAAQuestionnaire> FundQuestionnaire() {
  auto q = std::make_shared<TAAQuestionnaire>(7, "Risk Tolerance");
  q->FScore1Prefix = "Score";
  TAAPortfolio* low = q->FModels.Add(11, "Conservative", "", 0, 10, 0, 0, 4, 5, 4, 0);
  low->FFunds.Add(101, "Bonds", 80, "", 3, 4, 0);
  low->FFunds.Add(102, "Stocks", 20, "", 8, 15, 1);
  TAAPortfolio* mid = q->FModels.Add(12, "Balanced", "", 11, 20, 0, 0, 6, 9, 6, 1);
  mid->FFunds.Add(103, "Blend", 100, "", 6, 9, 0);
  TAAPortfolio* high = q->FModels.Add(13, "Growth", "", 21, 30, 0, 0, 8, 14, 8, 2);
  high->FFunds.Add(104, "Cash", 0, "", 1, 0, 0);
  high->FFunds.Add(105, "Small Caps", 40, "", 9, 20, 1);
  high->FFunds.Add(106, "Large Caps", 60, "", 8, 15, 2);
  TAAQuestion* q1 = q->FQuestions.Add(501, "1.", "How long will you invest?", 0);
  q1->FAnswers.Add(901, "Under 3 years", 0, 0, 0);
  q1->FAnswers.Add(902, "Over 10 years", 10, 0, 1);
  TAAQuestion* q2 = q->FQuestions.Add(502, "2.", "How do you take losses?", 1);
  q2->FAnswers.Add(903, "Badly", 0, 0, 0);
  q2->FAnswers.Add(904, "Calmly", 5, 0, 1);
  q2->FAnswers.Add(905, "Buy more", 10, 0, 2);
  q->FReportData.FFooters.Add(1, 0, "1", "Past returns are no promise.");
  return q;
}

int Int(const Variant& aValue) { return static_cast<int>(aValue.ToDouble()); }
bool Bool(const Variant& aValue) { return aValue.AsBoolean(); }

TEST(AAPrintData, PrintModesGiveTheRecordCounts) {
  struct Case {
    TPortfolioPrintMode Mode;
    int PortfolioID;
    double Score;
    bool Allow;
    int Portfolios, Funds;
  };
  const Case cases[] = {
      {ppmAll, -1, 15, true, 3, 6},
      {ppmInRange, -1, 15, true, 1, 6},   // the funds of every portfolio; the link keeps the printed one's
      {ppmInRange, -1, 99, true, 0, 6},   // no portfolio covers the score
      {ppmCurrent, 13, 25, true, 1, 6},
      {ppmAll, -1, 15, false, 0, 0},      // still on the questions: no portfolio part
  };
  for (const Case& c : cases) {
    TdmAssetAllocPrint data;
    data.SetQuestionnaire(FundQuestionnaire());
    data.SetPrintMode(c.Mode, c.PortfolioID, -1, c.Score, 0);
    data.PreparePrint(c.Allow);
    SCOPED_TRACE(::testing::Message() << "mode " << c.Mode << " score " << c.Score);
    EXPECT_EQ(data.plQuestionnaire.RecordCount(), 1);
    EXPECT_EQ(data.plQuestions.RecordCount(), 2);
    EXPECT_EQ(data.plAnswers.RecordCount(), 5);
    EXPECT_EQ(data.plFootnotes.RecordCount(), 1);
    EXPECT_EQ(data.plPortfolios.RecordCount(), c.Portfolios);
    EXPECT_EQ(data.plFunds.RecordCount(), c.Funds);
    EXPECT_EQ(data.plFamilies.RecordCount(), 0);
    EXPECT_EQ(data.plFamilyFunds.RecordCount(), 0);
  }
}

TEST(AAPrintData, RecordsCarryPositionsAndTheClientsAnswersAreChecked) {
  TdmAssetAllocPrint data;
  data.SetQuestionnaire(FundQuestionnaire());
  data.SetAnswers({"501=902", "502 = 904"});
  data.SetSliceColors({0x0000FF, 0x00FF00, 0xFF0000});
  data.SetPrintMode(ppmCurrent, 13, -1, 25, 0);
  data.PreparePrint(true);
  EXPECT_EQ(data.plQuestionnaire.GetFieldValue("Score").ToString(), "Score 25");
  EXPECT_EQ(Bool(data.plQuestionnaire.GetFieldValue("HasFootnotes")), true);
  EXPECT_EQ(Int(data.plQuestionnaire.GetFieldValue("Questionnaire_ID")), 7);
  // Answers: positions over all answers, each naming its question's position.
  std::vector<std::string> checked;
  for (int r = 0; r < data.plAnswers.RecordCount(); ++r) {
    data.plAnswers.SetRecordIndex(r);
    EXPECT_EQ(Int(data.plAnswers.GetFieldValue("ANSWER_ID")), r);
    EXPECT_EQ(Int(data.plAnswers.GetFieldValue("QUESTION_ID")), r < 2 ? 0 : 1);
    if (Bool(data.plAnswers.GetFieldValue("Checked"))) checked.push_back(data.plAnswers.GetFieldValue("ANSWER").ToString());
  }
  EXPECT_EQ(checked, (std::vector<std::string>{"Over 10 years", "Calmly"}));
  // The one printed portfolio is the third of the list; the window draws its chart.
  EXPECT_EQ(Int(data.plPortfolios.GetFieldValue("PORTFOLIO_ID")), 2);
  EXPECT_EQ(data.ActivePortfolioID(), 13);
  EXPECT_EQ(data.plPortfolios.GetFieldValue("ScoreRange").ToString(), "Growth [21 to 30]");
  // Funds: flat positions over all funds, with their portfolio's position and
  // their slice's colour (the weightless fund has no slice).
  struct Fund {
    int ID, Portfolio;
    std::string Name;
    std::int64_t Color;
  };
  const Fund expected[] = {{0, 0, "Bonds", 0x0000FF},      {1, 0, "Stocks", 0x00FF00},
                           {2, 1, "Blend", 0x0000FF},      {3, 2, "Cash", 0},
                           {4, 2, "Small Caps", 0x0000FF}, {5, 2, "Large Caps", 0x00FF00}};
  for (int r = 0; r < data.plFunds.RecordCount(); ++r) {
    data.plFunds.SetRecordIndex(r);
    EXPECT_EQ(Int(data.plFunds.GetFieldValue("ID")), expected[r].ID);
    EXPECT_EQ(Int(data.plFunds.GetFieldValue("PORTFOLIO_ID")), expected[r].Portfolio);
    EXPECT_EQ(data.plFunds.GetFieldValue("Fund_Name").ToString(), expected[r].Name);
    EXPECT_EQ(data.plFunds.GetFieldValue("Color").AsInteger(), expected[r].Color) << expected[r].Name;
  }
  data.plPortfolios.SetRecordIndex(5);
  EXPECT_TRUE(data.plPortfolios.GetFieldValue("Portfolio_Name").IsEmpty()) << "no record, no value";
  EXPECT_EQ(data.ActivePortfolioID(), -1);
}

TEST(AAPrintData, FamilyFundQuestionnairesPrintFamiliesWithTheirFunds) {
  auto q = std::make_shared<TAAQuestionnaire>();
  q->LoadFromFile(KIVUTestData("family_grid_questionnaire.ini"));
  ASSERT_EQ(q->FPortfolioMethod, aapmtFamilyFunds);
  TdmAssetAllocPrint data;
  data.SetQuestionnaire(q);
  // The selected portfolio with the chosen family: one family, its funds.
  data.SetPrintMode(ppmCurrent, 3, 32, 5, 1);
  data.PreparePrint(true);
  EXPECT_EQ(data.plPortfolios.RecordCount(), 1);
  EXPECT_EQ(data.plFunds.RecordCount(), 0);
  ASSERT_EQ(data.plFamilies.RecordCount(), 1);
  EXPECT_EQ(data.plFamilyFunds.RecordCount(), 1);
  EXPECT_EQ(data.plFamilies.GetFieldValue("FAMILYFUND_NAME").ToString(), "Managed Funds");
  EXPECT_EQ(Int(data.plFamilies.GetFieldValue("FAMILYFUND_ID")), 1) << "the second family over all portfolios";
  EXPECT_EQ(data.AcitveFamilyFundID(), 32);
  EXPECT_EQ(data.plFamilyFunds.GetFieldValue("Fund_Name").ToString(), "Managed Bond");
  EXPECT_EQ(Int(data.plFamilyFunds.GetFieldValue("FAMILYFUND_ID")), 1);
  // A family the portfolio does not have: no family and no fund records.
  data.SetPrintMode(ppmCurrent, 5, 31, 15, 1);
  data.PreparePrint(true);
  EXPECT_EQ(data.plFamilies.RecordCount(), 0);
  EXPECT_EQ(data.plFamilyFunds.RecordCount(), 0);
  // All portfolios: every family and every family's fund.
  data.SetPrintMode(ppmAll, -1, -1, 5, 1);
  data.PreparePrint(true);
  EXPECT_EQ(data.plFamilies.RecordCount(), 2);
  EXPECT_EQ(data.plFamilyFunds.RecordCount(), 3);
}

TEST(AAPrintData, TheDeclaredFieldsAreTheOnesAnswered) {
  TdmAssetAllocPrint data;
  data.SetQuestionnaire(FundQuestionnaire());
  data.SetPrintMode(ppmAll, -1, -1, 15, 0);
  data.PreparePrint(true);
  // Every declared field but the pictures and the two the data leave empty answers.
  for (report::Pipeline* pipe : data.Pipelines())
    for (const report::FieldDef& field : pipe->Fields()) {
      if (field.Type == report::FieldType::Graphic || field.Name == "NOTES" || field.Name == "FUND_ID") continue;
      if (pipe->Name() == "plFamilies" || pipe->Name() == "plFamilyFunds") continue;  // none in this questionnaire
      if (pipe->Name() == "plQuestionnaire" && (field.Name == "HeaderGraphicClass" || field.Name == "FooterGraphicClass"))
        continue;
      EXPECT_FALSE(pipe->GetFieldValue(field.Name).IsEmpty()) << pipe->Name() << "." << field.Name;
    }
}

}  // namespace
}  // namespace kivu
