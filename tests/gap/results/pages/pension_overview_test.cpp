// The overview result page offscreen: the header's spouse rows, the option
// combos (life expectancy rewritten alone, the savings frequency also
// recalculating), the defined-benefit lines and option rows, the printed
// savings choices and the kept display option.
#include "gap/results/pages/pension_overview.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include "gap/results/db_option_household.h"
#include "gap/results/pages/db_option_grid.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class PensionOverviewTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmPensionOverview* Page = nullptr;
  std::vector<TPensionCalcValuesAction> Recalcs;

  void Create() {
    Owned = TfrmPensionOverview::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmPensionOverview*>(Owned.get());
    Page->OnCalcValueChanged = [this](TfrmDBCalcBaseFrame*, TPensionCalcValuesAction aAction,
                                      TRetireSavingsSolutionSet, const std::string&) { Recalcs.push_back(aAction); };
    QCoreApplication::processEvents();  // the queued after-create step
  }
  void Display() {
    Page->UpdateDisplay(pasDisplay);
    QCoreApplication::processEvents();  // the queued option rows
  }
  bool HasCaption(const std::string& aCaption) const {
    const std::vector<std::string> c = Page->HeaderCaptions();
    return std::find(c.begin(), c.end(), aCaption) != c.end();
  }
};

TEST_F(PensionOverviewTest, SpouseRowsOnlyWithASpouse) {
  H.Calcs->SetHasSpouse(false);
  H.Calcs->Client().SetSpousesDOB(0);
  Create();
  Display();
  EXPECT_FALSE(H.Calcs->Client().ShowSpouse());
  std::vector<std::string> captions = Page->HeaderCaptions();
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Age"), 1);
  EXPECT_TRUE(HasCaption("Life Expectancy (Age)"));
  EXPECT_FALSE(HasCaption("Spouse"));

  H.Calcs->Client().SetSpousesDOB(H.Calcs->Spouse().DOB());
  EXPECT_TRUE(H.Calcs->Client().ShowSpouse());
  Display();
  captions = Page->HeaderCaptions();
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Age"), 2);
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Life Expectancy (Age)"), 2);
}

TEST_F(PensionOverviewTest, LifeExpectancyChoiceRewritesOnlyItsRowsAndFrequencyRecalculates) {
  Create();
  Display();
  const int headers = Page->HeaderWrites();
  const int lifeRows = Page->LifeExpectWrites();
  // Age 90 at retirement for a client born May 1966 retiring at 62.
  EXPECT_EQ(Page->HeaderValue("Life Expectancy (Age)", 1), "90y");
  Page->LifeExpectCombo(true)->setCurrentIndex(1);
  EXPECT_EQ(Page->HeaderWrites(), headers);
  EXPECT_EQ(Page->LifeExpectWrites(), lifeRows + 1);
  EXPECT_TRUE(HasCaption("Life Expectancy (Years)"));
  EXPECT_EQ(Page->HeaderValue("Life Expectancy (Years)", 1), "28y");
  EXPECT_EQ(Page->PensionConfig().LifeExpectDisplayOption(), ledoNumYears);
  EXPECT_EQ(Page->LifeExpectCombo(false)->currentIndex(), 1);  // both panels follow
  EXPECT_TRUE(Recalcs.empty());

  Page->SavingsFreqCombo(true)->setCurrentIndex(1);
  EXPECT_EQ(Page->PensionConfig().AddSavingsFreq(), asfPrePaycheck);
  ASSERT_EQ(Recalcs.size(), 1u);
  EXPECT_EQ(Recalcs[0], pcvaNone);
}

TEST_F(PensionOverviewTest, DefinedBenefitLinesAndOptionRows) {
  Create();
  Display();
  const std::vector<std::string> lines = Page->DBLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Final Average Salary|$90,000");
  ASSERT_NE(Page->OptionData(), nullptr);
  EXPECT_EQ(Page->OptionData()->RecordCount(), 21);
  EXPECT_EQ(Page->OptionData()->DBAct(), H.DBAct());
}

TEST_F(PensionOverviewTest, PrintingTakesTheGridsSavingsChoices) {
  Create();
  Display();
  TDBOptionGridChoices& choices = Page->OptionGrid()->Layout().Choices();
  choices.ShowAddSavings = false;
  choices.ShowAddSavingsInMonths = true;
  choices.SavingsPosition = aspAfterValues;
  Page->PreparePrint();
  EXPECT_FALSE(Page->PensionConfig().DBGridShowAddSavings());
  EXPECT_TRUE(Page->PensionConfig().DBGridShowAddSavingsInMonths());
  EXPECT_EQ(Page->PensionConfig().DBGridAddSavingsPosition(), aspAfterValues);
}

TEST_F(PensionOverviewTest, DetailsDisplayOptionIsKept) {
  Ini.WriteInteger("TfrmPensionOverview", "DBDetailsDisplayOption", 1);
  Create();
  EXPECT_EQ(Page->DBDetailsDisplayOption(), 1);
  Owned.reset();
  EXPECT_EQ(Ini.ReadInteger("TfrmPensionOverview", "DBDetailsDisplayOption", -1), 1);
  Ini.WriteInteger("TfrmPensionOverview", "DBDetailsDisplayOption", 5);
  Create();
  EXPECT_EQ(Page->DBDetailsDisplayOption(), 0);
}

TEST(PensionOverviewClassTest, ClassAnswers) {
  const TDBCalcFrameClass& c = TfrmPensionOverview::Class();
  EXPECT_EQ(c.ClassPageName(), "Overview");
  EXPECT_EQ(c.ClassPageOrder(), 5);
  EXPECT_TRUE(c.ClassRequired());
  EXPECT_EQ(c.ClassPageType(), gptOverview);
  EXPECT_EQ(c.CalcReportPageName(), "Gap_Overview");
}

}  // namespace
}  // namespace kivu
