#include "pension/federal/fegli.h"

#include <algorithm>
#include <cmath>

#include "pension/federal/fegli_rates.h"
#include "model/model_helpers.h"
#include "shared/date_routines.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kMaxYearsAfterRetire = 50;

double Trunc(double aValue, int aDecimals) {
  const double f = std::pow(10.0, aDecimals);
  return std::trunc(aValue * f + 1e-9) / f;
}

double UpToThousand(double aValue) { return std::ceil(aValue / 1000 - 1e-9) * 1000; }

// The Basic coverage multiple for members under 45.
double ExtraBenefitFactor(int aAge) {
  if (aAge < 36) return 2.0;
  if (aAge >= 45) return 1.0;
  return 2.0 - (aAge - 35) * 0.1;
}

TDateTime AddMonths(TDateTime aFirstOfMonth, int aMonths) {
  int y = YearOf(aFirstOfMonth);
  int m = MonthOf(aFirstOfMonth) + aMonths;
  while (m > 12) { m -= 12; ++y; }
  return EncodeDate(y, m, 1);
}

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

}  // namespace

TFEGLIYear& TFEGLIYears::Add(TDateTime aDate, double aAge, bool aRetired, Currency aSalary,
                             Currency aBiWeeklyPremium, Currency aPremium, Currency aAccumPremium,
                             Currency aBasicCoverage, Currency aBasicPremium, Currency aOptionACoverage,
                             Currency aOptionAPremium, Currency aOptionBCoverage, Currency aOptionBPremium,
                             Currency aOptionCCoverage, Currency aOptionCPremium) {
  TFEGLIYear row;
  if (!empty()) {
    const TFEGLIYear& prev = back();
    row.BasicAccumPremium = prev.BasicAccumPremium;
    row.OptionAAccumPremium = prev.OptionAAccumPremium;
    row.OptionBAccumPremium = prev.OptionBAccumPremium;
    row.OptionCAccumPremium = prev.OptionCAccumPremium;
  }
  row.Date = aDate;
  row.Year = YearOf(aDate);
  row.Age = aAge;
  row.Retired = aRetired;
  row.Salary = aSalary;
  row.BiWeeklyPremium = aBiWeeklyPremium;
  row.Premium = aPremium;
  row.AccumPremium = aAccumPremium;
  row.BasicCoverage = aBasicCoverage;
  row.BasicPremium = aBasicPremium;
  row.OptionACoverage = aOptionACoverage;
  row.OptionAPremium = aOptionAPremium;
  row.OptionBCoverage = aOptionBCoverage;
  row.OptionBPremium = aOptionBPremium;
  row.OptionCCoverage = aOptionCCoverage;
  row.OptionCPremium = aOptionCPremium;
  row.BasicAccumPremium += aBasicPremium;
  row.OptionAAccumPremium += aOptionAPremium;
  row.OptionBAccumPremium += aOptionBPremium;
  row.OptionCAccumPremium += aOptionCPremium;
  return emplace_back(row);
}

void TFEGLIYears::Assign(const TFEGLIYears& aYears) {
  clear();
  for (const TFEGLIYear& y : aYears)
    Add(y.Date, y.Age, y.Retired, y.Salary, y.BiWeeklyPremium, y.Premium, y.AccumPremium, y.BasicCoverage,
        y.BasicPremium, y.OptionACoverage, y.OptionAPremium, y.OptionBCoverage, y.OptionBPremium, y.OptionCCoverage,
        y.OptionCPremium);
}

namespace {

template <typename F>
bool AnyPositive(const TFEGLIYears& aYears, F aValue) {
  return std::any_of(aYears.begin(), aYears.end(), [&](const TFEGLIYear& y) { return aValue(y) > Currency(); });
}

}  // namespace

bool TFEGLIYears::HasBasicPremium() const {
  return AnyPositive(*this, [](const TFEGLIYear& y) { return y.BasicPremium; });
}

bool TFEGLIYears::GetHasOptionA(TFEGLIInsuranceValue aValueType) const {
  const TFEGLIInsuranceValue type = aValueType == fivCoverage ? fivCoverage : fivPremium;
  return AnyPositive(*this, [type](const TFEGLIYear& y) { return y.GetOptionAValue(type); });
}

bool TFEGLIYears::HasOptionBPremium() const {
  return AnyPositive(*this, [](const TFEGLIYear& y) { return y.OptionBPremium; });
}

bool TFEGLIYears::HasOptionCPremium() const {
  return AnyPositive(*this, [](const TFEGLIYear& y) { return y.OptionCPremium; });
}

TFEGLIYears QuickAssign(const TFEGLIYears& aPaychecks) {
  TFEGLIYears years;
  for (const TFEGLIYear& row : aPaychecks) {
    if (!years.empty() && std::trunc(years.back().Age) == std::trunc(row.Age)) {
      TFEGLIYear& y = years.back();
      y.Add(row);
      y.BasicPremium += row.BasicPremium;
      y.OptionAPremium += row.OptionAPremium;
      y.OptionBPremium += row.OptionBPremium;
      y.OptionCPremium += row.OptionCPremium;
      y.AccumPremium = row.AccumPremium;
      y.BasicAccumPremium = row.BasicAccumPremium;
      y.OptionAAccumPremium = row.OptionAAccumPremium;
      y.OptionBAccumPremium = row.OptionBAccumPremium;
      y.OptionCAccumPremium = row.OptionCAccumPremium;
    } else {
      years.push_back(row);
    }
  }
  return years;
}

void TFEGLIClass::Assign(const TFEGLIClass& aFEGLI) {
  ClientSpouse = aFEGLI.ClientSpouse;
  DOB = aFEGLI.DOB;
  RetireAgeInt = aFEGLI.RetireAgeInt;
  RetireMonth = aFEGLI.RetireMonth;
  Salary = aFEGLI.Salary;
  PayPerYear = aFEGLI.PayPerYear;
  RaiseValue = aFEGLI.RaiseValue;
  RaiseMethod = aFEGLI.RaiseMethod;
  RaiseStartDate = aFEGLI.RaiseStartDate;
  RaisesCheckNo = aFEGLI.RaisesCheckNo;
  YearsAfterRetire = aFEGLI.YearsAfterRetire;
  BasicCoverage = aFEGLI.BasicCoverage;
  PostalEmployee = aFEGLI.PostalEmployee;
  BasicAge65Reduction = aFEGLI.BasicAge65Reduction;
  OptionACoverage = aFEGLI.OptionACoverage;
  OptionBCoverage = aFEGLI.OptionBCoverage;
  OptionBMultiplier = aFEGLI.OptionBMultiplier;
  OptionBAge65ReduceMethod = aFEGLI.OptionBAge65ReduceMethod;
  OptionBAge65MultiReduce = aFEGLI.OptionBAge65MultiReduce;
  OptionCCoverage = aFEGLI.OptionCCoverage;
  OptionCSpouse = aFEGLI.OptionCSpouse;
  OptionCMultiplier = aFEGLI.OptionCMultiplier;
  OptionCAge65ReduceMethod = aFEGLI.OptionCAge65ReduceMethod;
  OptionCAge65MultiReduce = aFEGLI.OptionCAge65MultiReduce;
  OptionCDependents.Assign(aFEGLI.OptionCDependents);
  KeyYearRule = aFEGLI.KeyYearRule;
  DataAssigned = true;
}

double TFEGLIClass::Reduction(TDateTime aDate, double aRate, double aMax) const {
  if (aDate < FReductionStart) return 0;
  const double months = std::round((aDate - FReductionStart) / 30.4375);
  return std::min(aMax, aRate * (months + 1));
}

void TFEGLIClass::Calculate() {
  FErrorMsgs.clear();
  FPaychecks.clear();
  FYears.clear();
  FKeyYears.clear();
  for (TFEGLIAverages& a : FCurrent) a.Clear();
  for (TFEGLIAverages& a : FAvgs) a.Clear();
  if (PayPerYear < 1) FErrorMsgs.push_back("# of paychecks per year must be greater then zero");
  if (YearsAfterRetire < 0 || YearsAfterRetire > kMaxYearsAfterRetire)
    FErrorMsgs.push_back(Format("Years after retirement must be between %d and %d.", {0, kMaxYearsAfterRetire}));
  if (!FErrorMsgs.empty()) return;

  const TDateTime today = std::trunc(Date());
  const double yearFraction = (today - EncodeDate(YearOf(today), 1, 1) + 1) / 365.0;
  FRaiseOffsetYear = GetRaiseOffsetYear(
      RaiseMethod, PayPerYear >= 2 ? static_cast<double>(RaisesCheckNo) / PayPerYear < yearFraction : true);
  FRetireDate = CalculateDateOfRetire(DOB, RetireAgeInt, RetireMonth);
  FRetireAgeDbl = Trunc(CalculateAge(DOB, FRetireDate), 4);
  FYearsUntilRetire = CalculateYears(today, FRetireDate);
  const TDateTime endDate = CalculateDate(FRetireDate, YearsAfterRetire);
  FAge65Date = CalculateDate(DOB, 65);
  const TDateTime later = std::max(FRetireDate, FAge65Date);
  FReductionStart = AddMonths(EncodeDate(YearOf(later), MonthOf(later), 1), 2);
  const double scale = 26.0 / PayPerYear;

  TDateTimeList schedule;
  schedule.CreateGenericYearSchedule(PayPerYear);
  TDateTime d = schedule.GetPriorDate(today);
  if (d < 0) return;
  int checkNo = schedule.DateNoInYear(today);
  if (checkNo <= 0) checkNo = PayPerYear;
  double pay = Salary.ToDouble();
  Currency accum;
  TFEGLIAverages untilRetire;
  bool retirePassed = false;
  int prevYear = YearOf(d);
  for (; d <= endDate; d = schedule.GetNextDate(d)) {
    checkNo = YearOf(d) != prevYear ? 1 : (FPaychecks.empty() ? checkNo : checkNo + 1);
    prevYear = YearOf(d);
    const double age = Trunc(CalculateAge(DOB, d), 2);
    const int wholeAge = static_cast<int>(age);
    if (checkNo == RaisesCheckNo && d <= FRetireDate && RaiseValue != 0 && RaiseIn(d))
      pay = MoneyRound(pay * (1 + RaiseValue / 100));
    const double annual = PayPerYear * pay;
    const bool employed = FRetireAgeDbl >= age;
    const bool retiredFrom65 = !employed && wholeAge >= 65;
    const TFEGLIRateTable& rates = FEGLIRatesAt(d);
    TFEGLIYear row;
    row.Retired = age >= FRetireAgeDbl;
    row.Salary = d <= FRetireDate ? Cents(pay) : Currency();
    if (BasicCoverage) {
      const double bia = UpToThousand(annual) + 2000;
      double coverage = bia;
      double premium = 0;
      if (employed) {
        premium = PostalEmployee ? 0 : bia * rates.BasicEmployee / 1000;
      } else if (d <= FAge65Date) {
        const double rate = BasicAge65Reduction == brNone  ? rates.BasicRetiredNone
                            : BasicAge65Reduction == br50Percent ? rates.BasicRetired50
                                                                 : rates.BasicRetired75;
        premium = bia * rate * 12 / 26000;
      } else if (BasicAge65Reduction == br50Percent) {
        coverage = bia * (1 - Reduction(d, 0.01, 0.5));
        premium = coverage * rates.BasicAfter65Of50 * 12 / 26000;
      } else if (BasicAge65Reduction == br75Percent) {
        coverage = bia * (1 - Reduction(d, 0.02, 0.75));
      } else {
        premium = bia * rates.BasicAfter65None * 12 / 26000;
      }
      row.BasicCoverage = Cents(coverage * ExtraBenefitFactor(wholeAge));
      row.BasicPremium = Cents(premium * scale);

      if (OptionACoverage) {
        row.OptionACoverage = Cents(10000 * (1 - Reduction(d, 0.02, 0.75)));
        // A retiree pays the age-band premium until 65 and nothing after.
        row.OptionAPremium = retiredFrom65 ? Currency() : Cents(TFEGLIRateTable::RateAt(rates.OptionA, wholeAge) * scale);
      }
      const auto multiples = [&](int aCount, TFEGLIMultiplierReduction aMethod, int aReduce, double aUnit,
                                 const std::vector<TFEGLIAgeRate>& aBands, double aPer, Currency& aCoverage,
                                 Currency& aPremium) {
        int reducing = 0;
        if (d >= FReductionStart)
          reducing = aMethod == fmrAll ? aCount : aMethod == fmrPartial ? std::clamp(aReduce, 0, aCount) : 0;
        const int staying = aCount - reducing;
        const double rate = TFEGLIRateTable::RateAt(aBands, wholeAge);
        // Reducing multiples of a retiree cost nothing from 65.
        const double reducingRate = retiredFrom65 ? 0 : rate;
        double coverage = staying * aUnit;
        double premium = staying * aUnit * rate / aPer;
        const double left = aUnit * reducing * (1 - std::min(Reduction(d, 0.02, 1.0), 1.0));
        if (left > 0) {
          coverage += MoneyRound(left);
          premium += reducing * aUnit * reducingRate / aPer;
        }
        aCoverage = Cents(coverage);
        aPremium = Cents(premium * scale);
      };
      if (OptionBCoverage && OptionBMultiplier > 0)
        multiples(OptionBMultiplier, OptionBAge65ReduceMethod, OptionBAge65MultiReduce, UpToThousand(annual),
                  rates.OptionB, 1000, row.OptionBCoverage, row.OptionBPremium);
      if (OptionCCoverage && OptionCMultiplier > 0) {
        double unit = OptionCSpouse ? 5000 : 0;
        for (const TFEGLIOptionCDepenent& dep : OptionCDependents)
          if (dep.ContinueAfter22 || CalculateAge(dep.DOB, d) < 22) unit += 2500;
        // Per multiple: the unit counts once for the rate.
        multiples(OptionCMultiplier, OptionCAge65ReduceMethod, OptionCAge65MultiReduce, unit, rates.OptionC,
                  unit > 0 ? unit : 1, row.OptionCCoverage, row.OptionCPremium);
      }
    }
    row.Premium = row.BasicPremium + row.OptionAPremium + row.OptionBPremium + row.OptionCPremium;
    if (FPaychecks.empty()) {
      const double perYear[] = {PayPerYear / 26.0, PayPerYear / 12.0, static_cast<double>(PayPerYear)};
      for (int k = 0; k < 3; ++k) {
        FCurrent[k].Basic = Cents(row.BasicPremium.ToDouble() * perYear[k]);
        FCurrent[k].OptionA = Cents(row.OptionAPremium.ToDouble() * perYear[k]);
        FCurrent[k].OptionB = Cents(row.OptionBPremium.ToDouble() * perYear[k]);
        FCurrent[k].OptionC = Cents(row.OptionCPremium.ToDouble() * perYear[k]);
      }
    }
    if (!retirePassed) {
      untilRetire.Basic += row.BasicPremium;
      untilRetire.OptionA += row.OptionAPremium;
      untilRetire.OptionB += row.OptionBPremium;
      untilRetire.OptionC += row.OptionCPremium;
      if (schedule.GetNextDate(d) > FRetireDate) retirePassed = true;
    }
    accum += row.Premium;
    FPaychecks.Add(d, age, row.Retired, row.Salary, Cents(row.Premium.ToDouble() * PayPerYear / 26), row.Premium,
                   accum, row.BasicCoverage, row.BasicPremium, row.OptionACoverage, row.OptionAPremium,
                   row.OptionBCoverage, row.OptionBPremium, row.OptionCCoverage, row.OptionCPremium);
  }
  FYears = QuickAssign(FPaychecks);
  const double days = std::trunc(FRetireDate) - today;
  if (retirePassed && days > 0 && FYearsUntilRetire > 0) {
    const auto average = [&](TFEGLIAverages& aOut, double aFactor) {
      aOut.Basic = Cents(untilRetire.Basic.ToDouble() * aFactor);
      aOut.OptionA = Cents(untilRetire.OptionA.ToDouble() * aFactor);
      aOut.OptionB = Cents(untilRetire.OptionB.ToDouble() * aFactor);
      aOut.OptionC = Cents(untilRetire.OptionC.ToDouble() * aFactor);
    };
    average(FAvgs[0], 14 / days);
    average(FAvgs[1], 30.4375 / days);
    average(FAvgs[2], 1 / FYearsUntilRetire);
  }
  UpdateKeyYears();
}

bool TFEGLIClass::RaiseIn(TDateTime aDate) const {
  const int years = YearOf(aDate) - FRaiseOffsetYear;
  switch (RaiseMethod) {
    case prrmEveryYear: return true;
    case prrmEveryOtherYear: return years % 2 == 0;
    case prrmEveryThirdYear: return years % 3 == 0;
    case prrmWaitUntilDate: return aDate >= RaiseStartDate;
  }
  return true;
}

void TFEGLIClass::UpdateKeyYears() {
  FKeyYears.clear();
  if (FYears.size() < 2) return;
  std::size_t retire = 1;
  for (std::size_t i = 2; i < FYears.size(); ++i) {
    if (std::fabs(FYears[i].Age - FRetireAgeDbl) >= std::fabs(FYears[retire].Age - FRetireAgeDbl)) break;
    retire = i;
  }
  const TFEGLIKeyYearRule& r = KeyYearRule;
  for (std::size_t i = 1; i < FYears.size(); ++i) {
    const int age = static_cast<int>(FYears[i].Age);
    const long pos = static_cast<long>(i) - static_cast<long>(retire);
    bool keep;
    if (!r.Custom) {
      keep = i == 1 || age % 5 == 0 || (pos >= -1 && pos <= 1);
    } else {
      keep = (r.ShowCurrentYear && i == 1) ||
             (r.ShowAgesDivisibleBy && (r.AgesDivisibleBy < 2 || age % r.AgesDivisibleBy == 0)) ||
             (r.ShowYearsDivisibleBy && (r.YearsDivisibleBy <= 1 || (i - 1) % r.YearsDivisibleBy == 0)) ||
             (r.ShowAllYearsBetween && age >= r.AllYearsStartAge && age <= r.AllYearsEndAge) ||
             (r.ShowAgesNearRetire && pos >= -r.ShowAgesBeforeRetire && pos <= r.ShowAgesAfterRetire);
    }
    if (keep) FKeyYears.push_back(FYears[i]);
  }
}

Currency TFEGLIClass::CurrentInsurance() const {
  return FPaychecks.empty() ? Currency() : FPaychecks.front().TotalCoverage();
}

Currency TFEGLIClass::RetireInsurance() const {
  for (const TFEGLIYear& row : FPaychecks)
    if (row.Age >= FRetireAgeDbl) return row.TotalCoverage();
  return Currency();
}

Currency TFEGLIClass::CostToday() const { return FYears.empty() ? Currency() : FYears.front().Premium; }

Currency TFEGLIClass::CostAtRetire() const {
  for (const TFEGLIYear& row : FYears)
    if (row.Age >= FRetireAgeDbl) return row.Premium;
  return Currency();
}

Currency TFEGLIClass::AccumTo(double aAge) const {
  Currency sum;
  for (const TFEGLIYear& row : FPaychecks) {
    if (row.Age > aAge) break;
    sum += row.Premium;
  }
  return sum;
}

template <typename F>
Currency TFEGLIClass::At70(F aValue) {
  const int saved = YearsAfterRetire;
  bool raised = false;
  // Sets the projection back on every way out, an exception included.
  struct Restore {
    TFEGLIClass& Self;
    int Saved;
    bool& Raised;
    ~Restore() {
      Self.YearsAfterRetire = Saved;
      if (Raised) {
        try { Self.Calculate(); } catch (...) {}
      }
    }
  } restore{*this, saved, raised};
  if (!FPaychecks.empty() && FPaychecks.back().Age < 70) {
    YearsAfterRetire = saved + 71 - static_cast<int>(FPaychecks.back().Age);
    raised = true;
    Calculate();
  }
  return aValue();
}

Currency TFEGLIClass::Age70Insurance() {
  return At70([this] {
    for (const TFEGLIYear& row : FPaychecks)
      if (row.Age >= 70) return row.TotalCoverage();
    return Currency();
  });
}

Currency TFEGLIClass::CostAt70() {
  return At70([this] {
    for (const TFEGLIYear& row : FYears)
      if (row.Age >= 70) return row.Premium;
    return Currency();
  });
}

}  // namespace kivu
