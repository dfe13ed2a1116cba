// Service durations counted in 30-day months and the 2,087-hour sick-leave
// chart.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "pension/federal/fed_dur_rec.h"
#include "pension/federal/fed_sick_leave.h"

namespace kivu {
namespace {

TFedDurRec D(int aYears, int aMonths, int aDays) {
  TFedDurRec r;
  r.year = aYears;
  r.month = static_cast<std::uint16_t>(aMonths);
  r.day = static_cast<std::uint16_t>(aDays);
  return r;
}

TEST(FedDurRecTest, Arithmetic) {
  struct Case {
    const char* What;
    TFedDurRec Got;
    TFedDurRec Want;
  } cases[] = {
      {"normalise 0y 14m 45d", TFedDurRec::Create(0, 14, 45), D(1, 3, 15)},
      {"1y - 1d", D(1, 0, 0) - D(0, 0, 1), D(0, 11, 29)},
      {"1y - 2y", D(1, 0, 0) - D(2, 0, 0), D(-1, 0, 0)},
      {"sum carries", D(1, 11, 20) + D(0, 0, 15), D(2, 0, 5)},
      {"Create(2.5)", TFedDurRec::Create(2.5), D(2, 6, 0)},
      {"Create(0.0833)", TFedDurRec::Create(0.0833), D(0, 1, 0)},
      {"Create(25.5)", TFedDurRec::Create(25.5), D(25, 6, 0)},
      // Just short of a whole year must not lose that year.
      {"Create(2.99995)", TFedDurRec::Create(2.99995), D(3, 0, 0)},
      {"half of 10y 7m 20d", D(10, 7, 20) * 0.5, D(5, 3, 25)},
      {"scaled by 1", D(10, 7, 20) * 1.0, D(10, 7, 20)},
      {"1 Mar 2000 to 28 Feb 2001",
       TFedDurRec::ServiceBetween(EncodeDate(2001, 2, 28), EncodeDate(2000, 3, 1)), D(1, 0, 0)},
      {"1 Jan to 31 Dec", TFedDurRec::ServiceBetween(EncodeDate(2020, 12, 31), EncodeDate(2020, 1, 1)), D(1, 0, 0)},
      {"leap February", TFedDurRec::ServiceBetween(EncodeDate(2024, 2, 29), EncodeDate(2024, 2, 1)), D(0, 1, 0)},
      {"one day", TFedDurRec::ServiceBetween(EncodeDate(2020, 5, 7), EncodeDate(2020, 5, 7)), D(0, 0, 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Got, c.Want) << c.What << ": " << c.Got.Text();
  EXPECT_DOUBLE_EQ(D(25, 6, 0).ToFloat(), 25.5);
  EXPECT_DOUBLE_EQ(D(10, 7, 20).YearsAndMonths(), 10 + 7 / 12.0);
}

TEST(FedDurRecTest, DateMapping) {
  EXPECT_EQ(TFedDurRec::FromDate(EncodeDate(2001, 2, 28)), D(2001, 2, 30));
  EXPECT_EQ(TFedDurRec::FromDate(EncodeDate(2000, 2, 28)), D(2000, 2, 28));
  EXPECT_EQ(TFedDurRec::FromDate(EncodeDate(2000, 2, 29)), D(2000, 2, 30));
  EXPECT_EQ(TFedDurRec::FromDate(EncodeDate(2000, 1, 31)), D(2000, 1, 30));
  EXPECT_EQ(TFedDurRec::FromDate(EncodeDate(2000, 1, 17)).Date(), EncodeDate(2000, 1, 17));
}

TEST(FedDurRecTest, Texts) {
  EXPECT_EQ(static_cast<std::string>(D(0, 3, 0)), "0y 3m 0d");
  EXPECT_EQ(D(2, 0, 0).GetShortText(), "2y 0m 0d");
  EXPECT_EQ(D(0, 0, 5).GetShortText(), "5d");
  EXPECT_EQ(D(0, 4, 0).GetShortText(), "4m 0d");
  EXPECT_EQ(D(0, 0, 0).GetShortText(), "None");
  EXPECT_EQ(D(5, 3, 2).GetDescription(0), "5y 3m 2d");
  EXPECT_EQ(D(5, 3, 2).GetDescription(1), "5 Years 3 Months 2 Days");
  EXPECT_EQ(D(1, 0, 1).GetDescription(1), "1 Year 0 Month 1 Day");
  EXPECT_EQ(D(0, 0, 0).GetDescription(1), "None");
}

TEST(FedSickLeaveTest, HoursToService) {
  const TFedSickLeave& chart = TFedSickLeave::Instance();
  struct Case {
    int Hours;
    TFedDurRec Want;
  } cases[] = {
      {0, D(0, 0, 0)},    {1, D(0, 0, 1)},       {6, D(0, 0, 1)},       {7, D(0, 0, 2)},
      {145, D(0, 0, 25)}, {146, D(0, 0, 25)},    {1540, D(0, 8, 26)},   {2081, D(0, 11, 29)},
      {2087, D(1, 0, 0)}, {4174, D(2, 0, 0)},    {2088, D(1, 0, 1)},    {441, D(0, 2, 16)},
      // Between the last cell (2,081) and a whole year the next higher figure is the year.
      {2084, D(1, 0, 0)}, {2086, D(1, 0, 0)},    {2087 + 2082, D(2, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(chart.SickTime(c.Hours), c.Want) << c.Hours;
}

TEST(FedSickLeaveTest, ChartMatchesThePublishedCells) {
  const TFedSickLeave& chart = TFedSickLeave::Instance();
  struct Cell {
    int Day, Month, Hours;
  } cells[] = {{0, 0, 0},      {1, 0, 6},      {25, 0, 146},   {0, 1, 174},    {7, 1, 214},
               {21, 3, 643},   {14, 8, 1472},  {25, 8, 1536},  {26, 8, 1542},  {0, 11, 1913},
               {29, 11, 2081}, {22, 5, 997},   {23, 5, 1003}};
  for (const Cell& c : cells) EXPECT_EQ(chart.Cell(c.Day, c.Month), c.Hours) << c.Day << "/" << c.Month;
  int last = -1;
  for (int m = 0; m < 12; ++m)
    for (int d = 0; d < 30; ++d) {
      EXPECT_GT(chart.Cell(d, m), last) << d << "/" << m;
      last = chart.Cell(d, m);
    }
}

// The chart's search takes, for every hour count, the first cell from the
// start that holds as many hours or more, as a walk through the cells would.
TEST(FedSickLeaveTest, EveryHourCountTakesTheFirstCellThatCoversIt) {
  const TFedSickLeave& chart = TFedSickLeave::Instance();
  const int year = TFedSickLeave::kHoursPerYear;
  for (int hours = -1; hours <= 2 * year + 1; ++hours) {
    TFedDurRec want = TFedDurRec::Zero();
    if (hours > 0) {
      const int rest = hours % year;
      want = D(hours / year + 1, 0, 0);
      bool found = false;
      for (int m = 0; m < 12 && !found; ++m)
        for (int d = 0; d < 30 && !found; ++d)
          if (chart.Cell(d, m) >= rest) {
            want = D(hours / year, m, d);
            found = true;
          }
    }
    EXPECT_EQ(chart.SickTime(hours), want) << hours;
  }
}

TEST(FedSickLeaveTest, FirstUseFromManyThreadsGivesOneChart) {
  TFedSickLeave::Cleanup();
  std::vector<const TFedSickLeave*> seen(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([&seen, i] { seen[i] = &TFedSickLeave::Instance(); });
  for (std::thread& t : threads) t.join();
  for (const TFedSickLeave* s : seen) EXPECT_EQ(s, seen[0]);
  EXPECT_EQ(seen[0]->SickTime(1540), D(0, 8, 26));
}

}  // namespace
}  // namespace kivu
