// The lump-sum transfer and annuity comparison reports as the adviser
// prints them: each calculator opened from its program action on the
// embedded database, its figures typed in, and its reports listed in the
// report centre and printed to PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "calculators/annuity_comparison/annuity_comparison_window.h"
#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "ui/chart_config/chart_config.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using namespace kivu::test;

class LumpSumAnnuityPrint : public GapWindowSession {
protected:
  template <class TWindow>
  TWindow* Open() {
    QAction* action = FMaster->ProgramAction(TWindow::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find<TWindow>(); ++i) Pump(1);
    return Find<TWindow>();
  }
  template <class TWindow>
  TWindow* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* window = qobject_cast<TWindow*>(child)) return window;
    return nullptr;
  }
  // The print request from the active window; the centre with every listed report checked.
  TfrmKIVUPrint* RequestPrint(std::vector<std::string>& aListed) {
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
    if (!centre) return nullptr;
    aListed = ListedReports(*centre);
    for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(true);
    WaitForPreview(*centre);
    return centre;
  }
  static bool Listed(const std::vector<std::string>& aListed, const char* aID) {
    return std::find(aListed.begin(), aListed.end(), aID) != aListed.end();
  }
};

// Worked by hand: 12 deposits of $100 a year at the end of each month, the
// monthly rate r = (1 + R)^(1/12) − 1, so a year takes V to
// V (1 + R) + 100 ((1 + R) − 1) / r, rounded to cents:
//   account #1, 100,000 at 3 %: 104,216.41, 108,559.31, 113,032.50,
//     117,639.89, … 148,336.43 in year 10;
//   account #2, 100,000 less 7 % and $250 = 92,750 at 5 %: 98,614.76,
//     104,772.76, 111,238.66, 118,027.85 (ahead for the first time), …
//     166,516.30 in year 10; 166,516.30 − 148,336.43 = 18,179.87;
//   deposited in all 100,000 + 10 × 1,200 = 112,000.
TEST_F(LumpSumAnnuityPrint, TheLumpSumTransferPrintsItsInputsChartAndYears) {
  TfrmChildRollover* window = Open<TfrmChildRollover>();
  ASSERT_NE(window, nullptr);
  Type(*window->curInitialValue(0), "100000");
  Type(*window->spnSurrenderPercent(), "7");
  Type(*window->curSurrenderDollar(), "250");
  Type(*window->spnYears(), "10");
  Type(*window->curDepAmount(), "100");
  Type(*window->spnInterestRate(0), "3");
  Type(*window->spnInterestRate(1), "5");
  const std::vector<TRolloverRow>& rows = window->Rows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_DOUBLE_EQ(rows[0].Fund1Value, 104216.41);
  EXPECT_DOUBLE_EQ(rows[3].Fund2Value, 118027.85);
  EXPECT_DOUBLE_EQ(rows[9].Fund1Value, 148336.43);
  EXPECT_DOUBLE_EQ(rows[9].Fund2Value, 166516.30);
  EXPECT_TRUE(rows[3].Highlight);
  kui::charts::Chart& chart = window->chtTransfer()->chart();
  ASSERT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(chart.SeriesAt(1).Count(), 11);  // the initial value and ten years
  // On screen the chart wears the skin's colours.
  const QColor screenBackground = TChartConfig::SchemeColors(cctDisplay).Background;
  EXPECT_EQ(chart.Style().Color, screenBackground);

  std::vector<std::string> listed;
  TfrmKIVUPrint* centre = RequestPrint(listed);
  ASSERT_NE(centre, nullptr);
  for (const char* id : {"1145", "1146", "1151"}) EXPECT_TRUE(Listed(listed, id)) << id;
  EXPECT_FALSE(Listed(listed, "1148"));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase :
       {"Lump Sum Transfer", "Number of Years 10", "Amount of Deposit $100", "Initial Value $100,000 $92,750",
        "Interest Rate 3% 5%", "Percent Surrender Fee 7%", "Dollar Surrender Fee $250",
        // The chart, drawn into the report's picture with its texts.
        "Accumulation Years", "Hypothetical Account Value",
        // The years: the first and the last, as the window shows them.
        "1 $101,200.00 $104,216.41 $98,614.76 -$5,601.65", "4 $104,800.00 $117,639.89 $118,027.85 $387.96",
        "10 $112,000.00 $148,336.43 $166,516.30 $18,179.87", "Lump Sum Transfer Disclosure"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  // The chart is back in its screen colours.
  EXPECT_EQ(chart.Style().Color, screenBackground);
}

// Worked by hand: annuitized, 100,000 × 6 / 1,000 = $600.00 a month,
// × 240 = $144,000.00, and the monthly rate of 240 payments of 600 at the
// start of each month on 100,000 is 0.3264 %: 3.99 % a year; interest
// bearing at 5 % with m = 1.05^(1/12) − 1 and g = (1 + m)^240, the payment
// 100,000 g m / ((g − 1)(1 + m)) = $651.18, 6.51 per 1,000, $156,284.03 in all.
TEST_F(LumpSumAnnuityPrint, TheAnnuityComparisonPrintsBothFundsUnderItsCaption) {
  TfrmChildAnnuityComp* window = Open<TfrmChildAnnuityComp>();
  ASSERT_NE(window, nullptr);
  Type(*window->curValue(0), "100000");
  Type(*window->spnRate(0), "6");
  Type(*window->spnTerm(0), "20");
  window->rbInterestBearing(1)->click();
  Pump();
  Type(*window->curValue(1), "100000");
  Type(*window->spnTerm(1), "20");
  Type(*window->spnRate(1), "5");
  EXPECT_EQ(window->lblResult(1, 2)->text().toStdString(), "$651.18");

  std::vector<std::string> listed;
  TfrmKIVUPrint* centre = RequestPrint(listed);
  ASSERT_NE(centre, nullptr);
  for (const char* id : {"1148", "1149"}) EXPECT_TRUE(Listed(listed, id)) << id;
  EXPECT_FALSE(Listed(listed, "1145"));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase :
       {"Annuity Rate Comparison", "Fund Name Fund #1 Fund Name Fund #2", "Type of Fund Annuitized Type of Fund Interest Bearing",
        "Annuity Rate 6 Interest Rate 5%", "Payout Years 20 Payout Years 20", "Final Value N/A Final Value $0",
        "Annuity Rate 6.00 Annuity Rate 6.51", "Interest Rate 3.99 Interest Rate 5.00",
        // pdftotext reads the last two rows' prompts before their values.
        "Monthly Payout", "Total Payout", "$600.00", "$144,000.00", "$651.18", "$156,284.03",
        "Annuity Comparison Disclosure"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}

}  // namespace
}  // namespace kivu
