// The Taxation input and result pages through the program: with the start-up
// registration and a client database on the embedded engine, choosing "Tax
// Wise Distribution Strategy" on the Setup page adds the "Taxation" tab and the
// Calculations page's "Taxation" page; the input page's values are saved and
// read back by a new window; the result page opens on its first sub-page and
// hands the report its graphics; another tax method removes both again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QToolButton>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/retire_tax_tables_setup.h"
#include "gap/input/pages/taxation_input_page.h"
#include "gap/results/pages/taxation_chart_pages.h"
#include "gap/results/pages/taxation_page.h"
#include "model/tax/tax_table_models.h"
#include "reports/engine/report_graphics.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/track_bar.h"
#include "ui/setup_pages/setup_retire_tax_tables.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTaxationPages : public GapWindowSession {
protected:
  static bool TabShown(TfrmGapAnalysis& aGap, const QString& aCaption) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == aCaption) return tabs.isPageVisible(i);
    return false;
  }
  static TframeFederalCalcs* ShowCalculations(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
    Pump();
    return aGap.ActiveCalcsPage();
  }
  static void ChooseTaxMethod(TfrmGapAnalysis& aGap, bool aTaxWise) {
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(aGap);
    ASSERT_NE(setup, nullptr);
    (aTaxWise ? setup->lrbIncomeModelTaxWise() : setup->lrbIncomeModelTaxNeutral())->click();
    Pump();
  }
  // A value typed into the editor and the editor left.
  static void Enter(QDoubleSpinBox& aEditor, double aValue) {
    aEditor.setFocus();
    aEditor.setValue(aValue);
    emit aEditor.editingFinished();
    Pump();
  }
  static bool HasMessage(const TframeBaseAdvPension& aPage, const std::string& aText) {
    for (int i = 0; i < aPage.ErrorMsgs().Count(); ++i)
      if (aPage.ErrorMsgs().Items(i)->Description() == aText) return true;
    return false;
  }
  static std::vector<double> PreviewRates(const TframeFedTaxation& aPage) {
    std::vector<double> rates;
    for (const TTaxPreviewRow& row : aPage.PreviewData().Rows()) rates.push_back(row.Rate);
    return rates;
  }
};

TEST_F(GapTaxationPages, TheTaxWiseMethodAddsBothPagesWhichKeepTheirValues) {
  {
    TfrmGapAnalysis* gap = OpenJaneAndWalter();
    ASSERT_NE(gap, nullptr);
    ChooseTaxMethod(*gap, false);
    EXPECT_FALSE(TabShown(*gap, "Taxation"));
    ChooseTaxMethod(*gap, true);
    ASSERT_TRUE(TabShown(*gap, "Taxation"));
    TframeFedTaxation* page = ShowPage<TframeFedTaxation>(*gap);
    ASSERT_NE(page, nullptr);

    // The 2026 single table without deductions or inflation shows the
    // published bounds.
    page->rbtnFedTaxMethodInternal()->click();
    Choose(*page->dbicbFedTaxInternalModel(), 42);
    Enter(*page->dbcurFedDeduct(), 0);
    gap->PenData()->dsqPension().FieldByName("PreRetireInflation").SetAsFloat(0);
    page->dbtkbTaxFactorRate()->setValue(5);
    Pump();
    {
      ScopedFixedClock clock(EncodeDate(2026, 6, 15));
      page->RefreshPreview();
      const std::vector<TTaxPreviewRow>& rows = page->PreviewData().Rows();
      ASSERT_GE(rows.size(), 3u);
      EXPECT_EQ(rows[0].High, Currency(12400));
      EXPECT_EQ(rows[1].High, Currency(50400));
      EXPECT_TRUE(rows.back().Unbounded);
      EXPECT_EQ(page->PreviewData().GetValue(static_cast<int>(rows.size()) - 1, 1).AsString(), "N/A");
      // Position 5 is no adjustment.
      EXPECT_FALSE(page->dbtkbTaxFactorYear()->isEnabled());
      EXPECT_FALSE(page->dbchkTaxWiseAdjTaxDistThresholdWithFactor()->isEnabled());
      EXPECT_FALSE(page->lcbShowAdjForTaxFactor()->isEnabled());
      EXPECT_EQ(PreviewRates(*page), (std::vector<double>{10, 12, 22, 24, 32, 35, 37}));
      // Position 10: 150 %.
      page->dbtkbTaxFactorRate()->setValue(10);
      Pump();
      EXPECT_EQ(page->dbtkbTaxFactorRate()->OnGetPositionHint(10), "150%");
      EXPECT_EQ(page->lliTaxFactorRateVaule()->text(), "[150%]");
      EXPECT_TRUE(page->dbtkbTaxFactorYear()->isEnabled());
      ASSERT_TRUE(page->lcbShowAdjForTaxFactor()->isChecked());
      EXPECT_EQ(PreviewRates(*page), (std::vector<double>{15, 18, 33, 36, 48, 52.5, 55.5}));
    }

    // The state list's edit button asks for the tax-table settings with the chosen table.
    TSetupRetireTaxTables* tables = GetRetireTaxTablesConfig();
    ASSERT_NE(tables, nullptr);
    TCustomTaxTableModel* fed = tables->FederalTables().Add();
    fed->SetName("Our federal");
    fed->TaxTableTiers().Add(Currency(20000), 10);
    fed->TaxTableTiers().Add(Currency(0), 20);
    TCustomTaxTableModel* st = tables->StateTables().Add();
    st->SetName("Our state");
    st->TaxTableTiers().Add(Currency(0), 5);
    page->SetupChanged({scdRetireTaxTables});
    page->rbtnStateTaxMethodCustom()->click();
    Choose(*page->dbicbStateTaxCustomModel(), st->ID());
    std::vector<std::pair<std::string, std::string>> requests;
    auto window = page->OnEditSetup;
    page->OnEditSetup = [&requests](TframeBaseAdvPension*, const std::string& aName, const std::string& aDetails) {
      requests.emplace_back(aName, aDetails);
    };
    page->btnEditStateCustomModel()->click();
    page->OnEditSetup = window;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, TfrmSetupRetireTaxTables::ClassCalculatorName());
    EXPECT_EQ(requests[0].second, std::to_string(st->ID()));

    // A custom federal table deleted in the settings.
    page->rbtnFedTaxMethodCustom()->click();
    Choose(*page->dbicbFedTaxCustomModel(), fed->ID());
    EXPECT_FALSE(HasMessage(*page, "No custom federal tax model selected."));
    const auto fedID = fed->ID();  // the table goes with its deletion
    tables->FederalTables().Delete(tables->FederalTables().IndexByID(fedID));
    fed = nullptr;
    page->SetupChanged({scdRetireTaxTables});
    Pump();
    EXPECT_EQ(page->dbicbFedTaxCustomModel()->findData(fedID), -1);
    EXPECT_TRUE(HasMessage(*page, "No custom federal tax model selected."));
    page->rbtnFedTaxMethodInternal()->click();
    page->rbtnStateTaxMethodNone()->click();
    Pump();

    Enter(*page->dbcurFedDeduct(), 12000);
    Enter(*page->dbcurMarginalTaxBracket(), 24);
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(TabShown(*gap, "Taxation"));
  TframeFedTaxation* page = ShowPage<TframeFedTaxation>(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->dbcurFedDeduct()->value(), 12000);
  EXPECT_EQ(page->dbcurMarginalTaxBracket()->value(), 24);
  EXPECT_EQ(page->dbtkbTaxFactorRate()->value(), 10);
  EXPECT_EQ(page->dbicbFedTaxInternalModel()->currentData().toInt(), 42);
  EXPECT_TRUE(page->rbtnStateTaxMethodNone()->isChecked());

  // The Calculations page lists the result page and opens it on the first sub-page.
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(ResultPageListed(*calcs, "Taxation"));
  calcs->SelectLinkByCaption("Taxation");
  Pump();
  auto* taxation = dynamic_cast<TframeTaxation*>(calcs->ActiveCalculator());
  ASSERT_NE(taxation, nullptr);
  EXPECT_EQ(taxation->TaxFrames().size(), 9u);
  EXPECT_NE(dynamic_cast<TframeTaxYearlyTaxBrackets*>(taxation->ActiveFrame()), nullptr);
  EXPECT_FALSE(taxation->Dirty());
  // The tax figures of the household: taxes are paid in retirement.
  TframeIncomeVsTaxationbyYear* byYear = nullptr;
  for (const auto& f : taxation->TaxFrames())
    if (auto* p = dynamic_cast<TframeIncomeVsTaxationbyYear*>(f.get())) byYear = p;
  ASSERT_NE(byYear, nullptr);
  ASSERT_EQ(byYear->Model().size(), 2u);
  double taxes = 0;
  for (const TTaxChartPoint& p : byYear->Model()[1].Points) taxes += p.Value;
  EXPECT_GT(taxes, 0);

  // Report templates reach the graphics through the window.
  TKIVUReportGraphics graphics;
  graphics.Add("TaxInfo_ShortfallBracket", QRect(0, 0, 500, 300));
  graphics.Add("TaxInfo_AddSavings_ByActType", QRect(0, 0, 500, 300));
  graphics.Add("Unknown_ShortfallBracket", QRect(0, 0, 500, 300));
  gap->GetReportGraphics(graphics);
  EXPECT_FALSE(graphics.Items(0).GraphicIsEmpty());
  EXPECT_FALSE(graphics.Items(1).GraphicIsEmpty());
  EXPECT_TRUE(graphics.Items(2).GraphicIsEmpty());

  // Another tax method removes both.
  ChooseTaxMethod(*gap, false);
  EXPECT_FALSE(TabShown(*gap, "Taxation"));
  calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  calcs->UpdateControls();
  Pump();
  EXPECT_FALSE(ResultPageListed(*calcs, "Taxation"));
  FMaster->CloseChildren();
  Pump();
}

// The Taxation report: offered to a tax-wise couple and printing the
// sub-pages' charts as pictures, the additional savings in both views; not
// offered once the analysis is tax-neutral.
TEST_F(GapTaxationPages, TheTaxationReportIsOfferedOnlyForATaxWiseAnalysis) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  ChooseTaxMethod(*gap, false);
  ChooseTaxMethod(*gap, true);
  ASSERT_TRUE(TabShown(*gap, "Taxation"));
  FMaster->SaveData(false);
  Pump();
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1481"), listed.end());
  PreviewOnly(*centre, "1481");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1481"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  // "pdfimages -list": two header lines, then one line per picture (page,
  // number, type, width, height, …); the charts are the wide ones.
  const QString list = RunTool("pdfimages", {"-list", pdf});
  int charts = 0;
  for (const QString& line : list.split('\n', Qt::SkipEmptyParts).mid(2)) {
    const QStringList columns = line.simplified().split(' ');
    if (columns.size() > 4 && columns[3].toInt() >= 400) ++charts;
  }
  EXPECT_EQ(charts, 9) << list.toStdString();
  EXPECT_TRUE(PdfText(pdf).contains("Taxation"));

  // Opened again on the stored tax-wise analysis the report is offered.
  FMaster->BackstageView().CloseView();
  FMaster->CloseChildren();
  Pump();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_TRUE(TabShown(*gap, "Taxation"));
  centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1481"), listed.end());

  ChooseTaxMethod(*gap, false);
  centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1481"), listed.end());
}

}  // namespace
}  // namespace kivu
