#include "engine/tax_wise_year_entries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/projection_seams.h"
#include "engine_fixture.h"

namespace kivu::test {
namespace {

// What the roll-up hears of a year.
struct TTold final : public IRunMonthsDone {
  void MonthsDone(int) override {}
  void YearEntriesBooked(int aFirst, int aLast, std::span<const std::uint64_t> aListed,
                         std::uint64_t aPaying) override {
    ++Calls;
    First = aFirst;
    Last = aLast;
    Listed.assign(aListed.begin(), aListed.end());
    Paying = aPaying;
  }
  int Calls = 0;
  int First = -1;
  int Last = -1;
  std::vector<std::uint64_t> Listed;
  std::uint64_t Paying = 0;
};

struct TMonthNote {
  bool EmptyBefore;
  std::uint64_t Booked;
  std::uint64_t Paid;
};

struct TYearCase {
  const char* Name;
  int First;
  std::vector<TMonthNote> Months;
  // An account of the slots (by place) or, with -1, one of none is booked
  // outside the scheduled pass.
  int BookedAct;
  bool Told;
  std::uint64_t Paying;
};

class TaxWiseYearEntriesTest : public ::testing::Test, public TEngineHousehold {
protected:
  TaxWiseYearEntriesTest() {
    for (int k = 0; k < 4; ++k) {
      TRecordingAct& act = AddIncome(Currency(), "Act" + std::to_string(k));
      act.SetActIndex(10 + 3 * k);
      Acts.AddRef(&act);
    }
    Outside.SetActIndex(40);
  }
  TRetireAccounts Acts;
  TRecordingAct& Outside = AddIncome(Currency(), "Outside");
};

// The notes stand for a year only while every month's scheduled pass books
// into an empty list and every other booking is of one of the slots; each
// month's slots are told, whichever they are (the roll-up checks them
// against the month's list).
TEST_F(TaxWiseYearEntriesTest, AYearIsToldOnlyWhileEveryMonthsPassBooksIntoAnEmptyList) {
  const std::vector<TYearCase> cases = {
      {"SameSlots", 1, {{true, 0b1011, 0b0010}, {true, 0b1011, 0b1000}, {true, 0b1011, 0}}, 0, true, 0b1011},
      {"NoOtherBooking", 1, {{true, 0b0111, 0}, {true, 0b0111, 0}}, -2, true, 0},
      {"OneSlotSwapped", 1, {{true, 0b1011, 0b1000}, {true, 0b1101, 0}}, -2, true, 0b1000},
      {"OneSlotMore", 1, {{true, 0b0011, 0}, {true, 0b0111, 0b0100}}, 2, true, 0b0100},
      {"AListHeldAnEntryBefore", 1, {{true, 0b0011, 0}, {false, 0b0011, 0}}, -2, false, 0},
      {"AnAccountOfNoSlot", 1, {{true, 0b0011, 0}, {true, 0b0011, 0}}, -1, false, 0},
      {"TheRetirementStartYear", 0, {{true, 0b0001, 0b0001}, {true, 0b0011, 0}, {true, 0b0111, 0}}, -2, true,
       0b0001},
      {"TheRetirementStartAlone", 0, {{true, 0b0011, 0}}, -2, false, 0},
  };
  for (const TYearCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTaxWiseYearEntries notes;
    notes.Prepare(Acts);
    const int last = c.First + static_cast<int>(c.Months.size()) - 1;
    notes.StartYear(c.First, last);
    for (const TMonthNote& m : c.Months) notes.NoteScheduledMonth(m.EmptyBefore, m.Booked, m.Paid);
    if (c.BookedAct >= 0) notes.NoteBooked(*Acts.Items(c.BookedAct));
    if (c.BookedAct == -1) notes.NoteBooked(Outside);
    TTold told;
    notes.Tell(told);
    EXPECT_EQ(told.Calls, c.Told ? 1 : 0);
    if (!c.Told || told.Calls == 0) continue;
    // The retirement-start period (month 0) is told of no year.
    const int skipped = c.First == 0 ? 1 : 0;
    EXPECT_EQ(told.First, c.First + skipped);
    EXPECT_EQ(told.Last, last);
    std::vector<std::uint64_t> listed;
    for (size_t i = static_cast<size_t>(skipped); i < c.Months.size(); ++i) listed.push_back(c.Months[i].Booked);
    EXPECT_EQ(told.Listed, listed);
    EXPECT_EQ(told.Paying, c.Paying);
    // Told once: the next year starts its notes anew.
    notes.Tell(told);
    EXPECT_EQ(told.Calls, 1);
  }
}

// The notes stand for a year whose every month the pass noted once, in
// their order (the retirement-start period's note left out): more notes or
// fewer than months tell nothing, nor do more than a calendar year's months
// and the retirement-start period.
TEST_F(TaxWiseYearEntriesTest, AYearIsToldOnlyWithOneNoteForEachOfItsMonths) {
  struct TCountCase {
    int First;
    int Last;
    int Notes;
    bool Told;
  };
  for (const TCountCase& c : {TCountCase{1, 3, 3, true}, TCountCase{1, 3, 2, false}, TCountCase{1, 3, 4, false},
                              TCountCase{1, 12, 12, true}, TCountCase{1, 14, 14, false}, TCountCase{0, 11, 12, true},
                              TCountCase{0, 11, 11, false}}) {
    SCOPED_TRACE(c.Notes);
    TTaxWiseYearEntries notes;
    notes.Prepare(Acts);
    notes.StartYear(c.First, c.Last);
    for (int i = 0; i < c.Notes; ++i) notes.NoteScheduledMonth(true, 0b11, 0);
    TTold told;
    notes.Tell(told);
    EXPECT_EQ(told.Calls, c.Told ? 1 : 0) << c.Last;
    const int first = c.First == 0 ? 1 : c.First;
    if (told.Calls == 1) {
      EXPECT_EQ(told.Listed.size(), static_cast<size_t>(c.Last - first + 1));
    }
  }
}

// The fills book one account month after month: each year notes it as
// paying again, at its place among the run's slots.
TEST_F(TaxWiseYearEntriesTest, AnAccountBookedMonthAfterMonthIsPayingInEachYearItIsBookedIn) {
  TTaxWiseYearEntries notes;
  constexpr std::uint64_t kNotTold = ~std::uint64_t{0};
  const auto year = [&notes](int aFirst, std::initializer_list<const TRetireAccount*> aBooked) {
    notes.StartYear(aFirst, aFirst + 1);
    notes.NoteScheduledMonth(true, 0b1111, 0);
    notes.NoteScheduledMonth(true, 0b1111, 0);
    for (const TRetireAccount* act : aBooked) notes.NoteBooked(*act);
    TTold told;
    notes.Tell(told);
    return told.Calls == 1 ? told.Paying : kNotTold;
  };
  const TRetireAccount* a = Acts.Items(1);
  const TRetireAccount* b = Acts.Items(2);
  notes.Prepare(Acts);
  EXPECT_EQ(year(1, {a, a, b, a, a}), std::uint64_t{0b0110});
  EXPECT_EQ(year(3, {a}), std::uint64_t{0b0010});
  EXPECT_EQ(year(5, {}), std::uint64_t{0});
  EXPECT_EQ(year(7, {a, &Outside, a}), kNotTold);
  EXPECT_EQ(year(9, {b, a}), std::uint64_t{0b0110});
  TRetireAccounts reversed;
  for (int k = 3; k >= 0; --k) reversed.AddRef(Acts.Items(k));
  notes.Prepare(reversed);
  EXPECT_EQ(year(11, {a, a}), std::uint64_t{0b0100});
}

// An account in two slots cannot tell its slot by its run number.
TEST_F(TaxWiseYearEntriesTest, AnAccountInTwoSlotsKeepsNoNotes) {
  Acts.AddRef(Acts.Items(0));
  TTaxWiseYearEntries notes;
  notes.Prepare(Acts);
  notes.StartYear(1, 2);
  notes.NoteScheduledMonth(true, 0b11, 0);
  notes.NoteScheduledMonth(true, 0b11, 0);
  TTold told;
  notes.Tell(told);
  EXPECT_EQ(told.Calls, 0);
}

}  // namespace
}  // namespace kivu::test
