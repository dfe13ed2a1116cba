// The main panel's pictures in the running main window: the backdrop
// glides to the centre, the company logo keeps to 400 pixels, and the
// company menu sets the company.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "settings/agent_setup.h"
#include "settings/config.h"
#include "shell/main/main_panel_pictures.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "ui/framework/kui_timer.h"

namespace kivu {
namespace {

TEST(CompanyLogo, WideLogosShrinkTo400PixelsInProportion) {
  const struct {
    QSize Picture, Shown;
  } cases[] = {{{800, 200}, {400, 100}}, {{300, 200}, {300, 200}}, {{400, 90}, {400, 90}}, {{401, 3}, {400, 2}}};
  for (const auto& c : cases) EXPECT_EQ(CompanyLogoSize(c.Picture), c.Shown) << c.Picture.width();
}

TEST(CompanyMenu, TagsOtherThanTheTwoCompaniesCountAsTheFirst) {
  EXPECT_EQ(CompanyOfMenuTag(0), csDorvalia);
  EXPECT_EQ(CompanyOfMenuTag(1), csFelnhart);
  EXPECT_EQ(CompanyOfMenuTag(5), csDorvalia);
  EXPECT_EQ(CompanyOfMenuTag(-1), csDorvalia);
  EXPECT_EQ(StepToward(0, 12, 5), 5);
  EXPECT_EQ(StepToward(10, 12, 5), 12);
  EXPECT_EQ(StepToward(20, 12, 5), 15);
}

class MainPanelPictures : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStartupServices();
    FAgent = GetConfig()->Get<TAgentSetup>("Agents");
    FSaved = FAgent->Company;
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->resize(1200, 800);
    // As the panel is laid out in a shown window.
    FMaster->MainPanel().resize(1000, 600);
  }
  void TearDown() override {
    FMaster.reset();
    FAgent->Company = FSaved;
  }
  TMainPanelPictures& Pictures() { return FMaster->MainPanelPictures(); }
  std::unique_ptr<TfrmMaster> FMaster;
  TAgentSetup* FAgent = nullptr;
  TCompanySelection FSaved = csDorvalia;
};

TEST_F(MainPanelPictures, AfterStartUpTheBackdropGlidesToTheCentreInStepsOfAtMostFive) {
  QLabel& backdrop = Pictures().Backdrop();
  ASSERT_FALSE(backdrop.pixmap().isNull());
  Pictures().LayoutBackImage();  // placed at once before the glide is on
  const QPoint centre((1000 - backdrop.width()) / 2, (600 - backdrop.height()) / 2);
  EXPECT_EQ(backdrop.pos(), centre);
  EXPECT_TRUE(backdrop.isVisibleTo(&FMaster->MainPanel()));

  Pictures().AfterShow();
  EXPECT_TRUE(Pictures().BackImageTimerOn());
  EXPECT_TRUE(Pictures().BackdropTimer().Enabled());
  FMaster->MainPanel().resize(1100, 640);  // the panel grew: the target moved
  const QPoint target((1100 - backdrop.width()) / 2, (640 - backdrop.height()) / 2);
  QPoint at = backdrop.pos();
  int ticks = 0;
  while (Pictures().BackdropTimer().Enabled() && ticks < 100) {
    Pictures().BackdropTimer().Tick();
    const QPoint now = backdrop.pos();
    EXPECT_LE(std::abs(now.x() - at.x()), TMainPanelPictures::kMaxStep);
    EXPECT_LE(std::abs(now.y() - at.y()), TMainPanelPictures::kMaxStep);
    at = now;
    ++ticks;
  }
  EXPECT_EQ(backdrop.pos(), target);
  EXPECT_EQ(ticks, 10);  // 50 pixels across at 5 a step
  EXPECT_FALSE(Pictures().BackdropTimer().Enabled());
  // The maker's logo sits 25 pixels above the bottom.
  QLabel& maker = Pictures().MakerLogo();
  EXPECT_EQ(maker.y() + maker.height(), 640 - TMainPanelPictures::kLogoBottomMargin);
}

TEST_F(MainPanelPictures, TheCompanyMenuChecksTheCompanyAndSwitchesTheLogo) {
  FAgent->Company = csDorvalia;
  Pictures().AfterShow();
  QLabel& logo = Pictures().CompanyLogo();
  ASSERT_FALSE(logo.pixmap().isNull());
  const QImage dorvalia = logo.pixmap().toImage();
  EXPECT_EQ(logo.x() + logo.width(), 1000 - TMainPanelPictures::kCompanyLogoMargin);
  EXPECT_EQ(logo.y() + logo.height(), 600 - TMainPanelPictures::kCompanyLogoMargin);
  QMenu& menu = Pictures().CompanyMenu();
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text(), "Dorvalia Financial");
  EXPECT_EQ(menu.actions()[1]->text(), "Felnhart");
  EXPECT_TRUE(menu.actions()[0]->isChecked());

  menu.actions()[1]->trigger();
  EXPECT_EQ(FAgent->Company, csFelnhart);
  EXPECT_TRUE(menu.actions()[1]->isChecked());
  EXPECT_NE(logo.pixmap().toImage(), dorvalia);

  Pictures().CompanyMenuClick(5);  // counts as the first company
  EXPECT_EQ(FAgent->Company, csDorvalia);
  EXPECT_EQ(logo.pixmap().toImage(), dorvalia);
  EXPECT_EQ(Pictures().PanelSizeText(), "Panel size: w: 1000; h: 600");
}

}  // namespace
}  // namespace kivu
