#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "calculators/asset_allocation/model/aa_model.h"
#include "shared/ini_file.h"
#include "platform/temp_folder.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::string Fixture() { return std::string(kivu::test::SourceTreeFolder()) + "/tests/calculators/asset_allocation/data/family_grid_questionnaire.ini"; }

// The parts a round trip must keep, as one comparable text.
std::string Describe(const TAAQuestionnaire& q) {
  std::string d = std::to_string(q.FID) + "|" + q.FName + "|" + q.FScore1Prefix + "|" + std::to_string(q.FScoringMethod);
  for (const TAAPortfolio* p : q.FModels) {
    d += "|P" + std::to_string(p->FID) + ":" + p->FName + ":" + std::to_string(p->FROR) + ":" +
         std::to_string(p->FLow1) + "-" + std::to_string(p->FHigh1) + ":" + std::to_string(p->FNotes.size());
    for (const TAAFamilyFund* f : p->FFamilies) {
      d += "|F" + std::to_string(f->FID) + ":" + f->FName + ":" + std::to_string(f->FFamilyFundType);
      for (const TAAFund* fund : f->FFunds) d += "|f" + fund->FName + ":" + std::to_string(fund->FWeight);
    }
  }
  for (const auto& row : q.FModels.FGridData.FScoreGrid)
    for (int cell : row) d += "|g" + std::to_string(cell);
  for (const TSecondScoreItem* item : q.FModels.FGridData.FScore2List)
    d += "|s" + std::to_string(item->FValue) + item->FDescrip;
  for (const TAAQuestion* question : q.FQuestions) {
    d += "|Q" + std::to_string(question->FID) + question->FText + question->FHeader + question->FHeaderText;
    for (const TAAAnswer* a : question->FAnswers) d += "|A" + a->FText + std::to_string(a->FValue1) + std::to_string(a->FValue2);
  }
  for (const TAAStrings* lines : {&q.FReportData.FHeader, &q.FReportData.FPortfolioHeader, &q.FReportData.FPortfolioFooter,
                                  &q.FReportData.FAfterFooter})
    for (const std::string& line : *lines) d += "|r" + line;
  for (const TAARiskProfile* rp : q.FRiskProfiles) {
    d += "|R" + std::to_string(rp->FID) + rp->FName + (rp->FDefault ? "*" : "");
    for (const TAARiskPorfolioYearsOutPortfolio* e : rp->FProfiles)
      d += "|y" + std::to_string(e->FYearsOut) + "=" + std::to_string(e->FPortfolio->FID);
  }
  return d;
}

TEST(AAIniText, TheFixtureReadsAsWritten) {
  TAAQuestionnaire q;
  q.LoadFromFile(Fixture());
  EXPECT_EQ(q.FID, 42);
  ASSERT_EQ(q.FModels.Count(), 2);
  const TAAPortfolio* income = q.FModels.GetByID(3);
  ASSERT_TRUE(income);
  EXPECT_EQ(income->FNotes, (TAAStrings{"First line", "Second line"}));
  ASSERT_TRUE(income->FFamilies.DefaultFamily());
  EXPECT_EQ(income->FFamilies.DefaultFamily()->FID, 31);
  ASSERT_TRUE(income->FFamilies.GetByType(aafftRecommended));
  EXPECT_EQ(income->FFamilies.GetByType(aafftRecommended)->FID, 32);
  EXPECT_DOUBLE_EQ(income->FFamilies[0]->FFunds.TotalWeight(), 100);
  // A grid row of 3, an empty item and 5 over two bands; a short row.
  EXPECT_EQ(q.FModels.FGridData.FScoreGrid, (TScoreTableArray{{3, -1}, {7, -1}}));
  EXPECT_EQ(q.FormattedScore(12, 4), "Score 12, Bold");
  // Item1=Null: the profile has its two portfolios at 0 and 10 years.
  ASSERT_EQ(q.FRiskProfiles.Count(), 1);
  const TAARiskProfile* rp = q.FRiskProfiles[0];
  EXPECT_TRUE(rp->FDefault);  // the only one becomes the default
  ASSERT_EQ(rp->FProfiles.Count(), 2);
  EXPECT_EQ(rp->FProfiles[1]->FYearsOut, 10);
  EXPECT_EQ(rp->FProfiles.GetByYearsOut(7)->FID, 5);
  int id = 0;
  std::string name;
  TAAQuestionnaires::GetIDAndNameFromINIFile(Fixture(), id, name);
  EXPECT_EQ(id, 42);
  EXPECT_EQ(name, "Family Grid Test");
}

TEST(AAIniText, ASavedQuestionnaireReadsBackEqualUnderAnyLocale) {
  testing::TTempFolder folder;
  TAAQuestionnaire original;
  original.LoadFromFile(Fixture());
  const std::string file = folder / "saved.ini";
  // A comma-decimal locale between save and load changes nothing.
  const std::string oldLocale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  original.SaveToFile(file);
  TAAQuestionnaire reread;
  reread.LoadFromFile(file);
  std::setlocale(LC_ALL, oldLocale.c_str());
  EXPECT_EQ(Describe(reread), Describe(original));
  // The risk profile keeps its portfolio at 10 years, not at 5.
  const TMemIniFile ini(file);
  EXPECT_EQ(ini.ReadString("RiskProfileGrid0", "Item2", ""), "5");
  EXPECT_FALSE(ini.ValueExists("RiskProfileGrid0", "Item1"));
  EXPECT_EQ(ini.ReadString("PortfolioModel0_Family1", "Default", ""), "0");
  EXPECT_EQ(ini.ReadString("PortfolioModel0_Family1", "General", ""), "1");
}

TEST(AAIniText, MissingSectionsGiveDefaultsAndCountsAreBounded) {
  TMemIniFile ini;
  ini.LoadFromText("[Portfolio]\nCount=2\n[PortfolioModel0]\nID=4\nName=Only\n[Questions]\nCount=99999999\n"
                   "[Main]\nScoringMethod=9\n");
  TAAQuestionnaire q;
  q.LoadFromINIFile(ini);
  ASSERT_EQ(q.FModels.Count(), 2);
  EXPECT_EQ(q.FModels[0]->FID, 4);
  EXPECT_EQ(q.FModels[1]->FName, "");
  EXPECT_EQ(q.FQuestions.Count(), kAAMaxListItems);
  EXPECT_EQ(q.FScoringMethod, aasmStandard);
}

}  // namespace
}  // namespace kivu
