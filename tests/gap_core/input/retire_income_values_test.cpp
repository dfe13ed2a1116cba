#include "gap_core/input/retire_income_values.h"

#include <gtest/gtest.h>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/retire_income_levels.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/special_expenses.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

class RetireIncomeValuesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterEngineClasses(); }
  RetireIncomeValuesTest() {
    TRetirePersonBase& c = Calcs.Client();
    c.SetDOB(EncodeDate(1962, 6, 15));
    c.SetRetireAgeInt(65);
    c.SetRetireMonth(6);
  }
  TRetireIncomeModels& Models() { return Calcs.RetireValues().IncomeModels(); }
  TRetireCalcs Calcs{true, &NewRetirePerson};
};

TEST_F(RetireIncomeValuesTest, ThePredefinedModelsEventsBecomeDatedPercentsSwitchingAtMonthEnds) {
  TPercentIncomeModels models;
  TRetirencomeLevels::AddBuiltInModel(models);
  TRetireIncomePageValues v;
  v.PercentMethod = rpimModel;
  v.ModelID = 1;
  v.PreRetireCOLA = 2;
  v.RetireCOLA = 3;
  AssignRetireIncomeValues(v, &models, Calcs);
  EXPECT_DOUBLE_EQ(Calcs.Settings().PreRetireCOLA(), 2);
  EXPECT_DOUBLE_EQ(Calcs.Settings().RetireCOLA(), 3);
  TRetireIncomePercentModel& need = Models().PercentModel();
  ASSERT_EQ(need.PercentMethod(), rpimModel);
  // Retired at 65 (June 2027); 70 on 15 June 2032, 80 on 15 June 2042.
  const struct {
    TDateTime Date;
    double Percent;
  } cases[] = {{EncodeDate(2027, 7, 31), 90}, {EncodeDate(2032, 5, 31), 90}, {EncodeDate(2032, 6, 15), 90},
               {EncodeDate(2032, 6, 30), 80}, {EncodeDate(2042, 5, 31), 80}, {EncodeDate(2042, 6, 30), 70},
               {EncodeDate(2050, 1, 31), 70}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(need.GetPercentForDate(c.Date), c.Percent) << c.Date;
}

TEST_F(RetireIncomeValuesTest, DollarChangesOfNoValueAreNotHandedAndADollarRowHandsItsDollars) {
  TRetireIncomePageValues v;
  v.IncomeMethod = ritnmDollar;
  v.DollarClient = 4000.4;
  v.Changes = {{0, 70, 0, 0, 100},              // a percent of 0: not handed
               {std::nullopt, 75, std::nullopt, std::nullopt, 5},  // no percent: not handed
               {1, 50000, 1, 12, -300},         // dollars, though a percent is stored
               {2, 5, std::nullopt, 10, std::nullopt}};  // no method: percent
  AssignRetireIncomeValues(v, nullptr, Calcs);
  auto* need = dynamic_cast<TRetireIncomeDollarModel*>(Models().ActiveModel());
  ASSERT_NE(need, nullptr);
  EXPECT_EQ(need->ClientIncome(), Currency(4000.4));
  ASSERT_EQ(need->IncomeLevelChanges().Count(), 2);
  EXPECT_EQ(need->IncomeLevelChanges().Items(0)->ChangeMethod(), ricmDollar);
  EXPECT_DOUBLE_EQ(need->IncomeLevelChanges().Items(0)->ChangeValue(), -300);
  EXPECT_EQ(need->IncomeLevelChanges().Items(1)->EventType(), riceYearsAfterRetire);
  EXPECT_EQ(need->IncomeLevelChanges().Items(1)->ChangeMethod(), ricmPercent);
  EXPECT_DOUBLE_EQ(need->IncomeLevelChanges().Items(1)->ChangeValue(), 10);
}

TEST_F(RetireIncomeValuesTest, SpecialExpensesReachTheNeedExceptUnderTheBudget) {
  TSpecialExpenseItems items(&Calcs.Client());
  items.Add()->SetName("Care");
  TRetireIncomePageValues v;
  v.ClientNeed = 80;
  v.SpecialExpenses = &items;
  AssignRetireIncomeValues(v, nullptr, Calcs);
  EXPECT_EQ(Models().ActiveModel()->CustomExpenses().Count(), 1);
  v.IncomeMethod = ritnmBudget;
  AssignRetireIncomeValues(v, nullptr, Calcs);
  EXPECT_EQ(Models().ActiveModel()->CustomExpenses().Count(), 0);
  EXPECT_EQ(items.Count(), 1);
}

TEST_F(RetireIncomeValuesTest, ChecksOfThePercentPath) {
  TPercentIncomeModels models;
  TRetirencomeLevels::AddBuiltInModel(models);
  TRetireIncomePageValues v;
  v.ClientNeed = 5;
  auto messages = [&](bool aHasSpouse = false, bool aDollar = false) {
    std::vector<std::string> m;
    for (const TRetireIncomeCheck& c : RetireIncomeChecks(v, &models, aHasSpouse, aDollar)) m.push_back(c.Message);
    return m;
  };
  EXPECT_EQ(messages(), std::vector<std::string>{"Retirement income percent out of normal data range. (10% to 500%)"});
  EXPECT_TRUE(messages(true).empty());
  EXPECT_TRUE(messages(false, true).empty());
  v.PercentMethod = rpimModel;
  v.ModelID = 7;  // deleted in the settings
  EXPECT_EQ(messages(), std::vector<std::string>{"Retirement income model is not valid."});
  v.ModelID = 1;
  EXPECT_TRUE(messages().empty());
  v.PercentMethod = rpimCustom;
  v.CustomEvents = {TPercentIncomeLevelEvent(rieClientAge, 70, 0, 80)};
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Custom retirement income events must include the \"First Retirement\" event."});
  v.CustomEvents.emplace_back(rieFirstRetire, 0, 0, 90);
  EXPECT_TRUE(messages().empty());
}

TEST(RetireIncomeStoredMethods, OutOfRangeAndMissingReadAsTheFirst) {
  EXPECT_EQ(IncomeMethodFromStored(3), ritnmPercent);
  EXPECT_EQ(IncomeMethodFromStored(std::nullopt), ritnmPercent);
  EXPECT_EQ(IncomeMethodFromStored(2), ritnmBudget);
  EXPECT_EQ(PercentMethodFromStored(1, false), rpimPercent);
  EXPECT_EQ(PercentMethodFromStored(1, true), rpimModel);
  EXPECT_EQ(PercentMethodFromStored(2, false), rpimCustom);
  EXPECT_EQ(PercentMethodFromStored(9, true), rpimPercent);
}

}  // namespace
}  // namespace kivu
