// The Life Insurance Analysis and Tax Deferral calculators as a new user
// meets them: the program's own first start on the embedded database, each
// opened from the program list on the default client, edited, saved and
// opened again.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>

#include "calculators/life_insurance/life_ins_needs_frame.h"
#include "calculators/life_insurance/life_insurance_window.h"
#include "calculators/tax_deferral/model/tax_deferral_setup.h"
#include "calculators/tax_deferral/model/tax_product_comparison.h"
#include "calculators/tax_deferral/record/tax_deferral_print.h"
#include "calculators/tax_deferral/tax_deferral_window.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "settings/config.h"
#include "ui/charts/chart.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class CalculatorPrograms : public GapWindowSession {
protected:
  // The program list's caption may be the short name, so the action is found by its window's class.
  template <class TWindow>
  TWindow* Open(const QString& aName) {
    QAction* action = FMaster->ProgramAction(TWindow::Class());
    EXPECT_NE(action, nullptr) << aName.toStdString();
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20; ++i) {
      for (QWidget* child : FMaster->Mdi().Children())
        if (auto* window = qobject_cast<TWindow*>(child)) return window;
      Pump(1);
    }
    return nullptr;
  }
  static void SetSpin(kui::SpinEdit& aSpin, double aValue) {
    aSpin.SetValue(aValue);
    emit aSpin.valueChanged();
    Pump();
  }
};

TEST_F(CalculatorPrograms, TheProgramListOffersBothWithTheirIcons) {
  for (const TCalculateFormClass* program : {&TfrmLifeInsuranceNeeds::Class(), &TfrmChildTaxDeferral::Class()}) {
    QAction* action = FMaster->ProgramAction(*program);
    ASSERT_NE(action, nullptr) << program->ClassName();
    EXPECT_FALSE(action->icon().isNull()) << program->ClassName();
    EXPECT_TRUE(action->text().toStdString() == program->ClassGetName() ||
                action->text().toStdString() == program->ClassGetShortName())
        << action->text().toStdString();
  }
  EXPECT_EQ(TfrmLifeInsuranceNeeds::Class().ClassKeyTip(), "LI");
  EXPECT_EQ(TfrmChildTaxDeferral::Class().ClassKeyTip(), "T");
  for (int size : {16, 32, 48, 64, 128}) {
    EXPECT_FALSE(TfrmLifeInsuranceNeeds::Class().ClassGetPNG(size).isNull());
    EXPECT_FALSE(TfrmChildTaxDeferral::Class().ClassGetPNG(size).isNull());
  }
  // The tax deferral settings are a settings object of the program.
  EXPECT_NE(GetConfig()->Get<TTaxDeferralSetup>("TaxDeferral"), nullptr);
}

TEST_F(CalculatorPrograms, LifeInsuranceOpensWithTheDefaultsAndKeepsWhatIsSaved) {
  auto* window = Open<TfrmLifeInsuranceNeeds>("Life Insurance Analysis");
  ASSERT_NE(window, nullptr);
  TframeLifeInsNeeds& frame = window->Frame();
  // A client without a row: 4 %, 60,000 for 5 years rising 3 %, no children.
  EXPECT_DOUBLE_EQ(frame.edtROR()->Value().value_or(-1), 4.0);
  EXPECT_EQ(frame.curIncome()->Value().value_or(Currency()), Currency(60000));
  EXPECT_TRUE(frame.CollegePersons().empty());
  EXPECT_FALSE(frame.lblNoChildren()->isHidden());
  EXPECT_EQ(frame.lblTotal()->text(), "$294,286");
  EXPECT_FALSE(window->DataChanged());

  // Two children; the first gets a cost, then the count goes down and up.
  SetSpin(*frame.spnChildren(), 2);
  ASSERT_EQ(frame.CollegePersons().size(), 2u);
  EXPECT_EQ(frame.CollegePersons()[1]->Name(), "Child #2");
  Type(*frame.CollegePersons()[1]->curCurrentCosts(), "15000");
  SetSpin(*frame.spnChildren(), 1);
  ASSERT_EQ(frame.CollegePersons().size(), 1u);
  SetSpin(*frame.spnChildren(), 2);
  ASSERT_EQ(frame.CollegePersons().size(), 2u);
  EXPECT_EQ(frame.CollegePersons()[1]->Name(), "Child #2");
  EXPECT_EQ(frame.CollegePersons()[1]->curCurrentCosts()->Value().value_or(Currency(-1)), Currency(0));

  // A child born last year is taken as typed.
  const int lastYear = YearOf(Date()) - 1;
  TCollegeFundingPerson& child = *frame.CollegePersons()[0];
  Type(*child.dteDOB(), QString("6/15/%1").arg(lastYear));
  EXPECT_EQ(child.dteDOB()->Value(), std::optional<TDateTime>(EncodeDate(lastYear, 6, 15)));
  Type(*child.curCurrentCosts(), "20000");
  Type(*frame.curFuneralCosts(), "12000");
  EXPECT_NE(child.InsNeededLbl()->text(), "N/A");
  EXPECT_TRUE(window->DataChanged());
  const QString total = frame.lblTotal()->text();
  EXPECT_NE(total, "$294,286");

  FMaster->SaveData(false);
  Pump();
  window->close();
  Pump();
  auto* again = Open<TfrmLifeInsuranceNeeds>("Life Insurance Analysis");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Frame().lblTotal()->text(), total);
  ASSERT_EQ(again->Frame().CollegePersons().size(), 2u);
  EXPECT_EQ(again->Frame().CollegePersons()[0]->dteDOB()->Value(),
            std::optional<TDateTime>(EncodeDate(lastYear, 6, 15)));
  EXPECT_EQ(again->Frame().curFuneralCosts()->Value().value_or(Currency()), Currency(12000));
  EXPECT_FALSE(again->DataChanged());
}

TEST_F(CalculatorPrograms, TaxDeferralOpensOnTheDefaultsAndItsMenuKeepsOneAccount) {
  auto* window = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(window, nullptr);
  // 250 a month for 25 years at 6 %, 25 % tax before and after.
  EXPECT_EQ(window->FinalValueLabel(2)->text(), "$126,804");
  EXPECT_EQ(window->FinalValueLabel(3)->text(), "$126,804");
  EXPECT_EQ(window->Grid()->gridModel()->recordCount(), 25);
  EXPECT_TRUE(window->DataChanged());  // the new row waits for the save

  TTaxDeferralSetup& setup = *GetConfig()->Get<TTaxDeferralSetup>("TaxDeferral");
  setup.ShowAfterTaxAct = setup.ShowTaxDeferredGrowthAct = setup.ShowTaxFreeGrowthAct = setup.ShowTaxDeferred = false;
  // Opening the menu with none shown switches the after-tax account on.
  emit window->QuickConfigMenu()->aboutToShow();
  EXPECT_TRUE(setup.ShowAfterTaxAct);
  EXPECT_TRUE(window->ShowAction(0)->isChecked());
  EXPECT_FALSE(window->ShowAction(0)->isEnabled());
  // A second account shown: both may be hidden again; hidden, the last is held.
  window->ShowAction(3)->trigger();
  EXPECT_TRUE(setup.ShowTaxDeferred);
  EXPECT_TRUE(window->ShowAction(0)->isEnabled());
  window->ShowAction(0)->trigger();
  EXPECT_FALSE(setup.ShowAfterTaxAct);
  EXPECT_FALSE(window->ShowAction(3)->isEnabled());
  EXPECT_TRUE(window->Grid()->isColumnHidden(1));
  EXPECT_FALSE(window->Grid()->isColumnHidden(7));
  EXPECT_TRUE(window->Grid()->bandedHeader()->bandRect(window->AccountBand(0)).isEmpty());
  EXPECT_FALSE(window->Grid()->bandedHeader()->bandRect(window->AccountBand(3)).isEmpty());

  // Accumulated deposits change the deposit columns and the report's
  // deposit sub-header together.
  window->AccumDepositsAction()->trigger();
  EXPECT_EQ(window->Grid()->columns()[7].Caption, "Accumulated Pre-Tax Deposits");
  EXPECT_EQ(window->Grid()->gridModel()->displayText(1, 7), "$6,000");
  ASSERT_TRUE(window->PreparePrint());
  EXPECT_EQ(window->PrintData()->DepositSubHeader(), "Accum. Deposits");
  window->AnnualDepositsAction()->trigger();
  EXPECT_EQ(window->Grid()->columns()[7].Caption, "Annual Pre-Tax Deposits");
  EXPECT_EQ(window->Grid()->gridModel()->displayText(1, 7), "$3,000");
  window->PreparePrint();
  EXPECT_EQ(window->PrintData()->DepositSubHeader(), "Annual Deposits");

  // A new deposit, saved and read back.
  Type(*window->DepositAmountEdit(), "300");
  EXPECT_DOUBLE_EQ(window->Calcs().DepValue(), 300);
  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(window->DataChanged());
  window->close();
  Pump();
  auto* again = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(again, nullptr);
  EXPECT_DOUBLE_EQ(again->Calcs().DepValue(), 300);
  EXPECT_FALSE(again->DataChanged());
  setup = TTaxDeferralSetup();
}

// The year grid: a year band and one band per account, each caption two
// lines high over a deposit and a "Balance" column.
TEST_F(CalculatorPrograms, TaxDeferralYearGridHasTwoLineAccountBands) {
  auto* window = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(window, nullptr);
  kui::GridView& grid = *window->Grid();
  kui::BandedHeaderView& header = *grid.bandedHeader();
  EXPECT_EQ(window->AccountBand(1)->caption(), "After-Tax Investment &\r Tax Deferred Growth");
  EXPECT_EQ(header.bandLines(), 2);
  EXPECT_GE(header.bandRowHeight(), 2 * header.fontMetrics().height());
  EXPECT_EQ(header.sizeHint().height(), header.bandRowHeight() + header.rowHeight());
  EXPECT_EQ(grid.columns()[2].Caption, "Balance");
  EXPECT_EQ(grid.gridModel()->displayText(0, 0), "1");
  EXPECT_EQ(grid.gridModel()->displayText(24, 0), "25");

}

// After every resize the year band keeps 40 and the shown account bands
// share the rest of the grid's width equally, however many are shown.
TEST_F(CalculatorPrograms, TaxDeferralShownBandsShareTheWidthAfterAResize) {
  auto* window = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(window, nullptr);
  kui::GridView& grid = *window->Grid();
  const auto bandWidth = [&grid](const kui::GridBand& aBand) {
    int width = 0;
    for (const kui::GridColumn* column : aBand.columns()) width += grid.columnWidth(column->Index());
    return width;
  };
  const auto expectShared = [&](const char* aWhen) {
    std::vector<int> widths;
    for (int a = 0; a < 4; ++a)
      if (window->AccountBand(a)->isShown()) widths.push_back(bandWidth(*window->AccountBand(a)));
    ASSERT_FALSE(widths.empty()) << aWhen;
    const int shared = (grid.viewport()->width() - 40) / static_cast<int>(widths.size());
    EXPECT_EQ(bandWidth(*window->AccountBand(-1)), 40) << aWhen;
    for (int width : widths) EXPECT_EQ(width, std::max(40, shared)) << aWhen;
  };
  for (const QSize size : {QSize(1300, 800), QSize(900, 700)}) {
    window->resize(size);
    Pump();
    expectShared("all four shown");
  }
  // One account band fewer or more: the rest share the room again.
  const int before = grid.viewport()->width();
  emit window->QuickConfigMenu()->aboutToShow();
  const bool shownBefore = window->AccountBand(1)->isShown();
  window->ShowAction(1)->trigger();
  Pump();
  ASSERT_NE(window->AccountBand(1)->isShown(), shownBefore);
  window->resize(1300, 800);
  Pump();
  EXPECT_NE(grid.viewport()->width(), before);
  expectShared("one band more or fewer");
  emit window->QuickConfigMenu()->aboutToShow();
  window->ShowAction(1)->trigger();
  Pump();
  EXPECT_EQ(window->AccountBand(1)->isShown(), shownBefore);
}

// The notation wraps within the result panel's client area, taken again
// after the panel was resized.
TEST_F(CalculatorPrograms, TaxDeferralNotationTakesTheResultPanelsWidth) {
  auto* window = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(window, nullptr);
  QLabel& notation = *window->NotationLabel();
  QWidget& panel = *notation.parentWidget();
  for (const QSize size : {QSize(1300, 800), QSize(1000, 700), QSize(1200, 760)}) {
    window->resize(size);
    Pump();
    const int room = panel.layout()->contentsRect().width();
    ASSERT_GT(room, 250);
    EXPECT_EQ(notation.maximumWidth(), room) << size.width();
    EXPECT_EQ(notation.width(), room) << size.width();
    // Wrapped to that width: all of the text shows.
    EXPECT_GE(notation.height(), notation.heightForWidth(room)) << size.width();
  }
}

// On paper the bar chart keeps a bottom margin of 10 in the print colours;
// the chart on screen keeps its own look.
TEST_F(CalculatorPrograms, TaxDeferralBarChartPrintsWithABottomMargin) {
  auto* window = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(window, nullptr);
  auto* view = window->findChild<kui::charts::ChartView*>("chtAfterTax");
  ASSERT_NE(view, nullptr);
  kui::charts::Chart& chart = view->chart();
  const QSize size(480, 320);
  TKIVUReportGraphics graphics;
  TKIVUReportGraphic& graphic =
      graphics.Add(std::make_unique<TKIVUReportGraphic>("imgTaxDeferralBarChart", QRect(QPoint(0, 0), size)));
  graphic.SetUseBitmap(true);
  window->GetReportGraphics(graphics);
  ASSERT_FALSE(graphic.GraphicIsEmpty());
  const auto printed = [&chart, &size](int aBottom) {
    return chart.ToBitmap(size, false, [aBottom](kui::charts::Chart& aChart) {
      TChartConfig::ConfigureChartColors(cctPrinting, aChart);
      aChart.Style().Margins.Bottom = aBottom;
    });
  };
  EXPECT_EQ(graphic.Bitmap(), printed(10));
  EXPECT_NE(graphic.Bitmap(), printed(0));
  EXPECT_EQ(chart.Style().Margins, kui::charts::ChartMargins{});
}

// A print request from each window lists its reports in the report centre;
// printed to PDF, they show the totals the windows show.
TEST_F(CalculatorPrograms, LifeInsurancePrintsItsReportWithTheShownTotal) {
  auto* life = Open<TfrmLifeInsuranceNeeds>("Life Insurance Analysis");
  ASSERT_NE(life, nullptr);
  Type(*life->Frame().curFuneralCosts(), "8000");
  const QString total = life->Frame().lblTotal()->text();
  ASSERT_FALSE(total.isEmpty());
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1317"), listed.end());
  EXPECT_EQ(CheckedReports(*centre), std::vector<std::string>{"1317"});
  WaitForPreview(*centre);
  QString text = PdfText(PrintToPdf(*centre));
  for (const QString& phrase : {QString("Life Insurance Needed"), QString("Funeral Costs $8,000"),
                                QString("Total Recommended Insurance ") + total})
    EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
}

TEST_F(CalculatorPrograms, TaxDeferralPrintsItsReportsWithTheShownValues) {
  auto* tax = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(tax, nullptr);
  const QString taxFree = tax->FinalValueLabel(2)->text();
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> taxListed = ListedReports(*centre);
  for (const char* id : {"1318", "1319"})
    EXPECT_NE(std::find(taxListed.begin(), taxListed.end(), id), taxListed.end()) << id;
  EXPECT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1318", "1319"}));
  WaitForPreview(*centre);
  const QString text = PdfText(PrintToPdf(*centre));
  for (const QString& phrase : {QString("Savings Comparison"), QString("Growth of the Accounts"),
                                QString("After-Tax Investment & Tax Free Growth ") + taxFree})
    EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
  // Both charts printed as pictures that keep their texts: their titles.
  for (const char* phrase : {"Hypothetical Account Values After Taxation", "Hypothetical Growth of the Accounts"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
}

// The report centre forgets the reports of a window that has closed: a print
// request from the next window lists only its own, and nothing reaches back
// into the closed one.
TEST_F(CalculatorPrograms, APrintAfterTheLastPrintedWindowClosedListsOnlyTheNewWindowsReports) {
  auto* life = Open<TfrmLifeInsuranceNeeds>("Life Insurance Analysis");
  ASSERT_NE(life, nullptr);
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(CheckedReports(*centre), std::vector<std::string>{"1317"});
  WaitForPreview(*centre);
  kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
  Pump();
  life->close();
  Pump(20);
  auto* tax = Open<TfrmChildTaxDeferral>("Tax Deferral");
  ASSERT_NE(tax, nullptr);
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1317"), listed.end());
  EXPECT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1318", "1319"}));
  WaitForPreview(*centre);
  const QString text = PdfText(PrintToPdf(*centre));
  EXPECT_TRUE(text.contains("Savings Comparison")) << text.toStdString();
}

}  // namespace
}  // namespace kivu
