// The federal part of the retirement plan page as a user reaches it: the
// program's own start-up on the embedded database, a FERS client, Gap
// Analysis opened from the main window. The plan tab shows the Federal
// group, the deposit window opens under its button, a period entered there
// shows on the page once the window closes and is there again after saving,
// closing and opening the analysis again.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "gap/input/pages/fed_deposit_dialogs.h"
#include "gap/input/pages/fed_plan_page_groups.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal_account.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapFedPlanPage : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FClientID = GetMasterDM().ClientID();
    Exec("update PERSONINFO set DOB='1965-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
         "ENTEREDPLANDATE='1990-09-01', FEDDEPOSITACTIVE='F', FEDDEPOSITSTARTDATE=null, FEDDEPOSITENDDATE=null "
         "where CLIENT_ID=" + std::to_string(FClientID) + " and PERSON_TYPE_ID=0");
    GetMasterDM().RefreshData();
  }
  static void Exec(const std::string& aSQL) { GetMasterDM().DBAccess().ExecuteSQL(aSQL, true); }
  static std::string Cell(const std::string& aSQL) {
    TDBAccess& db = GetMasterDM().DBAccess();
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), aSQL);
    c->Open();
    const std::string v = c->Eof() ? "<none>" : c->Fields(0).AsString();
    c.reset();
    tx->Commit();
    return v;
  }
  std::int64_t FClientID = 0;
};

TEST_F(GapFedPlanPage, ADepositPeriodEnteredInItsWindowShowsAndIsKept) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientPension* page = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  EXPECT_TRUE(page->Group("lgFederal")->isShownInLayout());
  EXPECT_TRUE(page->Group("lgFERSTransfer")->isShownInLayout());
  TFedPlanPageGroups* fed = page->FedGroups();
  ASSERT_NE(fed, nullptr);
  EXPECT_EQ(fed->ServiceValue("Deposit")->text(), "None");

  QToolButton* button = fed->ServiceButton("Deposit");
  ASSERT_NE(button, nullptr);
  button->click();
  Pump();
  TfrmFedBaseDeposit* window = fed->DepositWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "FERS Deposit");
  // Just below the button.
  EXPECT_EQ(window->pos(), button->mapToGlobal(QPoint(0, button->height())));

  window->ActiveBox()->setChecked(true);
  Type(*window->StartDate(), "1/1/1985");
  Type(*window->EndDate(), "12/31/1986");
  Type(*window->Amount(), "2000");
  EXPECT_FALSE(window->ErrorGroup()->isVisible()) << window->ErrorText()->text().toStdString();
  window->close();
  Pump();
  EXPECT_EQ(fed->ServiceValue("Deposit")->text(), "2y 0m 0d");
  auto* person = dynamic_cast<TRetirePerson*>(&gap->RetireCalcs()->Persons(csClient));
  auto* federal = dynamic_cast<TFederalAccount*>(person->Pension());
  ASSERT_NE(federal, nullptr);
  EXPECT_TRUE(federal->Deposit().Active());
  EXPECT_EQ(federal->Deposit().StartDate(), EncodeDate(1985, 1, 1));

  FMaster->SaveData(false);
  Pump();
  const std::string where = " from PERSONINFO where PERSON_TYPE_ID=0 and CLIENT_ID=" + std::to_string(FClientID);
  EXPECT_EQ(Cell("select FEDDEPOSITACTIVE" + where), "T");
  FMaster->CloseChildren();
  Pump();

  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  EXPECT_EQ(page->FedGroups()->ServiceValue("Deposit")->text(), "2y 0m 0d");
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
