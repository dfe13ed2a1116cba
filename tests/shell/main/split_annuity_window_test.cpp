// The split annuity calculator as the adviser meets it: opened from the main
// window's program list on the embedded database, its inputs calculated,
// saved with the client and read back, and its settings page offered.
#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "calculators/split_annuity/flow_chart.h"
#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/model/ntier_record_text.h"
#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/ntier_input_form.h"
#include "calculators/split_annuity/ntier_options_panel.h"
#include "calculators/split_annuity/ntier_rate_dialogs.h"
#include "calculators/split_annuity/ntier_result_pages.h"
#include "calculators/split_annuity/ntier_setup_form.h"
#include "calculators/split_annuity/ntier_window.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "calculators/split_annuity/record/ntier_annuity_data.h"
#include "calculators/split_annuity/record/ntier_report_data.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/editors.h"
#include "ui/framework/setup_form.h"
#include "shared/cmdline.h"
#include "reports/engine/report_graphics.h"
#include "shell/main/build_outputs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace kivu {
namespace {

using namespace kivu::test;

class SplitAnnuityWindow : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
    client.Edit();
    client.FieldByName("DOB").SetAsDateTime(EncodeDate(1960, 6, 15));
    FMaster->SaveData(false);
    Pump();
    // The suite shares one database, and the main window stores its
    // calculators with the client when it closes: a window an earlier test
    // left with a variable tier would open again as it was. Each test meets
    // the client without a split annuity.
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "delete from NTierAnnuityInfo where Client_Id=" + std::to_string(master.ClientID()), true);
  }
  QAction* ProgramAction() { return FMaster->ProgramAction(TfrmCalcNTierAnnuity::Class()); }
  TfrmCalcNTierAnnuity* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* window = qobject_cast<TfrmCalcNTierAnnuity*>(child)) return window;
    return nullptr;
  }
  TfrmCalcNTierAnnuity* Open() {
    QAction* action = ProgramAction();
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    return Find();
  }
  int RowCount() {
    TDBAccess& db = GetMasterDM().DBAccess();
    auto c = db.CreateCursor(nullptr, "select count(*) from NTierAnnuityInfo where Client_Id=:id");
    c->ParamByName("id").SetAsInteger(GetMasterDM().ClientID());
    c->Open();
    return static_cast<int>(c->Fields(0).AsInteger());
  }
  ScopedFixedClock FClock{EncodeDate(2026, 12, 1)};
};

TEST_F(SplitAnnuityWindow, OpensFromTheProgramListCalculatesAndKeepsOneRow) {
  ASSERT_NE(ProgramAction(), nullptr);
  EXPECT_TRUE(ProgramAction()->text().contains("Split Annuity")) << ProgramAction()->text().toStdString();
  EXPECT_EQ(TfrmCalcNTierAnnuity::ClassGetName(), "Multi-tier Split Annuity");
  // Its key tip and its icons, drawn for the program.
  EXPECT_EQ(TfrmCalcNTierAnnuity::Class().ClassKeyTip(), "SA");
  for (int size : {16, 32, 64, 128})
    EXPECT_EQ(TfrmCalcNTierAnnuity::Class().ClassGetBitmap(size).width(), size) << size;
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  TfrmNTierAnnuityInput& input = frame.Input();
  TNTierCalcClass& calcs = frame.Calcs();
  EXPECT_EQ(calcs.DOB(), EncodeDate(1960, 6, 15));
  // A new client: three allocations, no principal, so nothing to calculate.
  EXPECT_EQ(calcs.TierCount(), 3);
  EXPECT_EQ(input.TierList().count(), 3);
  EXPECT_FALSE(frame.Tabs().isTabEnabled(1));
  EXPECT_FALSE(window->PrintAvailable());

  Type(input.PrincipalEdit(), "100000");
  ASSERT_FALSE(calcs.CalcError()) << calcs.ErrorMsg();
  EXPECT_TRUE(frame.Tabs().isTabEnabled(1));
  // The default 3 % inflation raises the second income by 1.03^5.
  EXPECT_NEAR(calcs.Tier(1).PayoutDollar(), calcs.Tier(0).PayoutDollar() * std::pow(1.03, 5), 0.02);
  input.SelectTier(0);
  Pump();
  EXPECT_EQ(input.TierIncome().text().toStdString(),
            Format("%m", {TTier::RoundCents(calcs.Tier(0).PayoutDollar())}));

  // Printing is offered from "Calculations" only; its pages follow the
  // registry (the debug page only with "/debug").
  frame.Tabs().setCurrentIndex(1);
  Pump();
  EXPECT_TRUE(window->PrintAvailable());
  ASSERT_EQ(frame.CalcPages().count(), 3);
  EXPECT_EQ(frame.CalcPages().tabText(0).toStdString(), "Flow Chart");
  EXPECT_EQ(frame.CalcPages().tabText(1).toStdString(), "Graphical Chart");
  EXPECT_EQ(frame.CalcPages().tabText(2).toStdString(), "Grid Overview");
  auto* grid = dynamic_cast<TframeNTierCalcGridOverview*>(frame.Pages().at(2));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->Grid().gridModel()->rowCount(), calcs.Years().Count());
  frame.Tabs().setCurrentIndex(0);
  Pump();

  // A principal the model refuses disables "Calculations" and shows why.
  Type(input.PrincipalEdit(), "0");
  EXPECT_FALSE(frame.Tabs().isTabEnabled(1));
  EXPECT_EQ(input.ErrorText().text().toStdString(), "Initial principal value must be greater than zero.");
  Type(input.PrincipalEdit(), "250000");
  EXPECT_TRUE(frame.Tabs().isTabEnabled(1));

  // Saving twice leaves one row, holding every input.
  EXPECT_TRUE(window->DataChanged());
  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(window->DataChanged());
  Type(input.TaxRateEdit(), "22");
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(RowCount(), 1);
  TNTierAnnuityData data(GetMasterDM().DBAccess());
  TNTierCalcClass read;
  TNTierRecord record;
  TNTierAnnuitySetup setup;
  read.SetDOB(EncodeDate(1960, 6, 15));
  LoadNTierRecordText(read, record, data.LoadData(GetMasterDM().ClientID()), false, setup);
  EXPECT_DOUBLE_EQ(read.InitialPrincipal(), 250000);
  EXPECT_DOUBLE_EQ(read.TaxRate(), 0.22);
  EXPECT_EQ(read.TierCount(), 3);

  // Reopened, the window shows the stored inputs.
  window->close();
  Pump(20);
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Frame().Input().PrincipalEdit().Value(), std::optional<Currency>(Currency(250000)));
  EXPECT_DOUBLE_EQ(window->Frame().Calcs().TaxRate(), 0.22);
  EXPECT_TRUE(window->Frame().Tabs().isTabEnabled(1));
}

TEST_F(SplitAnnuityWindow, EditingTheDateOfBirthEditsTheClient) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  Type(window->Frame().Input().DOBEdit(), "3/15/1962");
  EXPECT_EQ(GetMasterDM().dsqClient().FieldByName("DOB").AsDateTime(), EncodeDate(1962, 3, 15));
  EXPECT_EQ(window->Frame().Calcs().DOB(), EncodeDate(1962, 3, 15));
}

TEST_F(SplitAnnuityWindow, FewerAllocationsKeepTheFinalOne) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmNTierAnnuityInput& input = window->Frame().Input();
  TNTierCalcClass& calcs = window->Frame().Calcs();
  Type(input.PrincipalEdit(), "100000");
  Type(input.NumberOfTiers(), "5");
  ASSERT_EQ(calcs.TierCount(), 5);
  EXPECT_EQ(input.TierList().count(), 5);
  EXPECT_EQ(input.TierList().item(4)->text().toStdString(), "Final Allocation");
  input.SelectTier(4);
  Pump();
  Type(input.TierAccumROR(), "4.5");
  EXPECT_DOUBLE_EQ(calcs.FinalTier().AccumROR().AnnualRate(), 0.045);
  input.SelectTier(1);
  Pump();
  Type(input.TierYears(), "7");
  Type(input.NumberOfTiers(), "3");
  ASSERT_EQ(calcs.TierCount(), 3);
  EXPECT_EQ(input.TierList().count(), 3);
  EXPECT_EQ(input.TierList().item(1)->text().toStdString(), "Allocation 2");
  EXPECT_EQ(input.TierList().item(2)->text().toStdString(), "Final Allocation");
  EXPECT_EQ(calcs.Tier(1).DistYears(), 7);
  EXPECT_DOUBLE_EQ(calcs.FinalTier().AccumROR().AnnualRate(), 0.045);

  // With editable names the list shows the adviser's names.
  EXPECT_FALSE(input.TierNameEdit().isVisibleTo(&input));
  input.ConfigPanel().Box("Allow Editing Allocation's Name").setChecked(true);
  Pump();
  EXPECT_TRUE(input.TierNameEdit().isVisibleTo(&input));
  input.TierNameEdit().setText("Bridge to 70");
  input.TierNameEdit().setModified(true);
  emit input.TierNameEdit().editingFinished();
  Pump();
  EXPECT_EQ(input.TierList().item(1)->text().toStdString(), "Bridge to 70");
  EXPECT_EQ(calcs.TierName(1), "Bridge to 70");
  input.ConfigPanel().Box("Allow Editing Allocation's Name").setChecked(false);
  Pump();
  EXPECT_EQ(input.TierList().item(1)->text().toStdString(), "Allocation 2");
}

TEST_F(SplitAnnuityWindow, AVariableTierShowsTheProspectusFooterUntilClosed) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  TfrmNTierAnnuityInput& input = frame.Input();
  Type(input.PrincipalEdit(), "100000");
  EXPECT_TRUE(frame.ProspectusFooter().isHidden());
  input.SelectTier(1);
  Pump();
  input.TierAccumType().setCurrentIndex(ntaatVariable);
  Pump();
  ASSERT_TRUE(frame.Calcs().UsesVariableAnnuity());
  EXPECT_FALSE(frame.ProspectusFooter().isHidden());
  frame.HideProspectusButton().click();
  Pump();
  EXPECT_TRUE(frame.ProspectusFooter().isHidden());
  Type(input.PrincipalEdit(), "120000");
  EXPECT_TRUE(frame.ProspectusFooter().isHidden());

  // A report about variable annuities is enabled by that test alone.
  std::string name;
  std::vector<std::string> both{"Variable", "Surrender"};
  EXPECT_EQ(window->GetEnableReport("NTIER", "", name, both), treTrue);
  std::vector<std::string> surrender{"Surrender"};
  EXPECT_EQ(window->GetEnableReport("NTIER", "", name, surrender), treFalse);
  std::vector<std::string> none;
  EXPECT_EQ(window->GetEnableReport("NTIER", "", name, none), treTrue);
}

TEST_F(SplitAnnuityWindow, TheSettingsPageIsOfferedAndEditsTheDefaults) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Multi-tier Split Annuity"), offered.end());
  TNTierAnnuitySetup* setup = NTierAnnuitySetup();
  ASSERT_NE(setup, nullptr);
  TfrmNTierConfig page;
  page.LoadSettings();
  int changes = 0;
  page.Panel().OnConfigChanged = [&changes] { ++changes; };
  page.LoadSettings();
  EXPECT_EQ(changes, 0);
  page.Panel().Box("Show Start/End Age").click();
  EXPECT_EQ(changes, 1);
  page.SaveSettings();
  EXPECT_TRUE(setup->ShowStartEndAge);

  // "Make Settings Default" on the form stores one client's options.
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  auto& panel = window->Frame().Input().ConfigPanel();
  panel.Box("Show Exclusion Ratio").setChecked(false);
  panel.Box("Allow Editing Allocation's Name").setChecked(true);
  panel.SetAsDefault().click();
  EXPECT_FALSE(setup->ShowExclusionRatio);
  EXPECT_TRUE(setup->EditTiersName);
  EXPECT_TRUE(window->Frame().Calcs().TierConfig().UseCustomTierNames);
}


TEST_F(SplitAnnuityWindow, PrintsFromCalculationsThroughTheReportCentre) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  TfrmNTierAnnuityInput& input = frame.Input();
  TNTierCalcClass& calcs = frame.Calcs();
  Type(input.PrincipalEdit(), "100000");
  ASSERT_FALSE(calcs.CalcError()) << calcs.ErrorMsg();
  frame.Tabs().setCurrentIndex(1);
  Pump();
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto centreOf = [this] {
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  };
  TfrmKIVUPrint* centre = centreOf();
  ASSERT_NE(centre, nullptr);
  std::vector<std::string> listed = ListedReports(*centre);
  // Without a variable annuity or surrender charges: the illustration and its disclosure.
  for (const char* id : {"1309", "1396"}) EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  for (const char* id : {"1311", "1395"}) EXPECT_EQ(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  WaitForPreview(*centre);
  kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
  Pump();

  // A variable second allocation with surrender charges.
  frame.Tabs().setCurrentIndex(0);
  Pump();
  input.SelectTier(1);
  Pump();
  input.SurrenderMethod().setCurrentIndex(ntsfmDecreasingRate);
  Pump();
  input.TierAccumType().setCurrentIndex(ntaatVariable);
  Pump();
  ASSERT_TRUE(calcs.UsesVariableAnnuity());
  ASSERT_TRUE(calcs.HasSurrenderFees());
  frame.Tabs().setCurrentIndex(1);
  Pump();
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  centre = centreOf();
  ASSERT_NE(centre, nullptr);
  listed = ListedReports(*centre);
  for (const char* id : {"1309", "1311", "1395", "1396"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(true);
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  const QString text = PdfText(pdf).simplified();
  // The flow chart printed as a picture.
  const QString images = RunTool("pdfimages", {"-list", pdf});
  EXPECT_GE(images.count("image"), 1) << images.toStdString();
  const TdmNTierCalcs& data = frame.ReportData();
  EXPECT_EQ(data.DetailChartCount(), 2);
  const std::string income = Format("%.0m", {TTier::RoundCents(calcs.Tier(0).PayoutDollar())});
  for (const std::string& phrase :
       {std::string("In this annuity"), std::string("investment strategy, a client will invest $100,000"),
        std::string("Allocation 2"), std::string("Variable"), income, std::string("Surrender Values"),
        std::string("Split Annuity Disclosure"), std::string("Variable Annuities at a 0% Return")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
}


TEST_F(SplitAnnuityWindow, TheRateFindersFillTheTiersRates) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmNTierAnnuityInput& input = window->Frame().Input();
  TNTierCalcClass& calcs = window->Frame().Calcs();
  Type(input.PrincipalEdit(), "100000");
  input.SelectTier(0);
  Pump();
  Type(input.TierYears(), "10");
  input.ShowInterestRateFinder();
  TfrmNTierCalcInterestRate& interest = input.InterestRateFinder();
  EXPECT_EQ(interest.Years(), 10);
  Type(interest.Principal(), "0");
  EXPECT_EQ(interest.Result().text().toStdString(), "N/A");
  EXPECT_FALSE(interest.OK().isEnabled());
  Type(interest.Principal(), "100000");
  Type(interest.MonthlyPayout(), "1110.21");
  EXPECT_EQ(interest.Result().text().toStdString(), "6.1678%");
  ASSERT_TRUE(interest.OK().isEnabled());
  interest.OK().click();
  Pump();
  EXPECT_NEAR(calcs.Tier(0).PayoutROR().AnnualRate(), 0.061678, 0.0000005);

  // With annuity-rate payouts the other finder fills the annuity rate.
  input.ConfigPanel().PayoutMethod().setCurrentIndex(ntpmAnnuityRate);
  Pump();
  EXPECT_TRUE(input.TierAnnuityRate().isVisibleTo(&input));
  input.ShowAnnuityRateFinder();
  TfrmNTierCalcAnnuityRate& annuity = input.AnnuityRateFinder();
  Type(annuity.Principal(), "100000");
  Type(annuity.MonthlyPayout(), "550");
  EXPECT_EQ(annuity.Result().text().toStdString(), "$5.50");
  annuity.OK().click();
  Pump();
  EXPECT_DOUBLE_EQ(calcs.Tier(0).AnnuityRate(), 5.5);
  EXPECT_NEAR(calcs.Tier(0).PayoutDollar(), calcs.Tier(0).StartPrincipal().ToDouble() * 5.5 / 1000, 0.01);
  // The finders' last inputs are kept with the client.
  const std::string text = input.SaveData();
  EXPECT_NE(text.find("[CalcInterestRate]\r\nPrincipal=100000\r\nMonthlyPayment=1110.21"), std::string::npos) << text;
}


TEST_F(SplitAnnuityWindow, TheFlowChartScalesAndGivesTheOverviewPicture) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  Type(frame.Input().PrincipalEdit(), "100000");
  frame.Tabs().setCurrentIndex(1);
  Pump();
  auto* page = dynamic_cast<TframeNTierChartOverview*>(frame.Pages().at(0));
  ASSERT_NE(page, nullptr);
  TFlowChart& chart = page->Chart();
  EXPECT_EQ(chart.NumColumns(), 4);
  EXPECT_EQ(chart.GetColumn(1).LineText[0].Text, "Allocation 1");
  // The captions column, each tier's payout ages and income, the final
  // tier's target, and the growth arrows of the tiers that wait.
  TNTierCalcClass& calcs = frame.Calcs();
  const TFCColumn& captions = chart.GetColumn(0);
  const char* expected[] = {"", "Payout Age", "Pre-Tax Monthly Income", "Percent Non-taxable", "Principal Amount"};
  for (int line = 0; line < 5; ++line) EXPECT_EQ(captions.LineText[line].Text, expected[line]) << line;
  EXPECT_EQ(captions.LineText[5].Text, Format("%.0m", {calcs.DistStartPrincipal()}));
  EXPECT_EQ(captions.Cylinders.size(), 3u);
  const int age = static_cast<int>(calcs.AnnuityStartAge());
  EXPECT_EQ(chart.GetColumn(1).LineText[1].Text, std::to_string(age) + "|" + std::to_string(age + 1) + "|" +
                                                     std::to_string(age + 2) + "|" + std::to_string(age + 3) + "|" +
                                                     std::to_string(age + 4));
  EXPECT_EQ(chart.GetColumn(1).LineText[2].Text, Format("%.0m/mo", {calcs.Tier(0).MonthlyPreTaxIncome()}));
  EXPECT_EQ(chart.GetColumn(1).Cylinders.size(), 1u) << "the first tier pays at once";
  EXPECT_EQ(chart.GetColumn(2).ArrowText, "In 5 Years Grows to...");
  EXPECT_EQ(chart.GetColumn(2).Cylinders.size(), 2u);
  EXPECT_EQ(chart.GetColumn(3).LineText[3].Text, "");
  EXPECT_EQ(chart.GetColumn(3).LineText[4].Text, "Target Amount");
  EXPECT_EQ(chart.GetColumn(3).LineText[5].Text, Format("%.0m", {calcs.Tier(2).FuturePrincipal().ToDouble()}));

  // At scale 2 every margin and font doubles.
  page->RenderImage(QSize(1000, 600), 1);
  const int left1 = chart.GetColumn(0).Left, top1 = chart.GetColumn(0).Top;
  const double font1 = chart.LineFontSize(1, 2);
  page->RenderImage(QSize(2000, 1200), 2);
  EXPECT_EQ(chart.GetColumn(0).Left, 2 * left1);
  EXPECT_EQ(chart.GetColumn(0).Top, 2 * top1);
  EXPECT_DOUBLE_EQ(chart.LineFontSize(1, 2), 2 * font1);

  // The report picture: a bitmap of the picture's rectangle, kept as an artefact.
  TKIVUReportGraphic graphic("NTierOverview", QRect(0, 0, 700, 400));
  ASSERT_TRUE(page->GetReportGraphic(graphic));
  EXPECT_TRUE(graphic.UseBitmap());
  EXPECT_EQ(graphic.Bitmap().size(), QSize(1400, 800));
  QDir().mkpath(ArtifactFolder());
  EXPECT_TRUE(graphic.Bitmap().save(ArtifactFolder() + "/split_annuity_ntier_overview.png"));
  TKIVUReportGraphic other("imgOther", QRect(0, 0, 10, 10));
  EXPECT_FALSE(page->GetReportGraphic(other));
}

TEST(SplitAnnuityFlowChart, ArrowsFollowTheSmallestSlice) {
  QImage image(2000, 1400, QImage::Format_ARGB32_Premultiplied);
  for (const double scale : {1.0, 2.0}) {
    TFlowChart chart;
    chart.SetNumColumns(1);
    ASSERT_EQ(chart.NumColumns(), 2);
    chart.GetColumn(0).AddCylinder(Qt::green, "$1", 0.001).AddCylinder(Qt::green, "$2", 0.999);
    chart.GetColumn(1).AddCylinder(Qt::green, "$1", 0.001);
    {
      QPainter painter(&image);
      chart.Render(painter, QRect(0, 0, static_cast<int>(1000 * scale), static_cast<int>(700 * scale)), scale);
    }
    // A thin slice: one pixel less than it.
    const int thin = std::min(chart.GetColumn(0).Cylinders[0].Height, chart.GetColumn(0).Cylinders[1].Height);
    ASSERT_LT(thin, 37 * scale);
    EXPECT_EQ(chart.ArrowHeight(), thin - 1) << scale;
    // Only tall slices: half the smallest.
    TFlowChart tall;
    tall.GetColumn(0).AddCylinder(Qt::green, "$1", 1);
    tall.GetColumn(1).AddCylinder(Qt::green, "$1", 1);
    {
      QPainter painter(&image);
      tall.Render(painter, QRect(0, 0, static_cast<int>(1000 * scale), static_cast<int>(700 * scale)), scale);
    }
    const int height = tall.GetColumn(0).Cylinders[0].Height;
    ASSERT_GT(height, 74 * scale);
    EXPECT_EQ(tall.ArrowHeight(), height / 2) << scale;
  }
}


TEST_F(SplitAnnuityWindow, TheDebugPageComesWithTheDebugSwitch) {
  SetDebugMode(true);
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  Type(frame.Input().PrincipalEdit(), "100000");
  frame.Tabs().setCurrentIndex(1);
  Pump();
  SetDebugMode(false);
  ASSERT_EQ(frame.CalcPages().count(), 4);
  EXPECT_EQ(frame.CalcPages().tabText(3).toStdString(), "Debug");
  auto* debug = dynamic_cast<TframeNTierDebug*>(frame.Pages().at(3));
  ASSERT_NE(debug, nullptr);
  // A tab per tier; a burst of requests rebuilds once, 100 ms after the last.
  debug->UpdateDisplay();
  debug->UpdateDisplay();
  EXPECT_TRUE(debug->UpdateTimer().IsRunning());
  debug->UpdateTimer().Tick();
  ASSERT_EQ(debug->Tiers().count(), frame.Calcs().TierCount());
  EXPECT_EQ(debug->Tiers().tabText(0).toStdString(), frame.Calcs().Tier(0).TierName());
  // Annual rows first; monthly ones on request: 60 paying, then 60 growing
  // and 60 paying, then 120 growing.
  EXPECT_EQ(debug->TierGrid(0)->gridModel()->rowCount(), frame.Calcs().Tier(0).TierYears().Count());
  debug->MonthlyValues().setChecked(true);
  debug->RebuildGrids();
  EXPECT_EQ(debug->TierGrid(0)->gridModel()->rowCount() + debug->TierGrid(1)->gridModel()->rowCount() +
                debug->TierGrid(2)->gridModel()->rowCount(),
            60 + 120 + 120);
  // The first tier pays at once: its after-tax incomes add up in the footer.
  const kui::GridColumns& columns = debug->TierGrid(0)->columns();
  bool summed = false;
  for (int c = 0; c < columns.count(); ++c)
    if (columns[c].Caption == "After-Tax Income") summed = columns[c].Footer.has_value();
  EXPECT_TRUE(summed);
  // "Save to Excel" writes the tab shown.
  const QString file = ArtifactFolder() + "/split_annuity_tier.xlsx";
  QDir().mkpath(ArtifactFolder());
  QFile::remove(file);
  kui::ScriptedDialogs saveAs;
  saveAs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, file});
  debug->SaveToExcel();
  EXPECT_TRUE(saveAs.allAnswered());
  EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SplitAnnuityWindow, TheGraphicalChartAndTheGridShowTheVariableTiersAtZeroOnRequest) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TframeNTierAnnuity& frame = window->Frame();
  TNTierCalcClass& calcs = frame.Calcs();
  Type(frame.Input().PrincipalEdit(), "100000");
  frame.Tabs().setCurrentIndex(1);
  Pump();
  auto* chart = dynamic_cast<TframeNTierChartYears*>(frame.Pages().at(1));
  auto* grid = dynamic_cast<TframeNTierCalcGridOverview*>(frame.Pages().at(2));
  ASSERT_TRUE(chart && grid);
  // Without a variable tier there is nothing to switch.
  ASSERT_FALSE(calcs.UsesVariableAnnuity());
  chart->UpdateDisplay();
  grid->UpdateDisplay();
  EXPECT_TRUE(chart->CalculationType().isHidden());
  EXPECT_TRUE(grid->DisplayType().isHidden());
  // Details: a balance area per tier with a balance, an income bar per tier
  // with income, the accumulated income line; simple mode: three series.
  int balances = 0, incomes = 0;
  for (int t = 0; t < calcs.TierCount(); ++t) {
    balances += calcs.Tier(t).TierYears().HasBalance() ? 1 : 0;
    incomes += calcs.Tier(t).TierYears().HasIncome() ? 1 : 0;
  }
  EXPECT_EQ(chart->ChartView().chart().SeriesCount(), balances + incomes + 1);
  chart->SimpleMode().setChecked(true);
  EXPECT_EQ(chart->ChartView().chart().SeriesCount(), 3);
  chart->AccumIncome().setChecked(false);
  EXPECT_EQ(chart->ChartView().chart().SeriesCount(), 2);
  // The grid: the year band and one band per tier, fees and cash values on request.
  const int columns = grid->Grid().columns().count();
  grid->ShowFees().setChecked(true);
  grid->ShowCashValue().setChecked(true);
  EXPECT_GE(grid->Grid().columns().count(), columns);
  EXPECT_EQ(grid->Grid().gridModel()->rowCount(), calcs.Years().Count());

  // A variable second tier: the switch shows; the 0 % view and a print of the
  // zero-return picture give the rates back.
  calcs.Tier(1).AccumAnnuityType = ntaatVariable;
  calcs.UpdateCalc();
  ASSERT_TRUE(calcs.UsesVariableAnnuity());
  const double rate = calcs.Tier(1).AccumROR();
  ASSERT_GT(rate, 0);
  const double balance = calcs.Years()[calcs.Years().Count() / 2].Balance;
  chart->UpdateDisplay();
  EXPECT_FALSE(chart->CalculationType().isHidden());
  chart->ZeroRORs().setChecked(true);
  EXPECT_DOUBLE_EQ(calcs.Tier(1).AccumROR(), rate);
  grid->UpdateDisplay();
  EXPECT_FALSE(grid->DisplayType().isHidden());
  grid->DisplayType().setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(calcs.Tier(1).AccumROR(), rate);
  EXPECT_DOUBLE_EQ(calcs.Years()[calcs.Years().Count() / 2].Balance, balance);
  chart->ZeroRORs().setChecked(false);
  TKIVUReportGraphic picture("imgLiveNTierDetail", QRect(0, 0, 600, 400));
  ASSERT_TRUE(chart->GetReportGraphic(picture, true));
  EXPECT_FALSE(picture.GraphicIsEmpty());
  EXPECT_DOUBLE_EQ(calcs.Tier(1).AccumROR(), rate);
}


TEST_F(SplitAnnuityWindow, SurrenderFeesAndADelayedStartAreEnteredOnTheForm) {
  TfrmCalcNTierAnnuity* window = Open();
  ASSERT_NE(window, nullptr);
  TfrmNTierAnnuityInput& input = window->Frame().Input();
  TNTierCalcClass& calcs = window->Frame().Calcs();
  Type(input.PrincipalEdit(), "100000");
  input.SelectTier(1);
  Pump();
  input.SurrenderMethod().setCurrentIndex(ntsfmCommaText);
  Pump();
  EXPECT_TRUE(input.SurrenderList().isVisibleTo(&input));
  Type(input.SurrenderYears(), "3");
  input.SurrenderList().setText("8, 6 4");
  input.SurrenderList().setModified(true);
  emit input.SurrenderList().editingFinished();
  Pump();
  EXPECT_EQ(calcs.Tier(1).AccumSurrender.CommaText(), "8,6,4");
  ASSERT_FALSE(calcs.CalcError()) << calcs.ErrorMsg();
  EXPECT_TRUE(calcs.HasSurrenderFees());
  // A list that does not match its years stops the calculation with the schedule's message.
  Type(input.SurrenderYears(), "4");
  EXPECT_EQ(calcs.ErrorMsg(),
            "In Allocation 2 the number of years for surrender fee (4) does not match the number of items in the "
            "comma-separated values list (3).");
  EXPECT_FALSE(window->Frame().Tabs().isTabEnabled(1));
  Type(input.SurrenderYears(), "3");
  Type(input.AccumFeePercent(), "1");
  EXPECT_DOUBLE_EQ(calcs.Tier(1).AccumFeePercent(), 0.01);

  // The distribution start group comes with the delayed-payment option.
  EXPECT_FALSE(input.StartGroup().isVisibleTo(&input));
  input.ConfigPanel().Box("Allow Delay of Payments from Initial Allocation").setChecked(true);
  Pump();
  EXPECT_TRUE(input.StartGroup().isVisibleTo(&input));
  input.AnnuitiesStart().setCurrentIndex(ntastFutureAge);
  Pump();
  Type(input.StartAge(), "70");
  EXPECT_EQ(calcs.StartMethod(), ntastFutureAge);
  EXPECT_EQ(calcs.StartAge(), 70);
  EXPECT_GT(calcs.StartDeferredMonths(), 12);
  ASSERT_FALSE(calcs.CalcError()) << calcs.ErrorMsg();
  EXPECT_LT(calcs.Years()[0].YearNu, 0);
}

}  // namespace
}  // namespace kivu
