// Printing from the Quick Gap window: a result page shown for the spouse
// only is made for the print, and a print stopped or failing in its
// preparation leaves the adviser's chart colours as they were, in memory and
// in the saved settings.
#include <sstream>

#include "engine/projection_seams.h"
#include "gap_core/results/db_calc_form_registry.h"
#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_analysis_windows.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/qg_client_data.h"
#include "settings/config.h"
#include "shell/main/quick_gap_session.h"

namespace kivu::test {
namespace {

// One portfolio for every year out.
class TPrintRiskProfile : public IRiskProfileSource {
public:
  TPrintRiskProfile() {
    FPortfolio.Name = "Balanced Growth";
    FPortfolio.Funds = {{"Large Cap Stock Fund", 0.6}, {"Core Bond Fund", 0.4}};
  }
  std::string Name() const override { return "Moderate"; }
  const TRiskPortfolio* GetByYearsOut(int) const override { return &FPortfolio; }
  std::string PreRetireRORDescrip(double) const override { return "6.00%"; }
  std::string RetireRORDescrip(double) const override { return "4.00%"; }

private:
  TRiskPortfolio FPortfolio;
};

// Jane on aClientPlan and, with aSpouse, Walter on plan 156.
void StoreCouple(bool aSpouse, int aClientPlan) {
  TdmMaster& master = GetMasterDM();
  const std::string client = std::to_string(master.ClientID());
  master.DBAccess().ExecuteSQL(std::string("update CLIENTINFO set RISKPROFILE_ID=7, SPOUSENAME=") +
                                   (aSpouse ? "'Walter'" : "null") + " where CLIENT_ID=" + client,
                               true);
  master.DBAccess().ExecuteSQL("update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, "
                               "PENSIONPLAN_ID=" +
                                   std::to_string(aClientPlan) +
                                   ", ENTEREDPLANDATE='1996-09-01', SSKNOWNVALUE=0 where CLIENT_ID=" + client +
                                   " and PERSON_TYPE_ID=0",
                               true);
  master.DBAccess().ExecuteSQL("update PERSONINFO set DOB='1968-07-04', PAYCHECKVALUE=2750, PAYPERYEAR=26, "
                               "PENSIONPLAN_ID=156, ENTEREDPLANDATE='1998-09-01', SSKNOWNVALUE=0 where CLIENT_ID=" +
                                   client + " and PERSON_TYPE_ID=1",
                               true);
  master.RefreshData();
}

// The lines of one section of the saved settings text.
std::string SavedSection(const std::string& aSection) {
  std::istringstream text(GetConfig()->SaveToText());
  std::string line, section;
  bool in = false;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') in = line == "[" + aSection + "]";
    // The income-need colour follows the program's palette, not the adviser.
    else if (in && line.rfind("IncomeNeed=", 0) != 0) section += line + "\n";
  }
  return section;
}

class QuickGapPrint : public QuickGapSession {
protected:
  void TearDown() override {
    TframeQGClientData::SetRiskProfileLoader({});
    QuickGapSession::TearDown();
  }
  // The window in plan-and-savings mode, every printed page made.
  TfrmQuickGap* OpenInPlanAndSavingsMode() {
    auto profile = std::make_shared<TPrintRiskProfile>();
    TframeQGClientData::SetRiskProfileLoader([profile](int aID) {
      TQGRiskProfile found;
      if (aID != 7) return found;
      found.Holder = profile;
      found.Profile = profile.get();
      return found;
    });
    StoreCouple(false, 156);
    TfrmQuickGap* quick = OpenQuickGap();
    if (!quick) return nullptr;
    quick->atRiskProfileMode()->trigger();
    Pump();
    EXPECT_EQ(quick->CurrentInputMode(), gimPlanAndSavingsAnalysis);
    EXPECT_TRUE(quick->PreparePrint());
    Pump();
    return quick;
  }
};

TEST_F(QuickGapPrint, APageShownForTheSpouseOnlyIsMadeForThePrint) {
  // Jane saves in a defined-contribution plan, Walter has the defined-benefit one.
  ASSERT_NE(OpenJaneAndWalter(), nullptr);
  StoreCouple(true, 901);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TPensionConfig& config = *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  const TDBCalcFrameClass* spouseOnly = nullptr;
  for (const TDBCalcFormClass* c : DBCalcFormClasses()) {
    const TDBCalcFrameClass* page = AsFrameClass(c);
    TPensionAnalysisWindow* item = config.AnalysisWindows().GetByName(c->ClassPageName());
    if (!page || !item || !item->Visible() || page->ClassDebugPage() || page->ClassAdvancedOnly()) continue;
    if (!page->GetShowPage(csClient, pasPrinting, quick->RetireCalcs()) &&
        page->GetShowPage(csSpouse, pasPrinting, quick->RetireCalcs()) &&
        !quick->CalcPages().GetByClass(*page)) {
      spouseOnly = page;
      break;
    }
  }
  ASSERT_NE(spouseOnly, nullptr) << "no result page shows for a defined-benefit spouse only";
  ASSERT_TRUE(quick->PreparePrint());
  Pump();
  EXPECT_NE(quick->CalcPages().GetByClass(*spouseOnly), nullptr) << spouseOnly->ClassPageName();
}

TEST_F(QuickGapPrint, AStopInThePreparationPutsTheAdvisersColoursBack) {
  TGapChartConfig& colors = *GetConfig()->Get<TGapChartConfig>("PensionSeriesClrs");
  const TRetireActArrayColorTheme original = colors.ColorArrayTheme();
  colors.SetColorArrayTheme(raactSoftPastel);
  TfrmQuickGap* quick = OpenInPlanAndSavingsMode();
  ASSERT_NE(quick, nullptr);
  const std::vector<std::string> adviser = colors.SaveToStrs();
  const std::string saved = SavedSection("GapChartColors");
  ASSERT_FALSE(saved.empty());
  ASSERT_GT(quick->CalcPages().Count(), 0);

  // The user cancels while the first page updates its data.
  int updated = 0;
  quick->BeforePrint(
      nullptr, [&](const std::string&) { ++updated; }, [] { return true; }, {});
  EXPECT_GT(updated, 0);
  EXPECT_FALSE(quick->ChartColorsHeld());
  EXPECT_EQ(colors.SaveToStrs(), adviser);
  EXPECT_EQ(SavedSection("GapChartColors"), saved);

  // A failure while updating: the error goes on, the colours come back.
  EXPECT_THROW(quick->BeforePrint(
                   nullptr, [](const std::string&) { throw std::runtime_error("no room left"); },
                   [] { return false; }, {}),
               std::runtime_error);
  EXPECT_FALSE(quick->ChartColorsHeld());
  EXPECT_EQ(colors.SaveToStrs(), adviser);
  EXPECT_EQ(SavedSection("GapChartColors"), saved);

  // A print that runs through holds the fixed colours until it comes back.
  quick->BeforePrint(nullptr, {}, [] { return false; }, {});
  EXPECT_TRUE(quick->ChartColorsHeld());
  EXPECT_NE(colors.SaveToStrs(), adviser);
  quick->AfterPrint(nullptr);
  EXPECT_FALSE(quick->ChartColorsHeld());
  EXPECT_EQ(colors.SaveToStrs(), adviser);
  EXPECT_EQ(SavedSection("GapChartColors"), saved);

  // Closed in the middle of a print: the window puts them back as it goes.
  quick->BeforePrint(nullptr, {}, [] { return false; }, {});
  ASSERT_TRUE(quick->ChartColorsHeld());
  FMaster->SaveData(false);
  Pump();
  quick->close();
  Pump();
  for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() > 0; ++i) Pump(1);
  EXPECT_EQ(SavedSection("GapChartColors"), saved);
  colors.SetColorArrayTheme(original);
}

}  // namespace
}  // namespace kivu::test
