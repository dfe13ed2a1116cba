#include "model/income_need/retire_need_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "model/income_need/custom_expense_items.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/income_need_list.h"
#include "model/income_need/need_month_builder.h"
#include "model/income_need/need_timelines.h"
#include "model/income_need/special_expenses.h"
#include "shared/date_routines.h"

namespace kivu {
namespace {

using test::CoupleNeedTimeline;
using test::D;
using test::SingleNeedTimeline;

class TPercentModel : public TRetireNeedBase {
public:
  static constexpr std::string_view kClassName = "TPercentModel";
  using TRetireNeedBase::TRetireNeedBase;
  std::string ClassName() const override { return std::string(kClassName); }
  static bool UseIncomeNeedMethod(TRetireTaxMethod, TRetireIncomeTaxNeutralMethod aModel) {
    return aModel == ritnmPercent;
  }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TPercentModel>(); }
  void ChangeIncomeLevel(double aPercentChange) override { Level += aPercentChange; }
  double Level = 0;
};

class TBudgetModel : public TRetireNeedBase {
public:
  static constexpr std::string_view kClassName = "TBudgetModel";
  using TRetireNeedBase::TRetireNeedBase;
  std::string ClassName() const override { return std::string(kClassName); }
  static bool UseIncomeNeedMethod(TRetireTaxMethod aTaxMethod, TRetireIncomeTaxNeutralMethod aModel) {
    return aModel == ritnmBudget && aTaxMethod != rtmFlatTax;
  }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TBudgetModel>(); }
  void ChangeIncomeLevel(double) override {}
};

// A refined percent model: found when the percent model class is asked for.
class TRefinedPercentModel : public TPercentModel {
public:
  static constexpr std::string_view kClassName = "TRefinedPercentModel";
  using TPercentModel::TPercentModel;
  std::string ClassName() const override { return std::string(kClassName); }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TRefinedPercentModel>(); }
};

void RegisterTestModels() {
  static const bool registered = [] {
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TPercentModel>());
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TBudgetModel>());
    return true;
  }();
  (void)registered;
}

TEST(NeedMonthBuilderTest, MidMonthRetirementOfASingleClient) {
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(SingleNeedTimeline(), months);
  ASSERT_EQ(months.Count(), 251);
  const TRetireIncomeNeed& first = *months[0];
  EXPECT_EQ(first.Date(), D(2030, 3, 15));
  EXPECT_EQ(first.Days(), 0);
  const double age = CalculateAge(D(1965, 5, 20), D(2030, 3, 15));
  EXPECT_DOUBLE_EQ(first.GetAge(csClient), age);
  EXPECT_EQ(first.GetYearsRetired(csClient), 0);
  const TRetireIncomeNeed& second = *months[1];
  EXPECT_EQ(second.Date(), D(2030, 3, 31));
  EXPECT_EQ(second.Days(), 16);
  EXPECT_NEAR(second.GetAge(csClient), age + 16.0 / 365, 1e-12);
  EXPECT_DOUBLE_EQ(second.GetYearsRetired(csClient), 1.0 / 12);
  EXPECT_EQ(second.GetEOYAge(csClient), first.GetEOYAge(csClient));
  EXPECT_EQ(second.EOYDate(), D(2030, 12, 31));
  EXPECT_EQ(months[24]->GetEOYAge(csClient), first.GetEOYAge(csClient) + 2);
  EXPECT_EQ(months[250]->Date(), D(2050, 12, 31));
  EXPECT_EQ(months.AnnualIndexes().Count(), 21);
  for (const auto* m : {months[0], months[250]}) {
    EXPECT_EQ(m->IncomeStatus(), itpBothRetired);
    EXPECT_EQ(m->RetireStatus(), TRetirementStatusSet{csClient});
    EXPECT_EQ(m->GetLivingStatus(csClient), rlsBothAlive);
    EXPECT_TRUE(m->GetAlive(csClient));
  }
  // Required distributions from the year of the 75th birthday (born 1965).
  EXPECT_FALSE(months.ByDate(D(2039, 12, 31))->GetRMDRequired(csClient));
  EXPECT_TRUE(months.ByDate(D(2040, 1, 31))->GetRMDRequired(csClient));
  EXPECT_EQ(months[250]->CustomExpenses().Count(), 0);
  EXPECT_EQ(months.ClientRetiredDate(), D(2030, 3, 15));
}

// The days and the year index the builder notes as it adds the records are
// those the list works out from the records themselves, whether the list
// was empty, refilled from its kept records or already held some.
TEST(NeedMonthBuilderTest, DaysAndYearIndexAsTheRecordsGiveThem) {
  const auto expectAsRecordsGive = [](TRetireIncomeNeeds& aMonths, int aFirstBuilt) {
    std::vector<std::tuple<int, int, int>> noted;
    for (const TRetireYearIndex& y : aMonths.AnnualIndexes()) noted.emplace_back(y.Year(), y.StartIdx(), y.EndIdx());
    aMonths.UpdateAnnualIndexes();
    std::vector<std::tuple<int, int, int>> worked;
    for (const TRetireYearIndex& y : aMonths.AnnualIndexes()) worked.emplace_back(y.Year(), y.StartIdx(), y.EndIdx());
    EXPECT_EQ(noted, worked);
    for (int i = std::max(aFirstBuilt, 1); i < aMonths.Count(); ++i) {
      const TDateTime last = aMonths[i - 1]->Date();
      const TDateTime date = aMonths[i]->Date();
      EXPECT_EQ(aMonths[i]->Days(), date > last ? static_cast<int>(Trunc(date - last)) : 0) << i;
    }
  };
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  expectAsRecordsGive(months, 0);
  months.Clear();
  BuildIncomeNeedMonths(SingleNeedTimeline(), months);
  expectAsRecordsGive(months, 0);
  EXPECT_EQ(months.Count(), 251);
  // A list that already holds a record: the built ones follow it.
  TRetireIncomeNeeds held(rmtMonthly, nullptr, nullptr);
  held.AddRecord(D(2030, 2, 1), TRetirementStatusSet{}, itpFirstRetired);
  BuildIncomeNeedMonths(SingleNeedTimeline(), held);
  ASSERT_EQ(held.Count(), 252);
  EXPECT_EQ(held[1]->Days(), static_cast<int>(Trunc(D(2030, 3, 15) - D(2030, 2, 1))));
  expectAsRecordsGive(held, 1);
}

TEST(NeedMonthBuilderTest, CoupleSurvivorAndLateRetirement) {
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  EXPECT_EQ(months[months.Count() - 1]->Date(), D(2055, 12, 31));

  // Before the spouse retires the spouse's age and years retired stay at 0.
  const TRetireIncomeNeed& beforeSpouse = *months.ByDate(D(2031, 12, 31));
  EXPECT_EQ(beforeSpouse.GetAge(csSpouse), 0);
  EXPECT_EQ(beforeSpouse.GetYearsRetired(csSpouse), 0);
  EXPECT_EQ(beforeSpouse.RetireStatus(), TRetirementStatusSet{csClient});
  EXPECT_EQ(beforeSpouse.IncomeStatus(), itpFirstRetired);
  EXPECT_GT(beforeSpouse.GetEOYAge(csSpouse), 63);
  const TRetireIncomeNeed& spouseRetires = *months.ByDate(D(2032, 1, 31));
  EXPECT_NEAR(spouseRetires.GetAge(csSpouse), CalculateAge(D(1968, 1, 10), D(2030, 3, 15)) +
                                                  (spouseRetires.Date() - D(2030, 3, 15)) / 365.0, 0.01);
  EXPECT_EQ(spouseRetires.GetYearsRetired(csSpouse), 0);
  EXPECT_EQ(spouseRetires.RetireStatus(), rsBothRetired);
  EXPECT_EQ(spouseRetires.IncomeStatus(), itpFirstRetired);
  EXPECT_DOUBLE_EQ(months.ByDate(D(2032, 2, 29))->GetYearsRetired(csSpouse), 1.0 / 12);
  EXPECT_EQ(months.ByDate(D(2032, 2, 29))->IncomeStatus(), itpBothRetired);

  const TRetireIncomeNeed& lastTogether = *months.ByDate(D(2050, 12, 31));
  EXPECT_TRUE(lastTogether.GetAlive(csClient));
  EXPECT_EQ(lastTogether.GetLivingStatus(csClient), rlsBothAlive);
  const TRetireIncomeNeed& survivor = *months.ByDate(D(2051, 1, 31));
  EXPECT_FALSE(survivor.GetAlive(csClient));
  EXPECT_TRUE(survivor.GetAlive(csSpouse));
  EXPECT_EQ(survivor.GetLivingStatus(csSpouse), rlsClientAlone);
  EXPECT_EQ(survivor.GetLivingStatus(csClient), rlsSpouseAlone);
  EXPECT_EQ(survivor.IncomeStatus(), itpSurvivor);
  EXPECT_EQ(months.SpouseRetiredDate(), D(2032, 1, 31));
}

TEST(NeedMonthBuilderTest, DesiredBalanceOnlyOnTheLastRecord) {
  TNeedTimeline t = SingleNeedTimeline();
  t.DesireLifeExpectBalance = 100000;
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(t, months);
  const TRetireCustomExpenseItems& last = months[months.Count() - 1]->CustomExpenses();
  ASSERT_EQ(last.Count(), 1);
  EXPECT_EQ(last[0]->ID(), -1);
  EXPECT_EQ(last[0]->TaxType(), cettNotTaxed);
  EXPECT_EQ(last[0]->Value(), Currency(100000));
  EXPECT_EQ(months[months.Count() - 2]->CustomExpenses().Count(), 0);
}

TEST(NeedMonthBuilderTest, LivingStatusAndIncomePeriods) {
  EXPECT_EQ(TRetireNeedBase::CalcLivingStatus(csClient, true, true), rlsBothAlive);
  EXPECT_EQ(TRetireNeedBase::CalcLivingStatus(csClient, true, false), rlsClientAlone);
  EXPECT_EQ(TRetireNeedBase::CalcLivingStatus(csClient, false, true), rlsSpouseAlone);
  EXPECT_EQ(TRetireNeedBase::CalcLivingStatus(csSpouse, false, true), rlsClientAlone);
  EXPECT_EQ(TRetireNeedBase::CalcLivingStatus(csSpouse, true, false), rlsSpouseAlone);
  EXPECT_EQ(NeedIncomeTimePeriod(false, 10, 20, 5), itpBothRetired);
  EXPECT_EQ(NeedIncomeTimePeriod(true, 10, 20, 10), itpFirstRetired);
  EXPECT_EQ(NeedIncomeTimePeriod(true, 10, 20, 20), itpBothRetired);
  EXPECT_EQ(NeedIncomeTimePeriod(true, 10, 20, 21), itpSurvivor);
}

// Ann: born 15 Jul 1970, retires 31 Jul 2035; today 15 Jun 2025.
struct NeedModelFixture : ::testing::Test, test::Household {
  int Changes = 0;
  void ModelChanged(TKIVUObject*) { ++Changes; }
  TPercentModel Model{&Mgr, TNotifyEvent::Of<&NeedModelFixture::ModelChanged>(this)};
};

TEST_F(NeedModelFixture, SettersCompareWithTolerance) {
  EXPECT_EQ(Model.EffectivePercentOffset(), 1);
  Model.SetPercentOffset(2);
  EXPECT_EQ(Changes, 1);
  Model.SetPercentOffset(2.00005);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Model.PercentOffset(), 2);
  Model.SetPercentOffset(2.5);
  EXPECT_EQ(Changes, 2);
  EXPECT_DOUBLE_EQ(Model.EffectivePercentOffset(), 1.025);
  Model.SetRetireCOLA(3);
  EXPECT_DOUBLE_EQ(Model.EffectiveRetireCOLA(), 1.03);
  Model.SetPreRetireCOLA(2);
  EXPECT_DOUBLE_EQ(Model.EffectivePreRetireCOLA(), 1.02);
  Model.SetDesireLifeExpectBalance(1000.004);
  Model.SetDesireLifeExpectBalance(1000.0049);
  EXPECT_EQ(Changes, 5);
  Model.SetDesireLifeExpectBalance(1000.015);
  EXPECT_EQ(Changes, 6);
  Model.SetHasSpouse(false);
  Model.SetIsAfterTaxIncome(true);
  EXPECT_EQ(Changes, 7);
  EXPECT_THROW(Model.SetDesireLifeExpectBalance(1e300), EConvertError);
}

TEST_F(NeedModelFixture, DirtyStateAndHeldNotifications) {
  Model.AfterCalculate();
  EXPECT_FALSE(Model.Dirty());
  Mgr.BeginUpdate();
  Model.SetPercentOffset(5);
  EXPECT_EQ(Changes, 0);
  EXPECT_TRUE(Model.Dirty());
  Mgr.EndUpdate();
  Model.ResetDirty();
  Model.Invalidate();
  EXPECT_TRUE(Model.Dirty());
  EXPECT_EQ(Changes, 0);

  // A custom expense switched on or off changes the model.
  TSpecialExpenseItem item;
  item.SetName("Care");
  TRetireCustomExpense* e = Model.CustomExpenses().Add(item);
  EXPECT_TRUE(Model.HasCustomExpenses());
  e->SetActive(false);
  EXPECT_EQ(Changes, 1);
}

TEST_F(NeedModelFixture, EventDates) {
  const TDateTime retire = Client->RetireDate();
  ASSERT_EQ(retire, D(2035, 7, 31));
  EXPECT_EQ(Model.GetFirstRetireEventDate(0), retire);
  EXPECT_EQ(Model.GetFirstRetireEventDate(2), D(2037, 7, 31));
  EXPECT_EQ(Model.GetFirstRetireEventDate(-1), retire);
  EXPECT_EQ(Model.GetBothRetiredEventDate(0), Client->RetireLifeExpectDate());
  EXPECT_EQ(Model.GetClientAgeEventDate(70.5), CalculateDate(D(1970, 7, 15), 70.5));
  EXPECT_EQ(Model.GetFirstDeceasedEventDate(), Client->RetireLifeExpectDate());

  test::TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 60, 3, 95);
  // Not covered until the model has a spouse.
  EXPECT_EQ(Model.GetFirstRetireEventDate(0), retire);
  Model.SetHasSpouse(true);
  EXPECT_EQ(Model.GetFirstRetireEventDate(0), spouse.RetireDate());
  EXPECT_EQ(Model.GetBothRetiredEventDate(0), retire);
  EXPECT_EQ(Model.GetFirstDeceasedEventDate(), Client->RetireLifeExpectDate());
  EXPECT_EQ(Model.GetLastDeceasedEventDate(), spouse.RetireLifeExpectDate());

  EXPECT_EQ(TRetireNeedBase::YearsFromNow(2020), 0);
  EXPECT_EQ(TRetireNeedBase::YearsFromNow(2030), 5);
}

TEST_F(NeedModelFixture, RecordsFromTheHousehold) {
  Model.SetDesireLifeExpectBalance(50000);
  TRetireIncomeNeeds months(rmtMonthly, &Mgr, nullptr);
  Model.UpdateDataAndIncomes(months);
  ASSERT_FALSE(months.IsEmpty());
  EXPECT_EQ(months[0]->Date(), D(2035, 7, 31));
  EXPECT_EQ(months[months.Count() - 1]->Date(), Client->RetireLifeExpectDate());
  EXPECT_EQ(months[months.Count() - 1]->CustomExpenses().GetByID(-1), Currency(50000));
  EXPECT_EQ(Model.BothRetiredDate(), Client->RetireLifeExpectDate());
  EXPECT_EQ(Model.GetIncomeTimePeriod(D(2040, 1, 31)), itpBothRetired);
  EXPECT_EQ(months[1]->ActMgr(), &Mgr);
}

TEST(NeedModelWithoutClientTest, EventDatesNeedAClient) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 15));
  TRetireActMgr mgr;
  TPercentModel model(&mgr, {});
  EXPECT_THROW(model.GetFirstRetireEventDate(0), EKIVUException);
  TRetireIncomeNeeds months(rmtMonthly, &mgr, nullptr);
  EXPECT_THROW(model.UpdateDataAndIncomes(months), EKIVUException);
}

TEST_F(NeedModelFixture, ModelListAndRegistry) {
  RegisterTestModels();
  int listChanges = 0;
  struct Counter {
    int* N;
    void Changed(TKIVUObject*) { ++*N; }
  } counter{&listChanges};
  TRetireNeedsModels models(&Mgr, TNotifyEvent::Of<&Counter::Changed>(&counter));
  TRetireNeedBase* budget = models.GetByClass(RetireNeedsModelClassOf<TBudgetModel>());
  EXPECT_EQ(budget->ClassName(), "TBudgetModel");
  EXPECT_EQ(models.GetByClass(RetireNeedsModelClassOf<TBudgetModel>()), budget);
  EXPECT_EQ(models.Count(), 1);
  budget->SetPercentOffset(4);
  EXPECT_EQ(listChanges, 1);

  EXPECT_EQ(models.ActiveModel(rtmNone, ritnmBudget), budget);
  // No model of the list serves percent needs: one of the first registered class that does is made.
  TRetireNeedBase* percent = models.ActiveModel(rtmTaxWise, ritnmPercent);
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->ClassName(), "TPercentModel");
  EXPECT_EQ(models.Count(), 2);
  EXPECT_EQ(models.ActiveModel(rtmFlatTax, ritnmDollar), nullptr);
  EXPECT_EQ(models.ActiveModel(rtmFlatTax, ritnmBudget), nullptr);

  TRetireNeedsModels other(&Mgr, {});
  other.Assign(models);
  ASSERT_EQ(other.Count(), 2);
  EXPECT_EQ(other[0]->ClassName(), "TBudgetModel");
  EXPECT_EQ(other[0]->PercentOffset(), 4);
  EXPECT_EQ(other[1]->ClassName(), "TPercentModel");

  TRetireNeedsModels refined(&Mgr, {});
  TRetireNeedBase* r = refined.GetByClass(RetireNeedsModelClassOf<TRefinedPercentModel>());
  EXPECT_EQ(refined.GetByClass(RetireNeedsModelClassOf<TPercentModel>()), r);
  EXPECT_EQ(refined.Count(), 1);
}

}  // namespace
}  // namespace kivu
