#include "gap/windows/gap_analysis_window.h"

#include <gtest/gtest.h>

#include "shared/diagnostic.h"

#include "engine/register_engine_classes.h"
#include "pension/register_ss_act_kind.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCoreApplication>
#include <QToolButton>

#include "gap/entry/frames/cash_flow_editor_classes.h"
#include "gap/entry/frames/creating_calc_pages.h"
#include "gap/entry/frames/other_acts_frame.h"
#include "gap/input/pages/fed_savings_page.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/text_parser.h"
#include "reports/pipeline/pipeline.h"
#include "gap/scenarios/frames/quick_tool_page.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_test_pages.h"
#include "gap/windows/register_gap_windows.h"
#include "datamodules/fed_pen_data_dm.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/messages.h"
#include "ui/framework/page_control.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::test {
namespace {

class GapAnalysisWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Config = &FreshGapSettings();
    Config->SetGapAnalysisHideDisabledPages(false);
    // The report data of a print run asks the projection for its values.
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterTestResultPages();
    FederalFrameClasses().Clear();
    RegisterFederalFrame(TframeTestInputPage<10>::Class());
    RegisterFederalFrame(TframeTestInputPage<15>::Class());
    RegisterFederalFrame(TframeTestInputPage<20>::Class());
    RegisterFederalFrame(TframeTestInputPage<25>::Class());
    RegisterFederalFrame(TframeTestInputPage<30>::Class());
    RegisterFederalFrame(TframeTestInputPage<35>::Class());
    RegisterFederalFrame(TframeFedSavings::Class());
    RegisterFederalFrame(TframeFederalCalcs::Class());
    TfrmGapAnalysis::SetPenDataFactory([](TRetireCalcs&) { return nullptr; });
    SetPersonFirstNameSource([](TClientSpouse aCS) { return aCS == csClient ? std::string("James") : std::string(); });
    PageLog().clear();
    PagesWithErrors().clear();
    PageThatThrowsOnLoad() = -1;
    PagesWithOldSSValue().clear();
  }
  void TearDown() override {
    Window.reset();
    FederalFrameClasses().Clear();
    SetPersonFirstNameSource(nullptr);
    FreeConfig();
    ClearDBCalcFormRegistry();
  }
  TfrmGapAnalysis& Open() {
    Window.reset();
    Window = std::make_unique<TfrmGapAnalysis>(nullptr);
    kui::DrainQueuedCalls();
    return *Window;
  }
  kui::PageControl& Tabs() const { return *Window->pgCtrl(); }
  std::vector<bool> Enabled() const {
    std::vector<bool> result;
    for (int i = 0; i < Tabs().count(); ++i) result.push_back(Tabs().isPageEnabled(i) && Tabs().isPageVisible(i));
    return result;
  }
  int Count(const std::string& aEntry) const {
    return static_cast<int>(std::count(PageLog().begin(), PageLog().end(), aEntry));
  }

  TPensionConfig* Config = nullptr;
  std::unique_ptr<TfrmGapAnalysis> Window;
};

TEST_F(GapAnalysisWindow, OpensWithOneTabPerPageInRegistryOrder) {
  Open();
  ASSERT_EQ(Tabs().count(), 8);
  QStringList captions, shortcuts;
  for (int i = 0; i < Tabs().count(); ++i) {
    captions << Tabs().pageCaption(i);
    shortcuts << Tabs().tabAction(i)->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(Tabs().sheet(i)->objectName(), QString("tsGapAnalysis%1").arg(i));
  }
  EXPECT_EQ(captions, (QStringList{"Page 10", "Page 15", "James", "Page 25", "Spouse", "Page 35", "Other Accounts",
                                   "Calculations"}));
  EXPECT_EQ(shortcuts,
            (QStringList{"Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7", "Ctrl+F10"}));
  // No spouse, and no account editor registered.
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, false, true, false, true}));
  EXPECT_FALSE(Window->Loading());
  EXPECT_EQ(Count("25:LoadFinished"), 1);
  EXPECT_EQ(Count("25:LoadData"), 1);
  EXPECT_NE(Window->RetireCalcs(), nullptr);
  EXPECT_TRUE(Window->RetireCalcs()->Advanced());
  EXPECT_EQ(Window->tmrCheckUpdateSS()->Interval(), 1500);
  EXPECT_TRUE(Window->tmrCheckUpdateSS()->Enabled());
  Window->tmrCheckUpdateSS()->Tick();
  EXPECT_FALSE(Window->tmrCheckUpdateSS()->Enabled());  // once
  TVariableService& vars = Window->GetParser(csClient).VariableService();
  for (const char* name : {"RetireYOS", "RetireDate", "DOE", "DOB", "Age", "RetireAge"})
    EXPECT_TRUE(vars.VariableExists(name)) << name;

  SetPersonFirstNameSource(nullptr);
  Open();
  EXPECT_EQ(Tabs().pageCaption(2), "Client");
}

// A plan author's faulty description text still prints what it can; the
// window's parser writes what is wrong with it into the diagnostics log.
TEST_F(GapAnalysisWindow, APlanTextFaultGoesToTheDiagnosticsLog) {
  Open();
  GetDiagnostic().Clear();
  TParser& parser = Window->GetParser(csClient);
  EXPECT_EQ(parser.Parse("Retires {!NoSuchValue}.").rfind("Retires ", 0), 0u);
  parser.Parse("Retires {!RetireDate:mmmm d, yyyyD");
  const std::vector<std::string> lines = GetDiagnostic().Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Plan description text: Unknown variable NoSuchValue");
  EXPECT_EQ(lines[1].rfind("Plan description text: ", 0), 0u) << lines[1];
  // The spouse's parser reports the same way.
  Window->GetParser(csSpouse).Parse("{!Age");
  EXPECT_EQ(GetDiagnostic().Count(), 3);
}

TEST_F(GapAnalysisWindow, TenthTabHasNoShortcut) {
  for (const TFederalFrameClass* c :
       {&TframeTestInputPage<45>::Class(), &TframeTestInputPage<50>::Class(), &TframeTestInputPage<55>::Class()})
    RegisterFederalFrame(*c);
  Open();
  ASSERT_EQ(Tabs().count(), 11);
  EXPECT_EQ(Tabs().tabAction(8)->shortcut().toString(QKeySequence::PortableText), "Alt+9");
  EXPECT_TRUE(Tabs().tabAction(9)->shortcut().isEmpty());
  EXPECT_EQ(Tabs().tabAction(10)->shortcut().toString(QKeySequence::PortableText), "Ctrl+F10");
}

TEST_F(GapAnalysisWindow, AnErrorDisablesLaterTabsUntilItIsMended) {
  PagesWithErrors() = {15};
  Open();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, false, false, false, false}));
  ASSERT_TRUE(Tabs().setCurrentIndex(1));
  PagesWithErrors().clear();
  Window->CalcPages().Items(1)->ClearDataErrors();  // the page checks again after an edit
  QCoreApplication::sendPostedEvents();             // message 1024
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, false, true, false, true}));

  Config->SetGapAnalysisHideDisabledPages(true);
  PagesWithErrors() = {15};
  Open();
  for (int i = 2; i < Tabs().count(); ++i) EXPECT_FALSE(Tabs().isPageVisible(i)) << i;
  EXPECT_TRUE(Tabs().isPageVisible(1));
}

TEST_F(GapAnalysisWindow, TheLastTabIsNeverChecked) {
  RegisterFederalFrame(TframeTestInputPage<300>::Class());
  PagesWithErrors() = {300};
  Open();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, true, false, true, false, true, true}));
  EXPECT_TRUE(Window->CalcPages().Items(8)->ErrorMsgs().Count() == 0);  // its check never ran
}

TEST_F(GapAnalysisWindow, LeavingATabPushesItsValuesOnlyGoingForward) {
  Open();
  ASSERT_TRUE(Tabs().setCurrentIndex(5));
  PageLog().clear();
  ASSERT_TRUE(Tabs().setCurrentIndex(2));
  ASSERT_FALSE(PageLog().empty());
  EXPECT_EQ(PageLog().front(), "35:BeforeLeavePage");
  PageLog().clear();
  ASSERT_TRUE(Tabs().setCurrentIndex(5));
  ASSERT_GE(PageLog().size(), 2u);
  EXPECT_EQ(PageLog()[0], "20:AssignCalcValues");
  EXPECT_EQ(PageLog()[1], "20:BeforeLeavePage");
  EXPECT_EQ(Window->ActivePage(), Window->CalcPages().Items(5));
}

TEST_F(GapAnalysisWindow, TheCaptureIsTheActivePagesAsHasCaptureSays) {
  Open();
  for (const auto& [index, count] : {std::pair{5, 1}, std::pair{2, 0}}) {
    ASSERT_TRUE(Tabs().setCurrentIndex(index));
    EXPECT_EQ(Window->HasCapture(), count > 0) << index;
    kui::TCaptureList capture;
    Window->GetCapture(capture);
    ASSERT_EQ(capture.Count(), count) << index;
    if (count) EXPECT_EQ(capture[0].Description, "Page 35");
  }
}

TEST_F(GapAnalysisWindow, AFailedLoadEndsEveryPagesLoadAndIsReported) {
  PageThatThrowsOnLoad() = 25;
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  Open();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown().front().contains("The client's row could not be read."));
  EXPECT_FALSE(Window->Loading());
  for (TframeBaseAdvPension* page : Window->CalcPages()) EXPECT_FALSE(page->Loading());
  EXPECT_EQ(Count("10:LoadFinished"), 1);
  EXPECT_EQ(Count("35:LoadFinished"), 1);
  EXPECT_EQ(Count("35:LoadData"), 0);  // the load stopped at the failing page
  // The window stays usable and closes.
  EXPECT_TRUE(Tabs().setCurrentIndex(1));
  Window.reset();
}

TEST_F(GapAnalysisWindow, AfterShowReachesEveryPageAndTheCalculationsPageHostsResults) {
  Open();
  Window->EnablePrinting();
  auto* calcs = dynamic_cast<TframeFederalCalcs*>(Window->CalcPages().Items(7));
  ASSERT_NE(calcs, nullptr);
  EXPECT_TRUE(calcs->RanAfterShow());
  ASSERT_NE(Window->btnCalcsExpand(), nullptr);
  EXPECT_FALSE(Window->btnCalcsExpand()->isVisibleTo(Window.get()));
  ASSERT_TRUE(Tabs().setCurrentIndex(7));
  EXPECT_TRUE(Window->btnCalcsExpand()->isVisibleTo(Window.get()));
  EXPECT_TRUE(Window->PrintAvailable());
  // The tab shows the selected result page, created for it.
  ASSERT_EQ(calcs->CalcPages().Count(), 1);
  EXPECT_NE(calcs->ActiveCalculator(), nullptr);
  calcs->CalcPagesGroup()->setSelectedLink(calcs->CalcPagesGroup()->link(1));
  EXPECT_EQ(calcs->CalcPages().Count(), 2);
  EXPECT_EQ(calcs->ActiveCalculator()->parentWidget(), calcs->QuickToolPage()->CalcPageParent());
  ASSERT_TRUE(Tabs().setCurrentIndex(0));
  // Complete data print from any page: the Calculations page prints them.
  EXPECT_TRUE(Window->PrintAvailable());
  Window->PrepareToPrint();
  EXPECT_EQ(Tabs().currentIndex(), 7);
  EXPECT_TRUE(Window->PrintAvailable());
  Window->ToggleCalcsExpanded();
  EXPECT_TRUE(calcs->CalcsExpanded());
  // Links dragged into a new order come back so in the next window.
  calcs->CalcPagesGroup()->moveLink(0, 2);
  const QStringList dragged = calcs->CalcPagesGroup()->linkCaptions();
  Window.reset();
  Open();
  Window->EnablePrinting();
  auto* again = dynamic_cast<TframeFederalCalcs*>(Window->CalcPages().Items(7));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CalcPagesGroup()->linkCaptions(), dragged);
}

TEST_F(GapAnalysisWindow, OtherAccountsTabFollowsTheAccountEditors) {
  class TVisibleEditor : public TframeBaseCFEClass {
  public:
    TVisibleEditor() : TframeBaseCFEClass("TframeSavingsEditor") {}
    bool ClassVisible() const override { return true; }
  } editor;
  CashFlowEditorClasses().Add(editor);
  Open();
  auto* savings = dynamic_cast<TframeFedSavings*>(Window->CalcPages().Items(6));
  ASSERT_NE(savings, nullptr);
  EXPECT_TRUE(Tabs().isPageEnabled(6));
  ASSERT_TRUE(Tabs().setCurrentIndex(6));
  EXPECT_TRUE(savings->frameOtherActs()->AllowUpdating());
  const int updates = savings->frameOtherActs()->DisplayUpdates();
  EXPECT_GT(updates, 0);
  ASSERT_TRUE(Tabs().setCurrentIndex(0));
  savings->UpdateControls();  // while another tab is active
  EXPECT_FALSE(savings->frameOtherActs()->AllowUpdating());
  EXPECT_EQ(savings->frameOtherActs()->DisplayUpdates(), updates);
  // A settings request without a page name opens the gap calculator settings.
  std::string opened;
  Window->OnEditSetup = [&](TCalculateForm*, const std::string& aName, const std::string&) { opened = aName; };
  savings->frameOtherActs()->OnEditSetup(savings->frameOtherActs(), "", "");
  EXPECT_EQ(opened, "Gap Analysis:Calculator");
  CashFlowEditorClasses().Remove(editor);
  EXPECT_EQ(CashFlowEditorClasses().VisibleCount(), 0);
}

TEST_F(GapAnalysisWindow, DroppedCustomPlansReloadThroughTheAvailablePages) {
  Open();
  PageLog().clear();
  Window->CustomPlansChanged();  // nobody is on a custom plan: nothing dropped
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(PageLog().empty());
  kui::SendMessage(Window.get(), WM_GAP_CUSTOM_PLANS_DROPPED);
  EXPECT_EQ(Count("25:AssignCalcValues"), 1);
  EXPECT_EQ(Count("30:AssignCalcValues"), 0);  // the spouse page is not available
}

TEST(CreatingCalcPages, CaptionAndMessage) {
  TfrmCreatingCalcPages progress;
  EXPECT_EQ(progress.Caption(), "Creating Calculation Pages... ");
  EXPECT_EQ(progress.Msg(), "Please Wait");
  EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
  progress.SetMsg("Overview");
  EXPECT_EQ(progress.Msg(), "Overview");
}

TEST_F(GapAnalysisWindow, StartUpRegistersTheWindowAndItsPages) {
  FederalFrameClasses().Clear();
  RegisterGapWindows();
  // Each person's TSP page follows the person's plan page.
  const std::pair<const char*, int> expected[] = {
      {"TframeFedSetup", 10},         {"TframeFedTaxation", 15},      {"TframeFedClient", 20},
      {"TframeFedClientPension", 25}, {"TframeFedClientTSP", 26},     {"TframeFedSpouse", 30},
      {"TframeFedSpousePension", 35}, {"TframeFedSposueTSP", 36},     {"TframeFedSavings", 40},
      {"TframeFedRetireIncomes", 60}, {"TframeFederalCalcs", 100}};
  ASSERT_EQ(FederalFrameClasses().Count(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < FederalFrameClasses().Count(); ++i) {
    EXPECT_EQ(FederalFrameClasses().Items(i)->ClassName(), expected[i].first) << i;
    EXPECT_EQ(FederalFrameClasses().Items(i)->ClassGetOrder(), expected[i].second) << i;
  }
  const TCalculateFormClass* window = CalculateFormClasses().ByName("TfrmGapAnalysis");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ClassGetShortCut(), static_cast<int>(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(window->ClassCalculatorOrder(), 100);
  EXPECT_EQ(window->ClassGroupID(), 101);
  EXPECT_EQ(window->ClassCalcType(), tctGapAnalysis);
  EXPECT_TRUE(window->SupportsBatchPrint());
  EXPECT_EQ(window->ClassCalcDescription(),
            "Calculates needs analysis for client and spouse.  Includes public and federal pension plans, and other "
            "accounts.");
}

TEST_F(GapAnalysisWindow, ReportsAreAnsweredOnlyFromTheCalculationsPage) {
  Open();
  Window->EnablePrinting();
  EXPECT_EQ(Window->ReportType(), "PENSION");
  EXPECT_EQ(Window->DefaultReportIds(), "1175, 1178, 1182, 1327, 1362");
  EXPECT_EQ(Window->CoverTitle(), "Gap Analysis Report");
  std::string name = "Client Data";
  std::vector<std::string> empty;
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, empty), treUnassigned);  // first tab
  ASSERT_TRUE(Tabs().setCurrentIndex(7));
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, empty), treTrue);
  EXPECT_EQ(Window->GetEnableReport("TSP", "Retirement Gap", name, empty), treUnassigned);
  std::vector<std::string> none = {"None"};
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, none), treTrue);  // nobody has a plan
  std::vector<std::string> definedBenefit = {"DC", "DB"};
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, definedBenefit), treFalse);
  // Without a defined-benefit plan the plan report module is emptied and holds nothing.
  std::vector<std::string> planReport = {"DBPlanReport"};
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, planReport), treFalse);
  ASSERT_NE(Window->DBReporting(), nullptr);
  EXPECT_TRUE(Window->DBReporting()->DBActs().empty());
  std::vector<std::string> risk = {"RiskProfile", "Gap_Overview"};
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, risk), treFalse);
  std::vector<std::string> overview = {"Gap_Overview"};
  EXPECT_EQ(Window->GetEnableReport("PENSION", "Retirement Gap", name, overview), treTrue);
  EXPECT_TRUE(Window->PreparePrint());
  EXPECT_TRUE(Window->HasPrintConfig());
  EXPECT_FALSE(Window->CustomHandlePrinting());
  // The report run reads the gap, federal and plan report data.
  report::PipelineSet pipelines;
  Window->AddReportPipelines(pipelines);
  for (const char* name : {"plGapClientSpouse", "plPlanContribLimits", "plFedRptClientSpouse", "plDBRptAccounts"})
    EXPECT_NE(pipelines.Find(name), nullptr) << name;
  // Every result page made for the run brings its own report data.
  for (const char* name : {"plTestPage0", "plTestPage1", "plTestPage2"})
    EXPECT_NE(pipelines.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

// The keyboard moves between the pages that can be shown, round, and Ctrl+P
// asks for printing.
TEST_F(GapAnalysisWindow, CtrlTabAndCtrlPageKeysChangePagesAndCtrlPPrints) {
  TfrmGapAnalysis& window = Open();
  window.show();
  QApplication::setActiveWindow(&window);
  int prints = 0;
  window.OnPrint = [&](TfrmKIVUPrintable*) { ++prints; };
  ASSERT_TRUE(Tabs().setCurrentIndex(3));
  const auto press = [&](int aKey, Qt::KeyboardModifiers aModifiers) {
    QWidget* page = Window->CalcPages().Items(Tabs().currentIndex());
    page->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : page, static_cast<Qt::Key>(aKey),
                    aModifiers);
    kui::DrainQueuedCalls();
    return Tabs().currentIndex();
  };
  EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), 5);  // the spouse's page (4) is not shown
  EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), 7);  // Other Accounts (6) neither
  EXPECT_EQ(press(Qt::Key_PageDown, Qt::ControlModifier), 0);  // round
  EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), 7);
  EXPECT_EQ(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 5);
  Window->EnablePrinting();
  ASSERT_TRUE(Tabs().setCurrentIndex(7));
  press(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prints, Window->PrintAvailable() ? 1 : 0);
}

}  // namespace
}  // namespace kivu::test
