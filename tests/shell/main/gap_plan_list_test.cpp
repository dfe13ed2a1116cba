// The plan chooser of the Gap Analysis window as the program builds it at
// start-up: the library's plans as the gap settings filter them and the
// user's custom plans from the client database; the visible-plans menu of
// the chooser hides a plan from it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <sstream>

#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/master_dm.h"
#include "gap/entry/frames/retire_plan_menu_mgr.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/gap_window_fixture.h"
#include "ui/setup_pages/setup_window.h"
#include "ui/framework/page_control.h"

namespace kivu {
namespace {

using test::Pump;

class GapPlanList : public test::GapWindowFixture {
protected:
  static TframeFedClientPension* ClientPlanPage(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (auto* page = tabs.sheet(i)->findChild<TframeFedClientPension*>()) return page;
    return nullptr;
  }
  static QStringList Offered(TframeFedBasePension& aPage) {
    QStringList texts;
    for (int i = 0; i < aPage.dbicbPensionPlans()->count(); ++i) texts << aPage.dbicbPensionPlans()->itemText(i);
    return texts;
  }
  static bool Offers(TframeFedBasePension& aPage, int aPlanID) {
    return aPage.dbicbPensionPlans()->findData(aPlanID) >= 0;
  }
  static TPensionConfig& GapSettings() { return *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG"); }
};

TEST_F(GapPlanList, TheChooserListsCustomPlansAndHonoursTheGapSettingsFilter) {
  std::istringstream empty;
  TdmCustomPensionPlans plans(GetMasterDM().DBAccess(), [] { return GetMasterDM().AgentID(); });
  const int custom = plans.CreatePlan("Acme 401k", true, empty);
  ASSERT_GT(custom, 0);
  RestartMaster();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ClientPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  const int index = page->dbicbPensionPlans()->findData(custom);
  ASSERT_GE(index, 0) << Offered(*page).join(", ").toStdString();
  // A custom plan shows its name only; the library's plans show their ID
  // when the settings ask for it.
  EXPECT_EQ(page->dbicbPensionPlans()->itemText(index), "Acme 401k");
  EXPECT_TRUE(Offers(*page, 156));
  EXPECT_TRUE(Offers(*page, 901));
  FMaster->CloseChildren();
  Pump();

  GapSettings().SetShowAllPlans(false);
  GapSettings().SetShowPlanIDS({156});
  GapSettings().SetAppendPlanNameWithID(true);
  GetMasterDM().SaveConfig();  // the adviser's stored settings, read again at the next start
  RestartMaster();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ClientPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Offers(*page, 156));
  EXPECT_FALSE(Offers(*page, 901)) << Offered(*page).join(", ").toStdString();
  EXPECT_TRUE(Offers(*page, custom));
  EXPECT_TRUE(page->dbicbPensionPlans()->itemText(page->dbicbPensionPlans()->findData(156)).endsWith(" [156]"));
  EXPECT_EQ(page->dbicbPensionPlans()->itemText(page->dbicbPensionPlans()->findData(custom)), "Acme 401k");
  GapSettings().SetShowAllPlans(true);
  GapSettings().SetShowPlanIDS({});
  GapSettings().SetAppendPlanNameWithID(false);
  GetMasterDM().SaveConfig();
}

TEST_F(GapPlanList, HidingAPlanThroughTheMenuRemovesItFromTheChooser) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ClientPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Offers(*page, 901));
  // The user opens the chooser's menu and unchecks plan 901.
  bool unchecked = false;
  QTimer::singleShot(0, page, [&] {
    QMenu* menu = page->VisiblePlansMenu();
    for (QAction* action : menu->actions())
      if (action->data().toInt() == 901) {
        EXPECT_TRUE(action->isChecked());
        action->trigger();
        unchecked = !action->isChecked();
      }
    menu->close();
  });
  emit page->dbicbPensionPlans()->customContextMenuRequested(QPoint(5, 5));
  Pump();
  EXPECT_TRUE(unchecked);
  EXPECT_FALSE(GapSettings().ShowAllPlans());
  EXPECT_FALSE(Offers(*page, 901));
  EXPECT_TRUE(Offers(*page, 156));
  GapSettings().SetShowAllPlans(true);
  GapSettings().SetShowPlanIDS({});
}

// The "..." beside the chooser: a custom plan opens the custom plan editor,
// a library plan the retirement-plans settings page.
TEST_F(GapPlanList, TheChooserButtonOpensThePlansEditor) {
  std::istringstream empty;
  TdmCustomPensionPlans plans(GetMasterDM().DBAccess(), [] { return GetMasterDM().AgentID(); });
  const int custom = plans.CreatePlan("Acme 401k", true, empty);
  ASSERT_GT(custom, 0);
  RestartMaster();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ClientPlanPage(*gap);
  ASSERT_NE(page, nullptr);
  auto* button = page->findChild<QToolButton*>("dbicbPensionPlansButton");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "...");

  struct TCase {
    int PlanID;
    bool CustomEditor;
  };
  for (const TCase& c : {TCase{custom, true}, TCase{156, false}}) {
    SCOPED_TRACE(c.PlanID);
    const int index = page->dbicbPensionPlans()->findData(c.PlanID);
    ASSERT_GE(index, 0);
    page->dbicbPensionPlans()->setCurrentIndex(index);
    bool customShown = false;
    std::string setupShown;
    QTimer::singleShot(0, page, [&] {
      for (QWidget* w : QApplication::allWidgets()) {
        if (auto* editor = qobject_cast<TfrmCustomPensionPlans*>(w); editor && editor->isVisible()) {
          customShown = true;
          editor->SetModalResult(mrCancel);
        }
        if (auto* setup = qobject_cast<TfrmSetup*>(w); setup && setup->isVisible()) {
          setupShown = setup->ActiveSetup();
          setup->btnCancel()->click();
        }
      }
    });
    button->click();
    Pump();
    EXPECT_EQ(customShown, c.CustomEditor);
    EXPECT_EQ(setupShown, c.CustomEditor ? "" : "Gap Analysis:Retirement Plans");
  }
}

}  // namespace
}  // namespace kivu
