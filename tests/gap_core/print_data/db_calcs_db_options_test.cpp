// The defined-benefit option records of the gap report, on the program's own
// example plan with twenty survivor options: the option records with their
// costs and savings, the option values by retirement age, the yearly cost
// comparison, and the projection's inputs put back on every path.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class DBCalcsOptionsTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  std::unique_ptr<TdmDBCalcs> DM;

  // Only the primary option and the two joint-and-survivor options named
  // stay visible, to keep the trials few.
  DBCalcsOptionsTest() {
    for (TDBPlanOption* option : Act.DBPlan()->Options())
      option->SetVisible(option->Name() == "Joint and Survivor 50%" || option->Name() == "Joint and Survivor 100%");
    Act.Changed();
    DM = std::make_unique<TdmDBCalcs>(*H.Calcs, TDBCalcsSettings{});
  }

  static Variant Field(report::Pipeline& aPipe, int aRecord, const char* aField) {
    aPipe.SetRecordIndex(aRecord);
    return aPipe.GetFieldValue(aField);
  }
  std::set<int> GridAges() const {
    std::set<int> ages;
    for (const TDBOptionGridRecord* record : DM->PrintData().DBOptionGrid) ages.insert(record->ClientAge);
    return ages;
  }
  int Visible() const { return Act.VisibleCount(); }
};

TEST_F(DBCalcsOptionsTest, ThePrimaryOptionHasNoCostsAndTheOthersAreMeasuredAgainstIt) {
  DM->UpdateOptionsGrid(csClient);
  const TDBOptionToPrintList& options = DM->PrintData().DBOptions;
  ASSERT_EQ(options.Count(), 3);  // hidden options get no record
  report::Pipeline& p = DM->plDBOptions;
  p.SetRecordCount(options.Count());
  EXPECT_EQ(Field(p, 0, "OptionName").AsString(), "Single Life Annuity");
  EXPECT_EQ(Field(p, 0, "InitialCost").AsString(), "N/A");
  EXPECT_EQ(Field(p, 0, "LifetimeCost").AsString(), "N/A");
  EXPECT_EQ(options.Items(0)->LifetimeCost, Currency());

  const TDBActBaseOption& js100 = *Act.Options().ByName("Joint and Survivor 100%");
  int row = -1;
  for (int i = 0; i < options.Count(); ++i)
    if (options.Items(i)->Name == js100.Name()) row = i;
  ASSERT_GE(row, 0);
  const TDateTime life = H.Calcs->Client().RetireLifeExpectDate();
  const Currency lifetime = Act.GetClientIncomeThroughDate(0, life) -
                            Act.GetClientIncomeThroughDate(Act.Options().IndexOf(&js100), life);
  EXPECT_GT(lifetime, Currency());
  EXPECT_EQ(Field(p, row, "LifetimeCost").AsString(), Format("%.0m", {lifetime}));
  EXPECT_EQ(Field(p, row, "InitialCost").AsString(), Format("%.0m", {js100.MonthlyCost()}));
  EXPECT_EQ(Field(p, row, "BothValue"), Variant(js100.MonthlyValue()));
  EXPECT_TRUE(Field(p, row, "Whatever").IsNull());
  EXPECT_TRUE(Field(p, 3, "OptionName").IsNull());
}

TEST_F(DBCalcsOptionsTest, TheSavingsFieldsFollowTheTaxMethod) {
  DM->UpdateOptionsGrid(csClient);
  for (const TDBOptionToPrint* option : DM->PrintData().DBOptions) {
    EXPECT_NE(option->MonthlySavings, Currency());
    EXPECT_EQ(option->MonthlySavingsPreTax, Currency());
    EXPECT_EQ(option->MonthlySavingsAfterTax, Currency());
    EXPECT_EQ(option->MonthlySavingsInMonthsPreTax, Currency());
    EXPECT_EQ(option->MonthlySavingsInMonthsAfterTax, Currency());
  }
  H.Calcs->Settings().SetTaxMethod(rtmFlatTax);
  DM->PrintData().Clear();
  DM->UpdateOptionsGrid(csClient);
  for (const TDBOptionToPrint* option : DM->PrintData().DBOptions) {
    EXPECT_EQ(option->MonthlySavings, Currency());
    EXPECT_EQ(option->MonthlySavingsInMonths, Currency());
    EXPECT_NE(option->MonthlySavingsPreTax, Currency());
    EXPECT_NE(option->MonthlySavingsAfterTax, Currency());
  }
}

TEST_F(DBCalcsOptionsTest, TheGridRunsFromTheStartAgeTo70AndLeavesOutPassedAges) {
  struct Case {
    TDateTime DOB;
    int RetireAge;
    int First;
  } cases[] = {
      {EncodeDate(1975, 5, 10), 62, 55},  // a later retirement starts the grid at 55
      {EncodeDate(1980, 5, 10), 52, 52},  // an earlier one at its own age
      {EncodeDate(1966, 5, 10), 62, 60},  // ages 55 to 59 lie in the past
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.RetireAge);
    H.Calcs->Client().SetDOB(c.DOB);
    H.Calcs->Client().SetRetireAgeInt(c.RetireAge);
    DM->PrintData().Clear();
    DM->UpdateOptionsGrid(csClient);
    const std::set<int> ages = GridAges();
    ASSERT_FALSE(ages.empty());
    EXPECT_EQ(*ages.begin(), c.First);
    EXPECT_EQ(*ages.rbegin(), 70);
    EXPECT_EQ(static_cast<int>(ages.size()), 70 - c.First + 1);
    EXPECT_EQ(DM->PrintData().DBOptionGrid.Count(), Visible() * (70 - c.First + 1));
    EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), c.RetireAge);
  }
  report::Pipeline& p = DM->plDBOptionsGrid;
  p.SetRecordCount(DM->PrintData().DBOptionGrid.Count());
  EXPECT_EQ(Field(p, 0, "ClientAge").AsInteger(), 60);
  EXPECT_EQ(Field(p, 0, "Date").AsString(), "5/2026");
  EXPECT_EQ(Field(p, 0, "SpouseAge").AsInteger(), 59);
  EXPECT_EQ(Field(p, 0, "Option").AsString(), Act.PrimaryOption()->ShortName());
}

TEST_F(DBCalcsOptionsTest, TheInputsArePutBackAlsoWhenAStepFails) {
  Act.SetActiveOptionName("Joint and Survivor 50%");
  const int option = Act.ActiveOptionIdx();
  const Currency savings = H.Calcs->RetireValues().GetAddMonthlySavings(csClient, 0);
  for (const char* failing : {"savings", "grid"}) {
    SCOPED_TRACE(failing);
    int steps = 0;
    DM->OnOptionsGridStep = [&](const char* aStep) {
      if (std::string(aStep) == failing && ++steps == 2) throw std::runtime_error("step failed");
    };
    EXPECT_THROW(DM->UpdateOptionsGrid(csClient), std::runtime_error);
    EXPECT_EQ(Act.ActiveOptionIdx(), option);
    EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), 62);
    EXPECT_EQ(H.Calcs->RetireValues().GetAddMonthlySavings(csClient, 0), savings);
  }
  DM->OnOptionsGridStep = {};
  DM->UpdateOptionsGrid(csClient);
  EXPECT_EQ(Act.ActiveOptionIdx(), option);
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), 62);
}

TEST_F(DBCalcsOptionsTest, ThePrintRunFillsTheOptionPipelinesAndTheCostComparison) {
  DM->PreparePrint();
  EXPECT_EQ(DM->plDBOptions.RecordCount(), 3);
  EXPECT_EQ(DM->plDBNormalData.RecordCount(), 1);
  EXPECT_EQ(Field(DM->plDBNormalData, 0, "CS_ID").AsInteger(), 0);
  EXPECT_EQ(Field(DM->plDBNormalData, 0, "TotalPercentCreditingName").AsString(),
            "Total " + Field(DM->plDBNormalData, 0, "PercentCreditingName").AsString());
  EXPECT_FALSE(Field(DM->plDBNormalData, 0, "FERSSuppActive").AsBoolean());
  EXPECT_TRUE(Field(DM->plDBNormalData, 1, "FAS").IsNull());

  // One cost year per year of the active option, one cost option per option.
  const std::vector<double>& first = Act.Options().Items(0)->AnnualIncomes();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(DM->plDBCostYears.RecordCount(), static_cast<int>(Act.ActiveOption()->AnnualIncomes().size()));
  EXPECT_EQ(DM->plDBCostOptions.RecordCount(), Act.Options().Count());
  EXPECT_EQ(Field(DM->plDBCostYears, 2, "YearNo").AsInteger(), 3);
  EXPECT_EQ(Field(DM->plDBCostYears, 2, "ClientSpouse_ID").AsInteger(), 0);
  // Cost option k compares option k + 1 with the first.
  const TDBActBaseOption& second = *Act.Options().ByName("Joint and Survivor 50%");
  DM->plDBCostOptions.SetRecordIndex(Act.Options().IndexOf(&second) - 1);
  DM->plDBCostYears.SetRecordIndex(2);
  EXPECT_EQ(DM->plDBCostOptions.GetFieldValue("OptionName").AsString(), second.ShortName());
  EXPECT_NEAR(DM->plDBCostOptions.GetFieldValue("AnnualCost").AsDouble(), first[2] - second.AnnualIncomes()[2], 1e-9);
  // Past the person's years there is nothing to compare.
  DM->plDBCostYears.SetRecordIndex(static_cast<int>(first.size()) + 5);
  EXPECT_EQ(DM->plDBCostYears.GetFieldValue("YearNo").AsInteger(), 0);
  EXPECT_TRUE(DM->plDBCostOptions.GetFieldValue("AnnualCost").IsNull());
}

}  // namespace
}  // namespace kivu
