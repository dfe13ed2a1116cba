// The Gap Analysis window recalculates the projection on every input
// change, while the income need's months keep the states (ages, living and
// retirement states) of the last build for as long as the household's dates
// stay the same: a date typed into the window after kept runs must reach
// the months, with the states a full build gives.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/income_need/need_month_builder.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

using TMonthStates = std::tuple<TDateTime, double, double, double, double, double, double, std::uint64_t, int>;

class GapNeedMonthsKept : public GapWindowSession {
protected:
  // One projection run of the window's calculation: the savings needed
  // and every month's states.
  static std::vector<TMonthStates> StatesAfterRun(TfrmGapAnalysis& aGap, Currency& aNeeded) {
    TRetireSavingValues& values = aGap.RetireCalcs()->RetireValues();
    values.Invalidate();
    aNeeded = values.RetireSavingsNeeded();
    std::vector<TMonthStates> states;
    const TRetireValuesMonthlyMonies& months = values.MonthlyValues();
    for (int i = 0; i < months.Count(); ++i) {
      const TRetireValuesTimePeriod& m = *months[i];
      states.emplace_back(m.Date(), m.GetAge(csClient), m.GetAge(csSpouse), m.GetEOYAge(csClient),
                          m.GetEOYAge(csSpouse), m.GetYearsRetired(csClient), m.GetYearsRetired(csSpouse),
                          m.RetireStatus().Bits(), static_cast<int>(m.IncomeStatus()));
    }
    return states;
  }
};

TEST_F(GapNeedMonthsKept, ADateChangeAfterKeptRunsReachesTheMonths) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TRetireValuesMonthlyMonies& months = gap->RetireCalcs()->RetireValues().MonthlyValues();
  Currency neededBefore;
  const std::vector<TMonthStates> before = StatesAfterRun(*gap, neededBefore);
  ASSERT_FALSE(before.empty());
  Currency neededKept;
  EXPECT_EQ(StatesAfterRun(*gap, neededKept), before);
  EXPECT_EQ(neededKept, neededBefore);
  ASSERT_TRUE(months.KeptNeedMonths().Valid);

  TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
  ASSERT_NE(spouse, nullptr);
  Type(*spouse->dbdteDOB(), "7/4/1966");
  ASSERT_EQ(spouse->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1966, 7, 4)));
  Currency neededAfter;
  const std::vector<TMonthStates> after = StatesAfterRun(*gap, neededAfter);
  EXPECT_NE(after, before);
  // The same run with nothing kept.
  months.KeptNeedMonths().Valid = false;
  Currency neededFresh;
  EXPECT_EQ(StatesAfterRun(*gap, neededFresh), after);
  EXPECT_EQ(neededFresh, neededAfter);
}

}  // namespace
}  // namespace kivu
