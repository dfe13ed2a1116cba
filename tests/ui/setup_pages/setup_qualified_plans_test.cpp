#include "ui/setup_pages/setup_qualified_plans.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "model/contrib/settings/qualified_plans_setup.h"
#include "ui/framework/check_list_box.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

int IDOf(const std::string& aName) {
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes())
    if (fund->FundName() == aName) return fund->ID();
  return -1;
}

bool Enabled(QListWidgetItem* aItem) { return aItem->flags() & Qt::ItemIsEnabled; }

TEST(SetupQualifiedPlans, AllHiddenLeavesTheFirstTypeShownAndLocked) {
  TQualifiedPlansSetup setup;
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes()) setup.HiddenPlanIds().Add(fund->ID());
  TfrmSetupQualifiedPlans page;
  page.SetSetup(&setup);
  page.LoadSettings();
  QListWidget* list = page.chkHiddenQualifiedPlans();
  ASSERT_EQ(list->count(), 9);
  EXPECT_EQ(list->item(0)->text().toStdString(), "401(k)");
  EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(Enabled(list->item(0)));
  EXPECT_TRUE(Enabled(list->item(1)));
}

TEST(SetupQualifiedPlans, TheLastShownTypeCannotBeHiddenAndSavingKeepsListOrder) {
  TQualifiedPlansSetup setup;
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes())
    if (fund->FundName() != "TSP") setup.HiddenPlanIds().Add(fund->ID());
  TfrmSetupQualifiedPlans page;
  page.SetSetup(&setup);
  page.LoadSettings();
  QListWidget* list = page.chkHiddenQualifiedPlans();
  QListWidgetItem* tsp = list->item(8);
  ASSERT_EQ(tsp->text().toStdString(), "TSP");
  EXPECT_EQ(tsp->checkState(), Qt::Unchecked);
  EXPECT_FALSE(Enabled(tsp));

  list->item(0)->setCheckState(Qt::Unchecked);  // show 401(k) again: TSP may be hidden now
  EXPECT_TRUE(Enabled(tsp));
  list->item(5)->setCheckState(Qt::Unchecked);
  list->item(0)->setCheckState(Qt::Checked);
  page.SaveSettings();
  EXPECT_EQ(setup.HiddenPlanIds().Count(), 7);
  EXPECT_EQ(setup.HiddenPlanIds()[0], IDOf("401(k)"));
  EXPECT_FALSE(setup.IsHidden(IDOf("SIMPLE IRA")));
  EXPECT_FALSE(setup.IsHidden(IDOf("TSP")));
}

TEST(SetupQualifiedPlans, GrabShowsTheCaptionAndTheNineTypes) {
  TQualifiedPlansSetup setup;
  setup.HiddenPlanIds().Add(IDOf("SIMPLE IRA"));
  TfrmSetupQualifiedPlans page;
  page.SetSetup(&setup);
  page.LoadSettings();
  page.resize(480, 320);
  page.show();
  EXPECT_EQ(page.Caption()->text().toStdString(),
            "Select which type of qualified plans to HIDE in KIVU (they will not be selectable)");
  EXPECT_EQ(TfrmSetupQualifiedPlans::Class().ClassCalculatorName(), "Qualified Plans");
  QDir().mkpath(kivu::test::ArtifactsFolder());
  const QPixmap shot = page.grab();
  EXPECT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString(kivu::test::ArtifactsFolder()) + "/setup_qualified_plans.png"));
}

}  // namespace
}  // namespace kivu
