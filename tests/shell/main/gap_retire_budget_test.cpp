// The retirement budget through the program: with the program's start-up
// and a client database on the embedded engine, choosing the budget on the
// Retirement Income tab shows the 49 items; an amount entered changes the
// Overview's income need and survives saving, closing and reopening; the
// pop-up menu's export writes the sheet; "Budget Config..." opens the budget
// settings page in the settings editor, which lists both budget pages.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "gap/input/pages/retire_budget_editor.h"
#include "gap/input/pages/retire_incomes_page.h"
#include "gap_core/settings/pension_budget_config.h"
#include "gap/setup_pages/setup_pension_budget.h"
#include "platform/sheet/sheet_cells.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/overview_income_need.h"
#include "ui/framework/setup_form.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapRetireBudget : public GapWindowSession {
protected:
  static std::string AverageNeed(TfrmGapAnalysis& aGap) { return OverviewAverageNeed(aGap); }
  static int ItemRows(QTreeWidget& aGrid) {
    int rows = 0;
    for (int g = 0; g < aGrid.topLevelItemCount(); ++g) rows += aGrid.topLevelItem(g)->childCount();
    return rows;
  }
  static QAction* MenuAction(QMenu& aMenu, const QString& aText) {
    for (QAction* a : aMenu.findChildren<QAction*>())
      if (a->text() == aText) return a;
    return nullptr;
  }
};

TEST_F(GapRetireBudget, AnAmountChangesTheNeedIsExportedAndSurvivesReopening) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  const std::string percentNeed = AverageNeed(*gap);
  ASSERT_FALSE(percentNeed.empty());

  TframeFedRetireIncomes* page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  page->rbBudget()->setFocus();
  page->rbBudget()->click();
  Pump();
  ASSERT_TRUE(page->grpBudget()->isVisible());
  TRetireBudgetEditor* editor = page->BudgetEditor();
  ASSERT_TRUE(editor->bndvwRetireBudget()->isVisible());
  EXPECT_EQ(ItemRows(*editor->bndvwRetireBudget()), 49);
  const std::string emptyBudget = AverageNeed(*gap);

  page = ShowPage<TframeFedRetireIncomes>(*gap);
  editor->EditCell(1, 1, "2500");
  Pump();
  auto* budget = dynamic_cast<TRetireIncomeBudgetModel*>(
      gap->RetireCalcs()->RetireValues().IncomeModels().ActiveModel());
  ASSERT_NE(budget, nullptr);
  ASSERT_EQ(budget->Items().Count(), 1);
  EXPECT_EQ(budget->Items().Items(0)->StoredValue(), Currency(2500));
  const std::string withRent = AverageNeed(*gap);
  EXPECT_NE(withRent, emptyBudget);
  EXPECT_NE(withRent, percentNeed);

  // The pop-up menu's export, to a file name a shell would misread.
  page = ShowPage<TframeFedRetireIncomes>(*gap);
  std::vector<std::string> opened;
  SetFolderItemSelector([&](const std::string& aFile) {
    opened.push_back(aFile);
    return true;
  });
  GetConfig()->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName)->SetAfterExportAction(aeaOpenFolder);
  const QString file = FHome->path() + "/budget; $(x)";
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, file});
  QAction* exportAction = MenuAction(*editor->bpumBudgetConfig(), "&Export Budget to File...");
  ASSERT_NE(exportAction, nullptr);
  exportAction->trigger();
  Pump();
  SetFolderItemSelector({});
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_TRUE(QFile::exists(file + ".xlsx"));
  EXPECT_EQ(opened, std::vector<std::string>{GetLongFullPath((file + ".xlsx").toStdString())});
  const sheet::CellTable cells(sheet::ReadWorkbook((file + ".xlsx").toStdString()));
  EXPECT_EQ(cells.Text(1, 1), "Version");
  EXPECT_EQ(cells.Number(5, 4), 2500);

  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  FMaster.reset();
  Pump();
  SetUp();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->rbBudget()->isChecked());
  ASSERT_NE(page->BudgetEditor()->ViewItem(1), nullptr);
  EXPECT_EQ(page->BudgetEditor()->ViewItem(1)->text(1), "$2,500");
  EXPECT_EQ(AverageNeed(*gap), withRent);
}

TEST_F(GapRetireBudget, BudgetConfigOpensTheBudgetPageInTheSettingsEditor) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  for (const char* name : {"Gap Analysis:Budget", "Gap Analysis:Retirement Budget"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end()) << name;

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedRetireIncomes* page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  page->rbBudget()->click();
  Pump();
  bool opened = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    auto* setup = FMaster->findChild<TfrmSetup*>();
    ASSERT_NE(setup, nullptr);
    const std::vector<std::string> paths = setup->NodePaths();
    for (const char* name : {"Gap Analysis:Budget", "Gap Analysis:Retirement Budget"})
      EXPECT_NE(std::find(paths.begin(), paths.end(), name), paths.end()) << name;
    if (auto* budgetPage = dynamic_cast<TfrmSetupPensionBudget*>(setup->ActivePage())) {
      budgetPage->NoteOption(bnvAlways)->setChecked(true);
      opened = true;
    }
    setup->btnOK()->click();
  });
  QAction* config = MenuAction(*page->BudgetEditor()->bpumBudgetConfig(), "Budget Config...");
  ASSERT_NE(config, nullptr);
  config->trigger();
  Pump();
  EXPECT_TRUE(opened);
  EXPECT_EQ(GetConfig()->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName)->DisplayNoteOption(), bnvAlways);
}

}  // namespace
}  // namespace kivu
