// Printing from the Calculations page: page creation behind the progress
// window, the two passes before a print, the report answers and printing
// every scenario, driven by a stand-in report centre.
#include <gtest/gtest.h>

#include "engine/register_engine_classes.h"
#include "pension/register_ss_act_kind.h"

#include <QObject>
#include <filesystem>
#include <fstream>
#include <set>

#include "gap/entry/frames/creating_calc_pages.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_test_pages.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_constants.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/pension_manager.h"
#include "pension/retire_person/retire_person.h"
#include "shared/text_utils.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "gap/print/gap_print_config.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& PrintLog() {
  static std::vector<std::string> log;
  return log;
}
// The result pages with nothing to print for anybody.
std::set<int>& HiddenWhenPrinting() {
  static std::set<int> pages;
  return pages;
}
TframeFederalCalcs*& PrintingPage() {
  static TframeFederalCalcs* page = nullptr;
  return page;
}

// A result page that logs its print steps as "<N>:<step>".
template <int N>
class TfrmPrintTestPage : public TfrmDBCalcBaseFrame {
public:
  TfrmPrintTestPage(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aCalcs, TdmDBCalcs* aDM)
      : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aCalcs, aDM) {
    const TfrmCreatingCalcPages* progress = PrintingPage() ? PrintingPage()->CreatingCalcPages() : nullptr;
    Log("Created " + (progress && progress->isVisible() ? progress->Msg().toStdString() : std::string("unseen")));
  }
  static int ClassPageOrder() { return N * 10; }
  static std::string ClassDescrip() { return ClassPageName(); }
  static std::string ClassPageName() {
    static const char* const kNames[] = {"Overview", "Retirement Years", "General Overview"};
    return kNames[N];
  }
  static TGapPageType ClassPageType() { return gptOverview; }
  static std::string CalcReportPageName() { return "Gap_" + std::to_string(N); }
  static std::string ImageBaseName(TCalcImageSize) { return "OVERVIEW"; }
  static bool GetShowPage(TClientSpouse, TPensionActionState aState, const TRetireCalcs*) {
    return aState != pasPrinting || !HiddenWhenPrinting().count(N);
  }
  static const TDBCalcFrameClass& Class() {
    static const TDBCalcFrameClassOf<TfrmPrintTestPage> c("TfrmPrintTestPage" + std::to_string(N));
    return c;
  }
  const TDBCalcFrameClass& PageClass() const override { return Class(); }
  bool GetReportGraphic(TKIVUReportGraphic&) override { return false; }
  void UpdateDisplay(TPensionActionState aState) override {
    TfrmDBCalcBaseFrame::UpdateDisplay(aState);
    if (aState == pasPrinting) Log("UpdateDisplay");
    SetDirty(false);
  }
  void UpdatePrintCfg() override { Log(PrintCfg() ? "UpdatePrintCfg" : "UpdatePrintCfg without options"); }
  void PreparePrint() override { Log("PreparePrint"); }
  void BeforePrint(QObject*, TKIVUReportInfoProc) override { Log("BeforePrint"); }
  void AfterPrint(QObject*) override { Log("AfterPrint"); }

private:
  void Log(const std::string& aStep) { PrintLog().push_back(std::to_string(N) + ":" + aStep); }
};

// Three scenarios; switching to one named "Broken" fails.
class TScenarioEditorDouble : public TfrmGapScenarios {
public:
  using TfrmGapScenarios::TfrmGapScenarios;
  int ActiveScenarioID() const override { return FActive; }
  void SetActiveScenarioID(int aValue) override {
    FActive = aValue;
    if (aValue >= 0 && Scenarios.at(static_cast<size_t>(aValue - 1)).first == "Broken")
      throw std::runtime_error("The scenario could not be loaded.");
  }
  std::string ActiveScenarioName() const override {
    return FActive > 0 ? Scenarios.at(static_cast<size_t>(FActive - 1)).first : std::string();
  }
  bool HasScenarios() const override { return !Scenarios.empty(); }
  std::vector<std::pair<std::string, int>> GetScenarios() const override { return Scenarios; }

  std::vector<std::pair<std::string, int>> Scenarios{{"Today", 1}, {"Retire at 60", 2}, {"Save more", 3}};

private:
  int FActive = -1;
};

// The report centre as the page sees it while it prints on its own: each
// print runs the page's BeforePrint and AfterPrint (also when cancelled)
// and writes the file when printing to one.
class TFakeReportCentre : public QObject, public IKIVUReportCentre {
public:
  explicit TFakeReportCentre(TframeFederalCalcs& aPage) : FPage(aPage) {}
  std::string ReportFileName() const override { return FileName; }
  void SetReportFileName(const std::string& aFileName) override { FileName = aFileName; }
  bool PrintingToFile() const override { return ToFile; }
  bool PreviewingReport() const override { return Preview; }
  bool StartPrintJob() const override { return true; }
  void SetStartPrintJob(bool) override {}
  bool EndPrintJob() const override { return true; }
  void SetEndPrintJob(bool) override {}
  void EndOpenPrintJob() override {}
  std::string PrintDirectory() const override { return {}; }
  int ClientID() const override { return 0; }
  void SetClientID(int) override {}
  void PrintReport(const std::string&, bool, bool& aCancelled) override {
    FPage.BeforePrint(this, [this](const std::string& aStatus) { Statuses.push_back(aStatus); },
                      [this] { return CancelAtPrint == static_cast<int>(Printed.size()) + 1; }, nullptr);
    aCancelled = CancelAtPrint == static_cast<int>(Printed.size()) + 1;
    FPage.AfterPrint(this);
    if (ToFile && !aCancelled) std::ofstream(FileName) << "%PDF";
    Printed.push_back({fs::path(FileName).filename().string(), FPage.CoverSubTitle()});
  }

  std::string FileName;
  bool ToFile = true;
  bool Preview = false;
  int CancelAtPrint = 0;  // 0: never
  std::vector<std::pair<std::string, std::string>> Printed;  // file, cover subtitle
  std::vector<std::string> Statuses;

private:
  TframeFederalCalcs& FPage;
};

class CalcsPagePrinting : public ::testing::Test {
protected:
  void SetUp() override {
    FreshGapSettings();
    ClearDBCalcFormRegistry();
    // The report data of a print run asks the projection for its values.
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterDBCalcForm(TfrmPrintTestPage<0>::Class());
    RegisterDBCalcForm(TfrmPrintTestPage<1>::Class());
    RegisterDBCalcForm(TfrmPrintTestPage<2>::Class());
    Calcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    TframeFederalCalcs::SetScenarioEditorFactory([this](QWidget* aOwner, TRetireCalcs* aCalcs, TdmFedPenData* aData) {
      Scenarios = new TScenarioEditorDouble(aOwner, aCalcs, aData);
      return Scenarios;
    });
    PrintLog().clear();
    HiddenWhenPrinting().clear();
    std::string pattern = (fs::temp_directory_path() / "kivu-gap-print-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Folder = pattern;
  }
  void TearDown() override {
    PrintingPage() = nullptr;
    Page.reset();
    TframeFederalCalcs::SetScenarioEditorFactory(nullptr);
    FreeConfig();
    ClearDBCalcFormRegistry();
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  TframeFederalCalcs& Open() {
    Page.reset();
    Page = OpenCalculationsPage(*Calcs);
    PrintingPage() = Page.get();
    return *Page;
  }
  int Count(const std::string& aEntry) const {
    return static_cast<int>(std::count(PrintLog().begin(), PrintLog().end(), aEntry));
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TframeFederalCalcs> Page;
  TScenarioEditorDouble* Scenarios = nullptr;
  fs::path Folder;
};

TEST_F(CalcsPagePrinting, EveryListedPageIsCreatedBehindTheProgressWindow) {
  Open();
  ASSERT_EQ(Page->CalcPages().Count(), 0);
  Page->PreparePrint();
  EXPECT_EQ(Page->CalcPages().Count(), 3);
  EXPECT_TRUE(Page->LoadedAllCalcScreens());
  EXPECT_EQ(PrintLog(), (std::vector<std::string>{"0:Created Creating 1 of 3", "1:Created Creating 2 of 3",
                                                  "2:Created Creating 3 of 3", "0:PreparePrint", "1:PreparePrint",
                                                  "2:PreparePrint"}));
  ASSERT_NE(Page->CreatingCalcPages(), nullptr);
  EXPECT_FALSE(Page->CreatingCalcPages()->isVisible());
  // With every page there, no window shows and nothing is created again.
  PrintLog().clear();
  Page->PreparePrint();
  kui::DrainQueuedCalls();
  EXPECT_EQ(Page->CalcPages().Count(), 3);
  EXPECT_EQ(Count("0:PreparePrint"), 1);
}

TEST_F(CalcsPagePrinting, APageWithNothingToPrintIsCreatedButSkippedInBothPasses) {
  HiddenWhenPrinting() = {1};
  Open();
  Page->PreparePrint();
  EXPECT_EQ(Page->CalcPages().Count(), 3);  // a single client: every listed page
  PrintLog().clear();
  std::vector<std::string> statuses;
  Page->BeforePrint(nullptr, [&](const std::string& aStatus) { statuses.push_back(aStatus); }, nullptr, nullptr);
  EXPECT_EQ(PrintLog(), (std::vector<std::string>{"0:UpdatePrintCfg", "0:UpdateDisplay", "2:UpdatePrintCfg",
                                                  "2:UpdateDisplay", "0:BeforePrint", "2:BeforePrint"}));
  EXPECT_EQ(statuses, (std::vector<std::string>{
                          "Updating Calculations: Overview", "Updating Calculations: Retirement Years",
                          "Updating Calculations: General Overview", "Updating Data: Overview",
                          "Updating Data: Retirement Years", "Updating Data: General Overview",
                          "Updating Data: Federal Data"}));
  EXPECT_TRUE(Page->EnableReport("Overview", {"Gap_0"}));
  EXPECT_FALSE(Page->EnableReport("Retirement Years", {"Gap_1"}));
  PrintLog().clear();
  Page->AfterPrint(nullptr);
  EXPECT_EQ(PrintLog(), (std::vector<std::string>{"0:AfterPrint", "2:AfterPrint"}));
}

TEST_F(CalcsPagePrinting, WithASpouseAPageForNobodyIsNotCreated) {
  Calcs->SetHasSpouse(true);
  HiddenWhenPrinting() = {2};
  Open();
  Page->LoadAllCalcScreens();
  EXPECT_EQ(Page->CalcPages().Count(), 2);
  EXPECT_EQ(Page->CalcPages().GetByClass(TfrmPrintTestPage<2>::Class()), nullptr);
}

TEST_F(CalcsPagePrinting, ACancelInTheSecondPassStopsBeforeTheFederalData) {
  Open();
  Page->PreparePrint();
  PrintLog().clear();
  std::vector<std::string> statuses;
  Page->BeforePrint(nullptr, [&](const std::string& aStatus) { statuses.push_back(aStatus); }, [] { return true; },
                    nullptr);
  EXPECT_EQ(Count("0:BeforePrint"), 1);
  EXPECT_EQ(Count("1:BeforePrint"), 0);
  EXPECT_EQ(statuses.back(), "Updating Data: Overview");
}

TEST_F(CalcsPagePrinting, ReportsAreEnabledByTheirPropertyWords) {
  Open();
  Calcs->Settings().SetTSPUseDetailMode(false);
  struct Case {
    std::vector<std::string> Properties;
    bool Enabled;
  };
  const Case cases[] = {
      {{"RiskProfile", "Gap_0"}, false},
      {{"Federal"}, false},  // no federal plan
      {{"Federal", "TSP", "TSPANNUITIES"}, false},
      {{"Gap_2"}, true},
      {{" gap_2 "}, true},
      {{"Gap_9"}, false},  // names no created page
      {{"Scenarios"}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Page->EnableReport("", c.Properties), c.Enabled) << c.Properties.front();
  EXPECT_EQ(Page->CalcPages().Count(), 3);  // the first question created every page
  Scenarios->Scenarios.clear();
  EXPECT_FALSE(Page->EnableReport("", {"Scenarios"}));
}

// With a federal plan, the federal reports print; the savings-plan ones only
// in the detail mode, unless they are its annuity reports.
TEST_F(CalcsPagePrinting, AFederalPlansSavingsPlanReportsFollowTheDetailMode) {
  RegisterBuiltInPlanData();
  DisconnectPensionData();
  Calcs->Persons(csClient).SetPlanID(FERS_ID);
  Open();
  struct Case {
    bool DetailMode;
    std::vector<std::string> Properties;
    bool Enabled;
  };
  const Case cases[] = {
      {false, {"Federal"}, true},
      {false, {"Federal", "TSP"}, false},
      {true, {"Federal", "TSP"}, true},
      {false, {"Federal", "TSP", "TSPANNUITIES"}, true},
      {true, {"TSPANNUITIES", "TSP", "Federal"}, true},
      {true, {"RiskProfile", "Federal"}, false},
  };
  for (const Case& c : cases) {
    Calcs->Settings().SetTSPUseDetailMode(c.DetailMode);
    EXPECT_EQ(Page->EnableReport("", c.Properties), c.Enabled)
        << c.Properties.size() << " words, detail mode " << c.DetailMode;
  }
}

TEST_F(CalcsPagePrinting, PrintOptionsComeOnFirstUseAndReachEveryPage) {
  Open();
  EXPECT_FALSE(Page->CustomHandlePrinting());
  Page->LoadAllCalcScreens();
  QWidget group;
  Page->ConfigPrintOptions(&group);
  ASSERT_NE(Page->GetPrintCfg(), nullptr);
  EXPECT_EQ(Page->GetPrintCfg(), Page->GetPrintCfg());
  EXPECT_TRUE(Page->GetPrintCfg()->AllowPrintScenarios);
  EXPECT_EQ(Count("0:UpdatePrintCfg"), 1);
  for (int i = 0; i < Page->CalcPages().Count(); ++i)
    EXPECT_EQ(Page->CalcPages().Items(i)->PrintCfg(), static_cast<TBaseGapPrintConfig*>(Page->GetPrintCfg()));
}

TEST_F(CalcsPagePrinting, EveryScenarioGoesToItsOwnFile) {
  struct Case {
    const char* Name;
    const char* Folder;
    std::vector<std::string> Existing;
    std::vector<std::string> Written;
  };
  const Case cases[] = {
      {"empty folder", "plans", {}, {"Gap.pdf", "Gap_1.pdf", "Gap_2.pdf"}},
      {"Gap_1 taken", "plans", {"Gap_1.pdf"}, {"Gap.pdf", "Gap_2.pdf", "Gap_3.pdf"}},
      {"a percent sign in the folder", "100%_plans", {}, {"Gap.pdf", "Gap_1.pdf", "Gap_2.pdf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Open();
    const fs::path folder = Folder / c.Folder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& name : c.Existing) std::ofstream(folder / name) << "old";
    Scenarios->SetActiveScenarioID(2);
    TFakeReportCentre centre(*Page);
    centre.FileName = (folder / "Gap.pdf").string();
    bool cancel = false;
    Page->HandleCustomPrinting(&centre, false, cancel);
    std::vector<std::string> written;
    for (const auto& printed : centre.Printed) written.push_back(printed.first);
    EXPECT_EQ(written, c.Written);
    EXPECT_EQ(centre.Printed.at(1).second, "Retire at 60");  // the cover names the scenario
    EXPECT_TRUE(fs::exists(folder / c.Written.back()));
    EXPECT_EQ(Scenarios->ActiveScenarioID(), 2);
    EXPECT_FALSE(Page->PrintingScenarios());
    EXPECT_EQ(Page->CoverSubTitle(), "");
  }
}

TEST_F(CalcsPagePrinting, PreviewCancelAndErrorsEndScenarioPrintingWithTheScenarioBack) {
  Open();
  Scenarios->SetActiveScenarioID(3);
  {
    TFakeReportCentre centre(*Page);
    centre.Preview = true;
    centre.ToFile = false;
    bool cancel = false;
    Page->HandleCustomPrinting(&centre, true, cancel);
    EXPECT_EQ(centre.Printed.size(), 1u);
    EXPECT_EQ(Scenarios->ActiveScenarioID(), 3);
  }
  {
    TFakeReportCentre centre(*Page);
    centre.FileName = (Folder / "Gap.pdf").string();
    centre.CancelAtPrint = 2;
    bool cancel = false;
    Page->HandleCustomPrinting(&centre, false, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(centre.Printed.size(), 2u);
    EXPECT_EQ(centre.Statuses.back(), "Updating Data: Overview");  // stopped before the federal data
    EXPECT_EQ(Scenarios->ActiveScenarioID(), 3);
  }
  {
    Scenarios->Scenarios[1].first = "Broken";
    TFakeReportCentre centre(*Page);
    centre.FileName = (Folder / "Other.pdf").string();
    bool cancel = false;
    EXPECT_THROW(Page->HandleCustomPrinting(&centre, false, cancel), std::runtime_error);
    EXPECT_EQ(centre.Printed.size(), 1u);
    EXPECT_EQ(Scenarios->ActiveScenarioID(), 3);
    EXPECT_FALSE(Page->PrintingScenarios());
  }
}

}  // namespace
}  // namespace kivu::test

#include "datamodules/gap_fed_reports_dm.h"
#include "pension/federal_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

// A FERS client with money in the TSP: the Calculations page's federal report
// data fills its fund-level TSP rows from the client's accounts.
TEST_F(CalcsPagePrinting, TheFederalReportFillsItsTSPFundRowsFromTheAccounts) {
  RegisterBuiltInPlanData();
  DisconnectPensionData();
  RegisterTSPLifeCycleFunds();
  auto& client = static_cast<TRetirePerson&>(Calcs->Persons(csClient));
  client.SetPlanID(FERS_ID);
  auto* federal = dynamic_cast<TFederalAccount*>(client.DBAct());
  ASSERT_NE(federal, nullptr);
  TTSPAccount& tsp = federal->TSPAct();
  tsp.SetCurrBalance(Currency(50000));
  tsp.SetContribMethod(0);
  tsp.SetContribPercent(5);
  // One lifecycle fund: a rate row, its contribution, five fund shares and one lifecycle row.
  TBaseTSPLifeCycleFund* income = TSPLifeCycleFunds().ByID(3);
  ASSERT_NE(income, nullptr);
  tsp.SetLifeCycleFund(income);
  // The fourth quarter of 2026: the highlighted funds are L Income, then
  // every second target fund from the last: L 2035, 2045, 2055, 2065, 2075.
  const ScopedFixedClock clock(EncodeDate(2026, 11, 16) + 0.5);
  Open();
  TdmGapFedReports* report = Page->dmFedReports();
  ASSERT_NE(report, nullptr);
  report->PreparePrint();
  report->BeforePrint();
  EXPECT_EQ(report->plFedTSPRates.RecordCount(), 1);
  EXPECT_GE(report->plFedTSPContribs.RecordCount(), 1);
  report::Pipeline& allocs = report->plFedTSPAssetAlloc;
  ASSERT_EQ(allocs.RecordCount(), 5);
  EXPECT_EQ(report->plFedRptClientSpouse.GetFieldValue("TSP_LCF_Title_0"), Variant("L Income"));
  EXPECT_EQ(report->plFedRptClientSpouse.GetFieldValue("TSP_LCF_Title_5"), Variant("L 2075"));
  // Each fund's share in those funds' mixes of 2026 Q4, as the TSP's table
  // (data/tsp/lifecycle_allocations.csv) gives them: the G row, then the I row.
  const std::vector<std::pair<int, std::array<double, 6>>> shares = {
      {0, {66.38, 42.39, 27.34, 11.96, 9.29, 0.37}}, {4, {9.89, 17.84, 22.77, 30.34, 31.30, 34.60}}};
  for (const auto& [row, expected] : shares) {
    allocs.SetRecordIndex(row);
    for (int n = 0; n < 6; ++n)
      EXPECT_NEAR(allocs.GetFieldValue("LCF_" + std::to_string(n)).ToDouble(), expected[static_cast<std::size_t>(n)],
                  1e-9)
          << allocs.GetFieldValue("Name").ToString() << " LCF_" << n;
  }
  EXPECT_EQ(report->plFedRptTSPLifeCycle.RecordCount(), 1);
  EXPECT_EQ(report->plFedRptTSPCustomAlloc.RecordCount(), 0);

  // A mix of lifecycle funds: the account's own allocation and the funds it holds.
  TBaseTSPLifeCycleFund* mixed = TSPLifeCycleFunds().ByID(2);
  ASSERT_NE(mixed, nullptr);
  ASSERT_TRUE(mixed->IsMixed());
  tsp.SetLifeCycleFund(mixed);
  tsp.MixedAllocs().Add(income, Currency(100), Currency(20000));
  report->BeforePrint();
  EXPECT_EQ(report->plFedRptTSPCustomAlloc.RecordCount(), 1);
  EXPECT_EQ(report->plFedRptTSPLifeFunds.RecordCount(), 1);
  EXPECT_EQ(report->plFedRptTSPLifeCycle.RecordCount(), 0);
}

}  // namespace
}  // namespace kivu::test
