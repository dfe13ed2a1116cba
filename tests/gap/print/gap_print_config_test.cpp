// The gap windows' print options, offscreen.
#include "gap/print/gap_print_config.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include "gap_core/settings/pension_config.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

class GapPrintConfigTest : public ::testing::Test {
protected:
  QWidget FOwner;
  kui::LayoutControl FLayout{&FOwner};
  TPensionConfig FConfig;
};

TEST_F(GapPrintConfigTest, PensionMaxButtonsFollowWhatIsAllowed) {
  struct TCase {
    bool Client, Spouse;
    bool Checked[3];  // client, spouse, both
    bool Enabled[3];
  };
  const TCase cases[] = {
      {true, false, {true, false, false}, {true, false, false}},
      {false, true, {false, true, false}, {false, true, false}},
      {true, true, {true, false, false}, {true, true, true}},  // "Client" stays checked
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Client) + std::to_string(c.Spouse));
    kui::LayoutControl layout(&FOwner);
    TQuickGapPrintConfig config(&FOwner, FConfig);
    config.PrepareLayout(layout.root());
    config.BothButton()->setChecked(true);  // a choice that may no longer be allowed
    config.AllowClientPensionMaxRpt = c.Client;
    config.AllowSpousePensionMaxRpt = c.Spouse;
    config.UpdateControls();
    if (c.Client && c.Spouse) {
      EXPECT_TRUE(config.BothButton()->isChecked());
      config.ClientButton()->setChecked(true);
      EXPECT_FALSE(config.BothButton()->isChecked());
    }
    const QRadioButton* buttons[] = {config.ClientButton(), config.SpouseButton(), config.BothButton()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(buttons[i]->isChecked(), c.Checked[i]) << i;
      EXPECT_EQ(buttons[i]->isEnabled(), c.Enabled[i]) << i;
    }
    EXPECT_EQ(config.PrintClientPensionMaxRpt(), c.Checked[0]);
    EXPECT_EQ(config.PrintSpousePensionMaxRpt(), c.Checked[1]);
    EXPECT_TRUE(config.PensionMaxGroup()->isVisible());
  }
}

TEST_F(GapPrintConfigTest, NoPensionMaxReportHidesTheGroup) {
  TQuickGapPrintConfig config(&FOwner, FConfig);
  config.PrepareLayout(FLayout.root());
  config.UpdateControls();
  EXPECT_FALSE(config.PensionMaxGroup()->isVisible());
  EXPECT_FALSE(config.PrintClientPensionMaxRpt());
  EXPECT_NE(FLayout.item("liPrintPMaxBoth"), nullptr);
}

TEST_F(GapPrintConfigTest, TheSpacingIsWrittenIntoTheSettingAtOnce) {
  FConfig.SetReportVerticalLayout(grvlTight);
  TQuickGapPrintConfig config(&FOwner, FConfig);
  config.PrepareLayout(FLayout.root());
  EXPECT_EQ(config.VerticalSpacing()->currentText(), "Tight");
  EXPECT_EQ(FLayout.item("liVerticalSpacing")->caption(), "Vertical Spacing");
  config.VerticalSpacing()->setCurrentIndex(2);
  emit config.VerticalSpacing()->activated(2);
  EXPECT_EQ(FConfig.ReportVerticalLayout(), grvlVeryTight);
}

TEST_F(GapPrintConfigTest, PrintAllScenariosShowsOnlyWhenAllowed) {
  TGapAnalysisPrintConfig config(&FOwner, FConfig);
  config.PrepareLayout(FLayout.root());
  EXPECT_EQ(config.ScenariosBox()->text(), "Print All Scenarios");
  config.UpdateControls();
  EXPECT_FALSE(config.ScenariosItem()->isVisible());
  config.AllowPrintScenarios = true;
  config.UpdateControls();
  EXPECT_TRUE(config.ScenariosItem()->isVisible());
  config.ScenariosBox()->setChecked(true);
  EXPECT_TRUE(config.PrintAllScenarios());
}

}  // namespace
}  // namespace kivu
