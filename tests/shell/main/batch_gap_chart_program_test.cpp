// The Batch Processing program's retirement gap analysis of a client and the
// spouse ("Include Spouse") in the real main window, printed through the
// report centre to one PDF: each participant's pages carry the retirement
// income chart with its legend, axis titles and "K" labels as text, and the
// spouse's pages her own name and figures, as the engine calculated them
// for her and as her records hold them.
#include <QCheckBox>
#include <QLocale>
#include <QRadioButton>
#include <cmath>

#include "calculators/batch/charts/bp_chart_builder.h"
#include "calculators/batch/charts/bp_chart_picture.h"
#include "calculators/batch/model/bg_phrases.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/record/bp_printing_dm.h"
#include "datamodules/kivu_configs_dm.h"
#include "reports/engine/report_graphics.h"
#include "shared/text_utils.h"
#include "shell/main/batch_processing_session.h"

namespace kivu::test {
namespace {

// What the engine held for one participant when her chart was asked for.
struct TChartedParticipant {
  TBPParticipantPerson Person = bppClient;
  QString Name, CurrPercent, GrossPay;
  QStringList Legend, LeftLabels;
};

class BatchGapChartProgram : public BatchProcessingSession {
protected:
  // One household: the client and a spouse with her own pay, contribution
  // and balance, both far from retirement.
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = 0;
    options.GroupCount = 1;
    options.EmployerCount = 1;
    TFixedBatchClient household;
    household.Firstname = "Dana";
    household.Lastname = "Rivers";
    household.Client = {EncodeDate(1975, 4, 10), 2400, 60000, 5, 1};
    household.SpouseName = "Lena";
    household.Spouse = TFixedBatchPerson{EncodeDate(1979, 9, 2), 3100, 85000, 8, 1};
    options.FixedClients.push_back(household);
    return options;
  }
  void TearDown() override {
    RegisterBPChartPictures();
    BatchProcessingSession::TearDown();
  }
  // The installed picture source, noting each gap chart's participant.
  void WatchGapCharts(TfrmChildBatchPaycheck& aWindow) {
    SetDefaultBPPictureSource([this, &aWindow](const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic) {
      const bool drawn = DrawBPChartPicture(aRequest, aGraphic);
      if (!drawn || !SameText(aGraphic.ChartName(), kImgLiveGap)) return drawn;
      TChartedParticipant seen;
      seen.Person = aRequest.Person;
      report::Pipeline& data = aWindow.Engine().BPPrinting().Pipeline(bpplGapData);
      seen.Name = QString::fromStdString(data.GetFieldValue("ClientName").ToString());
      seen.CurrPercent = QString::fromStdString(data.GetFieldValue("CurrPercent").ToString());
      TGapPaycheckValues& rows = aRequest.Client->GapValues().Paychecks().Values();
      if (rows.Count() > 0) seen.GrossPay = QString::fromStdString(rows.Items(0)->Current);
      auto chart = BuildBPGapChart(aRequest.Client->GapValues(), *aRequest.GapLayout, false);
      chart->ToMetafile(aGraphic.Rect().size());  // laid out as printed
      for (int s = 0; s < chart->SeriesCount(); ++s) seen.Legend << chart->SeriesAt(s).Title;
      seen.LeftLabels = chart->AxisLabels(kui::charts::AxisId::Left);
      Charted.push_back(seen);
      return drawn;
    });
  }
  // The chosen gap layout with its chart in annual incomes.
  static void ChartAnnualIncomes(TfrmChildBatchPaycheck& aWindow) {
    TBatchGapReportLayout layout(aWindow.icbBatchGapConfigs()->currentData().toInt(),
                                 aWindow.icbBatchGapConfigs()->currentText().toStdString());
    GetKIVUConfigsDM().LoadConfig(layout);
    layout.ChartOptions().RetireIncomeType = bgritAnnual;
    GetKIVUConfigsDM().SaveConfig(tcitBatchGap, layout);
  }
  // A pay per check as the paycheck rows print it.
  static QString Money(double aAmount) {
    return "$" + QLocale(QLocale::English).toString(static_cast<qlonglong>(std::llround(aAmount)));
  }
  static QString Percent(double aPercent) { return QString::number(aPercent) + "%"; }
  std::vector<TChartedParticipant> Charted;
};

TEST_F(BatchGapChartProgram, ClientAndSpouseEachPrintTheirOwnChartAndFiguresToOnePdf) {
  const TGeneratedClient& household = Population.Clients.at(0);
  ASSERT_EQ(household.Persons.size(), 2u);
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbGapAnalysis()->click();
  window->lcbIncludeContribAnalysisWithGap()->setChecked(false);
  window->lcbIncludeSpouse()->setChecked(true);
  window->PrintConfig().SetClientsPerFileMethod(bprocManyPerFile);
  window->PrintConfig().SetReportsPerFile(10);
  ChartAnnualIncomes(*window);
  window->RefreshCounts();
  Pump(10);
  ASSERT_EQ(window->SelectedProcessType(), bptGap);
  ASSERT_EQ(window->PaycheckCount(), 2) << "the client and the spouse";
  WatchGapCharts(*window);
  TfrmKIVUPrint* centre = RequestPrint(*window);
  ASSERT_NE(centre, nullptr);
  CheckOnly(*centre, "1523");
  const QString folder = EmptyFolder("BatchGapCharts");
  Charted.clear();  // the preview's charts
  PrintToPdfIn(*centre, folder, "Household.pdf");
  ASSERT_EQ(PdfFiles(folder), QStringList{"Household.pdf"});
  const QString text = PdfText(folder + "/Household.pdf");

  ASSERT_EQ(Charted.size(), 2u) << text.toStdString();
  EXPECT_EQ(Charted[0].Person, bppClient);
  EXPECT_EQ(Charted[1].Person, bppSpouse);
  EXPECT_TRUE(Charted[0].Name.startsWith(QString::fromStdString(household.Firstname)));
  EXPECT_TRUE(Charted[1].Name.startsWith(QString::fromStdString(household.SpouseName)));
  const qsizetype spouseStarts = text.indexOf(Charted[1].Name + " ");
  ASSERT_GT(spouseStarts, 0) << text.toStdString();
  const QString pages[] = {text.left(spouseStarts), text.mid(spouseStarts)};
  for (int i = 0; i < 2; ++i) {
    const TChartedParticipant& who = Charted[static_cast<std::size_t>(i)];
    const TGeneratedPerson& records = household.Persons[static_cast<std::size_t>(i)];
    const QString& page = pages[i];
    SCOPED_TRACE(who.Name.toStdString());
    // Her own figures: as the engine calculated them and as her records hold them.
    EXPECT_TRUE(page.contains(who.Name)) << page.toStdString();
    EXPECT_TRUE(page.contains("Current contribution: " + who.CurrPercent)) << page.toStdString();
    EXPECT_EQ(who.CurrPercent, Percent(records.TSAPercent + records.RothTSAPercent));
    EXPECT_TRUE(page.contains(who.GrossPay)) << page.toStdString();
    EXPECT_EQ(who.GrossPay, Money(records.Income));
    // Her chart, its texts as text.
    EXPECT_TRUE(page.contains("1. Your Retirement Income")) << page.toStdString();
    ASSERT_FALSE(who.Legend.isEmpty());
    for (const QString& title : who.Legend) EXPECT_TRUE(page.contains(title)) << title.toStdString();
    ASSERT_FALSE(who.LeftLabels.isEmpty());
    for (const QString& label : who.LeftLabels) {
      if (label != "$0") EXPECT_TRUE(label.endsWith("K")) << label.toStdString() << " (annual incomes)";
      EXPECT_TRUE(page.contains(label)) << label.toStdString() << ": " << page.toStdString();
    }
    for (const char* key : {"AnnualIncome", "AgeInRetirement"})
      EXPECT_TRUE(page.contains(QString::fromStdString(BatchPhrase(kGeneralBook, key)))) << key;
  }
}

}  // namespace
}  // namespace kivu::test
