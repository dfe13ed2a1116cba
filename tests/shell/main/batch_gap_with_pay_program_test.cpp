// The Batch Processing window's "Retirement Gap Analysis with Contribution
// Analysis" in the real main window: an under-funded and an over-funded
// client of a group printed to PDF, one file each, through the report
// centre. Each file shows the figures the run found for its client: the
// "Quick Max" column's dollars (a year of them make the deferral limit with
// the catch-up of the client's age), the proposed contribution the gap
// solver found, and for the over-funded client the footnote of the change
// the funding loop made to his data.
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "calculators/batch/model/bg_funding_changes.h"
#include "calculators/batch/model/bg_gap_paychecks.h"
#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "datamodules/kivu_configs_dm.h"
#include "model/contrib/contrib_limit_tables.h"
#include "settings/config.h"
#include "shell/main/batch_processing_session.h"

namespace kivu::test {
namespace {

constexpr int kYear = 2026;

// What the run found for one client, read off the engine once the client's
// contribution-analysis rows are built.
struct TClientFigures {
  bool FullyFunded = false;
  int ErrorType = 0;
  double CurrentPercent = 0, ProposedPercent = 0;
  std::string Notation;
  // The pre-tax dollars of the "Quick Max" column and the percent of the
  // "Current" one, as their rows hold them.
  std::string QuickMaxDollars, CurrentPercentText;
  // The column header row's texts, one per contribution column.
  std::vector<std::string> ColumnTexts;
  int PayPerYear = 0;
  double EOYAge = 0;
};

double MoneyOf(const QString& aText) {
  QString digits = aText;
  digits.remove(QRegularExpression("[^0-9.\\-]"));
  return digits.toDouble();
}

// The column of the given kind, -1 without one.
int ColumnOf(TBPClient& aClient, TBPPaycheckType aType) {
  int i = 0;
  for (const TPaycheckContribColumn* column : aClient.Columns()) {
    if (column->CheckType() == aType) return i;
    ++i;
  }
  return -1;
}

// The pre-tax contribution's texts in a column (none without it): the row
// labelled "<fund> Contribution" and the unlabelled row after it (percent
// and dollars, in the layout's order), those not empty.
std::vector<std::string> PreTaxTexts(TBPClient& aClient, int aColumn) {
  std::vector<std::string> texts;
  if (aColumn < 0) return texts;
  const TBPPaycheckRecords& rows = aClient.PaycheckFields();
  for (int i = 0; i < rows.Count(); ++i) {
    const std::string& label = rows.Items(i)->StdText;
    if (label.size() < 13 || label.compare(label.size() - 13, 13, " Contribution") != 0 ||
        label.rfind("Employer", 0) == 0)
      continue;
    for (int k = i; k < std::min(i + 2, rows.Count()); ++k) {
      const TBPPaycheckRecord* row = rows.Items(k);
      if (k > i && !row->StdText.empty()) break;
      if (row->Values().Count() <= aColumn) continue;
      const std::string& text = row->Values().Items(aColumn)->Text;
      if (!text.empty()) texts.push_back(text);
    }
    break;
  }
  return texts;
}

TClientFigures FiguresOf(TBPClient& aClient) {
  TClientFigures f;
  const TBatchGapValues& gap = aClient.GapValues();
  f.FullyFunded = gap.FullyFunded();
  f.ErrorType = gap.ErrorType;
  f.CurrentPercent = gap.Paychecks().Current().TotalContribPercent();
  f.ProposedPercent = gap.Paychecks().Proposed().TotalContribPercent();
  f.Notation = gap.DataChanges().Notation();
  f.PayPerYear = aClient.PayPerYear;
  f.EOYAge = aClient.EOYAge();
  for (const TBPPaycheckRecord* row : aClient.PaycheckFields())
    if (row->RecordType == prtColumnHeader) {
      for (const TBPPaycheckFieldValue* value : row->Values()) f.ColumnTexts.push_back(value->Text);
      break;
    }
  for (const std::string& text : PreTaxTexts(aClient, ColumnOf(aClient, bpptMax)))
    if (text[0] == '$') f.QuickMaxDollars = text;
  for (const std::string& text : PreTaxTexts(aClient, ColumnOf(aClient, bpptCurrent)))
    if (text.back() == '%') f.CurrentPercentText = text;
  return f;
}

class BatchGapWithPayProgram : public BatchProcessingSession {
protected:
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = 0;
    options.GroupCount = 1;
    options.EmployerCount = 1;
    // 3 % of 3,000 a check with 20,000 saved at 45 falls short; 10 % of
    // 4,000 with 2.5 million saved at 55 is more than enough.
    TFixedBatchClient under;
    under.Firstname = "Uma";
    under.Lastname = "Underwood";
    under.Client = {EncodeDate(1981, 3, 10), 3000, 20000, 3, 1};
    TFixedBatchClient over;
    over.Firstname = "Otto";
    over.Lastname = "Overby";
    over.Client = {EncodeDate(1971, 5, 20), 4000, 2500000, 10, 1};
    options.FixedClients = {under, over};
    return options;
  }
  // The chosen gap layout lets an over-funded participant retire a year
  // earlier (down to 60) and notes the change, as the adviser sets it in
  // the layout's funding options.
  static void LetOverFundedClientsRetireEarlier(TfrmChildBatchPaycheck& aWindow) {
    TBatchGapReportLayout layout(aWindow.icbBatchGapConfigs()->currentData().toInt(),
                                 aWindow.icbBatchGapConfigs()->currentText().toStdString());
    GetKIVUConfigsDM().LoadConfig(layout);
    TBGFundingChangeOptions& changes = layout.FundingChangeOptions();
    changes.HasThresholds = true;
    changes.MinRelativeValue = 1;
    changes.AllowAdjScenario = true;
    changes.NotateChanges = true;
    changes.OverFundedChanges().Clear();
    changes.OverFundedChanges().Add(bgffcRetireAge, 1, 60);
    GetKIVUConfigsDM().SaveConfig(tcitBatchGap, layout);
  }
};

TEST_F(BatchGapWithPayProgram, AnUnderAndAnOverFundedClientPrintTheirQuickMaxProposalAndChange) {
  ScopedFixedClock clock(EncodeDate(kYear, 6, 15) + 0.5);
  // Dollars to the cent, so a year of "Quick Max" checks can be summed.
  GetConfig()->Get<TBPPrintingConfig>("BP_PRINTING")->ShowPaycheckPennies = true;
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbGapAnalysis()->click();
  window->lcbIncludeContribAnalysisWithGap()->click();
  ASSERT_EQ(window->SelectedProcessType(), bptGapWithPay);
  window->lrbGroup()->click();
  window->SetGroupIDs(Population.GroupIds);
  window->PrintConfig().SetClientsPerFileMethod(bprocOnePerFile);
  LetOverFundedClientsRetireEarlier(*window);
  Pump(10);
  ASSERT_EQ(window->PaycheckCount(), 2);

  // The run calculates each client as it would; its figures are kept.
  std::map<int, TClientFigures> found;  // by client id
  TdmBatchPaycheck& engine = window->Engine();
  engine.SetClientSteps({nullptr,
                         [&](TBPClient& aClient, TPaycheck& aPaycheck) {
                           engine.CalculateBatchClient(aClient, aPaycheck);
                           found[aClient.KIVU_ID] = FiguresOf(aClient);
                         },
                         nullptr});
  TfrmKIVUPrint* centre = RequestPrint(*window);
  ASSERT_NE(centre, nullptr);
  // Both analyses are offered with their disclosures; none of them is a
  // default of the window (its defaults are the participant benchmark's).
  EXPECT_EQ(ListedReports(*centre), (std::vector<std::string>{"1521", "1522", "1523", "1524"}));
  for (TReportTreeNode* report : centre->Tree().LeafReportRows())
    report->SetChecked(report->ReportID() == "1521" || report->ReportID() == "1523");
  const QString folder = EmptyFolder("GapWithPay");
  PrintToPdfIn(*centre, folder);
  const QStringList files = PdfFiles(folder);
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
  ASSERT_EQ(found.size(), 2u);

  for (const TGeneratedClient& client : Population.Clients) {
    SCOPED_TRACE(client.Lastname);
    const auto file = std::find_if(files.begin(), files.end(), [&](const QString& aFile) {
      return aFile.contains(QString::fromStdString(client.Lastname));
    });
    ASSERT_NE(file, files.end()) << files.join(", ").toStdString();
    const QString text = PdfText(folder + "/" + *file);
    const TClientFigures& f = found[client.ClientId];
    EXPECT_EQ(f.ErrorType, 0);
    const bool over = client.Lastname == "Overby";
    EXPECT_EQ(f.FullyFunded, over);

    // Every contribution column is on the page, none cut off at its edge.
    EXPECT_GE(f.ColumnTexts.size(), 3u);
    for (const std::string& column : f.ColumnTexts)
      EXPECT_TRUE(text.contains(QString::fromStdString(column))) << column << " in " << text.toStdString();

    // "Current": the percent loaded for the client (3 % and 10 %).
    EXPECT_EQ(f.CurrentPercentText, over ? "10.00%" : "3.00%");
    EXPECT_TRUE(text.contains(QString::fromStdString(f.CurrentPercentText))) << text.toStdString();

    // "Quick Max": the column's dollars; a year of them make the year's
    // deferral limit with the catch-up of the client's age at its end.
    EXPECT_TRUE(text.contains("Quick Max")) << text.toStdString();
    ASSERT_FALSE(f.QuickMaxDollars.empty());
    EXPECT_TRUE(text.contains(QString::fromStdString(f.QuickMaxDollars)))
        << f.QuickMaxDollars << " in " << text.toStdString();
    const int age = static_cast<int>(f.EOYAge);
    const double limit = LimitForYear(ElectiveDeferralLimits, kYear).ToDouble() +
                         (age >= 60 && age <= 63 ? LimitForYear(Age60To63CatchUpLimits, kYear).ToDouble()
                          : age >= 50          ? LimitForYear(CatchUpLimits, kYear).ToDouble()
                                               : 0);
    EXPECT_EQ(f.PayPerYear, 26);
    EXPECT_NEAR(MoneyOf(QString::fromStdString(f.QuickMaxDollars)) * f.PayPerYear, limit, 0.26)
        << f.QuickMaxDollars << " at " << age;

    // The proposed contribution as the gap solver found it: above the
    // current one for the under-funded client, the current one kept for
    // the over-funded one, whose retirement age came down instead.
    const QRegularExpressionMatch proposed =
        QRegularExpression("Proposed contribution: ([0-9.]+)%").match(text);
    ASSERT_TRUE(proposed.hasMatch()) << text.toStdString();
    const double shown = proposed.captured(1).toDouble();
    if (over) {
      EXPECT_NEAR(shown, f.CurrentPercent, 0.5);
      ASSERT_FALSE(f.Notation.empty());
      EXPECT_TRUE(text.contains(QString::fromStdString(f.Notation).simplified()))
          << f.Notation << " in " << text.toStdString();
    } else {
      EXPECT_GT(f.ProposedPercent, f.CurrentPercent);
      EXPECT_NEAR(shown, f.ProposedPercent, 0.5);
      EXPECT_TRUE(f.Notation.empty()) << f.Notation;
    }
  }
}

// The same clients as a Gap Analysis alone: the gap report of each is
// offered and printed, the contribution analysis is not.
TEST_F(BatchGapWithPayProgram, WithoutTheContributionAnalysisEachClientPrintsTheGapReportAlone) {
  ScopedFixedClock clock(EncodeDate(kYear, 6, 15) + 0.5);
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  window->lrbGapAnalysis()->click();
  ASSERT_EQ(window->SelectedProcessType(), bptGap);
  window->lrbGroup()->click();
  window->SetGroupIDs(Population.GroupIds);
  window->PrintConfig().SetClientsPerFileMethod(bprocOnePerFile);
  Pump(10);
  TfrmKIVUPrint* centre = RequestPrint(*window);
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(ListedReports(*centre), (std::vector<std::string>{"1523", "1524"}));
  CheckOnly(*centre, "1523");
  const QString folder = EmptyFolder("GapOnly");
  PrintToPdfIn(*centre, folder);
  const QStringList files = PdfFiles(folder);
  ASSERT_EQ(files.size(), 2) << files.join(", ").toStdString();
  for (const QString& file : files) {
    const QString text = PdfText(folder + "/" + file);
    EXPECT_TRUE(text.contains("Retirement Gap Analysis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Proposed contribution:")) << text.toStdString();
    EXPECT_FALSE(text.contains("Quick Max")) << text.toStdString();
  }
}

}  // namespace
}  // namespace kivu::test
