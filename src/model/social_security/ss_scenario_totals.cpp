// A scenario's totals without its months. A comparison of thousands of
// scenarios reads only each one's lifetime income and first and last months;
// building every month of each is most of the cost of the sweep. Without the
// earnings test and with only file, spousal, survivor and current-benefit
// actions a person's payment stays the same from one change of the actions in
// effect (or of the year's COLA, or the end of life) to the next, so the walk
// goes from change to change, working each run of months out as the month
// engine works out its first month, and sums the months as the month list
// sums them. The months themselves are built when first asked for.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/social_security/ss_month_calendar.h"
#include "model/social_security/ss_person_streams.h"
#include "model/social_security/ss_scenario.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {

// One person's state during the walk; each thread keeps two from scenario
// to scenario.
struct TTotalsPerson {
  TSSPersonScenario* Part = nullptr;
  TSSPersonTotals* Totals = nullptr;
  const TSSPerson* Who = nullptr;
  const TSSMonthCalendar* Calendar = nullptr;
  bool HasErrors = false;
  int NextActionDate = kSSNoNextActionDate;
  // The day InEffect was gathered for; -1: not gathered.
  int GatheredDay = -1;
  std::vector<TSSAction*> InEffect;
  TSSScenarioIncomeTypes Entries;
  std::vector<double> Paid;
  // The growth table of each action paid.
  std::vector<std::pair<const TSSAction*, std::vector<TSSGrowthTable::TYear>*>> Tables;
  // The month's payment while the actions in effect stay the same.
  bool HasEntries = false, PastEnd = false;
  double Value = 0;

  TTotalsPerson() {
    InEffect.reserve(8);
    Entries.Reserve(8);
    Paid.reserve(8);
    Tables.reserve(8);
  }
};

// Adds aCount months of aValue to aTotal as one after the other would.
double AddMonths(double aTotal, double aValue, int aCount) {
  const double many = aValue * aCount;
  if (SSWholeBelowExactLimit(aValue) && SSWholeBelowExactLimit(aTotal) &&
      std::fabs(aTotal) + std::fabs(many) < kSSExactSumLimit)
    return aTotal + many;
  for (int i = 0; i < aCount; ++i) aTotal += aValue;
  return aTotal;
}

// The first day number after aDate (a positive day).
int DayAfter(TDateTime aDate) { return static_cast<int>(aDate) + 1; }

bool MonthEngineAction(TSSActionType aType) {
  return aType != ssaFile && aType != ssaSpousal && aType != ssaSurvivor && aType != ssaCurrBenefits;
}

// The last day a person is paid for in aYear (whose next year begins on
// aNextYear), -1 after the person's end.
TDateTime EndOfYear(const TSSPerson& aWho, int aYear, TDateTime aNextYear) {
  if (aYear < aWho.FLifeExpectYear) return aNextYear - 1;
  if (aYear == aWho.FLifeExpectYear) return aWho.FLifeExpectDate;
  return -1;
}

// One person's months, walked from change to change. The persons' payments
// do not depend on each other here, so each is walked on its own; they share
// the year's last month (a person's months go on, unpaid, to the end of the
// other's year, as in the month engine).
class TTotalsWalk {
public:
  // With aCutDay, the months from the month of that day on are left out.
  TTotalsWalk(TTotalsPerson* aPersons, int aCount, TSSGrowthTable& aGrowth, double aCOLA, int aCurrYear,
              TDateTime aStart, int aLastYear, int aCutDay = kSSNoNextActionDate)
      : FPersons(aPersons),
        FCount(aCount),
        FMonths(*aPersons[0].Calendar),
        FGrowth(aGrowth),
        FCOLA(aCOLA),
        FCurrYear(aCurrYear),
        FLastYear(aLastYear),
        FCutDay(aCutDay) {
    int month, day;
    DecodeDate(aStart, FFirstYear, month, day);
    FFirstMonth = FMonths.IndexOfMonth(FFirstYear, month);
  }

  void Walk(TTotalsPerson& p) {
    const TSSActions& actions = p.Part->Actions();
    const int firstYear = FFirstYear;
    bool tookPart = false;
    p.InEffect.clear();
    p.NextActionDate = kSSNoNextActionDate;
    p.GatheredDay = -1;
    for (int year = firstYear; year <= FLastYear; ++year) {
      // The calendar knows the year's bounds: no date to encode.
      const int january = FMonths.IndexOfMonth(year + 1, 1);
      if (year > firstYear && FMonths[january - 12].Day >= FCutDay) break;
      const TDateTime nextYear = FMonths[january].First;
      const TDateTime endDate = EndOfYear(*p.Who, year, nextYear);
      const bool takesPart = actions.Count() > 0 && endDate >= actions.First()->Date() && !p.HasErrors;
      if (!takesPart || !tookPart) {
        p.InEffect.clear();
        p.NextActionDate = kSSNoNextActionDate;
        p.GatheredDay = -1;
      }
      tookPart = takesPart;
      p.HasEntries = false;
      if (!takesPart) continue;
      if (year > firstYear) {
        const int last = WholeYearsOfOneBenefit(p, year);
        if (last >= year) {
          year = last;
          continue;
        }
      }
      WalkYear(p, year, year == firstYear ? FFirstMonth : january - 12, january,
               endDate);
    }
  }

private:
  TDateTime YearLast(int aYear, TDateTime aNextYear) const {
    TDateTime last = -1;
    for (int i = 0; i < FCount; ++i) last = std::max(last, EndOfYear(*FPersons[i].Who, aYear, aNextYear));
    return last;
  }

  // The actions in effect. A set gathered earlier still holds while no
  // action date has been reached (the month engine gathers the same set
  // afresh each January).
  void Gather(TTotalsPerson& p, int aMonth) const {
    const int day = FMonths[aMonth].Day;
    if (p.GatheredDay >= 0 && p.GatheredDay <= day && p.NextActionDate > day) return;
    p.Part->Actions().GetActionsForDate(FMonths[aMonth].First, p.InEffect, p.NextActionDate);
    p.GatheredDay = day;
  }

  std::vector<TSSGrowthTable::TYear>& TableOf(TTotalsPerson& p, const TSSAction& a) const {
    for (const auto& [action, t] : p.Tables)
      if (action == &a) return *t;
    std::vector<TSSGrowthTable::TYear>* table = &FGrowth.Table(a.Income());
    p.Tables.emplace_back(&a, table);
    return *table;
  }

  const TSSGrowthTable::TYear& Grown(TTotalsPerson& p, const TSSAction& a, int aExponent) const {
    return TSSGrowthTable::Year(TableOf(p, a), a.Income(), aExponent, FCOLA);
  }

  // The month's entries and payment, and each action's first payment.
  void Price(TTotalsPerson& p, int aMonth, int aExponent, TDateTime aEndDate) const {
    // One action in effect: the month's only benefit.
    if (p.InEffect.size() == 1) {
      TSSAction& a = *p.InEffect.front();
      const TSSGrowthTable::TYear& y = Grown(p, a, aExponent);
      p.HasEntries = true;
      p.PastEnd = FMonths[aMonth].First > aEndDate;
      p.Value = p.PastEnd ? 0.0 : y.SolePayment;
      if (a.IncomeFV() == 0) a.SetIncomeFV(p.Value);
      return;
    }
    p.Entries.Clear();
    const TSSAction* prev = nullptr;
    for (TSSAction* a : p.InEffect) {
      SSAddMonthEntry(p.Entries, prev, *a, Grown(p, *a, aExponent).Grown);
      prev = a;
    }
    p.HasEntries = p.Entries.Count() > 0;
    if (!p.HasEntries) return;
    p.PastEnd = FMonths[aMonth].First > aEndDate;
    if (p.Entries.Count() == 1) {
      TSSAction& a = *p.Entries.Items(0).FAction;
      p.Value = p.PastEnd ? 0.0 : Grown(p, a, aExponent).SolePayment;
      if (a.IncomeFV() == 0) a.SetIncomeFV(p.Value);
      return;
    }
    SSSplitMonthPayment(p.Entries, p.PastEnd, p.Paid);
    TSSIncomeTypes kinds;
    for (int k = 0; k < p.Entries.Count(); ++k) {
      TSSAction& a = *p.Entries.Items(k).FAction;
      const double paid = p.Paid[static_cast<std::size_t>(k)];
      kinds.Add(a.ActionType(), paid);
      if (a.IncomeFV() == 0) a.SetIncomeFV(paid);
    }
    p.Value = kinds.Total();
  }

  // Books the months [aFirst, aFirst + aCount) at aIncome.
  void Book(TTotalsPerson& p, int aFirst, int aCount, double aIncome) const {
    TSSPersonTotals& t = *p.Totals;
    const TSSMonthStamp& last = (*p.Calendar)[aFirst + aCount - 1].Pay;
    if (t.Months == 0) {
      const TSSMonthStamp& first = (*p.Calendar)[aFirst].Pay;
      t.FirstDate = first.Date;
      t.FirstAge = first.Age;
      t.FirstYear = first.Year;
    }
    t.LastDate = last.Date;
    t.LastYear = last.Year;
    t.Months += aCount;
    t.Income = aIncome;
  }

  // The whole years from aYear on in which the one benefit the person was
  // paid last year goes on unchanged (no action date, no end of life),
  // booked at once; the last of them, or aYear - 1 for none.
  int WholeYearsOfOneBenefit(TTotalsPerson& p, int aYear) {
    if (p.InEffect.size() != 1 || p.InEffect.front()->IncomeFV() == 0) return aYear - 1;
    const TSSAction& a = *p.InEffect.front();
    // Up to the year before the next action's year (its January is the
    // first reaching it) and before the end of life.
    int last = std::min(FLastYear, p.Who->FLifeExpectYear - 1);
    if (p.NextActionDate != kSSNoNextActionDate)
      last = std::min(last, YearOf(static_cast<TDateTime>(p.NextActionDate)) - 1);
    if (last < aYear) return aYear - 1;
    // The exponents run on from year to year from this year on.
    const int e0 = aYear - FCurrYear, e1 = last - FCurrYear;
    if (e0 < 0) return aYear - 1;
    std::vector<TSSGrowthTable::TYear>& table = TableOf(p, a);
    TSSGrowthTable::Year(table, a.Income(), e1 + 1, FCOLA);
    double income = p.Totals->Income;
    const double sum = table[static_cast<std::size_t>(e1 + 1)].TwelveBefore -
                       table[static_cast<std::size_t>(e0)].TwelveBefore;
    if (table[static_cast<std::size_t>(e1 + 1)].WholeBefore && SSWholeBelowExactLimit(income) &&
        std::fabs(income) + sum < kSSExactSumLimit) {
      income += sum;
    } else {
      for (int e = e0; e <= e1; ++e) income = AddMonths(income, table[static_cast<std::size_t>(e)].SolePayment, 12);
    }
    const int first = FMonths.IndexOfMonth(aYear, 1);
    Book(p, first, (last - aYear + 1) * 12, income);
    p.HasEntries = true;
    p.PastEnd = false;
    p.Value = table[static_cast<std::size_t>(e1)].SolePayment;
    return last;
  }

  void WalkYear(TTotalsPerson& p, int aYear, int aMonth, int aJanuary, TDateTime aEndDate) {
    const TDateTime yearLast = YearLast(aYear, FMonths[aJanuary].First);
    int m = aMonth;
    if (FMonths[m].Day >= FCutDay) return;
    // The first month with an action in effect.
    Gather(p, m);
    while (p.InEffect.empty()) {
      // No month of this year reaches the next action.
      if (p.NextActionDate >= FMonths[aJanuary].Day) return;
      while (FMonths[m].Day < p.NextActionDate && FMonths[m].First <= yearLast) ++m;
      if (FMonths[m].First > yearLast || FMonths[m].Day >= FCutDay) return;
      Gather(p, m);
    }
    const int exponent = std::max(0, aYear - FCurrYear);
    Price(p, m, exponent, aEndDate);
    while (FMonths[m].First <= yearLast) {
      // The run of months up to the next change of the payment: the first
      // day of a month that reaches an action date, passes the end of life
      // or the year's last day.
      int limit = std::min({DayAfter(yearLast), p.NextActionDate, FCutDay});
      if (p.HasEntries && !p.PastEnd) limit = std::min(limit, DayAfter(aEndDate));
      // No day of change falls after the next January's first.
      int end = aJanuary;
      if (limit < FMonths[aJanuary].Day)
        for (end = m + 1; FMonths[end].Day < limit;) ++end;
      if (p.HasEntries) Book(p, m, end - m, AddMonths(p.Totals->Income, p.Value, end - m));
      m = end;
      if (FMonths[m].First > yearLast || FMonths[m].Day >= FCutDay) break;
      if (p.NextActionDate <= FMonths[m].Day) Gather(p, m);
      Price(p, m, exponent, aEndDate);
    }
  }

  TTotalsPerson* FPersons;
  int FCount;
  const TSSMonthCalendar& FMonths;
  TSSGrowthTable& FGrowth;
  double FCOLA;
  int FCurrYear;
  int FLastYear;
  int FCutDay;
  // The first month walked, and its year.
  int FFirstYear = 0, FFirstMonth = 0;
};

// The person's last action when it is a survivor benefit dated after every
// other action and paid within the calculation: from its month on it is the
// person's only benefit, so the months before it depend on the person's own
// actions alone and only its own months on the other person's claim.
TSSAction* SurvivorAfterOwnActions(const TSSActions& aActions, int aLastYear, const TSSPerson& aWho) {
  TSSAction* survivor = aActions.Last();
  if (!survivor || survivor->ActionType() != ssaSurvivor || !(survivor->Income() > 0)) return nullptr;
  for (int k = 0; k + 1 < aActions.Count(); ++k)
    if (aActions.Items(k)->DateInt() >= survivor->DateInt()) return nullptr;
  // One survivor month recurs across a sweep's scenarios.
  thread_local TDateTime tDate = -1;
  thread_local int tYear = 0;
  if (survivor->Date() != tDate) {
    tDate = survivor->Date();
    tYear = YearOf(tDate);
  }
  const int year = tYear;
  if (year > aLastYear || year > aWho.FLifeExpectYear) return nullptr;
  return survivor;
}

}  // namespace

// The months are whole dollars (a month of one benefit pays whole dollars),
// whose sums are exact in any order below 2^52.
bool SSAddTailTotals(TSSPersonTotals& aInto, const TSSPersonTotals& aTail) {
  if (aTail.Months == 0) return true;
  if (aInto.Months == 0) {
    if (aInto.Income != 0) return false;
    aInto = aTail;
    return true;
  }
  if (!SSWholeBelowExactLimit(aInto.Income) || !SSWholeBelowExactLimit(aTail.Income) ||
      std::fabs(aInto.Income) + std::fabs(aTail.Income) >= kSSExactSumLimit)
    return false;
  aInto.Months += aTail.Months;
  aInto.Income += aTail.Income;
  aInto.LastDate = aTail.LastDate;
  aInto.LastYear = aTail.LastYear;
  return true;
}

namespace {

// Everything the walk of a person's months reads besides the shared data:
// the person, the moment, the span and the actions (up to a survivor
// benefit, only its day). With aTail, of the survivor benefit's own months:
// the survivor benefit alone. The key's words are written to aWords, which
// has room for Size() of them.
struct TTotalsKeyPart {
  TClientSpouse CS;
  const TSSActions* Actions;
  const TSSAction* Cut;
  bool Tail;
  int First() const { return Tail ? Actions->Count() - 1 : 0; }
  int End() const { return Cut && !Tail ? Actions->Count() - 1 : Actions->Count(); }
  std::size_t Size() const { return 6 + 5 * static_cast<std::size_t>(std::max(0, End() - First())); }
};

// Hands the key's words to aSink one by one, in order, until it answers
// false; whether every word was taken. Writing a key and comparing one kept
// with it in place read the very same words.
template <class Sink>
bool EachTotalsStreamKeyWord(const TTotalsKeyPart& aPart, const TSSScenario& aScenario, int aLastYear, Sink&& aSink) {
  const auto bits = [](double aValue) { return std::bit_cast<std::uint64_t>(aValue); };
  // Apart from the month engine's streams of the same calculation.
  if (!aSink(static_cast<std::uint64_t>((aPart.CS == csSpouse ? 3 : 2) + (aPart.Tail ? 2 : 0))) ||
      !aSink(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aScenario.Data()))) ||
      !aSink(bits(aScenario.NowDate())) ||
      !aSink(static_cast<std::uint64_t>(aLastYear) << 32 | static_cast<std::uint32_t>(aScenario.CurrYear())) ||
      !aSink(static_cast<std::uint64_t>(aScenario.HasSpouse() ? 1 : 0)) ||
      !aSink(aPart.Cut && !aPart.Tail
                 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(aPart.Cut->DateInt())) << 1 | 1
                 : std::uint64_t{0}))
    return false;
  const int end = aPart.End();
  for (int k = aPart.First(); k < end; ++k) {
    const TSSAction& a = *(*aPart.Actions).Items(k);
    if (!aSink(static_cast<std::uint64_t>(a.ActionType()) | (a.SubjectToGPO() ? 1u << 8 : 0)) ||
        !aSink(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.DateInt())) |
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.MonthsEarly())) << 32)) ||
        !aSink(bits(a.Income())) || !aSink(bits(a.IncomeFV())) || !aSink(bits(a.Date())))
      return false;
  }
  return true;
}

void WriteTotalsStreamKey(const TTotalsKeyPart& aPart, const TSSScenario& aScenario, int aLastYear,
                          std::uint64_t* aWords) {
  std::uint64_t* w = aWords;
  EachTotalsStreamKeyWord(aPart, aScenario, aLastYear, [&w](std::uint64_t aWord) {
    *w++ = aWord;
    return true;
  });
}

// Whether aKey (of the same size) holds the very words of aPart's key; the
// first word that differs ends the comparison.
bool SameTotalsStreamKey(const std::vector<std::uint64_t>& aKey, const TTotalsKeyPart& aPart,
                         const TSSScenario& aScenario, int aLastYear) {
  const std::uint64_t* kept = aKey.data();
  return EachTotalsStreamKeyWord(aPart, aScenario, aLastYear,
                                 [&kept](std::uint64_t aWord) { return *kept++ == aWord; });
}

// The streams a thread found last, for each person and part (the months
// before a survivor benefit, or the whole, and the survivor benefit's own),
// by the claiming month of the part's first action (for the survivor
// benefit's own months, by its amount): in a sweep a person's months recur
// for every claiming month of the other person, so the thread compares the
// scenario's key with the one it kept rather than hashing it and looking it
// up among the streams of every thread.
class TTotalsStreamMemo {
public:
  struct TEntry {
    std::vector<std::uint64_t> Key;
    const TSSPersonStreams::TStream* Stream = nullptr;
  };
  // The entry of the part, emptied when it was of another calculation.
  TEntry& Entry(const TSSPersonStreams& aStreams, const TTotalsKeyPart& aPart) {
    if (FNumber != aStreams.Number()) {
      for (TEntry& e : FEntries) e.Stream = nullptr;
      FNumber = aStreams.Number();
    }
    std::size_t slot = 0;
    if (aPart.Tail) {
      const std::uint64_t income = std::bit_cast<std::uint64_t>(aPart.Actions->Last()->Income());
      slot = static_cast<std::size_t>((income * 0x9e3779b97f4a7c15ULL) >> 56);
    } else {
      // First days of months are at least 28 days apart: consecutive
      // months never share a slot.
      slot = static_cast<std::size_t>(aPart.Actions->First()->DateInt() / 28);
    }
    const std::size_t part = (aPart.CS == csSpouse ? 2u : 0u) + (aPart.Tail ? 1u : 0u);
    return FEntries[part * kSlots + (slot & (kSlots - 1))];
  }

private:
  static constexpr std::size_t kSlots = 256;
  std::uint64_t FNumber = 0;
  TEntry FEntries[4 * kSlots];
};

// The stream kept for aPart's key: from the thread's memo when it holds
// that key, else looked up (the memo then keeps what was found). aKey holds
// the key and aHash its hash when the memo did not answer.
const TSSPersonStreams::TStream* FindTotalsStream(TSSPersonStreams& aStreams, TTotalsStreamMemo::TEntry& aEntry,
                                                  const TTotalsKeyPart& aPart, const TSSScenario& aScenario,
                                                  int aLastYear, std::vector<std::uint64_t>& aKey,
                                                  std::uint64_t& aHash) {
  // The kept key is compared word by word as the scenario's key is read:
  // nothing is written unless the memo does not answer.
  const std::size_t size = aPart.Size();
  if (aEntry.Stream && aEntry.Key.size() == size && SameTotalsStreamKey(aEntry.Key, aPart, aScenario, aLastYear))
    return aEntry.Stream;
  aKey.resize(size);
  WriteTotalsStreamKey(aPart, aScenario, aLastYear, aKey.data());
  aHash = TSSPersonStreams::Hash(aKey);
  const TSSPersonStreams::TStream* found = aStreams.Find(aKey, aHash);
  if (found) {
    aEntry.Key = aKey;
    aEntry.Stream = found;
  }
  return found;
}

}  // namespace

namespace {

// Asks for every cache line of [aBegin, aEnd), to be written.
void PrefetchLines(const void* aBegin, const void* aEnd) {
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(aEnd);
  for (std::uintptr_t at = reinterpret_cast<std::uintptr_t>(aBegin) & ~std::uintptr_t{63}; at < end; at += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
}

// The fields of a person's part a calculation reads and writes: from the
// actions to the months' list and total.
void PrefetchPart(const TSSActions& aActions, const TSSMonthlyIncomes& aMonths) {
  PrefetchLines(&aActions, reinterpret_cast<const char*>(&aMonths) + TSSMonthlyIncomes::kClearedBytes);
}

}  // namespace

void TSSScenario::Prefetch() const {
  // Only addresses within this scenario: nothing to wait for. The cold
  // fields after the persons are left alone.
  PrefetchLines(this, &FInnerClient);
  for (const TSSPersonScenario* part : {&FInnerClient, &FInnerSpouse})
    PrefetchPart(part->FActions, part->FMonthlyIncomes);
}

void TSSScenario::PrefetchActions() const {
  // Deferred actions are made by whichever thread reads them first.
  if (ActionsDeferred()) return;
  for (const TSSPersonScenario* part : {FClient, FSpouse}) {
    if (!part) continue;
    if (part != &FInnerClient && part != &FInnerSpouse) PrefetchPart(part->FActions, part->FMonthlyIncomes);
    const TSSActions& actions = part->Actions();
    // The fields a calculation reads lie within an action's first 48 bytes,
    // which may straddle two lines.
    for (int i = 0; i < actions.Count(); ++i) {
      const char* a = reinterpret_cast<const char*>(actions.Items(i));
      PrefetchLines(a, a + 48);
    }
  }
}

bool TSSScenario::TotalsSuffice(TDateTime aStart) const {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    if (cs == csSpouse && !HasSpouse()) continue;
    const TSSActions& actions = GetPerson(cs).Actions();
    for (int i = 0; i < actions.Count(); ++i)
      if (MonthEngineAction(actions.Items(i)->ActionType())) return false;
    // An earnings history is read (and briefly extended) through a working
    // copy only: it goes to the month engine, which makes one.
    const TSSPerson& who = FData->GetPerson(cs);
    if (who.FBenefitMethod == ssbmHistoricalIncome || who.EarningsTestMayApply(aStart, FNow)) return false;
  }
  return true;
}

namespace {

// The persons of a calculation for the totals (their parts emptied of
// months and totals first); whether either is in error.
bool BeginTotalsPersons(TTotalsPerson (&aPersons)[2], const TSSScenario& aScenario) {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TTotalsPerson& p = aPersons[cs == csSpouse ? 1 : 0];
    p.Part = &aScenario.GetPerson(cs);
    p.Who = &aScenario.Data()->GetPerson(cs);
    p.Totals = &p.Part->Totals();
    p.HasErrors = p.Part->HasErrors(aScenario.NowDate());
    p.Tables.clear();
    p.Calendar = nullptr;
  }
  return aPersons[0].HasErrors || (aScenario.HasSpouse() && aPersons[1].HasErrors);
}

// The walks of one calculation for the totals: the months' calendars made
// ready for the first walk (in a sweep most scenarios take every person's
// months from kept streams), and the growth of the amounts paid.
class TTotalsWalks {
public:
  TTotalsWalks(TTotalsPerson (&aPersons)[2], int aCount, const TSocialSecurityData& aData, TDateTime aToday,
               int aCurrYear, int aLastYear)
      : FPersons(aPersons), FCount(aCount), FToday(aToday), FCurrYear(aCurrYear), FLastYear(aLastYear),
        FCOLA(aData.EffectiveCOLA()) {
    Growth().Begin(FCOLA);
  }
  // A walk from aFrom on (with aCutDay, up to the month of that day).
  void From(TTotalsPerson& p, TDateTime aFrom, int aCutDay = kSSNoNextActionDate) {
    if (!FPrepared) {
      FPrepared = true;
      for (int i = 0; i < FCount; ++i) {
        TSSMonthCalendar& calendar = SSThreadCalendar(i == 1 ? csSpouse : csClient);
        calendar.Prepare(FPersons[i].Who, FPersons[i].Who->FSSDayOfMonth, FToday, FLastYear);
        FPersons[i].Calendar = &calendar;
      }
    }
    TTotalsWalk(FPersons, FCount, Growth(), FCOLA, FCurrYear, aFrom, FLastYear, aCutDay).Walk(p);
  }

private:
  static TSSGrowthTable& Growth() {
    thread_local TSSGrowthTable growth;
    return growth;
  }
  TTotalsPerson (&FPersons)[2];
  int FCount;
  TDateTime FToday;
  int FCurrYear, FLastYear;
  double FCOLA;
  bool FPrepared = false;
};

}  // namespace

bool TSSScenario::WalkPartTotals(TClientSpouse aCS, TPartWalk aWalk, TSSPersonTotals& aTotals) {
  MakeDeferredActions();
  TDateTime start;
  int lastYear;
  RunSpan(start, lastYear);
  const int count = HasSpouse() ? 2 : 1;
  const int k = aCS == csSpouse ? 1 : 0;
  if (k >= count || !TotalsSuffice(start)) return false;
  thread_local TTotalsPerson persons[2];
  for (TSSPersonScenario* part : {FClient, FSpouse}) part->ClearTotals();
  if (BeginTotalsPersons(persons, *this)) return false;
  TTotalsPerson& p = persons[k];
  TSSActions& actions = p.Part->Actions();
  TSSAction* survivor = actions.Count() > 0 ? SurvivorAfterOwnActions(actions, lastYear, *p.Who) : nullptr;
  if ((aWalk == pwWhole) == (survivor != nullptr)) return false;
  TTotalsWalks walks(persons, count, *FData, DateOf(FNow), FCurrYear, lastYear);
  if (aWalk == pwWhole)
    walks.From(p, start);
  else if (aWalk == pwBeforeSurvivor)
    walks.From(p, start, survivor->DateInt());
  else
    walks.From(p, survivor->Date());
  aTotals = *p.Totals;
  // The scenario's own totals are not those of a calculation.
  FIsDirty1 = true;
  FMonthsPending = false;
  return true;
}

void TSSScenario::CalculateTotals() {
  if (!FIsDirty1) return;
  if (FTotalsAhead) {
    // Worked out when the scenario was made, for this very moment.
    FTotalsAhead = false;
    FIsDirty1 = false;
    FMonthsPending = true;
    FCalcTimeValue = true;
    return;
  }
  MakeDeferredActions();
  TDateTime start;
  int lastYear;
  RunSpan(start, lastYear);
  if (!TotalsSuffice(start)) {
    CalculateMonthTotals();
    return;
  }
  thread_local TTotalsPerson persons[2];
  for (TSSPersonScenario* part : {FClient, FSpouse}) part->ClearTotals();
  const bool inError = BeginTotalsPersons(persons, *this);
  const int count = HasSpouse() ? 2 : 1;
  if (!inError) {
    TTotalsWalks walks(persons, count, *FData, DateOf(FNow), FCurrYear, lastYear);
    const auto walkFrom = [&walks](TTotalsPerson& p, TDateTime aFrom, int aCutDay = kSSNoNextActionDate) {
      walks.From(p, aFrom, aCutDay);
    };
    // In a sweep a person's months are the same for each of the other
    // person's claiming months: walked once and kept, with the amounts the
    // walk paid first; a survivor benefit's months are walked for each
    // scenario after the months before it are taken.
    TSSPersonStreams* streams = TSSPersonStreams::Current();
    thread_local std::vector<std::uint64_t> key;
    thread_local TTotalsStreamMemo memo;
    for (int i = 0; i < count; ++i) {
      TTotalsPerson& p = persons[i];
      TSSActions& actions = p.Part->Actions();
      if (!streams || actions.Count() == 0) {
        walkFrom(p, start);
        continue;
      }
      const TClientSpouse cs = i == 1 ? csSpouse : csClient;
      TSSAction* survivor = SurvivorAfterOwnActions(actions, lastYear, *p.Who);
      const TTotalsKeyPart ownPart{cs, &actions, survivor, false};
      TTotalsStreamMemo::TEntry& entry = memo.Entry(*streams, ownPart);
      std::uint64_t hash = 0;
      if (const TSSPersonStreams::TStream* found =
              FindTotalsStream(*streams, entry, ownPart, *this, lastYear, key, hash)) {
        *p.Totals = found->Totals;
        for (std::size_t k = 0; k < found->Actions.size(); ++k)
          actions.Items(static_cast<int>(k))->SetIncomeFV(found->Actions[k].IncomeFV);
      } else {
        TSSPersonStreams::TClaim* claim = streams->Claim(key, hash);
        walkFrom(p, start, survivor ? survivor->DateInt() : kSSNoNextActionDate);
        if (claim) {
          TSSPersonStreams::TStream stream;
          stream.Totals = *p.Totals;
          stream.Actions.resize(static_cast<std::size_t>(survivor ? actions.Count() - 1 : actions.Count()));
          for (std::size_t k = 0; k < stream.Actions.size(); ++k) {
            const TSSAction& a = *actions.Items(static_cast<int>(k));
            stream.Actions[k].Income = a.Income();
            stream.Actions[k].IncomeFV = a.IncomeFV();
          }
          entry.Key = key;
          entry.Stream = streams->Keep(claim, std::move(stream));
        }
      }
      if (!survivor) continue;
      // The survivor benefit's months depend on its amount and day only: their
      // own totals are kept too and added to the months before them.
      const TSSPersonTotals cut = *p.Totals;
      const TTotalsKeyPart tailPart{cs, &actions, survivor, true};
      TTotalsStreamMemo::TEntry& tailEntry = memo.Entry(*streams, tailPart);
      std::uint64_t tailHash = 0;
      const TSSPersonStreams::TStream* tail =
          FindTotalsStream(*streams, tailEntry, tailPart, *this, lastYear, key, tailHash);
      if (!tail) {
        if (TSSPersonStreams::TClaim* claim = streams->Claim(key, tailHash)) {
          const double incomeFV = survivor->IncomeFV();
          *p.Totals = {};
          walkFrom(p, survivor->Date());
          TSSPersonStreams::TStream stream;
          stream.Totals = *p.Totals;
          stream.Actions.resize(1);
          stream.Actions[0].IncomeFV = survivor->IncomeFV();
          survivor->SetIncomeFV(incomeFV);
          tail = streams->Keep(claim, std::move(stream));
          tailEntry.Key = key;
          tailEntry.Stream = tail;
        }
      }
      *p.Totals = cut;
      if (!tail || !SSAddTailTotals(*p.Totals, tail->Totals)) {
        walkFrom(p, survivor->Date());
      } else {
        survivor->SetIncomeFV(tail->Actions[0].IncomeFV);
      }
    }
  }
  FIsDirty1 = false;
  FMonthsPending = true;
  if (!inError) FCalcTimeValue = true;
}

}  // namespace kivu
