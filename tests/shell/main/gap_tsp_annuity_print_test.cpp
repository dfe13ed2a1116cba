// The printed annuity payout analysis of a married federal couple in the
// running program: the program's own start-up on the embedded database, Gap
// Analysis opened from the main window, the client's Roth annuity values as
// the TSP page's edit button shows them, then "Annuity Payout Analysis"
// printed to PDF from the report centre (the Calculations page's "TSP
// Account Summary" supplies its pipelines) and read back with pdftotext.
// A client without a federal plan is offered neither page nor report. With
// the TSP fund detail on, the page shows its chart tabs and "TSP Fund
// Overview" prints each person's own charts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "engine/retire_calcs.h"
#include "gap_core/input/tsp_page_values.h"
#include "pension/federal_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "gap/input/pages/setup_page.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_federal.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "settings/config.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/setup_pages/setup_window.h"
#include "gap/input/pages/tsp_page.h"
#include "gap/tsp/data/tsp_data_dm.h"
#include "gap/tsp/tsp_annuity_options.h"
#include "gap/tsp/tsp_annuity_values.h"
#include "gap/tsp/tsp_historical_values.h"
#include "gap/tsp/tsp_overview_page.h"
#include "gap/windows/federal_calcs_page.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTSPAnnuityPrint : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    TdmMaster& master = GetMasterDM();
    const std::string client = std::to_string(master.ClientID());
    // A spouse included in the analysis, as the Setup page's choice makes it.
    master.SetHasSpouse(true);
    master.DBAccess().ExecuteSQL("update PENSIONINFO set SPOUSEMETHOD_ID=1 where CLIENT_ID=" + client, true);
    master.DBAccess().ExecuteSQL("update CLIENTINFO set SPOUSENAME='Walter' where CLIENT_ID=" + client, true);
    // Both FERS members with pre-tax and Roth TSP balances.
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
        "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, DCRATE=6, "
        "FEDTSPUSEROTHACT='T', FEDTSPROTHBALANCE=20000, FEDTSPROTHPERCENT=2 where CLIENT_ID=" + client +
            " and PERSON_TYPE_ID=0",
        true);
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1977-08-20', PAYCHECKVALUE=2500, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
        "ENTEREDPLANDATE='2003-01-05', FEDTSPBALANCE=80000, FEDTSPPERCENT=4, TSPCONTRIBMETHOD_ID=0, DCRATE=6, "
        "FEDTSPUSEROTHACT='T', FEDTSPROTHBALANCE=15000, FEDTSPROTHPERCENT=1 where CLIENT_ID=" + client +
            " and PERSON_TYPE_ID=1",
        true);
    master.RefreshData();
    ASSERT_TRUE(master.HasSpouse());
  }
  static TfrmTSPAnnuityValues* OpenWindow() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = qobject_cast<TfrmTSPAnnuityValues*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
};

TEST_F(GapTSPAnnuityPrint, TheAnalysisPrintsTheClientsRothAccountWithThePayoutsThePanelShows) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  // "Include Spouse Retirement Values" on the Setup page.
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
  Pump();
  ASSERT_TRUE(gap->RetireCalcs()->HasSpouse());
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();

  // What the Roth combo's edit button shows for every option.
  std::vector<QString> shown;
  QTimer::singleShot(0, [&shown] {
    TfrmTSPAnnuityValues* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TframeTSPAnnuityOptions* panel = window->frameAnnuityOptions();
    for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i)
      shown.push_back(panel->ValueLabel(static_cast<TFedTSPAnnuityOption>(i))->text());
    panel->btnClose()->click();
  });
  page->Roth().AnnuityEdit->click();
  Pump();
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(TTSPAnnuities::kOptionCount));
  EXPECT_NE(shown[tao1A], QStringLiteral("N/A"));
  EXPECT_NE(shown[tao3A], QStringLiteral("N/A"));  // the spouse is a joint annuitant

  // The Calculations page lists the summary page, whose annuity panel is
  // the editing one.
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  EXPECT_TRUE(ResultPageListed(*calcs, "TSP Account Summary"));
  calcs->SelectLinkByCaption("TSP Account Summary");
  Pump();
  auto* summary = dynamic_cast<TfrmTSPOverview*>(calcs->ActiveCalculator());
  ASSERT_NE(summary, nullptr);
  TframeTSPAnnuityOptions& options = summary->frameAnnuityOptions();
  EXPECT_EQ(options.Mode(), tadmEdit);
  // Both of the client's accounts reach retirement with money, so the panel
  // offers either.
  EXPECT_TRUE(options.AllowRoth());
  EXPECT_TRUE(options.AllowPreTax());
  EXPECT_EQ(options.ClientSpouse(), csClient);
  // Outside the fund detail mode the page shows only the annuity options.
  EXPECT_FALSE(summary->ChartTabsVisible());
  std::vector<QString> visible;
  for (int i = 0; i < summary->Tabs()->count(); ++i)
    if (summary->Tabs()->isTabVisible(i)) visible.push_back(summary->Tabs()->tabText(i));
  EXPECT_EQ(visible, (std::vector<QString>{"Annuity Options"}));

  // The report centre offers the analysis and prints it from the page's
  // pipelines over the window's projection.
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1348"), listed.end());
  // The fund charts are a report of the fund detail mode only.
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1329"), listed.end());
  PreviewOnly(*centre, "1348");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1348"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  // Kept with the test run.
  QDir().mkpath(ArtifactFolder());
  const QString kept = ArtifactFolder() + "/tsp_annuity_payout_analysis.pdf";
  QFile::remove(kept);
  QFile::copy(pdf, kept);
  const QString text = PdfText(pdf) + " ";

  TdmMaster& master = GetMasterDM();
  const QString client = QString::fromStdString(master.GetPersonsFirstName(csClient));
  const QString spouse = QString::fromStdString(master.GetPersonsFirstName(csSpouse));
  const QString header = "Annuity Payout Analysis for " + client + "'s Federal Savings Plan Roth Account";
  qsizetype at = text.indexOf(header);
  ASSERT_GE(at, 0) << text.toStdString();
  // The client's Roth block comes first; its payouts are the panel's, in
  // option order.
  for (int i = 0; i < TTSPAnnuities::kOptionCount; ++i) {
    at = text.indexOf(" " + shown[static_cast<std::size_t>(i)] + " ", at);
    ASSERT_GE(at, 0) << "option " << TSPAnnuityOptionCode(static_cast<TFedTSPAnnuityOption>(i)) << ": "
                     << shown[static_cast<std::size_t>(i)].toStdString() << "\n"
                     << text.toStdString();
  }
  // The blocks in the order client Roth, client pre-tax, spouse Roth,
  // spouse pre-tax.
  qsizetype block = text.indexOf(header);
  for (const QString& next : {client + "'s Federal Savings Plan Pre-Tax Account",
                              spouse + "'s Federal Savings Plan Roth Account",
                              spouse + "'s Federal Savings Plan Pre-Tax Account"}) {
    block = text.indexOf("Annuity Payout Analysis for " + next, block);
    EXPECT_GT(block, 0) << next.toStdString();
  }
  // Each account is printed once.
  EXPECT_EQ(text.count("Annuity Payout Analysis for "), 4) << text.toStdString();
  // The notes are printed whole.
  for (const char* note : {"the calculation assumes both individuals live to the break even period.",
                           "The annual increase is 2% per year.",
                           "You cannot choose increasing payments when the joint annuitant is not your spouse."})
    EXPECT_TRUE(text.contains(note)) << note << "\n" << text.toStdString();
  FMaster->CloseChildren();
  Pump();
}

// "Use TSP Fund Detail" checked on the federal plans settings page: the
// summary page shows its three chart tabs for the couple, and "TSP Fund
// Overview" prints each person's own charts.
TEST_F(GapTSPAnnuityPrint, WithFundDetailTheSummaryShowsItsChartsAndTheOverviewPrintsEachPersonsOwn) {
  TPensionConfig* pension = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  ASSERT_NE(pension, nullptr);
  struct Restore {
    TPensionConfig* Config;
    ~Restore() { Config->SetTSPUseDetailMode(false); }
  } restore{pension};
  // Both hold their TSP money in the L 2050 fund.
  TdmMaster& master = GetMasterDM();
  master.DBAccess().ExecuteSQL(
      "update PERSONINFO set FEDTSPMODEL_ID=2050 where CLIENT_ID=" + std::to_string(master.ClientID()), true);
  master.RefreshData();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
  Pump();
  ASSERT_TRUE(gap->RetireCalcs()->HasSpouse());
  ASSERT_FALSE(gap->RetireCalcs()->Settings().TSPUseDetailMode());
  // Outside the detail mode the account holds no lifecycle fund.
  TFederalAccount* federal = FederalAccountOf(*gap->RetireCalcs(), csClient);
  ASSERT_NE(federal, nullptr);
  EXPECT_EQ(federal->TSPAct().LifeCycleFund(), nullptr);

  bool reached = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    auto* settings = FMaster->findChild<TfrmSetup*>();
    ASSERT_NE(settings, nullptr);
    if (auto* page = dynamic_cast<TfrmSetupFederal*>(settings->ActivePage())) {
      reached = true;
      EXPECT_EQ(page->lcbTSPUseDetailMode()->text(), QStringLiteral("Use TSP Fund Detail"));
      page->lcbTSPUseDetailMode()->setChecked(true);
    }
    settings->btnOK()->click();
  });
  FMaster->EditSetup("Gap Analysis:Federal Plans");
  Pump();
  ASSERT_TRUE(reached);
  EXPECT_TRUE(pension->TSPUseDetailMode());
  ASSERT_TRUE(gap->RetireCalcs()->Settings().TSPUseDetailMode());
  // The TSP page chooses the allocation model now, and the stored one
  // reaches the account.
  TframeFedClientTSP* tsp = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(tsp, nullptr);
  Pump();
  EXPECT_TRUE(tsp->Shown(tsp->dbicbFundMethods()));
  EXPECT_EQ(tsp->dbicbFundMethods()->currentData().toInt(), 2050);
  ASSERT_NE(federal->TSPAct().LifeCycleFund(), nullptr);
  EXPECT_EQ(federal->TSPAct().LifeCycleFund()->ID(), 2050);
  EXPECT_EQ(federal->TSPAct().FundRates().Count(), 5);
  EXPECT_GT(federal->TSPAct().RetireBalance(), Currency(100000));
  // "View Historical Data..." of the rates-of-return menu opens the
  // historical returns window modally.
  EXPECT_TRUE(tsp->Shown(tsp->btnRatesOfReturn()));
  QStringList items;
  for (QAction* a : tsp->dxbpumTSPRates()->actions())
    if (!a->isSeparator()) items << a->text();
  EXPECT_EQ(items, (QStringList{"Assign &Default Rates of Return", "Assign Historical 10 Year &Average",
                                "Assign &Historical Average", "&View Historical Data...",
                                "&Update Historical Rates of Return"}));
  bool historyShown = false;
  QTimer::singleShot(0, [&historyShown] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* history = qobject_cast<TfrmTSPHistoricalValues*>(w); history && history->isVisible()) {
        historyShown = history->windowTitle() == QStringLiteral("TSP Historical Values");
        history->btnClose()->click();
      }
  });
  tsp->ViewHistoricalData();
  Pump();
  EXPECT_TRUE(historyShown);

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  calcs->SelectLinkByCaption("TSP Account Summary");
  Pump();
  auto* summary = dynamic_cast<TfrmTSPOverview*>(calcs->ActiveCalculator());
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(summary->ChartTabsVisible());
  std::vector<QString> visible;
  for (int i = 0; i < summary->Tabs()->count(); ++i)
    if (summary->Tabs()->isTabVisible(i)) visible.push_back(summary->Tabs()->tabText(i));
  EXPECT_EQ(visible, (std::vector<QString>{"Contribution Overview", "Life Cycle Fund Overview", "Account Allocation",
                                           "Annuity Options"}));

  // The client's Roth account is active: two groups, Roth first, and the
  // account choice shows.
  kui::GridModel& grid = *summary->grdContrib()->gridModel();
  ASSERT_GE(grid.recordCount(), 2);
  EXPECT_EQ(grid.value(0, 0).AsInteger(), 0);
  EXPECT_EQ(grid.value(grid.recordCount() - 1, 0).AsInteger(), 1);
  EXPECT_FALSE(summary->lgContribAccount()->isHidden());
  const auto pieTotal = [](const kui::charts::Series& aPie) {
    double total = 0;
    for (int i = 0; i < aPie.Count(); ++i) total += aPie.Point(i).Y;
    return total;
  };
  // Today's pre-tax balance of the client, then the Roth one; the grid stays.
  EXPECT_NEAR(pieTotal(summary->ContribChart().SeriesAt(1)), 100000, 0.5);
  const int rows = grid.recordCount();
  summary->rbContribRoth()->setChecked(true);
  Pump();
  EXPECT_NEAR(pieTotal(summary->ContribChart().SeriesAt(1)), 20000, 0.5);
  EXPECT_EQ(grid.recordCount(), rows);
  summary->rbContribPreTax()->setChecked(true);
  Pump();

  // The lifecycle chart: five stacked areas over the chosen fund's quarters.
  ASSERT_GT(summary->cbLifeCycleFund()->count(), 0);
  ASSERT_EQ(summary->LifeCycleChart().SeriesCount(), 5);
  EXPECT_GT(summary->LifeCycleChart().SeriesAt(0).Count(), 0);
  EXPECT_EQ(summary->LifeCycleChart().SeriesAt(2).Title, QStringLiteral("C Fund"));
  // Today's holdings of the pre-tax account, then both pies side by side.
  EXPECT_NEAR(pieTotal(summary->AllocChart().SeriesAt(1)), 100000, 0.5);
  EXPECT_FALSE(summary->NoHoldingsShown());
  summary->rbViewBoth()->setChecked(true);
  Pump();
  EXPECT_TRUE(summary->AllocChart().SeriesAt(0).Visible);
  EXPECT_TRUE(summary->AllocChart().SeriesAt(1).Visible);
  ASSERT_TRUE(summary->AllocChart().SeriesAt(1).CustomPosition.has_value());
  EXPECT_LT(summary->AllocChart().SeriesAt(1).CustomPosition->right(),
            summary->AllocChart().SeriesAt(0).CustomPosition->left() + 1);

  // The report centre offers the fund overview now and prints it.
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1329"), listed.end());
  PreviewOnly(*centre, "1329");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1329"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  QDir().mkpath(ArtifactFolder());
  const QString kept = ArtifactFolder() + "/tsp_fund_overview.pdf";
  QFile::remove(kept);
  QFile::copy(pdf, kept);
  const QString text = PdfText(pdf);
  // One page per person, the client's first, each headed with the person's name.
  EXPECT_EQ(text.count("'s Federal Savings Plan Fund Overview"), 2) << text.toStdString();
  qsizetype at = 0;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const QString name = QString::fromStdString(master.GetPersonsFirstName(cs));
    at = text.indexOf(QRegularExpression(name + "[^']*'s Federal Savings Plan Fund Overview"), at);
    EXPECT_GE(at, 0) << name.toStdString() << "\n" << text.toStdString();
  }
  // Each person's balance pictures hold that person's own money.
  std::map<std::pair<std::string, int>, double> drawn;
  for (const TfrmTSPOverview::TDrawnImage& image : summary->DrawnImages())
    drawn[{image.Name, static_cast<int>(image.Person)}] = image.Total;
  ASSERT_TRUE(drawn.count({"imgLiveTSPCurrPreTaxBalance", csClient}));
  ASSERT_TRUE(drawn.count({"imgLiveTSPCurrPreTaxBalance", csSpouse}));
  EXPECT_NEAR((drawn[{"imgLiveTSPCurrPreTaxBalance", csClient}]), 100000, 0.5);
  EXPECT_NEAR((drawn[{"imgLiveTSPCurrPreTaxBalance", csSpouse}]), 80000, 0.5);
  EXPECT_NEAR((drawn[{"imgLiveTSPCurrRothBalance", csSpouse}]), 15000, 0.5);
  EXPECT_NEAR((drawn[{"imgLiveTSPLifeCyclePreTaxAllocCurrent", csSpouse}]), 80000, 0.5);
  // The report highlights lifecycle funds; each drawn is a whole mix.
  ASSERT_FALSE(summary->HighlightedFunds().empty());
  ASSERT_TRUE(drawn.count({"imgTSPLifeCycleAlloc0", csClient}));
  EXPECT_NEAR((drawn[{"imgTSPLifeCycleAlloc0", csClient}]), 100000, 0.5);
  FMaster->CloseChildren();
  Pump();
}

// Jane of the session's client file, on a defined-contribution plan.
using GapTSPSummaryNonFederal = GapWindowSession;

TEST_F(GapTSPSummaryNonFederal, NeitherThePageNorTheAnalysisIsOffered) {
  ExpectNotOfferedOnADefinedContributionPlan("TSP Account Summary", "1348");
  // Nor the fund overview, whose report asks for the same page.
  TfrmKIVUPrint* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1329"), listed.end());
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
