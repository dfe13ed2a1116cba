#include "engine/retire_income_dollar_model.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/register_engine_classes.h"
#include "engine_fixture.h"
#include "model/tax/federal_tax_tables.h"
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/tax_table_models.h"
#include "model/tax/tax_table_tiers.h"

namespace kivu::test {
namespace {

// Client born 1962-06-15 retiring on 2026-09-30, in the clock's year, so
// no pre-retirement inflation applies; retirement COLA 2 %.
struct DollarModelTest : ::testing::Test, TEngineHousehold {
  TRetireIncomeDollarModel Model{&Calcs->ActMgr(), {}};
  TRetireIncomeNeedList Months{rmtMonthly, &Calcs->ActMgr(), nullptr};

  DollarModelTest() {
    TEngineHousehold::SetUp(Calcs->Client(), "Ann", D(1962, 6, 15), 64, 9, 90);
    Model.SetPreRetireCOLA(5);
    Model.SetRetireCOLA(2);
    Model.SetClientIncome(Currency(4000));
  }
  Currency NeedAt(TDateTime aDate) {
    for (int i = 0; i < Months.Count(); ++i)
      if (DateOf(Months.Record(i)->Date()) == aDate) return Months.Record(i)->GetNeed(csClient);
    ADD_FAILURE() << "no month dated " << aDate;
    return Currency(-1);
  }
  void Update() {
    Months.Clear();
    Model.UpdateDataAndIncomes(Months);
  }
};

TEST_F(DollarModelTest, LevelStartsAfterTheRetirementPeriodAndRisesEachJanuary) {
  Update();
  ASSERT_GT(Months.Count(), 20);
  EXPECT_EQ(DateOf(Months.Record(0)->Date()), D(2026, 9, 30));
  EXPECT_EQ(Months.Record(0)->GetNeed(csClient), Currency());
  EXPECT_EQ(NeedAt(D(2026, 10, 31)), Currency(4000));
  EXPECT_EQ(NeedAt(D(2026, 12, 31)), Currency(4000));
  EXPECT_EQ(NeedAt(D(2027, 1, 31)), Currency(4080));
  EXPECT_EQ(NeedAt(D(2027, 12, 31)), Currency(4080));
  EXPECT_EQ(NeedAt(D(2028, 1, 31)), Currency(4161.60));
  for (int i = 0; i < Months.Count(); ++i) ASSERT_EQ(Months.Record(i)->GetNeed(csSpouse), Currency());
}

TEST_F(DollarModelTest, DatedChangesApplyInOrderAndNeverBelowZero) {
  struct TCase {
    const char* Name;
    std::vector<std::tuple<TRetireIncomeChangeMethod, double>> Changes;
    Currency Before, After;
  } cases[] = {
      // Percent first on one date, whatever the order they were entered in.
      {"percent before dollar", {{ricmDollar, 100}, {ricmPercent, 10}}, Currency(4000), Currency(4500)},
      {"dollar decrease floors at zero", {{ricmDollar, -3700}, {ricmDollar, -500}}, Currency(4000), Currency(0)},
  };
  for (const TCase& c : cases) {
    Model.IncomeLevelChanges().Clear();
    for (const auto& [method, value] : c.Changes) Model.IncomeLevelChanges().Add(riceDate, D(2026, 11, 15), method, value);
    Update();
    EXPECT_EQ(NeedAt(D(2026, 10, 31)), c.Before) << c.Name;
    EXPECT_EQ(NeedAt(D(2026, 11, 30)), c.After) << c.Name;
    EXPECT_TRUE(Model.IncomeLevelChanges().Sorted()) << c.Name;
  }
}

TEST_F(DollarModelTest, ACouplesStageLevelsAreTheSameWithOrWithoutChangesToLookFor) {
  // A model without level changes takes its months in a loop of its own;
  // one whose only change lies past its last month walks them with the
  // search for changes, and must give the same needs in every month.
  AddSpouse();
  Model.SetHasSpouse(true);
  Model.SetFirstRetireIncome(Currency(5000));
  Model.SetBothRetiredIncome(Currency(6500));
  Model.SetSurvivorIncome(Currency(3800));
  Update();
  ASSERT_GT(Months.Count(), 300);
  std::vector<std::pair<Currency, Currency>> plain;
  bool stagesSeen[3] = {false, false, false};
  for (int i = 0; i < Months.Count(); ++i) {
    plain.emplace_back(Months.Record(i)->GetNeed(csClient), Months.Record(i)->GetNeed(csSpouse));
    stagesSeen[Months.Record(i)->IncomeStatus()] = true;
  }
  EXPECT_TRUE(stagesSeen[itpFirstRetired] && stagesSeen[itpBothRetired] && stagesSeen[itpSurvivor]);
  Model.IncomeLevelChanges().Add(riceDate, D(2199, 1, 15), ricmPercent, 50);
  Update();
  ASSERT_EQ(Months.Count(), static_cast<int>(plain.size()));
  for (int i = 0; i < Months.Count(); ++i) {
    ASSERT_EQ(Months.Record(i)->GetNeed(csClient), plain[i].first) << "month " << i;
    ASSERT_EQ(Months.Record(i)->GetNeed(csSpouse), plain[i].second) << "month " << i;
  }
}

TEST_F(DollarModelTest, AChangeOnTheRetirementStartDateIsNotApplied) {
  Model.IncomeLevelChanges().Add(riceDate, D(2026, 9, 30), ricmPercent, 50);
  Model.IncomeLevelChanges().Add(riceYearsAfterRetire, 1, ricmDollar, 20);
  Update();
  EXPECT_EQ(NeedAt(D(2026, 10, 31)), Currency(4000));
  EXPECT_EQ(NeedAt(D(2027, 8, 31)), Currency(4080));
  EXPECT_EQ(NeedAt(D(2027, 9, 30)), Currency(4100));
}

TEST_F(DollarModelTest, ChangeIncomeLevelRoundsToWholeDollarsSilently) {
  int changed = 0;
  struct TCounter : TKIVUObject {
    int* Count;
    void Changed(TKIVUObject*) { ++*Count; }
  } counter;
  counter.Count = &changed;
  TRetireIncomeDollarModel model(&Calcs->ActMgr(), TNotifyEvent::Of<&TCounter::Changed>(&counter));
  model.SetClientIncome(Currency(2345));
  changed = 0;
  model.ChangeIncomeLevel(3);
  EXPECT_EQ(model.ClientIncome(), Currency(2415));
  EXPECT_EQ(changed, 0);
}

TEST(DollarModelChanges, DescriptionsReadAsSentences) {
  TRetireIncomeLevelChange age(riceAge, 70, ricmPercent, 5);
  TRetireIncomeLevelChange date(riceDate, EncodeDate(2031, 1, 1), ricmDollar, -500);
  TRetireIncomeLevelChange years(riceYearsAfterRetire, 2.5, ricmPercent, -1.25);
  EXPECT_EQ(age.Description(), "At age 70 income increases by 5%");
  EXPECT_EQ(date.Description(), "On Jan, 2031 income decreases by $500");
  EXPECT_EQ(years.Description(), "2.5 years after retirement income decreases by 1.25%");
  TRetireIncomeLevelChange bad(static_cast<TRetireIncomeChangeEvent>(7), 1, ricmPercent, 1);
  EXPECT_THROW(
      {
        try {
          (void)bad.Description();
        } catch (const EKIVUException& e) {
          EXPECT_STREQ(e.what(), "GetEventDescription: value undefined (7)");
          throw;
        }
      },
      EKIVUException);
}

TEST_F(DollarModelTest, EffectiveCapitalGainsRateFollowsTheTaxFactor) {
  Model.SetCapitalGainsRate(20);
  EXPECT_DOUBLE_EQ(Model.EffectiveCapitalGainsRate(), 0.20);
  Model.SetTaxFactorRate(rtfr150);
  EXPECT_DOUBLE_EQ(Model.EffectiveCapitalGainsRate(), 0.30);
  EXPECT_DOUBLE_EQ(Model.TaxFactorRatePercentInverse(), 1 / 1.5);
  TTaxBracketTiers tiers;
  EXPECT_EQ(Model.CalcIncomeAfterCapGainsTax(Currency(1000), tiers, 22), Currency(700));
  ASSERT_EQ(tiers.Count(), 1);
  EXPECT_EQ(tiers[0]->TaxesPaid(), Currency(300));
}

TEST_F(DollarModelTest, FlatStateTaxWithADeductionAddsAZeroTier) {
  Model.SetFedTaxModelID(-99);  // no such table: the federal part stays out
  Model.SetStateTaxMethod(stmFlatTax);
  Model.SetStateTaxPercent(5);
  Model.SetStateDeduct(Currency(10000));
  TTaxTableTiers tiers;
  Model.GetEffectiveTaxBrackets(2030, 2, tiers);
  ASSERT_EQ(tiers.Count(), 2);
  EXPECT_EQ(tiers[0]->High(), Currency(10000));
  EXPECT_DOUBLE_EQ(tiers[0]->Percent(), 0);
  EXPECT_TRUE(tiers[1]->IsUnbounded());
  EXPECT_DOUBLE_EQ(tiers[1]->Percent(), 5);
  EXPECT_EQ(Model.EffectiveBracketCount(), 2);
}

// The 2026 married-filing-jointly brackets (Rev. Proc. 2025-32) with the
// 2026 joint standard deduction of 32,200 as the federal deduction.
TEST_F(DollarModelTest, BuiltInFederalTableTakesTheDeductionAndInflatesFromItsYear) {
  Model.SetFedTaxModelID(kFederal2026JointClass.ID());
  Model.SetFedDeduct(Currency(32200));
  TTaxTableTiers tiers;
  Model.GetEffectiveTaxBrackets(2026, 2, tiers);
  ASSERT_EQ(tiers.Count(), 8);
  EXPECT_EQ(tiers[0]->High(), Currency(32200));
  EXPECT_DOUBLE_EQ(tiers[0]->Percent(), 0);
  EXPECT_EQ(tiers[1]->High(), Currency(32200 + 24800));
  EXPECT_DOUBLE_EQ(tiers[1]->Percent(), 10);
  EXPECT_EQ(tiers[6]->High(), Currency(32200 + 768700));
  EXPECT_DOUBLE_EQ(tiers[7]->Percent(), 37);
  Model.GetEffectiveTaxBrackets(2027, 2, tiers);
  EXPECT_EQ(tiers[0]->High(), Currency(32844));  // 32,200 × 1.02
  EXPECT_EQ(tiers[1]->High(), Currency(58140));  // 57,000 × 1.02
  // Each ask starts from the table itself: no inflation or deduction of an
  // earlier ask stays in it, whichever table was asked in between.
  Model.SetFedDeduct(Currency(0));
  Model.GetEffectiveTaxBrackets(2026, 2, tiers);
  ASSERT_EQ(tiers.Count(), 7);
  EXPECT_EQ(tiers[0]->High(), Currency(24800));
  Model.SetFedTaxModelID(kFederal2026SingleClass.ID());
  Model.GetEffectiveTaxBrackets(2026, 2, tiers);
  EXPECT_EQ(tiers[0]->High(), Currency(12400));
  Model.SetFedTaxModelID(kFederal2026JointClass.ID());
  Model.SetFedDeduct(Currency(32200));
  Model.GetEffectiveTaxBrackets(2026, 2, tiers);
  ASSERT_EQ(tiers.Count(), 8);
  EXPECT_EQ(tiers[1]->High(), Currency(32200 + 24800));
}

TEST_F(DollarModelTest, UserTablesComeFromTheRegisteredSource) {
  TCustomTaxTableModels federal, state;
  TCustomTaxTableModel* fed = federal.Add();
  fed->SetYear(2026);
  fed->AddTier(50000, 10);
  fed->AddTier(-1, 20);
  fed->TaxTableTiers().Configure();
  TCustomTaxTableModel* st = state.Add();
  st->SetYear(2026);
  st->AddTier(-1, 4);
  st->TaxTableTiers().Configure();
  SetUserTaxTablesSource([&] { return TUserTaxTables{&federal, &state}; });
  Model.SetFedTaxMethod(ftmCustomModel);
  Model.SetFedTaxModelID(fed->ID());
  Model.SetStateTaxMethod(stmCustomModel);
  Model.SetStateTaxModelID(st->ID());
  TTaxTableTiers tiers;
  Model.GetEffectiveTaxBrackets(2026, 0, tiers);
  SetUserTaxTablesSource({});
  ASSERT_EQ(tiers.Count(), 2);
  EXPECT_EQ(tiers[0]->High(), Currency(50000));
  EXPECT_DOUBLE_EQ(tiers[0]->Percent(), 14);
  EXPECT_DOUBLE_EQ(tiers[1]->Percent(), 24);
  Model.GetEffectiveTaxBrackets(2026, 0, tiers);
  EXPECT_EQ(tiers.Count(), 0);
}

TEST(DollarModelRegistration, ServesTheDollarMethodAndEveryChoiceUnderTaxWise) {
  RegisterEngineClasses();
  const auto& classes = RetireNeedsModelClasses();
  const auto dollar = RetireNeedsModelClassOf<TRetireIncomeDollarModel>();
  EXPECT_NE(std::find(classes.begin(), classes.end(), dollar), classes.end());
  for (TRetireIncomeTaxNeutralMethod m : {ritnmPercent, ritnmDollar, ritnmBudget})
    EXPECT_TRUE(TRetireIncomeDollarModel::UseIncomeNeedMethod(rtmTaxWise, m));
  EXPECT_TRUE(TRetireIncomeDollarModel::UseIncomeNeedMethod(rtmNone, ritnmDollar));
  EXPECT_FALSE(TRetireIncomeDollarModel::UseIncomeNeedMethod(rtmFlatTax, ritnmPercent));
}

}  // namespace
}  // namespace kivu::test
