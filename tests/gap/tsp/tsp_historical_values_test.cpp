// The TSP historical returns window offscreen over a history of known
// months: the rows each period shows, the footer's average annual return,
// each year's compounded return, empty S and I months, the remembered
// periods and the fund check boxes under the charts.
#include "gap/tsp/tsp_historical_values.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

#include "model/tsp/settings/tsp_historical_data.h"
#include "platform/sheet/workbook_reader.h"
#include "ui/framework/dialogs.h"
#include "shared/rtl/datetime.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

// aMonths months from January 2000 at the G rate given; S and I from May
// 2001 on, as the funds began.
TTSPHistoricalData History(int aMonths, double aGRate = 1) {
  TTSPHistoricalData data;
  for (int m = 0; m < aMonths; ++m) {
    const int year = 2000 + m / 12, month = 1 + m % 12;
    const bool si = year > 2001 || (year == 2001 && month >= 5);
    data.MonthlyData().Add(static_cast<int>(EncodeDate(year, month, 1)), aGRate, 0.5, 2, si ? 3 : 0, si ? -1 : 0, si,
                           si);
  }
  data.CalcAnnualData();
  return data;
}

TEST(TSPHistoryView, PeriodsAndTheFirstEntryShown) {
  EXPECT_EQ(TSPPeriodCount(tspdtMonthly, 0), 12);
  EXPECT_EQ(TSPPeriodCount(tspdtAnnual, 0), 1);
  EXPECT_EQ(TSPPeriodCount(tspdtMonthly, 2), 120);
  EXPECT_EQ(TSPPeriodCount(tspdtAnnual, 3), -1);
  EXPECT_EQ(TSPHistoryStart(30, 12), 18);  // entries 19 to 30
  EXPECT_EQ(TSPHistoryStart(10, 12), 0);
  EXPECT_EQ(TSPHistoryStart(30, -1), 0);
  EXPECT_EQ(TSPAverageLabel(-1), "All years");
  EXPECT_EQ(TSPAverageLabel(1), "12 months");
  EXPECT_EQ(TSPAverageLabel(5), "5 years");
}

TEST(TSPHistoryView, AveragesAndCompoundReturnsSkipEmptyMonths) {
  const std::vector<std::optional<double>> twelve(12, 1.0);
  EXPECT_NEAR(TSPAverageReturn(twelve, true), (std::pow(1.01, 12) - 1) * 100, 1e-9);  // 12.68 %
  EXPECT_NEAR(TSPCompoundReturn(twelve), (std::pow(1.01, 12) - 1) * 100, 1e-9);
  EXPECT_NEAR(TSPAverageReturn({10.0, std::nullopt, -10.0}, false), (std::sqrt(1.1 * 0.9) - 1) * 100, 1e-9);
  EXPECT_DOUBLE_EQ(TSPAverageReturn({std::nullopt}, true), 0);
  EXPECT_DOUBLE_EQ(TSPCompoundReturn({}), 0);
}

TEST(TSPHistoricalValues, TwelveMonthsOfOnePercentGiveAFooterOf1268) {
  TTSPHistoricalData data = History(12);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  ASSERT_EQ(window.cbDataRange()->currentText(), QStringLiteral("All years"));
  ASSERT_EQ(window.GridModel()->recordCount(), 12);
  EXPECT_NEAR(window.FooterValue(tspG), 12.6825, 0.0001);
  EXPECT_EQ(window.grdValues()->footerText(2), QStringLiteral("12.68%"));
}

TEST(TSPHistoricalValues, LastTwelveMonthsOfThirtyShowEntriesNineteenToThirty) {
  TTSPHistoricalData data = History(30);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  window.cbDataRange()->setCurrentIndex(0);
  ASSERT_EQ(window.GridModel()->recordCount(), 12);
  EXPECT_EQ(window.GridModel()->value(0, 1).AsDate(), data.MonthlyData()[18].FDate);
  EXPECT_EQ(window.GridModel()->value(11, 1).AsDate(), data.MonthlyData()[29].FDate);
  TTSPHistoricalData few = History(10);
  TfrmTSPHistoricalValues small(nullptr, &few);
  small.show();
  small.cbDataRange()->setCurrentIndex(0);
  EXPECT_EQ(small.GridModel()->recordCount(), 10);
}

TEST(TSPHistoricalValues, SAndIBeforeMay2001AreEmptyAndSkipped) {
  TTSPHistoricalData data = History(24);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  EXPECT_TRUE(window.GridModel()->value(0, 5).IsNull());   // S, January 2000
  EXPECT_FALSE(window.GridModel()->value(16, 5).IsNull());  // S, May 2001
  // The S footer covers its eight months at 3 %.
  EXPECT_NEAR(window.FooterValue(tspS), (std::pow(1.03, 12) - 1) * 100, 1e-6);
  EXPECT_TRUE(window.PeriodChart().SeriesAt(tspS).Point(0).Null);
  EXPECT_FALSE(window.PeriodChart().SeriesAt(tspS).Point(16).Null);
}

TEST(TSPHistoricalValues, AYearsGroupShowsTheCompoundProductOfItsMonths) {
  TTSPHistoricalData data = History(18, 2);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  window.SetGroupedByYear(true);
  EXPECT_NEAR(window.GroupReturn(0, tspG), (std::pow(1.02, 12) - 1) * 100, 1e-9);
  EXPECT_NEAR(window.GroupReturn(1, tspG), (std::pow(1.02, 6) - 1) * 100, 1e-9);
}

TEST(TSPHistoricalValues, AnnualYearToDateIsOneBarRowWithoutTheDateColumn) {
  TTSPHistoricalData data = History(30);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  window.rbAnnual()->setChecked(true);
  window.cbDataRange()->setCurrentIndex(0);
  EXPECT_EQ(window.cbDataRange()->currentText(), QStringLiteral("Year to Date"));
  EXPECT_EQ(window.GridModel()->recordCount(), 1);
  EXPECT_EQ(window.PeriodChart().SeriesAt(0).Kind(), kui::charts::SeriesKind::Bar);
  EXPECT_FALSE(window.grdValues()->isColumnShown(window.grdValues()->columns()[1]));
  window.rbMonthly()->setChecked(true);
  EXPECT_TRUE(window.grdValues()->isColumnShown(window.grdValues()->columns()[1]));
  EXPECT_EQ(window.PeriodChart().SeriesAt(0).Kind(), kui::charts::SeriesKind::Line);
}

TEST(TSPHistoricalValues, EachDataTypeKeepsItsLastPeriod) {
  TTSPHistoricalData data = History(30);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  window.cbDataRange()->setCurrentIndex(0);  // monthly: last 12 months
  window.rbAnnual()->setChecked(true);
  window.cbDataRange()->setCurrentIndex(1);  // annual: last 5 years
  window.rbMonthly()->setChecked(true);
  EXPECT_EQ(window.cbDataRange()->currentText(), QStringLiteral("Last 12 months"));
  window.rbAnnual()->setChecked(true);
  EXPECT_EQ(window.cbDataRange()->currentText(), QStringLiteral("Last 5 years"));
}

TEST(TSPHistoricalValues, AFundSwitchedOffStaysOffWhenThePeriodOrTypeChanges) {
  TTSPHistoricalData data = History(30);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  window.LegendCheck(TfrmTSPHistoricalValues::ciPeriods, tspC)->setChecked(false);
  window.LegendCheck(TfrmTSPHistoricalValues::ciAverages, tspF)->setChecked(false);
  EXPECT_FALSE(window.PeriodChart().SeriesAt(tspC).Visible);
  window.cbDataRange()->setCurrentIndex(0);
  window.rbAnnual()->setChecked(true);
  ASSERT_EQ(window.PeriodChart().SeriesCount(), 5);
  EXPECT_FALSE(window.PeriodChart().SeriesAt(tspC).Visible);
  EXPECT_TRUE(window.PeriodChart().SeriesAt(tspG).Visible);
  EXPECT_FALSE(window.AverageChart().SeriesAt(tspF).Visible);
  EXPECT_TRUE(window.AverageChart().SeriesAt(tspC).Visible);
}

TEST(TSPHistoricalValues, AnEmptyHistoryShowsNoRowsAndZeroAverages) {
  TTSPHistoricalData data;
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  EXPECT_EQ(window.GridModel()->recordCount(), 0);
  EXPECT_EQ(window.PeriodChart().SeriesAt(0).Count(), 0);
  ASSERT_EQ(window.AverageChart().SeriesAt(0).Count(), 4);
  EXPECT_EQ(window.AverageChart().SeriesAt(0).Point(0).Label, QStringLiteral("All years"));
  EXPECT_DOUBLE_EQ(window.AverageChart().SeriesAt(0).Point(3).Y, 0);
}

// "Export to File..." as a workbook: read back with the program's own
// spreadsheet reader, every row shown holds the same year and rates, and
// the empty S and I months stay empty.
TEST(TSPHistoricalValues, TheSpreadsheetExportReadsBackWithTheSameValues) {
  TTSPHistoricalData data = History(18, 1.25);
  TfrmTSPHistoricalValues window(nullptr, &data);
  window.show();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("History.xlsx"), 0});
    window.ExportToFile();
    EXPECT_TRUE(dialogs.allAnswered());
  }
  const sheet::TWorkbookData book = sheet::ReadWorkbook(dir.filePath("History.xlsx").toStdString());
  // The rows that start with a year, in the grid's order.
  std::vector<const sheet::TSheetRow*> rows;
  for (const sheet::TSheetRow& row : book.Rows)
    if (!row.Cells.empty() && row.Cells[0].Kind() != Variant::vkString && !row.Cells[0].IsEmpty() &&
        !row.Cells[0].IsNull())
      rows.push_back(&row);
  ASSERT_EQ(rows.size(), 18u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TTSPValues& month = data.MonthlyData()[static_cast<int>(i)];
    const std::vector<Variant>& cells = rows[i]->Cells;
    ASSERT_GE(cells.size(), 5u) << i;
    EXPECT_EQ(cells[0].ToDouble(), month.FYear) << i;
    // Year, date, then G, F and C.
    EXPECT_NEAR(cells[2].ToDouble(), month.FGRate, 1e-9) << i;
    EXPECT_NEAR(cells[3].ToDouble(), month.FFRate, 1e-9) << i;
    EXPECT_NEAR(cells[4].ToDouble(), month.FCRate, 1e-9) << i;
    const bool s = cells.size() > 5 && !cells[5].IsEmpty() && !cells[5].IsNull();
    EXPECT_EQ(s, month.FHasSRate) << i;
    if (s) EXPECT_NEAR(cells[5].ToDouble(), month.FSRate, 1e-9) << i;
  }
}

}  // namespace
}  // namespace kivu
