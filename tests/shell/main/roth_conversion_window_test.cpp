// The Roth conversion calculator as the adviser meets it: opened from the
// main window's program list on the embedded database, recalculated once
// after a burst of edits, its options, pages and record.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QToolButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTreeWidget>

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "calculators/roth_conversion/model/roth_conversion_record.h"
#include "calculators/roth_conversion/model/roth_conversion_setup.h"
#include "calculators/roth_conversion/roth_conversion_window.h"
#include "calculators/roth_conversion/roth_overview_report.h"
#include "calculators/roth_conversion/roth_result_pages.h"
#include "calculators/rmd/rmd_calculator_window.h"
#include "db/access/db_access.h"
#include "db/access/transaction_runner.h"
#include "model/tax/federal_tax_tables.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/editors.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/messages.h"
#include "ui/framework/track_bar.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class RothConversionWindow : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    setup = &RothConversionSetup();
    saved = *setup;
    // Each case starts from a client without a record.
    TDBAccess& db = GetMasterDM().DBAccess();
    RunInTransaction(db, false, [&](TDBTransaction* aTx) {
      db.DeleteRecord(aTx, "RothConversionInfo", "Client_Id", GetMasterDM().ClientID());
    });
  }
  void TearDown() override {
    setup->ShowTaxesPaidBy = saved.ShowTaxesPaidBy;
    setup->ShowConvertBonus = saved.ShowConvertBonus;
    setup->AllowFedAGITaxation = saved.AllowFedAGITaxation;
    GapWindowSession::TearDown();
  }
  QAction* ProgramAction() { return FMaster->ProgramAction(TfrmCalcRothConversion::Class()); }
  template <class T>
  T* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<T*>(child)) return w;
    return nullptr;
  }
  TfrmCalcRothConversion* Open() {
    QAction* action = ProgramAction();
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find<TfrmCalcRothConversion>(); ++i) Pump(1);
    return Find<TfrmCalcRothConversion>();
  }
  void SetClientDOB(TDateTime aDOB) {
    TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
    client.Edit();
    client.FieldByName("DOB").SetAsDateTime(aDOB);
    FMaster->SaveData(false);
    Pump();
  }
  void StoreRecord(const TRothConversionValues& aValues) {
    SaveRothConversionText(GetMasterDM().DBAccess(), GetMasterDM().ClientID(), aValues.ToText());
  }
  // Typed and left without the event loop running in between: a burst.
  static void TypeNoWait(kui::ValueEdit& aEditor, const QString& aText) {
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
  }
  static void Settle() {
    QTest::qWait(TfrmCalcRothConversion::kRecalcDelayMs * 8);
    Pump();
  }
  ScopedFixedClock FClock{EncodeDate(2026, 3, 15)};
  TSetupRothConversion* setup = nullptr;
  TSetupRothConversion saved;
};

TEST_F(RothConversionWindow, OpensFromTheProgramListOnTheClientAndConverts) {
  SetClientDOB(EncodeDate(1971, 3, 1));
  ASSERT_NE(ProgramAction(), nullptr);
  EXPECT_TRUE(ProgramAction()->isEnabled());
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->dteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1971, 3, 1)));
  // A new client: 100,000 converted at once, 25 % on the conversion when
  // the AGI path is off.
  ASSERT_TRUE(rc->chkAllowFedAGI()->isChecked());
  rc->chkAllowFedAGI()->setChecked(false);
  Pump();
  EXPECT_FALSE(setup->AllowFedAGITaxation);
  EXPECT_EQ(rc->Calc().TaxMethod, ratmAvgTaxRate);
  const TRothConversionResults& r = rc->Calc().Results();
  EXPECT_TRUE(rc->Calc().Errors().empty());
  EXPECT_EQ(r.ConvertedRoth, Currency(100000));
  EXPECT_EQ(r.ConvertedTaxesToday, Currency(25000));
  EXPECT_TRUE(rc->FullyConverted());
  // The window as the adviser sees it, kept with the test run.
  QDir().mkpath(ArtifactFolder());
  FMaster->resize(1400, 900);
  Pump();
  EXPECT_TRUE(FMaster->grab().save(ArtifactFolder() + "/roth_conversion_window.png"));
  // The comparison as a banded grid: row captions, then "Comparison of
  // Values" over today's and the future values, the totals in its footer.
  kui::GridView& overview = *rc->Pages().Overview();
  ASSERT_NE(overview.gridModel(), nullptr);
  EXPECT_EQ(overview.gridModel()->rowCount(), 4);
  EXPECT_EQ(overview.gridModel()->displayText(3, 0).toStdString(), "Roth");
  EXPECT_EQ(overview.gridModel()->displayText(3, 2).toStdString(), "$100,000");
  const struct {
    QStringList Path;
    QStringList Columns;
  } bands[] = {{{"Comparison of Values", "Current Values"}, {"Pre-Conversion", "Converted Values"}},
               {{"Comparison of Values", "Future Values"}, {"Non-Converted", "Converted"}}};
  for (const auto& band : bands) {
    const kui::GridBand* found = overview.bandByPath(band.Path);
    ASSERT_NE(found, nullptr) << band.Path.join(" / ").toStdString();
    QStringList captions;
    for (const kui::GridColumn* column : found->columns()) captions << column->Caption;
    EXPECT_EQ(captions, band.Columns);
  }
  EXPECT_TRUE(overview.footerVisible());
  EXPECT_EQ(overview.footerText(0).toStdString(), "");
  EXPECT_EQ(overview.footerText(1).toStdString(), "$125,000");
  EXPECT_EQ(overview.footerText(2).toStdString(), Format("%.0m", {r.TotalConverted}));
  EXPECT_EQ(overview.footerText(3).toStdString(), Format("%.0m", {r.TotalFutureNonConvert - r.FutureNonConvertTaxes}));
  EXPECT_EQ(overview.footerText(4).toStdString(), Format("%.0m", {r.TotalFutureConverted}));

  // A problem replaces the results with its message.
  Type(*rc->curNonDeductBalance(), "200000");
  Settle();
  EXPECT_FALSE(rc->grpError()->isHidden());
  EXPECT_TRUE(rc->tabResults()->isHidden());
  EXPECT_EQ(rc->lblError()->text().toStdString(),
            "The non-deductible balance of the IRA cannot be greater than the balance of the IRA.");
  Type(*rc->curNonDeductBalance(), "0");
  Settle();
  EXPECT_TRUE(rc->grpError()->isHidden());

  // The comparison rows go to the clipboard (a debug-mode button).
  rc->btnCopyGrid()->click();
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("\tComparison of Values\t\t\t\n\tCurrent Values\t\tFuture Values\t\n"
                                "\tPre-Conversion\tConverted Values\tNon-Converted\tConverted\n"))
      << copied.toStdString();
  EXPECT_TRUE(copied.contains("Roth\tN/A\t$100,000\tN/A\t")) << copied.toStdString();

  // A birth date typed here is the client's: it goes into the client's row.
  Type(*rc->dteDOB(), "3/1/1966");
  Settle();
  EXPECT_EQ(GetMasterDM().dsqClient().FieldByName("DOB").AsDateTime(), EncodeDate(1966, 3, 1));
  EXPECT_EQ(rc->Calc().DOB(), EncodeDate(1966, 3, 1));

  // Saved with the client: one row holding the inputs.
  Type(*rc->curActValue(), "250000");
  Settle();
  EXPECT_TRUE(rc->DataChanged());
  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(rc->DataChanged());
  const TRothConversionValues back = TRothConversionValues::FromText(
      LoadRothConversionText(GetMasterDM().DBAccess(), GetMasterDM().ClientID()), 0, 0);
  EXPECT_EQ(back.ActValue, Currency(250000));
}

TEST_F(RothConversionWindow, ABurstOfEditsRecalculatesOnceAfterTheLast) {
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  Settle();
  const int before = rc->RecalcCount();
  TypeNoWait(*rc->curActValue(), "120000");
  TypeNoWait(*rc->spnGrowthYears(), "20");
  TypeNoWait(*rc->curIRAROR(), "6");
  EXPECT_EQ(rc->RecalcCount(), before);
  EXPECT_TRUE(rc->RecalcTimer()->IsRunning());
  Settle();
  EXPECT_EQ(rc->RecalcCount(), before + 1);
  EXPECT_EQ(rc->Calc().IRABalance, Currency(120000));
  EXPECT_EQ(rc->Calc().GrowthYears, 20);
  EXPECT_EQ(rc->Calc().IRAROR, 6);

  // The track bar and its edit show one value.
  rc->tbrPayoutTaxRate()->setValue(30);
  EXPECT_EQ(rc->edtPayoutTaxRate()->Value(), std::optional<double>(30));
  Type(*rc->edtPayoutTaxRate(), "12");
  EXPECT_EQ(rc->tbrPayoutTaxRate()->value(), 12);
  Settle();
  EXPECT_EQ(rc->Calc().PayoutTaxRate, 12);

  // Closed while a recalculation waits: nothing runs afterwards.
  // Saved, so that closing asks nothing, with the quiet period running.
  TypeNoWait(*rc->curActValue(), "130000");
  FMaster->SaveData(false);
  ASSERT_FALSE(rc->DataChanged());
  ASSERT_TRUE(rc->RecalcTimer()->IsRunning());
  QPointer<TfrmCalcRothConversion> gone(rc);
  rc->close();
  Settle();
  EXPECT_TRUE(gone.isNull());
}

TEST_F(RothConversionWindow, TheOptionsDecideThePayerAndTheTaxMethod) {
  TRothConversionValues stored;
  stored.PayTaxWithDist = 1;
  stored.KnownAGI = true;
  stored.ConversionBracket = 30;
  StoreRecord(stored);
  setup->ShowTaxesPaidBy = false;
  setup->AllowFedAGITaxation = false;
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  // A stored payer of 1 has no effect, and the single bracket is used.
  EXPECT_EQ(rc->icbTaxesPaidBy()->currentData().toInt(), 1);
  EXPECT_EQ(rc->Calc().TaxesPaidBy, rctpbNonQualified);
  EXPECT_TRUE(rc->chkAGIKnown()->isChecked());
  EXPECT_EQ(rc->Calc().TaxMethod, ratmAvgTaxRate);
  EXPECT_EQ(rc->Calc().Results().ConvertedTaxesToday, Currency(30000));

  // Offering the choice pays from the distribution: no outside money.
  rc->chkShowTaxesPaidBy()->setChecked(true);
  Pump();
  EXPECT_TRUE(setup->ShowTaxesPaidBy);
  EXPECT_EQ(rc->Calc().TaxesPaidBy, rctpbIRADist);
  kui::charts::Chart& chart = rc->Pages().Chart()->chart();
  ASSERT_EQ(chart.SeriesAt(1).Title, "Non-Qualified");
  EXPECT_FALSE(chart.SeriesAt(1).Visible);
  EXPECT_FALSE(rc->Pages().YearGrid()->columns()[3].Visible);
  EXPECT_FALSE(rc->Pages().YearGrid()->columns()[8].Visible);
  EXPECT_TRUE(rc->Pages().YearGrid()->columns()[9].Visible);
  EXPECT_EQ(rc->Pages().Overview()->gridModel()->displayText(1, 1).toStdString(), "N/A");
  // The full view leaves the results alone on the window.
  rc->btnFullView()->click();
  Pump();
  EXPECT_TRUE(rc->Pages().Overview()->isHidden());
  EXPECT_TRUE(rc->curActValue()->isHidden() || !rc->curActValue()->isVisibleTo(rc));
  rc->btnFullView()->click();
  Pump();
  EXPECT_FALSE(rc->Pages().Overview()->isHidden());
  EXPECT_TRUE(rc->curActValue()->isVisibleTo(rc));
  // With the AGI offered and known, the brackets of the chosen table.
  rc->chkAllowFedAGI()->setChecked(true);
  Pump();
  EXPECT_EQ(rc->Calc().TaxMethod, ratmAGI);
}

TEST_F(RothConversionWindow, PagesQuestionsGridAndTheStoryboardNotes) {
  TRothConversionValues stored;
  stored.Method = 2;  // a yearly amount too small to empty the IRA
  stored.AnnualAmount = Currency(1000);
  stored.GrowthYears = 5;
  StoreRecord(stored);
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  EXPECT_FALSE(rc->FullyConverted());
  std::string name;
  std::vector<std::string> storyboard{"Storyboard"}, plain;
  EXPECT_EQ(rc->GetEnableReport("RothConversion", "", name, storyboard), treFalse);
  EXPECT_EQ(rc->GetEnableReport("rothconversion", "", name, plain), treTrue);
  EXPECT_EQ(rc->GetEnableReport("RMD", "", name, plain), treFalse);

  TRothResultPages& pages = rc->Pages();
  pages.LayoutStoryboard(false, QSize(800, 600));
  EXPECT_FALSE(pages.StoryConvertNote()->isHidden());
  EXPECT_TRUE(pages.StorySizeNote()->isHidden());
  EXPECT_EQ(pages.StoryNoteHeader()->text(), "Note:");
  pages.LayoutStoryboard(true, QSize(649, 600));
  EXPECT_TRUE(pages.StoryConvertNote()->isHidden());
  EXPECT_FALSE(pages.StorySizeNote()->isHidden());
  EXPECT_EQ(pages.StoryNoteHeader()->text(), "Note:");
  EXPECT_EQ(pages.StorySizeNote()->text().toStdString(),
            "Image size must be at least 650 x 450. (The current size is 649 x 600). Clicking the \"Full Screen\" "
            "Icon at the Top/Right May Resolve the Issue");
  pages.LayoutStoryboard(false, QSize(649, 600));
  EXPECT_EQ(pages.StoryNoteHeader()->text(), "Notes:");
  pages.LayoutStoryboard(true, QSize(800, 600));
  EXPECT_TRUE(pages.StoryProblem()->isHidden());

  QTreeWidget& questions = *pages.Questions();
  ASSERT_EQ(questions.topLevelItemCount(), 9);
  EXPECT_EQ(questions.topLevelItem(0)->text(1), "\rWho qualifies for Roth conversion?");
  const QString sixth = questions.topLevelItem(5)->child(0)->text(1);
  EXPECT_TRUE(sixth.contains("turns 73") && sixth.contains("75")) << sixth.toStdString();

  // Outside debug mode: yearly rows in whole dollars, even when monthly
  // values and pennies are asked for.
  kui::GridView& grid = *pages.YearGrid();
  pages.SetGridOptions(true, true, true);
  kui::GridModel& rows = *grid.gridModel();
  EXPECT_EQ(rows.rowCount(), rc->Calc().Years().Count());
  EXPECT_EQ(rows.displayText(2, 0).toStdString(), rc->Calc().Years()[2]->Caption());
  EXPECT_EQ(rows.displayText(0, 1).toStdString(), "$100,000");
  for (int r = 0; r < rows.rowCount(); ++r)
    for (int c = 1; c < grid.columns().count(); ++c)
      EXPECT_FALSE(rows.displayText(r, c).contains('.')) << r << "," << c;
  // The amounts converted each January add up in the footer.
  Currency converted;
  for (const TRothAnalysisTime* row : rc->Calc().Years()) converted += row->Convert().IRAConverted;
  EXPECT_EQ(grid.footerText(5).toStdString(), Format("$%s", {FormatFloat("#,##0", converted.ToDouble())}));
  EXPECT_EQ(grid.footerText(1).toStdString(), "");
}

TEST_F(RothConversionWindow, ADateOfBirthChangedElsewhereIsUsedOnActivation) {
  SetClientDOB(EncodeDate(1960, 5, 1));
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->Calc().DOB(), EncodeDate(1960, 5, 1));
  // The RMD calculator comes to the top and the birth date changes there.
  QAction* rmd = FMaster->ProgramAction(TfrmRMDCalculator::Class());
  ASSERT_NE(rmd, nullptr);
  rmd->trigger();
  for (int i = 0; i < 20 && !Find<TfrmRMDCalculator>(); ++i) Pump(1);
  ASSERT_NE(Find<TfrmRMDCalculator>(), nullptr);
  SetClientDOB(EncodeDate(1958, 8, 1));
  const int before = rc->RecalcCount();
  FMaster->Mdi().Activate(rc);
  Pump();
  EXPECT_EQ(rc->dteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1958, 8, 1)));
  EXPECT_EQ(rc->Calc().DOB(), EncodeDate(1958, 8, 1));
  EXPECT_EQ(rc->RecalcCount(), before + 1);
}

TEST_F(RothConversionWindow, PrintsTheReportsOfAFullConversion) {
  SetClientDOB(EncodeDate(1971, 3, 1));
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  ASSERT_TRUE(rc->FullyConverted());
  const TRothConversionResults r = rc->Calc().Results();
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  TfrmKIVUPrint* centre =
      FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1312", "1314", "1370", "1371"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  for (TReportTreeNode* report : centre->Tree().LeafReportRows())
    report->SetChecked(report->ReportID() == "1312" || report->ReportID() == "1371");
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const std::string converted = Format("%.0m", {r.TotalFutureConverted});
  const std::string notConverted = Format("%.0m", {r.TotalFutureNonConvert - r.FutureNonConvertTaxes});
  for (const std::string& phrase :
       {std::string("Roth Conversion Analysis"), std::string("Total Account Values"), converted, notConverted,
        std::string("Comparison of Options"), std::string("Roth Conversion Disclosure"),
        std::string("Values are hypothetical and for illustration purposes only."),
        // The window's chart, printed as a picture that keeps its texts.
        std::string("Account Balance"), std::string("Roth IRA")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
}

// The share of pixels that are not white in a picture, sampled.
double InkShare(const QImage& aImage) {
  int inked = 0, all = 0;
  for (int y = 0; y < aImage.height(); y += 2)
    for (int x = 0; x < aImage.width(); x += 2, ++all) inked += (aImage.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  return all ? static_cast<double>(inked) / all : 0;
}

TEST_F(RothConversionWindow, TheStoryboardIsShownOnItsPageAndPrintedInItsReport) {
  SetClientDOB(EncodeDate(1971, 3, 1));
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  ASSERT_TRUE(rc->FullyConverted());
  TRothResultPages& pages = rc->Pages();
  // The drawing holds the model's values after the calculation.
  TRothOverviewReport& story = pages.Storyboard();
  EXPECT_TRUE(story.isHidden());
  EXPECT_EQ(story.DataPoints().Value(TRothDataPoints::PretaxIRA), rc->Calc().IRABalance);
  EXPECT_EQ(story.DataPoints().Value(TRothDataPoints::RothAccountFuture), rc->Calc().Results().FutureConvertRoth);
  EXPECT_EQ(story.DataPoints().Value(TRothDataPoints::Years), Currency(rc->Calc().GrowthYears));

  pages.LayoutStoryboard(true, QSize(900, 600));
  ASSERT_FALSE(pages.StoryImage()->isHidden());
  const QPixmap shown = pages.StoryImage()->pixmap();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), QSize(900, 600));
  EXPECT_GT(InkShare(shown.toImage()), 0.05);
  // Too small an area shows the note and no picture.
  pages.LayoutStoryboard(true, QSize(600, 600));
  EXPECT_TRUE(pages.StoryImage()->isHidden());
  EXPECT_TRUE(pages.StoryImage()->pixmap().isNull());

  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  TfrmKIVUPrint* centre =
      FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(report->ReportID() == "1370");
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf).simplified();
  for (const char* phrase : {"Roth Conversion Storyboard", "Without conversion, after tax:", "With conversion:"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(phrase))) << phrase << "\n" << text.toStdString();
  // The storyboard printed as a 3 : 2 picture with its drawing on it.
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  RunTool("pdfimages", {"-png", pdf, out.filePath("img")});
  QImage largest;
  for (const QString& file : QDir(out.path()).entryList({"img*.png"}, QDir::Files)) {
    const QImage image(out.filePath(file));
    if (image.width() * image.height() > largest.width() * largest.height()) largest = image;
  }
  ASSERT_FALSE(largest.isNull()) << RunTool("pdfimages", {"-list", pdf}).toStdString();
  EXPECT_GE(largest.width(), 700);
  EXPECT_NEAR(static_cast<double>(largest.width()) / largest.height(), 1.5, 0.02);
  EXPECT_GT(InkShare(largest), 0.05);
}

TEST_F(RothConversionWindow, APartialConversionIsPrintedWithoutTheStoryboard) {
  TRothConversionValues stored;
  stored.Method = 2;
  stored.AnnualAmount = Currency(1000);
  StoreRecord(stored);
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  ASSERT_FALSE(rc->FullyConverted());
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  TfrmKIVUPrint* centre =
      FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1312", "1314", "1371"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1370"), listed.end());
}

TEST_F(RothConversionWindow, ARecordTooLargeToReadIsReportedAndKept) {
  const std::string huge(kRothConversionMaxRecordText + 1, 'x');
  SaveRothConversionText(GetMasterDM().DBAccess(), GetMasterDM().ClientID(), huge);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  ProgramAction()->trigger();
  for (int i = 0; i < 10; ++i) Pump(1);
  EXPECT_TRUE(dialogs.allAnswered());
  EXPECT_EQ(Find<TfrmCalcRothConversion>(), nullptr);
  EXPECT_EQ(LoadRothConversionText(GetMasterDM().DBAccess(), GetMasterDM().ClientID()), huge);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// $100,000 converted at once on an AGI of $100,000, the 2026 single table
// (Rev. Proc. 2025-32), no increases: the brackets apply to taxable income,
// the AGI less the 16,100 standard deduction.
//  Before: 83,900: 1,240 + 12 % of 38,000 (4,560) + 22 % of 33,500 (7,370)
//   = 13,170.
//  After: 183,900: 1,240 + 4,560 + 22 % of 55,300 (12,166) + 24 % of 78,200
//   (18,768) = 36,734.
//  The conversion's tax: 36,734 - 13,170 = 23,564 (not 23,886, the tax of
//  the AGI itself).
TEST_F(RothConversionWindow, TheConversionIsTaxedOnTaxableIncome) {
  SetClientDOB(EncodeDate(1971, 3, 1));
  TRothConversionValues stored;
  stored.KnownAGI = true;
  stored.FedTaxTableID = kFederal2026SingleClass.ID();
  stored.AGI = 100000;
  stored.AGICOLA = 0;
  stored.TierCOLA = 0;
  stored.StateTaxBracket = 0;
  StoreRecord(stored);
  setup->AllowFedAGITaxation = true;
  TfrmCalcRothConversion* rc = Open();
  ASSERT_NE(rc, nullptr);
  Settle();
  ASSERT_EQ(rc->Calc().TaxMethod, ratmAGI);
  ASSERT_EQ(rc->Calc().FedTaxTblID, kFederal2026SingleClass.ID());
  EXPECT_TRUE(rc->Calc().Errors().empty());
  EXPECT_EQ(rc->Calc().StandardDeduction(0), Currency(16100));
  EXPECT_EQ(rc->Calc().TaxableIncome(0), Currency(83900));
  EXPECT_EQ(rc->Calc().Results().ConvertedTaxesToday, Currency(23564));

  // The analysis report says the tax is figured on the AGI less the deduction.
  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  TfrmKIVUPrint* centre =
      FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(report->ReportID() == "1312");
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf).simplified();
  for (const char* phrase : {"Standard Deduction $16,100", "AGI less the Standard Deduction", "$83,900"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
}

}  // namespace
}  // namespace kivu
