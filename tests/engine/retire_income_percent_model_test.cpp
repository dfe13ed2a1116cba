#include "engine/retire_income_percent_model.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/retire_income_models.h"
#include "engine_fixture.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

struct TChangeCounter : TKIVUObject {
  int Count = 0;
  void Changed(TKIVUObject*) { ++Count; }
};

// Client paid 6,000 a month, retiring 2027-06-30, retirement COLA 2 %.
struct PercentModelTest : ::testing::Test, TEngineHousehold {
  TChangeCounter Counter;
  TRetireIncomePercentModel Model{&Calcs->ActMgr(), TNotifyEvent::Of<&TChangeCounter::Changed>(&Counter)};
  TRetireIncomeNeedList Months{rmtMonthly, &Calcs->ActMgr(), nullptr};

  PercentModelTest() {
    TRetirePersonBase& c = Calcs->Client();
    c.SetPayPerYear(12);
    c.SetRaises(0);
    c.SetPayrollIncome(Currency(6000));
    Calcs->Settings().SetRetireCOLA(2);
  }
  Currency NeedAt(TDateTime aDate, TClientSpouse aCS = csClient) {
    for (int i = 0; i < Months.Count(); ++i)
      if (DateOf(Months.Record(i)->Date()) == aDate) return Months.Record(i)->GetNeed(aCS);
    ADD_FAILURE() << "no month dated " << aDate;
    return Currency(-1);
  }
};

TEST_F(PercentModelTest, NeedIsThePercentOfPayRaisedOnEachRetirementAnniversary) {
  Model.SetFirstRetired(80);
  Model.UpdateDataAndIncomes(Months);
  ASSERT_GT(Months.Count(), 13);
  EXPECT_EQ(DateOf(Months.Record(0)->Date()), D(2027, 6, 30));
  EXPECT_EQ(Months.Record(0)->GetNeed(csClient), Currency());
  EXPECT_EQ(NeedAt(D(2027, 7, 31)), Currency(4800));
  EXPECT_EQ(NeedAt(D(2028, 5, 31)), Currency(4800));
  EXPECT_EQ(NeedAt(D(2028, 6, 30)), Currency(4896));  // 6,120 × 80 %
  EXPECT_EQ(NeedAt(D(2029, 6, 30)), Currency(4993.92));  // 6,242.40 × 80 %
}

TEST_F(PercentModelTest, EveryMonthsNeedIsThePercentOfThePersonsOwnPayForTheDate) {
  Calcs->Client().SetRaises(3);
  Calcs->Settings().SetRetireCOLA(2.7);
  Model.SetFirstRetired(75);
  Model.UpdateDataAndIncomes(Months);
  ASSERT_GT(Months.Count(), 290);
  for (int i = 1; i < Months.Count(); ++i) {
    const TDateTime d = Months.Record(i)->Date();
    ASSERT_EQ(Months.Record(i)->GetNeed(csClient),
              MoneyRoundCurrency(Calcs->Client().GetRetireMonthlyIncomeForDate(d) * 0.75))
        << "month " << i;
  }
}

TEST_F(PercentModelTest, AnUpdateAfterAnotherFollowsEveryChangedInput) {
  // Each update after the first gives what a first update of a new model gives.
  auto expectAsNew = [&] {
    TRetireIncomePercentModel fresh{&Calcs->ActMgr(), TNotifyEvent::Of<&TChangeCounter::Changed>(&Counter)};
    fresh.SetFirstRetired(Model.FirstRetired());
    TRetireIncomeNeedList months{rmtMonthly, &Calcs->ActMgr(), nullptr};
    fresh.UpdateDataAndIncomes(months);
    ASSERT_EQ(months.Count(), Months.Count());
    for (int i = 0; i < Months.Count(); ++i)
      ASSERT_EQ(Months.Record(i)->GetNeed(csClient), months.Record(i)->GetNeed(csClient)) << "month " << i;
  };
  // As a run does it: the months emptied, then filled again.
  auto update = [&] {
    Months.Clear();
    Model.UpdateDataAndIncomes(Months);
  };
  Model.SetFirstRetired(80);
  update();
  Model.SetFirstRetired(70);
  update();
  expectAsNew();
  Calcs->Settings().SetRetireCOLA(3);
  update();
  expectAsNew();
  Calcs->Client().SetPayrollIncome(Currency(6500));
  update();
  expectAsNew();
}

TEST_F(PercentModelTest, AnUpdateByStagesAfterAnotherFollowsEveryChangedInputForBothPersons) {
  // An update whose months, dates and pays are the last one's writes the
  // needs it kept by runs of months; every change below must either take
  // the new percents into those runs or walk the months again, giving what
  // a first update of a new model gives, for both persons in every month.
  AddSpouse();
  Calcs->Spouse().SetPayPerYear(12);
  Calcs->Spouse().SetRaises(0);
  Calcs->Spouse().SetPayrollIncome(Currency(4000));
  Model.SetHasSpouse(true);
  Model.SetFirstRetired(80);
  Model.SetBothRetired(70);
  Model.SetSurvivor(60);
  auto update = [&] {
    Months.Clear();
    Model.UpdateDataAndIncomes(Months);
  };
  auto expectAsNew = [&](const char* aStep) {
    TRetireIncomePercentModel fresh{&Calcs->ActMgr(), TNotifyEvent::Of<&TChangeCounter::Changed>(&Counter)};
    Model.AssignTo(fresh);
    TRetireIncomeNeedList months{rmtMonthly, &Calcs->ActMgr(), nullptr};
    fresh.UpdateDataAndIncomes(months);
    ASSERT_EQ(months.Count(), Months.Count()) << aStep;
    for (int i = 0; i < Months.Count(); ++i)
      for (TClientSpouse cs : {csClient, csSpouse})
        ASSERT_EQ(Months.Record(i)->GetNeed(cs), months.Record(i)->GetNeed(cs)) << aStep << ", month " << i;
  };
  update();
  update();
  expectAsNew("the same inputs again");
  const struct {
    const char* Step;
    std::function<void()> Change;
  } steps[] = {
      {"other stage percents", [&] { Model.SetFirstRetired(75), Model.SetBothRetired(65), Model.SetSurvivor(55); }},
      {"a percent offset", [&] { Model.SetPercentOffset(10); }},
      {"the spouse's pay", [&] { Calcs->Spouse().SetPayrollIncome(Currency(4321.5)); }},
      {"the client's pay", [&] { Calcs->Client().SetPayrollIncome(Currency(6100)); }},
      {"the retirement COLA", [&] { Calcs->Settings().SetRetireCOLA(3.1); }},
      {"the spouse's retirement age", [&] { Calcs->Spouse().SetRetireAgeInt(67); }},
      {"the client's retirement month", [&] { Calcs->Client().SetRetireMonth(9); }},
      {"the client's life expectancy", [&] { Calcs->Client().SetRetireLifeExpectAgeData(85); }},
      {"the spouse's life expectancy", [&] { Calcs->Spouse().SetRetireLifeExpectAgeData(80); }},
      {"percents by events", [&] {
         Model.SetPercentMethod(rpimCustom);
         Model.Model().Events().Add(rieFirstRetire, 0, 0, 72);
         Model.Model().Events().Add(rieClientAge, 75, 0, 58);
       }},
      {"stages again", [&] { Model.SetPercentMethod(rpimPercent); }},
      {"the spouse left out of the need", [&] { Model.SetHasSpouse(false); }},
      {"the spouse taken in again", [&] { Model.SetHasSpouse(true); }},
  };
  for (const auto& step : steps) {
    step.Change();
    update();
    expectAsNew(step.Step);
    // And once more from the runs the change's update kept.
    update();
    expectAsNew(step.Step);
  }
}

TEST_F(PercentModelTest, EventsSwitchAtTheEndOfTheirMonth) {
  Model.SetPercentMethod(rpimCustom);
  Model.Model().Events().Add(rieClientAge, 80, 0, 50);
  Model.Model().Events().Add(rieClientAge, 70, 0, 60);
  // Before the first event date its percent already holds.
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(D(2027, 7, 31)), 60);
  Model.Model().Events().Add(rieFirstRetire, 0, 0, 75);
  Model.Invalidate();
  // Client born 1962-06-15: 70 on 2032-06-15, 80 on 2042-06-15.
  const struct { TDateTime Date; double Percent; } cases[] = {
      {D(2026, 1, 31), 75}, {D(2027, 6, 30), 75}, {D(2032, 5, 31), 75}, {D(2032, 6, 15), 75},
      {D(2032, 6, 30), 60}, {D(2042, 5, 31), 60}, {D(2042, 6, 30), 50}, {D(2050, 1, 31), 50}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Model.GetPercentForDate(c.Date), c.Percent) << c.Date;
  ASSERT_EQ(Model.EventDates().Count(), 3);
  EXPECT_EQ(Model.EventDates()[0].Date, D(2027, 6, 30));
}

TEST_F(PercentModelTest, SpouseStagesAndSurvivorFromTheLifeExpectancyMonth) {
  AddSpouse();  // spouse retires 2029-02-28
  Model.SetHasSpouse(true);
  Model.SetFirstRetired(80);
  Model.SetBothRetired(70);
  Model.SetSurvivor(60);
  const TDateTime clientEnd = Calcs->Client().RetireLifeExpectDate();
  ASSERT_LT(clientEnd, Calcs->Spouse().RetireLifeExpectDate());
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(D(2028, 12, 31)), 80);
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(D(2029, 3, 31)), 70);
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(EndOfTheMonth(IncMonth(clientEnd, -1))), 70);
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(EndOfTheMonth(clientEnd)), 60);
  Model.SetPercentOffset(10);
  EXPECT_DOUBLE_EQ(Model.GetPercentForDate(D(2029, 3, 31)), 77);
}

TEST_F(PercentModelTest, ChangeIncomeLevelScalesTheStagePercents) {
  Model.SetFirstRetired(80);
  Model.SetBothRetired(80);
  Model.SetSurvivor(66.66666);
  EXPECT_TRUE(Model.PercentValuesSame() == false);
  Model.Model().Events().Add();
  const int before = Counter.Count;
  Model.ChangeIncomeLevel(0);
  EXPECT_EQ(Counter.Count, before);
  Model.ChangeIncomeLevel(10);
  EXPECT_EQ(Counter.Count, before + 1);
  EXPECT_DOUBLE_EQ(Model.FirstRetired(), 88);
  EXPECT_DOUBLE_EQ(Model.BothRetired(), 88);
  EXPECT_DOUBLE_EQ(Model.Survivor(), 73.3333);
  EXPECT_DOUBLE_EQ(Model.Model().Events()[0]->Percent, 80);  // events keep theirs
}

TEST_F(PercentModelTest, DefaultEventIsEightyPercentFiveYearsAfterFirstRetirement) {
  const TPercentIncomeLevelEvent& e = *Model.Model().Events().Add();
  EXPECT_EQ(e.EventType, rieYearsAfterFirstRetire);
  EXPECT_DOUBLE_EQ(e.Years, 5);
  EXPECT_DOUBLE_EQ(e.Value(), 5);
  EXPECT_DOUBLE_EQ(e.Percent, 80);
}

TEST_F(PercentModelTest, EventsModelWithoutEventsStopsTheProjectionWithAClearError) {
  for (TRetirePercentIncomeMethod m : {rpimModel, rpimCustom}) {
    TRetireIncomePercentModel& model = Values().IncomeModels().PercentModel();
    ASSERT_EQ(Values().ActiveIncomeModel(), &model);
    model.SetPercentMethod(m);
    try {
      Values().Calculate();
      ADD_FAILURE() << "no error";
    } catch (const EKIVUException& e) {
      EXPECT_STREQ(e.what(), "The income need model has no events.");
    }
    EXPECT_THROW(model.GetPercentForDate(D(2030, 1, 31)), EKIVUException);
  }
}

TEST_F(PercentModelTest, TaxWiseAlwaysReadsTheDollarMethod) {
  TRetireIncomeModels& models = Values().IncomeModels();
  EXPECT_EQ(models.IncomeMethod(), ritnmPercent);
  EXPECT_FALSE(models.UseDollarModel());
  Calcs->Settings().SetTaxMethod(rtmTaxWise);
  EXPECT_EQ(models.IncomeMethod(), ritnmDollar);
  EXPECT_TRUE(models.UseDollarModel());
  models.SetIncomeMethod(ritnmBudget);
  Calcs->Settings().SetTaxMethod(rtmNone);
  EXPECT_EQ(models.IncomeMethod(), ritnmBudget);
}

TEST(PercentIncomeModelText, RoundTripSkipsUnknownEventsAndReadsDefaults) {
  TMemIniFile ini;
  TPercentIncomeModel empty;
  empty.Events().Add();
  empty.LoadFromINIFile(ini, "Nothing");
  EXPECT_EQ(empty.ID(), -1);
  EXPECT_EQ(empty.Name(), "Untitled");
  EXPECT_TRUE(empty.Events().IsEmpty());

  TPercentIncomeModel m;
  m.SetID(4);
  m.SetName("Slow down");
  m.Events().Add(rieClientAge, 75.5, 0, 62.5);
  m.Events().Add(rieYearsAfterBothRetired, 0, 2.25, 70);
  m.SaveToINIfile(ini, "PercentIncomeModel_4");
  EXPECT_EQ(ini.ReadString("PercentIncomeModel_4", "Age1", ""), "75.5");
  ini.WriteInteger("PercentIncomeModel_4", "Count", 3);
  ini.WriteInteger("PercentIncomeModel_4", "Event1", 9);  // unknown: skipped, numbering kept
  ini.WriteInteger("PercentIncomeModel_4", "Event3", rieFirstDeceased);
  ini.WriteString("PercentIncomeModel_4", "Percent3", "55,5");
  TPercentIncomeModel back;
  back.LoadFromINIFile(ini, "PercentIncomeModel_4");
  EXPECT_EQ(back.ID(), 4);
  EXPECT_EQ(back.Name(), "Slow down");
  ASSERT_EQ(back.Events().Count(), 2);
  EXPECT_EQ(back.Events()[0]->EventType, rieYearsAfterBothRetired);
  EXPECT_DOUBLE_EQ(back.Events()[0]->Years, 2.25);
  EXPECT_EQ(back.Events()[1]->EventType, rieFirstDeceased);
  EXPECT_DOUBLE_EQ(back.Events()[1]->Percent, 55.5);
}

TEST(PercentIncomeModelText, SavedModelsListNextIdAndCaseFreeNames) {
  TPercentIncomeModels models;
  EXPECT_EQ(models.Add("Travel")->ID(), 1);
  models.Add("Home")->SetID(7);
  EXPECT_EQ(models.Add("Care")->ID(), 8);
  models[0]->Events().Add();
  EXPECT_TRUE(models.ModelExists("HOME"));
  EXPECT_EQ(models.IndexByID(8), 2);
  EXPECT_EQ(models.ModelByID(5), nullptr);
  TMemIniFile ini;
  models.SaveToINIFile(ini);
  TPercentIncomeModels back;
  back.Add("stale");
  back.LoadFromINIFile(ini);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back[1]->ID(), 7);
  EXPECT_EQ(back.ModelByID(1)->Events().Count(), 1);
  models.Delete(0);
  models.SaveToINIFile(ini);
  EXPECT_FALSE(ini.SectionExists("PercentIncomeModel_1"));
}

}  // namespace
}  // namespace kivu::test
