// The TSP input page as a user reaches it: the program's own start-up on the
// embedded database, a FERS client with stored TSP values, Gap Analysis opened
// from the main window. The page is listed after the person's plan, its
// values reach the projection, looking at it changes nothing, and the next
// client opened gets its own values.
#include <QDir>

#include "gap/input/pages/tsp_page.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/layout_control.h"
#include "shell/main/build_outputs.h"
#include "shell/main/tab_stops.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTSPPage : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FClientID = GetMasterDM().ClientID();
    Exec("update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
         "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, DCRATE=6, "
         "FEDTSPUSEROTHACT='T', FEDTSPROTHBALANCE=20000, FEDTSPROTHPERCENT=2 where CLIENT_ID=" +
         std::to_string(FClientID) + " and PERSON_TYPE_ID=0");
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
  // The person's TSP and payout columns in one text, nulls named.
  std::string PersonTSPColumns() const {
    std::string list;
    for (const char* column : {"FEDTSPBALANCE", "FEDTSPPERCENT", "TSPCONTRIBMETHOD_ID", "FEDTSPUSEROTHACT",
                               "FEDTSPROTHBALANCE", "FEDTSPROTHPERCENT", "DCPAYOUTMETHOD_ID", "DCPRETAXTIMEHORIZON_ID",
                               "DCPRETAXASSETALLOC_ID", "DCRATE"})
      list += std::string(list.empty() ? "" : "||'|'||") + "coalesce(cast(" + column + " as varchar(30)), 'null')";
    return Cell("select " + list + " from PERSONINFO where CLIENT_ID=" + std::to_string(FClientID) +
                " and PERSON_TYPE_ID=0");
  }
  static TFederalAccount* Federal(TfrmGapAnalysis& aGap) {
    auto* person = dynamic_cast<TRetirePerson*>(&aGap.RetireCalcs()->Persons(csClient));
    return person ? dynamic_cast<TFederalAccount*>(person->Pension()) : nullptr;
  }
  static int TabOf(TfrmGapAnalysis& aGap, const QString& aCaption) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == aCaption) return i;
    return -1;
  }
  std::int64_t FClientID = 0;
};

TEST_F(GapTSPPage, TheRegisteredPagesFollowEachPersonsPlanPage) {
  const TframeBaseAdvPensionClasses& classes = FederalFrameClasses();
  int client = -1, spouse = -1, clientPlan = -1, spousePlan = -1;
  for (int i = 0; i < classes.Count(); ++i) {
    const std::string& name = classes.Items(i)->ClassName();
    if (name == "TframeFedClientTSP") client = i;
    if (name == "TframeFedSposueTSP") spouse = i;
    if (name == "TframeFedClientPension") clientPlan = i;
    if (name == "TframeFedSpousePension") spousePlan = i;
  }
  ASSERT_GE(client, 0);
  ASSERT_GE(spouse, 0);
  EXPECT_EQ(classes.Items(client)->ClassGetOrder(), 26);
  EXPECT_EQ(classes.Items(spouse)->ClassGetOrder(), 36);
  EXPECT_EQ(client, clientPlan + 1);
  EXPECT_EQ(spouse, spousePlan + 1);
}

TEST_F(GapTSPPage, TheStoredValuesReachTheProjectionAndLookingChangesNothing) {
  // Opening makes the person's default fund-allocation rows (which marks
  // the client changed); the person's own columns stay as stored.
  const std::string stored = PersonTSPColumns();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  const QString caption = QString::fromStdString(GetMasterDM().GetCSDataset(csClient).FieldByName("FirstName").AsString()) +
                          "'s Federal Savings Plan";
  const int tab = TabOf(*gap, caption);
  ASSERT_GE(tab, 0) << caption.toStdString();
  EXPECT_TRUE(gap->pgCtrl()->isPageVisible(tab));

  TFederalAccount* federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  EXPECT_EQ(federal->TSPAct().CurrBalance(), Currency(100000));
  EXPECT_DOUBLE_EQ(federal->TSPAct().ContribPercent(), 5);
  EXPECT_TRUE(federal->TSPRothAct().Included());
  EXPECT_EQ(federal->TSPRothAct().CurrBalance(), Currency(20000));
  EXPECT_GT(federal->TSPAct().RetireBalance(), Currency(100000));

  // The page with both account groups, kept as a picture.
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  EXPECT_TRUE(page->Element("lgPreTaxContrib")->isShownInLayout());
  EXPECT_TRUE(page->Element("lgRothContrib")->isShownInLayout());
  EXPECT_TRUE(page->Element("lliTSPMatching")->isShownInLayout());
  // A new row's rate-of-return method (0) reads as the custom rate: the edit shows.
  EXPECT_TRUE(page->Shown(page->PreTax().AccumROR));
  EXPECT_FALSE(page->Element("lgPreTaxAccumROR")->isVisible());
  QDir().mkpath(ArtifactFolder());
  EXPECT_TRUE(page->grab().save(ArtifactFolder() + "/gap_tsp_page.png"));

  EXPECT_FALSE(FMaster->HasDataChanged(false));
  FMaster->CloseChildren();
  Pump();
  EXPECT_EQ(PersonTSPColumns(), stored);
}

TEST_F(GapTSPPage, AnEditIsStoredWithWhatThePageCorrected) {
  Exec("update PERSONINFO set DCPAYOUTMETHOD_ID=10, DCPRETAXTIMEHORIZON_ID=2, DCPRETAXASSETALLOC_ID=1, "
       "DCPAYOUTPERCENT=8 where CLIENT_ID=" + std::to_string(FClientID) + " and PERSON_TYPE_ID=0");
  GetMasterDM().RefreshData();
  const std::string percent = "select DCPAYOUTPERCENT from PERSONINFO where PERSON_TYPE_ID=0 and CLIENT_ID=" +
                              std::to_string(FClientID);
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_DOUBLE_EQ(Federal(*gap)->TSPAct().PayoutPercent(), 5.8);
  ASSERT_GT(page->ErrorMsgs().Count(), 0);
  EXPECT_NE(page->ErrorMsgs().Items(0)->Description().find("5.8"), std::string::npos);
  EXPECT_FALSE(FMaster->HasDataChanged(false));
  EXPECT_EQ(std::stod(Cell(percent)), 8);

  Type(*page->Roth().Balance, "25000");
  EXPECT_EQ(Federal(*gap)->TSPRothAct().CurrBalance(), Currency(25000));
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(std::stod(Cell(percent)), 5.8);
  EXPECT_EQ(std::stod(Cell("select FEDTSPROTHBALANCE from PERSONINFO where PERSON_TYPE_ID=0 and CLIENT_ID=" +
                           std::to_string(FClientID))),
            25000);
  EXPECT_EQ(page->ErrorMsgs().Count(), 0);
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapTSPPage, TheNextClientOpenedGetsItsOwnValues) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_NE(Federal(*gap), nullptr);
  EXPECT_EQ(Federal(*gap)->TSPAct().CurrBalance(), Currency(100000));
  FMaster->CloseChildren();
  Pump();

  const std::string agent = Cell("select AGENT_ID from CLIENTINFO where CLIENT_ID=" + std::to_string(FClientID));
  Exec("insert into CLIENTINFO (CLIENT_ID, AGENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (900, " +
       (agent == "<none>" || agent.empty() ? std::string("null") : agent) + ", 'Ben', 'Second', 'F')");
  Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, FIRSTNAME, DOB, RETIREAGE, RETIREMONTH, "
       "PAYPERYEAR, PAYCHECKVALUE, PENSIONPLAN_ID, ENTEREDPLANDATE, FEDTSPBALANCE, FEDTSPPERCENT, FEDTSPUSEROTHACT) "
       "values (9000, 900, 0, 'Ben', '1980-06-01', 62, 6, 26, 2500, 440, '2006-01-01', 40000, 3, 'F')");
  // The client list is read again, as the client database window does after an addition.
  GetMasterDM().RefreshData();
  GetMasterDM().LoadFile(900);
  Pump();
  ASSERT_EQ(GetMasterDM().ClientID(), 900);
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TFederalAccount* federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  EXPECT_EQ(federal->TSPAct().CurrBalance(), Currency(40000));
  EXPECT_DOUBLE_EQ(federal->TSPAct().ContribPercent(), 3);
  EXPECT_FALSE(federal->TSPRothAct().Included());
  EXPECT_GE(TabOf(*gap, "Ben's Federal Savings Plan"), 0);
  EXPECT_EQ(federal->TSPAct().StoredPayoutMethod(), rpmAsNeeded);
  FMaster->CloseChildren();
  Pump();

  // Ben's analysis takes the default payout values: the TSP pair gets them
  // when the window opens, not first when a page is edited.
  Exec("update PENSIONINFO set USEDEFAULTDISTMETHOD='T', USEDEFAULTDISTRATE='T', DEFAULTDISTMETHOD_ID=3, "
       "DEFAULTPAYOUTRATE=5.5 where CLIENT_ID=900");
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  EXPECT_EQ(federal->TSPAct().StoredPayoutMethod(), rpmAmortizeNoInflation);
  EXPECT_DOUBLE_EQ(federal->TSPAct().PayoutROR(), 5.5);
  FMaster->CloseChildren();
  Pump();
}

// The Tab key walks the page's controls in the order the page placed them
// in its rows, also those the page made before the rows they went into.
TEST_F(GapTSPPage, TheTabKeyWalksTheControlsInTheOrderOfTheirRows) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  const char* expected = R"(
btnErrors Expand lgTSPContribExpand lgTSPHeaderExpand lgTSPConfigExpand
lgTSPConnfigTopLeftExpand dbicbFundMethods dbicbContribMethod dbchkIncludeRothAccount
dbicbTSPRORMethod lgTSPLoanPaymentsExpand dbchkHasTSPLoan dbcurTSPLoanPayment
dbspnTSPLoanNumPayments dbcurTSPLoanPercentRoth lgTSPActContribExpand lgPreTaxContribExpand
dbcurPreTaxBalance dbcurPreTaxContribPercent dbcurPreTaxContribDollar dbspnPreTaxPercentOfMax
dbcurPreTaxAccumROR lgPreTaxAccumRORExpand lgPreTaxIncContribExpand dbchkPreTaxIncFutureContrib
dbcurPreTaxYearsBeforeChangeContrib dbicbPreTaxFutureContribMethod
dbcurPreTaxFutureContribPercent dbcurPreTaxFutureContribDollar dbicbPreTaxAnnualIncMethod
dbcurPreTaxIncContribPercent dbcurPreTaxIncContribPercentage dbcurPreTaxIncContribDollar
dbicbPreTaxIncLimitMethod dbspnPreTaxNumYearsInc dbcurPreTaxMaxIncDollar
dbcurPreTaxMaxIncPercent dbchkPreTaxHasMaxContrib dbcurPreTaxMaxContribDollar
dbcurPreTaxMaxContribPercent lgPreTaxDistExpand lgPreTaxDistMethodExpand dbicbPreTaxDistMethod
btnPreTaxAnnuityEdit dbicbPreTaxAnnuityID dbdtePreTaxAnnuityOtherDOB dbcurPreTaxPayoutROR
dbcurPreTaxAnnuityRate lgPreTaxPayoutRORExpand dbicbTSPPreTaxAnnuityReduceMethod
dbcurTSPPreTaxAnnuityReduceValue dbicbPreTaxPayoutAssetAlloc dbicbPreTaxPayoutTimeHorz
lgPreTaxMarketResponseNoteExpand dbcurPreTaxPayoutPercent dbcurPreTaxPayoutDollar
dbicbPreTaxDistStartMethod dbcurPreTaxDistStartDate dbcurPreTaxDistStartValue
dbicbPreTaxTaxTierIncusion dbspnPreTaxTaxTierInclusionCount dbspnPreTaxTaxTierInclusionValue
dbicbPreTaxTaxTierPriorityMethod lgRothContribExpand dbcurRothBalance dbcurRothContribPercent
dbcurRothContribDollar dbcurRothAccumROR lgRothAccumRORExpand lgRothIncContribExpand
dbchkRothIncFutureContrib dbcurRothYearsBeforeChangeContrib dbicbRothFutureContribMethod
dbcurRothFutureContribPercent dbcurRothFutureContribDollar dbicbRothAnnualIncMethod
dbcurRothIncContribPercent dbcurRothIncContribPercentage dbcurRothIncContribDollar
dbicbRothIncLimitMethod dbspnRothNumYearsInc dbcurRothMaxIncDollar dbcurRothMaxIncPercent
dbchkRothHasMaxContrib dbcurRothMaxContribDollar dbcurRothMaxContribPercent lgRothDistExpand
lgRothDistMethodExpand dbicbRothDistMethod btnRothAnnuityEdit dbicbRothAnnuityID
dbdteRothAnnuityOtherDOB dbcurRothPayoutROR dbcurRothAnnuityRate lgRothPayoutRORExpand
dbicbTSPRothAnnuityReduceMethod dbcurTSPRothAnnuityReduceValue dbicbRothPayoutAssetAlloc
dbicbRothPayoutTimeHorz lgRothMarketResponseNoteExpand dbcurRothPayoutPercent
dbcurRothPayoutDollar dbicbRothDistStartMethod dbcurRothDistStartDate dbcurRothDistStartValue
dbicbRothTaxTierIncusion dbspnRothTaxTierInclusionCount dbspnRothTaxTierInclusionValue
dbicbRothTaxTierPriorityMethod lgTSPDetailsExpand lgTSPFundGridsExpand lgTSPFundButtonsExpand
btnRatesOfReturn btnMoveExpiredLifeCycleFunds grdFedTSP qt_tabwidget_tabbar ScrollLeftButton
ScrollRightButton dbtblvwGFCSIAlloc btnInsert btnDelete gridFindPanel/QComboBox
gridFindPanel/QToolButton gridFindPanel/QLineEdit gridFindPanel/QToolButton
gridFindPanel/QToolButton gridGroupBox/QToolButton dbtblvwLCFAlloc btnInsert btnDelete
gridFindPanel/QComboBox gridFindPanel/QToolButton gridFindPanel/QLineEdit
gridFindPanel/QToolButton gridFindPanel/QToolButton gridGroupBox/QToolButton
lgTSPAllocNoteExpand lgTSPDistributionsExpand
)";
  EXPECT_EQ(TabStops(*page).join('\n').toStdString(), TabStopList(expected).join('\n').toStdString());
}

}  // namespace
}  // namespace kivu
