// The retirement plans page offscreen over a small plan library with plans
// of two states, private (0), federal (100) and generic (101) plans: what it
// ticks from the settings, the default list and its fallbacks, the names,
// the selections and what a save stores and asks for.
#include "gap/windows/setup_pension_plans.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

#include "gap_core/settings/pension_config.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/plan_container_builder.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

void RegisterFixtureLibrary(int aExtraPlans = 0) {
  static std::string bytes;
  test::TTestPlanContainer library;
  library.AddPlan(1, "Alabama Teachers", pptDB, 1);
  library.AddPlan(2, "Alaska Public", pptDC, 2);
  library.AddPlan(3, "Private Pension", pptDB, 0);
  library.AddPlan(12, "Federal CSRS", pptDB, 100);
  library.AddPlan(212, "Federal FERS", pptDB, 100);
  library.AddPlan(50, "Generic DB", pptDB, 101);
  for (int i = 0; i < aExtraPlans; ++i) library.AddPlan(1000 + i, "Extra " + std::to_string(i), pptDC, 1);
  bytes = library.Build();
  DisconnectPensionData();
  RegisterBuiltInResource(kPensionDataResource, bytes);
}

struct TPlansPage {
  explicit TPlansPage(const std::vector<std::string>& aIni = {}, int aExtraPlans = 0) {
    RegisterFixtureLibrary(aExtraPlans);
    TMemIniFile ini;
    ini.SetStrings(aIni);
    Config.LoadSettings(ini);
    Page = std::make_unique<TfrmSetupPensionPlans>();
    Page->SetSetup(&Config);
    Page->OnRebuildPlanList = [this] { ++Rebuilds; };
    Page->OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aSet) {
      PlanListRaised += aSet.Contains(scdPensionPlanList);
    };
    Page->LoadSettings();
  }
  // Sorted: the grid keeps the library's order.
  std::vector<int> Ticked() const {
    std::vector<int> ids;
    for (int r = 0; r < Page->grdPlans()->rowCount(); ++r)
      if (Page->grdPlans()->item(r, TfrmSetupPensionPlans::clmVisible)->checkState() == Qt::Checked)
        ids.push_back(Page->grdPlans()->item(r, TfrmSetupPensionPlans::clmID)->text().toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  TPensionConfig Config;
  std::unique_ptr<TfrmSetupPensionPlans> Page;
  int Rebuilds = 0;
  int PlanListRaised = 0;
};

TEST(SetupPensionPlans, WithoutShownStatesThePrivateAndFederalBoxesAreTickedAndNoState) {
  TPlansPage p({"[Pension]", "ShowAllPlans=0", "ShowPlanIDS=1,3,12"});
  EXPECT_TRUE(p.Page->chkShowPrivatePlans()->isChecked());
  EXPECT_TRUE(p.Page->chkShowFederalPlans()->isChecked());
  EXPECT_FALSE(p.Page->chkShowGenericPlans()->isChecked());
  EXPECT_EQ(p.Page->TickedCount(p.Page->grdStates()), 0);
  EXPECT_EQ(p.Page->grdStates()->rowCount(), 51);
  EXPECT_EQ(p.Ticked(), (std::vector<int>{1, 3, 12}));
  // Plan 1 is of a state that is not shown.
  EXPECT_EQ(p.Page->DefaultListIDs(), (std::vector<int>{12, 3}));
  EXPECT_EQ(p.Page->grdPlans()->item(0, TfrmSetupPensionPlans::clmState)->text().toStdString(), "Alabama");
}

TEST(SetupPensionPlans, ShowingAllPlansSavesTheListsAsTheyWere) {
  TPlansPage p({"[Pension]", "ShowAllPlans=1", "ShowPlanIDS=1,2", "ShowStateIDs=1,100"});
  EXPECT_FALSE(p.Page->grpSelectPlans()->isEnabled());
  EXPECT_EQ(p.Page->DefaultListIDs().size(), 6u);
  p.Page->SetPlanTicked(1, false);
  p.Page->SaveSettings();
  EXPECT_EQ(p.Config.ShowPlanIDS(), (std::vector<int>{1, 2}));
  EXPECT_EQ(p.Config.ShowStateIDs(), (std::vector<int>{1, 100}));
  EXPECT_EQ(p.Rebuilds, 0);
}

TEST(SetupPensionPlans, DefaultPlanFallsBackTo212ThenToTheFirstAndAnEmptyChoiceSavesMinusOne) {
  struct TCase {
    const char* Plans;
    const char* Default;
    int Selected;
  };
  const TCase cases[] = {{"12,212,3", "12", 12}, {"12,212,3", "2", 212}, {"12,3", "2", 12}, {"", "2", -1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Plans) + " / " + c.Default);
    TPlansPage p({"[Pension]", "ShowAllPlans=0", std::string("ShowPlanIDS=") + c.Plans,
                  std::string("DefaultPlanID=") + c.Default});
    const int index = p.Page->cbxDefaultPlan()->currentIndex();
    EXPECT_EQ(index < 0 ? -1 : p.Page->cbxDefaultPlan()->currentData().toInt(), c.Selected);
  }
  TPlansPage p({"[Pension]", "ShowAllPlans=0", "ShowPlanIDS=12"});
  p.Page->cbxDefaultPlan()->setCurrentIndex(-1);
  p.Page->SaveSettings();
  EXPECT_EQ(p.Config.DefaultPlanID(), -1);
}

TEST(SetupPensionPlans, TheGroupBoxesDecideWhichTickedPlansAreDefaultChoices) {
  TPlansPage p({"[Pension]", "ShowAllPlans=0", "ShowPlanIDS=1,3,12,50", "ShowStateIDs=100"});
  EXPECT_EQ(p.Page->DefaultListIDs(), (std::vector<int>{12}));  // only the federal box
  p.Page->chkShowGenericPlans()->click();
  EXPECT_EQ(p.PlanListRaised, 1);
  QApplication::processEvents();  // the rebuild runs after the edit
  EXPECT_EQ(p.Page->DefaultListIDs(), (std::vector<int>{12, 50}));
  p.Page->chkShowGenericPlans()->click();
  QApplication::processEvents();
  EXPECT_EQ(p.Page->DefaultListIDs(), (std::vector<int>{12}));
}

TEST(SetupPensionPlans, AppendingThePlanIDRenamesAndAsksForThePlanListOnSave) {
  TPlansPage p({"[Pension]", "ShowAllPlans=1"});
  p.Page->chkAppendPlanID()->setChecked(true);
  EXPECT_EQ(p.Page->grdPlans()->item(0, TfrmSetupPensionPlans::clmPlanName)->text().toStdString(),
            "Alabama Teachers [1]");
  p.Page->SaveSettings();
  EXPECT_TRUE(p.Config.AppendPlanNameWithID());
  EXPECT_EQ(p.PlanListRaised, 1);
  p.Page->SaveSettings();
  EXPECT_EQ(p.PlanListRaised, 1);
}

TEST(SetupPensionPlans, SpecificPlanIDsTickExactlyThoseListed) {
  TPlansPage p({"[Pension]", "ShowAllPlans=0", "ShowPlanIDS=1,2"});
  p.Page->SelectSpecificPlanIDs("3, x, 12, -4");
  EXPECT_EQ(p.Ticked(), (std::vector<int>{3, 12}));
  EXPECT_EQ(PositivePlanIDs("3, x, 12, -4, 0, 7"), (std::vector<int>{3, 12, 7}));
  p.Page->SelectDBPlans();
  EXPECT_EQ(p.Ticked(), (std::vector<int>{1, 3, 12, 50, 212}));
}

TEST(SetupPensionPlans, ASelectionShowsItsProgressAndHidesItAfterwardsAlsoAfterAnError) {
  TPlansPage p({"[Pension]", "ShowAllPlans=0"}, 294);
  ASSERT_EQ(p.Page->grdPlans()->rowCount(), 300);
  std::vector<QString> seen;
  bool visibleWhileRunning = false;
  p.Page->OnSelectionProgress = [&](const QString& aText) {
    seen.push_back(aText);
    visibleWhileRunning = visibleWhileRunning || !p.Page->lblStatus()->isHidden();
  };
  p.Page->SelectAll();
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen[4].toStdString(), "5 of 300");
  EXPECT_TRUE(visibleWhileRunning);
  EXPECT_TRUE(p.Page->lblStatus()->isHidden());
  EXPECT_THROW(p.Page->ApplySelection([](const TPensionPlanAbstract&, bool) -> bool { throw std::runtime_error("x"); }),
               std::runtime_error);
  EXPECT_TRUE(p.Page->lblStatus()->isHidden());
}

TEST(SetupPensionPlans, TheSameTicksInAnotherOrderStoreNothingAndARealChangeAsksOnce) {
  TPlansPage p({"[Pension]", "ShowAllPlans=0", "ShowPlanIDS=12,3", "ShowStateIDs=100,0"});
  p.Page->SaveSettings();
  EXPECT_EQ(p.Rebuilds, 0);
  EXPECT_EQ(p.Config.ShowPlanIDS(), (std::vector<int>{12, 3}));
  p.Page->SetPlanTicked(3, false);
  EXPECT_EQ(p.PlanListRaised, 1);
  p.Page->SaveSettings();
  EXPECT_EQ(p.Rebuilds, 1);
  EXPECT_EQ(p.Config.ShowPlanIDS(), (std::vector<int>{12}));
  EXPECT_EQ(p.Config.ShowStateIDs(), (std::vector<int>{0, 100}));
}

}  // namespace
}  // namespace kivu
