// The federal result pages as an adviser meets them: a FERS client with
// TSP money and FEGLI elections, married to a spouse on a defined-benefit
// plan. The Calculations page lists "TSP Account Summary", "DB Buyback
// Comparison" and "Federal Employee Group Life Insurance", and each shows
// its figures; for a client without such data they are not listed. Each
// page is kept as a screenshot at 1366x768 under the build's artefacts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

#include "gap/fegli/fegli_calculator.h"
#include "gap/fegli/fegli_page.h"
#include "gap/input/pages/setup_page.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "pension/federal/fegli.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "gap/results/pages/db_yos_cost_page.h"
#include "gap_core/results/pension_db_yos_cost.h"
#include "gap/tsp/tsp_overview_page.h"
#include "shell/main/gap_window_session.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

constexpr const char* kTSPSummary = "TSP Account Summary";
constexpr const char* kBuyBack = "DB Buyback Comparison";
constexpr const char* kFEGLI = "Federal Employee Group Life Insurance";

class GapFederalResultPages : public GapWindowSession {
protected:
  // Jane follows her TSP fund by fund (the fund detail mode).
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FPension = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    ASSERT_NE(FPension, nullptr);
    FPension->SetTSPUseDetailMode(true);
  }
  void TearDown() override {
    if (FPension) FPension->SetTSPUseDetailMode(false);
    GapWindowSession::TearDown();
  }
  TPensionConfig* FPension = nullptr;

  // Jane, born 1976, on FERS since 1996 with $120,000 in the TSP and 5 % of
  // her $2,500 biweekly pay going in; Basic and Option A elected. Walter,
  // born 1974, in the library's defined-benefit plan 156.
  // Walter is included on the Setup page as the adviser does, which makes his
  // row; the rest is stored as a client file brings it.
  void StoreFederalCouple() {
    TdmMaster& master = GetMasterDM();
    TDBAccess& db = master.DBAccess();
    const std::string client = std::to_string(master.ClientID());
    db.ExecuteSQL("update CLIENTINFO set SPOUSENAME='Walter' where CLIENT_ID=" + client, true);
    master.RefreshData();
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
    ASSERT_NE(setup, nullptr);
    if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
    Pump();
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
    ASSERT_TRUE(master.HasSpouse());
    db.ExecuteSQL(
        "update PERSONINFO set DOB='1976-03-15', PAYCHECKVALUE=2500, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
        "DOE='1996-09-01', ENTEREDPLANDATE='1996-09-01', FEDTSPBALANCE=120000, FEDTSPPERCENT=5, "
        "FEDTSPMODEL_ID=2050 where CLIENT_ID=" + client + " and PERSON_TYPE_ID=0",
        true);
    db.ExecuteSQL(
        "update PERSONINFO set DOB='1974-07-04', PAYCHECKVALUE=2750, PAYPERYEAR=26, PENSIONPLAN_ID=156, "
        "DOE='1998-09-01', ENTEREDPLANDATE='1998-09-01' where CLIENT_ID=" + client + " and PERSON_TYPE_ID=1",
        true);
    db.ExecuteSQL(
        "insert into FEGLIINFO (FEGLI_ID, PERSON_ID, YEARS, BASICCOVERAGE, POSTALEE, BASICREDUCTION, OPTIONA, "
        "OPTIONB, OPTIONBMULTIPLIER, OPTIONC, OPTIONCSPOUSE, OPTIONCMULTIPLIER) values (gen_id(GEN_FEGLI_ID, 1), " +
            std::to_string(master.GetPersonID(csClient)) + ", 20, 'T', 'F', 0, 'T', 'F', 0, 'F', 'F', 0)",
        true);
    master.RefreshData();
  }

  TframeFederalCalcs* ShowCalculations(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") EXPECT_TRUE(tabs.setCurrentIndex(i));
    Pump();
    return aGap.ActiveCalcsPage();
  }
  template <class TPage>
  static TPage* Open(TframeFederalCalcs& aCalcs, const char* aCaption) {
    aCalcs.SelectLinkByCaption(aCaption);
    Pump();
    return dynamic_cast<TPage*>(aCalcs.ActiveCalculator());
  }
  void Screenshot(const QString& aName) {
    QDir().mkpath(ArtifactFolder());
    EXPECT_TRUE(FMaster->grab().save(ArtifactFolder() + "/" + aName + ".png"));
  }
};

// Texts of the labels under a widget that show money.
QStringList MoneyTexts(const QWidget& aWidget) {
  QStringList texts;
  for (const QLabel* label : aWidget.findChildren<QLabel*>())
    if (label->isVisibleTo(&aWidget) && label->text().contains('$')) texts << label->text();
  return texts;
}

TEST_F(GapFederalResultPages, AFederalCoupleSeesFiguresOnEachPage) {
  StoreFederalCouple();
  if (HasFatalFailure()) return;
  FMaster->resize(1366, 768);
  Pump();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(gap->RetireCalcs()->HasSpouse());
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  EXPECT_TRUE(ResultPageListed(*calcs, kTSPSummary));
  EXPECT_TRUE(ResultPageListed(*calcs, kFEGLI));

  // Jane's TSP: her contributions and balances per fund, with their sums.
  auto* tsp = Open<TfrmTSPOverview>(*calcs, kTSPSummary);
  ASSERT_NE(tsp, nullptr);
  EXPECT_TRUE(tsp->isVisible());
  ASSERT_NE(tsp->grdContrib()->gridModel(), nullptr);
  EXPECT_GT(tsp->grdContrib()->gridModel()->recordCount(), 0);
  EXPECT_TRUE(tsp->ChartTabsVisible());
  Screenshot("gap_tsp_account_summary");

  // Her FEGLI elections priced.
  auto* fegli = Open<TfrmDBCalcFEGLI>(*calcs, kFEGLI);
  ASSERT_NE(fegli, nullptr);
  EXPECT_TRUE(fegli->isVisible());
  EXPECT_GT(fegli->Calculator().FEGLICalcs().CurrentBiWeekly().Basic, Currency());
  EXPECT_FALSE(MoneyTexts(fegli->Calculator()).isEmpty());
  Screenshot("gap_fegli");

  // Walter's defined-benefit purchase, once he pays by lump sum today.
  EXPECT_TRUE(ResultPageListed(*calcs, kBuyBack));
  auto* buyBack = Open<TfrmDBCalcDBYOSCost>(*calcs, kBuyBack);
  ASSERT_NE(buyBack, nullptr);
  auto* spouseButton = calcs->findChild<QAbstractButton*>("btnViewSpouse");
  ASSERT_NE(spouseButton, nullptr);
  EXPECT_TRUE(spouseButton->isVisible());
  spouseButton->click();
  Pump();
  EXPECT_TRUE(ResultPageListed(*calcs, kBuyBack));
  EXPECT_TRUE(buyBack->isVisible());
  buyBack->lrbPaymentLumpSum()->click();
  buyBack->dbicbLumpSumPaymentOccur()->setCurrentIndex(1);  // "Today"
  Pump();
  EXPECT_EQ(calcs->WorkingWith(), csSpouse);
  EXPECT_TRUE(buyBack->BuyBackCalc(csSpouse).AbleToCalculate()) << buyBack->UnableText()->text().toStdString();
  EXPECT_FALSE(MoneyTexts(*buyBack->lgYOSCalc()).isEmpty());
  Screenshot("gap_db_buyback");
}

// Jane alone on a defined-contribution plan has neither a federal plan nor a
// defined-benefit one: none of the three pages is listed.
TEST_F(GapFederalResultPages, AClientWithoutSuchDataDoesNotSeeThePages) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  for (const char* page : {kTSPSummary, kBuyBack, kFEGLI}) EXPECT_FALSE(ResultPageListed(*calcs, page)) << page;
  EXPECT_TRUE(ResultPageListed(*calcs, "Overview"));
}

}  // namespace
}  // namespace kivu
