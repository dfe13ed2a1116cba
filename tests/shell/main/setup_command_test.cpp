// "Config..." in the running program: the real main window on a
// current-schema database opens the settings editor at "Agent" with every
// page the program registers; OK on "Ribbon" with "Gap Analysis" unticked
// takes that program off the ribbon, and Cancel stores nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "settings/config.h"
#include "shell/main/client_page.h"
#include "shell/main/master_form.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/ribbon.h"
#include "shell/startup_registration.h"
#include "ui/framework/ribbon_bar_setup.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/tree_list.h"
#include "ui/setup_pages/setup_ribbon_bar.h"
#include "ui/setup_pages/setup_window.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

class SetupCommand : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->CreateProgramList(true);
    FMaster->UpdateMenuControls(true, true);  // as after the login
    Ribbon = GetConfig()->Get<TRibbonBarSetup>("Ribbonbar");
    ASSERT_NE(Ribbon, nullptr);
  }
  void TearDown() override {
    Ribbon->SetCustomizePrograms(false);
    for (const TCalculateFormClass* cls : Ribbon->ToolOrder()) Ribbon->SetVisibleOnRibbon(*cls, cls->ClassVisibleOnRibbon());
    FMaster.reset();
    CurrentSchemaFixture::TearDown();
  }
  // Runs "Config..." and hands the open editor to aWhile.
  void Config(const std::function<void(TfrmSetup&)>& aWhile) {
    QAction* config = FMaster->findChild<QAction*>("actConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->isEnabled());
    OpenedBy([config] { config->trigger(); }, aWhile);
  }
  // Hands the settings editor that aOpen shows to aWhile.
  void OpenedBy(const std::function<void()>& aOpen, const std::function<void(TfrmSetup&)>& aWhile) {
    bool reached = false;
    QTimer::singleShot(0, FMaster.get(), [&] {
      TfrmSetup* setup = FMaster->findChild<TfrmSetup*>();
      ASSERT_NE(setup, nullptr);
      reached = true;
      aWhile(*setup);
      if (setup->ModalResult() == mrNone) setup->btnCancel()->click();
    });
    aOpen();
    EXPECT_TRUE(reached);
  }
  bool GapAnalysisOnTheRibbon() const {
    for (QAction* action : FMaster->CalculatorActions())
      if (action->text() == "Gap Analysis") return true;
    return false;
  }
  std::unique_ptr<TfrmMaster> FMaster;
  TRibbonBarSetup* Ribbon = nullptr;
};

bool Lists(const std::vector<std::string>& aPaths, const std::string& aPath) {
  return std::find(aPaths.begin(), aPaths.end(), aPath) != aPaths.end();
}

TEST_F(SetupCommand, ConfigOpensTheEditorAtAgentWithEveryRegisteredPageAndEachOpens) {
  {
    Config([&](TfrmSetup& aSetup) {
      EXPECT_EQ(aSetup.windowTitle().toStdString(), "Larvenne Configuration Editor");
      EXPECT_EQ(aSetup.ActiveSetup(), "Agent");
      const std::vector<std::string> paths = aSetup.NodePaths();
      for (const char* page : {"Agent", "Ribbon", "Qualified Plans", "Social Security Timing", "Backup & Restore"}) {
        EXPECT_TRUE(Lists(paths, page)) << page;
        aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption(page));
        ASSERT_NE(aSetup.ActivePage(), nullptr) << page;
        EXPECT_EQ(aSetup.ActiveSetup(), page);
      }
      // Offered in debug mode to an adviser with administrator rights.
      const TSetupFormClass* connection = FindSetupFormClass("TfrmSetupDatabaseConfig");
      ASSERT_NE(connection, nullptr);
      EXPECT_EQ(Lists(paths, "Config Database"), connection->ClassSetupVisible());
      {
        aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("Agent"));
        QCoreApplication::processEvents();
        QDir().mkpath(test::ArtifactFolder());
        EXPECT_TRUE(aSetup.grab().save(test::ArtifactFolder() + "/settings_editor_agent.png"));
      }
    });
  }
}

TEST_F(SetupCommand, OKOnRibbonWithGapAnalysisUntickedTakesItOffTheRibbonAndCancelStoresNothing) {
  ASSERT_TRUE(GapAnalysisOnTheRibbon());
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    Config([&](TfrmSetup& aSetup) {
      aSetup.treeSetups()->setFocusedNode(aSetup.FindNodeByCaption("Ribbon"));
      auto* page = qobject_cast<TfrmSetupRibbonBar*>(aSetup.ActivePage());
      ASSERT_NE(page, nullptr);
      page->chkCustomize()->setChecked(true);
      kui::GridModel* rows = page->ProgramsModel();
      for (int r = 0; r < rows->recordCount(); ++r)
        if (rows->value(r, TfrmSetupRibbonBar::clmProgram).AsString() == "Gap Analysis")
          rows->setValue(r, TfrmSetupRibbonBar::clmVisible, Variant(false));
      (ok ? aSetup.btnOK() : aSetup.btnCancel())->click();
    });
    EXPECT_EQ(Ribbon->CustomizePrograms(), ok);
    EXPECT_EQ(GapAnalysisOnTheRibbon(), !ok);
  }
  // The page shown last opens first next time.
  Config([](TfrmSetup& aSetup) { EXPECT_EQ(aSetup.ActiveSetup(), "Ribbon"); });
}

TEST_F(SetupCommand, TheClientPagesConfigureButtonAndTheClientProgramsCaptionOpenTheRibbonPage) {
  ASSERT_NE(FMaster->ClientPage(), nullptr);
  QToolButton& configure = FMaster->ClientPage()->ConfigureButton();
  EXPECT_FALSE(configure.icon().isNull()) << "CONFIG_24";
  OpenedBy([&] { configure.click(); }, [](TfrmSetup& aSetup) { EXPECT_EQ(aSetup.ActiveSetup(), "Ribbon"); });
  auto* caption = FMaster->RibbonBar().findChild<QToolButton*>("dxbClientProgramsCaptionButton");
  ASSERT_NE(caption, nullptr);
  OpenedBy([&] { caption->click(); }, [](TfrmSetup& aSetup) { EXPECT_EQ(aSetup.ActiveSetup(), "Ribbon"); });
}

TEST_F(SetupCommand, OKRestartsTheStatusBarTimer) {
  kui::Timer& timer = FMaster->StatusBarTimer();
  timer.SetEnabled(false);
  Config([](TfrmSetup& aSetup) { aSetup.btnOK()->click(); });
  EXPECT_TRUE(timer.Enabled());
}

}  // namespace
}  // namespace kivu
