// The Quick Gap window as a user reaches it: the ribbon's program list and
// Ctrl+Q open it for Jane on her defined-benefit plan, its "Quick Gap
// Settings" tab joins the main ribbon, the client data page shows what she
// entered, data errors replace the result tabs, and the default gap reports
// print to PDF through the report centre.
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "engine/projection_seams.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/db_calc_form_registry.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_analysis_windows.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/qg_client_data.h"
#include "gap/windows/quick_gap_window.h"
#include "settings/config.h"
#include "shell/main/quick_gap_session.h"
#include "shared/highlight_colors.h"
#include "ui/framework/ribbon.h"

namespace kivu::test {
namespace {

// A risk profile with one portfolio of three funds for every year out.
class TTestRiskProfile : public IRiskProfileSource {
public:
  TTestRiskProfile() {
    FPortfolio.Name = "Balanced Growth";
    FPortfolio.Description = "Balanced Growth Investors";
    FPortfolio.Funds = {{"Large Cap Stock Fund", 0.5}, {"Core Bond Fund", 0.3}, {"Money Market Fund", 0.2}};
  }
  std::string Name() const override { return "Moderate"; }
  const TRiskPortfolio* GetByYearsOut(int) const override { return &FPortfolio; }
  std::string PreRetireRORDescrip(double) const override { return "6.00%"; }
  std::string RetireRORDescrip(double) const override { return "4.00%"; }

private:
  TRiskPortfolio FPortfolio;
};

class QuickGapWindow : public QuickGapSession {
protected:
  // The tests save what they enter with the client (the couple's test adds
  // Walter as her spouse, whose need then reads from the couple's percents):
  // each test starts in a new data folder, on the first start's client.
  void SetUp() override {
    delete FHome;
    FHome = new FreshProgramHome;
    QuickGapSession::SetUp();
  }
};

TEST_F(QuickGapWindow, OpensWithCtrlQAndPrintsTheDefaultGapReports) {
  QAction* program = FMaster->ProgramAction(TfrmQuickGap::Class());
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->text(), "Quick Gap");
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);

  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  // While it is active the main ribbon shows its settings tab.
  bool settingsTab = false;
  for (kui::RibbonTab* tab : FMaster->RibbonBar().VisibleTabs())
    settingsTab = settingsTab || tab->Caption() == "Quick Gap Settings";
  EXPECT_TRUE(settingsTab);
  EXPECT_EQ(quick->pgcMain()->pageCaption(0), "Retirement Info");
  EXPECT_EQ(quick->pgcMain()->pageCaption(1), "Other Accounts");

  // The client data page shows what was entered in the Gap Analysis.
  TframeQGClientData& data = *quick->ClientData();
  EXPECT_EQ(data.PersonPage(csClient)->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1966, 3, 15)));
  EXPECT_EQ(data.PlanPage(csClient)->dbicbPensionPlans()->currentData().toInt(), 156);
  EXPECT_EQ(data.ClientSpouseShowing(), csClient);
  EXPECT_FALSE(data.pgcClientSpouse()->isTabVisible(1)) << "a single client has no spouse tab";
  EXPECT_FALSE(quick->DataChanged());
  EXPECT_FALSE(data.GetDataErrors());
  EXPECT_TRUE(quick->lctrlCalcHeader()->isHidden());
  ASSERT_GT(quick->pgcCalcPages()->count(), 0);
  EXPECT_FALSE(quick->pgcCalcPages()->isHidden());
  ASSERT_NE(quick->LastCalcPage(), nullptr);

  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> checked = CheckedReports(*centre);
  for (const char* id : {"1175", "1178", "1182"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), id), checked.end()) << id;
  // Standard mode: no risk-profile report.
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1368"), listed.end());
  EXPECT_GT(WaitForPreview(*centre), 0);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  auto* overview = quick->findChild<TfrmPensionOverview*>();
  ASSERT_NE(overview, nullptr);
  ASSERT_NE(overview->OptionData(), nullptr);
  ASSERT_GT(overview->OptionData()->GridData().Count(), 0);
  const TDBAccountGridOption& primary = overview->OptionData()->GridData().Items(0);
  const QString text = PdfText(pdf);
  for (const std::string& phrase : {std::string("Jane's Data"), primary.Name,
                                    std::string("Calculated values from defined benefit plans are estimates only.")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  ClosePrintView();
}

TEST_F(QuickGapWindow, ACoupleHasBothTabsAndSwitchingThemIsReported) {
  ASSERT_NE(OpenJaneAndWalter(), nullptr);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TframeQGClientData& data = *quick->ClientData();
  ASSERT_TRUE(data.pgcClientSpouse()->isTabVisible(1));
  EXPECT_EQ(data.pgcClientSpouse()->tabText(0), "Jane");
  EXPECT_EQ(data.pgcClientSpouse()->tabText(1), "Walter");
  EXPECT_EQ(data.PersonPage(csSpouse)->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1968, 7, 4)));
  EXPECT_EQ(data.PlanPage(csSpouse)->dbicbPensionPlans()->currentData().toInt(), 156);
  int switched = 0;
  auto previous = data.OnClientSpouseFocusChanged;
  data.OnClientSpouseFocusChanged = [&](TframeQGClientData* aSender) {
    ++switched;
    if (previous) previous(aSender);
  };
  data.pgcClientSpouse()->setCurrentIndex(1);
  Pump();
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(data.ClientSpouseShowing(), csSpouse);
  EXPECT_EQ(quick->PensionPlanID(), 156);
  EXPECT_FALSE(quick->DataChanged());
}

TEST_F(QuickGapWindow, DataErrorsReplaceTheResultTabsUntilTheyAreMended) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  gap->close();
  Pump();
  // A birth date the page does not take, as stored.
  TDBDataSet& row = GetMasterDM().GetCSDataset(csClient);
  row.Edit();
  row.FieldByName("DOB").SetAsDateTime(EncodeDate(1915, 3, 15));
  row.Post();
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TframeFederalPerson& person = *quick->ClientData()->PersonPage(csClient);
  quick->UpdateControls();
  Pump();
  std::vector<std::string> errors;
  EXPECT_TRUE(quick->ClientData()->GetDataErrors(&errors));
  EXPECT_TRUE(quick->ClientData()->GetDataErrors()) << "without a list it still answers";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Date of birth is out of range", 0), 0u) << errors[0];
  ASSERT_FALSE(quick->lctrlCalcHeader()->isHidden());
  EXPECT_TRUE(quick->pgcCalcPages()->isHidden());
  ASSERT_EQ(quick->ErrorLabels().size(), 1u);
  EXPECT_EQ(quick->ErrorLabels()[0]->text().toStdString(), "1) " + errors[0]);
  EXPECT_EQ(quick->lliErrorMsgHeader()->text(),
            "Calculations are not available due to the following data entry error(s):");

  Type(*person.dbdteDOB(), "3/15/1966");
  EXPECT_FALSE(quick->ClientData()->GetDataErrors());
  EXPECT_TRUE(quick->lctrlCalcHeader()->isHidden());
  EXPECT_FALSE(quick->pgcCalcPages()->isHidden());
  FMaster->SaveData(false);
  Pump();
}

TEST_F(QuickGapWindow, ShowHideAndMoveOfResultTabsAreKeptForTheNextWindow) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  QTabWidget& tabs = *quick->pgcCalcPages();
  ASSERT_GE(tabs.count(), 3) << TabCaptions(tabs).join(", ").toStdString();
  TPensionConfig& config = *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");

  // The first tab is never a drop target; the last tab moves to second place.
  const int last = tabs.count() - 1;
  const QString moved = tabs.tabText(last);
  tabs.setCurrentIndex(last);
  Pump();
  EXPECT_FALSE(quick->MoveCalcTab(last, 0));
  EXPECT_FALSE(quick->MoveCalcTab(1, 2)) << "only the active tab moves";
  ASSERT_TRUE(quick->MoveCalcTab(last, 1));
  EXPECT_EQ(tabs.tabText(1), moved);
  TPensionAnalysisWindow* movedItem = config.AnalysisWindows().GetByName(moved.toStdString());
  ASSERT_NE(movedItem, nullptr);
  EXPECT_EQ(movedItem->SortOrder(), 1);

  // Hiding a page through the menu clears its setting and its tab.
  QAction* hide = nullptr;
  for (QAction* action : quick->ShowHideMenu()->actions())
    if (action->text() == moved) hide = action;
  ASSERT_NE(hide, nullptr);
  emit quick->ShowHideMenu()->aboutToShow();
  EXPECT_TRUE(hide->isChecked());
  hide->trigger();
  Pump();
  EXPECT_FALSE(TabCaptions(tabs).contains(moved));
  EXPECT_FALSE(movedItem->ShowInQuickGap());
  const QStringList afterHide = TabCaptions(tabs);

  quick->close();
  Pump();
  TfrmQuickGap* again = OpenQuickGap();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TabCaptions(*again->pgcCalcPages()), afterHide);

  // Showing it again puts it after the active tab.
  again->pgcCalcPages()->setCurrentIndex(0);
  Pump();
  QAction* show = nullptr;
  for (QAction* action : again->ShowHideMenu()->actions())
    if (action->text() == moved) show = action;
  ASSERT_NE(show, nullptr);
  show->setChecked(true);
  emit show->triggered(true);
  Pump();
  EXPECT_EQ(again->pgcCalcPages()->tabText(1), moved);
  EXPECT_TRUE(movedItem->ShowInQuickGap());
  EXPECT_EQ(movedItem->SortOrder(), 1);
}

TEST_F(QuickGapWindow, ThePlanAndSavingsModeNeedsARiskProfileAndPrintsItsReport) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  // Without a risk profile for the client the mode is not offered.
  TframeQGClientData::SetRiskProfileLoader([](int) { return TQGRiskProfile{}; });
  GetMasterDM().DBAccess().ExecuteSQL(
      "update CLIENTINFO set RISKPROFILE_ID=7 where CLIENT_ID=" + std::to_string(GetMasterDM().ClientID()), true);
  GetMasterDM().RefreshData();
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  EXPECT_FALSE(quick->ClientData()->RiskProfileModeAllowed());
  EXPECT_FALSE(quick->atRiskProfileMode()->isEnabled());
  EXPECT_FALSE(quick->atStandardMode()->isEnabled());
  quick->ClientData()->SetUseRiskProfile(true);
  EXPECT_EQ(quick->RetireCalcs()->RiskProfile(), nullptr);
  quick->close();
  Pump();

  auto profile = std::make_shared<TTestRiskProfile>();
  auto questionnaire = std::make_shared<TRiskQuestionnaire>();
  questionnaire->ID = 3;
  questionnaire->Name = "Retirement Readiness";
  TframeQGClientData::SetRiskProfileLoader([profile, questionnaire](int aID) {
    TQGRiskProfile found;
    if (aID != 7) return found;
    found.Holder = profile;
    found.Profile = profile.get();
    found.Questionnaire = questionnaire.get();
    return found;
  });
  TGapChartConfig& colors = *GetConfig()->Get<TGapChartConfig>("PensionSeriesClrs");
  const std::vector<std::string> adviserColors = colors.SaveToStrs();
  quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(quick->ClientData()->RiskProfileModeAllowed());
  EXPECT_TRUE(quick->atRiskProfileMode()->isEnabled());
  EXPECT_EQ(quick->RetireCalcs()->RiskProfile(), nullptr) << "standard mode";
  quick->atRiskProfileMode()->trigger();
  Pump();
  EXPECT_EQ(quick->CurrentInputMode(), gimPlanAndSavingsAnalysis);
  EXPECT_EQ(quick->RetireCalcs()->RiskProfile(), profile.get());
  EXPECT_TRUE(quick->atRetailReports()->isEnabled());
  // Retail to institutional keeps the asset allocation loaded.
  quick->atInstitutionalReports()->trigger();
  Pump();
  EXPECT_EQ(quick->AssetAllocReloads(), 0);
  quick->atRetailReports()->trigger();
  Pump();

  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1368"), listed.end());
  PreviewOnly(*centre, "1368");
  const QString text = PdfText(PrintToPdf(*centre));
  for (const char* phrase : {"Personal Retirement Plan", "Report Assumptions", "Moderate", "Large Cap Stock Fund",
                             "Core Bond Fund", "Money Market Fund"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
  // The fixed print colours are gone once the print is over.
  EXPECT_FALSE(quick->ChartColorsHeld());
  EXPECT_EQ(colors.SaveToStrs(), adviserColors);
  ClosePrintView();
  FMaster->SaveData(false);
  Pump();
  TframeQGClientData::SetRiskProfileLoader({});
}

TEST_F(QuickGapWindow, EveryRegisteredResultPageHasItsStoredSettingsAtStart) {
  // The settings are read after the pages registered, so no page is left to
  // the window's defaults and a hidden or moved page stays so next time.
  TPensionConfig& config = *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  std::vector<std::string> missing;
  for (const TDBCalcFormClass* c : DBCalcFormClasses())
    if (!config.AnalysisWindows().GetByName(c->ClassPageName())) missing.push_back(c->ClassPageName());
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
}

TEST_F(QuickGapWindow, HiddenAndMovedResultTabsStaySoInTheNextSession) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  QTabWidget& tabs = *quick->pgcCalcPages();
  ASSERT_GE(tabs.count(), 4) << TabCaptions(tabs).join(", ").toStdString();
  // The last tab moves to second place; the third is hidden.
  const int last = tabs.count() - 1;
  tabs.setCurrentIndex(last);
  Pump();
  ASSERT_TRUE(quick->MoveCalcTab(last, 1));
  const QString hidden = tabs.tabText(2);
  QAction* hide = nullptr;
  for (QAction* action : quick->ShowHideMenu()->actions())
    if (action->text() == hidden) hide = action;
  ASSERT_NE(hide, nullptr);
  emit quick->ShowHideMenu()->aboutToShow();
  hide->trigger();
  Pump();
  const QStringList kept = TabCaptions(tabs);
  ASSERT_FALSE(kept.contains(hidden));
  FMaster->SaveData(false);
  Pump();

  // The program ends, its settings stored with the adviser, and starts again.
  GetMasterDM().SaveConfig();
  FMaster.reset();
  Pump();
  FreeConfig();
  RegisterStartupServices();
  FMaster = std::make_unique<TfrmMaster>();
  FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
  FMaster->resize(1200, 800);
  FMaster->DoShow();
  for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
  ASSERT_TRUE(FMaster->AfterShowDone());
  TfrmQuickGap* again = OpenQuickGap();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(TabCaptions(*again->pgcCalcPages()), kept);
  TPensionAnalysisWindow* item =
      GetConfig()->Get<TPensionConfig>("PENSION_CONFIG")->AnalysisWindows().GetByName(hidden.toStdString());
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->ShowInQuickGap());
}

TEST(QuickGapPrintColors, TheAdvisersColoursComeBackOnEveryWayOut) {
  TGapChartConfig colors;
  colors.SetColorArrayTheme(raactSoftPastel);
  const std::vector<std::string> adviser = colors.SaveToStrs();
  {
    TQGPrintColors print(colors);
    print.Apply();
    EXPECT_EQ(colors.ColorArrayTheme(), raactCustom);
    EXPECT_EQ(colors.ColorArrayCustomColors().size(), 13u);
    EXPECT_EQ(colors.StoredColor(gciShortfall), RGBColor(183, 26, 62));
    print.Restore();
    EXPECT_EQ(colors.SaveToStrs(), adviser) << "after success";
  }
  try {
    TQGPrintColors print(colors);
    print.Apply();
    throw std::runtime_error("the print failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(colors.SaveToStrs(), adviser) << "after an error";
}

// Quick Gap works on the percent-of-income need: a client whose Gap
// Analysis need is a budget is projected on her percent of income at
// retirement in Quick Gap, and the stored budget method stays hers.
TEST_F(QuickGapWindow, ABudgetClientIsProjectedOnThePercentNeedAndKeepsHerMethod) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TdmMaster& master = GetMasterDM();
  const std::string client = std::to_string(master.ClientID());
  master.DBAccess().ExecuteSQL("update PENSIONINFO set TaxNeutralIncomeNeedsMethod_ID=" + std::to_string(ritnmBudget) +
                                   ", RetireIncomeMethod_ID=0, CLIENT_NEED=73 where CLIENT_ID=" + client,
                               true);
  master.RefreshData();
  TfrmQuickGap* quick = OpenQuickGap();
  ASSERT_NE(quick, nullptr);
  TRetireIncomeModels& models = quick->RetireCalcs()->RetireValues().IncomeModels();
  EXPECT_EQ(models.IncomeMethod(), ritnmPercent);
  EXPECT_EQ(models.ActiveModel(), &models.PercentModel());
  EXPECT_DOUBLE_EQ(models.PercentModel().FirstRetired(), 73);
  FMaster->SaveData(false);
  Pump();
  quick->close();
  Pump();
  std::unique_ptr<TDBDataSet> row = master.DBAccess().CreateDatasetSQL(
      nullptr, "select TaxNeutralIncomeNeedsMethod_ID as M from PENSIONINFO where CLIENT_ID=" + client);
  row->Open();
  ASSERT_FALSE(row->Eof());
  EXPECT_EQ(row->FieldByName("M").AsInteger(), ritnmBudget);
}

}  // namespace
}  // namespace kivu::test
