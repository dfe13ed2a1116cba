// The federal plans settings page in the running program: "Config..." on
// it with the "Other Survivor" box turned over, then OK, reaches the open
// Gap Analysis window's projection with the value just stored.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_federal.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using namespace kivu::test;
using FederalSetupPageProgram = GapWindowSession;

TEST_F(FederalSetupPageProgram, AChangedSurvivorOptionReachesTheOpenGapWindowWithItsNewValue) {
  TPensionConfig* pension = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  const bool before = pension->TSPAnnuityOtherBeneIgnoreCashFlow();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_EQ(gap->RetireCalcs()->Settings().TSPAnnuityOtherBeneIgnoreCashFlow(), before);

  bool reached = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    auto* setup = FMaster->findChild<TfrmSetup*>();
    ASSERT_NE(setup, nullptr);
    if (auto* page = dynamic_cast<TfrmSetupFederal*>(setup->ActivePage())) {
      reached = true;
      page->lcbTSPAnnuityOtherBeneIgnoreCashFlow()->setChecked(!before);
    }
    setup->btnOK()->click();
  });
  FMaster->EditSetup("Gap Analysis:Federal Plans");
  Pump();
  ASSERT_TRUE(reached);
  EXPECT_EQ(pension->TSPAnnuityOtherBeneIgnoreCashFlow(), !before);
  EXPECT_EQ(gap->RetireCalcs()->Settings().TSPAnnuityOtherBeneIgnoreCashFlow(), !before);
}

}  // namespace
}  // namespace kivu
