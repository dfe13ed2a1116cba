#pragma once
// The months a claiming scenario pays one person: per month the payment
// date, the person's age and the kinds of income paid, at most one entry of
// each kind. Months are appended in date order while an update is open and
// sorted once when it ends; lookups by date are binary searches on the day.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "model/social_security/ss_account_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TSSBasePerson;
class TSSMonthCalendar;

// One kind of income inside one month.
struct TSSIncomeType {
  double Income = 0;  // always positive
  TSSActionType IncomeType = ssaFile;
  // The signed share of the month's total: the withheld kind counts against it.
  double IncomeAdder() const { return IncomeType == ssaEarnedIncomeFRAAdj ? -Income : Income; }
};

// The kinds of one month, in the order they were first added.
class TSSIncomeTypes {
public:
  int Count() const { return FCount; }
  TSSIncomeType Item(int aIndex) const;
  bool Has(TSSActionType aType) const { return FKinds.Contains(aType); }
  double AmountOf(TSSActionType aType) const { return Has(aType) ? FAmounts[aType] : 0; }
  // Adds to the kind's entry, creating it.
  void Add(TSSActionType aType, double aIncome);
  double Total() const {
    double total = 0;
    for (int i = 0; i < FCount; ++i) {
      const auto kind = static_cast<TSSActionType>(FOrder[static_cast<std::size_t>(i)]);
      total += kind == ssaEarnedIncomeFRAAdj ? -FAmounts[kind] : FAmounts[kind];
    }
    return total;
  }
  // The sum of the amounts of the kinds in aTypes.
  double IncomeByType(TSSActionTypeSet aTypes) const;
  TSSActionTypeSet Kinds() const { return FKinds; }

private:
  // Only the kinds in FKinds have an amount, and only the first FCount
  // places of FOrder are read: a new month (the month engine creates
  // hundreds a scenario) writes no more than its count and kinds.
  std::array<double, kSSActionTypeCount> FAmounts;
  std::array<std::uint8_t, kSSActionTypeCount> FOrder;
  std::uint8_t FCount = 0;
  TSSActionTypeSet FKinds;
};

// The date facts of one paid month (payment day, year, month, the person's
// age), worked out once when many scenarios pay the same months.
struct TSSMonthStamp {
  TDateTime Date = 0;
  int DateInt = 0;
  std::uint16_t Year = 0, Month = 0;
  double Age = 0;
  TDateTime FirstOfMonth = 0;
  static TSSMonthStamp Of(const TSSBasePerson* aPerson, TDateTime aDate);
};

class TSSMonthlyIncome {
public:
  TSSMonthlyIncome(const TSSBasePerson* aPerson, TDateTime aDate);
  TSSMonthlyIncome(const TSSBasePerson* aPerson, const TSSMonthStamp& aStamp);
  const TSSBasePerson* Person() const { return FPerson; }
  TDateTime Date() const { return FDate; }
  int DateInt() const { return FDateInt; }
  int Year() const { return FYear; }
  int Month() const { return FMonth; }
  double Age() const { return FAge; }
  TDateTime DateFirstOfMonth() const { return FDateFirstOfMonth; }
  const TSSIncomeTypes& Incomes() const { return FIncomeTypes; }
  TSSIncomeTypes& Incomes() { return FIncomeTypes; }
  // The month's total.
  double Income() const { return FIncomeTypes.Total(); }
  // The same kinds and amounts paid in the month of aStamp.
  void Restamp(const TSSMonthStamp& aStamp) {
    FDate = aStamp.Date;
    FDateInt = aStamp.DateInt;
    FYear = aStamp.Year;
    FMonth = aStamp.Month;
    FAge = aStamp.Age;
    FDateFirstOfMonth = aStamp.FirstOfMonth;
  }

private:
  const TSSBasePerson* FPerson;
  TDateTime FDate;
  int FDateInt;
  TSSIncomeTypes FIncomeTypes;
  std::uint16_t FYear, FMonth;
  double FAge;
  TDateTime FDateFirstOfMonth;
};

// The discount factors of months for one rate and one starting age, by
// month: the scenarios of a sweep pay a person on the same days, so each
// month's factor is worked out once. A factor is reused only for a month
// of exactly the age it was worked out for.
class TSSDiscountFactors {
public:
  // Starts anew unless the factors kept are those of aRate and aFromAge.
  void Prepare(double aRate, double aFromAge);
  // (1 + the rate) to the power of the month's age less the starting age.
  double Factor(const TSSMonthlyIncome& aMonth) { return Factor(aMonth.Year(), aMonth.Month(), aMonth.Age()); }
  double Factor(int aYear, int aMonth, double aAge) {
    const unsigned index = static_cast<unsigned>((aYear - kFirstYear) * 12 + aMonth - 1);
    if (index < FByMonth.size()) {
      const TEntry& e = FByMonth[index];
      if (e.Set && std::bit_cast<std::uint64_t>(e.Age) == std::bit_cast<std::uint64_t>(aAge)) return e.Factor;
    }
    return WorkedFactor(aYear, aMonth, aAge);
  }

  // The factor of each month of aMonths, by its place there; kept while
  // the months and the rate and starting age stay the same.
  const double* ByCalendar(const TSSMonthCalendar& aMonths);

private:
  static constexpr int kFirstYear = 1900, kYears = 301;
  double WorkedFactor(int aYear, int aMonth, double aAge);
  struct TEntry {
    double Age = 0, Factor = 0;
    bool Set = false;
  };
  double FRate = 0, FFromAge = 0;
  std::vector<TEntry> FByMonth;  // from January 1900
  std::uint64_t FCalendarId = 0;  // the calendar months FByCalendar holds; 0: none
  std::vector<double> FByCalendar;
};

// The totals of months folded in one by one, in date order: what
// TSSMonthlyIncomes::TotalsAtRates gives for the same months (the same sums
// in the same order), kept without keeping the months.
struct TSSMonthFold {
  int Months = 0;
  TDateTime FirstDate = 0, LastDate = 0;
  double FirstAge = 0;
  int FirstYear = 0, LastYear = 0;
  double Total = 0;
  // The present values at Rates rates (at most two), from the factors given.
  int Rates = 0;
  double Values[2] = {0, 0};
  TSSDiscountFactors* Factors = nullptr;
  // Where the fold's state is copied once, just before the first month paid
  // on or after CutDay is folded in (nil: nowhere): the totals of the
  // months before a day.
  int CutDay = 0;
  TSSMonthFold* AtCut = nullptr;
  void Add(const TSSMonthlyIncome& aMonth) {
    Add(aMonth.Date(), aMonth.DateInt(), aMonth.Year(), aMonth.Month(), aMonth.Age(), aMonth.Income());
  }
  // A month paid on aStamp's day whose total is aIncome.
  void Add(const TSSMonthStamp& aStamp, double aIncome) {
    Add(aStamp.Date, aStamp.DateInt, aStamp.Year, aStamp.Month, aStamp.Age, aIncome);
  }
  // Copies the state at the cut now, when not copied yet.
  void CutHere() {
    if (!AtCut) return;
    *AtCut = *this;
    AtCut->AtCut = nullptr;
    AtCut = nullptr;
  }

private:
  void Add(TDateTime aDate, int aDateInt, int aYear, int aMonth, double aAge, double aIncome) {
    if (AtCut && aDateInt >= CutDay) CutHere();
    if (Months == 0) {
      FirstDate = aDate;
      FirstYear = aYear;
      FirstAge = aAge;
    }
    LastDate = aDate;
    LastYear = aYear;
    ++Months;
    Total += aIncome;
    for (int k = 0; k < Rates; ++k) Values[k] += aIncome / Factors[k].Factor(aYear, aMonth, aAge);
  }
};

class TSSMonthlyIncomes {
public:
  explicit TSSMonthlyIncomes(const TSSBasePerson* aPerson) : FPerson1(aPerson) {}
  const TSSBasePerson* Person() const { return FPerson1; }
  // The person of the months added from now on (a list reused for several persons).
  void SetPerson(const TSSBasePerson* aPerson) { FPerson1 = aPerson; }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TSSMonthlyIncome& Items(int aIndex) const { return FItems.at(aIndex); }
  const TSSMonthlyIncome* First() const { return FItems.empty() ? nullptr : &FItems.front(); }
  const TSSMonthlyIncome* Last() const { return FItems.empty() ? nullptr : &FItems.back(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  void Reserve(int aMonths) { FItems.reserve(static_cast<std::size_t>(aMonths)); }
  // An empty list is only read: a sweep clears thousands of lists that
  // hold no months, and a write would dirty a cache line for nothing.
  void Clear() {
    FItems.clear();
    if (std::bit_cast<std::uint64_t>(FTotalIncome) != 0) FTotalIncome = 0;  // not +0.0 already
  }

  // Adds aIncome under aType to the month paid on the day of aDate, creating
  // the month. The reference holds until the next month is created.
  TSSMonthlyIncome& Add(TSSActionType aType, double aIncome, TDateTime aDate);
  // The same for a month stamped for this list's person.
  TSSMonthlyIncome& Add(TSSActionType aType, double aIncome, const TSSMonthStamp& aStamp);
  void Add(const TSSMonthlyIncome& aItem);
  // Adds the month of aStamp with the kinds and amounts of the last month,
  // as adding each of them again would; false (nothing added) unless
  // aStamp is later than the last month.
  bool RepeatLast(const TSSMonthStamp& aStamp);
  // The same for the aCount months of aMonths from aFirst on, one after the
  // other; false (nothing added) unless the first is later than the last
  // month. Folded months are summed in one pass.
  bool RepeatLast(const TSSMonthCalendar& aMonths, int aFirst, int aCount);
  void BeginUpdate() { ++FUpdating; }
  // The last close sorts the months and collects the kinds they hold.
  void EndUpdate();
  bool Updating() const { return FUpdating > 0; }
  // The kinds that occur in the months, as of the last closed update.
  TSSActionTypeSet IncomeTypes() const { return FIncomeTypes; }

  const TSSMonthlyIncome* MonthOfDay(TDateTime aDate) const;
  double IncomeByType(TSSActionTypeSet aTypes, TDateTime aDate) const;
  double IncomeForMonth(int aYear, int aMonth) const;
  double IncomeForYear(int aYear) const;
  double AvgMonthlyIncome(int aYear) const;
  // The months' total; kept from the last closed update, as comparisons
  // ask for it again and again.
  double TotalIncome() const;
  TDateTime LastDateForYear(int aYear) const;
  TDateTime StartDate() const { return FItems.empty() ? 0 : FItems.front().Date(); }
  int StartYear() const { return FItems.empty() ? 0 : FItems.front().Year(); }
  // The months' totals discounted at aRate a year from age aAge.
  double TotalTimeValueOfMoneyAtAge(double aAge, double aRate) const;
  // The total and the present values at aCount rates (at most two) from age
  // aAge in one pass over the months, with the factors kept in aFactors:
  // each figure what TotalIncome and TotalTimeValueOfMoneyAtAge give.
  void TotalsAtRates(double aAge, const double* aRates, int aCount, TSSDiscountFactors* aFactors, double& aTotal,
                     double* aValues) const;
  void Assign(const TSSMonthlyIncomes& aSource);
  // From now on each month is folded into aFold once the next one is added
  // (the list holds only the month being added to; nil: months are kept).
  // Only for months added in date order, each read only while it is the
  // last, as the month engine adds and reads them.
  void FoldMonths(TSSMonthFold* aFold) { FFold = aFold; }
  // Folds the month still held.
  void FinishFold();

private:
  int FindDay(int aDay) const;
  TSSMonthlyIncome& AddTo(int aIndex, TSSActionType aType, double aIncome);
  void Sort();
  void CollectIncomeTypes();
  double SumIncome() const;

  // The months and their total first: clearing a list between
  // calculations reads and writes only these.
  std::vector<TSSMonthlyIncome> FItems;
  double FTotalIncome = 0;

public:
  // How many leading bytes of a list Clear reads and writes.
  static constexpr std::size_t kClearedBytes = sizeof(std::vector<TSSMonthlyIncome>) + sizeof(double);

private:
  int FUpdating = 0;
  bool FUnsorted = false;
  const TSSBasePerson* FPerson1;
  TSSActionTypeSet FIncomeTypes;
  TSSMonthFold* FFold = nullptr;
};

}  // namespace kivu
