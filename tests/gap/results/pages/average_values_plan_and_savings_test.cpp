// The Average Values report for a client in the plan-and-savings input mode,
// read from a copy of a current-schema client database: the printed chart is
// a donut with its legend and no title, whatever the screen shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/average_values.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"

namespace kivu::test {
namespace {

namespace charts = kui::charts;

class AverageValuesPlanAndSavingsTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    // The household's plan library also serves the client's load.
    House = std::make_unique<DBOptionHousehold>();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, DOB, RETIREAGE, RETIREMONTH) values "
         "(10, 1, 0, '1966-05-10', 62, 5)");
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(1);
    Data = std::make_unique<TdmFedPenData>(nullptr, true, FDB.get());
    Data->LoadClient();
    Owned = TfrmDBCalcAverageValues::Class().Create(nullptr, true, Data.get(), House->Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmDBCalcAverageValues*>(Owned.get());
    Page->AfterCreate();
    Page->LoadData();
  }
  void TearDown() override {
    Owned.reset();
    House.reset();
    Data.reset();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  // Pixels of the printed title's colour in the top rows of an image.
  static int TitlePixels(const QImage& aImage) {
    int count = 0;
    for (int y = 0; y < std::min(40, aImage.height()); ++y)
      for (int x = 0; x < aImage.width(); ++x) {
        const QColor c = aImage.pixelColor(x, y);
        if (std::abs(c.red() - 0) < 40 && std::abs(c.green() - 81) < 40 && std::abs(c.blue() - 137) < 40) ++count;
      }
    return count;
  }
  QImage Print() {
    TKIVUReportGraphic rg("Gap_AvgValues", QRect(0, 0, 640, 420));
    rg.SetUseBitmap(true);
    EXPECT_TRUE(Page->GetReportGraphic(rg));
    return rg.Bitmap();
  }

  std::unique_ptr<TdmFedPenData> Data;
  std::unique_ptr<DBOptionHousehold> House;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcAverageValues* Page = nullptr;
};

TEST_F(AverageValuesPlanAndSavingsTest, TheReportIsADonutWithValuedLabelsWhileTheScreenKeepsItsBars) {
  charts::Chart& chart = Page->AvgChart();
  ASSERT_TRUE(Page->ChartTypeBar()->isChecked());
  // The standard mode prints the bars under their title.
  const QImage standard = Print();
  ASSERT_FALSE(standard.isNull());
  EXPECT_GT(TitlePixels(standard), 0);

  Data->SetInputMode(gimPlanAndSavingsAnalysis);
  ASSERT_EQ(Data->InputMode(), gimPlanAndSavingsAnalysis);
  EXPECT_TRUE(Page->IsPieChart(true));
  EXPECT_FALSE(Page->IsPieChart(false)) << "the screen follows the chart-type choice";

  Page->UpdateDisplay(pasPrinting);
  ASSERT_EQ(chart.SeriesCount(), 1);
  const charts::Series& donut = chart.SeriesAt(0);
  EXPECT_EQ(donut.Kind(), charts::SeriesKind::Pie);
  EXPECT_TRUE(donut.Donut);
  EXPECT_FALSE(donut.Style.Marks.Visible);
  ASSERT_GE(donut.Count(), 2);
  const std::vector<charts::LegendEntry> legend = chart.LegendEntries();
  ASSERT_EQ(static_cast<int>(legend.size()), donut.Count());
  for (int i = 0; i < donut.Count(); ++i) {
    const QString label = donut.Point(i).Label;
    // Name, then the value on a line of its own; no goal on a pie.
    EXPECT_TRUE(label.contains("\n$")) << label.toStdString();
    EXPECT_FALSE(label.startsWith("Income Goal")) << label.toStdString();
    EXPECT_EQ(legend[static_cast<std::size_t>(i)].Text, label);
  }

  const QImage printed = Print();
  ASSERT_FALSE(printed.isNull());
  EXPECT_EQ(TitlePixels(printed), 0) << "no title on the plan-and-savings report";
  EXPECT_NE(printed, standard);
  // The screen has its bars, title and hidden legend back.
  EXPECT_EQ(chart.SeriesAt(0).Kind(), charts::SeriesKind::HorizBar);
  EXPECT_EQ(chart.Style().Title.Text.toStdString(), "Monthly Average Incomes During Retirement");
  EXPECT_FALSE(chart.Style().Legend.Visible);
}

}  // namespace
}  // namespace kivu::test
