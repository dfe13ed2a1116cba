// The retirement budget chart as data: the three colour runs, the bars by
// item, category and priority, the pies of all years and of one year, the
// marks, the legend lines and the report graphic names.
#include "gap_core/results/retire_budget_chart.h"

#include <gtest/gtest.h>

#include "engine/retire_budget_items.h"
#include "gap_core/settings/retire_budget_setup.h"
#include "model/income_need/budget_needs.h"
#include "shared/color_routines.h"

namespace kivu {
namespace {

const std::vector<TColor> kTwo = {RGBColor(200, 0, 0), RGBColor(0, 0, 200)};

// Three expenses of the averages: essential rent and groceries, a
// discretionary vacation.
void AddThree(TRetireBudgetIncomeNeeds& aNeeds, double aFactor = 1) {
  aNeeds.Add(rbpEssential, rbcHousing, rbdMortage, "Mortgage", Currency(1000 * aFactor));
  aNeeds.Add(rbpEssential, rbcMeals, rbdGroceries, "Groceries", Currency(400 * aFactor));
  aNeeds.Add(rbpDiscretionary, rbcLeisure, rbdVacation, "Vacation", Currency(200 * aFactor));
}

TEST(RetireBudgetColorLists, FindGivesTheFirstEntryAndAKeyWithoutOneIsBlack) {
  TRetireBudgetItemColors items;
  items.Add(rbpEssential, rbcHousing, rbdMortage, 11);
  items.Add(rbpEssential, rbcHousing, rbdMortage, 22);  // no check for the key
  items.Add(rbpImportant, rbcHousing, rbdMortage, 33);
  EXPECT_EQ(items.Count(), 3);
  EXPECT_EQ(items.Color(rbpEssential, rbcHousing, rbdMortage), 11);
  EXPECT_EQ(items.Color(rbpImportant, rbcHousing, rbdMortage), 33);
  EXPECT_EQ(items.Color(rbpDiscretionary, rbcHousing, rbdMortage), 0);
  EXPECT_EQ(items.Find(rbpEssential, rbcMeals, rbdMortage), nullptr);

  TRetireBudgetCategoryColors categories;
  categories.Add(rbpImportant, rbcTaxes, 7);
  EXPECT_EQ(categories.Color(rbpImportant, rbcTaxes), 7);
  EXPECT_EQ(categories.Color(rbpEssential, rbcTaxes), 0);
  TRetireBudgetPriorityColors priorities;
  priorities.Add(rbpDiscretionary, 9);
  EXPECT_EQ(priorities.Color(rbpDiscretionary), 9);
  EXPECT_EQ(priorities.Color(rbpEssential), 0);
}

TEST(RetireBudgetColors, EachRunStartsAtTheFirstColour) {
  TRetireBudgetIncomeNeeds averages;
  AddThree(averages);
  TRetireBudgetColors colors;
  AssignBudgetColors(averages, kTwo, colors);
  // Priorities: essential, discretionary.
  ASSERT_EQ(colors.Priorities.Count(), 2);
  EXPECT_EQ(colors.Priorities.Color(rbpEssential), kTwo[0]);
  EXPECT_EQ(colors.Priorities.Color(rbpDiscretionary), kTwo[1]);
  EXPECT_EQ(colors.Priorities.Color(rbpImportant), 0);
  // Categories: housing, meals (essential), leisure (discretionary).
  ASSERT_EQ(colors.Categories.Count(), 3);
  EXPECT_EQ(colors.Categories.Color(rbpEssential, rbcHousing), kTwo[0]);
  EXPECT_EQ(colors.Categories.Color(rbpEssential, rbcMeals), kTwo[1]);
  EXPECT_EQ(colors.Categories.Color(rbpDiscretionary, rbcLeisure), AdjustColorBrightness(kTwo[0], 50));
  // Items in the same order.
  ASSERT_EQ(colors.Items.Count(), 3);
  EXPECT_EQ(colors.Items.Color(rbpEssential, rbcHousing, rbdMortage), kTwo[0]);
  EXPECT_EQ(colors.Items.Color(rbpDiscretionary, rbcLeisure, rbdVacation), AdjustColorBrightness(kTwo[0], 50));
}

TEST(RetireBudgetColors, KeysBeyondTheArrayGetLighterThenDarkerColoursThenTheCycleRepeats) {
  TRetireBudgetIncomeNeeds averages;
  // Seven essential categories in enumeration order.
  const TRetireBudgetCategory categories[] = {rbcHousing,    rbcMeals,     rbcPersonal, rbcHealthCare,
                                              rbcTransport, rbcTaxes,     rbcLeisure};
  const TRetireBudgetDescrip items[] = {rbdMortage, rbdGroceries, rbdClothing, rbdHealthIns,
                                        rbdFuel,    rbdOtherTaxes, rbdHobbies};
  for (int i = 0; i < 7; ++i) averages.Add(rbpEssential, categories[i], items[i], "x", Currency(10 + i));
  TRetireBudgetColors colors;
  AssignBudgetColors(averages, kTwo, colors);
  const TColor expected[] = {kTwo[0],
                             kTwo[1],
                             AdjustColorBrightness(kTwo[0], 50),
                             AdjustColorBrightness(kTwo[1], 50),
                             AdjustColorBrightness(kTwo[0], -50),
                             AdjustColorBrightness(kTwo[1], -50),
                             kTwo[0]};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(colors.Categories.Color(rbpEssential, categories[i]), expected[i]) << i;
}

TEST(RetireBudgetColors, AnEmptyArrayUsesTheEightDefaultColours) {
  TRetireBudgetSetup setup;
  setup.SetUseDefaultChartColors(false);
  setup.SetSeriesColors({});  // every stored colour was 0 or below
  ASSERT_TRUE(setup.SeriesColorArray().empty());
  const std::vector<TColor> palette = BudgetPalette(setup.SeriesColorArray());
  ASSERT_EQ(palette.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(palette[static_cast<std::size_t>(i)], TRetireBudgetSetup::GetDefaultColor(i));

  TRetireBudgetIncomeNeeds averages;
  AddThree(averages);
  TRetireBudgetColors colors;
  AssignBudgetColors(averages, setup.SeriesColorArray(), colors);
  EXPECT_EQ(colors.Priorities.Color(rbpEssential), TRetireBudgetSetup::GetDefaultColor(0));
  EXPECT_EQ(colors.Items.Color(rbpEssential, rbcMeals, rbdGroceries), TRetireBudgetSetup::GetDefaultColor(1));
}

TEST(RetireBudgetColors, AnItemOutsideTheBuiltInExpensesGetsNoColour) {
  TRetireBudgetIncomeNeeds averages;
  averages.Add(rbpEssential, rbcHousing, rbdTheater, "Opera box", Currency(50));
  TRetireBudgetColors colors;
  AssignBudgetColors(averages, kTwo, colors);
  EXPECT_EQ(colors.Items.Count(), 0);
  EXPECT_EQ(colors.Items.Color(rbpEssential, rbcHousing, rbdTheater), 0);
  // Its category and priority still count.
  EXPECT_EQ(colors.Categories.Color(rbpEssential, rbcHousing), kTwo[0]);
}

// Three years of values: 2030 holds 12 months, 2031 holds 12, 2032 holds 6.
struct BudgetYears {
  TRetireBudgetIncomeNeeds Averages, Monthly[3], Annual[3];
  TRetireBudgetColors Colors;
  TBudgetChartInput Input;
  BudgetYears() {
    AddThree(Averages);
    for (int i = 0; i < 3; ++i) {
      AddThree(Monthly[i], 1 + i * 0.1);
      AddThree(Annual[i], (i == 2 ? 6 : 12) * (1 + i * 0.1));
      Input.MonthlyAvgs.push_back({2030 + i, 12, &Monthly[i]});
      Input.AnnualValues.push_back({2030 + i, i == 2 ? 6 : 12, &Annual[i]});
    }
    Input.Averages = &Averages;
    AssignBudgetColors(Averages, kTwo, Colors);
  }
  TBudgetChartModel Build() { return BuildBudgetChart(Input, Colors); }
};

TEST(RetireBudgetChart, BarsByCategoryPriorityAndItem) {
  BudgetYears y;
  struct Case {
    TRetireBudgetValueOption Option;
    TRetireBudgetDisplayValue Display;
    std::vector<std::string> Titles;
    const char* AxisTitle;
    double FirstValue;  // series 0, year 0
  };
  TRetireBudgetItems items;
  items.Add(rbpEssential, rbcMeals, rbdGroceries, "Groceries", Currency(400));
  items.Add(rbpEssential, rbcHousing, rbdMortage, "Mortgage", Currency(1000));
  items.Add(rbpImportant, rbcTaxes, rbdOtherTaxes, "Nothing yet", Currency(0));
  y.Input.Items = &items;
  const Case cases[] = {
      {rbvoCategoryValue, rbdvAvgMonthly, {"Housing (Essential)", "Meals (Essential)", "Leisure (Discretionary)"},
       "Average Monthly Budget Need", 1000},
      {rbvoPriorityValue, rbdvAnnual, {"Essential", "Discretionary"}, "Annual Budget Need", 16800},
      // Items sorted largest first; one without a value gives no series.
      {rbvoItemizeValue, rbdvPercent, {"Mortgage", "Groceries"}, "Percent of Expense", 12000},
  };
  for (const Case& c : cases) {
    y.Input.ValueOption = c.Option;
    y.Input.DisplayValue = c.Display;
    const TBudgetChartModel m = y.Build();
    EXPECT_FALSE(m.Pie);
    EXPECT_EQ(m.Title, "Retirement Budget by Year");
    EXPECT_EQ(m.BottomAxisTitle, "Retirement Years");
    EXPECT_EQ(m.LeftAxisTitle, c.AxisTitle);
    EXPECT_EQ(m.Stacked100, c.Display == rbdvPercent);
    std::vector<std::string> titles;
    for (const TBudgetChartSeries& s : m.Series) titles.push_back(s.Title);
    EXPECT_EQ(titles, c.Titles) << c.Option;
    ASSERT_FALSE(m.Series.empty());
    ASSERT_EQ(m.Series[0].Points.size(), 3u);
    EXPECT_EQ(m.Series[0].Points[0].Label, "2030");
    EXPECT_DOUBLE_EQ(m.Series[0].Points[0].Value, c.FirstValue) << c.Option;
  }
  EXPECT_EQ(y.Build().Series[0].Color, y.Colors.Items.Color(rbpEssential, rbcHousing, rbdMortage));
}

TEST(RetireBudgetChart, AnItemWithoutAnyPresentYearGivesAnInactiveSeries) {
  BudgetYears y;
  TRetireBudgetItems items;
  items.Add(rbpImportant, rbcPersonal, rbdGifts, "Gifts", Currency(75));  // not in any period
  y.Input.Items = &items;
  const TBudgetChartModel m = y.Build();
  ASSERT_EQ(m.Series.size(), 1u);
  EXPECT_FALSE(m.Series[0].Active);
  for (const TBudgetChartPoint& p : m.Series[0].Points) EXPECT_TRUE(p.Null);
  EXPECT_EQ(m.Series[0].Points[2].Label, "2032");
}

TEST(RetireBudgetChart, NoValueInTheAveragesGivesNoSeriesAndAPieWithoutSlices) {
  BudgetYears y;
  TRetireBudgetIncomeNeeds empty;
  y.Input.Averages = &empty;
  AssignBudgetColors(empty, kTwo, y.Colors);
  EXPECT_EQ(y.Colors.Priorities.Count() + y.Colors.Categories.Count() + y.Colors.Items.Count(), 0);
  for (TRetireBudgetValueOption option : {rbvoCategoryValue, rbvoPriorityValue}) {
    y.Input.ValueOption = option;
    EXPECT_TRUE(y.Build().Series.empty()) << option;
  }
  y.Input.ChartType = rbctOnePie;
  for (TRetireBudgetValueOption option : {rbvoItemizeValue, rbvoCategoryValue, rbvoPriorityValue}) {
    y.Input.ValueOption = option;
    const TBudgetChartModel m = y.Build();
    EXPECT_TRUE(m.Pie);
    EXPECT_TRUE(m.Slices.empty()) << option;
  }
}

TEST(RetireBudgetChart, PieTitlesMultipliersAndSlices) {
  BudgetYears y;
  struct Case {
    TRetireBudgetChartType Type;
    TRetireBudgetDisplayValue Display;
    TRetireBudgetValueOption Option;
    int Position;
    const char* Title;
    const char* SubTitle;
    std::string FirstLabel;
    double FirstValue;
  };
  const Case cases[] = {
      {rbctOnePie, rbdvAvgMonthly, rbvoItemizeValue, 0, "Average Monthly Expenses for Retirement", "",
       "Mortgage (Essential: Housing)", 1000},
      // The averages hold monthly money: annual is twelve times.
      {rbctOnePie, rbdvAnnual, rbvoCategoryValue, 0, "Average Annual Expenses for Retirement",
       "Expenses by Category", "Housing (Essential)", 12000},
      {rbctOnePie, rbdvPercent, rbvoPriorityValue, 0, "Average Percent of Expenses for Retirement",
       "Expenses by Priority", "Essential", 1400},
      {rbctAnnualPie, rbdvAnnual, rbvoPriorityValue, 1, "Average Annual Expense for 2031", "Expenses by Priority",
       "Essential", 1400 * 12 * 1.1},
      // A partial year divides by its own month count.
      {rbctAnnualPie, rbdvAvgMonthly, rbvoItemizeValue, 2, "Average Monthly Expense for 2032", "",
       "Mortgage (Essential: Housing)", 1000 * 1.2},
      // A position beyond the last year shows the last year.
      {rbctAnnualPie, rbdvAvgMonthly, rbvoItemizeValue, 7, "Average Monthly Expense for 2032", "",
       "Mortgage (Essential: Housing)", 1000 * 1.2},
  };
  for (const Case& c : cases) {
    y.Input.ChartType = c.Type;
    y.Input.DisplayValue = c.Display;
    y.Input.ValueOption = c.Option;
    y.Input.YearPosition = c.Position;
    const TBudgetChartModel m = y.Build();
    EXPECT_TRUE(m.Pie);
    EXPECT_EQ(m.Title, c.Title);
    EXPECT_EQ(m.SubTitle, c.SubTitle);
    EXPECT_EQ(m.LegendPercent, c.Display == rbdvPercent);
    ASSERT_FALSE(m.Slices.empty()) << c.Title;
    EXPECT_EQ(m.Slices[0].Label, c.FirstLabel);
    EXPECT_NEAR(m.Slices[0].Value, c.FirstValue, 0.01) << c.Title;
    if (c.Type == rbctAnnualPie) {
      EXPECT_EQ(m.YearMax, 2);
      EXPECT_EQ(m.YearPosition, std::min(c.Position, 2));
    }
  }
}

TEST(RetireBudgetChart, ASingleYearPieWithoutAnnualPeriodsIsEmpty) {
  BudgetYears y;
  y.Input.AnnualValues.clear();
  y.Input.ChartType = rbctAnnualPie;
  y.Input.YearPosition = 3;
  const TBudgetChartModel m = y.Build();
  EXPECT_TRUE(m.Pie);
  EXPECT_TRUE(m.Slices.empty());
  EXPECT_EQ(m.YearMax, 0);
  EXPECT_EQ(m.YearPosition, 0);
}

TEST(RetireBudgetChart, MarksAndLegendLines) {
  EXPECT_EQ(BudgetMarkText("Housing (Essential)", 1234.56), "Housing (Essential):\r$1,235");
  EXPECT_EQ(BudgetMarkText("Housing (Essential)", 0.009), "");
  TBudgetChartModel m;
  m.Slices = {{"Essential", 300, 0}, {"Discretionary", 100, 0}};
  EXPECT_EQ(BudgetLegendText(m, 0), "300 Essential");
  m.Slices[0].Value = 3000;
  EXPECT_EQ(BudgetLegendText(m, 0), "3,000 Essential");
  m.LegendPercent = true;
  m.Slices = {{"Essential", 200, 0}, {"Discretionary", 100, 0}, {"Important", 100, 0}};
  EXPECT_EQ(BudgetLegendText(m, 0), "50% Essential");
  m.Slices.push_back({"More", 400, 0});
  EXPECT_EQ(BudgetLegendText(m, 1), "12.5% Discretionary");
  EXPECT_EQ(BudgetLegendText(m, 9), "");
}

TEST(RetireBudgetChart, ReportGraphicNamesInAnyLetterCase) {
  struct Case {
    const char* Name;
    bool Known;
    TRetireBudgetChartType Type;
    TRetireBudgetValueOption Option;
  };
  const Case cases[] = {
      {"BudgetBarItems", true, rbctMultiYearBar, rbvoItemizeValue},
      {"budgetpieitems", true, rbctOnePie, rbvoItemizeValue},
      {"BudgetBarCategories", true, rbctMultiYearBar, rbvoCategoryValue},
      {"BUDGETPIECATEGORIES", true, rbctOnePie, rbvoCategoryValue},
      {"BudgetBarPriorities", true, rbctMultiYearBar, rbvoPriorityValue},
      {"BudgetPiePriorities", true, rbctOnePie, rbvoPriorityValue},
      {"BudgetPieYear", false, rbctAnnualPie, rbvoCategoryValue},
  };
  for (const Case& c : cases) {
    TRetireBudgetChartType type = rbctAnnualPie;
    TRetireBudgetValueOption option = rbvoCategoryValue;
    EXPECT_EQ(BudgetGraphicOptions(c.Name, type, option), c.Known) << c.Name;
    EXPECT_EQ(type, c.Type) << c.Name;
    EXPECT_EQ(option, c.Option) << c.Name;
  }
}

}  // namespace
}  // namespace kivu
