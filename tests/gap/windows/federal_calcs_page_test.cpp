#include "gap/windows/federal_calcs_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/windows/gap_test_pages.h"
#include "pension/retire_person/retire_person.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::test {
namespace {

class CalculationsPage : public ::testing::Test {
protected:
  void SetUp() override {
    Config = &FreshGapSettings();
    RegisterTestResultPages();
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
  }
  void TearDown() override {
    Page.reset();
    FreeConfig();
    ClearDBCalcFormRegistry();
  }
  TframeFederalCalcs& Open() {
    Page.reset();
    Page = OpenCalculationsPage(*Calcs);
    return *Page;
  }
  QStringList Links() const { return Page->CalcPagesGroup()->linkCaptions(); }
  void Select(int aLink) { Page->CalcPagesGroup()->setSelectedLink(Page->CalcPagesGroup()->link(aLink)); }
  template <int N>
  TfrmTestResultPage<N>* Created() const {
    return static_cast<TfrmTestResultPage<N>*>(Page->CalcPages().GetByClass(TfrmTestResultPage<N>::Class()));
  }

  TPensionConfig* Config = nullptr;
  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TframeFederalCalcs> Page;
};

TEST_F(CalculationsPage, LinksFollowTheSavedOrder) {
  Open();
  EXPECT_EQ(Links(), (QStringList{"Overview", "Retirement Years", "General Overview", "Average Values"}));
  Config->GAPageOrder() = {"TfrmTestResultPage2", "TfrmGone", "tfrmtestresultpage0"};
  Page->LoadCalcPageList();
  EXPECT_EQ(Links(), (QStringList{"General Overview", "Overview", "Retirement Years", "Average Values"}));
  EXPECT_EQ(Page->CalcPagesGroup()->link(0)->hint(), "General Overview");
}

TEST_F(CalculationsPage, GroupsShownBySavedNamesOrAllWhenNoneMatches) {
  Config->GAVisibleGroups() = {"nvgrpGone"};
  Open();
  EXPECT_TRUE(Page->CalcPagesGroup()->isVisible());
  EXPECT_TRUE(Page->ScenarioGroup()->isVisible());
  Config->GAVisibleGroups() = {"nvgrpScenarioEditor"};
  Page->LoadCalcPageList();
  EXPECT_FALSE(Page->CalcPagesGroup()->isVisible());
  EXPECT_TRUE(Page->ScenarioGroup()->isVisible());
  EXPECT_EQ(Page->ScenarioGroup()->control(), Page->Scenarios());
}

TEST_F(CalculationsPage, ResultPagesAreCreatedOnFirstSelection) {
  Open();
  EXPECT_EQ(Page->CalcPages().Count(), 0);
  Select(2);
  ASSERT_EQ(Page->CalcPages().Count(), 1);
  auto* general = Created<2>();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(Page->ActiveCalculator(), general);
  EXPECT_TRUE(general->isVisibleTo(Page.get()));
  EXPECT_EQ(general->Draws, 1);
  EXPECT_TRUE(general->Configured());
  EXPECT_EQ(Page->Scenarios()->ActiveCalcPage(), &TfrmTestResultPage<2>::Class());
  SetPersonFirstNameSource([](TClientSpouse) { return std::string("Anna"); });
  EXPECT_EQ(general->GetPersonsFirstName(csClient), "Anna");  // the names the tabs show
  SetPersonFirstNameSource(nullptr);
  Select(0);
  EXPECT_EQ(Page->CalcPages().Count(), 2);
  EXPECT_FALSE(general->isVisibleTo(Page.get()));
  Select(2);
  EXPECT_EQ(Page->CalcPages().Count(), 2);  // created once
  EXPECT_EQ(Page->ActiveCalculator(), general);
}

TEST_F(CalculationsPage, ChangesMarkEveryPageAndRedrawTheOneOnDisplay) {
  Open();
  Select(0);
  Select(1);
  auto* overview = Created<0>();
  auto* years = Created<1>();
  ASSERT_TRUE(overview && years);
  const int drawn = years->Draws;
  overview->SetDirty(false);
  Page->ScenarioChanged(false);
  EXPECT_TRUE(overview->Dirty());
  EXPECT_EQ(years->Draws, drawn + 1);
  EXPECT_FALSE(years->Dirty());
  // A value changed on a result page reaches the window as a data change.
  bool windowTold = false;
  Page->OnDataChanged = [&](TframeBaseAdvPension*, bool) { windowTold = true; };
  years->DoCalcValueChanged(pcvaAssignFromEditors, {}, "");
  EXPECT_TRUE(windowTold);
  EXPECT_EQ(years->Draws, drawn + 2);
  // A page asking for another gets it, even one never opened.
  TfrmDBCalcBaseFrame* asked = nullptr;
  years->OnRequestCalcPage(years, TfrmTestResultPage<3>::Class(), asked);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked, Created<3>());
}

TEST_F(CalculationsPage, SpouseViewFallsBackToTheClientWhenTheSpouseGoes) {
  Open();
  Select(0);
  auto* spouseButton = Page->findChild<QAbstractButton*>("btnViewSpouse");
  auto* showFor = Page->findChild<QWidget*>("lgShowValuesFor");
  ASSERT_TRUE(spouseButton && showFor);
  EXPECT_FALSE(showFor->isVisibleTo(Page.get()));
  Calcs->SetHasSpouse(true);
  Page->UpdateControls();
  EXPECT_TRUE(showFor->isVisibleTo(Page.get()));
  spouseButton->click();
  EXPECT_EQ(Page->WorkingWith(), csSpouse);
  EXPECT_EQ(Page->ActiveCalculator()->WorkingWith(), csSpouse);
  Calcs->SetHasSpouse(false);
  Page->UpdateControls();
  EXPECT_EQ(Page->WorkingWith(), csClient);
  EXPECT_EQ(Page->ActiveCalculator()->WorkingWith(), csClient);
  EXPECT_FALSE(showFor->isVisibleTo(Page.get()));
}

TEST_F(CalculationsPage, DraggedOrderIsKeptForTheNextWindow) {
  Open();
  Page->CalcPagesGroup()->moveLink(0, 3);
  const QStringList dragged = Links();
  EXPECT_EQ(dragged.last(), "Overview");
  Page->SaveSettings();  // what closing the window does
  EXPECT_EQ(Config->GAPageOrder(), (std::vector<std::string>{"TfrmTestResultPage1", "TfrmTestResultPage2",
                                                              "TfrmTestResultPage3", "TfrmTestResultPage0"}));
  EXPECT_EQ(Page->CalcPages().Count(), 0);
  Open();
  EXPECT_EQ(Links(), dragged);
}

}  // namespace
}  // namespace kivu::test
