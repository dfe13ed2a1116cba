// The fund grids of the TSP page as a user meets them: the program's own
// start-up on the embedded database, "Use TSP Fund Detail" on, a FERS client
// with a custom G/F/C/S/I allocation, Gap Analysis opened from the main
// window. A percent typed into the grid reaches the projection and the
// federal report's fund rows, and is there again once the client is saved
// and the window opened anew. The rates-of-return menu's history steps: the
// account colours before the history window, and a refresh from a server
// that does not answer.
#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include <QTimer>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/server_comm.h"
#include "ui/framework/exception_msg.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/retire_act_color_mgr.h"
#include "gap/tsp/tsp_historical_values.h"
#include "model/accounts/retire_account.h"
#include "model/accum/side_fund.h"
#include "gap/input/pages/tsp_fund_grids.h"
#include "gap/input/pages/tsp_page.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTSPFundGrids : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FPension = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    ASSERT_NE(FPension, nullptr);
    FPension->SetTSPUseDetailMode(true);
    TdmMaster& master = GetMasterDM();
    const std::string client = std::to_string(master.ClientID());
    // The whole pre-tax balance in the G fund, 5 % of pay going there.
    Exec("update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
         "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, DCRATE=6, "
         "FEDTSPUSEROTHACT='F', FEDTSPMODEL_ID=1 where CLIENT_ID=" + client + " and PERSON_TYPE_ID=0");
    const std::string person =
        Cell("select PERSON_ID from PERSONINFO where PERSON_TYPE_ID=0 and CLIENT_ID=" + client);
    FPersonID = person;
    // The suite's tests share the client file.
    Exec("delete from TSPALLOCINFO where PERSON_ID=" + person);
    Exec("delete from TSPCUSTOMALLOCINFO where PERSON_ID=" + person);
    Exec("insert into TSPALLOCINFO (TSPALLOC_ID, PERSON_ID, TSPTYPE_ID, ALLOCATION, BALANCE, RATE, ROTHALLOCATION, "
         "ROTHBALANCE) values (gen_id(GEN_TSPALLOC_ID, 1), " + person + ", 0, 100, 100000, 2, 0, 0)");
    Exec("insert into TSPALLOCINFO (TSPALLOC_ID, PERSON_ID, TSPTYPE_ID, ALLOCATION, BALANCE, RATE, ROTHALLOCATION, "
         "ROTHBALANCE) values (gen_id(GEN_TSPALLOC_ID, 1), " + person + ", 2, 0, 0, 10, 0, 0)");
    master.RefreshData();
  }
  void TearDown() override {
    if (FPension) FPension->SetTSPUseDetailMode(false);
    GapWindowSession::TearDown();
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
  static TFederalAccount* Federal(TfrmGapAnalysis& aGap) { return FederalAccountOf(*aGap.RetireCalcs(), csClient); }
  // The grid row of the fund letter.
  static int RowOf(TTSPFundGrids& aGrids, const char* aFund) {
    kui::GridView& view = *aGrids.dbtblvwGFCSIAlloc();
    for (int r = 0; r < aGrids.RowCount(view); ++r)
      if (aGrids.CellText(view, r, "dbtblvwGFCSIAllocFund") == QLatin1String(aFund)) return r;
    return -1;
  }
  // Types into a cell and presses Enter, as the user does.
  static void TypeIntoCell(kui::GridView& aView, int aRow, const char* aColumn, const QString& aText) {
    const kui::GridColumn* column = aView.columns().byName(aColumn);
    ASSERT_NE(column, nullptr) << aColumn;
    const QModelIndex cell = aView.viewIndex(aRow, column->Index());
    ASSERT_TRUE(cell.isValid());
    ASSERT_TRUE(aView.model()->flags(cell) & Qt::ItemIsEditable) << aColumn;
    aView.setFocus();
    aView.setCurrentIndex(cell);
    aView.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(aView.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, aText);
    QTest::keyClick(editor, Qt::Key_Return);
    Pump();
  }
  double StoredAllocation(int aFund) const {
    return std::stod(Cell("select ALLOCATION from TSPALLOCINFO where PERSON_ID=" + FPersonID +
                          " and TSPTYPE_ID=" + std::to_string(aFund)));
  }

  TPensionConfig* FPension = nullptr;
  std::string FPersonID;
};

TEST_F(GapTSPFundGrids, AnAllocationTypedIntoTheGridReachesTheProjectionAndStaysAfterReopening) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(gap->RetireCalcs()->Settings().TSPUseDetailMode());
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  TTSPFundGrids* grids = page->grdFedTSP();
  ASSERT_NE(grids, nullptr);
  EXPECT_TRUE(page->Shown(grids));
  EXPECT_EQ(grids->grdFedTSP()->tabText(TTSPFundGrids::kFundsTab), QStringLiteral("Custom Allocation"));
  EXPECT_FALSE(grids->LifeCycleLevelVisible());
  // Every fund has its row; the custom model takes the balances fund by fund.
  EXPECT_EQ(grids->RowCount(*grids->dbtblvwGFCSIAlloc()), 5);
  EXPECT_FALSE(page->Shown(page->PreTax().Balance));
  const int g = RowOf(*grids, "G");
  const int c = RowOf(*grids, "C");
  ASSERT_GE(g, 0);
  ASSERT_GE(c, 0);

  TFederalAccount* federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  EXPECT_NEAR(federal->TSPAct().GFCSIFunds().GetElectivePercent(tspG), 100, 1e-9);
  const auto projected = [&gap, &federal] {
    gap->RetireCalcs()->RetireValues().Calculate();
    return federal->TSPAct().RetireBalance();
  };
  const Currency allG = projected();

  // 40 % G and 60 % C, typed as the adviser does; 150 is taken as 100 % at most.
  TypeIntoCell(*grids->dbtblvwGFCSIAlloc(), c, "dbtblvwGFCSIAllocPreTaxAllocation", "150");
  EXPECT_DOUBLE_EQ(StoredAllocation(2) , 100);
  TypeIntoCell(*grids->dbtblvwGFCSIAlloc(), c, "dbtblvwGFCSIAllocPreTaxAllocation", "60");
  TypeIntoCell(*grids->dbtblvwGFCSIAlloc(), g, "dbtblvwGFCSIAllocPreTaxAllocation", "40");
  // And the balance split the same way.
  TypeIntoCell(*grids->dbtblvwGFCSIAlloc(), c, "dbtblvwGFCSIAllocPreTaxBalance", "60000");
  TypeIntoCell(*grids->dbtblvwGFCSIAlloc(), g, "dbtblvwGFCSIAllocPreTaxBalance", "40000");
  EXPECT_EQ(grids->CellText(*grids->dbtblvwGFCSIAlloc(), c, "dbtblvwGFCSIAllocPreTaxAllocation"),
            QStringLiteral("60.0000%"));
  EXPECT_NEAR(federal->TSPAct().GFCSIFunds().GetElectivePercent(tspC), 60, 1e-9);
  EXPECT_NEAR(federal->TSPAct().GFCSIFunds().GetElectivePercent(tspG), 40, 1e-9);
  // C grows at 10 %, G at 2 %: the projection follows the new mix.
  EXPECT_GT(projected(), allG);
  EXPECT_TRUE(FMaster->HasDataChanged(false));

  // Saved, closed and opened again: the grid and the projection have it.
  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  EXPECT_DOUBLE_EQ(StoredAllocation(2), 60);
  EXPECT_DOUBLE_EQ(StoredAllocation(0), 40);
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  grids = page->grdFedTSP();
  EXPECT_EQ(grids->CellText(*grids->dbtblvwGFCSIAlloc(), RowOf(*grids, "C"), "dbtblvwGFCSIAllocPreTaxAllocation"),
            QStringLiteral("60.0000%"));
  federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  EXPECT_NEAR(federal->TSPAct().GFCSIFunds().GetElectivePercent(tspC), 60, 1e-9);
  EXPECT_GT(projected(), allG);

  // The federal report's fund rows hold the allocation entered.
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TdmGapFedReports* report = gap->ActiveCalcsPage()->dmFedReports();
  ASSERT_NE(report, nullptr);
  report->PreparePrint();
  report->BeforePrint();
  ASSERT_EQ(report->plFedRptTSPCustomAlloc.RecordCount(), 1);
  report->plFedRptTSPCustomAlloc.SetRecordIndex(0);
  EXPECT_EQ(report->plFedRptTSPCustomAlloc.GetFieldValue("GFundContribPercent"), Variant("40.0000%"));
  EXPECT_EQ(report->plFedRptTSPCustomAlloc.GetFieldValue("CFundContribPercent"), Variant("60.0000%"));
  EXPECT_EQ(report->plFedRptTSPCustomAlloc.GetFieldValue("FFundContribPercent"), Variant("N/A"));
  EXPECT_NEAR(report->plFedRptTSPCustomAlloc.GetFieldValue("GFundBalance").ToDouble(), 40000, 0.005);
  EXPECT_NEAR(report->plFedRptTSPCustomAlloc.GetFieldValue("CFundBalance").ToDouble(), 60000, 0.005);
  ASSERT_EQ(report->plFedTSPRates.RecordCount(), 1);

  FMaster->CloseChildren();
  Pump();
}

// A lifecycle model: the grid shows the model's shares of today and the
// balances they give, and takes no allocation or balance.
TEST_F(GapTSPFundGrids, ALifeCycleModelShowsItsSharesAndTheBalancesTheyGive) {
  Exec("update PERSONINFO set FEDTSPMODEL_ID=3 where PERSON_ID=" + FPersonID);
  GetMasterDM().RefreshData();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  TTSPFundGrids* grids = page->grdFedTSP();
  kui::GridView& view = *grids->dbtblvwGFCSIAlloc();
  EXPECT_EQ(grids->grdFedTSP()->tabText(TTSPFundGrids::kFundsTab), QStringLiteral("Allocation"));
  EXPECT_TRUE(page->Shown(page->PreTax().Balance));
  EXPECT_FALSE(view.isColumnShown(*view.columns().byName("dbtblvwGFCSIAllocPreTaxAllocation")));
  EXPECT_TRUE(view.isColumnShown(*view.columns().byName("dbtblvwGFCSIAllocAllocation")));
  const TBaseTSPLifeCycleFund* income = TSPLifeCycleFunds().ByID(3);
  ASSERT_NE(income, nullptr);
  double shares = 0;
  for (const char* fund : {"G", "F", "C", "S", "I"}) {
    const int row = RowOf(*grids, fund);
    ASSERT_GE(row, 0) << fund;
    const QString allocation = grids->CellText(view, row, "dbtblvwGFCSIAllocAllocation");
    const QString balance = grids->CellText(view, row, "dbtblvwGFCSIAllocPreTaxBalance");
    ASSERT_TRUE(allocation.endsWith('%')) << allocation.toStdString();
    shares += allocation.chopped(1).toDouble();
    EXPECT_TRUE(balance.startsWith('$')) << balance.toStdString();
    EXPECT_FALSE(view.model()->flags(view.viewIndex(row, view.columns().byName("dbtblvwGFCSIAllocPreTaxBalance")->Index())) &
                 Qt::ItemIsEditable);
  }
  EXPECT_NEAR(shares, 100, 0.03);
  FMaster->CloseChildren();
  Pump();
}

// "View Historical Data..." gives the analysis's accounts their chart
// colours before the historical returns window shows.
TEST_F(GapTSPFundGrids, TheAccountsHaveTheirColoursWhenTheHistoryWindowOpens) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  gap->RetireCalcs()->RetireValues().Calculate();
  std::vector<std::string> keys;
  for (const TRetireAccount* act : gap->RetireCalcs()->RetireValues().Accounts())
    if (!dynamic_cast<const TRetireSideFundAct*>(act)) keys.push_back(TRetireActColorMgr::ActKey(*act));
  ASSERT_FALSE(keys.empty());
  // No account has a colour yet.
  GetRetireActColorMgr().InitActColors(std::vector<std::string>{});
  for (const std::string& key : keys) ASSERT_LT(GetRetireActColorMgr().IndexOfAct(key), 0) << key;
  std::vector<std::string> uncoloured;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* history = qobject_cast<TfrmTSPHistoricalValues*>(w); history && history->isVisible()) {
        shown = true;
        for (const std::string& key : keys)
          if (GetRetireActColorMgr().IndexOfAct(key) < 0) uncoloured.push_back(key);
        history->btnClose()->click();
      }
  });
  page->ViewHistoricalData();
  Pump();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(uncoloured.empty()) << uncoloured.front();
  FMaster->CloseChildren();
  Pump();
}

// "Update Historical Rates of Return" against a server that takes the
// request and never answers: after the connection's timeout the adviser is
// shown why, and the history stored before is kept as it was.
TEST_F(GapTSPFundGrids, AnUnansweredHistoryRefreshShowsTheErrorAndKeepsTheStoredHistory) {
  TTSPHistoricalData& history = NewRowSettings<TTSPHistoricalData>("TSPHistoricalData");
  TMemIniFile original;
  history.SaveSettings(original);
  history.MonthlyData().Add(static_cast<int>(EncodeDate(2024, 1, 1)), 0.34, -0.19, 1.68, -2.41, -0.22, true, true);
  history.MonthlyData().Add(static_cast<int>(EncodeDate(2024, 2, 1)), 0.33, -1.41, 5.34, 6.03, 2.74, true, true);
  history.CalcAnnualData();
  TMemIniFile stored;
  history.SaveSettings(stored);
  testing::TFakeWebServer server({}, [](const std::string&) { return testing::TFakeReply::Stall(20000); });
  SetServiceURLForTesting(server.URL());
  ServerCommSettings().CABundleFile = server.CAFile();
  ServerCommSettings().ReadTimeoutMs = 400;
  ServerCommSettings().ConnectTimeoutMs = 400;
  struct Restore {
    TTSPHistoricalData& History;
    TMemIniFile& Original;
    ~Restore() {
      History.LoadSettings(Original);
      SetServiceURLForTesting("");
      ServerCommSettings() = TServerCommSettings();
    }
  } restore{history, original};

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  QAction* update = nullptr;
  for (QAction* a : page->dxbpumTSPRates()->actions())
    if (a->text() == QStringLiteral("&Update Historical Rates of Return")) update = a;
  ASSERT_NE(update, nullptr);
  std::vector<QString> shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    auto* dialog = qobject_cast<kui::TfrmKIVUExceptMsg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown.push_back(dialog->ExceptionMsg());
    dialog->OkayButton()->click();
  });
  closer.start(20);
  update->trigger();
  Pump();
  closer.stop();
  EXPECT_EQ(server.Requests().size(), 1u);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].isEmpty());
  TMemIniFile after;
  history.SaveSettings(after);
  EXPECT_EQ(after.SaveToText(), stored.SaveToText());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
