#pragma once
// What choosing one payout option of a defined-benefit plan instead of
// another costs over the retiree's remaining life. The comparison runs year
// by year over the account's monthly rows of two options: the monthly and
// annual income of each, the spouse's continuation income, the yearly and
// accumulated difference, and the accumulated difference grown at a rate of
// return with daily compounding. The overview lists every visible option's
// income at retirement and after 5, 10, 15 and 20 years, the income
// accumulated by then, and the cost against the primary option.
//
// Both switch the person's account to an option, run the projection again
// and read the rows; the account and the projection are always put back.
// The arithmetic itself is in free functions over plain rows, so that it can
// be checked against worked figures.
#include <optional>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActRetireMonths;
class TDBAccount;
class TDBActBaseOption;
class TRetireCalcs;
class TRetirePerson;

// One year of retirement, values in currency units.
class TDBIncomeYear {
public:
  TDBIncomeYear(int aAge, double aMonthly, double aAnnual, double aSpouseMonthly)
      : FAge(aAge), FPrimaryMonthlyAnnuity(aMonthly), FPrimaryAnnualAnnuity(aAnnual),
        FPrimarySpouseMonthlyAnnuity(aSpouseMonthly) {}

  double AccumDiff() const { return FAccumDiff; }
  int Age() const { return FAge; }
  double PrimaryMonthlyAnnuity() const { return FPrimaryMonthlyAnnuity; }
  double SecondarySpouseMonthlyAnnuity() const { return FSecondarySpouseMonthlyAnnuity; }
  double AccumDiffROR() const { return FAccumDiffROR; }
  double SecondaryMonthlyAnnuity() const { return FSecondaryMonthlyAnnuity; }
  double SecondaryAnnuallyAnnuity() const { return FSecondaryAnnualAnnuity; }
  double PrimaryAnnuallyAnnuity() const { return FPrimaryAnnualAnnuity; }
  double PrimarySpouseMonthlyAnnuity() const { return FPrimarySpouseMonthlyAnnuity; }
  double MonthlyDiff() const { return FPrimaryMonthlyAnnuity - FSecondaryMonthlyAnnuity; }
  double AnnualDiff() const { return FPrimaryAnnualAnnuity - FSecondaryAnnualAnnuity; }

  void AssignSecondaryValues(double aMonthly, double aAnnual, double aSpouseMonthly, double aAccumDiff,
                             double aAccumDiffWithROR) {
    FSecondaryMonthlyAnnuity = aMonthly;
    FSecondaryAnnualAnnuity = aAnnual;
    FSecondarySpouseMonthlyAnnuity = aSpouseMonthly;
    FAccumDiff = aAccumDiff;
    FAccumDiffROR = aAccumDiffWithROR;
  }

private:
  double FAccumDiff = 0;
  int FAge = 0;
  double FPrimaryMonthlyAnnuity = 0;
  double FSecondarySpouseMonthlyAnnuity = 0;
  double FAccumDiffROR = 0;
  double FSecondaryMonthlyAnnuity = 0;
  double FSecondaryAnnualAnnuity = 0;
  double FPrimaryAnnualAnnuity = 0;
  double FPrimarySpouseMonthlyAnnuity = 0;
};

class TDBIncomeYears {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  // Null outside the list.
  const TDBIncomeYear* Items(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? &FItems[static_cast<std::size_t>(aIndex)] : nullptr;
  }
  TDBIncomeYear* Items(int aIndex) {
    return aIndex >= 0 && aIndex < Count() ? &FItems[static_cast<std::size_t>(aIndex)] : nullptr;
  }
  void Add(int aAge, double aMonthlyValue, double aAnnualValue, double aSpouseIncome) {
    FItems.emplace_back(aAge, aMonthlyValue, aAnnualValue, aSpouseIncome);
  }
  void Clear() { FItems.clear(); }

private:
  std::vector<TDBIncomeYear> FItems;
};

// One monthly row of an option, income in currency units.
struct TDBCostRow {
  TDateTime Date = 0;
  double Income = 0;
};

// How an option's spouse income is worked out: a percent (a fraction, 0.5
// for half) of the option's own income, or of the primary option's.
struct TDBSpouseIncomeRule {
  bool OfPrimaryIncome = false;
  double Percent = 0;
};

// (1 + aDailyRate)^aDays: the growth of a balance over aDays days. Any
// spacing of rows has a factor; a spacing below 0 counts as none.
double DaysGrowthFactor(double aDailyRate, int aDays);

// The year-by-year comparison over the rows of the primary and the
// secondary option. aLast is the last row index that counts (row 0 never
// does); a row dated after aEnd ends a pass. aROR is an annual rate in
// percent, compounded daily over the days between rows.
void BuildIncomeYears(TDBIncomeYears& aYears, int aStartAge, const std::vector<TDBCostRow>& aPrimary,
                      TDBSpouseIncomeRule aPrimaryRule, const std::vector<TDBCostRow>& aSecondary,
                      TDBSpouseIncomeRule aSecondaryRule, double aROR, TDateTime aEnd, int aLast);
// The last row index of a comparison that ends on aEnd: the last row when it
// is not after the date, else the last row on or before it; -1 for none.
int LastRowThrough(const std::vector<TDBCostRow>& aRows, TDateTime aEnd);

class TDBCostAnalysisCalc {
public:
  explicit TDBCostAnalysisCalc(TRetireCalcs* aCalcs) : FRetireCalcs(aCalcs) {}

  // Rebuilds Years for the person; aROR is an annual rate in percent. An
  // empty result without a defined-benefit plan, with an option name that is
  // not a visible option, or without monthly rows.
  void UpdateCalcs(TClientSpouse aCS, const std::string& aPrimaryOption, double aROR,
                   const std::string& aSecondaryOption);

  const TDBIncomeYears& Years() const { return FYears; }
  TDBIncomeYears& Years() { return FYears; }
  TRetireCalcs* RetireCalcs() const { return FRetireCalcs; }
  // Kept for the caller; the calculation takes the names as arguments.
  std::string PrimaryOptionName;
  std::string SecondaryOptionName;

private:
  TDBIncomeYears FYears;
  TRetireCalcs* FRetireCalcs;
};

enum TDBOverviewBenefitValue : int { obvMonthly, obvAnnual };

// One line of the overview.
class TDBOverviewItem {
public:
  TDBOverviewItem(TClientSpouse aCS, std::string aOptionName, std::string aDescrip)
      : FCS(aCS), FOptionName(std::move(aOptionName)), FDescrip(std::move(aDescrip)) {}
  TClientSpouse CS() const { return FCS; }
  const std::string& OptionName() const { return FOptionName; }
  const std::string& Descrip() const { return FDescrip; }
  Currency Retirement() const { return FRetirement; }
  void SetRetirement(Currency aValue) { FRetirement = aValue; }
  Currency Year5() const { return FYear5; }
  void SetYear5(Currency aValue) { FYear5 = aValue; }
  Currency Year10() const { return FYear10; }
  void SetYear10(Currency aValue) { FYear10 = aValue; }
  Currency Year15() const { return FYear15; }
  void SetYear15(Currency aValue) { FYear15 = aValue; }
  Currency Year20() const { return FYear20; }
  void SetYear20(Currency aValue) { FYear20 = aValue; }
  // Year5 … Year20 by position 0 … 3.
  Currency YearValue(int aIndex) const;
  void SetYearValue(int aIndex, Currency aValue);

private:
  TClientSpouse FCS;
  std::string FOptionName;
  std::string FDescrip;
  Currency FYear20;
  Currency FYear10;
  Currency FYear15;
  Currency FRetirement;
  Currency FYear5;
};

class TDBOverviewItems {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TDBOverviewItem* Items(int aIndex) const {
    return aIndex >= 0 && aIndex < Count() ? &FItems[static_cast<std::size_t>(aIndex)] : nullptr;
  }
  TDBOverviewItem& Add(TClientSpouse aCS, std::string aOptionName, std::string aDescrip) {
    return FItems.emplace_back(aCS, std::move(aOptionName), std::move(aDescrip));
  }
  void Clear() { FItems.clear(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<TDBOverviewItem> FItems;
};

// What the overview reads of one option after its projection.
struct TDBOverviewOption {
  std::string Name;
  Currency MonthlyValue;
  Currency AnnualValue;
  // The total distribution of each monthly row.
  std::vector<Currency> RowTotals;
};

// The monthly rows the overview reads: after 5, 10, 15 and 20 years.
inline constexpr int kOverviewRows[4] = {60, 120, 180, 240};

// Appends the overview lines of one person's options (the first is the
// primary one): benefit and accumulated income for each, and for every other
// option its monthly and accumulated cost against the first. A row the
// option does not have gives 0 (and the cost of it 0).
void AddOverviewLines(TDBOverviewItems& aItems, TClientSpouse aCS, const std::vector<TDBOverviewOption>& aOptions,
                      TDBOverviewBenefitValue aBenefitValue);

class TDBCostAnalysisOverview {
public:
  // aPrinting gives lines for every person, else only for the person asked.
  TDBCostAnalysisOverview(bool aPrinting, TRetireCalcs* aCalcs) : FPrinting(aPrinting), FRetireCalcs(aCalcs) {}

  void UpdateCalcs(TClientSpouse aCS);
  void UpdateCalcs() { UpdateCalcs(csClient); }

  const TDBOverviewItems& Data() const { return FData; }
  bool Printing() const { return FPrinting; }
  TDBOverviewBenefitValue BenefitValue() const { return FBenefitValue; }
  void SetBenefitValue(TDBOverviewBenefitValue aValue) { FBenefitValue = aValue; }

private:
  void AddPerson(TClientSpouse aCS, TRetirePerson& aPerson, TDBAccount& aAct);

  TDBOverviewItems FData;
  bool FPrinting;
  TRetireCalcs* FRetireCalcs;
  TDBOverviewBenefitValue FBenefitValue = obvMonthly;
};

// The rows of an account's monthly values: date and the required
// distribution in currency units.
std::vector<TDBCostRow> RequiredRows(const TActRetireMonths& aRows);
// The person's defined-benefit account when the person has such a plan,
// else null; also null for a spouse the projection does not hold.
TDBAccount* DefinedBenefitAccount(const TRetireCalcs* aCalcs, TClientSpouse aCS);

}  // namespace kivu
