#pragma once
// The values of a person's defined-benefit account at several candidate
// retirement dates (one TRetirementAgeValues per date) and the rows the
// "Option Values at Various Ages" grid shows of them: one grid column per
// date, one row per value, the rows grouped into categories (calculation
// values, the plan's comparison categories, the primary option, one per
// survivor option).
#include <memory>
#include <string>
#include <vector>

#include "pension/pension_comparisons.h"
#include "model/model_enums.h"
#include "platform/griddata/grid_data_source.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBAccount;

enum TDBPlanGridData { dbpgdAnnualAndMonthly, dbpgdAnnual, dbpgdMonthly };

class TSurvivorAnnuity {
public:
  TSurvivorAnnuity(Currency aMonthlyAnnuity, Currency aMonthlyCost)
      : FMonthlyCost(aMonthlyCost), FMonthlyAnnuity(aMonthlyAnnuity) {}
  Currency MonthlyAnnuity() const { return FMonthlyAnnuity; }
  Currency MonthlyCost() const { return FMonthlyCost; }
  Currency AnnualAnnuity() const { return Currency::FromRaw(FMonthlyAnnuity.Raw() * 12); }
  Currency AnnualCost() const { return Currency::FromRaw(FMonthlyCost.Raw() * 12); }

private:
  Currency FMonthlyCost;
  Currency FMonthlyAnnuity;
};

class TSurvivorAnnuities {
public:
  // Amounts in currency units, kept to the nearest ten-thousandth.
  TSurvivorAnnuity& Add(double aMonthlyAnnuity, double aMonthlyCost);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TSurvivorAnnuity& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<TSurvivorAnnuity> FItems;
};

// The row item IDs besides the 14 base rows.
inline constexpr int kRetireAgeBaseRowCount = 14;
inline constexpr int kRetireAgeSurvivorRowBase = 100;
inline constexpr int kRetireAgeComparisonRowBase = 50000;

class TRetirementAgeValues {
public:
  double MonthlyAnnuity() const { return FMonthlyAnnuity1; }
  double AnnualAnnuity() const { return FMonthlyAnnuity1 * 12; }
  Currency AnnualAnnuityPrePenalty() const { return FPrePenaltyAnnuity; }
  double Age() const { return FAge; }
  TDateTime Date() const { return FDate; }
  TDateTime DelayedDate() const { return FDelayedDate; }
  Currency PenaltyDollar() const { return FPenaltyDollar; }
  double PenaltyPercent() const { return FPenaltyPercent; }
  Currency MonthlyAnnuityChange() const { return FMonthlyAnnuityChange; }
  double AnnualAnnuityChange() const { return FMonthlyAnnuityChange.ToDouble() * 12; }
  double FAS() const { return FFAS; }
  double YOS() const { return FYOS; }
  TSurvivorAnnuities& SurvivorAnnuities() { return FSurvivorAnnuities; }
  const TSurvivorAnnuities& SurvivorAnnuities() const { return FSurvivorAnnuities; }
  bool IsCurrent() const { return FIsCurrent; }
  void SetIsCurrent(bool aValue) { FIsCurrent = aValue; }
  double PercentageChange() const { return FPercentageChange; }
  double PercentCrediting() const { return FPercentCrediting; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string aValue) { FCaption = std::move(aValue); }
  TPensionComparisons& Comparisons() { return FComparisons; }
  const TPensionComparisons& Comparisons() const { return FComparisons; }

  // The text of row item aIdx for this date; empty for an ID outside every row range.
  std::string GetDisplayValueByIdx(int aIdx) const;

private:
  friend class TRetirementAgeValuesList;
  double FMonthlyAnnuity1 = 0;
  Currency FPrePenaltyAnnuity;
  double FAge = 0;
  TDateTime FDate = 0;
  TDateTime FDelayedDate = 0;
  Currency FPenaltyDollar;
  double FPenaltyPercent = 0;
  Currency FMonthlyAnnuityChange;
  double FFAS = 0;
  double FYOS = 0;
  TSurvivorAnnuities FSurvivorAnnuities;
  bool FIsCurrent = false;
  double FPercentageChange = 0;
  double FPercentCrediting = 0;
  std::string FCaption;
  TPensionComparisons FComparisons;
};

class TRetirementAgeValuesList {
public:
  TRetirementAgeValues& Add(bool aIsCurrent, TDateTime aDate, double aAge, TDateTime aDelayedDate, double aYOS,
                            double aFAS, Currency aPrePenaltyValue, Currency aPenaltyDollar, double aPenaltyPercent,
                            double aPercentageChange, Currency aMonthlyValue, Currency aMonthlyChange,
                            double aPercentCrediting);
  TRetirementAgeValues& Add(bool aIsCurrent);
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetirementAgeValues& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }

  std::string PrimaryOptionName;
  std::vector<std::string>& OptionNames() { return FOptionNames; }
  const std::vector<std::string>& OptionNames() const { return FOptionNames; }
  TPensionComparisons& Comparisons() { return FComparisons; }
  const TPensionComparisons& Comparisons() const { return FComparisons; }
  bool PenaltyOccurs() const;
  int CurrentColumnIdx() const;

private:
  std::vector<std::unique_ptr<TRetirementAgeValues>> FItems;
  std::vector<std::string> FOptionNames;
  TPensionComparisons FComparisons;
};

struct TCategoryItem {
  int ItemID = 0;
  int CategoryIdx = 0;
};

// The grid's items: 0 the category (hidden, grouped on), 1 the row header,
// 2 and on one per date of Data.
class TDBOptionDisplayGridData : public griddata::GridDataSource {
public:
  TDBOptionDisplayGridData();

  TRetirementAgeValuesList& Data() { return FData; }
  const TRetirementAgeValuesList& Data() const { return FData; }
  const std::vector<TCategoryItem>& Indexes() const { return FIndexes; }

  TDBPlanGridData DisplayValues() const { return FDisplayValues; }
  void SetDisplayValues(TDBPlanGridData aValue) { Store(FDisplayValues, aValue); }
  bool ShowAltOptions() const { return FShowAltOptions; }
  void SetShowAltOptions(bool aValue) { Store(FShowAltOptions, aValue); }
  bool ShowDate() const { return FShowDate; }
  void SetShowDate(bool aValue) { Store(FShowDate, aValue); }
  bool ShowCalcValues() const { return FShowCalcValues; }
  void SetShowCalcValues(bool aValue) { Store(FShowCalcValues, aValue); }
  bool ShowDelayedDate() const { return FShowDelayedDate; }
  void SetShowDelayedDate(bool aValue) { Store(FShowDelayedDate, aValue); }
  bool ShowPenalties() const { return FShowPenalties; }
  void SetShowPenalties(bool aValue) { Store(FShowPenalties, aValue); }
  bool ShowPensionComparisons() const { return FShowPensionComparisons; }
  void SetShowPensionComparisons(bool aValue) { Store(FShowPensionComparisons, aValue); }
  bool ShowPenaltyDollar() const { return FShowPenaltyDollar; }
  void SetShowPenaltyDollar(bool aValue) { Store(FShowPenaltyDollar, aValue); }
  bool ShowPenaltyPercent() const { return FShowPenaltyPercent; }
  void SetShowPenaltyPercent(bool aValue) { Store(FShowPenaltyPercent, aValue); }
  TDBAccount* DBAct() const { return FDBAct; }
  // Does not rebuild the rows.
  void SetDBAct(TDBAccount* aValue) { FDBAct = aValue; }

  // The header of a row item, in the plan's own words where it has them.
  std::string RowHeader(int aItemID) const;

  int RecordCount() const override { return static_cast<int>(FIndexes.size()); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
  // Rebuilds the rows, then tells the grids.
  void DataChanged() override;

private:
  template <class T>
  void Store(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    DataChanged();
  }
  bool BaseRowShown(int aID) const;
  void Add(int aID, int aCategory) { FIndexes.push_back({aID, aCategory}); }

  TDBPlanGridData FDisplayValues = dbpgdAnnualAndMonthly;
  TRetirementAgeValuesList FData;
  bool FShowAltOptions = true;
  std::vector<TCategoryItem> FIndexes;
  bool FShowDate = true;
  bool FShowCalcValues = true;
  bool FShowDelayedDate = false;
  TDBAccount* FDBAct = nullptr;
  bool FShowPenalties = true;
  bool FShowPensionComparisons = true;
  bool FShowPenaltyDollar = true;
  bool FShowPenaltyPercent = true;
};

}  // namespace kivu
