#include <gtest/gtest.h>

#include "aa_db_env.h"
#include "db/access/db_access.h"
#include "datamodules/user_prompts.h"

namespace kivu {
namespace {

class AssetAllocateDM : public testing::AADBEnv {};

// A second connection that changes the copied database under the module.
void Execute(const std::string& aFile, const std::string& aSQL) {
  TDBConnectionParams params;
  params.DatabasePath = aFile;
  TDBAccess db(params);
  db.Connect();
  ASSERT_TRUE(db.Connected()) << db.Error();
  db.ExecuteSQL(aSQL, true);
  db.Disconnect();
}

TEST_F(AssetAllocateDM, OnlyVisibleReleasedQuestionnairesAreOfferedSortedWithoutCase) {
  UseTestStore();
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  ASSERT_TRUE(dm.Connected());
  EXPECT_EQ(dm.ReleaseID(), 4);
  EXPECT_EQ(dm.DefaultQuestionnaire(), 42);
  TQuestionnaireNames names;
  dm.GetQuestionnaireList(names);
  std::vector<std::string> listed;
  for (const TQuestionnaireName* n : names) listed.push_back(n->FName);
  EXPECT_EQ(listed, (std::vector<std::string>{"alpha", "Beta", "Family Grid Test"}));
  EXPECT_EQ(dm.GetQuestionnaire(50), nullptr);  // hidden
  EXPECT_EQ(dm.GetQuestionnaire(60), nullptr);  // not released
  EXPECT_TRUE(dm.GetUseFamilyFunds(42));
  EXPECT_FALSE(dm.GetUseFamilyFunds(9));
  EXPECT_THROW(dm.GetUseFamilyFunds(77), std::runtime_error);
  // Loading every questionnaire still reads the unreleased ones.
  std::vector<TAAQuestionnairePtr> withProfiles;
  dm.LoadQuestionnaires(withProfiles, AAPart(aapRiskProfile));
  ASSERT_EQ(withProfiles.size(), 1u);
  EXPECT_EQ(withProfiles[0]->FID, 42);
  EXPECT_FALSE(withProfiles[0]->FullyLoaded());
  // A partly loaded questionnaire is handed out as it is.
  EXPECT_EQ(dm.GetQuestionnaire(42), withProfiles[0]);
}

TEST_F(AssetAllocateDM, AFullLoadReadsRowsAndTheConfigText) {
  UseTestStore();
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  const TAAQuestionnairePtr q = dm.GetQuestionnaire(42);
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->FullyLoaded());
  EXPECT_EQ(q->FPortfolioMethod, aapmtFamilyFunds);
  EXPECT_EQ(q->FQuestions.Count(), 2);
  EXPECT_EQ(q->FModels.GetByID(3)->FFamilies.DefaultFamily()->FFunds.Count(), 2);
  EXPECT_EQ(q->FModels.FScoreModel, aapsmGrid);
  EXPECT_EQ(q->FModels.FGridData.GetPortfolioIDFromGrid(5, 1), 3);
  EXPECT_TRUE(q->FModels.FUseDescrpAsPortName);
  EXPECT_EQ(q->FRiskProfiles.DefaultID(), 9);
  EXPECT_EQ(q->FReportData.FPortfolioHeader, (TAAStrings{"Your portfolio"}));
  EXPECT_TRUE(q->FReportData.HasHeader());
  ASSERT_EQ(q->FReportData.FFooters.Count(), 1);

  const TAAQuestionnairePtr alpha = dm.GetQuestionnaire(9);
  ASSERT_TRUE(alpha);
  ASSERT_EQ(alpha->FModels.Count(), 1);
  ASSERT_EQ(alpha->FModels[0]->FFunds.Count(), 1);  // the weight-0 fund is absent
  EXPECT_EQ(alpha->FModels[0]->FFunds[0]->FName, "Kept");
  double s1 = 0, s2 = 0;
  alpha->FQuestions.GetScore({"91=1"}, s1, s2);
  EXPECT_DOUBLE_EQ(s2, 2);
}

TEST_F(AssetAllocateDM, PicturesOfUnknownClassesOrWrongBytesGiveNone) {
  const std::string file = UseTestStore();
  Execute(file, "UPDATE QuestionInfo SET IMAGE = x'FFD8FFE000104A464946', GRAPHICCLASSNAME = 'TJPEGImage'"
                " WHERE QUESTION_ID = 1 AND QUESTIONNAIRE_ID = 42");
  Execute(file, "UPDATE QuestionInfo SET IMAGE = x'47494638396101', GRAPHICCLASSNAME = 'TGIFImage'"
                " WHERE QUESTION_ID = 2 AND QUESTIONNAIRE_ID = 42");
  Execute(file, "UPDATE QuestionInfo SET IMAGE = x'0102030405', GRAPHICCLASSNAME = ''"
                " WHERE QUESTION_ID = 91 AND QUESTIONNAIRE_ID = 9");
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  const TAAQuestionnairePtr q = dm.GetQuestionnaire(42);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->FQuestions.GetByID(1)->ImageClassName(), "TJPEGImage");
  EXPECT_TRUE(q->FQuestions.GetByID(1)->FHasImage);
  EXPECT_EQ(q->FQuestions.GetByID(2)->ImageClassName(), "");
  EXPECT_EQ(dm.GetQuestionnaire(9)->FQuestions.GetByID(91)->ImageClassName(), "");
}

TEST_F(AssetAllocateDM, AHeldQuestionnaireOutlivesAReloadAndTheNextFetchIsTheNewOne) {
  UseTestStore();
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  TAAQuestionnairePtr held = dm.GetQuestionnaire(42);
  ASSERT_TRUE(held);
  dm.ClearQuestionnaires();
  std::vector<TAAQuestionnairePtr> reloaded;
  dm.LoadQuestionnaires(reloaded, AAPart(aapRiskProfile));
  dm.ClearQuestionnaire(42);
  // The old one is still whole.
  EXPECT_EQ(held->FName, "Family Grid Test");
  EXPECT_EQ(held->FQuestions.Count(), 2);
  const TAAQuestionnairePtr next = dm.GetQuestionnaire(42);
  ASSERT_TRUE(next);
  EXPECT_NE(next, held);
  EXPECT_TRUE(next->FullyLoaded());
}

class RecordingPrompts : public IUserPrompts {
public:
  bool AskYesNo(const std::string&, const std::string&, TPromptIcon, bool aDefaultYes) override { return aDefaultYes; }
  void ShowMessage(const std::string& aText, const std::string&, TPromptIcon) override { Messages.push_back(aText); }
  void BeginProgress(const std::string&, const std::string&) override {}
  void SetProgress(const std::string&, int) override {}
  void EndProgress() override {}
  void BeginBusyCursor() override {}
  void EndBusyCursor() override {}
  std::vector<std::string> Messages;
};

TEST_F(AssetAllocateDM, AMissingDatabaseIsShownOnceAndListsNothing) {
  SetArgs({"/SupportPath:" + (FFolder / "nowhere")});
  RecordingPrompts prompts;
  IUserPrompts* old = SetUserPrompts(&prompts);
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  SetUserPrompts(old);
  EXPECT_FALSE(dm.Connected());
  ASSERT_EQ(prompts.Messages.size(), 1u);
  EXPECT_EQ(prompts.Messages[0].rfind("Exception occurred trying to open AssetAllocation.FDB: ", 0), 0u);
  EXPECT_EQ(dm.DefaultQuestionnaire(), -1);
  TQuestionnaireNames names;
  EXPECT_THROW(dm.GetQuestionnaireList(names), std::runtime_error);
}

TEST_F(AssetAllocateDM, TheShippedDatabaseOffersItsTwoQuestionnaires) {
  UseShippedStore();
  TdmAssetAllocate& dm = GetAssetAllocateDM();
  ASSERT_TRUE(dm.Connected());
  EXPECT_EQ(dm.DefaultQuestionnaire(), 7);
  TQuestionnaireNames names;
  dm.GetQuestionnaireList(names);
  ASSERT_EQ(names.Count(), 2);
  for (const TQuestionnaireName* n : names) {
    const TAAQuestionnairePtr q = dm.GetQuestionnaire(n->FID);
    ASSERT_TRUE(q) << n->FName;
    EXPECT_GE(q->FQuestions.Count(), 8);
    EXPECT_LE(q->FQuestions.Count(), 10);
    EXPECT_EQ(q->FModels.Count(), 5);
    // Every portfolio, or every family of one, is weighted to 100%.
    for (const TAAPortfolio* p : q->FModels) {
      if (p->FPortfolioMethod == aapmtNormal) EXPECT_DOUBLE_EQ(p->FFunds.TotalWeight(), 100) << p->FName;
      for (const TAAFamilyFund* f : p->FFamilies) EXPECT_DOUBLE_EQ(f->FFunds.TotalWeight(), 100) << f->FName;
    }
  }
  EXPECT_EQ(dm.GetQuestionnaire(7)->FScoringMethod, aasmStandard);
  EXPECT_EQ(dm.GetQuestionnaire(8)->FScoringMethod, aasmLowestOfTwo);
  EXPECT_TRUE(dm.GetQuestionnaire(7)->FRiskProfiles.FActive);
  EXPECT_GE(dm.GetQuestionnaire(7)->FRiskProfiles.DefaultID(), 0);
}

}  // namespace
}  // namespace kivu
