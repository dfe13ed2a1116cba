// The scenario selection and comparison pages as an adviser meets them: the
// calculator opened from the program list, Jane entered, "Select Scenarios"
// generating and listing her claiming scenarios, a choice of scenarios
// saved with the client and shown side by side on "Scenario Compare".
#include <gtest/gtest.h>
#include "calculators/social_security/ss_compare_chart.h"
#include "ui/chart_config/chart_config.h"
#include <QSlider>
#include "shared/duration_texts.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>
#include <set>

#include "calculators/social_security/model/ss_scenario_selection.h"
#include "calculators/social_security/model/ss_scenario_views.h"
#include "calculators/social_security/ss_compare_grid.h"
#include "calculators/social_security/ss_compare_page.h"
#include "calculators/social_security/ss_scenario_detail_grid.h"
#include "calculators/social_security/ss_scenarios_page.h"
#include "calculators/social_security/window/ss_window_session.h"
#include "datamodules/ss_db_data_provider.h"
#include "model/social_security/ss_quick_selects.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "settings/config.h"
#include "shared/date_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "ui/charts/chart.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/kui_timer.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

using namespace kivu::test;
using Page = TfrmSSCalcScenarios;

constexpr int kCompareTab = 3;

class ScenarioPages : public SocialSecurityWindow {
protected:
  void SetUp() override {
    SocialSecurityWindow::SetUp();
    FAnalysis = SocialSecuritySetup().CalcAnalysis();
    FCompare = SocialSecuritySetup().Compare();
  }
  void TearDown() override {
    SocialSecuritySetup().SetCalcAnalysis(FAnalysis);
    SocialSecuritySetup().Compare() = FCompare;
    SocialSecurityWindow::TearDown();
  }
  // Jane alone, monthly claiming dates: 96 scenarios (April 2028 to March 2036).
  TfrmEstSocialSecurity* OpenJane() {
    TfrmEstSocialSecurity* window = Open();
    if (!window) return nullptr;
    TfrmSSClient* client = ClientPage(*window);
    if (client->dbchkIncludeSpouse()->isChecked()) {
      client->dbchkIncludeSpouse()->click();
      Pump();
    }
    EnterJane(*client);
    // A choice an earlier test stored with the client is not this test's.
    window->Host().Calcs().SavedScenarios1().Clear();
    SocialSecuritySetup().SetScenarioFrequency(sfMonthly);
    window->Host().SetupDataChanged();
    return window;
  }
  // Jane and her spouse, born 7/1/1968 with an estimated PIA of $1,800,
  // both typed on their own pages; monthly claiming dates for both.
  TfrmEstSocialSecurity* OpenCouple() {
    TfrmEstSocialSecurity* window = OpenJane();
    if (!window) return nullptr;
    TfrmSSClient* client = ClientPage(*window);
    GetMasterDM().SetShowSpouseDeleteWarningMsg(false);
    client->dbchkIncludeSpouse()->click();
    Pump();
    if (!client->dbchkIncludeSpouse()->isChecked()) return nullptr;
    auto* spouse = static_cast<TfrmSSPersonBase*>(window->Host().PageByClass("TfrmSSSpouse"));
    if (!spouse) return nullptr;
    window->Host().pgctrlPages()->setCurrentIndex(1);
    Pump();
    Type(*spouse->dbdteDOB(), "7/1/1968");
    Choose(*spouse->dbicbBenefitMethod(), 0);
    Type(*spouse->dbcurSSFRA(), "1800");
    Pump();
    window->Host().SetupDataChanged();
    return window;
  }
  static Page& Select(TfrmEstSocialSecurity& aWindow) {
    return *static_cast<Page*>(aWindow.Host().PageByClass("TfrmSSCalcScenarios"));
  }
  static TfrmSSCalcCompare& Compare(TfrmEstSocialSecurity& aWindow) {
    return *static_cast<TfrmSSCalcCompare*>(aWindow.Host().PageByClass("TfrmSSCalcCompare"));
  }
  // The page's own poll runs until the progress panel is gone; the captions
  // it showed on the way are kept.
  bool WaitForPage(Page& aPage) {
    QElapsedTimer clock;
    clock.start();
    while (!aPage.pnlProgress()->isHidden() || aPage.tmrCalculating()->Enabled()) {
      FCaptions.insert(aPage.lblProgress()->text().toStdString());
      if (clock.elapsed() > 120000) return false;
      Pump(1);
    }
    return true;
  }
  // The adviser's click on a "Compare" box of the scenario list.
  static void Tick(Page& aPage, int aRow, bool aOn) {
    aPage.ScenarioModel()->setValue(aRow, Page::kCompare, aOn);
    Pump();
  }
  static double Sum(const TSSMonthlyIncomes& aMonths) {
    double total = 0;
    for (const TSSMonthlyIncome& m : aMonths) total += m.Income();
    return total;
  }

  std::set<std::string> FCaptions;
  TSSCompareIncomeMethod FAnalysis = sscaNone;
  TSocialSecurityCompareConfig FCompare;
};

TEST_F(ScenarioPages, SelectingTheTabGeneratesAndListsTheScenariosByLifetimeIncome) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  kui::PageControl& tabs = *host.pgctrlPages();
  ASSERT_EQ(tabs.pageCaption(kSelectTab), "Select Scenarios");
  ASSERT_EQ(tabs.pageCaption(kCompareTab), "Scenario Compare");
  EXPECT_TRUE(tabs.isPageEnabled(kSelectTab));
  EXPECT_FALSE(tabs.isPageEnabled(kCompareTab));  // nothing chosen yet
  Page& page = Select(*window);
  ASSERT_TRUE(page.FlagCalcsChanged());
  ASSERT_TRUE(tabs.setCurrentIndex(kSelectTab));
  EXPECT_EQ(page.lblProgress()->text(), "Generating scenarios...");
  EXPECT_FALSE(page.pnlProgress()->isHidden());
  EXPECT_TRUE(page.tmrCalculating()->Enabled());
  ASSERT_TRUE(WaitForPage(page));
  for (const std::string& caption : FCaptions) {
    if (caption != "Generating scenarios...") {
      EXPECT_TRUE(caption == "Calculating 96 Scenarios..." || caption.rfind("Generating ", 0) == 0) << caption;
    }
  }

  kui::GridModel& rows = *page.ScenarioModel();
  ASSERT_EQ(rows.recordCount(), 96);
  EXPECT_EQ(page.grpAllScenarios()->title(), "Scenarios Available For Selection (96 Total)");
  for (int r = 1; r < rows.recordCount(); ++r)
    EXPECT_GE(rows.value(r - 1, Page::kLifetime).AsDouble(), rows.value(r, Page::kLifetime).AsDouble()) << r;
  // The top row is the engine's highest-income scenario, named after the criterion.
  TSSScenario* top = page.Selection().Scenario(static_cast<int>(rows.value(0, Page::kIndex).AsInteger()));
  EXPECT_EQ(top, host.Calcs().GeneratedScenarios().HighestIncome());
  EXPECT_EQ(top->TagName(), "Highest Total Income");
  EXPECT_EQ(page.ActiveScenario(), top);
  EXPECT_EQ(page.grpDescription()->title(), "Highest Total Income");
  EXPECT_TRUE(page.btnQuickSelect()->isEnabled());
  EXPECT_EQ(page.grpCompare()->title(), "Scenarios To Compare - 0 Selected (5 Max)");
  EXPECT_FALSE(page.FlagCalcsChanged());
  EXPECT_TRUE(page.pnlProgress()->isHidden());
}

// The run's end reaches the page through the program's event loop at once:
// with the page's poll timer never firing (an interval of 0), the list is
// still shown when the run ends.
TEST_F(ScenarioPages, TheRunsEndListsTheScenariosWithoutWaitingForThePollTimer) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  const int interval = page.tmrCalculating()->Interval();
  page.tmrCalculating()->SetInterval(0);
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  EXPECT_TRUE(page.tmrCalculating()->Enabled());
  const bool listed = WaitForPage(page);
  page.tmrCalculating()->SetInterval(interval);
  ASSERT_TRUE(listed);
  EXPECT_EQ(page.ScenarioModel()->recordCount(), 96);
  EXPECT_FALSE(window->Host().Calcs().Calculating());
}

TEST_F(ScenarioPages, AChangeDuringTheRunEndsInAFreshGenerationNeverAStuckProgressPanel) {
  // A run of 96 scenarios is over in a few milliseconds, often before the
  // page could be left: held, it is surely still going when the input changes.
  HoldScenarios();
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(host.Calcs().Calculating());
  // Off the page and an input changed while the run goes on: the run stops.
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(0));
  EXPECT_TRUE(host.Calcs().Calculating());
  // The stop waits for the scenarios still running: they may go on from
  // here, and the run ends either stopped or unpolled, both before the change.
  FLatch.Release();
  Type(*ClientPage(*window)->dbcurSSFRA(), "3000");
  EXPECT_TRUE(page.FlagCalcsChanged());
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  ASSERT_EQ(page.ScenarioModel()->recordCount(), 96);
  // The rows are those of the new estimate: the best scenario at $3,000 pays
  // more than 96 months at $2,400 could.
  EXPECT_GT(page.ScenarioModel()->value(0, Page::kLifetime).AsDouble(), 2400.0 * 12 * 30);
  EXPECT_EQ(host.Data().Client().FSSIncomeFRA, Currency(3000));
  EXPECT_FALSE(page.FlagCalcsChanged());
}

TEST_F(ScenarioPages, FiveChosenRefuseTheSixthAndTheChoiceIsSavedAndCompared) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  kui::GridModel& rows = *page.ScenarioModel();
  ASSERT_GE(rows.recordCount(), 6);
  for (int r = 0; r < 5; ++r) Tick(page, r, true);
  EXPECT_EQ(page.CompareModel()->recordCount(), 5);
  EXPECT_EQ(page.grpCompare()->title(), "Scenarios To Compare - 5 Selected (5 Max)");
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    Tick(page, 5, true);
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].contains("Only 5 scenarios can be selected for comparison.")) << dialogs.shown()[0].toStdString();
  }
  EXPECT_FALSE(rows.value(5, Page::kCompare).AsBoolean());
  EXPECT_EQ(page.CompareModel()->recordCount(), 5);
  // The quick-select items not already down are disabled with five chosen.
  page.UpdateQuickSelectMenu();
  for (QAction* item : page.mnuQuickSelect()->actions())
    if (item->isCheckable() && item->isVisible() && !item->isChecked()) {
      EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
  // Every chosen scenario has its own saved ID, and the saved list holds the five.
  std::set<int> ids;
  for (int r = 0; r < 5; ++r) ids.insert(static_cast<int>(rows.value(r, Page::kID).AsInteger()));
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(host.Calcs().SavedScenarios1().Count(), 5);

  // Unticking in the comparison list unticks the scenario row; its
  // comparison row goes after the event.
  const int index = static_cast<int>(page.CompareModel()->value(4, Page::kIndex).AsInteger());
  page.CompareModel()->setValue(4, Page::kCompare, false);
  EXPECT_FALSE(rows.value(page.Selection().RowOfIndex(index), Page::kCompare).AsBoolean());
  Pump();
  EXPECT_EQ(page.CompareModel()->recordCount(), 4);
  page.UpdateQuickSelectMenu();
  for (QAction* item : page.mnuQuickSelect()->actions())
    if (item->isCheckable() && item->isVisible() && item->data().toInt() != qstClientFRA) {
      EXPECT_TRUE(item->isEnabled());
    }
  for (int r = 2; r < 4; ++r) Tick(page, r, false);
  ASSERT_EQ(page.CompareModel()->recordCount(), 2);

  // Leaving the page saves the choice; the automatic save stores it with the
  // client, and "Scenario Compare" opens on the two.
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(4));
  Pump();
  ASSERT_EQ(host.Calcs().SavedScenarios1().Count(), 2);
  EXPECT_TRUE(host.pgctrlPages()->isPageEnabled(kCompareTab));
  QElapsedTimer clock;
  clock.start();
  while (host.tmrSaveData()->IsRunning() && clock.elapsed() < 10000) Pump(1);
  EXPECT_FALSE(RowText("Storage").empty());
  TdmSocialSecData& dm = GetSocialSecDataDM();
  TSSScenarios stored;
  dm.LoadStoredScenarios(dm.ClientID(), stored);
  EXPECT_EQ(stored.Count(), 2);
  // What the Gap Analysis person page lists under "Tarnwell Social Security Models".
  TSSDatabaseDataProvider provider(GetMasterDM().DBAccess(), &dm);
  TSocialSecurityData data;
  TSSScenarios models;
  ASSERT_TRUE(provider.LoadClientData(static_cast<int>(dm.ClientID()), data, &models));
  ASSERT_EQ(models.Count(), 2);
  for (TSSScenario* m : models) {
    TSSScenario* chosen = host.Calcs().SavedScenarios1().ByID(m->ID());
    ASSERT_NE(chosen, nullptr) << m->ID();
    EXPECT_NEAR(m->LifetimeIncome(), chosen->LifetimeIncome(), 0.01);
  }

  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kCompareTab));
  TfrmSSCalcCompare& compare = Compare(*window);
  compare.UpdateValuesNow();
  EXPECT_EQ(compare.frameCompareGrid()->BandCount(), 2);
  EXPECT_EQ(compare.lgScenarioDescrips()->findChildren<QGroupBox*>().size(), 2);
}

TEST_F(ScenarioPages, AnAutomaticNameGoesWithTheChoiceWhileACriterionNameStays) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  kui::GridModel& rows = *page.ScenarioModel();
  int unnamed = -1;
  for (int r = 1; r < rows.recordCount() && unnamed < 0; ++r)
    if (page.Selection().Scenario(static_cast<int>(rows.value(r, Page::kIndex).AsInteger()))->TagName().empty())
      unnamed = r;
  ASSERT_GT(unnamed, 0);
  TSSScenario* top = page.Selection().Scenario(static_cast<int>(rows.value(0, Page::kIndex).AsInteger()));
  TSSScenario* plain = page.Selection().Scenario(static_cast<int>(rows.value(unnamed, Page::kIndex).AsInteger()));
  Tick(page, 0, true);
  Tick(page, unnamed, true);
  EXPECT_EQ(plain->TagName(), "Scenario 1");
  EXPECT_NE(top->ID(), plain->ID());
  Tick(page, unnamed, false);
  Tick(page, 0, false);
  EXPECT_EQ(plain->ID(), -1);
  EXPECT_EQ(plain->TagName(), "");
  EXPECT_EQ(top->TagName(), "Highest Total Income");
  EXPECT_TRUE(rows.value(unnamed, Page::kID).IsEmpty());
}

TEST_F(ScenarioPages, InstantSelectsAddTheirPicksOnceAndTheDetailGridSumsEveryMonth) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  // Alone, Jane's highest total income and earliest start differ; the
  // highest twice counts once.
  page.SetInstantSelects({qstHighest, qstEarliest, qstHighest, qstLatest});
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  TSSQuickSelectManager& qs = window->Host().Calcs().QuickSelectManager();
  std::set<int> picks{qs.GetQuickSelectByType(qstHighest)->Tag(), qs.GetQuickSelectByType(qstEarliest)->Tag(),
                      qs.GetQuickSelectByType(qstLatest)->Tag()};
  EXPECT_EQ(page.CompareModel()->recordCount(), static_cast<int>(picks.size()));
  EXPECT_EQ(window->Host().Calcs().SavedScenarios1().Count(), static_cast<int>(picks.size()));

  // The detail grid of the earliest start: April 2028 (62 throughout) to the
  // month of her life expectancy, every month with its row and the footer
  // the sum of all her monthly incomes.
  TSSScenario* earliest = window->Host().Calcs().GeneratedScenarios().Items(qs.GetQuickSelectByType(qstEarliest)->Tag());
  TframeScenarioGrid& grid = *page.frameDetailGrid();
  grid.UpdateControls(earliest, &window->Host().Data());
  const TSSMonthlyIncomes& months = earliest->Client().Incomes();
  ASSERT_GT(months.Count(), 0);
  const int expectedRows = SSMonthsBetween(months.First()->Date(), months.Last()->Date()) + 1;
  EXPECT_EQ(grid.model()->recordCount(), expectedRows);
  EXPECT_EQ(grid.model()->recordCount(), months.Count());
  EXPECT_EQ(YearOf(months.First()->Date()), 2028);
  EXPECT_EQ(MonthOf(months.First()->Date()), 4);
  const TDateTime lastRow = grid.model()->value(grid.model()->recordCount() - 1, 0).AsDate();
  EXPECT_EQ(YearOf(lastRow), YearOf(months.Last()->Date()));
  EXPECT_EQ(MonthOf(lastRow), MonthOf(months.Last()->Date()));
  EXPECT_NEAR(grid.FooterSum(0), Sum(months), 0.005);
  EXPECT_NEAR(grid.FooterSum(0), earliest->LifetimeIncome(), 0.005);
  EXPECT_FALSE(grid.Band(2)->isVisible());  // alone: no spouse band
  EXPECT_EQ(grid.model()->value(0, 2).AsString(), "62y 1m");
  grid.UpdateControls(nullptr, nullptr);
  EXPECT_EQ(grid.model()->recordCount(), 0);
}

TEST_F(ScenarioPages, TheComparisonGridLinesUpEachScenarioFromItsOwnStartYear) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  page.SetInstantSelects({qstEarliest, qstLatest});
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  // A third claim in 2032, between the earliest (2028) and the latest (2036).
  for (int r = 0; r < page.ScenarioModel()->recordCount(); ++r)
    if (page.Selection().Scenario(static_cast<int>(page.ScenarioModel()->value(r, Page::kIndex).AsInteger()))
            ->StartYear() == 2032) {
      Tick(page, r, true);
      break;
    }
  TSSScenarios& saved = host.Calcs().SavedScenarios1();
  ASSERT_EQ(saved.Count(), 3);
  SocialSecuritySetup().Compare().SetGridMode(gmAnnual);
  SocialSecuritySetup().Compare().SetTotalIncome(true);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kCompareTab));
  TfrmSSCalcCompare& compare = Compare(*window);
  compare.UpdateValuesNow();
  TframeScenarioCompare& grid = *compare.frameCompareGrid();
  ASSERT_EQ(grid.BandCount(), 3);
  // The page with its three scenarios as the adviser sees it, kept for review.
  compare.resize(1200, 700);
  Pump();
  QDir().mkpath(kivu::test::ArtifactsFolder());
  EXPECT_TRUE(compare.grab().save(QString(kivu::test::ArtifactsFolder()) + "/ss_scenario_compare.png"));
  const int firstYear = YearOf(saved.IncomeStartDate());
  EXPECT_EQ(firstYear, 2028);
  EXPECT_EQ(grid.model()->recordCount(), YearOf(saved.IncomeEndDate()) - firstYear + 1);
  for (int b = 0; b < 3; ++b) {
    TSSScenario& s = *saved.Items(b);
    const int startRow = s.StartYear() - firstYear;
    for (int r = 0; r < startRow; ++r) EXPECT_TRUE(grid.model()->value(r, grid.BandColumn(b, 0)).IsEmpty()) << b;
    double running = 0;
    for (int y = s.StartYear(); y <= YearOf(s.IncomeEndDate()); ++y) {
      const int r = y - firstYear;
      const double year = s.Client().Incomes().IncomeForYear(y);
      running += year;
      if (year == 0) EXPECT_TRUE(grid.model()->value(r, grid.BandColumn(b, 0)).IsEmpty());
      else EXPECT_NEAR(grid.model()->value(r, grid.BandColumn(b, 0)).AsDouble(), year, 0.005) << y;
      EXPECT_NEAR(grid.model()->value(r, grid.BandColumn(b, 3)).AsDouble(), running, 0.005) << y;
    }
  }
  // Jane alone: one "Age" column, neither spouse nor "Total" columns.
  kui::GridView& view = *grid.grid();
  EXPECT_EQ(view.columns()[TframeScenarioCompare::kClientAgeColumn].Caption, "Age");
  EXPECT_FALSE(view.columns()[TframeScenarioCompare::kSpouseAgeColumn].Visible);
  EXPECT_FALSE(view.columns()[grid.BandColumn(0, 2)].Visible);
  EXPECT_FALSE(view.columns()[grid.BandColumn(0, 1)].Visible);

  // A column option alone does not rebuild; the monthly mode does.
  const int rebuilds = grid.RebuildCount();
  SocialSecuritySetup().Compare().SetAccumIncome(false);
  grid.CheckForSettingsChanged(saved);
  EXPECT_EQ(grid.RebuildCount(), rebuilds);
  SocialSecuritySetup().Compare().SetGridMode(gmMonthly);
  grid.CheckForSettingsChanged(saved);
  EXPECT_EQ(grid.RebuildCount(), rebuilds + 1);
  EXPECT_EQ(grid.grid()->columns()[0].DisplayFormat, "mmm yyyy");  // a new view
  EXPECT_EQ(grid.model()->recordCount(), SSMonthsBetween(saved.IncomeStartDate(), saved.IncomeEndDate()) + 1);

  // Two scenarios sharing a saved ID still show their own incomes.
  SocialSecuritySetup().Compare().SetGridMode(gmAnnual);
  SocialSecuritySetup().Compare().SetAccumIncome(true);
  const int ownID = saved.Items(1)->ID();
  saved.Items(1)->SetID(saved.Items(0)->ID());
  grid.UpdateControls(saved);
  ASSERT_EQ(grid.BandCount(), 3);
  for (int b = 0; b < 2; ++b) {
    TSSScenario& s = *saved.Items(b);
    const int r = s.StartYear() - firstYear;
    EXPECT_NEAR(grid.model()->value(r, grid.BandColumn(b, 0)).AsDouble(), s.Client().Incomes().IncomeForYear(s.StartYear()),
                0.005);
  }
  saved.Items(1)->SetID(ownID);
  // An empty list: no bands and no rows.
  TSSScenarios none;
  grid.UpdateControls(none);
  EXPECT_EQ(grid.BandCount(), 0);
  EXPECT_EQ(grid.model()->recordCount(), 0);
}

// Each person's months discounted to the person's age when the scenario was
// calculated, at the rate given.
double TimeValueAt(TSSScenario& aScenario, double aRate) {
  auto part = [&](TSSPersonScenario& aPart) {
    const double from = CalculateAge(aPart.Person().DOB(), aScenario.NowDate());
    double total = 0;
    for (const TSSMonthlyIncome& m : aPart.Incomes()) total += m.Income() / std::pow(1 + aRate, m.Age() - from);
    return total;
  };
  return part(aScenario.Client()) + (aScenario.HasSpouse() ? part(aScenario.Spouse()) : 0.0);
}

TEST_F(ScenarioPages, HighestRealDollarPicksTheBestPresentValueAtTheRateShown) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  SocialSecuritySetup().SetCalcAnalysis(sscaTimeValueMoney);
  const double cola = SocialSecuritySetup().RetireCOLA();
  SocialSecuritySetup().SetRetireCOLA(3);
  host.SetupDataChanged();
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  for (double rate : {0.03, 0.05}) {
    TSSGenScenarios& generated = host.Calcs().GeneratedScenarios();
    ASSERT_EQ(generated.Count(), 96);
    int best = 0;
    double bestValue = -1;
    for (int i = 0; i < generated.Count(); ++i) {
      const double value = TimeValueAt(*generated.Items(i), rate);
      if (value > bestValue) {
        bestValue = value;
        best = i;
      }
    }
    EXPECT_EQ(host.Calcs().QuickSelectManager().GetQuickSelectByType(qstHighestReal)->Tag(), best) << rate;
    EXPECT_NEAR(generated.Items(best)->TimeValueOfMoney(), bestValue, 0.01) << rate;
    EXPECT_TRUE(page.grdScenarios()->columns()[Page::kTimeValue].Visible);
    EXPECT_FALSE(page.grdScenarios()->columns()[Page::kLumpSum].Visible);
    // The rate changed to 5 % with the page showing: it generates afresh.
    SocialSecuritySetup().SetRetireCOLA(5);
    host.SetupDataChanged();
    ASSERT_TRUE(WaitForPage(page));
  }
  SocialSecuritySetup().SetRetireCOLA(cola);

  // Without a comparison method neither column nor the real-dollar items show.
  SocialSecuritySetup().SetCalcAnalysis(sscaNone);
  host.SetupDataChanged();
  ASSERT_TRUE(WaitForPage(page));
  EXPECT_FALSE(page.grdScenarios()->columns()[Page::kTimeValue].Visible);
  EXPECT_FALSE(page.grdScenarios()->columns()[Page::kLumpSum].Visible);
  page.UpdateQuickSelectMenu();
  for (QAction* item : page.mnuQuickSelect()->actions()) {
    const int type = item->data().toInt();
    if (item->isCheckable() && type >= qstHighestReal && type <= qstLowestInvestment) {
      EXPECT_FALSE(item->isVisible());
    }
  }
}

TEST_F(ScenarioPages, GroupingByClientAgeShowsTheHeadersOnlyWhileAGroupIsOpen) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  kui::GridView& grid = *page.grdScenarios();
  ASSERT_EQ(page.cmbGroupBy()->count(), 2);  // "None", "Client Age": Jane is alone
  page.SetGroupBy(1);
  EXPECT_TRUE(grid.header()->isHidden());
  grid.resize(451, 300);
  EXPECT_FALSE(grid.grab().isNull());  // the group rows draw their own texts
  const QModelIndex first = grid.model()->index(0, 0);
  ASSERT_TRUE(grid.model()->hasChildren(first));
  EXPECT_EQ(grid.model()->rowCount(), 9);  // claims at 62 to 70
  grid.expand(first);
  EXPECT_FALSE(grid.header()->isHidden());
  EXPECT_EQ(page.ExpandedCount(), 1);
  grid.collapse(first);
  EXPECT_TRUE(grid.header()->isHidden());
  page.SetGroupBy(0);
  EXPECT_FALSE(grid.header()->isHidden());

  // A group row 450 pixels wide: its text and count; at 451 the range too,
  // each a share of the width further right (40 %, then 26 %, whole pixels).
  const auto narrow = SSGroupRowTexts("Client Age : 62", 12, 300000, 350000, 450);
  ASSERT_EQ(narrow.size(), 2u);
  EXPECT_EQ(narrow[0].Text, "Client Age: 62");
  EXPECT_EQ(narrow[1].Offset, 180);
  EXPECT_EQ(narrow[1].Text, "Scenarios: 12");
  const auto wide = SSGroupRowTexts("Client Age : 62", 1234, 300000, 350000, 451);
  ASSERT_EQ(wide.size(), 3u);
  EXPECT_EQ(wide[1].Offset, 117);
  EXPECT_EQ(wide[1].Text, "Scenarios: 1,234");
  EXPECT_EQ(wide[2].Offset, 234);
  EXPECT_EQ(wide[2].Text, "Range: $300,000 - $350,000");
}

TEST_F(ScenarioPages, TheChartLabelsTheBarsWithAgesOrYears) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  TSSQuickSelectManager& qs = window->Host().Calcs().QuickSelectManager();
  TSSScenario* earliest = window->Host().Calcs().GeneratedScenarios().Items(qs.GetQuickSelectByType(qstEarliest)->Tag());
  // From April 2028: the first December is 2028, when Jane (born March 1966) is 62.
  const TSSYearBars ages = BuildScenarioYearBars(earliest, sslatAverage, batAges);
  ASSERT_FALSE(ages.Labels.empty());
  EXPECT_EQ(ages.Labels[0], "62");
  EXPECT_EQ(ages.Labels[1], "63");
  EXPECT_FALSE(ages.HasSpouse);
  EXPECT_NEAR(ages.Values[0][0], earliest->Client().Incomes().IncomeForYear(2028) / 9, 0.005);
  const TSSYearBars years = BuildScenarioYearBars(earliest, sslatAnnual, batCalendarYear);
  EXPECT_EQ(years.Labels[0], "2028");
  EXPECT_NEAR(years.Values[0][0], earliest->Client().Incomes().IncomeForYear(2028), 0.005);
  page.SetChartAxes(sslatAnnual, batCalendarYear);
  page.SetChartAxes(sslatAverage, batAges);
}

TEST_F(ScenarioPages, OutOfMemoryShowsItsMessageWithEmptyLists) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  window->Host().Calcs().SetMemoryProvider([] { return TSSScenarioAsync::kMemoryLimit + 1; });
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  EXPECT_TRUE(window->Host().Calcs().RanOutOfMemory());
  EXPECT_FALSE(page.grpCalcErrors()->isHidden());
  EXPECT_EQ(page.lblCalcErrors()->text(), "Ran out of memory, try generating fewer scenarios.");
  EXPECT_EQ(page.ScenarioModel()->recordCount(), 0);
  EXPECT_EQ(page.CompareModel()->recordCount(), 0);
}

TEST_F(ScenarioPages, TheComparisonChartsFollowTheirOptions) {
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  page.SetInstantSelects({qstEarliest});
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  TfrmSSCalcCompare& compare = Compare(*window);
  SocialSecuritySetup().Compare().SetChartType(sscdtCompareCashFlow);
  SocialSecuritySetup().Compare().SetCashFlowLineType(sscfcltPrinting);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kCompareTab));
  // One scenario: no cash-flow legend.
  EXPECT_EQ(compare.ChartDesc().Series.size(), 1u);
  EXPECT_FALSE(compare.ChartDesc().LegendVisible);
  EXPECT_FALSE(compare.rbtnTimeValue()->isVisibleTo(&compare));  // no comparison method
  // A second scenario from the selection page: a legend.
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  Tick(page, 0, true);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kCompareTab));
  TSSScenarios& saved = host.Calcs().SavedScenarios1();
  ASSERT_EQ(saved.Count(), 2);
  const TSSCompareChartDesc& screen = compare.ChartDesc();
  ASSERT_EQ(screen.Series.size(), 2u);
  EXPECT_TRUE(screen.LegendVisible);
  // Line type "Printing": solid on screen with squared symbols, styled in pictures.
  EXPECT_TRUE(screen.SquaredLegendSymbols);
  for (const TSSChartSeriesDesc& s : screen.Series) EXPECT_EQ(s.Pen, sspsSolid);
  QImage picture;
  const QColor screenBackground = compare.chrtCompare()->chart().Style().Color;
  ASSERT_TRUE(compare.GetGraphic("dbimgSSCompareCashFlow", QSize(600, 400), saved, 0, picture));
  EXPECT_FALSE(picture.isNull());
  // Drawn in the report's colours; the screen chart keeps its own.
  EXPECT_EQ(picture.pixelColor(1, 1), TChartConfig::SchemeColors(cctPrinting).Background);
  EXPECT_EQ(compare.chrtCompare()->chart().Style().Color, screenBackground);
  EXPECT_FALSE(compare.PrintedChartDesc().SquaredLegendSymbols);
  EXPECT_EQ(compare.PrintedChartDesc().Series[0].Pen, sspsSolid);
  EXPECT_EQ(compare.PrintedChartDesc().Series[1].Pen, sspsDash);
  EXPECT_TRUE(compare.ChartDesc().SquaredLegendSymbols);  // the screen chart again
  EXPECT_FALSE(compare.GetGraphic("dbimgSomethingElse", QSize(600, 400), saved, 0, picture));

  // Hovering a legend entry paints its line orange; moving off restores it.
  kui::charts::Chart& chart = compare.chrtCompare()->chart();
  const QColor before = chart.SeriesAt(1).Color;
  compare.LegendHover(1);
  EXPECT_EQ(chart.SeriesAt(1).Color, QColor(255, 165, 0));
  compare.LegendHover(-1);
  EXPECT_EQ(chart.SeriesAt(1).Color, before);

  // Lifetime incomes as bars, the left axis from 0.95 of the smaller value.
  compare.rbtnTotalIncome()->click();
  const TSSCompareChartDesc& bars = compare.ChartDesc();
  ASSERT_TRUE(bars.Bars);
  const double a = saved.Items(0)->LifetimeIncome(), b = saved.Items(1)->LifetimeIncome();
  EXPECT_DOUBLE_EQ(bars.LeftMin, std::min(a, b) * 0.95);
  EXPECT_DOUBLE_EQ(bars.LeftMax, std::max(a, b));
  EXPECT_EQ(bars.LeftTitle, "Total Lifetime Income");
  compare.LegendHover(0);  // nothing in the total-incomes chart
  EXPECT_EQ(compare.HighlightedLegendItem(), -1);
  ASSERT_TRUE(compare.GetGraphic("DBIMGSSCOMPAREINCOMES", QSize(600, 400), saved, 0, picture));
  EXPECT_TRUE(compare.PrintedChartDesc().Bars);

  // The lump-sum method: the radio reads "Today's Investment" and so does the axis.
  SocialSecuritySetup().SetCalcAnalysis(sscaLumpSumInvestment);
  host.Data().FCalcAnalysis = sscaLumpSumInvestment;
  compare.ActivatePage();
  EXPECT_TRUE(compare.rbtnTimeValue()->isVisibleTo(&compare));
  EXPECT_EQ(compare.rbtnTimeValue()->text(), "Today's Investment");
  compare.rbtnTimeValue()->click();
  EXPECT_EQ(compare.ChartDesc().LeftTitle, "Equivalent Investment Today");

  // Descriptions: Jane's one action is not numbered; a long name goes above.
  compare.UpdateValuesNow();
  EXPECT_TRUE(compare.lgScenarioDescrips()->findChildren<QLabel*>("lblNumber").isEmpty());
  EXPECT_FALSE(compare.lgScenarioDescrips()->findChildren<QLabel*>("lblAction").isEmpty());
  auto* person = compare.lgScenarioDescrips()->findChild<QWidget*>("pnlClient");
  ASSERT_NE(person, nullptr);
  EXPECT_NE(qobject_cast<QHBoxLayout*>(person->layout()), nullptr);
  host.Data().Client().FFirstName = "Maximiliana";
  compare.UpdateValuesNow();
  person = compare.lgScenarioDescrips()->findChild<QWidget*>("pnlClient");
  ASSERT_NE(person, nullptr);
  EXPECT_NE(qobject_cast<QVBoxLayout*>(person->layout()), nullptr);

}

TEST_F(ScenarioPages, TheOptionPanelsKeepTheirStatesForTheNextOpen) {
  TfrmEstSocialSecurity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmSSCalcCompare& compare = Compare(*window);
  ASSERT_EQ(compare.dpnlChartOptions()->objectName(), "dpnlChartOptions");
  compare.dpnlChartOptions()->SetAutoHide(false);
  window->Host().tmrSaveData()->SetEnabled(false);
  {
    kui::ScriptedDialogs dialogs;  // whatever the close asks is answered "No"
    dialogs.OnUnexpected = [](const QString&) {};
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, std::nullopt});
    window->parentWidget()->close();
    Pump();
  }
  const TMemIniFile& ini = GetConfig()->INIFile();
  EXPECT_FALSE(ini.ReadBool("TfrmSSCalcCompare_dpnlChartOptions", "AutoHide", true));
  EXPECT_TRUE(ini.ReadBool("TfrmSSCalcCompare_dpnlGridOptions", "AutoHide", false));
  EXPECT_TRUE(ini.ValueExists("TfrmSSCalcScenarios_dpnlInstantSelect", "Visible"));
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Compare(*window).dpnlChartOptions()->AutoHide());
}

TEST_F(ScenarioPages, TheHiddenFiltersAndThePanelWidthAreKeptForTheNextOpen) {
  TMemIniFile& ini = GetConfig()->INIFile();
  ini.WriteInteger(Page::kSettingsSection, "ScenarioPanelWidth", 520);
  ini.WriteInteger(Page::kSettingsSection, "FilterClientMin", 500);  // beyond the track: held to its end
  TfrmEstSocialSecurity* window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& page = Select(*window);
  // The filter group restricts nothing and is not shown; "Custom Scenario..."
  // is in the menu between the two FRA choices, hidden.
  EXPECT_TRUE(page.grpFilters()->isHidden());
  EXPECT_EQ(page.tbClientEarliest()->value(), 95);
  EXPECT_EQ(page.tbSpouseEarliest()->value(), 62);
  QStringList items;
  for (QAction* action : page.mnuQuickSelect()->actions())
    if (!action->isSeparator()) items << action->text();
  const int custom = static_cast<int>(items.indexOf("Custom Scenario..."));
  ASSERT_GT(custom, 0);
  EXPECT_EQ(items[custom - 1], "Client & Spouse FRA");
  EXPECT_EQ(items[custom + 1], "Client FRA");
  EXPECT_FALSE(page.mnuQuickSelect()->findChild<QAction*>("mnuCustomScenario")->isVisible());
  // Shown: the scenario panel takes the stored width.
  window->window()->resize(1700, 1000);
  window->parentWidget()->resize(1600, 900);
  Pump();
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  WaitForPage(page);
  Pump();
  EXPECT_NEAR(page.pnlScenarioList()->width(), 520, 8);
  page.chkFilterScenarios()->setChecked(true);
  page.tbSpouseEarliest()->setValue(70);
  window->Host().tmrSaveData()->SetEnabled(false);
  {
    kui::ScriptedDialogs dialogs;
    dialogs.OnUnexpected = [](const QString&) {};
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, std::nullopt});
    window->parentWidget()->close();
    Pump();
  }
  EXPECT_TRUE(ini.ReadBool(Page::kSettingsSection, "FilterEnabled", false));
  EXPECT_EQ(ini.ReadInteger(Page::kSettingsSection, "FilterSpouseMin", 0), 70);
  EXPECT_NEAR(ini.ReadInteger(Page::kSettingsSection, "ScenarioPanelWidth", 0), 520, 8);
  // A stored width below 1 gives the panel 40 % of the page.
  ini.WriteInteger(Page::kSettingsSection, "ScenarioPanelWidth", 0);
  window = OpenJane();
  ASSERT_NE(window, nullptr);
  Page& again = Select(*window);
  EXPECT_TRUE(again.chkFilterScenarios()->isChecked());
  window->window()->resize(1700, 1000);
  window->parentWidget()->resize(1600, 900);
  Pump();
  ASSERT_TRUE(window->Host().pgctrlPages()->setCurrentIndex(kSelectTab));
  WaitForPage(again);
  Pump();
  auto* splitter = again.pnlScenarioList()->parentWidget();
  EXPECT_NEAR(again.pnlScenarioList()->width(), std::max(splitter->width(), again.width()) * 0.4, 12);
  ini.DeleteKey(Page::kSettingsSection, "ScenarioPanelWidth");
  ini.WriteBool(Page::kSettingsSection, "FilterEnabled", false);
}

TEST(ScenarioDescriptionLines, OneActionIsNotNumberedAndAnEmptyDescriptionTakesNoNumber) {
  TSSPerson person{csClient};
  person.SetDOB(EncodeDate(1964, 3, 15));
  TSSActions actions{&person};
  actions.Add(std::make_unique<TSSAction>(ssaFile, EncodeDate(2026, 4, 1), 1400, 0));
  TSSActionLines one = SSPersonActionLines(actions);
  EXPECT_FALSE(one.Numbered);
  ASSERT_EQ(one.Lines.size(), 1u);
  // A spousal reset says nothing of its own: two rows, numbered 1. and 2.
  actions.Add(std::make_unique<TSSAction>(ssaSpousalReset, EncodeDate(2030, 4, 1), 0, 0));
  actions.Add(std::make_unique<TSSAction>(ssaSurvivor, EncodeDate(2034, 4, 1), 1900, 0));
  const TSSActionLines three = SSPersonActionLines(actions);
  EXPECT_TRUE(three.Numbered);
  ASSERT_EQ(three.Lines.size(), 2u);
  EXPECT_NE(three.Lines[0].find("standard application"), std::string::npos);
  EXPECT_NE(three.Lines[1].find("survivor benefit"), std::string::npos);
}

TEST(ScenarioFilterHint, TheAgeTheThumbStandsFor) {
  const TDateTime dob = EncodeDate(1964, 3, 15);
  EXPECT_EQ(TfrmSSCalcScenarios::FilterHintText(dob, 0), "Age: " + GetYearsDescription(62) + "\r");
  EXPECT_EQ(TfrmSSCalcScenarios::FilterHintText(dob, 6), "Age: " + GetYearsDescription(62.5) + "\r");
  EXPECT_EQ(TfrmSSCalcScenarios::FilterHintText(dob, 95), "Age: " + GetYearsDescription(62 + 95.0 / 12) + "\r");
}

// The month a person's first income is paid, counted from year 0.
int MonthNumber(TDateTime aDate) { return YearOf(aDate) * 12 + MonthOf(aDate) - 1; }

TEST_F(ScenarioPages, ASpouseStartingTwoYearsEarlierFillsSpouseOnlyRowsAndEachFooterSumsItsPerson) {
  TfrmEstSocialSecurity* window = OpenCouple();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  ASSERT_TRUE(host.Data().FIncludeSpouse);
  Page& page = Select(*window);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  for (const std::string& m : FMessages) ADD_FAILURE() << "message: " << m;
  kui::GridModel& rows = *page.ScenarioModel();
  ASSERT_GT(rows.recordCount(), 0);
  // Every caption the run showed names the couple's count with its separator.
  for (const std::string& caption : FCaptions)
    if (caption != "Generating scenarios..." && caption.rfind("Generating ", 0) != 0)
      EXPECT_EQ(caption, "Calculating 9,216 Scenarios...");
  // The scenario whose spouse is paid from 24 months before the client.
  int row = -1;
  TSSScenario* chosen = nullptr;
  for (int r = 0; r < rows.recordCount() && !chosen; ++r) {
    TSSScenario* s = page.Selection().Scenario(static_cast<int>(rows.value(r, Page::kIndex).AsInteger()));
    if (!s->HasSpouse() || s->Client().Incomes().Count() == 0 || s->Spouse().Incomes().Count() == 0) continue;
    if (MonthNumber(s->Client().IncomeStartDate()) - MonthNumber(s->Spouse().IncomeStartDate()) == 24) {
      row = r;
      chosen = s;
    }
  }
  ASSERT_NE(chosen, nullptr) << "no scenario with the spouse starting 24 months before the client";
  // The adviser moves to that row: the detail grid shows it.
  page.grdScenarios()->setCurrentIndex(page.grdScenarios()->viewIndex(row, Page::kCompare));
  Pump();
  ASSERT_EQ(page.ActiveScenario(), chosen);
  TframeScenarioGrid& grid = *page.frameDetailGrid();
  kui::GridModel& detail = *grid.model();
  const TSSMonthlyIncomes& client = chosen->Client().Incomes();
  const TSSMonthlyIncomes& spouse = chosen->Spouse().Incomes();
  ASSERT_EQ(MonthNumber(client.First()->Date()) - MonthNumber(spouse.First()->Date()), 24);
  EXPECT_TRUE(grid.Band(2)->isVisible());
  // Columns: the date, then each person's actual date, age and monthly income.
  constexpr int kClientIncome = 3, kSpouseIncome = 6;
  ASSERT_GT(detail.recordCount(), 24);
  for (int r = 0; r < 24; ++r) {
    EXPECT_TRUE(detail.value(r, kClientIncome).IsEmpty()) << r;
    EXPECT_TRUE(detail.value(r, 2).IsEmpty()) << r;  // no client age either
    ASSERT_FALSE(detail.value(r, kSpouseIncome).IsEmpty()) << r;
    EXPECT_NEAR(detail.value(r, kSpouseIncome).AsDouble(), spouse.Items(r).Income(), 0.005) << r;
  }
  // Row 24 is the client's first month.
  ASSERT_FALSE(detail.value(24, kClientIncome).IsEmpty());
  EXPECT_NEAR(detail.value(24, kClientIncome).AsDouble(), client.First()->Income(), 0.005);
  const TDateTime last = std::max(client.Last()->Date(), spouse.Last()->Date());
  EXPECT_EQ(detail.recordCount(), MonthNumber(last) - MonthNumber(spouse.First()->Date()) + 1);
  EXPECT_NEAR(grid.FooterSum(0), Sum(client), 0.005);
  EXPECT_NEAR(grid.FooterSum(1), Sum(spouse), 0.005);
  EXPECT_NEAR(grid.FooterSum(0) + grid.FooterSum(1), chosen->LifetimeIncome(), 0.01);
}

TEST_F(ScenarioPages, WithASpouseTheChartBarsReadBothAgesOrTheCalendarYear) {
  TfrmEstSocialSecurity* window = OpenCouple();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  Page& page = Select(*window);
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitForPage(page));
  // The earliest start: the couple is paid from 2028, through Jane's 66th year.
  const int earliest = host.Calcs().QuickSelectManager().GetQuickSelectByType(qstEarliest)->Tag();
  TSSScenario* shown = host.Calcs().GeneratedScenarios().Items(earliest);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->HasSpouse());
  page.grdScenarios()->setCurrentIndex(page.grdScenarios()->viewIndex(page.Selection().RowOfIndex(earliest), Page::kCompare));
  Pump();
  ASSERT_EQ(page.ActiveScenario(), shown);
  auto* ages = page.findChild<QPushButton*>("btnHorzAges");
  auto* years = page.findChild<QPushButton*>("btnHorzYear");
  auto* annual = page.findChild<QPushButton*>("btnVertAnnual");
  ASSERT_TRUE(ages && years && annual);
  ages->click();
  annual->click();
  kui::charts::Chart& chart = page.chrtScenario()->chart();
  ASSERT_EQ(chart.SeriesCount(), 2);  // client and spouse
  // One bar per December the scenario pays through; Jane (born March 1966)
  // and her spouse (born July 1968) have both had their birthdays by then.
  std::vector<int> decembers;
  for (TDateTime d = shown->IncomeStartDate(); d < shown->IncomeEndDate(); d = FirstDayOfNextMonth(d))
    if (MonthOf(d) == 12) decembers.push_back(YearOf(d));
  ASSERT_FALSE(decembers.empty());
  auto yearSum = [](const TSSMonthlyIncomes& aMonths, int aYear) {
    double total = 0;
    for (const TSSMonthlyIncome& m : aMonths)
      if (YearOf(m.Date()) == aYear) total += m.Income();
    return total;
  };
  auto check = [&](bool aYears) {
    for (int p = 0; p < 2; ++p) {
      const kui::charts::Series& series = chart.SeriesAt(p);
      ASSERT_EQ(series.Count(), static_cast<int>(decembers.size())) << p;
      const TSSMonthlyIncomes& months = p == 0 ? shown->Client().Incomes() : shown->Spouse().Incomes();
      for (std::size_t i = 0; i < decembers.size(); ++i) {
        const int y = decembers[i];
        const std::string label =
            aYears ? std::to_string(y) : std::to_string(y - 1966) + "/" + std::to_string(y - 1968);
        EXPECT_EQ(series.Point(static_cast<int>(i)).Label.toStdString(), label) << p << " " << y;
        EXPECT_NEAR(series.Point(static_cast<int>(i)).Y, yearSum(months, y), 0.005) << p << " " << y;
      }
    }
  };
  check(false);
  // Dec 2032: Jane 66, her spouse 64.
  bool seen = false;
  for (int i = 0; i < chart.SeriesAt(0).Count(); ++i) seen |= chart.SeriesAt(0).Point(i).Label == "66/64";
  ASSERT_LE(decembers.front(), 2032);
  ASSERT_GE(decembers.back(), 2032);
  EXPECT_TRUE(seen);
  years->click();
  check(true);
  ages->click();
  check(false);
}

}  // namespace
}  // namespace kivu
