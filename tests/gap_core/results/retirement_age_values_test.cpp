// The option values of a defined-benefit account at several retirement
// dates: the grid rows with their categories and texts, and the walk over
// the dates that puts the person and the account back on every path.
#include "gap_core/results/retirement_age_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "gap_core/results/db_option_household.h"
#include "gap_core/results/retirement_age_dates.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

std::vector<int> Rows(const TDBOptionDisplayGridData& aGrid) {
  std::vector<int> ids;
  for (const TCategoryItem& r : aGrid.Indexes()) ids.push_back(r.ItemID);
  return ids;
}

bool HasRow(const TDBOptionDisplayGridData& aGrid, int aID) {
  for (const TCategoryItem& r : aGrid.Indexes())
    if (r.ItemID == aID) return true;
  return false;
}

class RetirementAgeRowsTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TDBOptionDisplayGridData Grid;

  void SetUp() override {
    TRetirementAgeValuesList& d = Grid.Data();
    d.OptionNames() = {"Joint 50%", "Joint 100%"};
    TRetirementAgeValues& planned =
        d.Add(true, EncodeDate(2028, 5, 9), 62, 0, 29.9, 90000, Currency(30000), Currency(0), 0, 0,
              Currency::FromRaw(25000000), Currency(0), 1.5);
    planned.SurvivorAnnuities().Add(2250.5, 249.5);
    planned.SurvivorAnnuities().Add(2000, 500);
    TRetirementAgeValues& later =
        d.Add(false, EncodeDate(2029, 5, 9), 63, EncodeDate(2029, 6, 1), 30.9, 93000, Currency(31000),
              Currency(1200), 3.875, 4.4, Currency::FromRaw(26100000), Currency(110), 1.5);
    later.SurvivorAnnuities().Add(2300, 310);
    Grid.SetDBAct(&Act);
    Grid.DataChanged();
  }
  std::string Cell(int aID, int aColumn) const { return Grid.Data().Items(aColumn).GetDisplayValueByIdx(aID); }
};

TEST_F(RetirementAgeRowsTest, WithoutAnAccountTheGridHasNoRows) {
  Grid.SetDBAct(nullptr);
  Grid.DataChanged();
  EXPECT_EQ(Grid.RecordCount(), 0);
}

TEST_F(RetirementAgeRowsTest, RowsFollowTheSwitches) {
  // Every switch on, annual and monthly: rows 0-7, no delayed date, 9-13,
  // four rows per survivor option.
  EXPECT_EQ(Rows(Grid), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 100, 101, 102, 103, 104, 105,
                                          106, 107}));
  Grid.SetShowCalcValues(false);
  for (int id : {3, 4, 5, 6, 7}) EXPECT_FALSE(HasRow(Grid, id)) << id;
  Grid.SetShowCalcValues(true);
  Grid.SetShowPenaltyDollar(false);
  EXPECT_FALSE(HasRow(Grid, 6));
  EXPECT_TRUE(HasRow(Grid, 7));

  Grid.SetDisplayValues(dbpgdAnnual);
  for (int id : {11, 12, 102, 103, 106, 107}) EXPECT_FALSE(HasRow(Grid, id)) << id;
  for (int id : {9, 10, 13, 100, 101}) EXPECT_TRUE(HasRow(Grid, id)) << id;
  Grid.SetDisplayValues(dbpgdMonthly);
  for (int id : {9, 10, 100, 101, 104, 105}) EXPECT_FALSE(HasRow(Grid, id)) << id;
  for (int id : {11, 12, 13, 102, 103}) EXPECT_TRUE(HasRow(Grid, id)) << id;
  Grid.SetShowAltOptions(false);
  EXPECT_FALSE(HasRow(Grid, 102));
}

TEST_F(RetirementAgeRowsTest, CellTexts) {
  EXPECT_EQ(Cell(0, 0), DateToStr(EncodeDate(2028, 5, 9)));
  EXPECT_EQ(Cell(1, 0), "62y");
  EXPECT_EQ(Cell(3, 1), "$93,000");
  EXPECT_EQ(Cell(4, 1), "1.50%");  // as the account keeps its percents
  EXPECT_EQ(Cell(7, 1), "3.875%");
  EXPECT_EQ(Cell(8, 0), "N/A");
  EXPECT_EQ(Cell(8, 1), DateToStr(EncodeDate(2029, 6, 1)));
  // 2,500.00 a month is 30,000 a year.
  EXPECT_EQ(Cell(9, 0), "$30,000");
  EXPECT_EQ(Cell(11, 0), "$2,500");
  EXPECT_EQ(Cell(10, 0), "N/A");
  EXPECT_EQ(Cell(12, 0), "N/A");
  EXPECT_EQ(Cell(10, 1), "$1,320");
  EXPECT_EQ(Cell(12, 1), "$110");
  EXPECT_EQ(Cell(13, 1), "4.4%");
  // 249.50 a month costs 2,994 a year; 2,250.50 pays 27,006.
  EXPECT_EQ(Cell(100, 0), "$27,006");
  EXPECT_EQ(Cell(101, 0), "$2,994");
  EXPECT_EQ(Cell(105, 0), "$6,000");
  // The later date has one survivor option only.
  EXPECT_EQ(Cell(104, 1), "Not Available");
  EXPECT_EQ(Cell(50007, 1), "N/A");
  EXPECT_EQ(Cell(20, 0), "");
  EXPECT_EQ(Grid.GetValue(0, 7), Variant("Column information not found"));
  EXPECT_EQ(Grid.GetValue(0, 1), Variant("Date"));
  EXPECT_EQ(Grid.Data().CurrentColumnIdx(), 0);
  EXPECT_TRUE(Grid.Data().PenaltyOccurs());
}

TEST_F(RetirementAgeRowsTest, ComparisonCategoriesComeBeforeTheOptions) {
  TPensionComparisons& lines = Grid.Data().Comparisons();
  lines.Add(1, "Benefit", "Monthly benefit", "$2,500");
  lines.Add(2, "benefit", "Yearly benefit", "$30,000");
  lines.Add(3, "Service", "Service years", "29.9");
  Grid.Data().Items(1).Comparisons().Add(3, "Service", "Service years", "30.9");
  Grid.DataChanged();
  std::vector<std::pair<int, int>> got;
  for (const TCategoryItem& r : Grid.Indexes()) got.emplace_back(r.ItemID, r.CategoryIdx);
  auto category = [&](int aID) {
    for (auto [id, c] : got)
      if (id == aID) return c;
    return -1;
  };
  EXPECT_EQ(category(2), 0);
  EXPECT_EQ(category(50001), 1);
  EXPECT_EQ(category(50002), 1);
  EXPECT_EQ(category(50003), 2);
  EXPECT_EQ(category(9), 3);
  EXPECT_EQ(category(100), 4);
  EXPECT_EQ(category(104), 5);
  EXPECT_EQ(Cell(50003, 1), "30.9");
  EXPECT_EQ(Cell(50001, 1), "N/A");
}

class RetirementAgeWalkTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TRetirePersonBase& Client = H.Calcs->Client();
  TDBOptionDisplayGridData Grid;
  TRetireAgeOptions Options;
};

TEST_F(RetirementAgeWalkTest, OneColumnPerDateWithThePlannedColumnAsTheBase) {
  Act.SetActiveOptionName("Joint and Survivor 50%");
  const TDateTime retire = Client.RetireDate();
  const int option = Act.ActiveOptionIdx();
  const double plannedMonthly = Act.PrimaryOption()->MonthlyValue().ToDouble();
  Options.ShowKeyYears = false;
  Options.YearsBefore = 1;
  Options.YearsAfter = 2;
  const TRetireAgeResult r = CalcRetirementAgeValues(Client, Act, Options, Grid);
  const TRetirementAgeValuesList& d = Grid.Data();
  ASSERT_EQ(d.Count(), 4);
  ASSERT_EQ(d.CurrentColumnIdx(), 1);
  EXPECT_EQ(d.Items(0).Caption(), "1 Year  Before");
  EXPECT_EQ(d.Items(1).Caption(), "Planned Retirement");
  EXPECT_EQ(d.Items(3).Caption(), "2 Years  After");
  EXPECT_EQ(d.Items(1).Date(), DateOf(retire));
  EXPECT_DOUBLE_EQ(d.Items(1).MonthlyAnnuity(), plannedMonthly);
  EXPECT_EQ(d.Items(1).GetDisplayValueByIdx(12), "N/A");
  // The change against the planned date, worked from the two columns.
  for (int i : {0, 2, 3}) {
    const TRetirementAgeValues& v = d.Items(i);
    EXPECT_NEAR(v.MonthlyAnnuityChange().ToDouble(), v.MonthlyAnnuity() - plannedMonthly, 0.0001);
    EXPECT_NEAR(v.PercentageChange(), (v.MonthlyAnnuity() / plannedMonthly - 1) * 100, 1e-9);
    EXPECT_NEAR(v.Age(), d.Items(1).Age() + (i - 1), 0.01);
  }
  EXPECT_GT(d.Items(3).MonthlyAnnuity(), d.Items(1).MonthlyAnnuity());
  EXPECT_EQ(static_cast<int>(d.OptionNames().size()), Act.VisibleCount() - 1);
  EXPECT_EQ(d.Items(1).SurvivorAnnuities().Count(), Act.VisibleCount() - 1);

  // The chart takes the selected survivor option: a later date paying more
  // keeps the income bar at the planned value with the rest as an increase.
  ASSERT_EQ(r.Chart.size(), 4u);
  const TRetireAgeChartPoint& planned = r.Chart[1];
  const TRetireAgeChartPoint& later = r.Chart[3];
  EXPECT_EQ(planned.Label, "Planned\rRetirement");
  EXPECT_DOUBLE_EQ(later.Income, planned.Income);
  EXPECT_TRUE(later.HasIncrease);
  EXPECT_GT(later.Increase, 0);
  EXPECT_EQ(later.IncomeMark, "");
  EXPECT_EQ(later.IncreaseMark, Format("%.0m", {later.Income + later.Increase}));
  EXPECT_EQ(planned.IncomeMark, Format("%.0m", {planned.Income}));
  EXPECT_TRUE(r.Chart[0].HasLoss);
  EXPECT_TRUE(r.AnyLoss);
  EXPECT_LT(planned.Income, plannedMonthly);  // the survivor option pays less than the single life

  EXPECT_EQ(Client.RetireDate(), retire);
  EXPECT_EQ(Act.ActiveOptionIdx(), option);
  EXPECT_GT(Grid.RecordCount(), 0);
}

TEST_F(RetirementAgeWalkTest, EverythingIsPutBackWhenAStepThrows) {
  Act.SetActiveOptionName("Joint and Survivor 50%");
  Act.DeferredRetire().Data().SetElection(1);
  const TDateTime retire = Client.RetireDate();
  const int option = Act.ActiveOptionIdx();
  int dates = 0;
  Options.OnDate = [&](TDateTime) {
    if (++dates == 2) throw std::runtime_error("stop");
  };
  EXPECT_THROW(CalcRetirementAgeValues(Client, Act, Options, Grid), std::runtime_error);
  EXPECT_EQ(Client.RetireDate(), retire);
  EXPECT_EQ(Act.ActiveOptionIdx(), option);
  EXPECT_EQ(Act.DeferredRetire().Data().Election(), 1);
}

}  // namespace
}  // namespace kivu
