#pragma once
// The Social Security calculator window opened from the program list on the
// open client of the program's own start-up, and the steps its tests share.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "calculators/social_security/latched_scenarios.h"
#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/ss_calculator_window.h"
#include "calculators/social_security/ss_page_host.h"
#include "calculators/social_security/ss_person_page.h"
#include "db/access/db_access.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_settings.h"
#include "model/social_security/ss_input_data.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/message_sink.h"

namespace kivu::test {

// The page host's "Select Scenarios" tab.
inline constexpr int kSelectTab = 2;

class SocialSecurityWindow : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    kui::SetMessageHandler([this](const std::string& aText) { FMessages.push_back(aText); });
    FFrequency = SocialSecuritySetup().ScenarioFrequency();
  }
  void TearDown() override {
    SocialSecuritySetup().SetScenarioFrequency(FFrequency);
    FLatch.Release();  // closing a window waits for its held scenarios
    GapWindowSession::TearDown();
    TfrmSocialSecurityCalc::CalcsFactory = nullptr;
    kui::SetMessageHandler({});
  }
  // The calculators opened from here on hold each scenario at FLatch until
  // it is released: a run is then surely still going while a test acts on
  // it (a whole run takes a few milliseconds).
  void HoldScenarios() {
    TfrmSocialSecurityCalc::CalcsFactory = [this](TSocialSecurityData* aData) {
      return std::make_unique<TLatchedCalcs>(FLatch, aData);
    };
  }
  TfrmEstSocialSecurity* Open() {
    QAction* action = FMaster->ProgramAction(TfrmEstSocialSecurity::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20; ++i) {
      for (QWidget* child : FMaster->Mdi().Children())
        if (auto* window = qobject_cast<TfrmEstSocialSecurity*>(child)) return window;
      Pump(1);
    }
    return nullptr;
  }
  static TfrmSSClient* ClientPage(TfrmEstSocialSecurity& aWindow) {
    return static_cast<TfrmSSClient*>(aWindow.Host().PageByClass("TfrmSSClient"));
  }
  // The UI thread serves the hand-off and polls until the run has ended.
  static bool WaitForCalculation(TfrmSocialSecurityCalc& aHost) {
    QElapsedTimer clock;
    clock.start();
    while (aHost.Calcs().Calculating()) {
      if (clock.elapsed() > 120000) return false;
      Pump(1);
    }
    return true;
  }
  // Jane born 3/15/1966, an estimated PIA of $2,400 at full retirement age.
  static void EnterJane(TfrmSSClient& aPage) {
    Type(*aPage.dbdteDOB(), "3/15/1966");
    Choose(*aPage.dbicbBenefitMethod(), 0);
    Type(*aPage.dbcurSSFRA(), "2400");
  }
  static std::string RowText(const std::string& aColumn) {
    TdmSocialSecData& dm = GetSocialSecDataDM();
    auto& db = GetMasterDM().DBAccess();
    auto tx = db.CreateTransaction(true);
    std::string text;
    {
      auto c = db.CreateCursor(tx.get(), "select " + aColumn + " from SocialSecurityInfo where Client_ID=:ID");
      c->ParamByName("ID").SetAsInteger(dm.ClientID());
      c->Open();
      if (!c->Eof()) text = c->Fields(0).AsString();
    }
    tx->Commit();
    return text;
  }

  std::vector<std::string> FMessages;
  TScenarioFrequency FFrequency = sfQuick;
  TLatch FLatch;
};

}  // namespace kivu::test
