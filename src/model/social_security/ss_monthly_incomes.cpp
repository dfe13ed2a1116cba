#include "model/social_security/ss_monthly_incomes.h"

#include <algorithm>
#include <cmath>

#include "model/social_security/ss_annual_earnings.h"
#include "model/social_security/ss_month_calendar.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {
int DayNumber(TDateTime aDate) { return static_cast<int>(Trunc(aDate)); }
}  // namespace

TSSIncomeType TSSIncomeTypes::Item(int aIndex) const {
  if (aIndex < 0 || aIndex >= FCount) return {};
  const auto kind = static_cast<TSSActionType>(FOrder[static_cast<std::size_t>(aIndex)]);
  return {FAmounts[kind], kind};
}

void TSSIncomeTypes::Add(TSSActionType aType, double aIncome) {
  if (aType < 0 || aType >= kSSActionTypeCount) return;
  if (!FKinds.Contains(aType)) {
    FKinds.Include(aType);
    FOrder[FCount++] = static_cast<std::uint8_t>(aType);
    FAmounts[aType] = 0;
  }
  FAmounts[aType] += aIncome;
}

double TSSIncomeTypes::IncomeByType(TSSActionTypeSet aTypes) const {
  double total = 0;
  for (int i = 0; i < FCount; ++i) {
    const TSSIncomeType t = Item(i);
    if (aTypes.Contains(t.IncomeType) && t.Income > 0) total += t.Income;
  }
  return total;
}

TSSMonthStamp TSSMonthStamp::Of(const TSSBasePerson* aPerson, TDateTime aDate) {
  TSSMonthStamp s;
  s.Date = aDate;
  s.DateInt = DayNumber(aDate);
  s.Year = static_cast<std::uint16_t>(YearOf(aDate));
  s.Month = static_cast<std::uint16_t>(MonthOf(aDate));
  s.Age = aPerson && aPerson->DOB() > 0 ? CalculateAge(aPerson->DOB(), aDate) : 0;
  s.FirstOfMonth = FirstDayOfMonth(aDate);
  return s;
}

TSSMonthlyIncome::TSSMonthlyIncome(const TSSBasePerson* aPerson, TDateTime aDate)
    : TSSMonthlyIncome(aPerson, TSSMonthStamp::Of(aPerson, aDate)) {}

TSSMonthlyIncome::TSSMonthlyIncome(const TSSBasePerson* aPerson, const TSSMonthStamp& aStamp)
    : FPerson(aPerson),
      FDate(aStamp.Date),
      FDateInt(aStamp.DateInt),
      FYear(aStamp.Year),
      FMonth(aStamp.Month),
      FAge(aStamp.Age),
      FDateFirstOfMonth(aStamp.FirstOfMonth) {}

int TSSMonthlyIncomes::FindDay(int aDay) const {
  if (!FItems.empty() && FItems.back().DateInt() == aDay) return Count() - 1;
  if (FUnsorted) {
    for (int i = 0; i < Count(); ++i)
      if (FItems[i].DateInt() == aDay) return i;
    return -1;
  }
  auto it = std::lower_bound(FItems.begin(), FItems.end(), aDay,
                             [](const TSSMonthlyIncome& m, int d) { return m.DateInt() < d; });
  return it != FItems.end() && it->DateInt() == aDay ? static_cast<int>(it - FItems.begin()) : -1;
}

TSSMonthlyIncome& TSSMonthlyIncomes::Add(TSSActionType aType, double aIncome, TDateTime aDate) {
  const int index = FindDay(DayNumber(aDate));
  if (index < 0) return Add(aType, aIncome, TSSMonthStamp::Of(FPerson1, aDate));
  return AddTo(index, aType, aIncome);
}

TSSMonthlyIncome& TSSMonthlyIncomes::Add(TSSActionType aType, double aIncome, const TSSMonthStamp& aStamp) {
  // The month engine adds its months in date order: a later month goes at
  // the end without a search.
  if (!FUnsorted && (FItems.empty() || aStamp.DateInt > FItems.back().DateInt())) {
    if (FFold && !FItems.empty()) {
      FFold->Add(FItems.back());
      FItems.clear();
    }
    FItems.emplace_back(FPerson1, aStamp);
    return AddTo(Count() - 1, aType, aIncome);
  }
  int index = FindDay(aStamp.DateInt);
  if (index < 0) {
    Add(TSSMonthlyIncome(FPerson1, aStamp));
    index = FindDay(aStamp.DateInt);
  }
  return AddTo(index, aType, aIncome);
}

bool TSSMonthlyIncomes::RepeatLast(const TSSMonthStamp& aStamp) {
  if (FUnsorted || FItems.empty() || aStamp.DateInt <= FItems.back().DateInt()) return false;
  if (FFold) {
    FFold->Add(FItems.back());
  } else {
    const TSSMonthlyIncome last = FItems.back();
    FItems.push_back(last);
  }
  FItems.back().Restamp(aStamp);
  if (FUpdating == 0) FTotalIncome = SumIncome();
  return true;
}

bool TSSMonthlyIncomes::RepeatLast(const TSSMonthCalendar& aMonths, int aFirst, int aCount) {
  if (aCount <= 0) return true;
  if (!RepeatLast(aMonths[aFirst].Pay)) return false;
  // A run that folds a month on or after the fold's cut is folded month by
  // month, so that the state at the cut is copied where it falls.
  if (!FFold || (FFold->AtCut && aMonths[aFirst + aCount - 1].Pay.DateInt > FFold->CutDay)) {
    for (int k = aFirst + 1; k < aFirst + aCount; ++k) RepeatLast(aMonths[k].Pay);
    return true;
  }
  // The month held now bears the first stamp: it and each month after it
  // but the last are folded at their own stamps, as one repeat after the
  // other would fold them, and the last is held.
  TSSMonthlyIncome& held = FItems.back();
  const int last = aFirst + aCount - 1;
  if (last > aFirst) {
    TSSMonthFold& fold = *FFold;
    const double income = held.Income();
    double total = fold.Total, value0 = fold.Values[0], value1 = fold.Values[1];
    switch (fold.Rates) {
      case 0:
        for (int k = aFirst; k < last; ++k) total += income;
        break;
      case 1: {
        const double* factors = fold.Factors[0].ByCalendar(aMonths);
        for (int k = aFirst; k < last; ++k) {
          total += income;
          value0 += income / factors[k];
        }
        break;
      }
      default: {
        const double* factors0 = fold.Factors[0].ByCalendar(aMonths);
        const double* factors1 = fold.Factors[1].ByCalendar(aMonths);
        for (int k = aFirst; k < last; ++k) {
          total += income;
          value0 += income / factors0[k];
          value1 += income / factors1[k];
        }
      }
    }
    const TSSMonthStamp& folded = aMonths[last - 1].Pay;
    fold.Months += last - aFirst;
    fold.LastDate = folded.Date;
    fold.LastYear = folded.Year;
    fold.Total = total;
    fold.Values[0] = value0;
    fold.Values[1] = value1;
  }
  held.Restamp(aMonths[last].Pay);
  return true;
}

TSSMonthlyIncome& TSSMonthlyIncomes::AddTo(int aIndex, TSSActionType aType, double aIncome) {
  TSSMonthlyIncome& month = FItems[static_cast<std::size_t>(aIndex)];
  month.Incomes().Add(aType, aIncome);
  if (FUpdating == 0) FTotalIncome = SumIncome();
  return month;
}

void TSSMonthlyIncomes::Add(const TSSMonthlyIncome& aItem) {
  if (!FItems.empty() && aItem.DateInt() < FItems.back().DateInt()) FUnsorted = true;
  FItems.push_back(aItem);
  if (FUpdating == 0) {
    Sort();
    FTotalIncome = SumIncome();
  }
}

void TSSMonthlyIncomes::Sort() {
  if (FUnsorted)
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TSSMonthlyIncome& a, const TSSMonthlyIncome& b) { return a.DateInt() < b.DateInt(); });
  FUnsorted = false;
}

void TSSMonthlyIncomes::CollectIncomeTypes() {
  FIncomeTypes = {};
  for (const TSSMonthlyIncome& m : FItems) FIncomeTypes = FIncomeTypes + m.Incomes().Kinds();
}

void TSSMonthlyIncomes::EndUpdate() {
  if (FUpdating > 0) --FUpdating;
  if (FUpdating > 0) return;
  Sort();
  // Rebuilt from the months so that kinds of earlier calculations drop out.
  CollectIncomeTypes();
  FTotalIncome = SumIncome();
}

const TSSMonthlyIncome* TSSMonthlyIncomes::MonthOfDay(TDateTime aDate) const {
  const int index = FindDay(DayNumber(aDate));
  return index < 0 ? nullptr : &FItems[static_cast<std::size_t>(index)];
}

double TSSMonthlyIncomes::IncomeByType(TSSActionTypeSet aTypes, TDateTime aDate) const {
  const TSSMonthlyIncome* m = MonthOfDay(aDate);
  return m ? m->Incomes().IncomeByType(aTypes) : 0;
}

double TSSMonthlyIncomes::IncomeForMonth(int aYear, int aMonth) const {
  for (const TSSMonthlyIncome& m : FItems)
    if (m.Year() == aYear && m.Month() == aMonth) return m.Income();
  return 0;
}

double TSSMonthlyIncomes::IncomeForYear(int aYear) const {
  double total = 0;
  for (const TSSMonthlyIncome& m : FItems)
    if (m.Year() == aYear) total += m.Income();
  return total;
}

double TSSMonthlyIncomes::AvgMonthlyIncome(int aYear) const {
  double total = 0;
  int months = 0;
  for (const TSSMonthlyIncome& m : FItems)
    if (m.Year() == aYear) {
      total += m.Income();
      ++months;
    }
  return months > 0 ? total / months : 0;
}

double TSSMonthlyIncomes::TotalIncome() const { return FUpdating > 0 ? SumIncome() : FTotalIncome; }

double TSSMonthlyIncomes::SumIncome() const {
  double total = 0;
  for (const TSSMonthlyIncome& m : FItems) total += m.Income();
  return total;
}

TDateTime TSSMonthlyIncomes::LastDateForYear(int aYear) const {
  TDateTime last = 0;
  for (const TSSMonthlyIncome& m : FItems)
    if (m.Year() == aYear) last = m.Date();
  return last;
}

double TSSMonthlyIncomes::TotalTimeValueOfMoneyAtAge(double aAge, double aRate) const {
  double total = 0;
  for (const TSSMonthlyIncome& m : FItems) total += m.Income() / std::pow(1 + aRate, m.Age() - aAge);
  return total;
}

void TSSMonthlyIncomes::TotalsAtRates(double aAge, const double* aRates, int aCount, TSSDiscountFactors* aFactors,
                                      double& aTotal, double* aValues) const {
  for (int k = 0; k < aCount; ++k) {
    aFactors[k].Prepare(aRates[k], aAge);
    aValues[k] = 0;
  }
  double total = 0;
  for (const TSSMonthlyIncome& m : FItems) {
    const double income = m.Income();
    total += income;
    for (int k = 0; k < aCount; ++k) aValues[k] += income / aFactors[k].Factor(m);
  }
  aTotal = total;
}

void TSSDiscountFactors::Prepare(double aRate, double aFromAge) {
  if (!FByMonth.empty() && std::bit_cast<std::uint64_t>(aRate) == std::bit_cast<std::uint64_t>(FRate) &&
      std::bit_cast<std::uint64_t>(aFromAge) == std::bit_cast<std::uint64_t>(FFromAge))
    return;
  FRate = aRate;
  FFromAge = aFromAge;
  FByMonth.assign(static_cast<std::size_t>(kYears * 12), TEntry{});
  FCalendarId = 0;
}

const double* TSSDiscountFactors::ByCalendar(const TSSMonthCalendar& aMonths) {
  if (FCalendarId != aMonths.Id() || aMonths.Id() == 0) {
    FByCalendar.resize(static_cast<std::size_t>(aMonths.Count()));
    for (int k = 0; k < aMonths.Count(); ++k) {
      const TSSMonthStamp& s = aMonths[k].Pay;
      FByCalendar[static_cast<std::size_t>(k)] = Factor(s.Year, s.Month, s.Age);
    }
    FCalendarId = aMonths.Id();
  }
  return FByCalendar.data();
}

double TSSDiscountFactors::WorkedFactor(int aYear, int aMonth, double aAge) {
  const int index = (aYear - kFirstYear) * 12 + aMonth - 1;
  if (index < 0 || index >= kYears * 12) return std::pow(1 + FRate, aAge - FFromAge);
  TEntry& e = FByMonth[static_cast<std::size_t>(index)];
  e.Age = aAge;
  e.Factor = std::pow(1 + FRate, aAge - FFromAge);
  e.Set = true;
  return e.Factor;
}

void TSSMonthlyIncomes::FinishFold() {
  if (!FFold) return;
  for (const TSSMonthlyIncome& m : FItems) FFold->Add(m);
  FItems.clear();
}

void TSSMonthlyIncomes::Assign(const TSSMonthlyIncomes& aSource) {
  if (&aSource == this) return;
  BeginUpdate();
  FItems = aSource.FItems;
  FUnsorted = aSource.FUnsorted;
  EndUpdate();
}

}  // namespace kivu
