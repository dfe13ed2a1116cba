// The prompt window embedded in a layout group of a page, offscreen: it
// rebuilds a plan's prompts inside the group without opening a window,
// tells its page of changed data only after a user's edit, collapses the
// rows its script hides, and a script that never ends is one data error
// while the other prompts keep working.
#include "gap/entry/frames/custom_gui_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "shared/ini_file.h"
#include "ui/controls/controls_script_library.h"
#include "ui/controls/script_controls.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

// What the generic plan's prompt window saves: the DROP months as given and
// its other prompts at their defaults.
std::vector<std::string> GenericPlanValues(const std::string& aDropMonths) {
  return {aDropMonths, "VoluntaryContrib_Method=0", "VoluntaryContrib_Percent=0", "VoluntaryContrib_Dollar=0",
          "UnusedSickLeaveDays=0", "FinalYearOvertime=0"};
}

class EmbeddedPromptsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterControlsScriptLibrary();
  }
  void SetUp() override {
    RegisterBuiltInPlanData();
    FManager.SetPensionSource(psRes);
    FFactory.SetPensionLoader(MakePensionLoader(FManager));
    FPage = std::make_unique<QWidget>();
    FLayout = new kui::LayoutControl(FPage.get(), QStringLiteral("lctrlTest"));
    FGroup = FLayout->root().addGroup(QStringLiteral("lgPrompts"), QStringLiteral("Custom Plan Prompts"),
                                      kui::LayoutGroup::Orientation::Vertical);
    FWindow = new TfrmCustomGUIPrompts(FPage.get(), FGroup);
    FWindow->OnScriptError = [this](const std::string& aMessage) { FErrors.push_back(aMessage); };
    FPage->resize(500, 400);
    FPage->show();
    QApplication::setActiveWindow(FPage.get());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    FPage.reset();
    UnregisterBuiltInResource(kPensionDataResource);
  }

  template <class T>
  T* Find(const char* aName) const {
    return FWindow->findChild<T*>(QString::fromLatin1(aName));
  }
  static void Type(QLineEdit& aEdit, const QString& aText) {
    QCoreApplication::processEvents();  // the new editors are shown
    QApplication::setActiveWindow(aEdit.window());
    aEdit.setFocus();
    aEdit.selectAll();
    QTest::keyClicks(&aEdit, aText);
    QTest::keyClick(&aEdit, Qt::Key_Return);
    aEdit.clearFocus();
    QCoreApplication::processEvents();
  }
  // The height the window asks of its group, once its layouts caught up.
  int Height() const {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return FWindow->sizeHint().height();
  }
  static int TopLevelWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ++count;
    return count;
  }

  TPensionManager FManager;
  TPensionFactory FFactory;
  std::unique_ptr<QWidget> FPage;
  kui::LayoutControl* FLayout = nullptr;
  kui::LayoutGroup* FGroup = nullptr;
  TfrmCustomGUIPrompts* FWindow = nullptr;
  std::vector<std::string> FErrors;
};

TEST_F(EmbeddedPromptsTest, RebuildsEachPlansPromptsInsideTheGroupAndOpensNoWindow) {
  std::unique_ptr<TPensionPlan> a = FFactory.CreatePension(902);
  std::unique_ptr<TPensionPlan> b = FFactory.CreatePension(900);
  ASSERT_TRUE(a && b);
  const int windows = TopLevelWindows();
  EXPECT_EQ(FWindow->ParentGroup(), FGroup);
  EXPECT_EQ(FLayout->itemForControl(FWindow), FWindow->HostItem());

  FWindow->UpdateCustomPrompts(a.get());
  QCoreApplication::processEvents();
  EXPECT_FALSE(FWindow->isWindow());
  EXPECT_EQ(FWindow->PromptCount(), 2);
  ASSERT_NE(Find<TScriptCheckBox>("chkHasPurchasedService"), nullptr);
  EXPECT_TRUE(FGroup->layoutControl()->isAncestorOf(Find<QWidget>("chkHasPurchasedService")));
  EXPECT_EQ(TopLevelWindows(), windows);

  FWindow->UpdateCustomPrompts(b.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(FWindow->PromptCount(), 4);
  EXPECT_EQ(Find<QWidget>("chkHasPurchasedService"), nullptr);
  ASSERT_NE(Find<TScriptNumberEdit>("edtDROPMonths"), nullptr);
  EXPECT_EQ(TopLevelWindows(), windows);
  EXPECT_TRUE(FErrors.empty());

  // No plan: nothing shows and nothing is saved.
  FWindow->UpdateCustomPrompts(nullptr);
  EXPECT_EQ(FWindow->PromptCount(), 0);
  EXPECT_TRUE(FWindow->Values().empty());
}

TEST_F(EmbeddedPromptsTest, DataChangedOnlyAfterAModifiedControlAndNeverWhileLoading) {
  std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(900);
  FWindow->UpdateCustomPrompts(plan.get());
  int changed = 0;
  FWindow->OnDataChanged = [&](TfrmCustomPromptBaseForm*) { ++changed; };
  auto* months = Find<TScriptNumberEdit>("edtDROPMonths");
  ASSERT_NE(months, nullptr);

  FWindow->ControlExit(*months);  // left without an edit
  EXPECT_EQ(changed, 0);
  Type(*months, "24");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(FWindow->Values(), GenericPlanValues("DROPMonths=24"));

  TMemIniFile stored;
  stored.WriteString("CustomPromptData_900", "DROPMonths", "6");
  FWindow->BeginLoading();
  FWindow->LoadData(stored, "CustomPromptData_900");
  FWindow->ControlExit(*months);
  FWindow->EndLoading();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(FWindow->Values(), GenericPlanValues("DROPMonths=6"));
  FWindow->ControlExit(*months);  // loading is no edit
  EXPECT_EQ(changed, 1);
}

TEST_F(EmbeddedPromptsTest, AnEditorTheScriptHidesGivesUpItsSpace) {
  std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(902);
  FWindow->UpdateCustomPrompts(plan.get());
  QCoreApplication::processEvents();
  auto* check = Find<TScriptCheckBox>("chkHasPurchasedService");
  auto* edit = Find<TScriptNumberEdit>("edtPurchasedService");
  ASSERT_TRUE(check && edit);
  EXPECT_FALSE(edit->isVisible());
  const int collapsed = Height();

  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(Find<QWidget>("lblPurchasedServiceCaption")->isVisible());
  EXPECT_GT(Height(), collapsed);

  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(Height(), collapsed);
}

TEST_F(EmbeddedPromptsTest, AScriptThatNeverEndsIsOneErrorAndThePromptsStillEdit) {
  std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(900);
  plan->Custom().SetGUIScript("begin\n  while True do ;\nend.");
  FWindow->UpdateCustomPrompts(plan.get());
  ASSERT_EQ(FErrors.size(), 1u);
  EXPECT_NE(FErrors[0].find("line 2"), std::string::npos) << FErrors[0];
  EXPECT_NE(FErrors[0].find("column"), std::string::npos) << FErrors[0];

  int changed = 0;
  FWindow->OnDataChanged = [&](TfrmCustomPromptBaseForm*) { ++changed; };
  auto* months = Find<TScriptNumberEdit>("edtDROPMonths");
  ASSERT_NE(months, nullptr);
  Type(*months, "18");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(FWindow->Values(), GenericPlanValues("DROPMonths=18"));
  EXPECT_EQ(FErrors.size(), 1u);
  EXPECT_TRUE(FPage->close());
}

}  // namespace
}  // namespace kivu
