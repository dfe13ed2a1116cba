#include "ui/framework/modal_display.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>

#include "settings/config.h"
#include "settings/register_shared_settings.h"
#include "settings/system_setup.h"

namespace kivu::kui {
namespace {

class TModalDisplay : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterSharedSettingsClasses();
    FreeConfig();
    FMain.setGeometry(37, 41, 620, 410);  // not maximised
    FMain.show();
    SetApplicationMainWindow(&FMain);
  }
  void TearDown() override {
    SetApplicationMainWindow(nullptr);
    FreeConfig();
  }
  static void Configure(bool aDim, bool aPopup) {
    TSystemSetup* setup = GetConfig()->Get<TSystemSetup>("System");
    ASSERT_NE(setup, nullptr);
    setup->SetDimBackgroundForModals(aDim);
    setup->SetSetPopupMode(aPopup);
  }
  QWidget FMain;
};

struct TSeen {
  QRect Geometry;
  int Alpha = -1;
  bool FormOnBackdrop = false;
};

TEST_F(TModalDisplay, ReturnsTheResultOverAnExactBackdrop) {
  struct Case { bool dim, popup; TModalResult result; int alpha; };
  const Case kCases[] = {{true, false, mrOk, 140}, {false, true, mrCancel, 0}, {true, true, mrYes, 140}};
  for (const auto& c : kCases) {
    Configure(c.dim, c.popup);
    TKIVUBaseForm form;
    TSeen local;
    QTimer::singleShot(0, &form, [&form, &c, &local] {
      TSeen* seen = &local;
      TfrmModalBackground* backdrop = CurrentModalBackground();
      ASSERT_NE(backdrop, nullptr);
      seen->Geometry = backdrop->geometry();
      seen->Alpha = backdrop->AlphaBlendValue();
      seen->FormOnBackdrop = form.parentWidget() == backdrop;
      form.SetModalResult(c.result);
    });
    EXPECT_EQ(ShowModalForm(&form), c.result);
    EXPECT_EQ(local.Geometry, FMain.frameGeometry());
    EXPECT_EQ(local.Alpha, c.alpha);
    EXPECT_EQ(local.FormOnBackdrop, c.popup);
    EXPECT_EQ(form.parentWidget(), nullptr);  // the pop-up parent is cleared
    EXPECT_EQ(CurrentModalBackground(), nullptr);
  }
}

class TThrowingForm : public TKIVUBaseForm {
public:
  TModalResult ShowModal() override { throw std::runtime_error("form failed"); }
};

TEST_F(TModalDisplay, BackdropGoesWhenTheFormRaises) {
  Configure(true, true);
  TThrowingForm form;
  EXPECT_THROW(ShowModalForm(&form), std::runtime_error);
  EXPECT_EQ(CurrentModalBackground(), nullptr);
  EXPECT_EQ(form.parentWidget(), nullptr);
  EXPECT_TRUE(FMain.findChildren<TfrmModalBackground*>().isEmpty());
}

TEST_F(TModalDisplay, SmallHelpers) {
  QWidget a, b;
  EnableControls(false, {&a, nullptr, &b});
  EXPECT_FALSE(a.isEnabled());
  EXPECT_FALSE(b.isEnabled());
  EnableControls(true, {&a, &b});
  EXPECT_TRUE(a.isEnabled() && b.isEnabled());
  EXPECT_FALSE(IsShiftDown());
  EXPECT_GE(GetTaskbarHeight(), 0);
}

}  // namespace
}  // namespace kivu::kui
