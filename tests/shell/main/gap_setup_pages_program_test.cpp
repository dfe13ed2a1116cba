// The gap settings pages in the running program: offered by the settings
// editor after the program's start-up registration, and a distribution
// priority reset on "Config..." reaching the open Gap Analysis window's
// projection.
#include <gtest/gtest.h>

#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_retire_dist_priority.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/setup_form.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapSetupPagesProgram = GapWindowSession;

TEST_F(GapSetupPagesProgram, TheSettingsEditorOffersTheFourGapPages) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  for (const char* name : {"Gap Analysis:Calculator", "Default Values", "Gap Analysis:Distribution Priority",
                           "Gap Analysis:Printing"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), name), offered.end()) << name;
  // None of them needs the database.
  std::vector<std::string> offline;
  for (const TSetupFormClass* cls : SetupFormsToOffer(false)) offline.push_back(cls->ClassCalculatorName());
  EXPECT_NE(std::find(offline.begin(), offline.end(), "Gap Analysis:Distribution Priority"), offline.end());
}

TEST_F(GapSetupPagesProgram, AResetDistributionPriorityReachesTheOpenGapWindow) {
  const std::vector<TRetireTaxWiseDistPriority> custom{rtwdpNonTaxable, rtwdpCapGains, rtwdpFullyTaxable,
                                                       rtwdpPartiallyTaxable};
  GetConfig()->Get<TPensionConfig>("PENSION_CONFIG")->ActDist().TaxWisePriority[twdpmAtOrBelowValue] = custom;
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  const auto projected = [gap] {
    return gap->RetireCalcs()
        ->RetireValues()
        .DistMgr()
        .TaxWise.ActType.DefaultDist.ActTypeConfig.GetPriority(twdpmAtOrBelowValue)
        .Items();
  };
  ASSERT_EQ(projected(), custom);

  // "Config..." on the distribution priority page: below-threshold order reset, then OK.
  bool reset = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    auto* setup = FMaster->findChild<TfrmSetup*>();
    ASSERT_NE(setup, nullptr);
    auto* page = dynamic_cast<TfrmSetupRetireDistPriority*>(setup->ActivePage());
    if (page) {
      page->icbTaxBracketSensativity()->SetValue(static_cast<int>(twdpmAtOrBelowValue));
      page->btnTaxWiseReset()->click();
      reset = true;
    }
    setup->btnOK()->click();
  });
  FMaster->EditSetup("Gap Analysis:Distribution Priority");
  Pump();
  ASSERT_TRUE(reset);
  const std::vector<TRetireTaxWiseDistPriority> defaults = TGapActDist::DefaultTaxWiseOrder(twdpmAtOrBelowValue);
  EXPECT_EQ(GetConfig()->Get<TPensionConfig>("PENSION_CONFIG")->ActDist().TaxWisePriority[twdpmAtOrBelowValue],
            defaults);
  EXPECT_EQ(projected(), defaults);
}

}  // namespace
}  // namespace kivu
