// The survivor option grid's rows: one row per visible option with its
// incomes, costs and savings from one projection run each; edits of the rows
// going back to the account's options; the active option put back on every
// path.
#include "gap_core/results/db_option_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/retire_values_time_period.h"
#include "gap_core/results/db_option_household.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class DBOptionDataTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TDBOptionData Data{*H.Calcs};
  std::vector<std::pair<std::string, std::string>> Boxes;

  void SetUp() override {
    Data.SetDBAct(&Act);
    Data.SetMonthsToWait(24);
    Data.OnErrorBox = [this](const std::string& aTitle, const std::string& aText) {
      Boxes.emplace_back(aTitle, aText);
    };
    Data.UpdateData();
  }
  int RowOf(const std::string& aName) const {
    for (int r = 0; r < Data.RecordCount(); ++r)
      if (Data.GridData().Items(r).Name == aName) return r;
    return -1;
  }
  Variant Value(const std::string& aName, TDBOptionGridItem aItem) const { return Data.GetValue(RowOf(aName), aItem); }
  TDBActBaseOption& Option(const std::string& aName) const { return *Act.Options().ByName(aName); }
};

TEST_F(DBOptionDataTest, OneRowPerVisibleOptionWithThePrimaryFirst) {
  ASSERT_EQ(Data.RecordCount(), 21);
  const TDBAccountGridOption& primary = Data.GridData().Items(0);
  EXPECT_TRUE(primary.IsPrimary);
  EXPECT_EQ(primary.Name, "Single Life Annuity");
  EXPECT_EQ(Data.GetValue(0, dbogiBothPercent), Variant(100.0));
  EXPECT_EQ(Data.GetValue(0, dbogiBothInitialCost), Variant(0.0));
  EXPECT_EQ(Data.GetValue(0, dbogiBothLifetimeCost), Variant(0.0));
  EXPECT_EQ(Data.GetValue(21, dbogiName), Variant());
  EXPECT_EQ(Data.GetValue(-1, dbogiName), Variant());

  // The active option is the only one selected.
  Act.SetActiveOptionName("Joint and Survivor 50%");
  Data.UpdateData();
  int selected = 0;
  for (int r = 0; r < Data.RecordCount(); ++r) selected += Data.GridData().Items(r).Selected ? 1 : 0;
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(Value("Joint and Survivor 50%", dbogiSelected), Variant(true));
  EXPECT_EQ(Act.ActiveOptionName(), "Joint and Survivor 50%");
}

TEST_F(DBOptionDataTest, CostsAgainstThePrimaryOption) {
  const TDBActBaseOption& primary = *Act.PrimaryOption();
  const TDBActBaseOption& js100 = Option("Joint and Survivor 100%");
  const int r = RowOf("Joint and Survivor 100%");
  const TDBAccountGridOption& row = Data.GridData().Items(r);
  EXPECT_GT(primary.MonthlyValue().ToDouble(), 0);
  EXPECT_EQ(row.BothIncome, js100.MonthlyValue());
  EXPECT_NEAR(row.InitialCost, (primary.MonthlyValue() - js100.MonthlyValue()).ToDouble(), 1e-9);
  EXPECT_GT(row.InitialCost, 0);
  EXPECT_NEAR(Data.GetValue(r, dbogiBothPercent).AsDouble(), RoundToDecimals(js100.PercentOfPrimary(), 4), 1e-12);
  const TDateTime life = H.Calcs->Client().RetireLifeExpectDate();
  const int index = Act.Options().IndexOf(&js100);
  EXPECT_NEAR(row.LifetimeCost,
              (Act.GetClientIncomeThroughDate(0, life) - Act.GetClientIncomeThroughDate(index, life)).ToDouble(), 1e-6);
  EXPECT_GT(row.LifetimeCost, 0);
}

TEST_F(DBOptionDataTest, SurvivorPercentsWithThePlansDecimalsAndPopupText) {
  // The plan writes survivor percents with 2 decimals and calls its pop-up
  // forms "Pop-Up (J+S)".
  EXPECT_EQ(Value("Joint and Survivor 75%", dbogiSpousePercent), Variant("75.00%"));
  EXPECT_EQ(Value("Joint and Survivor 75%", dbogiClientPercent), Variant("100.00%"));
  EXPECT_EQ(Value("Joint and Survivor 75% Pop-Up", dbogiClientPercent), Variant("Pop-Up (J+S)"));
  EXPECT_EQ(Data.GridData().Items(1).PercentMask(), "%.2f%%");
}

TEST_F(DBOptionDataTest, EachOptionRunsTheProjectionAndTheActiveOptionComesBack) {
  // A smaller benefit leaves a larger shortfall to save for.
  const TDBAccountGridOption& life = Data.GridData().Items(0);
  const TDBAccountGridOption& js100 = Data.GridData().Items(RowOf("Joint and Survivor 100%"));
  EXPECT_GT(js100.SavingsToday, life.SavingsToday);
  EXPECT_GT(js100.SavingsInMonths, js100.SavingsToday);
  EXPECT_EQ(life.SavingsPreTax, 0);

  Act.SetActiveOptionIdx(RowOf("Joint and Survivor 75%"));
  const int before = Act.ActiveOptionIdx();
  const int runs = H.Calcs->RetireValues().CalculateCount();
  Data.UpdateData();
  EXPECT_GE(H.Calcs->RetireValues().CalculateCount() - runs, 21);
  EXPECT_EQ(Act.ActiveOptionIdx(), before);
  EXPECT_FALSE(H.Calcs->RetireValues().Dirty());
}

TEST_F(DBOptionDataTest, RowsAreThoseOfFullRunsAndThePeriodsStayWhole) {
  TRetireSavingValues& values = H.Calcs->RetireValues();
  EXPECT_TRUE(values.RollUpPeriodsOn());
  const Currency averageIncome = values.Averages().GetTotalIncome({}, {}, rittAfterTax, {});
  const int years = values.AnnualValues().Count();
  ASSERT_GT(years, 0);
  const int active = Act.ActiveOptionIdx();
  for (int r = 0; r < Data.RecordCount(); ++r) {
    const TDBAccountGridOption& row = Data.GridData().Items(r);
    SCOPED_TRACE(row.Name);
    Act.SetActiveOptionIdx(Act.Options().IndexOf(Act.Options().ByID(row.ID)));
    EXPECT_DOUBLE_EQ(row.SavingsToday, values.GetAddMonthlySavings(csClient, 0).ToDouble());
    EXPECT_DOUBLE_EQ(row.SavingsInMonths, values.GetAddMonthlySavings(csClient, 2).ToDouble());
  }
  Act.SetActiveOptionIdx(active);
  // A run without the roll-up rolls up in full when a period is read.
  values.SetRollUpPeriods(false);
  values.Invalidate();
  values.SavingsNeededPreTax();
  EXPECT_EQ(values.AnnualValues().Count(), years);
  EXPECT_EQ(values.Averages().GetTotalIncome({}, {}, rittAfterTax, {}), averageIncome);
  values.SetRollUpPeriods(true);
}

TEST_F(DBOptionDataTest, TaxWiseSavingsSplitIntoPreTaxAndAfterTax) {
  H.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  Data.UpdateData();
  const int r = RowOf("Joint and Survivor 100%");
  const TDBAccountGridOption row = Data.GridData().Items(r);
  EXPECT_EQ(row.SavingsToday, 0);
  EXPECT_EQ(row.SavingsInMonths, 0);
  // The split values are the projection's with that option active.
  Act.SetActiveOptionIdx(Act.Options().IndexOf(&Option("Joint and Survivor 100%")));
  TRetireSavingValues& values = H.Calcs->RetireValues();
  EXPECT_DOUBLE_EQ(row.SavingsPreTax, values.CalcAddMonthlySavings(csClient, rtsmPreTaxMoney, 0, -1).ToDouble());
  EXPECT_DOUBLE_EQ(row.SavingsAfterTax, values.CalcAddMonthlySavings(csClient, rtsmAfterTaxMoney, 0, -1).ToDouble());
  EXPECT_DOUBLE_EQ(row.SavingsInMonthsPreTax,
                   values.CalcAddMonthlySavings(csClient, rtsmPreTaxMoney, 2, -1).ToDouble());
}

TEST_F(DBOptionDataTest, AFailingProjectionPutsTheActiveOptionBackAndIsReported) {
  const int before = Act.ActiveOptionIdx();
  int calls = 0;
  Data.SetSavingsReader([&](TRetireCalcs& aCalcs, TClientSpouse aCS, double aYears) {
    if (++calls == 5) throw std::runtime_error("projection failed");
    return TDBOptionData::ReadProjectionSavings(aCalcs, aCS, aYears);
  });
  int changes = 0;
  Data.AddDataChangedListener([&] { ++changes; });
  EXPECT_THROW(
      {
        try {
          Data.UpdateData();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "projection failed");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(Act.ActiveOptionIdx(), before);
  EXPECT_FALSE(H.Calcs->RetireValues().Dirty());
  EXPECT_EQ(changes, 1);
}

TEST_F(DBOptionDataTest, SurvivorPercentEdits) {
  struct Case {
    const char* Name;
    TDBOptionGridItem Item;
    Variant Entry;
    double Stored;  // the option's percent afterwards
    const char* BoxTitle;  // empty: no box
  } cases[] = {
      {"pop-up text in any case", dbogiClientPercent, "pOP-uP (j+s)", -1, ""},
      {"a number with its percent sign", dbogiClientPercent, "80.5%", 80.5, ""},
      {"above the limit", dbogiClientPercent, "120", 100, "Error Setting Member Percent"},
      {"not a number", dbogiClientPercent, "abc", 100, "Error Setting Percent"},
      {"spouse pop-up text", dbogiSpousePercent, "POP-UP (J+S)", -1, ""},
      {"spouse above the limit", dbogiSpousePercent, 150.0, 100, "Error Setting Spouse Percent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Data.UpdateData();
    Boxes.clear();
    const int r = RowOf("Joint and Survivor 50%");
    TDBActBaseOption& option = Option("Joint and Survivor 50%");
    option.ClearCustomization();
    Data.UpdateData();
    Data.SetValue(r, c.Item, c.Entry);
    const double stored = c.Item == dbogiClientPercent ? option.ClientPercent() : option.SpousePercent();
    EXPECT_DOUBLE_EQ(stored, c.Stored);
    if (*c.BoxTitle) {
      ASSERT_EQ(Boxes.size(), 1u);
      EXPECT_EQ(Boxes[0].first, c.BoxTitle);
    } else {
      EXPECT_TRUE(Boxes.empty()) << Boxes[0].second;
    }
  }
}

TEST_F(DBOptionDataTest, AMemberPercentOf120BecomesTheLimitWithAMessage) {
  const int r = RowOf("Joint and Survivor 50%");
  int edited = 0;
  Data.OnEditedData = [&] { ++edited; };
  EXPECT_TRUE(Data.SetValue(r, dbogiClientPercent, "80"));
  EXPECT_TRUE(Boxes.empty());
  EXPECT_TRUE(Data.SetValue(r, dbogiClientPercent, "120"));
  EXPECT_DOUBLE_EQ(Option("Joint and Survivor 50%").ClientPercent(), 100);
  EXPECT_EQ(edited, 2);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].second,
            "The client's percent is above the maximum allowed value of 100%. The percentage has been set to the "
            "maximum value.");
}

TEST_F(DBOptionDataTest, EditRulesOfThePrimaryAndOfMissingOptions) {
  try {
    Data.SetValue(0, dbogiClientIncome, 100.0);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Data access to Primary Option field not allowed. Unable to set value.");
  }
  // The primary's both-alive income changes only by more than a cent.
  const Currency value = Act.PrimaryOption()->MonthlyValue();
  EXPECT_FALSE(Data.SetValue(0, dbogiBothIncome, value.ToDouble() + 0.005));
  EXPECT_TRUE(Data.SetValue(0, dbogiBothIncome, value.ToDouble() + 25));
  EXPECT_EQ(Act.PrimaryOption()->MonthlyValue(), value + Currency(25));

  Data.GridData().Items(3).ID = 9999;
  try {
    Data.SetValue(3, dbogiBothIncome, 100.0);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to locate option to edit: \"" + Data.GridData().Items(3).Name + "\".");
  }
}

TEST_F(DBOptionDataTest, SelectingARowMakesItTheActiveOption) {
  int edited = 0;
  Data.OnEditedData = [&] { ++edited; };
  const int r = RowOf("Life Annuity 10 Years Certain");
  EXPECT_TRUE(Data.SetValue(r, dbogiSelected, true));
  EXPECT_EQ(Act.ActiveOptionVisibleIdx(), r);
  EXPECT_EQ(Act.ActiveOptionName(), "Life Annuity 10 Years Certain");
  EXPECT_EQ(edited, 1);
  EXPECT_FALSE(Data.SetValue(r, dbogiSelected, true));
  EXPECT_EQ(edited, 1);
}

TEST(DBAccountGridOptionTest, MaskAndPopupText) {
  TDBAccountGridOption row(0, "Pop-Up");
  row.ClientPercent = 66.6667;
  row.SpousePercent = -1;
  EXPECT_EQ(row.ClientPercentStr(), "67%");
  EXPECT_EQ(row.SpousePercentStr(), "Pop-Up");
  TDBAccountGridOptionList list;
  list.Add(4, "Pop-Up").ID = 7;
  list.Add(4, "Pop-Up").ID = 7;
  EXPECT_EQ(list.GetOptionByID(7), &list.Items(0));
  EXPECT_EQ(list.GetOptionByID(8), nullptr);
  EXPECT_EQ(list.Items(0).PercentMask(), "%.4f%%");
}

}  // namespace
}  // namespace kivu
