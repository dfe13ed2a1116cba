#include "gap/setup_pages/setup_federal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QTest>
#include <QLabel>
#include <QPushButton>

#include "gap/setup_pages/gap_setup_page_fixture.h"
#include "model/tsp/settings/register_tsp_settings.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "settings/web/called_service_types.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/register_web_services.h"
#include "settings/web/server_comm.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using testing::FakeResponse;
using testing::TFakeReply;
using testing::TFakeWebServer;

class SetupFederal : public test::GapSetupPageTest {
protected:
  void SetUp() override {
    RegisterTSPSettings();
    test::GapSetupPageTest::SetUp();
    RegisterKIVURegLibTypes();
    SetServiceURLForTesting("");
  }
  void TearDown() override {
    SetServiceURLForTesting("");
    ServerCommSettings() = TServerCommSettings();
    test::GapSetupPageTest::TearDown();
  }
  static TTSPAnnuityInterestRateConfig& Annuity() {
    return *GetConfig()->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity");
  }
  void Use(const TFakeWebServer& aServer) {
    SetServiceURLForTesting(aServer.URL());
    ServerCommSettings().CABundleFile = aServer.CAFile();
  }
  TfrmSetupFederal& Page() { return Open<TfrmSetupFederal>("TfrmSetupFederal"); }
  static std::string Note2(TfrmSetupFederal& aPage) { return aPage.lliTSPAnnuityRateNote2()->text().toStdString(); }
  static std::string Note3(TfrmSetupFederal& aPage) { return aPage.lliTSPAnnuityRateNote3()->text().toStdString(); }
};

std::string Reply(bool aResult, double aRate, TDateTime aDate, const std::string& aError) {
  TTSPAnnuityInterestRate rate;
  rate.SetRateDate(aDate);
  rate.SetROR(aRate);
  return FakeResponse({{"Result", WireBoolean(aResult)},
                       {"aRate", aResult ? rate.ToWire() : WireNil()},
                       {"aWarningMsg", WireText("")},
                       {"aErrorMsg", WireText(aError)}});
}

TEST_F(SetupFederal, TheRateNotesFollowTheRateAndTheColourChoiceFollowsThePrintBoxes) {
  auto& page = Page();
  EXPECT_EQ(Note2(page), "The TSP Annuity Interest Rate is using the default value.  It should be updated.");
  EXPECT_EQ(Note3(page), "The TSP Annuity Interest Rate has not been updated from the server.");

  // Leaving the edit unchanged changes nothing.
  page.curTSPAnnuityInterstRateExit();
  page.SaveSettings();
  EXPECT_EQ(Annuity().AnnuityRateDate(), 0);
  EXPECT_EQ(Annuity().DataType(), tartAutomatic);

  page.curTSPAnnuityInterstRate()->SetValue(3.125);
  page.curTSPAnnuityInterstRateExit();
  EXPECT_EQ(Note2(page), "The TSP Annuity Interest Rate has been mannually entered on " +
                             FormatDateTime("mmmm d, yyyy", Date()) + ".");
  EXPECT_EQ(Note3(page), "The TSP Annuity Interest Rate has not been updated from the server.");
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 3.125);
  EXPECT_EQ(Annuity().DataType(), tartManual);
  EXPECT_EQ(Annuity().AnnuityRateDate(), Date());

  page.lcbPrintFEGLIPremium()->setChecked(true);
  EXPECT_TRUE(page.icbFEGLIChartColors()->isEnabled());
  for (QCheckBox* box : {page.lcbPrintFEGLIPremium(), page.lcbPrintFEGLIAccumPremium(), page.lcbPrintFEGLICoverage()})
    box->setChecked(false);
  EXPECT_FALSE(page.icbFEGLIChartColors()->isEnabled());
}

TEST_F(SetupFederal, ARateTypedIntoTheEditAndLeftIsTakenAsEnteredByHand) {
  auto& page = Page();
  kui::PercentEdit* edit = page.curTSPAnnuityInterstRate();
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  edit->selectAll();
  QTest::keyClicks(edit, "3.75");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(edit->Value(), 3.75);
  EXPECT_NE(Note2(page).find("mannually entered on"), std::string::npos) << Note2(page);
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 3.75);
  EXPECT_EQ(Annuity().DataType(), tartManual);
}

TEST_F(SetupFederal, ColoursAloneAnnounceNothingAndADivisorAnnouncesFEGLIOnceAfterItIsStored) {
  auto& page = Page();
  int fegli = 0, retireDist = 0, divisorSeen = 0;
  page.OnSetupDataChanged = [&](TfrmSetupBase*, const TSetupChangedDataSet& aChanged) {
    if (aChanged.Contains(scdFEGLI)) ++fegli;
    if (aChanged.Contains(scdRetireDist)) ++retireDist;
    divisorSeen = Pension().FEGLIAgesDivisibleBy();
  };
  page.icbFEGLIChartColors()->SetValue(static_cast<int>(fccmContrastColors));
  page.SaveSettings();
  EXPECT_EQ(Pension().FEGLIChartColors(), fccmContrastColors);
  EXPECT_EQ(fegli + retireDist, 0);

  page.spnFEGLIAgesDivisibleBy()->SetValue(7);
  page.SaveSettings();
  EXPECT_EQ(fegli, 1);
  EXPECT_EQ(retireDist, 0);
  EXPECT_EQ(divisorSeen, 7);

  page.lcbRMDfromTSPRoth()->setChecked(!Pension().RMDsFromTSPRoth());
  page.lcbTSPAnnuityOtherBeneIgnoreCashFlow()->setChecked(!Pension().TSPAnnuityOtherBeneIgnoreCashFlow());
  page.SaveSettings();
  EXPECT_EQ(retireDist, 1);
  EXPECT_EQ(fegli, 1);
}

TEST_F(SetupFederal, OKWithoutTouchingTheRateKeepsARateTheBackgroundCheckStored) {
  auto& page = Page();
  TTSPAnnuityInterestRateUpdater::StoreRate(Annuity(), EncodeDate(2026, 10, 1), 4.5, Now());
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 4.5);
  EXPECT_EQ(Annuity().AnnuityRateDate(), EncodeDate(2026, 10, 1));
  EXPECT_GT(Annuity().LastAutoUpdteChecked(), 0);
}

TEST_F(SetupFederal, UpdateNowShowsWhyItFailedAndKeepsTheRate) {
  std::string reply = Reply(false, 0, 0, "No current rate");
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  Use(server);
  auto& page = Page();
  Dialogs.expect({kui::ScriptedDialogs::Kind::Message});
  page.btnUpdateAnnuityInterstRate()->click();
  ASSERT_EQ(Dialogs.shown().size(), 1);
  EXPECT_EQ(Dialogs.shown()[0].toStdString(), "Message: Exception accessing current TSP Annuity Rate: No current rate");

  server.Stop();
  Dialogs.expect({kui::ScriptedDialogs::Kind::Message});
  page.btnUpdateAnnuityInterstRate()->click();
  ASSERT_EQ(Dialogs.shown().size(), 2);
  EXPECT_GT(Dialogs.shown()[1].size(), QString("Message: ").size());
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), TTSPAnnuityInterestRateConfig::DefaultAnnuityRate);
  EXPECT_EQ(Annuity().AnnuityRateDate(), 0);
}

TEST_F(SetupFederal, UpdateNowTakesTheServersRateAndOKStoresIt) {
  TFakeWebServer server({}, [&](const std::string&) {
    return TFakeReply::Reply(Reply(true, 4.875, EncodeDate(2026, 12, 1), ""));
  });
  Use(server);
  auto& page = Page();
  page.btnUpdateAnnuityInterstRate()->click();
  EXPECT_TRUE(Dialogs.shown().empty());
  EXPECT_EQ(page.curTSPAnnuityInterstRate()->Value(), 4.875);
  EXPECT_EQ(Note2(page), "The TSP Annuity Interest Rate from December, 2026.");
  EXPECT_NE(Note3(page).find("was updated from the server on"), std::string::npos) << Note3(page);
  page.SaveSettings();
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 4.875);
  EXPECT_EQ(Annuity().DataType(), tartAutomatic);
  EXPECT_GT(Annuity().LastAutoUpdteChecked(), 0);
}

}  // namespace
}  // namespace kivu
