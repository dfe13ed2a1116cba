#include "model/contrib/contrib_change_events.h"

#include <gtest/gtest.h>

#include "model/contrib/contrib_schedule_keys.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/model_exceptions.h"
#include "model/person/test_person.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

struct ScheduleFixture : ::testing::Test {
  ScopedFixedClock Clock{D(2025, 6, 15) + 0.5};
  test::TTestManager Manager;
  test::TTestPerson Owner{&Manager, csClient, nullptr};
  int Changes = 0;
  void Changed(TKIVUObject*) { ++Changes; }
  TCustomContribConfig Config{&Owner, TNotifyEvent::Of<&ScheduleFixture::Changed>(this)};
  TContribChangeEvents& Events() { return Config.Events(); }

  ScheduleFixture() { Owner.SetDOB(D(1980, 6, 15)); }  // 45 today
};

TEST_F(ScheduleFixture, NewAgeEventsFollowTheLatestOneByAYear) {
  Config.SetChangeEventType(ccetAge);
  TContribChangeEvent* first = Events().Add();
  EXPECT_DOUBLE_EQ(first->Age(), 46);
  EXPECT_EQ(first->Date(), D(2026, 6, 15));
  EXPECT_EQ(first->CalendarYear(), 2026);
  EXPECT_DOUBLE_EQ(first->PercentContrib(), 0);
  TContribChangeEvent* second = Events().Add();
  EXPECT_DOUBLE_EQ(second->Age(), 47);
  EXPECT_GT(Changes, 0);
  TCustomContribConfig alone;  // without an owner
  EXPECT_DOUBLE_EQ(alone.Events().Add()->Age(), 40);
}

TEST_F(ScheduleFixture, EachEventTypeDerivesTheOtherForms) {
  Config.SetChangeMethodID(ccetCalendarYear);
  TContribChangeEvent* byYear = Events().Add();
  EXPECT_EQ(byYear->CalendarYear(), 2026);
  byYear->SetCalendarYear(2030);
  EXPECT_EQ(byYear->Date(), D(2030, 1, 1));
  EXPECT_DOUBLE_EQ(byYear->Age(), 49.54);  // 30/360
  Events().Clear();
  Config.SetChangeEventType(ccetYears);
  TContribChangeEvent* byYears = Events().Add();
  EXPECT_DOUBLE_EQ(byYears->Years(), 1);
  byYears->SetYears(2.5);
  EXPECT_EQ(byYears->Date(), D(2027, 12, 14));
  // Changing the type keeps the moment.
  Config.SetChangeEventType(ccetDate);
  EXPECT_EQ(Events()[0]->Date(), D(2027, 12, 14));
  Events()[0]->SetDate(D(1979, 1, 1));  // before the owner's birth
  EXPECT_DOUBLE_EQ(Events()[0]->Age(), 0);
  Config.SetChangeMethodID(9);
  EXPECT_EQ(Config.ChangeMethodID(), 0);
}

TEST_F(ScheduleFixture, TheChangeInForceAtADate) {
  Config.SetChangeEventType(ccetDate);
  TContribChangeEvents& events = Events();
  events.AddEvent(ccetDate, radmPercentOfPay, D(2027, 1, 1), 8, 0);
  events.AddEvent(ccetDate, radmPercentOfPay, D(2026, 1, 1), 6, 0);
  TContribChangeEvent* first = events.AddEvent(ccetDate, radmDollar, D(2026, 1, 1), 0, 300);
  first->SetAlwaysFirst(true);
  events.Sort();
  EXPECT_TRUE(events.Sorted());
  EXPECT_EQ(events.GetEventForDate(D(2025, 12, 31)), nullptr);
  EXPECT_EQ(events.GetEventForDate(D(2026, 1, 1)), first);
  EXPECT_DOUBLE_EQ(events.GetEventForDate(D(2026, 12, 31))->ContribValue(), 300);
  EXPECT_DOUBLE_EQ(events.GetEventForDate(D(2040, 1, 1))->ContribValue(), 8);
  EXPECT_TRUE(events.UsesContribMethod(radmDollar));
  EXPECT_FALSE(events.UsesContribMethod(radmMaximum));
  events.SetIncDate(D(2025, 3, 1));
  EXPECT_EQ(events[2]->IncInfo().IncMonth(), 3);
}

TEST_F(ScheduleFixture, TheStoredTextRoundTrips) {
  Config.SetChangeEventType(ccetAge);
  Events().AddEvent(ccetAge, radmPercentOfPay, 50, 6.5, 0);
  Events().AddEvent(ccetAge, radmDollar, 55.5, 0, 412.37);
  Events().AddEvent(ccetAge, radmMaximum, 60, 0, 0);
  const std::string text = Events().SaveToString(ccetAge);
  TMemIniFile ini;
  ini.LoadFromText(text);
  EXPECT_EQ(ini.ReadInteger(STR_MAIN, "Count", 0), 3);
  EXPECT_EQ(ini.ReadFloat("Item_1", STR_AGE, 0), 55.5);
  EXPECT_EQ(ini.ReadInteger("Item_1", STR_CONTRIB_METHOD_INI, -1), 1);
  EXPECT_EQ(ini.ReadFloat("Item_1", STR_DOLLAR, 0), 412.37);
  EXPECT_FALSE(ini.ValueExists("Item_0", STR_DATE)) << "only the defining key";

  TCustomContribConfig copy(&Owner);
  copy.SetChangeEventType(ccetAge);
  copy.Events().LoadFromString(radmPercentOfPay, ccetAge, text);
  EXPECT_FALSE(copy.Events().ListsDiffer(Events()));
  EXPECT_FALSE(Events().ListsDiffer(copy.Events()));
  copy.Events()[1]->SetDollarContrib(412.38);  // within a cent still matches
  EXPECT_FALSE(copy.Events().ListsDiffer(Events()));
  copy.Events()[1]->SetDollarContrib(412.39);
  EXPECT_TRUE(copy.Events().ListsDiffer(Events()));

  TCustomContribConfig assigned(&Owner);
  assigned.Assign(Config);
  EXPECT_EQ(assigned.ChangeEventType(), ccetAge);
  EXPECT_FALSE(assigned.Events().ListsDiffer(Events()));
  // Dates are stored as whole day numbers.
  Events().Clear();
  Config.SetChangeEventType(ccetDate);
  Events().AddEvent(ccetDate, radmPercentOfPay, D(2030, 5, 1) + 0.7, 4, 0);
  EXPECT_NE(Events().SaveToString(ccetDate).find("Date=" + std::to_string(static_cast<int>(D(2030, 5, 1)))),
            std::string::npos);
}

TEST_F(ScheduleFixture, UnreadableItemsAreSkippedAndOlderItemsStillRead) {
  const std::string text =
      "[Main]\r\nCount=7\r\n"
      "[Item_0]\r\nAge=50\r\nContribMethod=3\r\nPercent=5\r\nDollar=0\r\n"   // no such method
      "[Item_1]\r\nContribMethod=0\r\nPercent=5\r\n"                         // no age
      "[Item_2]\r\nAge=52\r\nMethod=1\r\nPercent=5\r\n"                      // older: maximum
      "[Item_3]\r\nAge=53\r\nMethod=0\r\nPercent=7\r\n"                      // older: the account's method
      "[Item_4]\r\nAge=54\r\nContribMethod=1\r\nPercent=5\r\n"               // dollars missing
      "[Item_5]\r\nAge=55\r\nContribMethod=1\r\nDollar=250\r\nPreTaxPercentOfMax=40\r\n"
      "[Item_6]\r\nAge=-3\r\nContribMethod=0\r\nPercent=5\r\n";
  Config.SetChangeEventType(ccetAge);
  Events().LoadFromString(radmPercentOfPay, ccetAge, text);
  ASSERT_EQ(Events().Count(), 3);
  EXPECT_EQ(Events()[0]->ContribMethod(), radmMaximum);
  EXPECT_EQ(Events()[1]->ContribMethod(), radmPercentOfPay);
  EXPECT_DOUBLE_EQ(Events()[1]->PercentContrib(), 7);
  EXPECT_EQ(Events()[2]->DollarContrib(), Currency(250));
  EXPECT_DOUBLE_EQ(Events()[2]->PercentContrib(), 0) << "a missing value of another method is unused";
  EXPECT_FALSE(Events().Loading());
  Events().LoadFromString(radmPercentOfPay, ccetAge, "not an INI text");
  EXPECT_EQ(Events().Count(), 0);
}

TEST_F(ScheduleFixture, ADamagedCountReadsOnlyTheItemsThere) {
  const std::string items =
      "[Item_0]\r\nAge=50\r\nContribMethod=0\r\nPercent=5\r\n"
      "[ item_4 ]\r\nAge=54\r\nContribMethod=0\r\nPercent=6\r\n"   // names match as the INI text does
      "[Item_04]\r\nAge=55\r\nContribMethod=0\r\nPercent=9\r\n"    // not the name of item 4
      "[Item_2]\r\nAge=52\r\nContribMethod=0\r\nPercent=7\r\n"
      "[Item_7]\r\nAge=57\r\nContribMethod=0\r\nPercent=8\r\n";
  struct TCase {
    const char* Count;
    std::vector<double> Percents;  // in item order
  };
  const TCase cases[] = {
      {"2147483647", {5, 7, 6, 8}},  // as good as no count: once took minutes of empty lookups
      {"$7FFFFFFF", {5, 7, 6, 8}},
      {"5", {5, 7, 6}},              // item 7 lies past the count
      {"1", {5}},
      {"0", {}},
      {"-4", {}},
  };
  Config.SetChangeEventType(ccetAge);
  for (const TCase& c : cases) {
    Events().LoadFromString(radmPercentOfPay, ccetAge, std::string("[Main]\r\nCount=") + c.Count + "\r\n" + items);
    std::vector<double> percents;
    for (int i = 0; i < Events().Count(); ++i) percents.push_back(Events()[i]->PercentContrib());
    EXPECT_EQ(percents, c.Percents) << "Count=" << c.Count;
  }
}

TEST_F(ScheduleFixture, BadValuesAreRefused) {
  TContribChangeEvent* event = Events().Add();
  EXPECT_THROW(event->SetAge(-1), EPensionRangeException);
  EXPECT_THROW(event->SetPercentContrib(-0.5), EPensionRangeException);
  EXPECT_THROW(event->SetDollarContrib(-1), EPensionRangeException);
  EXPECT_THROW(event->SetCalendarYear(0), EPensionRangeException);
  EXPECT_THROW(event->SetContribMethod(static_cast<TRetireActDepMethod>(3)), EPensionRangeException);
  EXPECT_THROW(event->IncInfo().SetMethod(static_cast<TSavingsActDepIncMethod>(7)), EPensionRangeException);
  event->SetContribMethod(radmMaximum);
  event->SetContribValue(5);
  EXPECT_DOUBLE_EQ(event->ContribValue(), 0);
}

}  // namespace
}  // namespace kivu
