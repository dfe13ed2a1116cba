// The printing, system, tax tables, Pension Max, chart colour and batch pages
// in the running program: after start-up registration "Config..." lists and opens
// them; ticking "Show Archived Calculators" with OK rebuilds the ribbon's
// program list through the main window, while OK without a change leaves it
// as it was; the tax tables reach the database on OK only.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/ui/setup_bp_output_dir.h"
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "datamodules/retire_tax_tables_setup.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/setup_pension_plans.h"
#include "model/tax/tax_table_models.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/setup_pages/setup_retire_tax_tables.h"
#include "db/schema/current_schema_template.h"
#include "settings/config.h"
#include "settings/system_setup.h"
#include "shell/main/master_form.h"
#include "shell/main/shown_modal_form.h"
#include "shell/startup_registration.h"
#include "ui/grid/tree_list.h"
#include "ui/setup_pages/setup_system.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

class ProgramSetupPages : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->CreateProgramList(true);
    FMaster->UpdateMenuControls(true, true);
    // The adviser's settings as a new adviser has them, whatever an earlier
    // test in the process loaded or changed: modal windows pop up over
    // their backdrop, away from the main window.
    GetConfig()->LoadFromText("");
    System = GetConfig()->Get<TSystemSetup>("System");
    ASSERT_NE(System, nullptr);
    ASSERT_TRUE(System->SetPopupMode());
    System->SetShowArchivedCalculators(false);
  }
  void TearDown() override {
    System->SetShowArchivedCalculators(false);
    FMaster.reset();
    CurrentSchemaFixture::TearDown();
  }
  // Runs "Config..." and hands its window to aWhile; the window is closed
  // afterwards whatever aWhile did, so a failing check never leaves the
  // modal window waiting.
  void Config(const std::function<void(TfrmSetup&)>& aWhile) {
    bool reached = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      TfrmSetup* setup = test::ShownModalForm<TfrmSetup>();
      if (!setup) {
        ADD_FAILURE() << "\"Config...\" shows no settings window";
        test::CancelShownModalForm();
        return;
      }
      reached = true;
      aWhile(*setup);
      if (setup->ModalResult() == mrNone) setup->btnCancel()->click();
    });
    QAction* config = FMaster->findChild<QAction*>("actConfig");
    ASSERT_NE(config, nullptr);
    config->trigger();
    EXPECT_TRUE(reached);
  }
  std::unique_ptr<TfrmMaster> FMaster;
  TSystemSetup* System = nullptr;
};

TEST_F(ProgramSetupPages, TheEditorListsThePrintingSystemAndGapSettingsPagesAndEachOpens) {
  Config([](TfrmSetup& aSetup) {
    const std::vector<std::string> paths = aSetup.NodePaths();
    for (const char* page : {"Printing:Config", "System:Miscellaneous", "Gap Analysis:Retirement Tax Tables",
                             "Gap Analysis:Pension Max", "Gap Analysis:Chart Colors",
                             "Gap Analysis:Retirement Plans"}) {
      EXPECT_NE(std::find(paths.begin(), paths.end(), page), paths.end()) << page;
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption(page));
      ASSERT_NE(aSetup.ActivePage(), nullptr) << page;
      EXPECT_EQ(aSetup.ActiveSetup(), page);
    }
  });
}

TEST_F(ProgramSetupPages, ShowingArchivedCalculatorsRebuildsTheProgramListAndNoChangeLeavesIt) {
  ASSERT_FALSE(FMaster->CalculatorActions().empty());
  for (bool tick : {false, true}) {
    SCOPED_TRACE(tick);
    QPointer<QAction> first = FMaster->CalculatorActions().front();
    Config([&](TfrmSetup& aSetup) {
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("System:Miscellaneous"));
      auto* page = qobject_cast<TfrmSetupSystem*>(aSetup.ActivePage());
      ASSERT_NE(page, nullptr);
      page->chkShowArchivedCalculators()->setChecked(tick);
      aSetup.btnOK()->click();
    });
    EXPECT_EQ(System->ShowArchivedCalculators(), tick);
    EXPECT_EQ(first.isNull(), tick);  // the old actions went with the old list
    EXPECT_FALSE(FMaster->CalculatorActions().empty());
  }
}

TEST_F(ProgramSetupPages, UntickingAPlanAndOKRebuildsTheMainDataModulesPlanListOnce) {
  TPensionConfig* plans = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  ASSERT_NE(plans, nullptr);
  plans->SetShowAllPlans(false);
  int rebuilds = 0;
  TdmMaster& dm = GetMasterDM();
  const auto previous = dm.OnPensionPlanListChanged;
  dm.OnPensionPlanListChanged = [&](TdmMaster& aDM) {
    ++rebuilds;
    if (previous) previous(aDM);
  };
  Config([&](TfrmSetup& aSetup) {
    aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("Gap Analysis:Retirement Plans"));
    auto* page = qobject_cast<TfrmSetupPensionPlans*>(aSetup.ActivePage());
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->grdPlans()->rowCount(), 1);
    EXPECT_FALSE(page->chkShowAllPlans()->isChecked());
    const int planID = page->grdPlans()->item(0, TfrmSetupPensionPlans::clmID)->text().toInt();
    page->SetPlanTicked(planID, true);
    page->SetPlanTicked(planID, false);
    page->SetPlanTicked(page->grdPlans()->item(1, TfrmSetupPensionPlans::clmID)->text().toInt(), true);
    aSetup.btnOK()->click();
  });
  dm.OnPensionPlanListChanged = previous;
  EXPECT_EQ(rebuilds, 1);
  plans->SetShowAllPlans(true);
}

std::vector<std::string> StoredTableNames(TDBAccess& aDB) {
  std::vector<std::string> names;
  auto tx = aDB.CreateTransaction(true);
  auto c = aDB.CreateCursor(tx.get(), "select Tablename from RetireTaxTableInfo order by Tablename");
  for (c->Open(); !c->Eof(); c->Next()) names.push_back(c->Fields(0).AsString());
  c.reset();
  tx->Commit();
  return names;
}

TEST_F(ProgramSetupPages, TaxTablesCancelLeavesTheSettingsAsTheyWereAndOKStoresThemInTheDatabase) {
  TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
  ASSERT_NE(tables, nullptr);
  tables->LoadFromDB();
  const int federalBefore = tables->FederalTables().Count();
  const std::vector<std::string> storedBefore = StoredTableNames(FMaster->DBAccess());
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString("Test Bracket Table")});
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString("Renamed Bracket Table")});
    Config([&](TfrmSetup& aSetup) {
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("Gap Analysis:Retirement Tax Tables"));
      auto* page = qobject_cast<TfrmSetupRetireTaxTables*>(aSetup.ActivePage());
      ASSERT_NE(page, nullptr);
      page->btnNew()->click();
      page->btnRename()->click();
      (ok ? aSetup.btnOK() : aSetup.btnCancel())->click();
    });
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(tables->FederalTables().Count(), federalBefore + (ok ? 1 : 0));
    std::vector<std::string> expected = storedBefore;
    if (ok) expected.push_back("Renamed Bracket Table");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(StoredTableNames(FMaster->DBAccess()), expected);
  }
  // Delete, then Cancel: the table is still there.
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, {}});
    Config([&](TfrmSetup& aSetup) {
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("Gap Analysis:Retirement Tax Tables"));
      auto* page = qobject_cast<TfrmSetupRetireTaxTables*>(aSetup.ActivePage());
      ASSERT_NE(page, nullptr);
      page->btnDelete()->click();
      EXPECT_EQ(page->FederalCopy().Count(), federalBefore);
      aSetup.btnCancel()->click();
    });
    EXPECT_EQ(tables->FederalTables().Count(), federalBefore + 1);
  }
}

TEST_F(ProgramSetupPages, TheBatchPagesAreListedAndOKStoresAChangedPrefix) {
  TBPPrintingConfig* printing = GetConfig()->Get<TBPPrintingConfig>("BP_PRINTING");
  ASSERT_NE(printing, nullptr);
  const std::string before = printing->PrefixContribAnalysis;
  Config([](TfrmSetup& aSetup) {
    const std::vector<std::string> paths = aSetup.NodePaths();
    for (const char* page : {"Batch Processes:Config and Disclaimers", "Batch Processes:Printing"}) {
      EXPECT_NE(std::find(paths.begin(), paths.end(), page), paths.end()) << page;
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption(page));
      ASSERT_NE(aSetup.ActivePage(), nullptr) << page;
      EXPECT_EQ(aSetup.ActiveSetup(), page);
    }
    auto* page = qobject_cast<TfrmSetupBPOutputDir*>(aSetup.ActivePage());
    ASSERT_NE(page, nullptr);
    page->icbIncludeReportType()->SetValue(static_cast<int>(bpirtinPrefix));
    ASSERT_TRUE(page->edtPrefixContribAnalysis()->isEnabled());
    page->edtPrefixContribAnalysis()->setText("Analysis-");
    aSetup.btnOK()->click();
  });
  EXPECT_EQ(printing->PrefixContribAnalysis, "Analysis-");
  EXPECT_EQ(printing->IncludeReportTypePrefix, bpirtinPrefix);
  EXPECT_NE(GetConfig()->SaveToText().find("PrefixContribAnalysis=Analysis-"), std::string::npos);
  printing->PrefixContribAnalysis = before;
  printing->IncludeReportTypePrefix = bpirtinNone;
}

}  // namespace
}  // namespace kivu
